#> status: 2
#> stderr: Panic: image: module table offset 9999 outside the image
module Test 1
proc Main; FRAME 0; RETURN 0
trailer modtab_offset 9999

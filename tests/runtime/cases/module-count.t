#> status: 2
#> stderr: Panic: image: module count 1000 does not fit the image
module Test 1
proc Main; FRAME 0; RETURN 0
trailer nmods 1000

#> status: 2
#> stderr: Panic: image: bad image length 8
proc Main; FRAME 0; RETURN 0
trailer image_length 8

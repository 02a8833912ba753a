# An image length larger than the file: a truncated image.
#> status: 2
#> stderr: Panic: image: image length 5000 exceeds the file size 83
proc Main; FRAME 0; RETURN 0
trailer image_length 5000

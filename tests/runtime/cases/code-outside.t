#> status: 2
#> stderr: Panic: image: code segment outside the image (offset 0, size 1000)
proc Main; FRAME 0; RETURN 0
trailer code_size 1000

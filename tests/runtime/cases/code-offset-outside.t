#> status: 2
#> stderr: Panic: image: code segment outside the image (offset 4294967295, size 2)
proc Main; FRAME 0; RETURN 0
trailer code_offset -1

#> status: 2
#> stderr: Panic: image: data segment outside the image (offset 100, size 4)
word 1
proc Main; FRAME 0; RETURN 0
trailer data_offset 100

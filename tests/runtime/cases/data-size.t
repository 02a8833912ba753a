#> status: 2
#> stderr: Panic: wrong data segment size (8 != 4)
word 1
proc Main; FRAME 0; RETURN 0
trailer data_size 8

#> status: 2
#> stderr: Panic: image: data size 6 is not a multiple of 4
word 1 2
proc Main; FRAME 0; RETURN 0
trailer data_size 6
trailer data_seg_size 6

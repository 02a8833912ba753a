# Data sizes that disagree are reported before any other fault of the
# trailer, here an image length shorter than the trailer itself.
#> status: 2
#> stderr: Panic: wrong data segment size (8 != 4)
word 1
proc Main; FRAME 0; RETURN 0
trailer data_size 8
trailer image_length 8

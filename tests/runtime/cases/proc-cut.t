# One procedure entry too many: the next entry runs into the trailer.
#> status: 2
#> stderr: Panic: image: procedure table cut off
proc Main; FRAME 0; RETURN 0
proctab 41 42 43
trailer nprocs 2

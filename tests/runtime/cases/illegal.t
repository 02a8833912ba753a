#> status: 2
#> stderr: Panic: Illegal instruction 240
proc Main; FRAME 0; code f0; RETURN 0

#> status: 2
#> stderr: Panic: image: stack size 4 too small
proc Main; FRAME 0; RETURN 0
stack 4

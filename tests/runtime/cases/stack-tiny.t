# The smallest stack holds no frame with its margin.
#> status: 2
#> stderr: Runtime error: stack overflow
#> stderr: In procedure Main
proc Main; FRAME 0; RETURN 0
stack 8

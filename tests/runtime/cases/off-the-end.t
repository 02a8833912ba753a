# Code that runs off the end of the code area meets opcode 0.
#> status: 2
#> stderr: Panic: Illegal instruction 0
proc Main; FRAME 0; CONST 1

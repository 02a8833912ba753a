#> status: 2
#> stderr: Panic: image: entry point 3 outside the code (3 bytes)
proc Main; FRAME 0; RETURN 0; code 00
entry 3
trailer code_size 3

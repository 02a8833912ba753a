#> status: 2
#> stderr: Panic: bad signature 0x00001234
proc Main; FRAME 0; RETURN 0
trailer signature 0x1234

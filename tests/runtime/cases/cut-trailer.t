# A file cut in its trailer.
#> status: 2
#> stderr: Panic: bad signature 0x05000000
proc Main; FRAME 0; RETURN 0
truncate 80

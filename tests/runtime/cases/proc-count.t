#> status: 2
#> stderr: Panic: image: procedure count 4294967295 does not fit the image
proc Main; FRAME 0; RETURN 0
trailer nprocs -1

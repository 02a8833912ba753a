# A file shorter than a trailer.
#> status: 2
#> stderr: Panic: image: file too short for a program image
proc Main; FRAME 0; RETURN 0
truncate 50

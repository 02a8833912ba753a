# A name without its NUL before the trailer.
#> status: 2
#> stderr: Panic: image: procedure table cut off
FRAME 0; RETURN 0
proctab 4d 61 69 6e 41
trailer nprocs 1

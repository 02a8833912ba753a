# Blocks of 2 GiB and more are refused with the allocation panic, as the
# collector would stop the process on them rather than fail.
#> status: 2
#> stderr: Panic: can't allocate dmem
word 1
proc Main; FRAME 0; RETURN 0
trailer bss_size 0x80000000

#> status: 2
#> stderr: Panic: can't allocate dmem
word 1
proc Main; FRAME 0; RETURN 0
trailer bss_size 0xfffffff0

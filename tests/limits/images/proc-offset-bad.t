#> status: 2
#> stderr: Panic: image: procedure table offset 4294967040 outside the image
proc Main; FRAME 0; RETURN 0
trailer proctab_offset 0xffffff00
trailer nprocs 1
trailer bss_size 0x70000000

#> status: 2
#> stderr: Panic: image: module count 2147483647 does not fit the image
proc Main; FRAME 0; RETURN 0
trailer nmods 0x7fffffff
trailer bss_size 0x70000000
trailer stack_size 0x70000000

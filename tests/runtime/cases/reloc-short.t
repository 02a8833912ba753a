#> status: 2
#> stderr: Panic: image: relocation map of 1 bytes too short for 20 data bytes
word 1 2 3 4 5
proc Main; FRAME 0; RETURN 0
trailer reloc_size 1

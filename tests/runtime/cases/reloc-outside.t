#> status: 2
#> stderr: Panic: image: relocation map outside the image (offset 4000, size 1)
word 1
proc Main; FRAME 0; RETURN 0
trailer reloc_offset 4000

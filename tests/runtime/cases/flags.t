# "--" ends the runtime's flags; -d before it is the runtime's.
#> runtime: test
#> args: -d -- image -d
#> stdout: Reloc 0 1 1
#> stdout: 2
#> stdout: image
#> stdout: -d
word 4
proc Main; FRAME 0; LIB 7; RETURN 0

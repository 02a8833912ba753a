# The program sees its own name and the arguments behind it.
#> runtime: test
#> args: image a -v
#> stdout: 3
#> stdout: image
#> stdout: a
#> stdout: -v
proc Main; FRAME 0; LIB 7; RETURN 0

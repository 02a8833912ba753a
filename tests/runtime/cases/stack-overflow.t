# Unbounded recursion ends at FRAME with "stack overflow".  With a
# 16384-byte stack the 2016th frame of R, two cells each, would leave less
# than the 256-byte margin: 2016 callers, 2006 omitted.
#> status: 2
#> stderr: Runtime error: stack overflow in module Test
#> stderr: In procedure R
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    ... 2006 intervening frames omitted ...
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    called from R
#> stderr:    called from Main
stack 16384
module Test 10
proc Main; FRAME 0; IGLOBAL R; CALL 0; RETURN 0
proc R; FRAME 0; IGLOBAL R; CALL 0; RETURN 0

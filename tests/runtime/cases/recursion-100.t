# A recursion 100 frames deep that fails: 100 callers, 90 of them omitted.
#> status: 2
#> stderr: Runtime error: assertion failed on line 4 in module Test
#> stderr: In procedure Test.R
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    ... 90 intervening frames omitted ...
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    called from Test.R
#> stderr:    called from Main
module Test 10
proc Test.R
  FRAME 0; LDLW 8; JEQZ fail
  LDLW 8; DEC; IGLOBAL Test.R; CALL 1; RETURN 0
fail: ERROR 5 4
proc Main; FRAME 0; CONST 99; IGLOBAL Test.R; CALL 1; RETURN 0

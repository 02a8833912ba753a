# Runtime errors inside fused sequences report the line of the failing
# check and the traceback through fused calls, as without fusion.
#> status: 2
#> stderr: Runtime error: array bound error on line 17 in module Test
#> stderr: In procedure Test.Elem
#> stderr:    called from Test.P
#> stderr:    called from Main
module Test 30
proc Test.Elem; FRAME 0; DGLOBAL arr; LDLW 12; CONST 4; BOUND 17; LDIW; RETURN 1
proc Test.P
  FRAME 0
  CONST 3; IGLOBAL Test.Elem; CALL 1; POP
  LDLW 12; DEC; IGLOBAL Test.Elem; CALL 1
  RETURN 0
module %Main 1
proc Main; FRAME 0; CONST 4; IGLOBAL Test.P; CALL 1; RETURN 0
dlabel arr
word 5 6 7 8

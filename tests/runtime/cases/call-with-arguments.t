# A procedure called with two arguments returns their difference; the
# caller prints it, then the entry procedure returns: status 0.
#> runtime: test
#> stdout: 7
#> stdout: 2.5
module Test 10
proc Test.Sub; FRAME 0; LDLW 12; LDLW 8; MINUS; RETURN 1
proc Test.Half; FRAME 1; LDLW 8; CONVND; DCONST 2; DDIV; RETURN 2
proc Test.PutInt; FRAME 0; LIB 1; RETURN 0
proc Test.PutDouble; FRAME 0; LIB 6; RETURN 0
module %Main 1
proc Main
  FRAME 0
  CONST 10; CONST 3; IGLOBAL Test.Sub; CALL 2
  IGLOBAL Test.PutInt; CALL 1
  CONST 5; IGLOBAL Test.Half; CALL 1
  IGLOBAL Test.PutDouble; CALL 2
  RETURN 0

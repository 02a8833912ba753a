# An index error in a procedure that the module body called.
#> status: 2
#> stderr: Runtime error: array bound error on line 23 in module Test
#> stderr: In procedure Test.P
#> stderr:    called from Test.%main
#> stderr:    called from Main
module Test 30
proc Test.P; FRAME 0; CONST 10; CONST 10; BOUND 23; RETURN 0
proc Test.%main; FRAME 0; IGLOBAL Test.P; CALL 0; RETURN 0
module %Main 1
proc Main; FRAME 0; IGLOBAL Test.%main; CALL 0; RETURN 0

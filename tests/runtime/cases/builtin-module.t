# Errors inside the built-in module name no module, from a check or from a
# primitive.
#> runtime: test
#> status: 2
#> stderr: Runtime error: test failure
#> stderr: In procedure %Builtin.Fail
#> stderr:    called from Test.P
#> stderr:    called from Main
module %Builtin 1
proc %Builtin.Fail; FRAME 0; LIB 4; RETURN 0
module Test 10
proc Test.P; FRAME 0; IGLOBAL %Builtin.Fail; CALL 0; RETURN 0
module %Main 1
proc Main; FRAME 0; IGLOBAL Test.P; CALL 0; RETURN 0

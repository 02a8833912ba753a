# HALT ends the process at once with its status; output written before it
# is not lost.
#> runtime: test
#> status: 3
#> stdout: 1
proc PutInt; FRAME 0; LIB 1; RETURN 0
proc Halt; FRAME 0; LIB 0; RETURN 0
proc Main
  FRAME 0
  CONST 1; IGLOBAL PutInt; CALL 1
  CONST 3; IGLOBAL Halt; CALL 1
  CONST 2; IGLOBAL PutInt; CALL 1
  RETURN 0

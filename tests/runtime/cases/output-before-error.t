# Output written before a runtime error is not lost.
#> runtime: test
#> status: 2
#> stdout: 1
#> stderr: Runtime error: assertion failed on line 12
#> stderr: In procedure P
#> stderr:    called from Main
proc PutInt; FRAME 0; LIB 1; RETURN 0
proc Main; FRAME 0; CONST 1; IGLOBAL PutInt; CALL 1; IGLOBAL P; CALL 0
proc P; FRAME 0; ERROR 5 12

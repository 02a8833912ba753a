# A saved bp outside the stack ends the walk instead of the reporter.
#> status: 2
#> stderr: Runtime error: assertion failed on line 2
#> stderr: In procedure P
#> stderr:    called from Main
proc Main; FRAME 0; IGLOBAL P; CALL 0; RETURN 0
proc P; FRAME 0; CONST 12345; LOCAL 0; STOREW; ERROR 5 2

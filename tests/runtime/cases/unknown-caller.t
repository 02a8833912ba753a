# A return address in front of the first procedure has no name.
#> status: 2
#> stderr: Runtime error: assertion failed on line 2
#> stderr: In procedure P
#> stderr:    called from (unknown procedure)
code e0
proc Main; FRAME 0; IGLOBAL P; CALL 0; RETURN 0
proc P; FRAME 0; IGLOBAL 0; LOCAL 4; STOREW; ERROR 5 2

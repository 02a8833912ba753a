# A saved bp that points at its own frame ends the walk too.
#> status: 2
#> stderr: Runtime error: assertion failed on line 2
#> stderr: In procedure P
#> stderr:    called from Main
proc Main; FRAME 0; IGLOBAL P; CALL 0; RETURN 0
proc P; FRAME 0; LOCAL 0; LOCAL 0; STOREW; ERROR 5 2

# Thirteen callers: the five innermost, the count of the three left out,
# the five outermost.
#> status: 2
#> stderr: Runtime error: assertion failed on line 1
#> stderr: In procedure P13
#> stderr:    called from P12
#> stderr:    called from P11
#> stderr:    called from P10
#> stderr:    called from P9
#> stderr:    called from P8
#> stderr:    ... 3 intervening frames omitted ...
#> stderr:    called from P4
#> stderr:    called from P3
#> stderr:    called from P2
#> stderr:    called from P1
#> stderr:    called from Main
proc Main; FRAME 0; IGLOBAL P1; CALL 0; RETURN 0
proc P1; FRAME 0; IGLOBAL P2; CALL 0; RETURN 0
proc P2; FRAME 0; IGLOBAL P3; CALL 0; RETURN 0
proc P3; FRAME 0; IGLOBAL P4; CALL 0; RETURN 0
proc P4; FRAME 0; IGLOBAL P5; CALL 0; RETURN 0
proc P5; FRAME 0; IGLOBAL P6; CALL 0; RETURN 0
proc P6; FRAME 0; IGLOBAL P7; CALL 0; RETURN 0
proc P7; FRAME 0; IGLOBAL P8; CALL 0; RETURN 0
proc P8; FRAME 0; IGLOBAL P9; CALL 0; RETURN 0
proc P9; FRAME 0; IGLOBAL P10; CALL 0; RETURN 0
proc P10; FRAME 0; IGLOBAL P11; CALL 0; RETURN 0
proc P11; FRAME 0; IGLOBAL P12; CALL 0; RETURN 0
proc P12; FRAME 0; IGLOBAL P13; CALL 0; RETURN 0
proc P13; FRAME 0; ERROR 5 1

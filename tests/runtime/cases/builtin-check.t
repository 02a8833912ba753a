#> status: 2
#> stderr: Runtime error: assertion failed on line 12
#> stderr: In procedure %Builtin.Check
#> stderr:    called from Main
module %Builtin 1
proc %Builtin.Check; FRAME 0; ERROR 5 12
module %Main 1
proc Main; FRAME 0; IGLOBAL %Builtin.Check; CALL 0; RETURN 0

# Without module and procedure tables the report names no module and gives
# no traceback; an image without tables still runs.
#> status: 2
#> stderr: Runtime error: assertion failed on line 5
#> stderr: (No debugging information available)
strip
module Test 10
proc Main; FRAME 0; IGLOBAL P; CALL 0; RETURN 0
proc P; FRAME 0; ERROR 5 5

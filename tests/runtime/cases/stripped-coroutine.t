# A coroutine body that returns; without tables only the notice follows.
#> runtime: test
#> status: 2
#> stderr: Runtime error: coroutine returned unexpectedly
#> stderr: (No debugging information available)
strip
proc Main; FRAME 0; IGLOBAL Body; IGLOBAL Spawn; CALL 1; RETURN 0
proc Spawn; FRAME 0; LIB 5; RETURN 0
proc Body; FRAME 0; RETURN 0

# Only a normal end writes reports: a runtime error and HALT leave none,
# not even the line counts or an empty report file; -q runs an image
# without procedure table, which otherwise cannot be profiled.
#> run: -g -l image
#> stderr: Runtime error: assertion failed on line 2 in module Test
#> stderr: In procedure P
#> stderr:    called from Main
#> status: 2
#> nofile: tnprof.out
#> run: -g -l image x
#> status: 3
#> nofile: tnprof.out
#> run: -o rep -l image
#> stderr: Runtime error: assertion failed on line 2 in module Test
#> stderr: In procedure P
#> stderr:    called from Main
#> status: 2
#> nofile: rep
#> nofile: tnprof.out
#> run: -o rep image x
#> status: 3
#> nofile: rep
module Test 2
proc Main
  FRAME 1
  LOCAL -4; IGLOBAL SetArgc; CALL 1   # one argument after the image: HALT 3
  LDLW -4; CONST 2; JEQ halt
  IGLOBAL P; CALL 0; RETURN 0
halt:
  CONST 3; IGLOBAL Halt; CALL 1; RETURN 0
proc P
  FRAME 0; LINE 1; ERROR 5 2
proc Halt
  FRAME 0; LIB 0; RETURN 0
proc SetArgc
  FRAME 0; LIB 21; RETURN 0

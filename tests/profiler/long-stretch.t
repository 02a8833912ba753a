# A stretch of 2^32 ticks and more between two profile events (a loop that
# calls nothing) is counted in full: P copies 524248 bytes (131062 extra
# ticks) 32769 times in a loop of 6 instructions, and with its FRAME,
# CONST and POP it has run 2^32 - 1 ticks when LINE 1 comes, which makes
# the count wrap: under -l LINE takes its tick back across the wrap, and P
# ends with exactly 2^32 ticks, its RETURN included; without -l, 2^32 + 1.
# Under -g the stretch is the arc's too.
#> run: -g -l image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr: 4294967296   100.0%   100.0%       1   P
#> stderr:          4     0.0%   100.0%       1   Main
#> stderr:
#> stderr: Total of 4294967300 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%   0.0% 100.0%       1         Main [1]
#> stderr:               100.0%   0.0%       1/1           P [2]
#> stderr: ----------------------------------------------------------------
#> stderr:               100.0%   0.0%       1/1           Main [1]
#> stderr: [2]    100.0% 100.0%   0.0%       1         P [2]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   Main [1]    P [2]     
#> stderr:
#> file tnprof.out: Test 1 1
#> run: image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr: 4294967297   100.0%   100.0%       1   P
#> stderr:          4     0.0%   100.0%       1   Main
#> stderr:
#> stderr: Total of 4294967301 clock ticks
bss src 524248
bss dst 524248
module Test 1
proc Main
  FRAME 0; IGLOBAL P; CALL 0; RETURN 0
proc P
  FRAME 0
  CONST 32769
loop:
  DGLOBAL dst; DGLOBAL src; FIXCOPY 524248
  DEC; DUP 0; JNEQZ loop
  POP
  LINE 1
  RETURN 0

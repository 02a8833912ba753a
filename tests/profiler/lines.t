# Line counts in two modules.  Under -l the LINE instructions cost nothing
# (Main 6 ticks, B.P 2 in each of its 2 calls) and tnprof.out lists each
# executed line with its count, module by module; LINE 7 lies beyond B's 3
# lines and is not counted.  Without -l each LINE is one tick (Main 9, B.P
# 5 a call).  With -q as well no line is counted and no file is written.
#> run: -l image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:          6    60.0%    60.0%       1   Main
#> stderr:          4    40.0%   100.0%       2   B.P
#> stderr:
#> stderr: Total of 10 clock ticks
#> file tnprof.out: A 1 1
#> file tnprof.out: A 2 1
#> file tnprof.out: A 4 1
#> file tnprof.out: B 2 2
#> file tnprof.out: B 3 2
#> run: image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         10    52.6%    52.6%       2   B.P
#> stderr:          9    47.4%   100.0%       1   Main
#> stderr:
#> stderr: Total of 19 clock ticks
#> nofile: tnprof.out
#> run: -l -q image
#> nofile: tnprof.out
module A 4
proc Main
  FRAME 0
  LINE 1; IGLOBAL B.P; CALL 0
  LINE 2; IGLOBAL B.P; CALL 0
  LINE 4; RETURN 0
module B 3
proc B.P
  FRAME 0; LINE 2; LINE 3; LINE 7; RETURN 0

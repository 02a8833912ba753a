# A program that calls nothing: one call of the entry procedure, all ticks
# its own, no arcs.  Each instruction is one tick, FRAME 2 three.  Unused is
# never called: it is in no list, but it has its index in the call graph.
#> run: image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:          8   100.0%   100.0%       1   Main
#> stderr:
#> stderr: Total of 8 clock ticks
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:          8   100.0%   100.0%       1   Main
#> stderr:
#> stderr: Total of 8 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0% 100.0%   0.0%       1         Main [1]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   Main [1]  
#> stderr:
module Test 3
proc Main
  FRAME 2
  CONST 7; STLW -4
  LDLW -4; POP
  RETURN 0
proc Unused
  FRAME 0; RETURN 0

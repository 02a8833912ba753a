# Direct recursion: Main calls F(3), which calls itself down to F(0).
# Main runs 5 instructions; F(n) runs 8 for n > 0 and 4 for n = 0, so F
# has 3 * 8 + 4 = 28 ticks of its own in 1 call and 3 recursive ones, and
# nothing counted twice: its child ticks are 0 and its total is 28.  The
# arc from Main holds only the outer activation's own 7 + 1 ticks; the
# inner ones went to the arc from F to itself, which is never listed.
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         28    84.8%    84.8%       4   F
#> stderr:          5    15.2%   100.0%       1   Main
#> stderr:
#> stderr: Total of 33 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%  15.2%  84.8%       1         Main [1]
#> stderr:                24.2%   0.0%       1/1           F [2]
#> stderr: ----------------------------------------------------------------
#> stderr:                24.2%   0.0%       1/1           Main [1]
#> stderr: [2]     84.8%  84.8%   0.0%       1+3       F [2]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   F [2]       Main [1]  
#> stderr:
module Test 10
proc Main
  FRAME 0
  CONST 3; IGLOBAL F; CALL 1
  RETURN 0
proc F
  FRAME 0
  LDLW 8; JEQZ done
  LDLW 8; DEC; IGLOBAL F; CALL 1
done:
  RETURN 0

# A procedure entered 3 times from outside and 5 times by itself: Main
# calls F(2), F(2) and F(1), each recursing down to F(0).  F(n) runs 8
# instructions for n > 0 and 4 for n = 0: 20 + 20 + 12 = 52 ticks of its
# own; Main 11.  The Calls column shows 3 + 5, the call graph's calls text
# is "%7d+%-d" of 3 and 5, and the arc from Main has 3 calls (of F's 3 from
# outside) and the outer activations' own 7 + 1 ticks each (24).
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         52    82.5%    82.5%       8   F
#> stderr:         11    17.5%   100.0%       1   Main
#> stderr:
#> stderr: Total of 63 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%  17.5%  82.5%       1         Main [1]
#> stderr:                38.1%   0.0%       3/3           F [2]
#> stderr: ----------------------------------------------------------------
#> stderr:                38.1%   0.0%       3/3           Main [1]
#> stderr: [2]     82.5%  82.5%   0.0%       3+5       F [2]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   F [2]       Main [1]  
#> stderr:
module Test 10
proc Main
  FRAME 0
  CONST 2; IGLOBAL F; CALL 1
  CONST 2; IGLOBAL F; CALL 1
  CONST 1; IGLOBAL F; CALL 1
  RETURN 0
proc F
  FRAME 0
  LDLW 8; JEQZ done
  LDLW 8; DEC; IGLOBAL F; CALL 1
done:
  RETURN 0

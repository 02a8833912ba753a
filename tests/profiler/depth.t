# The profile stack holds 1000 activations: a chain of calls 1000 deep
# under -g, the entry procedure counted as the first, runs; one deeper
# stops the run.  Main calls P(998 + the argument count), which recurses
# down to P(1): 999 activations with the image alone, 1000 with one more
# argument.  P runs 8 instructions, 6 in P(1); Main 11, SetArgc 3.
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:       7990    99.8%    99.8%     999   P
#> stderr:         11     0.1%   100.0%       1   Main
#> stderr:          3     0.0%   100.0%       1   SetArgc
#> stderr:
#> stderr: Total of 8004 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%   0.1%  99.9%       1         Main [1]
#> stderr:                 0.1%   0.0%       1/1           P [2]
#> stderr:                 0.0%   0.0%       1/1           SetArgc [3]
#> stderr: ----------------------------------------------------------------
#> stderr:                 0.1%   0.0%       1/1           Main [1]
#> stderr: [2]     99.8%  99.8%   0.0%       1+998     P [2]
#> stderr: ----------------------------------------------------------------
#> stderr:                 0.0%   0.0%       1/1           Main [1]
#> stderr: [3]      0.0%   0.0%   0.0%       1         SetArgc [3]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   Main [1]       P [2]          SetArgc [3]  
#> stderr:
#> run: -g image x
#> stderr: Panic: profile stack overflow
#> status: 2
#> run: image x
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:       7998    99.8%    99.8%    1000   P
#> stderr:         11     0.1%   100.0%       1   Main
#> stderr:          3     0.0%   100.0%       1   SetArgc
#> stderr:
#> stderr: Total of 8012 clock ticks
module Test 1
proc Main
  FRAME 1
  LOCAL -4; IGLOBAL SetArgc; CALL 1
  LDLW -4; CONST 998; PLUS; IGLOBAL P; CALL 1
  RETURN 0
proc P
  FRAME 0
  LDLW 8; DEC; DUP 0; JEQZ done
  IGLOBAL P; CALL 1
done:
  RETURN 0
proc SetArgc
  FRAME 0; LIB 21; RETURN 0

# A name of 63 characters makes 70 / (63 + 8) = 0 columns, raised to 1:
# the procedure index lists the called procedures one a line, each in a
# field of 69 characters.
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:          6    60.0%    60.0%       1   Main
#> stderr:          2    20.0%    80.0%       1   Beta
#> stderr:          2    20.0%   100.0%       1   CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
#> stderr:
#> stderr: Total of 10 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%  60.0%  40.0%       1         Main [1]
#> stderr:                20.0%   0.0%       1/1           Beta [2]
#> stderr:                20.0%   0.0%       1/1           CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC [3]
#> stderr: ----------------------------------------------------------------
#> stderr:                20.0%   0.0%       1/1           Main [1]
#> stderr: [2]     20.0%  20.0%   0.0%       1         Beta [2]
#> stderr: ----------------------------------------------------------------
#> stderr:                20.0%   0.0%       1/1           Main [1]
#> stderr: [3]     20.0%  20.0%   0.0%       1         CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC [3]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   Beta [2]                                                             
#> stderr:   CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC [3]  
#> stderr:   Main [1]                                                             
#> stderr:
module Test 1
proc Main
  FRAME 0; IGLOBAL Beta; CALL 0; IGLOBAL CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC; CALL 0; RETURN 0
proc Beta
  FRAME 0; RETURN 0
proc CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
  FRAME 0; RETURN 0

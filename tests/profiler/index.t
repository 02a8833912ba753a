# The procedure index in columns: seven called procedures whose longest
# name has 10 characters make 70 / 18 = 3 columns of 3, 2 and 2 names,
# read down each column.  The six procedures that Main calls tie on their
# ticks and are listed by name everywhere.
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         14    53.8%    53.8%       1   Main
#> stderr:          2     7.7%    61.5%       1   Test.Alpha
#> stderr:          2     7.7%    69.2%       1   Test.Bravo
#> stderr:          2     7.7%    76.9%       1   Test.Delta
#> stderr:          2     7.7%    84.6%       1   Test.Gamma
#> stderr:          2     7.7%    92.3%       1   Test.Kappa
#> stderr:          2     7.7%   100.0%       1   Test.Omega
#> stderr:
#> stderr: Total of 26 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%  53.8%  46.2%       1         Main [1]
#> stderr:                 7.7%   0.0%       1/1           Test.Alpha [2]
#> stderr:                 7.7%   0.0%       1/1           Test.Bravo [3]
#> stderr:                 7.7%   0.0%       1/1           Test.Delta [4]
#> stderr:                 7.7%   0.0%       1/1           Test.Gamma [5]
#> stderr:                 7.7%   0.0%       1/1           Test.Kappa [6]
#> stderr:                 7.7%   0.0%       1/1           Test.Omega [7]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.7%   0.0%       1/1           Main [1]
#> stderr: [2]      7.7%   7.7%   0.0%       1         Test.Alpha [2]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.7%   0.0%       1/1           Main [1]
#> stderr: [3]      7.7%   7.7%   0.0%       1         Test.Bravo [3]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.7%   0.0%       1/1           Main [1]
#> stderr: [4]      7.7%   7.7%   0.0%       1         Test.Delta [4]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.7%   0.0%       1/1           Main [1]
#> stderr: [5]      7.7%   7.7%   0.0%       1         Test.Gamma [5]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.7%   0.0%       1/1           Main [1]
#> stderr: [6]      7.7%   7.7%   0.0%       1         Test.Kappa [6]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.7%   0.0%       1/1           Main [1]
#> stderr: [7]      7.7%   7.7%   0.0%       1         Test.Omega [7]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   Main [1]          Test.Delta [4]    Test.Kappa [6]  
#> stderr:   Test.Alpha [2]    Test.Gamma [5]    Test.Omega [7]  
#> stderr:   Test.Bravo [3]  
#> stderr:
module Test 1
proc Main
  FRAME 0
  IGLOBAL Test.Omega; CALL 0
  IGLOBAL Test.Gamma; CALL 0
  IGLOBAL Test.Alpha; CALL 0
  IGLOBAL Test.Kappa; CALL 0
  IGLOBAL Test.Bravo; CALL 0
  IGLOBAL Test.Delta; CALL 0
  RETURN 0
proc Test.Alpha; FRAME 0; RETURN 0
proc Test.Bravo; FRAME 0; RETURN 0
proc Test.Delta; FRAME 0; RETURN 0
proc Test.Gamma; FRAME 0; RETURN 0
proc Test.Kappa; FRAME 0; RETURN 0
proc Test.Omega; FRAME 0; RETURN 0

# Mutual recursion: Main calls A(2), A(n) calls B(n) for n > 0, B(n) calls
# A(n - 1).  A runs 7 instructions for n > 0 and 4 for n = 0, B 6, Main 5:
# self 18, 12 and 5 of 35 ticks.  Each procedure keeps its own block and
# both arcs between them are listed; B's total (23: from its outer call to
# its outer return) counts the inner B(1) once.  The arcs' figures, self and
# child: Main-A 7 and 6, A-B 12 and 11, B-A 11 and 6.
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         18    51.4%    51.4%       3   A
#> stderr:         12    34.3%    85.7%       2   B
#> stderr:          5    14.3%   100.0%       1   Main
#> stderr:
#> stderr: Total of 35 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%  14.3%  85.7%       1         Main [1]
#> stderr:                20.0%  17.1%       1/3           A [2]
#> stderr: ----------------------------------------------------------------
#> stderr:                31.4%  17.1%       2/3           B [3]
#> stderr:                20.0%  17.1%       1/3           Main [1]
#> stderr: [2]     85.7%  51.4%  34.3%       3         A [2]
#> stderr:                34.3%  31.4%       2/2           B [3]
#> stderr: ----------------------------------------------------------------
#> stderr:                34.3%  31.4%       2/2           A [2]
#> stderr: [3]     65.7%  34.3%  31.4%       2         B [3]
#> stderr:                31.4%  17.1%       2/3           A [2]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   A [2]       B [3]       Main [1]  
#> stderr:
module Test 10
proc Main
  FRAME 0
  CONST 2; IGLOBAL A; CALL 1
  RETURN 0
proc A
  FRAME 0
  LDLW 8; JEQZ done
  LDLW 8; IGLOBAL B; CALL 1
done:
  RETURN 0
proc B
  FRAME 0
  LDLW 8; DEC; IGLOBAL A; CALL 1
  RETURN 0

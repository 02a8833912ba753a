# Instructions whose work grows with an operand cost more: FRAME 5 six
# ticks, FIXCOPY 3 one (3 / 4 words), FIXCOPY 8 three, FLEXCOPY of three
# 2-byte elements three (two words reserved).  Each sits in a procedure of
# its own: Frame5 7 ticks, Fix3 5, Fix8 7, Flex 12, Main 10.  Fix8 and
# Frame5 tie and go by name.  Under -q nothing is counted or written.
#> run: image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         12    29.3%    29.3%       1   Flex
#> stderr:         10    24.4%    53.7%       1   Main
#> stderr:          7    17.1%    70.7%       1   Fix8
#> stderr:          7    17.1%    87.8%       1   Frame5
#> stderr:          5    12.2%   100.0%       1   Fix3
#> stderr:
#> stderr: Total of 41 clock ticks
#> run: -q image
dlabel src; word 1 2 3
bss dst 12
module Test 20
proc Main
  FRAME 0
  IGLOBAL Frame5; CALL 0
  IGLOBAL Fix3; CALL 0
  IGLOBAL Fix8; CALL 0
  IGLOBAL Flex; CALL 0
  RETURN 0
proc Frame5
  FRAME 5; RETURN 0
proc Fix3
  FRAME 0; DGLOBAL dst; DGLOBAL src; FIXCOPY 3; RETURN 0
proc Fix8
  FRAME 0; DGLOBAL dst; DGLOBAL src; FIXCOPY 8; RETURN 0
proc Flex
  FRAME 2
  DGLOBAL src; STLW -8; CONST 3; STLW -4   # the descriptor: address, count
  LOCAL -8; FLEXCOPY 2
  RETURN 0

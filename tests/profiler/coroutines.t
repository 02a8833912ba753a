# Coroutine transfers are no profile events.  Main starts Body on a stack
# of its own (Init, primitive CoInit) and transfers to it; Body calls Work
# twice and transfers back, and Main ends.  Instructions: Main 14, Init 3,
# Transfer 2 a transfer and 1 for the RETURN of Main's call, Body 11, Work
# 4 a call: 41.  Without -g the charge moves at a CALL to the callee and
# at a RETURN to the procedure of the return address: Body's first 3
# instructions are Transfer's (current at the transfer), its other 8 its
# own; Body was never called, so it is not listed, but its ticks count in
# the Cumul column.  Under -g a RETURN gives the charge to the caller on
# the profile stack, where Main's call of Transfer is still open while Body
# runs: all of Body is Transfer's, Body's call of Transfer is a recursive
# one (1+1), and Main's last instruction goes to Transfer, whose entry its
# RETURN pops.
#> run: image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         14    34.1%    34.1%       1   Main
#> stderr:          8    19.5%    73.2%       2   Transfer
#> stderr:          8    19.5%    92.7%       2   Work
#> stderr:          3     7.3%   100.0%       1   Init
#> stderr:
#> stderr: Total of 41 clock ticks
#> run: -g image
#> stderr: Execution profile:
#> stderr:
#> stderr:      Ticks    Frac     Cumul   Calls   Procedure
#> stderr:  ---------------------------------------------------
#> stderr:         17    41.5%    41.5%       2   Transfer
#> stderr:         13    31.7%    73.2%       1   Main
#> stderr:          8    19.5%    92.7%       2   Work
#> stderr:          3     7.3%   100.0%       1   Init
#> stderr:
#> stderr: Total of 41 clock ticks
#> stderr:
#> stderr: Call graph profile:
#> stderr:
#> stderr: index  total   self children   calls        name
#> stderr:
#> stderr: [1]    100.0%  31.7%  68.3%       1         Main [1]
#> stderr:                34.1%  19.5%       1/1           Transfer [2]
#> stderr:                 7.3%   0.0%       1/1           Init [4]
#> stderr: ----------------------------------------------------------------
#> stderr:                34.1%  19.5%       1/1           Main [1]
#> stderr: [2]     61.0%  41.5%  19.5%       1+1       Transfer [2]
#> stderr:                19.5%   0.0%       2/2           Work [3]
#> stderr: ----------------------------------------------------------------
#> stderr:                19.5%   0.0%       2/2           Transfer [2]
#> stderr: [3]     19.5%  19.5%   0.0%       2         Work [3]
#> stderr: ----------------------------------------------------------------
#> stderr:                 7.3%   0.0%       1/1           Main [1]
#> stderr: [4]      7.3%   7.3%   0.0%       1         Init [4]
#> stderr: ----------------------------------------------------------------
#> stderr:
#> stderr: Procedure index:
#> stderr:
#> stderr:   Init [4]        Main [1]        Transfer [2]    Work [3]      
#> stderr:
bss mainco 16
bss co 16
module Test 1
proc Main
  FRAME 0
  CONST 0; DGLOBAL co; CONST 4096; IGLOBAL Body; IGLOBAL Init; CALL 4
  CONST 0; DGLOBAL co; CONST 0; DGLOBAL mainco; IGLOBAL Transfer; CALL 4
  RETURN 0
proc Init
  FRAME 0; LIB 29; RETURN 0
proc Transfer
  FRAME 0; LIB 30; RETURN 0
proc Body
  FRAME 0
  IGLOBAL Work; CALL 0
  IGLOBAL Work; CALL 0
  CONST 0; DGLOBAL mainco; CONST 0; DGLOBAL co; IGLOBAL Transfer; CALL 4
  RETURN 0
proc Work
  FRAME 0; CONST 1; POP; RETURN 0

# The bss behind the data is zero and addressed from the data base.
#> runtime: test
#> stdout: 0
#> stdout: 12
dlabel d; word 1; dsym b
bss 8; bss b 4
proc PutInt; FRAME 0; LIB 1; RETURN 0
proc Main
  FRAME 0
  LDGW b; IGLOBAL PutInt; CALL 1
  CONST 12; LDGW d+4; STOREW; LDGW b; IGLOBAL PutInt; CALL 1
  RETURN 0

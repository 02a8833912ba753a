# Doubles that fused instructions move keep every bit: a signalling NaN
# copied from one global to another and through a local stays the same
# pattern (low word 1, high word 0x7ff00000).
#> runtime: test
#> stdout: 1
#> stdout: 2146435072
#> stdout: 1
#> stdout: 2146435072
proc PutInt; FRAME 0; LIB 1; RETURN 0
proc Main
  FRAME 2
  LDGD a; STGD b
  LDGW b; IGLOBAL PutInt; CALL 1
  LDGW b+4; IGLOBAL PutInt; CALL 1
  LDGD a; LOCAL -8; STORED
  LOCAL -8; LOADD; STGD c
  LDGW c; IGLOBAL PutInt; CALL 1
  LDGW c+4; IGLOBAL PutInt; CALL 1
  RETURN 0
dlabel a
raw 1 0x7ff00000
dlabel b
raw 0 0
dlabel c
raw 0 0

# Each relocation code, traced under -d: 0 leaves the word, 1 reads it as a
# little-endian integer, 2 adds the code base (0 is the first code byte), 3
# the data base.  Six words need a map of two bytes.
#> runtime: test
#> args: -d -d image
#> stdout: Reloc 0 1 225
#> stdout: Reloc 4 0 225
#> stdout: Reloc 8 2 225
#> stdout: Reloc 12 3 225
#> stdout: Reloc 16 1 9
#> stdout: Reloc 20 2 9
#> stdout: 42
#> stdout: 7
#> stdout: 99
#> stdout: 5
#> stdout: 1
dlabel w; word 42; raw 7; isym Fn; dsym five; dlabel five; word 5; isym 0
proc PutInt; FRAME 0; LIB 1; RETURN 0
proc Fn; FRAME 0; CONST 99; RETURN 1
proc Main
  FRAME 0
  LDGW w; IGLOBAL PutInt; CALL 1
  LDGW w+4; IGLOBAL PutInt; CALL 1
  LDGW w+8; CALL 0; IGLOBAL PutInt; CALL 1
  LDGW w+12; LOADW; IGLOBAL PutInt; CALL 1
  LDGW w+20; IGLOBAL 0; EQ; IGLOBAL PutInt; CALL 1
  RETURN 0

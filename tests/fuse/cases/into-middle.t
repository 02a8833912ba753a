# A jump into the middle of a fused sequence runs the plain instructions
# from there: the counter update is entered at its INC with 10 on the
# stack, the element load at its bound check with [arr 2 4] on the stack.
#> runtime: test
#> stdout: 11
#> stdout: 7
#> stdout: 6
proc PutInt; FRAME 0; LIB 1; RETURN 0
proc Main
  FRAME 1
  CONST 10
  JUMP mid
loop: LDLW -4; CONST 5; JGEQ done
  LDLW -4
mid: INC; STLW -4; JUMP loop
done: LDLW -4; IGLOBAL PutInt; CALL 1
  DGLOBAL arr; CONST 2; CONST 4; JUMP check
back: IGLOBAL PutInt; CALL 1
  CONST 1; STLW -4
  DGLOBAL arr; LDLW -4; CONST 4; BOUND 9; LDIW; IGLOBAL PutInt; CALL 1
  RETURN 0
check: BOUND 9; LDIW; JUMP back
dlabel arr
word 5 6 7 8

! Symbol operands take the 2-byte form while the value fits in 16 bits.
! The fit is remade in every sweep: here the jump's growth moves G.P, which
! pushes the IGLOBAL of G.P+32762 past 32767 into its 4-byte form.
MODULE G 0
! bytes: 59 02 80 00 00
IGLOBAL G.P+32762
! bytes: af 81 00
JUMP 1
PROC G.P
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88
! repeat: 14 DCONST 0 0
POP
LABEL 1
! bytes: e8
RETURN 0
END
MODEND
! proc: G.P 8
! proc: Main 136

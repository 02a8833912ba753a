! Jumps take the short form while the displacement reaches, grow when it
! does not, and growth that pushes another jump out of reach is found by
! further sweeps.  Displacements count from the operand byte.
MODULE Jumps 0
! A target 128 bytes after the jump: displacement 127, short.
! bytes: ae 7f
JUMP 1
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00
! repeat: 14 DCONST 0 0
LABEL 1
! A target 129 bytes after the short form: the 3-byte form.
! bytes: af 81 00
JUMP 2
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88
! repeat: 14 DCONST 0 0
POP
LABEL 2
! A backward conditional jump over 130 bytes: the opposite short jump
! over the 3 bytes of a long JUMP.
LABEL 3
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88 88 88 88
! repeat: 14 DCONST 0 0
! repeat: 4 POP
! bytes: ad 04 af 7b ff
JEQZ 3
! Backward displacement -128 still fits the short form.
LABEL 4
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88
! repeat: 14 DCONST 0 0
POP
! bytes: ae 80
JUMP 4
! The second jump grows in the first sweep, which pushes the first one
! out of reach in the second sweep.
! bytes: af 81 00
JUMP 5
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88 88 88 88 88 88 88
! repeat: 13 DCONST 0 0
! repeat: 7 POP
! bytes: af 84 00
JUMP 6
LABEL 5
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88 88 88 88
! repeat: 14 DCONST 0 0
! repeat: 4 POP
LABEL 6
! Long forms of the compare-and-jump families.
! bytes: a7 04 af de 00
JEQ 7
! bytes: bb a8 04 af d8 00
FJEQ 7
! bytes: c7 a8 04 af d2 00
DJEQ 7
! bytes: b0 05 cf 00
JCASE 5 7
! bytes: b1 03 b3 01
JRANGE 8
TESTGT 8
LABEL 8
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 88 88
! repeat: 22 DCONST 0 0
POP
POP
LABEL 7
! Aliases: JUMPT is JNEQZ, JUMPF is JEQZ; a case entry counts from itself.
LABEL 9
! bytes: ad ff a8 fd ad fb a8 f9
JUMPT 9
JUMPF 9
JNEQZ 9
JEQZ 9
! bytes: f8 ff f6 ff
CASEL 9
CASEL 9
! A label after the last instruction stands for the module's end.
! bytes: ae 01
JUMP 10
LABEL 10
MODEND

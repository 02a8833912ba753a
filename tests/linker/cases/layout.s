!== a chain of jumps, each pushed out of reach by the growth of the next
! Every sweep of the layout grows one jump; all five end in the long form
! with their targets 129 bytes ahead.
! at: 0 af 81 00
! at: 71 af 81 00
! at: 142 af 81 00
! at: 213 af 81 00
! at: 284 af 81 00
! proc: Main 415
MODULE Chain 0
JUMP 0
! repeat: 6 DCONST 0 0
POP
POP
DCONST 0 0
! repeat: 3 POP
JUMP 1
! repeat: 6 DCONST 0 0
POP
POP
LABEL 0
DCONST 0 0
! repeat: 3 POP
JUMP 2
! repeat: 6 DCONST 0 0
POP
POP
LABEL 1
DCONST 0 0
! repeat: 3 POP
JUMP 3
! repeat: 6 DCONST 0 0
POP
POP
LABEL 2
DCONST 0 0
! repeat: 3 POP
JUMP 4
! repeat: 6 DCONST 0 0
POP
POP
LABEL 3
! repeat: 7 DCONST 0 0
! repeat: 8 POP
LABEL 4
RETURN 0
MODEND
!== procedures pushed past 32767 one by one
! The jump's growth pushes Procs.c out of reach of its 2-byte operand, that
! operand's growth pushes Procs.b, and so on; a+32606 still fits at 32767,
! and c-40000 is below -32768 from the start.
! proc: Procs.a 161
! proc: Procs.b 163
! proc: Procs.c 165
! proc: Main 166
MODULE Procs 0
! bytes: af 89 00
JUMP 1
! repeat: 15 DCONST 0 0
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00
! bytes: 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00 7c 00 00 00 00 00 00 00 00
LABEL 1
! bytes: 59 02 80 00 00 59 04 80 00 00 59 06 80 00 00 58 ff 7f 59 65 64 ff ff
IGLOBAL Procs.a+32609
IGLOBAL Procs.b+32609
IGLOBAL Procs.c+32609
IGLOBAL Procs.a+32606
IGLOBAL Procs.c-40000
PROC Procs.a
! bytes: 88 88 88 88 e8
POP
POP
PROC Procs.b
POP
POP
PROC Procs.c
RETURN 0
MODEND
!== a module that cannot be laid out names the fault the sweeps meet first
! The first sweep grows the forward jump, which pushes the backward one
! out of reach and makes the forward one too long for its long form in
! the second sweep.  The case entry, which fits in the second sweep, fails
! only once the backward jump has grown too.
! status: 2
! stderr: Panic: No template fits JUMP
MODULE Fault 0
CASEL 1
LABEL 0
JUMP 2
! repeat: 13 DCONST 0 0
! repeat: 8 POP
JUMP 0
! repeat: 3626 DCONST 0 0
POP
LABEL 1
! repeat: 4 POP
LABEL 2
RETURN 0
MODEND

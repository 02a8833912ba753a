! The sieve of Eratosthenes in hand-written Mora assembly: prints the
! primes below a limit (the first argument; 100 when there is none; at
! least 2, at most 100000), ten to a line, and then how many there are.
!
! Locals: -4 the limit, -8 the candidate i, -12 the multiple j, -16 the
! number of primes found.  Arguments of a call are pushed last first.
MODULE Primes 0
IMPORT Files
IMPORT Args
IMPORT Conv
GLOVAR Primes.in 4
GLOVAR Primes.out 4
GLOVAR Primes.err 4
GLOVAR Primes.arg 16
GLOVAR Primes.composite 100000
STRING Primes.below 5072696d65732062656c6f772000
STRING Primes.colon 3a00
STRING Primes.tail 207072696d65732e00
PROC Primes.%main
FRAME 4
! FilesInit(in, out, err)
DGLOBAL Primes.err
DGLOBAL Primes.out
DGLOBAL Primes.in
IGLOBAL Files.FilesInit
CALL 3
! The limit: IntVal of argument 1 when there is one, else 100.
CONST 100
STLW -4
LOCAL -16
IGLOBAL Args.SetArgc
CALL 1
LDLW -16
CONST 1
JLEQ 1
CONST 16
DGLOBAL Primes.arg
CONST 1
IGLOBAL Args.GetArg
CALL 3
CONST 16
DGLOBAL Primes.arg
IGLOBAL Conv.IntVal
CALL 2
STLW -4
LABEL 1
LDLW -4
CONST 2
JGEQ 2
CONST 2
STLW -4
LABEL 2
LDLW -4
CONST 100000
JLEQ 3
CONST 100000
STLW -4
LABEL 3
! "Primes below <limit>:"
CONST 14
DGLOBAL Primes.below
LDGW Primes.out
IGLOBAL Files.WriteString
CALL 3
CONST 0
LDLW -4
LDGW Primes.out
IGLOBAL Files.WriteInt
CALL 3
CONST 2
DGLOBAL Primes.colon
LDGW Primes.out
IGLOBAL Files.WriteString
CALL 3
LDGW Primes.out
IGLOBAL Files.WriteLn
CALL 1
CONST 0
STLW -16
CONST 2
STLW -8
! for each candidate i below the limit
LABEL 4
LDLW -8
LDLW -4
JGEQ 9
DGLOBAL Primes.composite
LDLW -8
LDIC
JNEQZ 8
! i is prime: print it in a field of 7, a new line after every tenth
CONST 7
LDLW -8
LDGW Primes.out
IGLOBAL Files.WriteInt
CALL 3
LDLW -16
INC
STLW -16
LDLW -16
CONST 10
MOD
JNEQZ 5
LDGW Primes.out
IGLOBAL Files.WriteLn
CALL 1
LABEL 5
! strike out i*i, i*i + i, ... below the limit; beyond 316 there is
! nothing left to strike (and i*i would leave the 32-bit range)
LDLW -8
CONST 317
JGEQ 8
LDLW -8
LDLW -8
TIMES
STLW -12
LABEL 6
LDLW -12
LDLW -4
JGEQ 8
CONST 1
DGLOBAL Primes.composite
LDLW -12
STIC
LDLW -12
LDLW -8
PLUS
STLW -12
JUMP 6
LABEL 8
LDLW -8
INC
STLW -8
JUMP 4
! end the last line unless it is complete, then "<count> primes."
LABEL 9
LDLW -16
CONST 10
MOD
JEQZ 10
LDGW Primes.out
IGLOBAL Files.WriteLn
CALL 1
LABEL 10
CONST 0
LDLW -16
LDGW Primes.out
IGLOBAL Files.WriteInt
CALL 3
CONST 9
DGLOBAL Primes.tail
LDGW Primes.out
IGLOBAL Files.WriteString
CALL 3
LDGW Primes.out
IGLOBAL Files.WriteLn
CALL 1
RETURN 0
END
MODEND

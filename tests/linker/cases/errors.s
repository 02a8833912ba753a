!== keywords are case-sensitive
! status: 2
! stderr: Panic: No template found for const
MODULE M 0
const 1
MODEND
!== the data pass checks the operand count of instructions
! status: 2
! stderr: Panic: CONST needs 1 operands, got 0
MODULE M 0
CONST
MODEND
!== the scan stops at a MODULE line without its name
! status: 2
! stderr: Panic: MODULE needs 2 operands, got 0
! nooutput
MODULE
!== the scan stops at an IMPORT line without its name
! status: 2
! stderr: Panic: IMPORT needs 1 operands, got 0
! nooutput
MODULE M 0
IMPORT
!== other wrong counts of scanned lines are found by the data pass, in line order
! status: 2
! stderr: Panic: CONST needs 1 operands, got 0
! partial:
MODULE A 0
CONST
MODEND
MODULE B
IMPORT A B
LIB P Q
MODEND
!== a MODULE line without its line count
! status: 2
! stderr: Panic: MODULE needs 2 operands, got 1
! partial:
MODULE M
MODEND
!== the scan's errors come first and stop the link before the data pass
! status: 1
! stderr: Error: B imports A -- please load it first
! nooutput
MODULE B 0 extra
IMPORT A
LIB P Q
MODEND
!== the scan checks the operands of LIB
! status: 2
! stderr: Panic: LIB needs 1 operands, got 0
! nooutput
LIB
!== IMPORT belongs to a module
! status: 2
! stderr: Panic: IMPORT M outside a module
! nooutput
IMPORT M
!== LINE takes 16 bits
! status: 2
! stderr: Panic: No template fits LINE
MODULE M 0
LINE 40000
MODEND
!== DUP takes 0 or 1
! status: 2
! stderr: Panic: No template fits DUP
MODULE M 0
DUP 2
MODEND
!== RETURN takes 0 to 2
! status: 2
! stderr: Panic: No template fits RETURN
MODULE M 0
RETURN 3
MODEND
!== CALL takes a signed byte
! status: 2
! stderr: Panic: No template fits CALL
MODULE M 0
CALL 200
MODEND
!== a procedure defined twice
! status: 2
! stderr: Panic: multiply defined symbol M.p
MODULE M 0
PROC M.p
RETURN 0
PROC M.p
RETURN 0
MODEND
!== one name for data and bss
! status: 2
! stderr: Panic: multiply defined symbol M.x
DEFINE M.x
GLOVAR M.x 4
!== one name for data and a procedure
! status: 2
! stderr: Panic: multiply defined symbol M.x
STRING M.x 00
MODULE M 0
PROC M.x
RETURN 0
MODEND
!== an instruction operand must be defined
! status: 2
! stderr: Panic: Undefined symbol M.none
MODULE M 0
LDGW M.none
MODEND
!== a procedure of a later module is not yet defined
! status: 2
! stderr: Panic: Undefined symbol B.p
MODULE A 0
IGLOBAL B.p
MODEND
MODULE B 0
PROC B.p
RETURN 0
MODEND
!== a data word's symbol must be defined at the end
! status: 2
! stderr: Panic: Undefined symbol M.none
DSYMBOL M.none
!== of several undefined symbols, the first in hash order and newest first is named
! The buckets of M.late, M.y and M.early are 285, 228 and 228.
! status: 2
! stderr: Panic: Undefined symbol M.early
DSYMBOL M.late
DSYMBOL M.y
DSYMBOL M.early
!== a derived symbol needs its base
! status: 2
! stderr: Panic: Undefined symbol M.t
ISYMBOL M.t+4
!== a jump to a label the module lacks
! status: 2
! stderr: Panic: undefined label 7
! partial: e8
MODULE A 0
RETURN 0
MODEND
MODULE M 0
LABEL 6
JUMP 7
MODEND
!== module names longer than 255 bytes do not fit the table
! status: 2
! stderr: Panic: module name longer than 255 bytes: M.nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnx
MODULE M.nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnx 0
MODEND
!== procedure names longer than 255 bytes do not fit the table
! status: 2
! stderr: Panic: procedure name longer than 255 bytes: M.nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnx
MODULE M 0
PROC M.nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnx
RETURN 0
MODEND
!== a PROC outside a module would get no address
! status: 2
! stderr: Panic: PROC M.p outside a module
PROC M.p
MODULE M 0
RETURN 0
MODEND
!== a MODEND outside a module
! status: 2
! stderr: Panic: MODEND outside a module
MODULE M 0
MODEND
CONST 1
MODEND
!== a module without MODEND would lose its code
! status: 2
! stderr: Panic: module M has no MODEND
MODULE M 0
RETURN 0
MODULE N 0
MODEND
!== the last module without MODEND
! status: 2
! stderr: Panic: module M has no MODEND
MODULE M 0
RETURN 0
!== string data is pairs of hexadecimal digits
! status: 2
! stderr: Panic: bad hexadecimal string 414 for M.s
STRING M.s 414
!== string data is hexadecimal
! status: 2
! stderr: Panic: bad hexadecimal string 4G for M.s
STRING M.s 4G
!== a negative size
! status: 2
! stderr: Panic: negative size -4 for M.g
GLOVAR M.g -4
!== numbers beyond 32 bits
! status: 2
! stderr: Panic: number out of range: 4294967296
MODULE M 0
CONST 4294967296
MODEND
!== negative numbers beyond 32 bits
! status: 2
! stderr: Panic: number out of range: -2147483649
INTEGER -2147483649
!== words beyond 32 bits
! status: 2
! stderr: Panic: number out of range: 0x100000000
MODULE M 0
FCONST 0x100000000
MODEND
!== a derived name cannot be defined
! status: 2
! stderr: Panic: cannot define derived symbol M.x+4
DEFINE M.x+4

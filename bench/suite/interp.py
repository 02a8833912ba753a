# CASE-heavy dispatch: a small stack machine running a loop that sums
# i * 7 MOD 11 for i below n.
import sys
PUSH, LOAD, STORE, ADD, SUB, MUL, MOD, JLT, JMP, HALT = range(10)
code = []
def emit(op, arg):
    code.extend((op, arg))
def run(code, vars):
    pc = sp = 0
    stack = [0] * 16
    while True:
        op, arg = code[pc], code[pc + 1]
        pc += 2
        if op == PUSH: stack[sp] = arg; sp += 1
        elif op == LOAD: stack[sp] = vars[arg]; sp += 1
        elif op == STORE: sp -= 1; vars[arg] = stack[sp]
        elif op == ADD: sp -= 1; stack[sp - 1] = stack[sp - 1] + stack[sp]
        elif op == SUB: sp -= 1; stack[sp - 1] = stack[sp - 1] - stack[sp]
        elif op == MUL: sp -= 1; stack[sp - 1] = stack[sp - 1] * stack[sp]
        elif op == MOD: sp -= 1; stack[sp - 1] = stack[sp - 1] % stack[sp]
        elif op == JLT:
            sp -= 2
            if stack[sp] < stack[sp + 1]: pc = arg
        elif op == JMP: pc = arg
        elif op == HALT: return
n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
emit(PUSH, n); emit(STORE, 2)
emit(PUSH, 0); emit(STORE, 0)
emit(PUSH, 0); emit(STORE, 1)
emit(JMP, 38)
emit(LOAD, 1); emit(LOAD, 0); emit(PUSH, 7); emit(MUL, 0)
emit(PUSH, 11); emit(MOD, 0); emit(ADD, 0); emit(STORE, 1)
emit(LOAD, 0); emit(PUSH, 1); emit(ADD, 0); emit(STORE, 0)
emit(LOAD, 0); emit(LOAD, 2); emit(JLT, 14)
emit(HALT, 0)
vars = [0] * 4
run(code, vars)
print(vars[1])

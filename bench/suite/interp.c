/* CASE-heavy dispatch: a small stack machine running a loop that sums
   i * 7 MOD 11 for i below n. */
#include <stdio.h>
#include <stdlib.h>
/* Assembles a fixed loop into code[] as pairs of opcode and argument, then interprets it with a
   switch over a small operand stack. Jump arguments are indexes into code[], so they advance by 2
   per emit and must be recomputed when an instruction is inserted or removed. vars[0] holds i,
   vars[1] the sum and vars[2] the limit n. */
enum { PUSH, LOAD, STORE, ADD, SUB, MUL, MOD, JLT, JMP, HALT };
static int code[64], vars[4], stack[16], len;
static void emit(int op, int arg) { code[len] = op; code[len + 1] = arg; len += 2; }
static void run(void) {
  int pc = 0, sp = 0;
  for (;;) {
    int op = code[pc], arg = code[pc + 1];
    pc += 2;
    switch (op) {
    case PUSH: stack[sp++] = arg; break;
    case LOAD: stack[sp++] = vars[arg]; break;
    case STORE: vars[arg] = stack[--sp]; break;
    case ADD: sp--; stack[sp - 1] += stack[sp]; break;
    case SUB: sp--; stack[sp - 1] -= stack[sp]; break;
    case MUL: sp--; stack[sp - 1] *= stack[sp]; break;
    case MOD: sp--; stack[sp - 1] %= stack[sp]; break;
    case JLT: sp -= 2; if (stack[sp] < stack[sp + 1]) pc = arg; break;
    case JMP: pc = arg; break;
    case HALT: return;
    }
  }
}
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 1000000;
  emit(PUSH, n); emit(STORE, 2);
  emit(PUSH, 0); emit(STORE, 0);
  emit(PUSH, 0); emit(STORE, 1);
  /* Enters at the loop test, index 38, so n = 0 runs no iteration; the JLT there goes back to the
     body at 14. */
  emit(JMP, 38);
  emit(LOAD, 1); emit(LOAD, 0); emit(PUSH, 7); emit(MUL, 0);
  emit(PUSH, 11); emit(MOD, 0); emit(ADD, 0); emit(STORE, 1);
  emit(LOAD, 0); emit(PUSH, 1); emit(ADD, 0); emit(STORE, 0);
  emit(LOAD, 0); emit(LOAD, 2); emit(JLT, 14);
  emit(HALT, 0);
  run();
  printf("%d\n", vars[1]);
  return 0;
}

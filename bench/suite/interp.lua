-- CASE-heavy dispatch: a small stack machine running a loop that sums
-- i * 7 MOD 11 for i below n.
local PUSH, LOAD, STORE, ADD, SUB, MUL, MOD, JLT, JMP, HALT = 0, 1, 2, 3, 4, 5, 6, 7, 8, 9
local code, vars, stack, len = {}, {0, 0, 0, [0] = 0}, {}, 0
local function emit(op, arg) code[len] = op; code[len + 1] = arg; len = len + 2 end
local function run()
  local pc, sp = 0, 0
  while true do
    local op, arg = code[pc], code[pc + 1]
    pc = pc + 2
    if op == PUSH then stack[sp] = arg; sp = sp + 1
    elseif op == LOAD then stack[sp] = vars[arg]; sp = sp + 1
    elseif op == STORE then sp = sp - 1; vars[arg] = stack[sp]
    elseif op == ADD then sp = sp - 1; stack[sp - 1] = stack[sp - 1] + stack[sp]
    elseif op == SUB then sp = sp - 1; stack[sp - 1] = stack[sp - 1] - stack[sp]
    elseif op == MUL then sp = sp - 1; stack[sp - 1] = stack[sp - 1] * stack[sp]
    elseif op == MOD then sp = sp - 1; stack[sp - 1] = stack[sp - 1] % stack[sp]
    elseif op == JLT then sp = sp - 2; if stack[sp] < stack[sp + 1] then pc = arg end
    elseif op == JMP then pc = arg
    elseif op == HALT then return
    end
  end
end
local n = tonumber(arg[1]) or 1000000
emit(PUSH, n); emit(STORE, 2)
emit(PUSH, 0); emit(STORE, 0)
emit(PUSH, 0); emit(STORE, 1)
emit(JMP, 38)
emit(LOAD, 1); emit(LOAD, 0); emit(PUSH, 7); emit(MUL, 0)
emit(PUSH, 11); emit(MOD, 0); emit(ADD, 0); emit(STORE, 1)
emit(LOAD, 0); emit(PUSH, 1); emit(ADD, 0); emit(STORE, 0)
emit(LOAD, 0); emit(LOAD, 2); emit(JLT, 14)
emit(HALT, 0)
run()
print(string.format("%d", vars[1]))

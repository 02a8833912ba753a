Prog.mod

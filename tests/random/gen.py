#!/usr/bin/env python3
# Random program generator: writes a well-typed Oberon-2 module that cannot
# fail at run time by construction (divisors are never zero, indexes are
# reduced into range, loops have fixed trip counts, pointers are never NIL,
# CASE selectors always hit a label) and prints its state with Out.Int,
# Out.Real and Out.LongReal.  Integer arithmetic may overflow: it wraps.
# Constant expressions are written twice, as a CONST and as the same
# expression over variables, and both values printed on one "fold" line.
# Usage: gen.py SEED [NAME]   (the module on standard output)
import random
import re
import sys

EDGE_INTS = ["0", "1", "-1", "2", "7", "-8", "127", "-128", "255", "256", "32767", "-32768",
             "65535", "2147483647", "(-2147483647-1)", "MAX(INTEGER)", "MIN(INTEGER)",
             "1000000", "-999999", "0FFFFH", "80000000H"]
EDGE_REALS = ["0.0", "1.0", "-1.0", "0.5", "3.25", "-2.75", "1.0E10", "-1.0E-10", "1.0E30",
              "0.1", "123456.7"]
# Negative literals in parentheses: "a + -1" is not an expression.
EDGE_INTS = ["(%s)" % v if v.startswith("-") else v for v in EDGE_INTS]
EDGE_REALS = ["(%s)" % v if v.startswith("-") else v for v in EDGE_REALS]
EDGE_CHARS = ['"A"', '"z"', '"0"', "0X", "7FX", "80X", "0FFX", '" "']


class gen:
    def __init__(self, seed, name):
        self.r = random.Random(seed)
        self.name = name
        self.out = []
        self.ind = 1
        self.loop_depth = 0
        self.scope = None   # variables visible: (name, type) lists per type
        self.procs = []     # (name, param types) callable so far
        self.folds = []
        self.nest = 0       # atoms being generated inside each other

    def pick(self, seq):
        return self.r.choice(seq)

    def chance(self, p):
        return self.r.random() < p

    def line(self, text):
        self.out.append("  " * self.ind + text)

    # ---- expressions ----
    def vars_of(self, t, assignable=False):
        vs = [v for v, ty in self.scope if ty == t]
        if assignable:
            vs = [v for v in vs if not v.startswith("lc")]
        return vs

    def int_atom(self):
        # Indexes and calls start new expressions: deep inside, atoms are
        # plain, so that the text stays finite.
        self.nest += 1
        try:
            return self.int_atom1()
        finally:
            self.nest -= 1

    def int_atom1(self):
        if self.nest > 6:
            return self.pick(EDGE_INTS + self.vars_of("INTEGER"))
        k = self.r.randrange(8)
        if k == 0:
            return self.pick(EDGE_INTS)
        if k == 1:
            return str(self.r.randrange(0, 50))
        vs = self.vars_of("INTEGER")
        if k <= 4 and vs:
            return self.pick(vs)
        if k == 5:
            return "a[%s]" % self.index(8)
        if k == 6:
            return self.pick(["g.x", "p.x", "p.a[%s]" % self.index(4), "q.z", "q.x",
                              "m[%s, %s]" % (self.index(3), self.index(5))])
        return self.pick(self.vars_of("INTEGER") or ["i0"])

    def index(self, n):
        # Int throughout: over SHORTINTs the constants would be SHORTINT.
        return "Int(%s) MOD %d" % (self.int_expr(1), n)

    def divisor(self, d):
        # Never zero: (e MOD k) + 1 is in 1..k; negated sometimes.
        k = self.pick([3, 7, 16, 1000, 65536])
        e = "Int(%s) MOD %d + 1" % (self.int_expr(d), k)
        return "(-(%s))" % e if self.chance(0.3) else "(%s)" % e

    def int_expr(self, d=3):
        if d <= 0 or self.chance(0.25):
            return self.int_atom()
        k = self.r.randrange(14)
        if k <= 3:
            return "(%s %s %s)" % (self.int_expr(d - 1), self.pick("+-*"), self.int_expr(d - 1))
        if k == 4:
            return "(%s %s %s)" % (self.int_expr(d - 1), self.pick(["DIV", "MOD"]), self.divisor(d - 1))
        if k == 5:
            return "(-%s)" % self.int_expr(d - 1)
        if k == 6:
            return "ABS(%s)" % self.int_expr(d - 1)
        if k == 7:
            s = self.pick(self.vars_of("SHORTINT") + ["sa[%s]" % self.index(6), "q.s"])
            return "LONG(%s)" % s if self.chance(0.5) else "(%s + %s)" % (s, self.int_expr(d - 1))
        if k == 8:
            return "ORD(%s)" % self.char_expr(d - 1)
        if k == 9:
            if self.chance(0.3):
                # A shift count computed at run time, beyond the word too.
                return "ASH(%s, Int(%s) MOD 81 - 40)" % (self.int_expr(d - 1), self.int_expr(d - 1))
            return "ASH(%s, %d)" % (self.int_expr(d - 1), self.r.randrange(-40, 40))
        if k == 10:
            if self.chance(0.3):
                return "ENTIER(ClipL(%s))" % self.real_expr("LONGREAL", d - 1)
            return "ENTIER(%s)" % self.small_real()
        if k == 11 and self.procs and self.loop_depth == 0:
            return self.call()
        if k == 12:
            return self.pick(["SetSum(%s)" % self.set_expr(d - 1), "fp(%s)" % self.int_expr(d - 1),
                              "Bool(pp IS PQ)", "Bool(%s IS PQ)" % self.pick(["p", "q", "pp"]),
                              "%s.Get(%s)" % (self.pick(["p", "q", "pp"]), self.int_expr(d - 1)),
                              "ArrSum(%s)" % self.pick(["a", "p.a", "q.a", "m[%s]" % self.index(3)]),
                              "Len(%s)" % self.pick(["str", '"abc"', '""', "str2"])])
        return "Bool(%s)" % self.bool_expr(d - 1)

    def small_real(self):
        # A real that ENTIER can take: bounded by construction.
        v = self.pick(self.vars_of("REAL") or ["r0"])
        return "Clip(%s)" % v

    def char_expr(self, d):
        if d <= 0 or self.chance(0.5):
            return self.pick(EDGE_CHARS + self.vars_of("CHAR") + ["ca[%s]" % self.index(6), "p.c"])
        return "CHR(Int(%s) MOD 256)" % self.int_expr(d - 1)

    def real_expr(self, t, d=3):
        if d <= 0 or self.chance(0.3):
            k = self.r.randrange(4)
            if k == 0:
                lit = self.pick(EDGE_REALS)
                return lit.replace("E", "D") if t == "LONGREAL" and self.chance(0.5) else lit
            if k == 1:
                return self.int_atom()
            vs = self.vars_of(t) + (self.vars_of("REAL") + ["da[%s]" % self.index(3), "g.d"]
                                    if t == "LONGREAL" else [])
            return self.pick(vs or ["r0"])
        k = self.r.randrange(6)
        if k <= 2:
            return "(%s %s %s)" % (self.real_expr(t, d - 1), self.pick("+-*"), self.real_expr(t, d - 1))
        if k == 3:
            x = self.real_expr(t, d - 1)
            return "(%s / (%s * %s + 1.0))" % (self.real_expr(t, d - 1), x, x)
        if k == 4:
            return "(-%s)" % self.real_expr(t, d - 1)
        return "ABS(%s)" % self.real_expr(t, d - 1)

    def set_expr(self, d=2):
        if d <= 0 or self.chance(0.3):
            k = self.r.randrange(3)
            if k == 0:
                return self.pick(self.vars_of("SET") or ["t0"])
            if k == 1:
                return "{%s..%s}" % (self.index(32), self.index(32))
            return "{%d, %s}" % (self.r.randrange(32), self.index(32))
        return "(%s %s %s)" % (self.set_expr(d - 1), self.pick("+-*/"), self.set_expr(d - 1))

    def bool_expr(self, d=2):
        if d <= 0 or self.chance(0.2):
            return self.pick(self.vars_of("BOOLEAN") + ["TRUE", "FALSE"])
        k = self.r.randrange(9)
        if k == 8:
            return "(%s %s %s)" % (self.pick(["str", "str2", '"hello"', '"a"']),
                                   self.pick(["=", "#", "<", "<=", ">", ">="]),
                                   self.pick(["str", "str2", '"hello"', '""']))
        if k <= 1:
            return "(%s %s %s)" % (self.int_expr(d - 1), self.pick(["=", "#", "<", "<=", ">", ">="]),
                                   self.int_expr(d - 1))
        if k == 2:
            t = self.pick(["REAL", "LONGREAL"])
            return "(%s %s %s)" % (self.real_expr(t, d - 1), self.pick(["=", "#", "<", "<=", ">", ">="]),
                                   self.real_expr(t, d - 1))
        if k == 3:
            return "(%s %s %s)" % (self.bool_expr(d - 1), self.pick(["&", "OR"]), self.bool_expr(d - 1))
        if k == 4:
            return "~%s" % self.bool_expr(d - 1)
        if k == 5:
            return "((%s) IN %s)" % (self.index(32), self.set_expr(d - 1))
        if k == 6:
            return "(%s %s %s)" % (self.char_expr(d - 1), self.pick(["=", "#", "<", ">="]), self.char_expr(d - 1))
        return "ODD(%s)" % self.int_expr(d - 1)

    def call(self):
        if self.nest > 3:
            return "0"
        name, params = self.pick(self.procs)
        args = []
        for p in params:
            if p == "VAR INTEGER":
                args.append(self.pick(self.vars_of("INTEGER", True) + ["a[%s]" % self.index(8), "g.x"]))
            elif p == "INTEGER":
                args.append(self.int_expr(2))
            elif p == "REAL":
                args.append(self.real_expr("REAL", 2))
            elif p == "CHAR":
                args.append(self.char_expr(1))
        return "%s(%s)" % (name, ", ".join(args))

    # ---- constant folding ----
    def const_int(self, d):
        if d <= 0 or self.chance(0.3):
            return self.pick(EDGE_INTS + [str(self.r.randrange(100))])
        k = self.r.randrange(7)
        if k <= 2:
            return "(%s %s %s)" % (self.const_int(d - 1), self.pick("+-*"), self.const_int(d - 1))
        if k == 3:
            return "(%s %s %s)" % (self.const_int(d - 1), self.pick(["DIV", "MOD"]),
                                   self.pick(["3", "7", "(-5)", "256", "(-1)", "65536"]))
        if k == 4:
            return "ABS(%s)" % self.const_int(d - 1)
        if k == 5:
            return "ASH(%s, %d)" % (self.const_int(d - 1), self.r.randrange(-40, 40))
        return "(-%s)" % self.const_int(d - 1)

    def const_real(self, d, long=False):
        if d <= 0 or self.chance(0.3):
            # All literals of one type: a REAL constant widened keeps its
            # double value, a REAL variable only its single one.
            lit = self.pick(EDGE_REALS)
            return long_lit(lit) if long else lit
        k = self.r.randrange(3)
        if k == 0:
            return "(%s %s %s)" % (self.const_real(d - 1, long), self.pick("+-*"),
                                   self.const_real(d - 1, long))
        if k == 1:
            return "(%s / %s)" % (self.const_real(d - 1, long), self.pick([long_lit(l) if long else l for l in ["3.0", "(-7.0)", "0.1", "1.0E20"]]))
        return "(-%s)" % self.const_real(d - 1, long)

    def const_bool(self, d):
        if d <= 0 or self.chance(0.2):
            return "(%s %s %s)" % (self.const_int(2), self.pick(["=", "#", "<", "<=", ">", ">="]),
                                   self.const_int(2))
        k = self.r.randrange(3)
        if k == 0:
            return "(%s %s %s)" % (self.const_bool(d - 1), self.pick(["&", "OR"]), self.const_bool(d - 1))
        if k == 1:
            return "~%s" % self.const_bool(d - 1)
        return "ODD(%s)" % self.const_int(2)

    def fold(self, kind):
        # The same expression as a constant and over variables holding its
        # literals (fv0, fv1...: assigned at run time, so nothing folds).
        n = len(self.folds)
        text = {"INTEGER": lambda: self.const_int(3), "BOOLEAN": lambda: self.const_bool(2)}.get(
            kind, lambda: self.const_real(3, kind == "LONGREAL"))()
        self.folds.append((n, kind, text))

    # ---- statements ----
    def assign(self):
        k = self.r.randrange(11)
        if k <= 2:
            v = self.pick(self.vars_of("INTEGER", True) + ["a[%s]" % self.index(8), "g.x", "p.x",
                                                           "q.z", "p.a[%s]" % self.index(4),
                                                           "m[%s, %s]" % (self.index(3), self.index(5))])
            self.line("%s := %s;" % (v, self.int_expr()))
        elif k == 3:
            v = self.pick(self.vars_of("SHORTINT", True) + ["sa[%s]" % self.index(6), "g.s", "q.s"])
            # Int: SHORT takes INTEGER, and an expression over SHORTINTs and
            # constants is a SHORTINT.
            self.line("%s := SHORT(Int(%s) MOD 65536 - 32768);" % (v, self.int_expr()))
        elif k == 4:
            v = self.pick(self.vars_of("CHAR", True) + ["g.c", "ca[%s]" % self.index(6), "p.c"])
            self.line("%s := %s;" % (v, self.char_expr(2)))
        elif k == 5:
            v = self.pick(self.vars_of("REAL", True) + ["g.y"])
            self.line("%s := %s;" % (v, self.real_expr("REAL")))
        elif k == 6:
            v = self.pick(self.vars_of("LONGREAL", True) + ["da[%s]" % self.index(3), "p.d", "g.d"])
            self.line("%s := %s;" % (v, self.real_expr("LONGREAL")))
        elif k == 7:
            v = self.pick(self.vars_of("SET", True) or ["t0"])
            if self.chance(0.5):
                self.line("%s := %s;" % (v, self.set_expr()))
            else:
                self.line("%s(%s, %s);" % (self.pick(["INCL", "EXCL"]), v, self.index(32)))
        elif k == 8:
            v = self.pick(self.vars_of("BOOLEAN", True) or ["b0"])
            self.line("%s := %s;" % (v, self.bool_expr()))
        elif k == 9 and self.chance(0.5):
            # SHORTINT arithmetic wraps to 16 bits when stored.
            v = self.pick(self.vars_of("SHORTINT", True) or ["s0"])
            w = self.vars_of("SHORTINT") or ["s1"]
            self.line("%s := %s %s %s;" % (v, self.pick(w), self.pick("+-*"), self.pick(w + ["1", "(-2)", "300"])))
        elif k == 9:
            self.line(self.pick(["g := p^;", "p^ := g;", "g := q^;", "pp := q;", "pp := p;",
                                 "fp := %s;" % self.pick(["Int", "Twice", "Neg"]),
                                 "COPY(%s, str);" % self.pick(['"hello"', '""', "str2", '"a"']),
                                 "str2[%s] := %s;" % (self.index(7), self.char_expr(1))]))
        else:
            v = self.pick(self.vars_of("INTEGER", True) + ["a[%s]" % self.index(8)])
            if self.chance(0.5):
                self.line("%s(%s);" % (self.pick(["INC", "DEC"]), v))
            else:
                self.line("%s(%s, %s);" % (self.pick(["INC", "DEC"]), v, self.int_expr(2)))

    def block(self, n, d):
        for _ in range(n):
            self.stmt(d)
        # Oberon allows the trailing ";" before END.

    def loop_var(self):
        # One counter per loop depth: a loop's body never assigns it.
        return "lc%d" % self.loop_depth

    def stmt(self, d):
        k = self.r.randrange(12) if d > 0 else 0
        if k <= 4:
            self.assign()
        elif k == 5:
            self.line("IF %s THEN" % self.bool_expr())
            self.ind += 1
            self.block(self.r.randrange(1, 3), d - 1)
            self.ind -= 1
            for _ in range(self.r.randrange(2)):
                self.line("ELSIF %s THEN" % self.bool_expr())
                self.ind += 1
                self.block(1, d - 1)
                self.ind -= 1
            if self.chance(0.5):
                self.line("ELSE")
                self.ind += 1
                self.block(1, d - 1)
                self.ind -= 1
            self.line("END;")
        elif k == 6 and self.loop_depth < 2:
            v = self.loop_var()
            self.loop_depth += 1
            lo = self.r.randrange(-3, 3)
            hi = lo + self.r.randrange(0, 5)
            step = self.pick([1, 1, 2, -1])
            if step < 0:
                lo, hi = hi, lo
            self.line("FOR %s := %d TO %d BY %d DO" % (v, lo, hi, step) if step != 1 else
                      "FOR %s := %d TO %d DO" % (v, lo, hi))
            self.body(d, [(v, "INTEGER")])
            self.line("END;")
            self.loop_depth -= 1
        elif k == 7 and self.loop_depth < 2:
            v = self.loop_var()
            self.loop_depth += 1
            self.line("%s := 0;" % v)
            kind = self.r.randrange(3)
            n = self.r.randrange(1, 5)
            if kind == 0:
                self.line("WHILE (%s < %d) & %s DO" % (v, n, self.pick(["TRUE", self.bool_expr(1)])))
            elif kind == 1:
                self.line("REPEAT")
            else:
                self.line("LOOP")
                self.line("  IF %s >= %d THEN EXIT END;" % (v, n))
            self.body(d, [(v, "INTEGER")], "INC(%s)" % v)
            if kind == 1:
                self.line("UNTIL (%s >= %d) OR %s;" % (v, n, self.bool_expr(1)))
            else:
                self.line("END;")
            self.loop_depth -= 1
        elif k == 8:
            n = self.r.randrange(2, 6)
            # Int: a constant selector is refused (its type is that of
            # integer constants, not INTEGER).
            self.line("CASE Int(%s) MOD %d OF" % (self.int_expr(2), n + 1))
            labels = list(range(n + 1))
            arms = []
            while labels:
                take = self.r.randrange(1, 3)
                arms.append(labels[:take])
                labels = labels[take:]
            for j, arm in enumerate(arms):
                lab = "%d..%d" % (arm[0], arm[-1]) if len(arm) > 1 and self.chance(0.5) else \
                    ", ".join(map(str, arm))
                self.line(("| " if j else "  ") + lab + ":")
                self.ind += 1
                self.block(1, d - 1)
                self.ind -= 1
            self.line("END;")
        elif k == 9:
            c = self.pick(self.vars_of("CHAR") or ['"A"'])
            self.line("CASE %s OF" % c)
            self.line('  "A".."Z": ')
            self.ind += 1
            self.block(1, d - 1)
            self.ind -= 1
            self.line('| 0X, "0".."9": ')
            self.ind += 1
            self.block(1, d - 1)
            self.ind -= 1
            self.line("ELSE")
            self.ind += 1
            self.block(1, d - 1)
            self.ind -= 1
            self.line("END;")
        elif k == 10 and self.procs and self.loop_depth == 0:
            v = self.pick(self.vars_of("INTEGER", True) or ["i0"])
            self.line("%s := %s;" % (v, self.call()))
        else:
            self.line(self.pick([
                "WITH p: PQ DO p.z := p.z + %s ELSE INC(p.x) END;" % self.int_expr(1),
                "Mix(%s);" % self.int_expr(1),
                "Bump(%s, %s);" % (self.pick(["g", "p^", "q^", "pp^", "ra[%s]" % self.index(3)]),
                                   self.int_expr(1)),
                "ra[%s] := %s;" % (self.index(3), self.pick(["g", "p^", "q^", "ra[%s]" % self.index(3)])),
                "ra[%s].%s := %s;" % (self.index(3), self.pick(["x", "a[%s]" % self.index(4)]),
                                      self.int_expr(2)),
                "g.x := RSum(%s);" % self.pick(["g", "p^", "q^", "ra[%s]" % self.index(3)])]))

    def body(self, d, extra, tail=None):
        self.ind += 1
        saved = self.scope
        self.scope = self.scope + extra
        self.block(self.r.randrange(1, 3), d - 1)
        if tail:
            self.line(tail)
        self.scope = saved
        self.ind -= 1

    # ---- declarations ----
    def proc(self, n, level, outer_scope):
        name = "P%dn%d" % (level, n)
        params = [self.pick(["INTEGER", "VAR INTEGER", "REAL", "CHAR"]) for _ in range(self.r.randrange(4))]
        formals = "; ".join("%sx%dp%d: %s" % ("VAR " if p.startswith("VAR") else "", level, j,
                                               p.replace("VAR ", ""))
                            for j, p in enumerate(params))
        self.line("PROCEDURE %s(%s): INTEGER;" % (name, formals))
        self.ind += 1
        locals_ = [("k%dv%d" % (level, j), t) for j, t in
                   enumerate(["INTEGER", "INTEGER", "REAL", "LONGREAL", "CHAR", "SHORTINT", "SET", "BOOLEAN"])]
        self.line("VAR " + "; ".join("%s: %s" % v for v in locals_) + ";")
        self.line("  lc0, lc1, lc2: INTEGER;")
        own = [("x%dp%d" % (level, j), p.replace("VAR ", "")) for j, p in enumerate(params)] + locals_
        scope = outer_scope + own
        saved_procs = list(self.procs)
        if level < 2 and self.chance(0.6):
            self.scope = scope
            self.proc(0, level + 1, scope)
        self.ind -= 1
        self.line("BEGIN")
        self.ind += 1
        self.scope = scope
        for v, t in locals_:
            self.line("%s := %s;" % (v, {"INTEGER": "7", "REAL": "0.5", "LONGREAL": "0.25D0",
                                         "CHAR": '"a"', "SHORTINT": "3", "SET": "{}",
                                         "BOOLEAN": "FALSE"}[t]))
        self.block(self.r.randrange(2, 6), 3)
        self.line("RETURN %s" % self.int_expr())
        self.ind -= 1
        self.line("END %s;" % name)
        # Callable from here on in the enclosing body (a nested procedure only
        # there: the enclosing procedure's end drops it again).
        self.procs = saved_procs + [(name, params)]

    def module(self):
        m = self.name
        self.out.append("MODULE %s;" % m)
        self.out.append("IMPORT Out;")
        nfold = self.r.randrange(1, 5)
        for _ in range(nfold):
            # Set constructors are never constants: no SET folds.
            self.fold(self.pick(["INTEGER", "INTEGER", "REAL", "LONGREAL", "BOOLEAN"]))
        consts = []
        for n, kind, text in self.folds:
            consts.append("  f%d = %s;" % (n, text))
        if consts:
            self.out.append("CONST")
            self.out.extend(consts)
        self.out.append("TYPE")
        self.out.append("  R = RECORD x: INTEGER; y: REAL; c: CHAR; a: ARRAY 4 OF INTEGER; s: SHORTINT; d: LONGREAL END;")
        self.out.append("  Q = RECORD (R) z: INTEGER END;")
        self.out.append("  PR = POINTER TO R; PQ = POINTER TO Q;")
        globs = [("i%d" % j, "INTEGER") for j in range(4)] + [("s0", "SHORTINT"), ("s1", "SHORTINT"),
                 ("c0", "CHAR"), ("c1", "CHAR"), ("r0", "REAL"), ("r1", "REAL"), ("d0", "LONGREAL"),
                 ("d1", "LONGREAL"), ("t0", "SET"), ("t1", "SET"), ("b0", "BOOLEAN")]
        self.out.append("VAR")
        for v, t in globs:
            self.out.append("  %s: %s;" % (v, t))
        self.out.append("  a: ARRAY 8 OF INTEGER; m: ARRAY 3, 5 OF INTEGER;")
        self.out.append("  g: R; h: R; p: PR; q: PQ; lc0, lc1, lc2, lc3, lc4, lc5: INTEGER;")
        self.out.append("  fvi: ARRAY 256 OF INTEGER; fvr: ARRAY 256 OF REAL; fvd: ARRAY 256 OF LONGREAL;")
        self.out.append("  pp: PR; str, str2: ARRAY 8 OF CHAR; fp: PROCEDURE (i: INTEGER): INTEGER;")
        self.out.append("  sa: ARRAY 6 OF SHORTINT; ca: ARRAY 6 OF CHAR; da: ARRAY 3 OF LONGREAL;")
        self.out.append("  ra: ARRAY 3 OF R;")
        self.out.append("")
        self.out.append(FIXED)
        self.ind = 0
        self.scope = globs
        for n in range(self.r.randrange(1, 5)):
            self.scope = globs
            self.proc(n, 0, globs)
        self.out.append("BEGIN")
        self.ind = 1
        self.scope = globs
        self.line('NEW(p); NEW(q); p.x := 1; q.z := 2; q.x := 3; pp := q; str := "abc"; str2 := "abd";')
        self.line("fp := Twice;")
        self.line('c0 := "A"; c1 := "b"; r0 := 1.5; r1 := -0.25; d0 := 2.5D0; d1 := 1.0D-3;')
        for n, kind, text in self.folds:
            # The run-time form: each literal read from an array element.
            toks = []

            # Each literal's variable has the literal's type: REAL literals
            # in a LONGREAL expression stay REAL.
            def array(tok):
                return "fvd" if "D" in tok else "fvr" if kind in ("REAL", "LONGREAL") else "fvi"

            def rep(mo):
                toks.append(mo.group(0))
                return "%s[%d]" % (array(mo.group(0)), len(toks) - 1 + n * 60)
            if kind not in ("REAL", "LONGREAL"):
                pat = r"\(-2147483647-1\)|MAX\(INTEGER\)|MIN\(INTEGER\)|\b[0-9][0-9A-F]*H?\b"
                # ASH's shift count stays a literal (its second argument).
                parts = re.split(r"(, -?\d+\))", text)
                runtime = "".join(p if p.startswith(", ") else re.sub(pat, rep, p) for p in parts)
            else:
                pat = r"\b\d+\.\d+([ED][-+]?\d+)?"
                runtime = re.sub(pat, rep, text)
            for j, t in enumerate(toks):
                self.line("%s[%d] := %s;" % (array(t), j + n * 60, t))
            if kind == "REAL":
                # Both through REAL variables, printed with all their digits.
                self.line("fvr[254] := f%d; fvr[255] := %s;" % (n, runtime))
                self.line('Out.String("fold %d "); Out.LongReal(fvr[254], 0); Out.Char(" "); '
                          'Out.LongReal(fvr[255], 0); Out.Ln;' % n)
            else:
                self.line('Out.String("fold %d "); %s; Out.Char(" "); %s; Out.Ln;' % (
                    n, show(kind, "f%d" % n), show(kind, runtime)))
        self.block(self.r.randrange(4, 12), 3)
        self.line("Dump")
        self.out.append("END %s." % m)
        return "\n".join(self.out) + "\n"


def long_lit(lit):
    # The LONGREAL literal of a REAL one: its exponent letter D.
    if "E" in lit:
        return lit.replace("E", "D")
    return re.sub(r"(\d+\.\d+)", r"\1D0", lit)


def show(kind, e):
    return {"INTEGER": "Out.Int(%s, 0)", "REAL": "Out.Real(%s, 0)",
            "BOOLEAN": "Out.Int(Bool(%s), 0)",
            "LONGREAL": "Out.LongReal(%s, 0)"}[kind] % e


FIXED = """PROCEDURE Int(i: INTEGER): INTEGER;
BEGIN RETURN i
END Int;

PROCEDURE Twice(i: INTEGER): INTEGER;
BEGIN RETURN i * 2
END Twice;

PROCEDURE Neg(i: INTEGER): INTEGER;
BEGIN RETURN -i
END Neg;

PROCEDURE ClipL(x: LONGREAL): LONGREAL;
BEGIN
  IF ~((x > -1.0D9) & (x < 1.0D9)) THEN RETURN 0.0 END; RETURN x
END ClipL;

PROCEDURE Bool(b: BOOLEAN): INTEGER;
BEGIN IF b THEN RETURN 1 ELSE RETURN 0 END
END Bool;

PROCEDURE SetSum(s: SET): INTEGER;
  VAR i, n: INTEGER;
BEGIN n := 0; FOR i := 0 TO 31 DO IF i IN s THEN n := n * 3 + i END END; RETURN n
END SetSum;

PROCEDURE Clip(x: REAL): REAL;
BEGIN
  IF ~((x > -1.0E6) & (x < 1.0E6)) THEN RETURN 0.0 END; RETURN x
END Clip;

PROCEDURE Mix(k: INTEGER);
  VAR h: PR;
BEGIN
  IF ODD(k) THEN h := q ELSE h := p END;
  h.x := h.x + k; h.a[k MOD 4] := k;
  WITH h: PQ DO h.z := h.z - k ELSE END
END Mix;

PROCEDURE (r: PR) Get(k: INTEGER): INTEGER;
BEGIN RETURN r.x + r.a[k MOD 4]
END Get;

PROCEDURE (r: PQ) Get(k: INTEGER): INTEGER;
BEGIN RETURN r.z * 3 - r.Get^(k)
END Get;

PROCEDURE ArrSum(VAR v: ARRAY OF INTEGER): INTEGER;
  VAR i, n: INTEGER;
BEGIN n := 0; FOR i := 0 TO LEN(v) - 1 DO n := n * 5 + v[i] END; RETURN n
END ArrSum;

PROCEDURE Len(s: ARRAY OF CHAR): INTEGER;
  VAR i: INTEGER;
BEGIN i := 0; WHILE (i < LEN(s)) & (s[i] # 0X) DO INC(i) END; RETURN i
END Len;

PROCEDURE Bump(VAR r: R; k: INTEGER);
BEGIN
  WITH r: Q DO r.z := r.z + k ELSE r.x := r.x + k END;
  r.a[k MOD 4] := r.a[(k + 1) MOD 4] - k
END Bump;

PROCEDURE RSum(r: R): INTEGER;
  VAR i, n: INTEGER;
BEGIN
  r.x := r.x * 3; n := r.x + ORD(r.c) + r.s;
  FOR i := 0 TO 3 DO n := n * 7 + r.a[i] END; RETURN n
END RSum;

PROCEDURE Dump;
  VAR i: INTEGER;
BEGIN
  Out.Int(i0, 0); Out.Char(" "); Out.Int(i1, 0); Out.Char(" "); Out.Int(i2, 0); Out.Char(" ");
  Out.Int(i3, 0); Out.Char(" "); Out.Int(s0, 0); Out.Char(" "); Out.Int(s1, 0); Out.Char(" ");
  Out.Int(ORD(c0), 0); Out.Char(" "); Out.Int(ORD(c1), 0); Out.Ln;
  Out.Real(r0, 0); Out.Char(" "); Out.Real(r1, 0); Out.Char(" "); Out.Real(g.y, 0); Out.Ln;
  Out.LongReal(d0, 0); Out.Char(" "); Out.LongReal(d1, 0); Out.Ln;
  Out.Int(SetSum(t0), 0); Out.Char(" "); Out.Int(SetSum(t1), 0); Out.Char(" "); Out.Int(Bool(b0), 0);
  Out.Ln;
  FOR i := 0 TO 7 DO Out.Int(a[i], 0); Out.Char(" ") END; Out.Ln;
  FOR i := 0 TO 14 DO Out.Int(m[i DIV 5, i MOD 5], 0); Out.Char(" ") END; Out.Ln;
  Out.Int(g.x, 0); Out.Char(" "); Out.Int(ORD(g.c), 0); Out.Char(" "); Out.Int(p.x, 0); Out.Char(" ");
  Out.Int(q.x, 0); Out.Char(" "); Out.Int(q.z, 0);
  FOR i := 0 TO 3 DO Out.Char(" "); Out.Int(p.a[i], 0); Out.Char(" "); Out.Int(q.a[i], 0) END;
  Out.Ln; Out.String(str); Out.Char(" "); Out.Int(Len(str2), 0); Out.Char(" "); Out.Int(ORD(str2[0]), 0);
  Out.Char(" "); Out.Int(pp.Get(1), 0); Out.Ln;
  FOR i := 0 TO 5 DO Out.Int(sa[i], 0); Out.Char(" "); Out.Int(ORD(ca[i]), 0); Out.Char(" ") END;
  Out.Int(g.s, 0); Out.Char(" "); Out.Int(q.s, 0); Out.Char(" "); Out.Int(ORD(p.c), 0); Out.Ln;
  FOR i := 0 TO 2 DO Out.LongReal(da[i], 0); Out.Char(" ") END;
  Out.LongReal(p.d, 0); Out.Char(" "); Out.LongReal(g.d, 0); Out.Ln;
  FOR i := 0 TO 2 DO Out.Int(RSum(ra[i]), 0); Out.Char(" ") END; Out.Int(RSum(g), 0); Out.Ln
END Dump;
"""


if __name__ == "__main__":
    seed = int(sys.argv[1])
    name = sys.argv[2] if len(sys.argv) > 2 else "R"
    sys.stdout.write(gen(seed, name).module())

#!/usr/bin/env python3
# Limits of the compiler: source nested 10 to 100,000 levels deep in every
# way the grammar allows ends in a compiled module or in the nesting
# diagnostic, never in a crash; long flat expressions compile; a flood of
# syntax errors stops after a bounded number of reports.
# Usage: limits.py BUILD_DIR
import os
import subprocess
import sys
import tempfile

NESTED = "this is nested too deeply (more than 1000 levels)"
TOO_LONG = "this expression is too long (more than 100000 operands in a row)"
# Every construct below nests at least one level of the limit per level of
# its own, some two (a record is a field and its type): 400 levels are
# within the limit for all, 1001 beyond it for all.
DEPTHS = [10, 100, 400, 1001, 10000, 100000]


def module(decls, body):
    return "MODULE L;\n%s\nBEGIN\n%s\nEND L.\n" % (decls, body)


# Each case: a name and a function from a depth n to the module's text,
# nested n levels in its own way.
def parens(n):
    return module("VAR x: INTEGER;", "x := " + "(" * n + "1" + ")" * n)


def minus(n):
    # Unary minus needs a parenthesis to nest: -(-(-1)).
    return module("VAR x: INTEGER;", "x := " + "-(" * n + "1" + ")" * n)


def negations(n):
    return module("VAR b: BOOLEAN;", "b := " + "~" * n + "TRUE")


def right_sums(n):
    return module("VAR x: INTEGER;", "x := " + "1+(" * n + "1" + ")" * n)


def ifs(n):
    return module("VAR x: INTEGER;", "IF x > 0 THEN " * n + "x := 1" + " END" * n)


def elsifs(n):
    # A long ELSIF chain is a list, not nesting: it always compiles.
    return module("VAR x: INTEGER;",
                  "IF x = 0 THEN x := 1 " + "".join("ELSIF x = %d THEN x := %d " % (i, i)
                                                     for i in range(1, n)) + "END")


def whiles(n):
    return module("VAR x: INTEGER;", "WHILE x > 0 DO " * n + "x := 0" + " END" * n)


def records(n):
    return module("TYPE T = " + "RECORD f: " * n + "INTEGER" + " END" * n + ";\nVAR t: T;", "")


def arrays(n):
    return module("TYPE T = " + "ARRAY 1 OF " * n + "CHAR;", "")


def procedures(n):
    heads = "".join("PROCEDURE P%d;\n" % i for i in range(n))
    tails = "".join("BEGIN END P%d;\n" % i for i in reversed(range(n)))
    return module(heads + tails, "")


def designators(n):
    return module("TYPE P = POINTER TO R; R = RECORD next: P; x: INTEGER END;\nVAR p: P;",
                  "p" + ".next" * n + ".x := 1")


def subscripts(n):
    return module("VAR a: ARRAY 4 OF INTEGER;", "a[0] := 0; a[" + "a[" * n + "0" + "]" * n + "] := 1")


def calls(n):
    return module("VAR x: INTEGER;\nPROCEDURE F(i: INTEGER): INTEGER; BEGIN RETURN i END F;",
                  "x := " + "F(" * n + "1" + ")" * n)


NESTING = [parens, minus, negations, right_sums, ifs, whiles, records, arrays, procedures,
           designators, subscripts, calls]


def flat_sum(n):
    return module("VAR x: INTEGER;", "x := " + "+".join(["1"] * n))


def flat_statements(n):
    return module("VAR x: INTEGER;", ";\n".join(["x := x + 1"] * n))


FLAT = [elsifs, flat_sum, flat_statements]


# The statements of a case as the body of a top-level procedure, one level
# deeper: the inside of such a procedure is walked while it is parsed, and
# dropped from the tree after that.
def in_procedure(case):
    def inside(n):
        head, _, rest = case(n).rpartition("\nBEGIN\n")
        body = rest[:-len("\nEND L.\n")]
        return head + "\nPROCEDURE Q;\nBEGIN\n" + body + "\nEND Q;\nBEGIN\nEND L.\n"
    inside.__name__ = case.__name__ + "_in_procedure"
    return inside


IN_PROCEDURE = [in_procedure(c) for c in [parens, ifs, designators, calls]]


class runner:
    def __init__(self, build):
        self.tnc1 = os.path.join(build, "bin", "tnc1")
        self.lib = os.path.join(build, "lib")
        self.dir = tempfile.mkdtemp(prefix="tn-limits-")
        self.failures = 0

    def compile(self, text):
        path = os.path.join(self.dir, "L.m")
        with open(path, "w") as f:
            f.write(text)
        p = subprocess.run([self.tnc1, "-I", self.lib, "L.m"], cwd=self.dir,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
        return p.returncode, p.stderr.decode("latin-1")

    def fail(self, what, status, err):
        self.failures += 1
        print("FAIL %s: status %d\n%s" % (what, status, err[:600]))

    # Within the limit the module compiles; beyond it the only report is the
    # one expected, with status 1.
    def expect(self, what, text, ok, message):
        status, err = self.compile(text)
        headers = [l for l in err.split("\n") if l.startswith('"L.m", line')]
        if ok:
            if status != 0:
                self.fail(what + " (should compile)", status, err)
        elif status != 1 or len(headers) != 1 or not headers[0].endswith(": " + message):
            self.fail(what + " (should report '%s')" % message, status, err)

    # Of several places nested too deeply, the one reported is the module's
    # body, else the last procedure (the walk goes through the block's
    # statements, then its declarations from the last).
    def report_order(self):
        deep = "IF x > 0 THEN " * 1001 + "x := 1" + " END" * 1001

        def proc(name, body):
            return "PROCEDURE %s;\nBEGIN\n%s\nEND %s;\n" % (name, body, name)
        two = "VAR x: INTEGER;\n" + proc("A", deep) + proc("B", "x := 1") + proc("C", deep)
        for what, body, line in [("the last procedure", "", 13), ("the body", deep, 17)]:
            status, err = self.compile("MODULE L;\n%s\nBEGIN\n%s\nEND L.\n" % (two, body))
            if status != 1 or not err.startswith('"L.m", line %d: %s' % (line, NESTED)):
                self.fail("deepest places: %s is reported" % what, status, err)

    def error_flood(self):
        # One line of 20,000 syntax errors: 100 reports, then a last line.
        text = "MODULE L; VAR x: INTEGER; BEGIN " + "x := x x; " * 20000 + "END L.\n"
        status, err = self.compile(text)
        reports = err.count('"L.m", line 1:')
        last = err.rstrip("\n").split("\n")[-1]
        if status != 1 or reports != 100 or \
                last != '"L.m": too many errors (more than 100), compilation stopped':
            self.fail("error flood: %d reports, last line %r" % (reports, last), status, "")
        # At the limit the reports are all there and no last line is added.
        text = "MODULE L; VAR\n" + "".join("x%d: U%d;\n" % (i, i) for i in range(100)) + \
            "BEGIN END L.\n"
        status, err = self.compile(text)
        errors = err.count('"L.m", line') - err.count("warning --")
        if status != 1 or errors != 100 or "too many errors" in err:
            self.fail("100 errors", status, err[-300:])


def main():
    r = runner(os.path.abspath(sys.argv[1]))
    for case in NESTING:
        for n in DEPTHS:
            r.expect("%s %d" % (case.__name__, n), case(n), n <= 400, NESTED)
    for case in FLAT:
        for n in [10, 5000, 99000]:
            r.expect("%s %d" % (case.__name__, n), case(n), True, "")
    for case in IN_PROCEDURE:
        for n in DEPTHS:
            r.expect("%s %d" % (case.__name__, n), case(n), n <= 400, NESTED)
    r.expect("flat_sum 100001", flat_sum(100001), False, TOO_LONG)
    r.expect("flat_sum_in_procedure 100001", in_procedure(flat_sum)(100001), False, TOO_LONG)
    r.report_order()
    r.error_flood()
    if r.failures:
        sys.exit(1)
    print("all limits hold")


main()

#!/usr/bin/env python3
# Running out of stack: every way a program can exhaust it (unbounded
# direct and mutual recursion, large locals, open arrays passed by value,
# recursion in a coroutine, one frame or one copy larger than the stack,
# calls with many arguments and deep expressions, whose pushes the frame
# check does not see) ends in the runtime error "stack overflow" with its
# traceback and status 2, for stacks of 4 KB to 64 MB, never in a crash, a
# hang, a damaged report or a silent end.
# Usage: exhaust.py BUILD_DIR
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Toolchain, describe  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "exhaust")
SIZES = [4096, 8192, 65536, 1 << 20, 16 << 20, 64 << 20]


def wide(name, params):
    # Recursion through a call of `params` arguments, pushed by the caller
    # beyond the margin that the callee's frame check keeps.
    names = ["a%d" % i for i in range(params)]
    return """MODULE %s;
IMPORT Out;
PROCEDURE Down(%s: INTEGER);
BEGIN Down(%s)
END Down;
BEGIN Out.String("start"); Out.Ln; Down(%s)
END %s.
""" % (name, ", ".join(names), ", ".join(["a0 + 1"] + names[1:]), ", ".join("0" * params), name)


def deep(name, levels):
    # Recursion of a procedure whose expression nests `levels` operands.
    expr = "x + (" * levels + "x" + ")" * levels
    return """MODULE %s;
IMPORT Out;
VAR s: INTEGER;
PROCEDURE Down(x: INTEGER);
BEGIN s := %s; Down(x + 1)
END Down;
BEGIN Out.String("start"); Out.Ln; Down(0)
END %s.
""" % (name, expr, name)


def nested(name, params, levels):
    # Calls nested in the last argument of calls: the other arguments of
    # every level are pushed before the innermost callee checks its frame.
    def call(k):
        inner = call(k - 1) if k > 0 else "x"
        return "F(%s)" % ", ".join(["x"] * (params - 1) + [inner])
    return """MODULE %s;
IMPORT Out;
PROCEDURE F(%s: INTEGER): INTEGER;
BEGIN RETURN a0
END F;
PROCEDURE Down(x: INTEGER): INTEGER;
BEGIN RETURN Down(%s)
END Down;
BEGIN Out.String("start"); Out.Ln; Out.Int(Down(0), 0)
END %s.
""" % (name, ", ".join("a%d" % i for i in range(params)), call(levels), name)


# Each program: its name, its source (None: exhaust/NAME.m), the procedure
# that must be running when the stack runs out, and whether that is in a
# coroutine (which gets a stack as large as the main one).
PROGRAMS = [
    ("Direct", None, "Direct.Down", False),
    ("Mutual", None, "Mutual.Ping", False),
    ("Locals", None, "Locals.Down", False),
    ("OpenArray", None, "OpenArray.Down", False),
    ("Coroutine", None, "Coroutine.Down", True),
    ("HugeFrame", None, "HugeFrame.Big", False),
    ("HugeCopy", None, "HugeCopy.Length", False),
    ("Wide", wide("Wide", 126), "Wide.Down", False),
    ("Deep", deep("Deep", 400), "Deep.Down", False),
    ("Nested", nested("Nested", 100, 6), "Nested.F", False),
]

CALLER = re.compile(r"   called from \S+$")
OMITTED = re.compile(r"   \.\.\. (\d+) intervening frames omitted \.\.\.$")

failures = []


# What is wrong with a traceback, or None.
def traceback_fault(lines, module, procedure, coroutine):
    if lines[:2] != ["Runtime error: stack overflow in module " + module, "In procedure " + procedure]:
        return "wrong report"
    rest = lines[2:]
    if coroutine:
        if not rest or rest[-1] != "   called as a coroutine":
            return "no coroutine line"
        rest = rest[:-1]
    elif not rest or rest[-1] != "   called from Main":
        return "the outermost caller is not Main"
    gaps = [i for i, line in enumerate(rest) if OMITTED.match(line)]
    callers = [line for line in rest if CALLER.match(line)]
    if len(callers) + len(gaps) != len(rest):
        return "a line that is neither a caller nor the omission"
    if gaps and (gaps != [5] or len(callers) != 10 or int(OMITTED.match(rest[5]).group(1)) < 3):
        return "the omission line out of place"
    if not gaps and len(callers) > 12:
        return "more than 12 callers without an omission"
    return None


def check(tc, name, source, procedure, coroutine):
    path = os.path.join(HERE, name + ".m")
    if source is not None:
        path = os.path.join(tc.dir, "src", name + ".m")
        with open(path, "w") as f:
            f.write(source)
    want = "start\n" + ("in the coroutine\n" if coroutine else "")
    for size in SIZES:
        image = tc.build(path, os.path.join(tc.dir, "%s.%d" % (name, size)), ["-k", str(size)])
        status, out, err = tc.run(image, [str(size)] if coroutine else [])
        what = "%s with a %d-byte stack" % (name, size)
        fault = None
        if status != 2 or out != want:
            fault = "%s and stdout %r" % (describe(status), out)
        else:
            fault = traceback_fault(err.splitlines(), name, procedure, coroutine)
        if fault:
            failures.append("%s: %s; stderr:\n%s" % (what, fault, err[:2000]))
        os.remove(image)


def main():
    with tempfile.TemporaryDirectory(prefix="tn-exhaust.") as work:
        os.mkdir(os.path.join(work, "src"))
        tc = Toolchain(os.path.abspath(sys.argv[1]), work)
        for program in PROGRAMS:
            check(tc, *program)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

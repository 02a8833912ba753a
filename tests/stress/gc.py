#!/usr/bin/env python3
# The collector under stress: allocation-heavy programs give the output of
# an ordinary run when a collection is forced every N allocations
# (TNX_GC_EVERY) and under a lowered ceiling on the heap (TNX_HEAP_MAX),
# where the one failure allowed is the runtime's own out-of-memory error.
# Usage: gc.py BUILD_DIR
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import Toolchain, describe  # noqa: E402

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gc")
MB = 1 << 20

# Each program: the collection intervals it runs with (a collection at
# every allocation is slow where much stays live), the heap ceilings, and
# the ceilings under which it must run out of memory.
PROGRAMS = [
    ("Lists", [1, 7, 100], [2 * MB, 3 * MB], []),
    ("Trees", [1, 7, 100], [2 * MB, 3 * MB], []),
    ("Arrays", [1, 7, 100], [2 * MB, 3 * MB], []),
    ("Texts", [1, 7, 100], [2 * MB, 3 * MB], []),
    ("Tasks", [1, 7, 100], [2 * MB, 3 * MB, 4 * MB], []),
    ("Hoard", [500], [4 * MB, 32 * MB], [4 * MB]),
]

# The first line of the runtime's reports of an exhausted heap.
OUT_OF_MEMORY = re.compile(r"Runtime error: (out of memory|no space for coroutine stack)( in module \S+)?$")

failures = []


def fail(what, text):
    failures.append("%s: %s" % (what, text))


# A run under a setting must give the ordinary run's output.
def same(what, got, want):
    if got != want:
        fail(what, "%s, stdout %r, stderr %r instead of status 0, stdout %r"
             % (describe(got[0]), got[1], got[2], want[1]))


# Under a lowered heap: the ordinary output, or the out-of-memory report
# with its traceback after a prefix of that output.  True when out of memory.
def same_or_exhausted(what, got, want):
    status, out, err = got
    if got == want:
        return False
    lines = err.splitlines()
    if (status == 2 and len(lines) >= 2 and OUT_OF_MEMORY.match(lines[0])
            and lines[1].startswith("In procedure ") and want[1].startswith(out)):
        return True
    fail(what, "%s, stdout %r, stderr %r" % (describe(status), out, err))
    return False


def check_program(tc, name, intervals, ceilings, must_fail):
    image = tc.build(os.path.join(HERE, name + ".m"), os.path.join(tc.dir, name))
    want = tc.run(image)
    if want[0] != 0 or want[2] != "":
        fail(name, "the ordinary run gives %s and stderr %r" % (describe(want[0]), want[2]))
        return
    for n in intervals:
        same("%s with TNX_GC_EVERY=%d" % (name, n), tc.run(image, env={"TNX_GC_EVERY": str(n)}), want)
    for limit in ceilings:
        for env in ({"TNX_HEAP_MAX": str(limit)},
                    {"TNX_HEAP_MAX": str(limit), "TNX_GC_EVERY": str(intervals[-1])}):
            what = "%s with %s" % (name, " ".join("%s=%s" % kv for kv in sorted(env.items())))
            exhausted = same_or_exhausted(what, tc.run(image, env=env), want)
            if limit in must_fail and not exhausted and not any(f.startswith(what) for f in failures):
                fail(what, "ran to the end with more live data than the heap may hold")


# The settings themselves: a value that is not a number is refused before
# the program starts; 0 turns a setting off.
def check_settings(tc):
    image = tc.build(os.path.join(HERE, "Lists.m"), os.path.join(tc.dir, "Lists"))
    want = tc.run(image)
    for var, value in [("TNX_GC_EVERY", "often"), ("TNX_GC_EVERY", "-1"), ("TNX_HEAP_MAX", "4M"),
                       ("TNX_HEAP_MAX", "99999999999"), ("TNX_GC_EVERY", "")]:
        status, out, err = tc.run(image, env={var: value})
        text = 'Panic: %s must be a number from 0 to 4294967295, not "%s"\n' % (var, value)
        if (status, out, err) != (2, "", text):
            fail("%s=%r" % (var, value), "%s, stdout %r, stderr %r" % (describe(status), out, err))
    for var in ("TNX_GC_EVERY", "TNX_HEAP_MAX"):
        same("%s=0" % var, tc.run(image, env={var: "0"}), want)


def main():
    with tempfile.TemporaryDirectory(prefix="tn-gc.") as work:
        tc = Toolchain(os.path.abspath(sys.argv[1]), work)
        for program in PROGRAMS:
            check_program(tc, *program)
        check_settings(tc)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

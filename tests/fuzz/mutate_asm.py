#!/usr/bin/env python3
# Mutation fuzzing of the linker: assembly files from the library and from
# compiled test programs, damaged line by line (lines deleted, repeated,
# swapped, cut short; numbers replaced by edge values; names by other names
# of the file; bytes inserted), are linked with the library by a tnlink of a
# sanitizer build, each by a process of its own as a user runs it, without
# coverage guidance (fuzz_linker links in-process, guided).  A finding is
# any end other than success, an error (status 1) or a panic (status 2): a
# signal, a sanitizer report (status 99 here) or a hang.  Findings are kept
# in KEEP_DIR.
# Usage: mutate_asm.py BUILD_DIR [-n COUNT] [-s SEED] [-t SECONDS] [-j JOBS] [-k KEEP_DIR]
import argparse
import glob
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

EDGE_NUMBERS = ["0", "-1", "1", "2147483647", "-2147483648", "4294967295", "4294967296",
                "99999999999999999999", "-0", "65535", "65536", "0x7fffffff", "1e9"]
SANITIZER_STATUS = 99
ENV = dict(os.environ,
           ASAN_OPTIONS="detect_leaks=0:detect_stack_use_after_return=0:exitcode=%d" % SANITIZER_STATUS,
           UBSAN_OPTIONS="halt_on_error=1:exitcode=%d" % SANITIZER_STATUS)


def mutate(r, lines):
    lines = list(lines)
    for _ in range(r.randrange(1, 6)):
        if not lines:
            break
        i = r.randrange(len(lines))
        k = r.randrange(8)
        if k == 0:
            del lines[i]
        elif k == 1:
            lines.insert(i, lines[i])
        elif k == 2:
            j = r.randrange(len(lines))
            lines[i], lines[j] = lines[j], lines[i]
        elif k == 3:
            lines[i] = lines[i][:r.randrange(len(lines[i]) + 1)]
        elif k == 4:
            nums = list(re.finditer(r"-?\d+", lines[i]))
            if nums:
                m = r.choice(nums)
                lines[i] = lines[i][:m.start()] + r.choice(EDGE_NUMBERS) + lines[i][m.end():]
        elif k == 5:
            names = re.findall(r"[A-Za-z%][\w.%]*", lines[i])
            other = re.findall(r"[A-Za-z%][\w.%]*", r.choice(lines))
            if names and other:
                lines[i] = lines[i].replace(r.choice(names), r.choice(other), 1)
        elif k == 6:
            pos = r.randrange(len(lines[i]) + 1)
            junk = "".join(chr(r.randrange(1, 256)) for _ in range(r.randrange(1, 8)))
            lines[i] = lines[i][:pos] + junk + lines[i][pos:]
        else:
            lines.insert(i, r.choice(lines) * r.randrange(1, 4))
    return lines


def one(args):
    build, seed, inputs, libs = args
    r = random.Random(seed)
    target = r.choice(inputs)
    with open(target, encoding="latin-1") as f:
        text = mutate(r, f.read().split("\n"))
    work = tempfile.mkdtemp(prefix="tn-mutate-")
    try:
        path = os.path.join(work, "X.s")
        with open(path, "w", encoding="latin-1") as f:
            f.write("\n".join(text))
        # The damaged file stands in for its original: a library file among
        # the library, a program after it.
        files = []
        for l in libs:
            files += ["-l", path if l == target else l]
        if target not in libs:
            files.append(path)
        try:
            p = subprocess.run([os.path.join(build, "bin", "tnlink"), "-o", os.path.join(work, "x")] +
                               files, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=20,
                               env=ENV)
            status, err = p.returncode, p.stderr.decode("latin-1")
        except subprocess.TimeoutExpired:
            status, err = None, "timed out"
        if status in (0, 1, 2):
            return seed, None, None
        return seed, "tnlink status %s on a damaged %s\n%s" % (status, os.path.basename(target),
                                                            err[-1500:]), "\n".join(text)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-n", type=int, default=1000)
    ap.add_argument("-s", type=int, default=1)
    ap.add_argument("-t", type=float, default=0)
    ap.add_argument("-j", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("-k", default=None)
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    with open(os.path.join(build, "lib", "libfiles.txt")) as f:
        libs = [l.strip() for l in f if l.strip()]
    # Programs: the test suite's golden assembly files.
    here = os.path.dirname(os.path.abspath(__file__))
    programs = glob.glob(os.path.join(here, "..", "asm", "*", "*.s"))
    inputs = libs + [os.path.abspath(p) for p in programs]
    start = time.time()
    done = found = 0
    with multiprocessing.Pool(a.j) as pool:
        for seed, finding, text in pool.imap_unordered(
                one, ((build, s, inputs, libs) for s in range(a.s, a.s + a.n))):
            done += 1
            if finding:
                found += 1
                print("seed %d: %s" % (seed, finding))
                if a.k:
                    os.makedirs(a.k, exist_ok=True)
                    with open(os.path.join(a.k, "seed%d.s" % seed), "w", encoding="latin-1") as f:
                        f.write(text)
            if a.t and time.time() - start > a.t:
                pool.terminate()
                break
    print("%d damaged inputs linked, %d findings, %.0f s" % (done, found, time.time() - start))
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# Differential test with generated programs: each program from gen.py is
# compiled with -O and -O-, each with and without -b, linked with the
# library and run, each image with the runtime's load-time fusion of
# instructions and without it (TNX_NOFUSE=1).  A finding is a compiler failure of any kind (generated
# programs are correct), a run that does not end with status 0, outputs that
# differ between the four builds, or a "fold" line whose constant differs
# from the same expression computed at run time.
# Usage: run_random.py BUILD_DIR [-n COUNT] [-s FIRST_SEED] [-t SECONDS] [-j JOBS] [-k KEEP_DIR]
import argparse
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen  # noqa: E402

VARIANTS = [["-O"], ["-O-"], ["-O", "-b"], ["-O-", "-b"]]


def library(build):
    files = os.path.join(build, "lib", "libfiles.txt")
    if os.path.exists(files):
        with open(files) as f:
            return [l.strip() for l in f if l.strip()]
    return [os.path.join(build, "lib", "primlib.s")]


def run(cmd, cwd, timeout=30, env=None):
    try:
        p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=timeout, env=env)
        return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")
    except subprocess.TimeoutExpired:
        return None, "", "timed out"


# The findings for one program's text (empty when it holds).
def check_program(build, text, work):
    bin_ = os.path.join(build, "bin")
    with open(os.path.join(work, "R.m"), "w") as f:
        f.write(text)
    libs = []
    for l in library(build):
        libs += ["-l", l]
    outputs = []
    for opts in VARIANTS:
        tag = " ".join(opts)
        st, asm, err = run([os.path.join(bin_, "tnc1"), "-w", "-I", os.path.join(build, "lib")] +
                           opts + ["R.m"], work)
        if st != 0:
            return ["tnc1 %s: status %s\n%s" % (tag, st, err[:2000])]
        with open(os.path.join(work, "R.s"), "w") as f:
            f.write(asm)
        st, _, err = run([os.path.join(bin_, "tnlink")] + libs + ["-o", "R.x", "R.s"], work)
        if st != 0:
            return ["tnlink %s: status %s\n%s" % (tag, st, err[:2000])]
        for fuse in ["", "1"]:
            env = dict(os.environ, TNX_NOFUSE=fuse) if fuse else None
            name = tag + (" TNX_NOFUSE=1" if fuse else "")
            st, out, err = run([os.path.join(bin_, "tnx"), "R.x"], work, env=env)
            if st != 0:
                return ["tnx %s: status %s\n%s%s" % (name, st, out[-500:], err[:2000])]
            outputs.append((name, out))
    found = []
    for tag, out in outputs[1:]:
        if out != outputs[0][1]:
            found.append("output with %s differs from %s:\n%s" % (tag, outputs[0][0],
                                                                  diff(outputs[0][1], out)))
    for l in outputs[0][1].split("\n"):
        w = l.split()
        if len(w) == 4 and w[0] == "fold" and w[2] != w[3]:
            found.append("folded constant %s is %s, computed %s" % (w[1], w[2], w[3]))
    return found


def diff(a, b):
    for x, y in zip(a.split("\n"), b.split("\n")):
        if x != y:
            return "  - %s\n  + %s" % (x, y)
    return "  (lengths differ)"


def one(args):
    build, seed = args
    text = gen.gen(seed, "R").module()
    work = tempfile.mkdtemp(prefix="tn-random-")
    try:
        return seed, text, check_program(build, text, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-n", type=int, default=30)
    ap.add_argument("-s", type=int, default=1)
    ap.add_argument("-t", type=float, default=0, help="stop starting programs after this many seconds")
    ap.add_argument("-j", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("-k", default=None, help="keep failing programs here")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    start = time.time()
    failed = done = 0
    seeds = range(a.s, a.s + a.n)
    with multiprocessing.Pool(a.j) as pool:
        for seed, text, found in pool.imap_unordered(one, [(build, s) for s in seeds]):
            done += 1
            if found:
                failed += 1
                print("seed %d:\n  %s" % (seed, "\n  ".join(found)))
                if a.k:
                    os.makedirs(a.k, exist_ok=True)
                    with open(os.path.join(a.k, "seed%d.m" % seed), "w") as f:
                        f.write(text)
            if a.t and time.time() - start > a.t:
                pool.terminate()
                break
    print("%d programs, %d with findings, %.0f s" % (done, failed, time.time() - start))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()

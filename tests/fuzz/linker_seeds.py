#!/usr/bin/env python3
# Seeds for the linker's fuzz target (see fuzz_linker.cpp for the input's
# "!file", "!lib", "!nolib" and "!args" lines): the test suite's golden
# assembly files as programs linked after the library; every case of the
# linker's golden tests with its switches and its other files, without the
# library; and each library file as a program after the library files it
# imports.  Usage: linker_seeds.py BUILD_DIR OUT_DIR
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.dirname(os.path.dirname(HERE))


def read(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


def sections(text):
    # Cases open with "!== name"; a file without such lines is one case.
    parts = re.split(r"^!== .*\n", text, flags=re.M)
    return [p for p in parts if p.strip()] if len(parts) > 1 else [text]


def expand(body):
    # "! repeat: N LINE" stands for N such lines, as for the golden driver.
    out = []
    for line in body.split("\n"):
        m = re.match(r"! repeat: (\d+) (.*)", line)
        out += [m.group(2)] * int(m.group(1)) if m else [line]
    return "\n".join(out)


def case_seed(body, case_dir, lib_dir):
    args = []
    for m in re.finditer(r"^! args: (.*)$", body, flags=re.M):
        args += m.group(1).split()
    switches, files, placed = [], [], False
    words = iter(args)
    for w in words:
        if w == "-l":
            path = next(words, None)
            if path is not None and path != "%s":
                files.append(("!lib", path))
        elif w == "-o":
            next(words, None)
        elif w in ("-k", "-i"):
            switches += [w, next(words, "")]
        elif w.startswith("-"):
            switches.append(w)
        elif w == "%s":
            files.append(("!file", None))
            placed = True
        else:
            files.append(("!file", w))
    if not placed:
        files.append(("!file", None))
    out = ["!nolib"]
    if switches:
        out.append("!args " + " ".join(switches))
    for marker, path in files:
        if path is None:
            text = expand(body)
        else:
            path = path.replace("%L", lib_dir)
            full = os.path.join(case_dir, path)
            if not os.path.isfile(full):
                continue
            text = read(full)
        out += [marker, text.rstrip("\n")]
    return "\n".join(out) + "\n"


def main():
    build, out_dir = sys.argv[1], sys.argv[2]
    lib_dir = os.path.join(os.path.abspath(build), "lib")
    os.makedirs(out_dir, exist_ok=True)
    seeds = {}
    for path in glob.glob(os.path.join(SRC, "tests", "asm", "*", "*.s")):
        seeds["asm-%s-%s" % (os.path.basename(os.path.dirname(path)), os.path.basename(path))] = read(path)
    for path in glob.glob(os.path.join(SRC, "tests", "linker", "*", "*.s")):
        for k, body in enumerate(sections(read(path))):
            name = "linker-%s-%d" % (os.path.basename(path), k)
            seeds[name] = case_seed(body, os.path.dirname(path), lib_dir)
    with open(os.path.join(lib_dir, "libfiles.txt")) as f:
        libs = [l.strip() for l in f if l.strip()]
    by_name = {os.path.basename(p)[:-2]: p for p in libs}
    for path in libs:
        text = read(path)
        imports, todo = [], re.findall(r"^IMPORT (\S+)", text, flags=re.M)
        while todo:
            m = todo.pop()
            if m in by_name and m not in imports:
                imports.insert(0, m)
                todo += re.findall(r"^IMPORT (\S+)", read(by_name[m]), flags=re.M)
        first = [by_name["Builtin"]] if "Builtin" in by_name and path != by_name["Builtin"] else []
        parts = ["!nolib"]
        for p in first + [by_name[m] for m in imports]:
            parts += ["!lib", read(p).rstrip("\n")]
        parts += ["!file", text.rstrip("\n")]
        seeds["lib-" + os.path.basename(path)] = "\n".join(parts) + "\n"
    for name, text in seeds.items():
        with open(os.path.join(out_dir, name), "w", encoding="latin-1") as f:
            f.write(text)
    print("%d seeds" % len(seeds))


if __name__ == "__main__":
    main()

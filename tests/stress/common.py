# Shared by the stress tests: compiling and linking one program against the
# library, and running it with a time limit.
import os
import subprocess


class Toolchain:
    def __init__(self, build, workdir):
        self.bin = os.path.join(build, "bin")
        self.lib = os.path.join(build, "lib")
        self.dir = workdir
        with open(os.path.join(self.lib, "libfiles.txt")) as f:
            self.libfiles = [line.strip() for line in f if line.strip()]

    # Compiles source (a path) and links it with tnlink's extra options;
    # returns the image's path, or raises with the tools' messages.
    def build(self, source, image, link_options=()):
        name = os.path.splitext(os.path.basename(source))[0]
        asm = os.path.join(self.dir, name + ".s")
        with open(source) as f:
            text = f.read()
        with open(os.path.join(self.dir, name + ".m"), "w") as f:
            f.write(text)
        if not os.path.exists(asm):
            with open(asm, "w") as out:
                p = subprocess.run([os.path.join(self.bin, "tnc1"), "-I", self.lib, name + ".m"],
                                   cwd=self.dir, stdout=out, stderr=subprocess.PIPE, text=True)
            if p.returncode != 0:
                os.remove(asm)
                raise RuntimeError("%s does not compile:\n%s" % (source, p.stderr))
        cmd = [os.path.join(self.bin, "tnlink")]
        for lib in self.libfiles:
            cmd += ["-l", lib]
        cmd += list(link_options) + ["-o", image, asm]
        p = subprocess.run(cmd, cwd=self.dir, capture_output=True, text=True)
        if p.returncode != 0:
            raise RuntimeError("%s does not link:\n%s%s" % (source, p.stdout, p.stderr))
        return image

    # Runs an image under tnx with extra environment settings: (status,
    # stdout, stderr), status None when it ran out of time.  A negative
    # status is the signal that ended it.
    # Sanitized builds run several times slower: TN_TIME_SCALE stretches the
    # limit there (make asan sets it).
    def run(self, image, args=(), env=None, timeout=20):
        timeout *= float(os.environ.get("TN_TIME_SCALE", "1"))
        e = dict(os.environ)
        e.update(env or {})
        try:
            p = subprocess.run([os.path.join(self.bin, "tnx"), image] + list(args), cwd=self.dir,
                               env=e, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return None, "", ""
        return (p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1"))


def describe(status):
    if status is None:
        return "no end within the time limit"
    if status < 0:
        return "killed by signal %d" % -status
    return "status %d" % status

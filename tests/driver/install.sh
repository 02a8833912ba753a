#!/bin/sh
# The installed toolchain: installed under DESTDIR into a prefix, then moved
# elsewhere as a whole, its tnc builds and runs a program of three modules
# that uses Out, In and Strings, finding the tools and the library beside
# itself.
#   install.sh BUILD
build=$(cd "$1" && pwd)
. "$(dirname "$0")/common.sh"

DESTDIR=$tmp/dest cmake --install "$build" --prefix /opt/tarnwick >"$tmp/log" 2>&1 ||
  { cat "$tmp/log"; echo "FAIL: cmake --install"; exit 1; }
mv "$tmp/dest/opt/tarnwick" "$tmp/moved"
prefix=$tmp/moved
for f in bin/tnc bin/tnc1 bin/tnlink bin/tnx include/tnx.h lib/libtnx.a \
    lib/tarnwick/libfiles.txt lib/tarnwick/Out.s lib/tarnwick/Out.i \
    share/man/man1/tnc.1 share/man/man1/tnx.1; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
grep -q / "$prefix/lib/tarnwick/libfiles.txt" && fail "libfiles.txt names folders"

p=$tmp/src
mkdir -p "$p"
cat >"$p/Words.m" <<'EOF'
MODULE Words;
IMPORT Strings;
PROCEDURE Shout*(VAR s: ARRAY OF CHAR);
BEGIN Strings.Cap(s); Strings.Append("!", s)
END Shout;
END Words.
EOF
cat >"$p/Greet.m" <<'EOF'
MODULE Greet;
IMPORT Out, Words;
PROCEDURE Hello*(name: ARRAY OF CHAR);
VAR s: ARRAY 32 OF CHAR;
BEGIN COPY(name, s); Words.Shout(s); Out.String("hello, "); Out.String(s); Out.Ln
END Hello;
END Greet.
EOF
cat >"$p/Main.m" <<'EOF'
MODULE Main;
IMPORT In, Greet;
VAR name: ARRAY 32 OF CHAR;
BEGIN In.Open; In.Name(name); Greet.Hello(name)
END Main.
EOF
out=$(cd "$tmp" && echo world | "$prefix/bin/tnc" run -v src/Main.m 2>"$tmp/err")
st=$?
[ "$st" = 0 ] && [ "$out" = "hello, WORLD!" ] || fail "installed tnc run: status $st, output '$out': $(cat "$tmp/err")"
grep -q "^$prefix/bin/tnlink .* -l $prefix/lib/tarnwick/Out.s" "$tmp/err" ||
  fail "installed tnc does not link the installed library: $(grep tnlink "$tmp/err")"
grep -q "$build" "$tmp/err" && fail "installed tnc uses the build tree: $(cat "$tmp/err")"
[ $failures = 0 ]

#!/bin/sh
# The driver tnc on small programs in a scratch folder: the order of
# compilation, which modules a change recompiles, the error messages, run
# passing arguments, input and status through, standalone programs, and the
# GNU form of the compiler's messages.
#   driver.sh BUILD
build=$(cd "$1" && pwd)
bin=$build/bin
tnc=$bin/tnc
. "$(dirname "$0")/common.sh"

# The modules that a -v build compiled, in order, one name a line.
compiled() {
  sed -n 's|.*/tnc1 .* /[^ ]*/\([A-Za-z0-9]*\)\.m > .*|\1|p' "$1"
}

# ---- A program of five modules: A; B imports A; C imports A (by an alias)
# and B; Main imports C and B.  The comment in Main's import list names a
# module that does not exist.
p=$tmp/prog
mkdir -p "$p/sub"
cat >"$p/A.m" <<'EOF'
MODULE A;
CONST base* = 10;
END A.
EOF
cat >"$p/sub/B.m" <<'EOF'
MODULE B;
IMPORT A;
CONST step* = 2;
PROCEDURE Twice*(n: INTEGER): INTEGER;
BEGIN RETURN n * step + A.base
END Twice;
END B.
EOF
cat >"$p/C.m" <<'EOF'
MODULE C; (* the (* nested *) comment *)
IMPORT X := A, B;
PROCEDURE Sum*(): INTEGER;
BEGIN RETURN B.Twice(X.base)
END Sum;
END C.
EOF
cat >"$p/Main.m" <<'EOF'
MODULE Main;
IMPORT (* Missing, *) C, B, Out;
BEGIN
  Out.Int(C.Sum(), 0); Out.Char(" "); Out.Int(B.step, 0); Out.Ln
END Main.
EOF

cd "$tmp" || exit 1
"$tnc" build -v -I prog/sub prog/Main.m -o main 2>"$tmp/log1"
st=$?
same "first build: status" 0 "$st"
same "first build: order" "A
B
C
Main" "$(compiled "$tmp/log1")"
grep -q "/A.s /[^ ]*/B.s /[^ ]*/C.s /[^ ]*/Main.s$" "$tmp/log1" ||
  fail "first build: the link line does not list A B C Main in order: $(grep tnlink "$tmp/log1")"
same "first build: output" "30 2" "$(./main)"
same "first build: the program names tnx" "#! $bin/tnx" "$(head -n 1 main)"
same "first build: nothing beside the sources" "A.m
C.m
Main.m
sub" "$(ls "$p")"
[ -f "$p/.tnc/Main.s" ] || fail "first build: no .tnc/Main.s beside Main.m"

# rebuild LABEL WANT [OPTIONS]: a -v build compiles just the modules WANT.
rebuild() {
  label=$1
  want=$2
  shift 2
  "$tnc" build -v -I prog/sub "$@" prog/Main.m -o main 2>"$tmp/log" ||
    { fail "$label: build failed: $(cat "$tmp/log")"; return; }
  same "$label: modules compiled" "$want" "$(compiled "$tmp/log")"
}

rebuild "nothing changed" ""
touch "$p/sub/B.m"
rebuild "B touched, not changed" ""
sed -i 's/CONST step\* = 2;/CONST step* = 3;/' "$p/sub/B.m"
rebuild "B's interface changed" "B
C
Main"
same "B's interface changed: output" "40 3" "$(./main)"
sed -i 's/RETURN n \* step + A.base/RETURN n * step + A.base + 1/' "$p/sub/B.m"
rebuild "B's body changed" "B"
same "B's body changed: output" "41 3" "$(./main)"
rebuild "an option changed" "A
B
C
Main" -b
rebuild "the same option again" "" -b
cp "$p/sub/B.m" "$tmp/B.keep"
sed -i 's/RETURN n/RETURN n +/' "$p/sub/B.m"
"$tnc" build -b -I prog/sub prog/Main.m -o main 2>"$tmp/err"
same "B broken: status" 1 "$?"
grep -q '^"prog/sub/B.m", line 5: ' "$tmp/err" || fail "B broken: $(cat "$tmp/err")"
cp "$tmp/B.keep" "$p/sub/B.m"
rebuild "B mended, its interface as before" "B" -b
same "B mended: output" "41 3" "$(./main)"
rm "$p/.tnc/C.i"
rebuild "C's symbol file deleted: written again, the same" "C" -b

# A module that no longer exports anything leaves no symbol file: its
# importer must not go on compiling against the old one.
s=$tmp/stale
mkdir -p "$s"
printf 'MODULE S;\nCONST k* = 1;\nEND S.\n' >"$s/S.m"
printf 'MODULE U;\nIMPORT S, Out;\nBEGIN Out.Int(S.k, 0); Out.Ln\nEND U.\n' >"$s/U.m"
same "stale interface: before" 1 "$(cd "$tmp" && "$tnc" run stale/U.m 2>&1)"
printf 'MODULE S;\nEND S.\n' >"$s/S.m"
(cd "$tmp" && "$tnc" run stale/U.m >/dev/null 2>"$tmp/err")
same "stale interface: status" 1 "$?"
grep -q "the interface file 'S.i' cannot be found" "$tmp/err" ||
  fail "stale interface: $(cat "$tmp/err")"

# ---- Errors: one line on standard error, status 1.
e=$tmp/errors
mkdir -p "$e"
printf 'MODULE P;\nIMPORT Q;\nEND P.\n' >"$e/P.m"
printf 'MODULE Q;\nIMPORT R;\nEND Q.\n' >"$e/Q.m"
printf 'MODULE R;\nIMPORT P;\nEND R.\n' >"$e/R.m"
printf 'MODULE M;\nIMPORT Strings, Nowhere;\nEND M.\n' >"$e/M.m"
printf 'MODULE Right;\nEND Right.\n' >"$e/Wrong.m"
printf 'MODULE Uses;\nIMPORT Wrong;\nEND Uses.\n' >"$e/Uses.m"
printf 'MODULE Out;\nEND Out.\n' >"$e/Out.m"
printf 'MODULE Mine;\nIMPORT Out;\nEND Mine.\n' >"$e/Mine.m"
while IFS='|' read -r main want; do
  "$tnc" build "$e/$main" -o "$tmp/none" 2>"$tmp/err"
  st=$?
  same "error $main: status" 1 "$st"
  same "error $main: message" "$want" "$(cat "$tmp/err")"
done <<EOF
P.m|tnc: import cycle: P -> Q -> R -> P
M.m|tnc: "$e/M.m", line 2: module Nowhere not found (searched $e, the library $build/lib)
Wrong.m|tnc: $e/Wrong.m holds module Right, not Wrong (a module's file is named after it)
Uses.m|tnc: $e/Wrong.m holds module Right, not Wrong (a module's file is named after it)
Mine.m|tnc: $e/Out.m has the name of the library module Out
Out.m|tnc: $e/Out.m has the name of the library module Out
EOF
[ -e "$tmp/none" ] && fail "errors: an output was written"
# A missing module in GNU form, at its name in an IMPORT list over two lines.
printf 'MODULE N;\nIMPORT Strings,\n\tO := Nowhere;\nEND N.\n' >"$e/N.m"
(cd "$e" && "$tnc" build --diagnostics=gnu N.m -o "$tmp/none" 2>"$tmp/err")
same "missing module, GNU form" "N.m:3:14: error: module Nowhere not found (searched ., the library $build/lib)" "$(cat "$tmp/err")"
cp "$p/A.m" "$tmp/A.keep"
"$tnc" build prog/A.m -o prog/A.m 2>"$tmp/err"
same "output over a source: status" 1 "$?"
same "output over a source: message" "tnc: the program prog/A.m would overwrite the source prog/A.m" "$(cat "$tmp/err")"
cmp -s "$p/A.m" "$tmp/A.keep" || fail "output over a source: the source changed"

# ---- run: arguments, standard input and the exit status pass through.
r=$tmp/run
mkdir -p "$r"
cat >"$r/Echo.m" <<'EOF'
MODULE Echo;
IMPORT Args, In, Out;
VAR i, n: INTEGER; s: ARRAY 64 OF CHAR;
BEGIN
  FOR i := 1 TO Args.count - 1 DO Args.Get(i, s); Out.String(s); Out.Char("|") END;
  Out.Ln;
  In.Open; In.Int(n);
  IF In.Done THEN Out.Int(n * 2, 0); Out.Ln END;
  HALT(Args.count)
END Echo.
EOF
out=$(printf '21\n' | "$tnc" run "$r/Echo.m" -- "two words" -x "" 2>"$tmp/err")
st=$?
same "run: output" "two words|-x||
42" "$out"
same "run: status" 4 "$st"
same "run: nothing on stderr" "" "$(cat "$tmp/err")"
out=$(printf '' | "$tnc" run "$r/Echo.m")
st=$?
same "run without arguments: output" "" "$out"
same "run without arguments: status" 1 "$st"

# ---- Options passed on: -b to tnc1 (no bound check), -k to tnlink (a
# smaller stack), -w to tnc1 (no warning).
o=$tmp/options
mkdir -p "$o"
printf 'MODULE Idx;\nIMPORT Out;\nVAR a: ARRAY 2 OF INTEGER; i, x: INTEGER;\nBEGIN i := 2; x := a[i]; Out.String("read"); Out.Ln\nEND Idx.\n' >"$o/Idx.m"
printf 'MODULE Deep;\nIMPORT Out;\nPROCEDURE D(n: INTEGER): INTEGER;\nBEGIN IF n = 0 THEN RETURN 0 ELSE RETURN D(n - 1) + 1 END\nEND D;\nBEGIN Out.Int(D(5000), 0); Out.Ln\nEND Deep.\n' >"$o/Deep.m"
printf 'MODULE Unused;\nIMPORT Out;\nEND Unused.\n' >"$o/Unused.m"
while IFS='|' read -r opts main status want err; do
  # shellcheck disable=SC2086
  got=$(cd "$tmp" && "$tnc" run $opts "options/$main" 2>"$tmp/err")
  st=$?
  same "options '$opts' $main: status" "$status" "$st"
  same "options '$opts' $main: output" "$want" "$got"
  same "options '$opts' $main: stderr" "$err" "$(head -n 1 "$tmp/err")"
done <<EOF
|Idx.m|2||Runtime error: array bound error on line 4 in module Idx
-b|Idx.m|0|read|
|Deep.m|0|5000|
-k 4096|Deep.m|2||Runtime error: stack overflow in module Deep
|Unused.m|0||"options/Unused.m", line 2: warning -- Out is imported but never used
-w|Unused.m|0||
EOF

# ---- --standalone: a copy of tnx with the image appended, which runs from
# another folder (and with tnx out of reach on PATH).
"$tnc" build --standalone -o "$tmp/echo-alone" "$r/Echo.m" || fail "standalone: build failed"
mkdir -p "$tmp/elsewhere"
out=$(cd "$tmp/elsewhere" && echo 5 | PATH=/nonexistent ../echo-alone a b)
st=$?
same "standalone: output" "a|b|
10" "$out"
same "standalone: status" 3 "$st"
same "standalone: starts as tnx does" "$(head -c 4 "$bin/tnx" | od -c)" \
  "$(head -c 4 "$tmp/echo-alone" | od -c)"

# ---- A runtime with a primitive of the program's own: --custom-table
# writes the table (and no program), a C compiler makes the runtime, and
# --runtime runs the program under it, or copies it for --standalone.
c=$tmp/custom
mkdir -p "$c"
printf 'MODULE Native;\nPROCEDURE Triple*(n: INTEGER): INTEGER IS "Triple";\nEND Native.\n' >"$c/Native.m"
printf 'MODULE Tri;\nIMPORT Native, Out;\nBEGIN Out.Int(Native.Triple(14), 0); Out.Ln\nEND Tri.\n' >"$c/Tri.m"
printf '#include "tnx.h"\nvoid Triple(value *sp) { (--rsp)->i = 3 * sp[0].i; }\n' >"$c/triple.c"
(cd "$c" && "$tnc" build --custom-table=table.c Tri.m) || fail "custom: table build failed"
[ -e "$c/Tri" ] && fail "custom: a program was written for the standard runtime"
if [ -f "$build/lib/libtnx.a" ] && gcc -m32 -no-pie -I"$build/include" -o "$c/rt" \
    "$c/table.c" "$c/triple.c" "$build/lib/libtnx.a" -lgc -lm 2>/dev/null; then
  same "custom: run" 42 "$(cd "$c" && "$tnc" run --custom-table=table.c --runtime=rt Tri.m)"
  (cd "$c" && "$tnc" build --custom-table=table.c --runtime=rt --standalone -o "$tmp/tri" Tri.m) ||
    fail "custom: standalone build failed"
  same "custom: standalone" 42 "$(cd / && "$tmp/tri")"
else
  echo "SKIP: no 32-bit C compiler or libtnx.a: no custom runtime"
fi

# ---- Diagnostics: passed through with the file as the user named it, or in
# GNU form with the column of the caret; a warning is marked as one.
d=$tmp/diag
mkdir -p "$d"
printf 'MODULE Bad;\nVAR x: INTEGER;\nBEGIN\n  x := y\nEND Bad.\n' >"$d/Bad.m"
printf 'MODULE Warn;\nIMPORT Out;\nEND Warn.\n' >"$d/Warn.m"
(cd "$d" && "$tnc" build Bad.m 2>"$tmp/plain")
same "plain diagnostics: status" 1 "$?"
same "plain diagnostics: first line" "\"Bad.m\", line 4: 'y' has not been declared" \
  "$(head -n 1 "$tmp/plain")"
(cd "$d" && "$tnc" build --diagnostics=gnu Bad.m 2>"$tmp/gnu")
same "GNU diagnostics: error" "Bad.m:4:8: error: 'y' has not been declared
>   x := y
>        ^" "$(cat "$tmp/gnu")"
# Tab stops every 8 columns: a tab and two characters before the error.
printf 'MODULE Tab;\nVAR x: INTEGER;\nBEGIN\n\tx:=y\nEND Tab.\n' >"$d/Tab.m"
(cd "$d" && "$tnc" build --diagnostics=gnu Tab.m 2>"$tmp/gnu")
same "GNU diagnostics: after a tab" "Tab.m:4:12: error: 'y' has not been declared" \
  "$(head -n 1 "$tmp/gnu")"
(cd "$tmp" && "$tnc" build --diagnostics=gnu diag/Warn.m -o "$tmp/warn" 2>"$tmp/gnu")
same "GNU diagnostics: warning" "diag/Warn.m:2:8: warning: Out is imported but never used" \
  "$(head -n 1 "$tmp/gnu")"

# A first line longer than 79 characters is wrapped by the compiler, at a
# blank or, with none near, after 50 characters; the GNU form joins it.
long=averyveryverylongidentifiernamethatgoesonandonandonforeverandever
printf 'MODULE Long;\nVAR x: INTEGER;\nBEGIN\n  x := %s + y\nEND Long.\n' $long >"$d/Long.m"
(cd "$d" && "$tnc" build --diagnostics=gnu Long.m 2>"$tmp/gnu")
same "GNU diagnostics: wrapped without a blank" "Long.m:4:8: error: '$long' has not been declared
Long.m:4:76: error: 'y' has not been declared" "$(grep '^Long' "$tmp/gnu")"
# The compiler names the source by its full path, which makes this one long.
printf 'MODULE Blank;\nVAR x: INTEGER;\nBEGIN\n  x := TRUE\nEND Blank.\n' >"$d/Blank.m"
(cd "$d" && "$tnc" build --diagnostics=gnu Blank.m 2>"$tmp/gnu")
same "GNU diagnostics: wrapped at a blank" "Blank.m:4:8: error: type INTEGER is needed on the RHS of this assignment
>   x := TRUE
>        ^^^^
> This expression has type BOOLEAN" "$(cat "$tmp/gnu")"
# Plain, the first line is wrapped again for the shorter name: here not at all.
(cd "$d" && "$tnc" build Blank.m 2>"$tmp/plain")
same "plain diagnostics: wrapped for the name shown" \
  "\"Blank.m\", line 4: type INTEGER is needed on the RHS of this assignment
>   x := TRUE" "$(head -n 2 "$tmp/plain")"

# ---- The command line.
"$tnc" frob x.m 2>/dev/null
same "unknown command: status" 2 "$?"
"$tnc" build "$d/Bad.txt" 2>/dev/null
same "not a .m file: status" 2 "$?"
"$tnc" --version | grep -q "^Tarnwick Oberon-2 driver version" || fail "--version"
"$tnc" --help | grep -q "^Usage: tnc build" || fail "--help"
# ---- prof: the program runs as under run, then the profile follows.
if [ -x "$bin/tnprof" ]; then
  out=$(cd "$tmp/elsewhere" && "$tnc" prof -I ../prog/sub ../prog/Main.m 2>"$tmp/err")
  st=$?
  same "prof: output" "41 3" "$out"
  same "prof: status" 0 "$st"
  grep -q "B.Twice" "$tmp/err" || fail "prof: no profile: $(cat "$tmp/err")"
else
  "$tnc" prof "$r/Echo.m" 2>"$tmp/err"
  same "prof without tnprof: status" 1 "$?"
  grep -q "needs the profiler" "$tmp/err" || fail "prof without tnprof: $(cat "$tmp/err")"
fi

[ $failures = 0 ]

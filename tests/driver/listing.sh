#!/bin/sh
# tnc prof end to end: the program runs as under tnc run, the profile
# follows on standard error, and the annotated listings and the heat map
# agree with tnprof's line counts and report; a program that stops early
# leaves no listing, not even an earlier run's.
#   listing.sh BUILD
build=$(cd "$1" && pwd)
tnc=$build/bin/tnc
if [ ! -x "$build/bin/tnprof" ]; then
  echo "skipped: no tnprof"
  exit 0
fi
. "$(dirname "$0")/common.sh"

# has NAME FILE LINE: FILE holds LINE exactly.
has() {
  grep -qxF -- "$3" "$2" || fail "$1: no line '$3' in $2:
$(cat "$2")"
}

# ---- Heat imports Util from a folder of its own; Util.Unused never runs.
# The sources hold markup characters and a Latin-1 byte in a comment.
p=$tmp/prog
mkdir -p "$p/lib" "$tmp/elsewhere"
cat >"$p/lib/Util.m" <<'EOF'
MODULE Util;
(* Helpers: a <sum> & a square. *)
PROCEDURE Square*(n: INTEGER): INTEGER;
BEGIN
  RETURN n * n
END Square;

PROCEDURE Unused*(n: INTEGER): INTEGER;
BEGIN
  RETURN n + 1
END Unused;
END Util.
EOF
printf 'MODULE Heat; (* caf\351 *)\n' >"$p/Heat.m"
cat >>"$p/Heat.m" <<'EOF'
IMPORT Util, In, Out;
VAR i, s, n: INTEGER;

PROCEDURE Sum(k: INTEGER): INTEGER;
  VAR t, j: INTEGER;
BEGIN
  t := 0;
  FOR j := 1 TO k DO
    t := t + Util.Square(j)
  END;
  IF t < 0 THEN t := 0 END;
  RETURN t
END Sum;

BEGIN
  In.Int(n);
  s := 0;
  FOR i := 1 TO n DO s := s + Sum(i) END;
  Out.Int(s, 0); Out.Ln
END Heat.
EOF

cd "$tmp/elsewhere" || exit 1
out=$(echo 12 | "$tnc" prof -I ../prog/lib ../prog/Heat.m 2>"$tmp/err")
same "prof: status" 0 "$?"
same "prof: output" 2366 "$out"
grep -q "^Execution profile:" "$tmp/err" || fail "prof: no profile on stderr: $(cat "$tmp/err")"
grep -q "^Call graph profile:" "$tmp/err" || fail "prof: no call graph on stderr"
grep -q "Command line:" "$tmp/err" && fail "prof: the report file's command line shown"
same "prof: what was written" "tnc: annotated listings in ../prog/.tnc/Util.m.cov, ../prog/.tnc/Heat.m.cov
tnc: heat map in ../prog/.tnc/profile.html" "$(grep '^tnc:' "$tmp/err")"
[ -f tnprof.out ] || fail "prof: no tnprof.out in the current folder"

cov=$p/.tnc/Heat.m.cov
ucov=$p/.tnc/Util.m.cov
has "listing: source" "$cov" "        -:    0:Source:../prog/Heat.m"
has "listing: no code" "$cov" "        -:    2:IMPORT Util, In, Out;"
has "listing: a procedure's heading counts its calls" "$cov" \
  "       12:    5:PROCEDURE Sum(k: INTEGER): INTEGER;"
has "listing: inner loop" "$cov" "       78:   10:    t := t + Util.Square(j)"
has "listing: a line that ran once" "$cov" "        1:   17:  In.Int(n);"
has "listing: never-run code" "$ucov" "    #####:   10:  RETURN n + 1"
has "listing: never-called procedure" "$ucov" "procedure Util.Unused never called"
has "listing: markup kept as it is" "$ucov" "        -:    2:(* Helpers: a <sum> & a square. *)"
# The self ticks are the report's; Sum's inclusive ticks add up exactly, as
# Square has no other caller.
self_of() { sed -n "s/^ *\([0-9]*\) .*   $1\$/\1/p" "$tmp/err"; }
sum=$(self_of Heat.Sum) square=$(self_of Util.Square)
grep -q "^procedure Heat.Sum called 12, self $sum ticks ([0-9.]*%), inclusive $((sum + square)) ticks ([0-9.]*%)$" \
  "$cov" || fail "listing: Sum's ticks ($sum and $square): $(grep '^procedure' "$cov")"
grep -q "^procedure Util.Square called 78, self $square ticks ([0-9.]*%), inclusive $square ticks" \
  "$ucov" || fail "listing: Square's ticks: $(grep '^procedure' "$ucov")"
grep -q "^procedure Heat.%main called 1, self [0-9]* ticks ([0-9.]*%), inclusive ~\?[0-9]* ticks" \
  "$cov" || fail "listing: the body's ticks: $(grep '^procedure' "$cov")"
# The module body's ticks head its BEGIN.
same "listing: body head" "        -:   16:BEGIN" \
  "$(sed -n '/^procedure Heat.%main called 1,/{n;p;}' "$cov")"

# Every count of tnprof.out stands in its listing, and every count of a
# listing comes from tnprof.out.
for m in Heat Util; do
  want=$(awk -v m=$m '$1 == m { print $2, $3 }' tnprof.out)
  got=$(sed -n 's/^ *\([0-9][0-9]*\): *\([0-9][0-9]*\):.*/\2 \1/p' "$p/.tnc/$m.m.cov")
  same "listing of $m: the counts of tnprof.out" "$want" "$got"
done

html=$p/.tnc/profile.html
grep -q '<title>Profile of Heat</title>' "$html" || fail "page: title"
grep -q '&lt;sum&gt; &amp; a square' "$html" || fail "page: markup not escaped"
grep -q 'caf&#xE9;' "$html" || fail "page: the Latin-1 byte"
grep -q '<i>78</i><b>10</b>' "$html" || fail "page: inner loop line"
grep -q '<div class="z"><i>#####</i><b>10</b>  RETURN n + 1' "$html" || fail "page: never run"
grep -q '<strong>Heat.Sum</strong><span>called 12</span>' "$html" || fail "page: Sum's head"

# ---- --listing-dir, relative to the current folder; the build folder
# keeps no listing of its own then.
rm -f "$p/.tnc/"*.cov "$p/.tnc/profile.html"
echo 3 | "$tnc" prof --listing-dir=out -I ../prog/lib ../prog/Heat.m >/dev/null 2>"$tmp/err"
same "listing-dir: status" 0 "$?"
for f in Heat.m.cov Util.m.cov profile.html profile.txt; do
  [ -f "out/$f" ] || fail "listing-dir: no out/$f"
done
has "listing-dir: counts of this run" out/Heat.m.cov "        6:   10:    t := t + Util.Square(j)"
[ -f "$p/.tnc/profile.html" ] && fail "listing-dir: a page in the build folder too"
grep -q "^tnc: heat map in out/profile.html$" "$tmp/err" || fail "listing-dir: $(cat "$tmp/err")"

# ---- A program that stops early: no profile, and the earlier run's
# listing is gone; HALT's status passes through.
cat >"$p/Stop.m" <<'EOF'
MODULE Stop;
IMPORT Out;
VAR n: INTEGER;
BEGIN
  Out.String("before"); Out.Ln;
  n := 0;
  IF n > 0 THEN HALT(3) END;
  Out.String("after"); Out.Ln
END Stop.
EOF
"$tnc" prof --listing-dir=stop ../prog/Stop.m >/dev/null 2>&1
same "Stop: a listing" "Stop.m.cov profile.html profile.txt" "$(ls stop | tr '\n' ' ' | sed 's/ $//')"
sed -i 's/n := 0/n := 7/' "$p/Stop.m"
"$tnc" prof --listing-dir=stop ../prog/Stop.m >"$tmp/out" 2>"$tmp/err"
same "HALT: status" 3 "$?"
same "HALT: output" "before" "$(cat "$tmp/out")"
[ -s "$tmp/err" ] && fail "HALT: messages: $(cat "$tmp/err")"
ls stop | grep -q . && fail "HALT: files left: $(ls stop)"
sed -i 's/HALT(3)/HALT(0)/' "$p/Stop.m"
"$tnc" prof --listing-dir=stop ../prog/Stop.m >/dev/null 2>"$tmp/err"
same "HALT(0): status" 0 "$?"
same "HALT(0): message" "tnc: the program stopped before its end: no profile" "$(cat "$tmp/err")"

[ $failures = 0 ]

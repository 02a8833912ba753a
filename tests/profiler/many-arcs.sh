#!/bin/sh
# A procedure with 1000 callers and one with 1000 callees, far more than
# the 256 arcs that the call graph's arc buffer holds at first: Main calls
# C0 ... C999 and each of them calls T.  The call graph lists every arc
# once, the callers of T in name order (their arcs tie), and two runs give
# byte-identical reports.
#   many-arcs.sh BUILD
set -u
LC_ALL=C
export LC_ALL
build=$(cd "$1" && pwd) || exit 2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tn-prof.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
n=1000

{
  echo "module Test 1"
  echo "proc Main"
  echo "  FRAME 0"
  i=0
  while [ $i -lt $n ]; do echo "  IGLOBAL C$i; CALL 0"; i=$((i + 1)); done
  echo "  RETURN 0"
  i=0
  while [ $i -lt $n ]; do echo "proc C$i; FRAME 0; IGLOBAL T; CALL 0; RETURN 0"; i=$((i + 1)); done
  echo "proc T; FRAME 0; RETURN 0"
} >"$tmp/many.txt"
"$build/tests/mkimage" "$tmp/many.txt" "$tmp/image" || exit 1
for run in 1 2; do
  (cd "$tmp" && "$build/bin/tnprof" -g -o report$run image) || { echo "tnprof failed"; exit 1; }
done
cmp "$tmp/report1" "$tmp/report2" || { echo "two runs give different reports"; exit 1; }

failed=0
i=0
while [ $i -lt $n ]; do echo "C$i"; i=$((i + 1)); done | sort >"$tmp/names"


# The callers of T: 1000 lines of one form, every Ci once, in name order.
awk '/^\[[0-9]+\] .* T \[[0-9]+\]$/ { print; exit }' "$tmp/report1" >"$tmp/primary"
echo "[2]     25.0%  25.0%   0.0%    1000         T [2]" >"$tmp/want.primary"
cmp -s "$tmp/want.primary" "$tmp/primary" || { echo "T's line:"; cat "$tmp/primary"; failed=1; }
awk '
  /^-----/ { lines = "" ; next }
  /^\[[0-9]+\] / { if ($(NF - 1) == "T") { printf "%s", lines; exit } lines = ""; next }
  { lines = lines $0 "\n" }
' "$tmp/report1" >"$tmp/callers"
sed -n 's/^                0\.0%   0\.0%       1\/1000        \(C[0-9]*\) \[[0-9]*\]$/\1/p' \
  "$tmp/callers" >"$tmp/caller.names"
[ "$(wc -l <"$tmp/callers")" -eq $n ] || { echo "T has $(wc -l <"$tmp/callers") caller lines"; failed=1; }
cmp -s "$tmp/names" "$tmp/caller.names" ||
  { echo "T's callers are not C0 ... C999 once each in name order"; failed=1; }

# The callees of Main: every Ci once.
awk '
  /^\[1\] / { inblock = 1; next }
  inblock && /^-----/ { exit }
  inblock { print }
' "$tmp/report1" >"$tmp/callees"
sed -n 's/^ *[0-9.]*%   0\.0%       1\/1           \(C[0-9]*\) \[[0-9]*\]$/\1/p' "$tmp/callees" |
  sort >"$tmp/callee.names"
[ "$(wc -l <"$tmp/callees")" -eq $n ] || { echo "Main has $(wc -l <"$tmp/callees") callee lines"; failed=1; }
cmp -s "$tmp/names" "$tmp/callee.names" || { echo "Main's callees are not C0 ... C999 once each"; failed=1; }
[ $failed = 0 ] || { echo "--- report:"; head -40 "$tmp/report1"; }
exit $failed

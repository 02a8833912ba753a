#!/bin/sh
# The end-to-end programs of tests/run under tnprof: every case is run by
# tests/run-case as usual, but in a build tree whose tnx is tnprof -g -l
# with the report going to a file, so that each program must give exactly
# its output and exit status under the profiler too.  A program that
# recurses deeper than the profile stack's 1000 activations (which only -g
# keeps) is run again with -l alone.  A program still running after two
# minutes is stopped (exit status 124), so that one that never ends fails
# this test instead of holding it up.
#   run-cases.sh BUILD SOURCE-ROOT
set -u
LC_ALL=C
export LC_ALL
build=$(cd "$1" && pwd) || exit 2
root=$(cd "$2" && pwd) || exit 2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tn-prof.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT

fake=$tmp/build
mkdir -p "$fake/bin"
for d in lib tests include; do ln -s "$build/$d" "$fake/$d"; done
for t in tnc1 tnlink; do ln -s "$build/bin/$t" "$fake/bin/$t"; done
cat >"$fake/bin/tnx" <<WRAPPER
#!/bin/sh
cat >.stdin
timeout 120 "$build/bin/tnprof" -g -l -o tnprof.report "\$@" <.stdin >.stdout 2>.stderr
st=\$?
if [ \$st = 2 ] && [ "\$(cat .stderr)" = "Panic: profile stack overflow" ]; then
  timeout 120 "$build/bin/tnprof" -l -o tnprof.report "\$@" <.stdin >.stdout 2>.stderr
  st=\$?
fi
cat .stdout
cat .stderr >&2
exit \$st
WRAPPER
chmod +x "$fake/bin/tnx"

find "$root/tests/run" -name '*.m' ! -path '*/files/*' | sort >"$tmp/cases"
[ -s "$tmp/cases" ] || { echo "no cases under tests/run"; exit 1; }
# Four at a time; each failure's report goes to a file of its own.
mkdir "$tmp/failed"
xargs -P 4 -I CASE sh -c '
  out=$(sh "$1/tests/run-case" run "$2" "$3" 2>&1) ||
    printf "%s\n%s\n" "--- $3" "$out" >"$4/$(echo "$3" | tr / _)"
' sh "$root" "$fake" CASE "$tmp/failed" <"$tmp/cases"
if [ -n "$(ls "$tmp/failed")" ]; then
  cat "$tmp/failed"/*
  echo "$(ls "$tmp/failed" | wc -l) of $(wc -l <"$tmp/cases") programs differ under tnprof"
  exit 1
fi

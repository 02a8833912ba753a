#!/bin/sh
# Compiled programs under tnprof: each example program with an expected
# output (examples/expected) is compiled with line numbers, linked with the
# library and run under tnx and under tnprof -g -l; both must give the same
# output and status 0.  The report must account for every tick (the Ticks
# column adds up to the total) and tnprof.out must count lines of the
# program's own modules.  Then a copy of tnprof with an image appended
# reads its options and gives the program its own name as argument 0.
#   programs.sh BUILD SOURCE-ROOT
set -u
LC_ALL=C
export LC_ALL
build=$(cd "$1" && pwd) || exit 2
root=$(cd "$2" && pwd) || exit 2
here=$root/tests/profiler
examples=$root/examples
exp=$examples/expected
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tn-prof.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
failed=0

# build_image DIR IMAGE MODULE...: compiles the modules (sources in DIR,
# in import order) with -pl and links them with the library.
build_image() {
  dir=$1 image=$2
  shift 2
  for m in "$@"; do
    (cd "$tmp" && "$build/bin/tnc1" -pl -I "$build/lib" "$dir/$m.m" >"$m.s") ||
      { echo "$m.m does not compile"; return 1; }
  done
  mods=$*
  set --
  while IFS= read -r f; do set -- "$@" -l "$f"; done <"$build/lib/libfiles.txt"
  for m in $mods; do set -- "$@" "$tmp/$m.s"; done
  "$build/bin/tnlink" -o "$image" "$@" || { echo "tnlink failed"; return 1; }
}

for out in "$exp"/*.out; do
  name=$(basename "$out" .out)
  modules=$name
  [ -f "$exp/$name.modules" ] && modules=$(cat "$exp/$name.modules")
  # shellcheck disable=SC2086
  build_image "$examples" "$tmp/$name.img" $modules || { failed=1; continue; }
  args=
  [ -f "$exp/$name.args" ] && args=$(cat "$exp/$name.args")
  input=/dev/null
  [ -f "$exp/$name.in" ] && input=$exp/$name.in
  rm -f "$tmp/tnprof.out"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  (cd "$tmp" && "$build/bin/tnx" "$name.img" $args) <"$input" >"$tmp/tnx.out" 2>"$tmp/tnx.err"
  st1=$?
  # shellcheck disable=SC2086
  (cd "$tmp" && "$build/bin/tnprof" -g -l -o report "$name.img" $args) <"$input" >"$tmp/prof.out" 2>"$tmp/prof.err"
  st2=$?
  [ $st1 = 0 ] && [ $st2 = 0 ] || { echo "$name: status $st1 under tnx, $st2 under tnprof"; failed=1; continue; }
  cmp -s "$tmp/tnx.out" "$tmp/prof.out" || { echo "$name: the output under tnprof differs:"; diff "$tmp/tnx.out" "$tmp/prof.out"; failed=1; }
  cmp -s "$tmp/tnx.err" "$tmp/prof.err" || { echo "$name: stderr under tnprof differs:"; diff "$tmp/tnx.err" "$tmp/prof.err"; failed=1; }
  awk '
    /^Execution profile:/ { flat = 1; next }
    flat && /^ +[0-9]+ / { sum += $1 }
    /^Total of [0-9]+ clock ticks$/ { total = $3; flat = 0 }
    END {
      if (total == "" || sum != total) { printf "ticks listed %d, total %s\n", sum, total; exit 1 }
    }' "$tmp/report" || { echo "$name: the execution profile does not add up"; failed=1; }
  # Coroutine transfers interleave the calls and returns of several stacks
  # on the one profile stack, so only without them is Main the whole run.
  grep -q ' Coroutines\.Transfer$' "$tmp/report" ||
    grep -q '^\[1\]    100\.0% .* Main \[1\]$' "$tmp/report" ||
    { echo "$name: Main is not the whole of the call graph"; failed=1; }
  for m in $modules; do
    grep -q "^$m [1-9][0-9]* [1-9][0-9]*\$" "$tmp/tnprof.out" ||
      { echo "$name: no line counts of module $m"; failed=1; }
  done
done

# The appended image: options read, the program's argument 0 its own name.
build_image "$here" "$tmp/show.img" ShowArgs || exit 1
cat "$build/bin/tnprof" "$tmp/show.img" >"$tmp/prog" && chmod +x "$tmp/prog"
(cd "$tmp" && ./prog -o report -g -- -l x) >"$tmp/show.out" 2>"$tmp/show.err"
st=$?
printf '%s\n' ./prog -l x >"$tmp/want.out"
[ $st = 0 ] || { echo "custom: status $st"; cat "$tmp/show.err"; failed=1; }
cmp -s "$tmp/want.out" "$tmp/show.out" || { echo "custom: the program's arguments:"; cat "$tmp/show.out"; failed=1; }
grep -q '^Call graph profile:$' "$tmp/report" || { echo "custom: -g was not read"; failed=1; }
exit $failed

#!/bin/sh
# The linker's output does not depend on the host: the 64-bit tnlink and
# the same sources built as a 32-bit program write identical images for a
# generated program of 20 modules and for the hand-written programs.
#   hosts.sh BUILD SOURCE_DIR
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/bench/gen_program" "$tmp" 20 2000 || exit 1
files=$(i=0; while [ $i -lt 20 ]; do printf '%s ' "$tmp/m$i.s"; i=$((i + 1)); done)
failures=0

# same NAME ARGS...: both linkers succeed on ARGS with the same output
same() {
  name=$1
  shift
  "$build/bin/tnlink" -o "$tmp/a" "$@" > "$tmp/a.out" &&
    "$build/tests/tnlink32" -o "$tmp/b" "$@" > "$tmp/b.out" &&
    cmp "$tmp/a" "$tmp/b" && cmp "$tmp/a.out" "$tmp/b.out" || {
      echo "FAIL: $name"
      failures=$((failures + 1))
    }
}

same "generated program" $files
same "generated program, -s -k 5000 -i" -s -k 5000 -i /bin/tnx $files
for prog in "$src"/run/*.s; do
  same "$prog" -l "$build/lib/primlib.s" "$prog"
  same "$prog -custom" -custom -l "$build/lib/primlib.s" "$prog"
done
[ $failures = 0 ]

#!/bin/sh
# GC stress: each allocation-heavy program in gc/ prints the same when the
# runtime forces a full collection every N allocations (TNX_GC_EVERY) and
# when its heap is capped (TNX_HEAP_MAX), where the only failure allowed is
# the runtime error "out of memory" (for a coroutine stack "no space for
# coroutine stack") with status 2.  The programs get a
# 64 KB stack, so that even the smallest cap leaves room for it.
# Usage: gc.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
libs=$(sed 's/^/-l /' "$build/lib/libfiles.txt")
# A runtime without the settings takes any value: nothing to test then.
printf 'MODULE G; END G.\n' >"$tmp/G.m"
(cd "$tmp" && "$build/bin/tnc1" "G.m" >G.s && "$build/bin/tnlink" $libs -o G.x G.s) || exit 2
if TNX_GC_EVERY=x "$build/bin/tnx" "$tmp/G.x" 2>/dev/null; then
  echo "this runtime has no TNX_GC_EVERY setting"
  exit 77
fi
failures=0
fail() {
  echo "FAIL: $*"
  head -n 5 "$tmp/err"
  failures=$((failures + 1))
}
for src in "$here"/gc/*.m; do
  name=$(basename "$src" .m)
  (cd "$tmp" && "$build/bin/tnc1" -I "$build/lib" "$src" >"$name.s" &&
    "$build/bin/tnlink" $libs -k 65536 -o "$name.x" "$name.s") ||
    { echo "FAIL: $name does not build"; failures=$((failures + 1)); continue; }
  "$build/bin/tnx" "$tmp/$name.x" >"$tmp/want" 2>"$tmp/err" || { fail "$name"; continue; }
  for every in 1 3 50; do
    TNX_GC_EVERY=$every "$build/bin/tnx" "$tmp/$name.x" >"$tmp/got" 2>"$tmp/err"
    status=$?
    { [ $status = 0 ] && cmp -s "$tmp/want" "$tmp/got"; } ||
      fail "$name with TNX_GC_EVERY=$every: status $status"
  done
  for max in 8388608 1048576 262144; do
    TNX_HEAP_MAX=$max "$build/bin/tnx" "$tmp/$name.x" >"$tmp/got" 2>"$tmp/err"
    status=$?
    if [ $status = 0 ]; then
      cmp -s "$tmp/want" "$tmp/got" || fail "$name with TNX_HEAP_MAX=$max: other output"
    elif [ $status != 2 ] || ! head -n 1 "$tmp/err" |
        grep -q -E '^Runtime error: (out of memory|no space for coroutine stack)'; then
      fail "$name with TNX_HEAP_MAX=$max: status $status"
    fi
  done
done
[ $failures = 0 ] && echo "every program holds under GC stress"
[ $failures = 0 ]

#!/bin/sh
# Runtime exhaustion: each program in exhaust/ (unbounded direct and mutual
# recursion, large locals, open-array value parameters, recursion in a
# coroutine, one frame larger than the stack) must end with the runtime
# error "stack overflow" and status 2, for stack sizes from 4096 bytes to
# 64 MB (the linker's -k), with and without load-time fusion.
# Usage: exhaust.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
libs=$(sed 's/^/-l /' "$build/lib/libfiles.txt")
failures=0
for src in "$here"/exhaust/*.m; do
  name=$(basename "$src" .m)
  (cd "$tmp" && "$build/bin/tnc1" -I "$build/lib" "$src" >"$name.s") ||
    { echo "FAIL: $name does not compile"; failures=$((failures + 1)); continue; }
  for size in 4096 65536 1048576 67108864; do
    "$build/bin/tnlink" $libs -k $size -o "$tmp/$name.x" "$tmp/$name.s" ||
      { echo "FAIL: $name does not link"; failures=$((failures + 1)); continue; }
    for nofuse in "" 1; do
      TNX_NOFUSE=$nofuse "$build/bin/tnx" "$tmp/$name.x" >"$tmp/out" 2>"$tmp/err"
      status=$?
      first=$(head -n 1 "$tmp/err")
      case $first in
      "Runtime error: stack overflow"*) ok=1 ;;
      *) ok=0 ;;
      esac
      if [ $status != 2 ] || [ $ok != 1 ]; then
        echo "FAIL: $name with a stack of $size bytes${nofuse:+ (TNX_NOFUSE=1)}: status $status"
        head -n 5 "$tmp/err"
        failures=$((failures + 1))
      fi
    done
  done
done
[ $failures = 0 ] && echo "every program ends in a stack overflow"
[ $failures = 0 ]

#!/bin/sh
# Exhausted memory stops the linker with a panic that names the buffer,
# not with a crash: a module of four million instructions under a 100 MB
# address-space limit.
#   memory.sh BINDIR
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
{ echo "MODULE Big 0"; yes POP | head -n 4000000; echo MODEND; } > "$tmp/big.s"
(ulimit -v 100000 && "$1/tnlink" -o "$tmp/image" "$tmp/big.s") 2> "$tmp/err"
status=$?
if [ $status != 2 ] || [ "$(cat "$tmp/err")" != "Panic: Couldn't allocate space for code" ]; then
  echo "FAIL: status $status, stderr:"
  cat "$tmp/err"
  exit 1
fi

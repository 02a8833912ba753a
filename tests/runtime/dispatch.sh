#!/bin/sh
# Every interpreter handler that goes on to the next instruction must end in
# a dispatch jump of its own: a compiler that merges the similar tails into
# one shared jump makes the indirect branch unpredictable and the
# interpreter much slower, while every test still passes.  Counts the
# indirect jumps of run() in libtnx.a against the handlers of interp.cpp,
# less the two that never continue (ILLEGAL and ERROR end the run), plus
# the first dispatch.
# Usage: dispatch.sh OBJDUMP LIBTNX INTERP.CPP
set -u
objdump=$1 lib=$2 source=$3
handlers=$(grep -c '^op_[A-Za-z0-9_]*:' "$source")
want=$((handlers - 2 + 1))
got=$("$objdump" -d -C --no-show-raw-insn "$lib" | awk '
  /^[0-9a-f]+ <.*>:$/ { inrun = index($0, "<run(unsigned char*)>:") > 0 }
  inrun && /jmp +\*/ { n++ }
  END { print n + 0 }')
echo "$got indirect jumps in run() for $handlers handlers"
if [ "$got" -lt "$want" ]; then
  echo "expected at least $want: handlers share their dispatch jumps"
  exit 1
fi

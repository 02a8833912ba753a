#!/bin/sh
# Label numbers are put right after a long stretch of code with none: a
# procedure whose labels stand more than 64 KB of assembly apart gives, from
# a file, the code it gives through a pipe (where the whole tree is kept and
# the numbers are printed as they are drawn).
# Usage: long_stretch.sh BUILD
set -eu
tnc1=$1/bin/tnc1
. "$(dirname "$0")/piped.sh"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tn-stretch.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
awk 'BEGIN {
  print "MODULE Stretch;"
  print "VAR g: INTEGER;"
  print "PROCEDURE Long(x: INTEGER): INTEGER;"
  print "BEGIN"
  print "  IF x > 0 THEN g := 1 ELSE g := 2 END;"
  for (i = 0; i < 400; i++) {
    line = " "
    for (k = 0; k < 20; k++) line = line " g := " i * 20 + k ";"
    print line
  }
  print "  WHILE x > 0 DO DEC(x) END;"
  print "  RETURN g"
  print "END Long;"
  print "PROCEDURE Short(): INTEGER;"
  print "BEGIN IF g > 3 THEN RETURN Long(g) ELSE RETURN 0 END"
  print "END Short;"
  print "BEGIN g := Short()"
  print "END Stretch."
}' >Stretch.m
compile_both Stretch
# The stretch is there: more than 64 KB between two label lines.
gap=$(awk '/^(LABEL|JUMP|J[A-Z]+ )/ { if (last && total - last > max) max = total - last; last = total }
           { total += length($0) + 1 } END { print max + 0 }' file.code)
if [ "$gap" -le 65536 ] || [ "$status" != 0 ] || [ -s pipe.err ] || ! cmp -s file.code pipe.code; then
  echo "FAIL: longest stretch $gap characters; through a pipe: status $status, messages:" >&2
  cat pipe.err >&2
  diff file.code pipe.code | head -20 >&2 || true
  exit 1
fi
echo "labels after a stretch of $gap characters are numbered as through a pipe"

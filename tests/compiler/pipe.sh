#!/bin/sh
# A source read through a pipe compiles as the same file does: the inside of
# a procedure, which the compiler reads again from a file, is kept instead.
# (The source comments of the assembly are read back from the file too, and
# are empty from a pipe; only the code is compared.)
# Usage: pipe.sh BUILD
set -eu
tnc1=$1/bin/tnc1
. "$(dirname "$0")/piped.sh"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tn-pipe.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
cat >Piped.m <<'END'
MODULE Piped;
VAR g: INTEGER;
PROCEDURE Twice(x: INTEGER): INTEGER;
  PROCEDURE Inner(): INTEGER;
  BEGIN RETURN x + x
  END Inner;
BEGIN
  IF x > 0 THEN RETURN Inner() ELSE RETURN 0 END
END Twice;
PROCEDURE Show;
BEGIN g := Twice(g)
END Show;
BEGIN Show
END Piped.
END
compile_both Piped
if [ "$status" != 0 ] || [ -s pipe.err ] || ! cmp -s file.code pipe.code; then
  echo "FAIL: through a pipe: status $status, messages:" >&2
  cat pipe.err >&2
  diff file.code pipe.code >&2 || true
  exit 1
fi
echo "a piped source compiles as the file does"

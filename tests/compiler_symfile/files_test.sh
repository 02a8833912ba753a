#!/bin/sh
# Symbol files as tnc1 finds and reads them: the search path in order ("."
# first, then each -I folder), the exact messages for foreign, truncated,
# damaged and misnamed files and for a cycle of imports, and a loop over
# every truncation and a byte flip at every offset of a real symbol file,
# none of which may end other than with an error report and status 1.
#
#   files_test.sh TNC1
set -u
LC_ALL=C
export LC_ALL
tnc1=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tn-symfile.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 2
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

# compile DIR FILE: tnc1 on FILE inside DIR (messages to DIR/err).
compile() {
  # shellcheck disable=SC2086 # the options are split on purpose
  (cd "$1" && "$tnc1" ${3:-} "$2" >/dev/null 2>err)
}

# expect_stderr DIR TEXT: the messages of the last compile in DIR.
expect_stderr() {
  printf '%s\n' "$2" >"$1/want"
  cmp -s "$1/want" "$1/err" || {
    fail "stderr in $1 differs (expected, then actual):"
    diff "$1/want" "$1/err"
  }
}

# ---- the search path ----

mkdir one two
printf 'MODULE Lib;\nCONST One* = 1;\nEND Lib.\n' >one/Lib.m
printf 'MODULE Lib;\nCONST Two* = 2;\nEND Lib.\n' >two/Lib.m
compile one Lib.m && compile two Lib.m || fail "Lib does not compile"
cat >Main.m <<'EOF'
MODULE Main;
IMPORT Lib;
CONST c = Lib.Two;
END Main.
EOF
compile . Main.m "-I one -I two"
expect_stderr . '"Main.m", line 3: module '\''Lib'\'' does not export '\''Two'\''
> CONST c = Lib.Two;
>               ^^^'
compile . Main.m "-I two -I one" || fail "-I two -I one: Lib.i is not taken from two"
compile . Main.m "-I nowhere -I two" || fail "a folder that does not exist is not skipped"
# A symbol file in the current folder comes before every -I folder.
cp one/Lib.i .
compile . Main.m "-I two" && fail "./Lib.i is not taken first"
rm Lib.i
compile . Main.m
expect_stderr . '"Main.m", line 2: the interface file '\''Lib.i'\'' cannot be found
> IMPORT Lib;
>        ^^^'

# ---- a real symbol file, and what damage to it gives ----

cat >Shapes.m <<'EOF'
MODULE Shapes;
TYPE
  Shape* = POINTER TO ShapeDesc;
  ShapeDesc* = RECORD next*: Shape; x*, y-: INTEGER; hidden: CHAR END;
  Circle* = POINTER TO RECORD (ShapeDesc) r*: REAL END;
  Visit* = PROCEDURE (s: Shape; VAR n: INTEGER): BOOLEAN;
CONST Max* = 100; Half* = 0.5; Tiny* = 1.0D-300; Title* = "shapes";
VAR first*: Shape; count-: INTEGER;
PROCEDURE (s: Shape) Area*(): REAL;
BEGIN RETURN 0.0
END Area;
PROCEDURE Add*(s: Shape);
BEGIN s.next := first; first := s; INC(count)
END Add;
END Shapes.
EOF
compile . Shapes.m || fail "Shapes does not compile"
[ -z "$(ls | grep -v -e '^Shapes\.[mi]$' -e '^Main\.m$' -e '^one$' -e '^two$' -e '^err$' -e '^want$')" ] ||
  fail "a temporary file is left beside Shapes.i: $(ls)"
cp Shapes.i good.i
mkdir use
cat >use/Use.m <<'EOF'
MODULE Use;
IMPORT Shapes;
VAR s: Shapes.Shape;
BEGIN s := Shapes.first
END Use.
EOF
cp Shapes.i use/
compile use Use.m || { fail "Use does not compile against a good Shapes.i"; cat use/err; }

printf 'MODULE Shapes; END Shapes.\n' >use/Shapes.i
compile use Use.m
expect_stderr use '"Use.m", line 2: '\''Shapes.i'\'' doesn'\''t seem to be a symbol file
> IMPORT Shapes;
>        ^^^^^^
> (Have you upgraded from an old version of TNC?)'

head -c 100 good.i >use/Shapes.i
compile use Use.m
expect_stderr use '"Use.m", line 2: symbol file '\''Shapes.i'\'' seems to have been truncated
> IMPORT Shapes;
>        ^^^^^^
> (Maybe you ran out of disk space?)'

# flip OFFSET: good.i with the byte at OFFSET changed, as use/Shapes.i.
flip() {
  cp good.i use/Shapes.i
  b=$(od -An -tu1 -j"$1" -N1 good.i | tr -d ' ')
  printf "\\$(printf %o $((b ^ 0x10)))" | dd of=use/Shapes.i bs=1 seek="$1" conv=notrunc 2>/dev/null
}
flip 40
compile use Use.m
expect_stderr use '"Use.m", line 2: symbol file '\''Shapes.i'\'' is damaged
> IMPORT Shapes;
>        ^^^^^^
> (Compile module Shapes again to rebuild it.)'
flip 4
compile use Use.m
expect_stderr use '"Use.m", line 2: symbol file '\''Shapes.i'\'' was written by another version of the
compiler
> IMPORT Shapes;
>        ^^^^^^
> (Compile module Shapes again to rebuild it.)'

cp good.i use/Other.i
printf 'MODULE Two;\nIMPORT Other;\nEND Two.\n' >use/Two.m
compile use Two.m
expect_stderr use '"Two.m", line 2: symbol file '\''Other.i'\'' holds the interface of module '\''Shapes'\''
> IMPORT Other;
>        ^^^^^'

# Every truncation and a flip at every offset: an error, never a crash.
# status OUTCOME: the exit status is 1 and the message one of the import's.
status_ok() {
  st=$1
  if [ "$st" != 1 ]; then
    fail "$2: exit status $st"
    head -n 3 use/err
    return
  fi
  grep -q -e "doesn't seem to be a symbol file" -e 'seems to have been truncated' \
    -e 'is damaged' -e 'another version' use/err || { fail "$2: unexpected message"; cat use/err; }
}
size=$(wc -c <good.i)
n=0
while [ $n -lt "$size" ]; do
  head -c $n good.i >use/Shapes.i
  compile use Use.m
  status_ok $? "cut to $n bytes"
  flip $n
  compile use Use.m
  status_ok $? "byte $n flipped"
  n=$((n + 1))
done

# ---- a cycle of imports shows in the symbol files ----

mkdir cyc
printf 'MODULE A;\nTYPE T* = POINTER TO RECORD END;\nEND A.\n' >cyc/A.m
printf 'MODULE B;\nIMPORT A;\nVAR t*: A.T;\nEND B.\n' >cyc/B.m
compile cyc A.m && compile cyc B.m || fail "A and B do not compile"
printf 'MODULE A;\nIMPORT B;\nTYPE T* = POINTER TO RECORD END;\nBEGIN B.t := NIL\nEND A.\n' >cyc/A.m
compile cyc A.m
expect_stderr cyc '"A.m", line 2: the interface of '\''B'\'' depends on this module: imports must not
form a cycle
> IMPORT B;
>        ^'

exit $failed

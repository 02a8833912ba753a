#!/bin/sh
# Start-up of the runtime: its flags and usage, the path search for the
# image, an image behind a "#!" line or other bytes, and an image appended
# to a copy of the runtime, which takes every argument as the program's.
# Usage: startup.sh RUNTIME MKIMAGE
set -u
runtime=$1 mkimage=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0

# check NAME STATUS STDOUT STDERR COMMAND...: runs the command and compares
# its status and output (STDOUT and STDERR with printf %b escapes).
check() {
  name=$1 want_status=$2
  printf '%b' "$3" > want.out
  printf '%b' "$4" > want.err
  shift 4
  "$@" > got.out 2> got.err
  status=$?
  if [ "$status" != "$want_status" ] || ! cmp -s want.out got.out ||
     ! cmp -s want.err got.err; then
    echo "FAIL: $name (status $status, expected $want_status)"
    diff -u want.out got.out
    diff -u want.err got.err
    failures=$((failures + 1))
  fi
}

image() {  # image FILE DESCRIPTION
  printf '%s\n' "$2" | "$mkimage" - "$1" || exit 1
}

usage='Usage: tnx program [arg ...]\n'
banner='Tarnwick Oberon-2 runtime system version 1.4p2 (gc)\n'

# A program that prints its argument count and its arguments, one a line,
# through the standard primitives FilesInit (16), SetArgc (21), GetArg (20),
# WriteInt (9), WriteString (14) and WriteLn (15).
args='dlabel files; word 0 0 0; dlabel argc; word 0; bss buf 64
proc Main
  FRAME 1
  DGLOBAL files+8; DGLOBAL files+4; DGLOBAL files; IGLOBAL Lib16; CALL 3
  DGLOBAL argc; IGLOBAL Lib21; CALL 1
  CONST 0; LDGW argc; LDGW files+4; IGLOBAL Lib9; CALL 3
  LDGW files+4; IGLOBAL Lib15; CALL 1
next:
  LDLW -4; LDGW argc; JGEQ done
  CONST 64; DGLOBAL buf; LDLW -4; IGLOBAL Lib20; CALL 3
  CONST 64; DGLOBAL buf; LDGW files+4; IGLOBAL Lib14; CALL 3
  LDGW files+4; IGLOBAL Lib15; CALL 1
  LDLW -4; INC; STLW -4; JUMP next
done:
  RETURN 0
proc Lib9; FRAME 0; LIB 9; RETURN 0
proc Lib14; FRAME 0; LIB 14; RETURN 0
proc Lib15; FRAME 0; LIB 15; RETURN 0
proc Lib16; FRAME 0; LIB 16; RETURN 0
proc Lib20; FRAME 0; LIB 20; RETURN 0
proc Lib21; FRAME 0; LIB 21; RETURN 0'
image args.img "$args"
image halt5.img 'proc Main; FRAME 0; CONST 5; IGLOBAL H; CALL 1; RETURN 0
proc H; FRAME 0; LIB 0; RETURN 0'

check "no arguments" 1 "" "$usage" "$runtime"
check "-v" 0 "" "$banner" "$runtime" -v nothere
check "-d then -v" 0 "" "$banner" "$runtime" -d -v
check "unknown flag" 1 "" "$usage" "$runtime" -q args.img
check "lone dash" 1 "" "$usage" "$runtime" - args.img
check "flags only" 1 "" "$usage" "$runtime" -d
check "flags and --" 1 "" "$usage" "$runtime" -d --
cp args.img ./-x
check "-- then a name with a dash" 0 "1\n-x\n" "" "$runtime" -- -x
check "program arguments" 0 "3\nargs.img\na\nb\n" "" "$runtime" args.img a b

# The path search: names with "/" as they are, others in the current
# directory first and then along PATH.
mkdir bin dir.img
cp args.img bin/prog
check "along PATH" 0 "2\nprog\nz\n" "" env PATH="/nonexistent::$work/bin" "$runtime" prog z
check "along PATH with ;" 0 "1\nprog\n" "" env PATH="/nonexistent;$work/bin" "$runtime" prog
cp halt5.img prog
check "current directory first" 5 "" "" env PATH="$work/bin" "$runtime" prog
check "relative path" 0 "1\nbin/prog\n" "" "$runtime" bin/prog
check "not found" 2 "" "Panic: can't find nothere\n" "$runtime" nothere
check "path not found" 2 "" "Panic: can't find ./prog.img\n" "$runtime" ./prog.img
check "a directory is no image" 2 "" "Panic: can't find dir.img\n" "$runtime" dir.img

# Files that are no images: one shorter than a trailer shows its first word
# as the signature; one that begins with the signature is too short.
printf 'hello\n' > text.img
check "short text file" 2 "" "Panic: bad signature 0x6c6c6568\n" "$runtime" text.img
printf '\005\004\001\000' > sig.img
check "signature alone" 2 "" "Panic: sig.img: file too short for a program image\n" "$runtime" sig.img
if [ "$(id -u)" != 0 ]; then
  cp args.img closed.img
  chmod 000 closed.img
  check "unreadable" 2 "" "Panic: can't open closed.img\n" "$runtime" closed.img
fi

# The same image behind a "#!" line, behind other bytes, and appended to a
# copy of the runtime.
image hash.img "shebang $runtime
$args"
check "#! image" 0 "1\nhash.img\n" "" "$runtime" hash.img
check "#! image run directly" 0 "2\n./hash.img\nq\n" "" ./hash.img q
image prefixed.img "prefix 7f454c46 01 02 03
$args"
check "image behind other bytes" 0 "1\nprefixed.img\n" "" "$runtime" prefixed.img
cp "$runtime" self
cat args.img >> self
check "appended image" 0 "4\n./self\n-v\n-d\nx\n" "" ./self -v -d x
mkdir sbin
cp self sbin/tool
check "appended image found along PATH" 0 "2\ntool\n--\n" "" env PATH="$work/sbin" tool --

[ "$failures" = 0 ] || exit 1
echo "start-up checks passed"

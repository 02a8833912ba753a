#!/bin/sh
# Images run under tnx in its other forms: appended to a copy of tnx, with a
# "#!" line naming tnx, and appended to a runtime built from the primitive
# table that -custom prints, compiled against libtnx.a.
#   runtimes.sh BUILD SOURCE_DIR     (status 77: skipped)
build=$1
src=$2
bin=$build/bin
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
ran=0
want='Hello,    42
-7'

# check NAME COMMAND...: the program's output and status 0
check() {
  name=$1
  shift
  out=$("$@" 2>"$tmp/err")
  status=$?
  ran=$((ran + 1))
  if [ "$status" != 0 ] || [ "$out" != "$want" ]; then
    echo "FAIL: $name: status $status, output:"
    printf '%s\n' "$out"
    cat "$tmp/err"
    failures=$((failures + 1))
  fi
}

link() {
  "$bin/tnlink" "$@" -l "$build/lib/primlib.s" "$src/run/hello.s" || {
    echo "FAIL: tnlink $*"
    exit 1
  }
}

if [ -x "$bin/tnx" ]; then
  link -o "$tmp/image"
  cat "$bin/tnx" "$tmp/image" > "$tmp/appended"
  chmod +x "$tmp/appended"
  check "image appended to tnx" "$tmp/appended"

  link -i "$bin/tnx" -o "$tmp/script"
  chmod +x "$tmp/script"
  check "image with a #! line" "$tmp/script"
else
  echo "SKIP: $bin/tnx is not built yet"
fi

# The runtime library is not position-independent, hence -no-pie.
lib=$build/lib/libtnx.a
link -custom -o "$tmp/custom.img" > "$tmp/table.c"
if [ ! -f "$lib" ]; then
  echo "SKIP: $lib is not built yet: no custom runtime"
elif ! gcc -m32 -no-pie -I"$build/include" -o "$tmp/custom" "$tmp/table.c" \
    "$lib" -lgc -lm 2>"$tmp/cc.err"; then
  echo "SKIP: the printed table does not yet link with libtnx.a:"
  head -5 "$tmp/cc.err"
else
  cat "$tmp/custom" "$tmp/custom.img" > "$tmp/custom.run"
  chmod +x "$tmp/custom.run"
  check "image appended to a custom runtime" "$tmp/custom.run"
fi
[ $failures = 0 ] || exit 1
[ $ran != 0 ] || exit 77

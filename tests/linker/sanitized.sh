#!/bin/sh
# Runs every golden case with the sanitized linker in place of tnlink.
#   sanitized.sh BUILD SOURCE_DIR     (status 77: the sanitizers cannot run here)
build=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bin=$tmp/bin
mkdir "$bin"
ln -s "$build/lib" "$tmp/lib"
ln -s "$build/tests/tnlink_sanitized" "$bin/tnlink"
[ -x "$build/bin/tnx" ] && ln -s "$build/bin/tnx" "$bin/tnx"
ASAN_OPTIONS=detect_leaks=0
export ASAN_OPTIONS
if ! "$bin/tnlink" -v > /dev/null 2>&1; then
  echo "SKIP: the sanitized linker does not start here"
  exit 77
fi
failures=0
for case in "$src"/cases/*.s "$src"/run/*.s; do
  "$build/tests/linkcase" "$bin" "$case" > "$bin/log" 2>&1
  status=$?
  # 77: only the run under tnx was skipped
  if [ $status != 0 ] && [ $status != 77 ]; then
    echo "FAIL: $case"
    cat "$bin/log"
    failures=$((failures + 1))
  fi
done
[ $failures = 0 ]

#!/bin/sh
# Runs one image case: builds the image from the case file with mkimage, runs
# it under a runtime in a scratch directory where the image is called
# "image", and compares standard output, standard error and the exit status
# with the case's "#>" lines:
#   #> args: ARGS      the runtime's arguments (default: image)
#   #> status: N       the expected exit status (default 0)
#   #> stdout: TEXT    the next expected line of standard output
#   #> stderr: TEXT    the next expected line of standard error
#   #> runtime: test   run under the test runtime with the primitives of
#                      testprims.c rather than the standard one
# Usage: run-case.sh RUNTIME TEST-RUNTIME MKIMAGE CASE
set -u
runtime=$1 test_runtime=$2 mkimage=$3 case=$4
if grep -q '^#> runtime: test$' "$case"; then runtime=$test_runtime; fi
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$mkimage" "$case" "$work/image" || exit 1

sed -n 's/^#> stdout: \{0,1\}//p' "$case" > "$work/want.out"
sed -n 's/^#> stderr: \{0,1\}//p' "$case" > "$work/want.err"
want_status=$(sed -n 's/^#> status: *//p' "$case")
args=$(sed -n 's/^#> args: *//p' "$case")

cd "$work" || exit 1
# shellcheck disable=SC2086 # the arguments are split on purpose
"$runtime" ${args:-image} > got.out 2> got.err
status=$?

ok=0
if [ "$status" != "${want_status:-0}" ]; then
  echo "exit status $status, expected ${want_status:-0}"
  ok=1
fi
diff -u want.out got.out || ok=1
diff -u want.err got.err || ok=1
exit $ok

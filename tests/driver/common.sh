# Sourced by the driver test scripts: a scratch folder $tmp removed on exit,
# and the failure count that fail and same keep; a script ends with
#   [ $failures = 0 ]
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# same NAME WANT GOT
same() {
  [ "$2" = "$3" ] || fail "$1:
--- want
$2
--- got
$3"
}

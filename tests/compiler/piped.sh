# Sourced by the tests that compile a source both from its file and through
# a pipe (where the compiler keeps the whole tree): compile_both NAME
# compiles NAME.m in the current folder both ways, leaving the code of each,
# without its source comments (empty from a pipe), in file.code and
# pipe.code, the piped run's messages in pipe.err and its status in $status.
compile_both() {
  "$tnc1" "$1.m" >file.s
  mv "$1.m" source
  mkfifo "$1.m"
  cat source >"$1.m" &
  status=0
  "$tnc1" "$1.m" >pipe.s 2>pipe.err || status=$?
  wait
  grep -v '^!' file.s >file.code
  grep -v '^!' pipe.s >pipe.code
}

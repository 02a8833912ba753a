#!/bin/sh
# The heat-map page of tnc prof in a real browser: profiles the calculator
# example (two modules, standard input) and a small program with code that
# never runs, a long line and markup in its source, has headless Chromium
# parse each page and take screenshots of its top and of its listing, and
# checks that the browser's document holds every procedure head and line.
# Not part of the test run; it skips when Chromium is not installed.
#   screenshot.sh BUILD [OUTDIR]     (default OUTDIR: BUILD/screenshots)
build=$(cd "$1" && pwd)
out=${2:-$build/screenshots}
src=$(cd "$(dirname "$0")/../.." && pwd)
browser=$(command -v chromium || command -v chromium-browser)
if [ -z "$browser" ]; then
  echo "skipped: chromium is not installed (apt-get install chromium)"
  exit 0
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$(dirname "$0")/common.sh"

chrome() {
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --no-first-run --user-data-dir="$tmp/profile" "$@" 2>/dev/null
}

# shoot NAME HTML: NAME-top.png, NAME-listing.png (the summary cards
# hidden, so that the sources come first) and the checks of the document.
shoot() {
  name=$1 html=$2
  chrome --screenshot="$out/$name-top.png" --window-size=1280,1400 "file://$html" >/dev/null
  sed 's|</style>|main>section:nth-child(-n+2){display:none}</style>|' "$html" >"$tmp/$name.html"
  chrome --screenshot="$out/$name-listing.png" --window-size=1280,1400 \
    "file://$tmp/$name.html" >/dev/null
  for png in "$out/$name-top.png" "$out/$name-listing.png"; do
    [ "$(wc -c <"$png" 2>/dev/null || echo 0)" -gt 20000 ] || fail "$name: $png is missing or blank"
  done
  # The document as the browser built it: one head per procedure of the
  # listings and one line per source line.
  chrome --dump-dom "file://$html" >"$tmp/$name.dom"
  heads=$(cat "$3"/*.m.cov | grep -c '^procedure ')
  lines=$(cat "$3"/*.m.cov | grep -c '^ *[-#0-9]*: *[1-9][0-9]*:')
  [ "$(grep -o '<div class="p" id=' "$tmp/$name.dom" | wc -l)" = "$heads" ] ||
    fail "$name: the browser's document lacks procedure heads ($heads in the listings)"
  [ "$(grep -o '<div class="[hzn][0-9]*"><i>' "$tmp/$name.dom" | wc -l)" = "$lines" ] ||
    fail "$name: the browser's document lacks source lines ($lines in the listings)"
  echo "$name: $out/$name-top.png $out/$name-listing.png"
}

cp "$src/examples/Calc.m" "$src/examples/Stacks.m" "$tmp/"
"$build/bin/tnc" prof --listing-dir="$tmp/calc" "$tmp/Calc.m" \
  <"$src/examples/expected/Calc.in" >/dev/null 2>&1 || fail "tnc prof Calc.m"
shoot calc "$tmp/calc/profile.html" "$tmp/calc"

mkdir -p "$tmp/odd"
cat >"$tmp/odd/Odd.m" <<'EOF'
MODULE Odd; (* <b>not bold</b> & "quoted" *)
IMPORT Out;
VAR i, n: INTEGER;

PROCEDURE Rare(x: INTEGER): INTEGER;
BEGIN
  IF x < 0 THEN RETURN -x END;
  RETURN x
END Rare;

PROCEDURE Never;
BEGIN
	Out.String("tab-indented, and never run"); Out.Ln
END Never;

BEGIN
  n := 0;
  FOR i := 1 TO 1000 DO IF i MOD 7 = 0 THEN n := n + Rare(i) END END;
  IF n > 0 THEN n := n + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18 + 19 + 20 + 21 + 22 + 23 + 24 + 25 END;
  Out.Int(n, 0); Out.Ln
END Odd.
EOF
(cd "$tmp/odd" && "$build/bin/tnc" prof Odd.m >/dev/null 2>&1) || fail "tnc prof Odd.m"
shoot odd "$tmp/odd/.tnc/profile.html" "$tmp/odd/.tnc"

[ $failures = 0 ]

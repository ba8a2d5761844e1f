#!/usr/bin/env bash
# cyclonym-draw run as a real process with no display and no Qt platform chosen, as a
# teacher runs it on a server: it must pick the offscreen platform by itself, and report
# a bad ring and an unwritable file with its exit statuses. A worksheet must be a PDF
# that poppler reads without complaint, with its pages, the names cyclonym-name gives for
# the same seed and the seed in its footer, and the same file again for the same seed.
# Usage: draw_cli_test.sh PATH/TO/cyclonym-draw PATH/TO/cyclonym-name
set -u
tool=$1
name_tool=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tool" "$@"; }

run "NH2,Br,H,CH3,NO2,H" --locants -o "$scratch/ring.png" 2> "$scratch/err"
status=$?
[ "$status" -eq 0 ] || fail "drawing: exit status $status: $(cat "$scratch/err")"
[ "$(head -c 8 "$scratch/ring.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "ring.png is not a PNG"

run "NH2,Br,H" -o "$scratch/bad.png" 2> "$scratch/err"
status=$?
[ "$status" -eq 1 ] || fail "bad ring: exit status $status, want 1"
grep -q '^argument 1: 3 groups, a ring has 6$' "$scratch/err" || fail "bad ring: $(cat "$scratch/err")"

run "NH2,Br,H,CH3,NO2,H" -o "$scratch/no/such/folder/ring.pdf" 2> "$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "unwritable: exit status $status, want 2"
grep -q 'cyclonym-draw: cannot write' "$scratch/err" || fail "unwritable: $(cat "$scratch/err")"

run --sheet 0 -o "$scratch/bad.pdf" 2> "$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "--sheet 0: exit status $status, want 2"
grep -q -- '--sheet takes a whole number from 1 to 60, not "0"' "$scratch/err" ||
  fail "--sheet 0: $(cat "$scratch/err")"

[ "$(ls "$scratch")" = "err
ring.png" ] || fail "stray files: $(ls "$scratch")"

# The worksheet, read back with poppler-utils (scripts/install-deps.sh installs them).
for program in pdfinfo pdftotext pdftoppm; do
  command -v "$program" > /dev/null || fail "$program is missing; run scripts/install-deps.sh"
done
run --sheet 12 --seed 7 -o "$scratch/sheet.pdf" 2> "$scratch/err" ||
  fail "sheet: exit status $?: $(cat "$scratch/err")"
pages=$(pdfinfo "$scratch/sheet.pdf" 2> "$scratch/poppler" | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || fail "sheet: $pages pages, want 2 (twelve problems and their key)"
pdftoppm -r 150 -png "$scratch/sheet.pdf" "$scratch/page" 2>> "$scratch/poppler" ||
  fail "pdftoppm cannot render the sheet"
[ ! -s "$scratch/poppler" ] || fail "poppler complains: $(cat "$scratch/poppler")"
[ "$(ls "$scratch" | grep -c '^page-.*png$')" = 2 ] || fail "pdftoppm rendered $(ls "$scratch")"
pdftotext -f 1 -l 1 "$scratch/sheet.pdf" - | grep -q 'Seed 7: cyclonym-draw --sheet 12 --seed 7' ||
  fail "page 1 does not give its seed"

# Every name of the key as cyclonym-name gives it, compared without blanks and hyphens:
# a name wrapped at a hyphen loses it in pdftotext, and letters may come out as ligatures.
normal() { tr -d ' \n-' | sed 's/\xef\xac\x81/fi/g; s/\xef\xac\x82/fl/g'; }
key=$(pdftotext -f 2 -l 2 -raw "$scratch/sheet.pdf" - | normal)
"$name_tool" --random 12 --seed 7 | cut -f2 > "$scratch/names"
[ "$(wc -l < "$scratch/names")" = 12 ] || fail "cyclonym-name gave $(cat "$scratch/names")"
while read -r name; do
  [[ "$key" == *"$(printf '%s' "$name" | normal)"* ]] || fail "the key lacks \"$name\""
done < "$scratch/names"

# Made again from its seed: the same bytes but for the moment it was made.
run --sheet 12 --seed 7 -o "$scratch/again.pdf" 2> "$scratch/err" || fail "again: $(cat "$scratch/err")"
cmp -s <(grep -av CreationDate "$scratch/sheet.pdf") <(grep -av CreationDate "$scratch/again.pdf") ||
  fail "the same seed gave a different PDF"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))

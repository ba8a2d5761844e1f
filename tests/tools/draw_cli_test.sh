#!/usr/bin/env bash
# cyclonym-draw run as a real process with no display and no Qt platform chosen, as a
# teacher runs it on a server: it must pick the offscreen platform by itself, and report
# a bad ring and an unwritable file with its exit statuses.
# Usage: draw_cli_test.sh PATH/TO/cyclonym-draw
set -u
tool=$1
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

[ "$(ls "$scratch")" = "err
ring.png" ] || fail "stray files: $(ls "$scratch")"

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))

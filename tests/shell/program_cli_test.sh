#!/usr/bin/env bash
# The program as a user starts it: without a display it says so in one line and fails
# cleanly (no abort, no core dump); with one, two copies run side by side.
# Usage: program_cli_test.sh PATH/TO/cyclonym
set -u
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1. No display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2> "$scratch/err"
status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "no display: exit status $status"
[ "$(wc -l < "$scratch/err")" -eq 1 ] && grep -q 'no display' "$scratch/err" ||
  fail "no display: stderr was: $(cat "$scratch/err")"

# 2. A display that is not there: Qt's own failure becomes one line and a plain exit.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9876 XDG_RUNTIME_DIR="$scratch" \
  "$program" 2> "$scratch/err"
status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "absent display: exit status $status"
grep -q 'cannot open the window' "$scratch/err" ||
  fail "absent display: stderr was: $(cat "$scratch/err")"

# 3. Two copies at once, each with its own window.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$program" 2> /dev/null &
first=$!
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch" "$program" 2> /dev/null &
second=$!
sleep 2
kill -0 "$first" 2> /dev/null || fail "the first copy ended early"
kill -0 "$second" 2> /dev/null || fail "the second copy ended early"
kill "$first" "$second" 2> /dev/null
wait "$first" "$second" 2> /dev/null

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))

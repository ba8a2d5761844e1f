#!/usr/bin/env bash
# A program's manual page, as the build installs it: well-formed roff (groff warns of
# nothing), of this version, and describing under OPTIONS every option that the program's
# --help lists under "Options:".
# Usage: man_page_test.sh PATH/TO/PROGRAM PATH/TO/PAGE[.gz] VERSION
set -u
program=$1
page=$2
version=$3
tool=$(basename "$program")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -s "$page" ] || { echo "FAIL: no manual page $page"; exit 1; }
roff=$(zcat -f "$page") || { echo "FAIL: cannot read $page"; exit 1; }

if ! warnings=$(groff -man -ww -z 2>&1 <<< "$roff") || [ -n "$warnings" ]; then
  fail "$tool.1 is not well-formed roff: $warnings"
fi
grep -q "^\.TH .*\"Cyclonym $version\"" <<< "$roff" ||
  fail "$tool.1 is not of Cyclonym $version: $(grep '^\.TH' <<< "$roff")"

# The tags of the paragraphs under OPTIONS, with roff's \- as the plain hyphen.
tags=$(awk '/^\.SH/ { options = ($2 == "OPTIONS") }
            options && previous == ".TP" { print }
            { previous = $0 }' <<< "$roff" | sed 's/\\-/-/g')
[ -n "$tags" ] || fail "$tool.1 describes no options under OPTIONS"

# The options are the first words of the lines under "Options:" in --help.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2> "$scratch/err")
status=$?
[ "$status" -eq 0 ] || fail "$tool --help: status $status: $help $(cat "$scratch/err")"
options=$(awk '/^Options:/ { listed = 1; next } listed && /^  -/' <<< "$help" |
            grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
[ -n "$options" ] || fail "$tool --help lists no options: $help"
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<< "$tags" || fail "$tool.1 does not describe $option"
done

if ((failures > 0)); then
  echo "$failures failures"
  exit 1
fi
echo "$tool.1 describes all $(wc -w <<< "$options") options of $tool --help"

#!/usr/bin/env bash
# The screenshot that the metainfo shows beside the window's, resources/screenshot.png, is
# what the built cyclonym-draw draws now (scripts/make-screenshot.sh), byte for byte.
# Usage: screenshot_test.sh PATH/TO/cyclonym-draw SOURCE_DIR
set -u
tool=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

if ! out=$("$source/scripts/make-screenshot.sh" "$tool" "$scratch/screenshot.png" 2>&1); then
  echo "FAIL: cyclonym-draw cannot draw the screenshot: $out"
  exit 1
fi
if ! cmp -s "$scratch/screenshot.png" "$source/resources/screenshot.png"; then
  echo "FAIL: resources/screenshot.png is not what cyclonym-draw draws now:" \
    "run scripts/make-screenshot.sh and commit it"
  echo "  committed: $(file -b "$source/resources/screenshot.png")"
  echo "  drawn now: $(file -b "$scratch/screenshot.png")"
  exit 1
fi
echo "resources/screenshot.png is what cyclonym-draw draws now"

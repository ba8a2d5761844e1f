#!/usr/bin/env bash
# Draws the screenshot that the AppStream metainfo names (resources/screenshot.png) with
# cyclonym-draw: the README's example ring in the numbering of its name, as Redraw shows
# it, three times the window's size. Run it again after the drawing changes, with the
# built tool, and commit the picture; the package check draws it again with the packaged
# tool and fails when the committed one is out of date.
# Usage: scripts/make-screenshot.sh [PATH/TO/cyclonym-draw [OUTPUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-build/dev/tools/cyclonym-draw}
output=${2:-resources/screenshot.png}
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
  "$tool" "NH2,Br,H,CH3,NO2,H" --locants --scale 3 -o "$output"

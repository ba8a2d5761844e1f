#!/usr/bin/env bash
# Takes the screenshot of the program's window that the AppStream metainfo names
# (resources/window-screenshot.png): the real program on a private Xvfb display with the
# openbox window manager, after New has drawn a compound, the window's client area as the
# user sees it. Run it again after the window's look changes, with the built program, and
# commit the picture.
#
# The same program on the same machine gives the same picture: the clock the program seeds
# its random source from stands still (faketime), so New always draws the same compound;
# the pointer is away from the window and the window is left without the keyboard focus,
# so no button is highlighted and no caret blinks. Fonts are drawn differently on other
# machines, so the package check only checks its size against the window's.
# Usage: scripts/make-window-screenshot.sh [PATH/TO/cyclonym [OUTPUT]]
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/dev/shell/cyclonym}")
output=$(realpath -m "${2:-resources/window-screenshot.png}")
for tool in Xvfb openbox xdotool import faketime xmessage; do
  command -v "$tool" > /dev/null || { echo "error: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2> /dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display of its own: Xvfb picks a free number and writes it to the given descriptor.
exec {display_fd}> "$scratch/display"
Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp > "$scratch/xvfb.log" 2>&1 &
pids+=($!)
exec {display_fd}>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "error: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$scratch/display")
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config HOME=$scratch
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_STYLE_OVERRIDE

openbox --sm-disable > "$scratch/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The clock stands at noon on the release day: New seeds its random source from it.
# (An absolute time in faketime's -f format stops the clock; Qt's timers run on the
# monotonic clock, which goes on.)
TZ=UTC faketime -m -f --exclude-monotonic "2026-12-22 12:00:00" \
  "$program" > "$scratch/program.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --classname --class cyclonym | head -n 1) || true
[ -n "$window" ] || { cat "$scratch/program.log" >&2; echo "error: the window did not appear" >&2; exit 1; }

xdotool mousemove 1023 767
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+n
sleep 1
# Another window takes the focus, so the window shows no caret and no focused button.
xmessage -geometry +900+700 . > /dev/null 2>&1 &
pids+=($!)
sleep 1
import -window "$window" -strip -define png:exclude-chunks=date,time "png:$output"
echo "$output: $(identify -format '%wx%h' "$output")"

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Cyclonym need, and only
# those that are missing. Safe to run again: with everything present it does nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++            # the build
  qt6-base-dev                     # the window system (Qt 6 Widgets)
  libgtest-dev libgmock-dev        # tests
  libbenchmark-dev                 # benchmarks
  fonts-dejavu-core                # the labels' face, and a known font on the offscreen platform
  xvfb xauth                       # a display server for window tests and measurements
  openbox                          # a real window manager on it: desktop tests, screenshot
  xdotool x11-utils                # real keys and clicks; xprop, xwininfo and xmessage
  clang libclang-rt-14-dev         # the fuzzer (libFuzzer)
  dpkg-dev file binutils           # cpack -G DEB: dpkg-shlibdeps, file, strip and readelf
  desktop-file-utils appstream     # the validators of the desktop entry and the metainfo
  groff-base                       # the check of the manual pages
  poppler-utils                    # reading back worksheet PDFs in the tests (pdfinfo, pdftoppm)
  lintian                          # the check of the Debian package
  imagemagick faketime             # the window's screenshot (scripts/make-window-screenshot.sh)
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "error: these packages are missing and sudo is not available: ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

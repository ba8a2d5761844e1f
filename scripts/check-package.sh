#!/usr/bin/env bash
# The Debian package as a user gets it. Builds it with cpack from a built tree, checks its
# fields and the files it holds, validates its desktop entry and AppStream metainfo,
# unpacks it into a scratch folder with dpkg-deb -x (nothing is installed on this machine)
# and runs what it holds from there, from another current folder: cyclonym-name names a
# ring, cyclonym-draw draws the screenshot again, the program starts, and a probe beside
# the unpacked program finds the help file the way the program does.
#
# Usage: scripts/check-package.sh BUILD_DIR HELP_PROBE
#   BUILD_DIR   a configured and built tree (./cyclonym.sh test uses build/package)
#   HELP_PROBE  the help probe built with the tests (build/dev/tests/help_probe)
set -uo pipefail
cd "$(dirname "$0")/.."
source=$PWD
if (($# != 2)); then
  echo "usage: scripts/check-package.sh BUILD_DIR HELP_PROBE" >&2
  exit 2
fi
build=$(realpath "$1")
probe=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
stop() { echo "FAIL: $*" >&2; exit 1; }  # when nothing more can be checked

app_id=io.github.cyclonym.Cyclonym
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || stop "$build is not a configured build tree"
arch=$(dpkg --print-architecture)
deb=$scratch/out/cyclonym_${version}_${arch}.deb

# 1. The package.
echo "-- building the package"
if ! (cd "$build" && cpack -G DEB -B "$scratch/out") > "$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  stop "cpack -G DEB failed in $build"
fi
[ -f "$deb" ] || stop "cpack made no $(basename "$deb"); it made: $(ls "$scratch/out")"
echo "   $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cyclonym ] || fail "Package is '$(field Package)', want cyclonym"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', want $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)', want education"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description: $(field Description)"
depends=$(field Depends)
echo "   Depends: $depends"
# Computed from the binaries: the C and C++ runtimes and the Qt libraries they link.
depended=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/[ (].*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$package" <<< "$depended" || fail "Depends lacks $package"
done
# Named in the packaging: the font file the labels are drawn in.
grep -qxF fonts-dejavu-core <<< "$depended" || fail "Depends lacks fonts-dejavu-core"

# Exactly these files, under /usr, with the programs executable.
expected="./usr/bin/cyclonym
./usr/bin/cyclonym-draw
./usr/bin/cyclonym-name
./usr/share/applications/$app_id.desktop
./usr/share/cyclonym/Cyclonym.hlp
./usr/share/icons/hicolor/32x32/apps/cyclonym.png
./usr/share/icons/hicolor/48x48/apps/cyclonym.png
./usr/share/icons/hicolor/scalable/apps/cyclonym.svg
./usr/share/man/man1/cyclonym-draw.1.gz
./usr/share/man/man1/cyclonym-name.1.gz
./usr/share/metainfo/$app_id.metainfo.xml"
dpkg-deb -c "$deb" > "$scratch/contents"
actual=$(awk '$1 !~ /^d/ { print $NF }' "$scratch/contents" | sort)
if [ "$actual" != "$expected" ]; then
  fail "the package holds other files than expected:
$(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]')"
fi
for program in cyclonym cyclonym-name cyclonym-draw; do
  grep -Eq "^-rwxr-xr-x .* \./usr/bin/$program$" "$scratch/contents" ||
    fail "usr/bin/$program is not an executable file: $(grep "/$program$" "$scratch/contents")"
done

# 2. Unpacked into the scratch folder.
root=$scratch/root
dpkg-deb -x "$deb" "$root" || stop "dpkg-deb -x failed"
bin=$root/usr/bin
share=$root/usr/share
for program in cyclonym cyclonym-name cyclonym-draw; do
  # Run from the package alone: nothing may point the loader back into the build tree.
  if readelf -d "$bin/$program" | grep -Eq 'RPATH|RUNPATH'; then
    fail "$program has a library path: $(readelf -d "$bin/$program" | grep -E 'RPATH|RUNPATH')"
  fi
done

# 3. The desktop entry and the metainfo, as installed.
echo "-- validating the desktop entry and the metainfo"
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
  fail "desktop-file-validate: $out"
fi
if ! out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1); then
  fail "appstreamcli validate --no-net --strict: $out"
fi
# What the entries name must be in the package: the program, the icon in every size, the
# desktop entry the metainfo launches.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$bin/${exec_line%% *}" ] || fail "the desktop entry runs '$exec_line', not in usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 32 48; do
  png=$share/icons/hicolor/${size}x$size/apps/$icon.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon '$icon'"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

# 4. What the package holds, run from another current folder.
echo "-- running the unpacked programs"
elsewhere=$scratch/elsewhere
mkdir "$elsewhere"
cd "$elsewhere" || stop "cannot enter $elsewhere"
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

name=$("$bin/cyclonym-name" "NH2,Br,H,CH3,NO2,H" 2>&1)
[ "$name" = "2-bromo-4-methyl-5-nitroaniline" ] || fail "cyclonym-name: '$name'"
names=$(printf 'H,H,H,H,H,OH\nCOOH,H,H,NO2,H,H\n' | "$bin/cyclonym-name" 2>&1)
[ "$names" = "phenol
4-nitrobenzoic acid" ] || fail "cyclonym-name from standard input: '$names'"

# The screenshot the metainfo names is what the packaged cyclonym-draw draws now.
if ! out=$("$source/scripts/make-screenshot.sh" "$bin/cyclonym-draw" "$scratch/screenshot.png" 2>&1); then
  fail "cyclonym-draw: $out"
elif ! cmp -s "$scratch/screenshot.png" "$source/resources/screenshot.png"; then
  fail "resources/screenshot.png is not what cyclonym-draw draws now: run scripts/make-screenshot.sh and commit it"
fi

# The manual pages: well-formed roff, of this version, with every option of --help.
for tool in cyclonym-name cyclonym-draw; do
  page=$share/man/man1/$tool.1.gz
  if ! warnings=$(zcat "$page" | groff -man -ww -z 2>&1) || [ -n "$warnings" ]; then
    fail "$tool.1: $warnings"
  fi
  zcat "$page" | grep -q "^\.TH .*\"Cyclonym $version\"" || fail "$tool.1 is not of Cyclonym $version"
  # The tags of the paragraphs under OPTIONS, with roff's \- as the plain hyphen.
  tags=$(zcat "$page" | awk '/^\.SH/ { options = ($2 == "OPTIONS") }
                             options && previous == ".TP" { print }
                             { previous = $0 }' | sed 's/\\-/-/g')
  # The options are the first words of the lines under "Options:" in --help.
  options=$("$bin/$tool" --help 2> /dev/null | awk '/^Options:/ { listed = 1; next }
                                                  listed && /^  -/' |
              grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u)
  [ -n "$options" ] || fail "$tool --help lists no options"
  for option in $options; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<< "$tags" || fail "$tool.1 does not describe $option"
  done
done

# The program starts: without a display it says so and stops, having loaded its libraries.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/cyclonym" 2>&1)
status=$?
[ "$status" -eq 1 ] && grep -q 'no display' <<< "$out" ||
  fail "the unpacked program without a display: status $status: $out"

# The help file: the program takes no options, so a probe with the program's own search
# (HelpSearchPaths, WinHelp) runs beside it on the offscreen platform.
cp "$probe" "$bin/help_probe"
if ! out=$(QT_QPA_PLATFORM=offscreen "$bin/help_probe" 2>&1) || ! grep -q '^found: ' <<< "$out"; then
  fail "the unpacked program does not find its help file:
$out"
fi
# ... and never in the current folder: a probe in a tree without the help file, run from
# a folder that holds one, finds none.
mkdir -p "$scratch/bare/bin"
cp "$probe" "$scratch/bare/bin/help_probe"
cp "$source/resources/Cyclonym.hlp" "$elsewhere/"
if out=$(QT_QPA_PLATFORM=offscreen "$scratch/bare/bin/help_probe" 2>&1) ||
  ! grep -q '^not found: ' <<< "$out"; then
  fail "the help file was found outside the program's tree:
$out"
fi

if ((failures > 0)); then
  echo "package check: $failures failures" >&2
  exit 1
fi
echo "package check passed: $(basename "$deb")"

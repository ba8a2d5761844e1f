#!/usr/bin/env bash
# LICENSE is the text of the GPL, version 3, that Debian keeps in its common licences: the
# package's copyright file names GPL-3.0-or-later and points there for the text.
# Usage: licence_test.sh SOURCE_DIR
set -u
common=/usr/share/common-licenses/GPL-3
[ -f "$common" ] || { echo "FAIL: $common is missing (it comes with base-files)"; exit 1; }
if ! cmp -s "$1/LICENSE" "$common"; then
  echo "FAIL: LICENSE is not the text of $common:"
  diff "$common" "$1/LICENSE" | head -n 20
  exit 1
fi
echo "LICENSE is the text of $common"

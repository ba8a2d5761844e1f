#!/usr/bin/env bash
# Checks that every C++ file of the tree (the .cpp and .h files git tracks; in a tree
# without git, those outside build/) is formatted as clang-format formats it, in the style
# of .clang-format. ./cyclonym.sh test runs it first, before anything is built. It changes
# nothing: when a file differs it names the files and the command that formats them.
#
#   scripts/check-format.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format > /dev/null; then
  echo "error: clang-format is missing: run scripts/install-deps.sh" >&2
  exit 1
fi

files=()
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
                            -printf '%P\0' | sort -z)
fi
if ((${#files[@]} == 0)); then
  echo "error: no C++ files found to check" >&2
  exit 1
fi

status=0
report=$(clang-format --dry-run -Werror --style=file -- "${files[@]}" 2>&1) || status=$?
if ((status == 0)); then
  [[ -z "$report" ]] || echo "$report" >&2
  echo "format: the ${#files[@]} C++ files are as clang-format formats them"
  exit 0
fi

# The files named in the warnings ("FILE:LINE:COLUMN: error: ..."), each once.
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]\+:[0-9]\+: error: .*\[-Wclang-format-violations\]$/\1/p' \
                             <<< "$report" | sort -u)
head -n 60 <<< "$report" >&2
(($(wc -l <<< "$report") <= 60)) || echo "..." >&2
echo >&2
if ((${#unformatted[@]} == 0)); then
  echo "error: clang-format could not check the files (status $status)" >&2
  exit 1
fi
if ((${#unformatted[@]} == 1)); then
  what="1 C++ file is"
else
  what="${#unformatted[@]} C++ files are"
fi
echo "error: $what not formatted in the style of .clang-format (clang-format" \
  "$(clang-format --version | sed 's/^[^0-9]*//')). Format with:" >&2
printf '  clang-format -i' >&2
printf ' %q' "${unformatted[@]}" >&2
printf '\n' >&2
exit 1

#!/usr/bin/env bash
# cyclonym-name run as a real process: names the reference rings as the naming tables give
# them, and refuses bad input line by line without losing the good lines or crashing; input
# that cannot be read (a folder, a closed standard input) and output that cannot be written
# (a full device, a closed or broken pipe) are reported with status 2, never a core dump,
# and a broken pipe ends the run even with SIGPIPE ignored. The same holds for the answer key
# and for random compounds, which are written in blocks. --rules names by the chosen answer
# key from arguments and standard input, and a key that does not exist is a usage error.
# Usage: cli_test.sh PATH/TO/cyclonym-name PATH/TO/data
set -u
tool=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# 1. Every reference ring, named with its numbering.
grep -v '^#' "$data/reference_rings.tsv" > "$scratch/reference"
cut -f1 "$scratch/reference" | "$tool" --canonical > "$scratch/named"
status=$?
[ "$status" -eq 0 ] || fail "reference rings: exit status $status"
cut -f2,3 "$scratch/reference" | diff -u - "$scratch/named" > "$scratch/diff" ||
  { fail "reference rings named differently:"; cat "$scratch/diff"; }

# 2. Good and bad lines mixed: good ones named in order, bad ones reported by line, status 1.
printf 'NH2,Br,H,CH3,NO2,H\n\nNH2,Br,H,CH3,NO3,H\r\nH,Cl\nH,H,H,H,H,H\n' |
  "$tool" > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 1 ] || fail "mixed input: exit status $status, want 1"
printf '2-bromo-4-methyl-5-nitroaniline\nbenzene\n' | diff -u - "$scratch/out" ||
  fail "mixed input: wrong standard output"
grep -q '^line 3: unknown group "NO3"; groups are COOH, CHO, OH' "$scratch/err" ||
  fail "mixed input: no message for line 3: $(cat "$scratch/err")"
grep -q '^line 4: 2 groups, a ring has 6$' "$scratch/err" ||
  fail "mixed input: no message for line 4: $(cat "$scratch/err")"

# 3. Junk: a megabyte of random bytes, and a line of half a megabyte. Refused, no crash.
head -c 1048576 /dev/urandom > "$scratch/junk"
"$tool" < "$scratch/junk" > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 1 ] || fail "random bytes: exit status $status, want 1"
head -c 524288 /dev/zero | tr '\0' 'H' | "$tool" > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 1 ] || fail "long line: exit status $status, want 1"
grep -q '^line 1: line too long' "$scratch/err" || fail "long line: $(head -c 300 "$scratch/err")"

# 4. Empty input: nothing to name, nothing printed, success.
"$tool" < /dev/null > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 0 ] || fail "empty input: exit status $status"
[ ! -s "$scratch/out" ] && [ ! -s "$scratch/err" ] || fail "empty input printed something"

# 5. Standard input that cannot be read: a folder, or closed.
"$tool" < / > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "stdin a folder: exit status $status, want 2"
[ "$(cat "$scratch/err")" = "cyclonym-name: cannot read standard input: Is a directory" ] ||
  fail "stdin a folder: $(cat "$scratch/err")"
"$tool" <&- > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "stdin closed: exit status $status, want 2"
[ "$(cat "$scratch/err")" = "cyclonym-name: cannot read standard input: Bad file descriptor" ] ||
  fail "stdin closed: $(cat "$scratch/err")"

# 6. Output that cannot be written: the help to a full device or a closed standard output.
"$tool" --help > /dev/full 2> "$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "--help >/dev/full: exit status $status, want 2"
[ "$(cat "$scratch/err")" = "cyclonym-name: cannot write the output: No space left on device" ] ||
  fail "--help >/dev/full: $(cat "$scratch/err")"
"$tool" --help >&- 2> "$scratch/err"
status=$?
[ "$status" -eq 2 ] || fail "--help >&-: exit status $status, want 2"
grep -q '^cyclonym-name: cannot write the output: Bad file descriptor$' "$scratch/err" ||
  fail "--help >&-: $(cat "$scratch/err")"

# 7. A reader that goes away, with SIGPIPE ignored: the tool stops at the first failed write.
(
  trap '' PIPE
  yes H,H,H,H,H,OH 2> /dev/null | timeout 20 "$tool" 2> "$scratch/err" | head -n 1 > "$scratch/out"
  echo "${PIPESTATUS[1]}" > "$scratch/status"
)
[ "$(cat "$scratch/status")" = 2 ] || fail "broken pipe: exit status $(cat "$scratch/status"), want 2"
[ "$(cat "$scratch/out")" = phenol ] || fail "broken pipe: printed $(cat "$scratch/out")"
grep -q '^cyclonym-name: cannot write the output: Broken pipe$' "$scratch/err" ||
  fail "broken pipe: $(cat "$scratch/err")"

# 8. A UTF-8 byte-order mark before the first line, as some editors write it, is skipped.
printf '\xef\xbb\xbfH,H,H,H,H,OH\r\n' | "$tool" > "$scratch/out" 2> "$scratch/err"
status=$?
[ "$status" -eq 0 ] || fail "byte-order mark: exit status $status: $(cat "$scratch/err")"
[ "$(cat "$scratch/out")" = phenol ] || fail "byte-order mark: printed $(cat "$scratch/out")"

# 9. The answer key and random compounds, which write their lines in blocks, to outputs that
# fail: a full device, a closed standard output, a reader that goes away (SIGPIPE ignored),
# and a file-size limit of 1 KiB that stands for a full disk (SIGXFSZ ignored), where the
# file must hold exactly the first KiB of the output.
for run in "--all" "--random 149812 --seed 3"; do
  read -ra args <<< "$run"
  "$tool" "${args[@]}" | head -c 1024 > "$scratch/first"
  "$tool" "${args[@]}" > /dev/full 2> "$scratch/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$run >/dev/full: exit status $status, want 2"
  [ "$(cat "$scratch/err")" = "cyclonym-name: cannot write the output: No space left on device" ] ||
    fail "$run >/dev/full: $(cat "$scratch/err")"
  "$tool" "${args[@]}" >&- 2> "$scratch/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$run >&-: exit status $status, want 2"
  [ "$(cat "$scratch/err")" = "cyclonym-name: cannot write the output: Bad file descriptor" ] ||
    fail "$run >&-: $(cat "$scratch/err")"
  (
    trap '' PIPE
    "$tool" "${args[@]}" 2> "$scratch/err" | head -n 1 > /dev/null
    echo "${PIPESTATUS[0]}" > "$scratch/status"
  )
  [ "$(cat "$scratch/status")" = 2 ] || fail "$run | head: exit status $(cat "$scratch/status")"
  [ "$(cat "$scratch/err")" = "cyclonym-name: cannot write the output: Broken pipe" ] ||
    fail "$run | head: $(cat "$scratch/err")"
  (
    ulimit -f 1
    trap '' XFSZ
    "$tool" "${args[@]}" > "$scratch/limited" 2> "$scratch/err"
    echo $? > "$scratch/status"
  )
  [ "$(cat "$scratch/status")" = 2 ] || fail "$run, file size limit: exit status $(cat "$scratch/status")"
  [ "$(cat "$scratch/err")" = "cyclonym-name: cannot write the output: File too large" ] ||
    fail "$run, file size limit: $(cat "$scratch/err")"
  cmp -s "$scratch/first" "$scratch/limited" ||
    fail "$run, file size limit: the file is not the first KiB of the output"
done

# 10. The answer keys: the example of the manual page by each key, as arguments and as lines
# of standard input; a key that does not exist, or none, refused with status 2.
for key in drill iupac pin; do
  case $key in
    pin) want='1-chloro-4-methoxybenzene
1-ethenyl-4-methylbenzene' ;;
    iupac) want='4-chloroanisole
1-methyl-4-vinylbenzene' ;;
    drill) want='4-chloroanisole
4-methylstyrene' ;;
  esac
  [ "$("$tool" --rules "$key" 'Cl,H,H,OCH3,H,H' 'CH3,H,H,CH=CH2,H,H')" = "$want" ] ||
    fail "--rules $key: $("$tool" --rules "$key" 'Cl,H,H,OCH3,H,H' 'CH3,H,H,CH=CH2,H,H')"
  [ "$(printf 'Cl,H,H,OCH3,H,H\r\nCH3,H,H,CH=CH2,H,H\n' | "$tool" --rules "$key")" = "$want" ] ||
    fail "--rules $key on standard input"
done
for args in "--rules iupac2013" "--rules"; do
  read -ra words <<< "$args"
  "$tool" "${words[@]}" 'Cl,H,H,OCH3,H,H' > "$scratch/out" 2> "$scratch/err"
  status=$?
  [ "$status" -eq 2 ] || fail "$args: exit status $status, want 2"
  [ ! -s "$scratch/out" ] || fail "$args: printed $(cat "$scratch/out")"
  grep -q 'drill, iupac or pin' "$scratch/err" || fail "$args: $(cat "$scratch/err")"
done

[ "$failures" -eq 0 ] && echo "all checks passed"
exit $((failures > 0))

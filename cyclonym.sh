#!/usr/bin/env bash
# One entry for everything a developer does: ./cyclonym.sh run | test | bench | build | setup
set -euo pipefail
cd "$(dirname "$0")"

dev=build/dev            # optimised, with assertions: what run and test use
sanitize=build/sanitize  # AddressSanitizer and UndefinedBehaviorSanitizer
fuzz=build/fuzz          # clang and libFuzzer, the core only
fuzz_seconds=${CYCLONYM_FUZZ_SECONDS:-45}
package=build/package    # Release, without tests: what the Debian package is made from
jobs=$(nproc 2>/dev/null || echo 2)

usage() {
  cat <<'USAGE'
Usage: ./cyclonym.sh COMMAND [ARGS]

  run            build, then start the program (it needs a desktop, or
                 QT_QPA_PLATFORM=offscreen to run without one)
  test           build and run every test, then again under the sanitizers
  bench          build optimised (build/release) and print every benchmark
                 figure beside its aim (scripts/bench.sh [--runs N])
  build          build the program and the tools (build/dev: shell/cyclonym,
                 tools/cyclonym-name, tools/cyclonym-draw)
  package        build the Debian package build/package/cyclonym_VERSION_ARCH.deb
  setup          install the Debian packages the project needs

Every command but setup runs setup first; it installs only what is missing.
USAGE
}

setup() { scripts/install-deps.sh; }

configure() {  # DIR then cmake options
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
}

build_dev() {
  configure "$dev" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DCYCLONYM_WERROR=ON
  cmake --build "$dev" -j "$jobs"
}

# The package is built with the flags Debian builds its packages with, hardening and all
# (fortified functions, stack protector, read-only relocations bound now, PIE), given on
# every configure so that an older tree takes them too. Release's -O3 comes after them;
# the package is stripped, so its debugging information is left out from the start.
build_package() {
  local -x DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
  local cppflags cxxflags ldflags
  cppflags=$(dpkg-buildflags --get CPPFLAGS)
  cxxflags=$(dpkg-buildflags --get CXXFLAGS)
  ldflags=$(dpkg-buildflags --get LDFLAGS)
  configure "$package" -DCMAKE_BUILD_TYPE=Release -DCYCLONYM_BUILD_TESTS=OFF \
    -DCYCLONYM_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
  cmake --build "$package" -j "$jobs"
}

run_tests() {  # DIR
  ctest --test-dir "$1" --output-on-failure -j "$jobs" --no-tests=error
}

# The fuzz targets (fuzz/), each with its seed corpus in fuzz/corpus/<name>.
fuzz_targets=(ring_notation help_file name_command_line draw_command_line)

# Fuzzes every target in turn for a bounded time, from the seed corpus in the tree, sharing
# CYCLONYM_FUZZ_SECONDS among them with at least 10 seconds each; anything the fuzzer finds
# is kept in build/fuzz as crash-* (or leak-*, timeout-*) and fails the run.
fuzz_all() {
  local count=${#fuzz_targets[@]}
  local seconds=$((fuzz_seconds / count))
  ((seconds >= 10)) || seconds=10
  echo "== fuzzing ${fuzz_targets[*]}: ${seconds} seconds each"
  CXX=clang++ configure "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCYCLONYM_FUZZ=ON \
    -DCYCLONYM_WERROR=ON
  cmake --build "$fuzz" -j "$jobs"
  local target status
  for target in "${fuzz_targets[@]}"; do
    local corpus="$fuzz/corpus/$target" log="$fuzz/$target.log"
    rm -rf "$corpus" && mkdir -p "$corpus"
    # The real help file seeds its reader too.
    [[ "$target" != help_file ]] || cp resources/Cyclonym.hlp "$corpus/"
    status=0
    "$fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$fuzz/$target-" "$corpus" "fuzz/corpus/$target" > "$log" 2>&1 ||
      status=$?
    if ((status != 0)); then
      tail -n 60 "$log"
      echo "The fuzzer of $target found a fault (status $status); the input is in $fuzz/$target-crash-* (or -leak-*, -timeout-*)." >&2
      return 1
    fi
    echo "$target: $(grep -E '^Done [0-9]+ runs' "$log")"
  done
}

command=${1:-}
shift || true
case "$command" in
  setup)
    setup
    ;;
  build)
    setup
    build_dev
    ;;
  run)
    setup
    build_dev
    exec "$dev/shell/cyclonym" "$@"
    ;;
  test)
    setup
    build_dev
    run_tests "$dev"
    echo "== again under AddressSanitizer and UndefinedBehaviorSanitizer"
    configure "$sanitize" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
      -DCYCLONYM_WERROR=ON -DCYCLONYM_SANITIZE=ON -DCYCLONYM_BUILD_BENCHMARKS=OFF
    cmake --build "$sanitize" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      run_tests "$sanitize"
    fuzz_all
    echo "== the Debian package, unpacked into a scratch folder"
    build_package
    scripts/check-package.sh "$package" "$dev/tests/help_probe"
    ;;
  package)
    setup
    build_package
    (cd "$package" && cpack -G DEB)
    ;;
  bench)
    setup
    exec scripts/bench.sh "$@"
    ;;
  -h | --help | help)
    usage
    ;;
  *)
    usage >&2
    exit 2
    ;;
esac

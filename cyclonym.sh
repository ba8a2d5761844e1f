#!/usr/bin/env bash
# One entry for everything a developer does: ./cyclonym.sh run | test | bench | build | setup
set -euo pipefail
cd "$(dirname "$0")"

dev=build/dev            # optimised, with assertions: what run and test use
sanitize=build/sanitize  # AddressSanitizer and UndefinedBehaviorSanitizer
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

run_tests() {  # DIR
  ctest --test-dir "$1" --output-on-failure -j "$jobs" --no-tests=error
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

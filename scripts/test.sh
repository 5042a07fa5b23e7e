#!/usr/bin/env bash
# Installs what is missing, builds Tavok with its tests and runs every test; then builds what the
# unit tests need once more with AddressSanitizer and UndefinedBehaviorSanitizer (in build-sanitize/)
# and runs the unit tests there. Warnings stop both builds. Each step prints its wall time and the
# CPU time it took.
#
#   bash scripts/test.sh                 everything, as CI runs it
#   bash scripts/test.sh -R test_sound   CTest arguments: only these tests, in both builds
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TAVOK_BUILD_DIR:-build}"
sanitize_build="${TAVOK_SANITIZE_BUILD_DIR:-$build-sanitize}"
jobs="$(nproc)"

# step NAME COMMAND...: runs COMMAND and says how long it took.
step() {
  local name=$1
  shift
  local TIMEFORMAT="== $name: %0R s wall, %0U s user + %0S s system CPU"
  time "$@"
}

# Every test phase runs even when one before it failed; the script fails at the end.
failed=()
test_step() {
  local name=$1
  shift
  if ! step "$name" "$@"; then
    failed+=("$name")
  fi
}

step "install check" bash scripts/install-deps.sh
step "configure" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOK_FUZZ=ON -DTAVOK_WERROR=ON >/dev/null
step "build" cmake --build "$build" --parallel "$jobs"
# The sanitizer build compiles with -O1: quicker to build and run, and the reports still point
# at the right lines.
step "sanitizer configure" cmake -S . -B "$sanitize_build" -DTAVOK_SANITIZE=ON -DTAVOK_WERROR=ON \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" >/dev/null
step "sanitizer build" cmake --build "$sanitize_build" --parallel "$jobs" --target tavok_unit_tests

ctest_in() {
  local dir=$1
  shift
  (cd "$dir" && ctest --output-on-failure --timeout 900 "$@")
}
if [ $# -gt 0 ]; then
  test_step "tests" ctest_in "$build" "$@"
  test_step "sanitizer unit tests" ctest_in "$sanitize_build" -L unit "$@"
else
  # Unit tests have no display, printer or port in common (each has its own temporary folders
  # and the offscreen platform), so they run side by side; so do the fuzz targets, each of which
  # keeps one core busy for its fixed time. End-to-end tests and benchmarks share the printer
  # service and measure times: one at a time.
  test_step "unit tests" ctest_in "$build" -L unit --parallel "$jobs"
  test_step "sanitizer unit tests" ctest_in "$sanitize_build" -L unit --parallel "$jobs"
  test_step "end-to-end tests" ctest_in "$build" -L e2e
  test_step "fuzz targets" ctest_in "$build" -L fuzz --parallel "$jobs"
  test_step "benchmark smoke tests" ctest_in "$build" -L bench
  # A test without one of these labels would be left out above: run it too.
  test_step "other tests" ctest_in "$build" -LE '^(unit|e2e|fuzz|bench)$' --no-tests=ignore
fi

if [ ${#failed[@]} -gt 0 ]; then
  printf 'Failed: %s\n' "${failed[@]}" >&2
  exit 1
fi

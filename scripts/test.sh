#!/usr/bin/env bash
# Sets up, builds and runs every test: installs the packages, builds two
# configurations and runs CTest once, which ends with its summary line.
#
# - build/test: clang with AddressSanitizer and UndefinedBehaviorSanitizer;
#   the same compilation builds the fuzz targets (its kernel and core
#   libraries carry libFuzzer's coverage instrumentation), which CTest runs
#   for a bounded time each.
# - build/tsan: g++ with ThreadSanitizer, only the thread-heavy tests and
#   what they link (the target ZarnelTsanTests); the main build registers and
#   runs them, so CTest's summary stays last.
#
# ZARNEL_TIME_LOG=<file> appends the wall and CPU time of each build step to
# <file> (scripts/measure-ci.sh reads it).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR="${ZARNEL_TEST_BUILD_DIR:-build/test}"
JOBS="${ZARNEL_JOBS:-$(nproc)}"

timed() {
  local step="$1"
  shift
  if [ -n "${ZARNEL_TIME_LOG:-}" ]; then
    /usr/bin/time -a -o "$ZARNEL_TIME_LOG" -f "$step wall=%e user=%U sys=%S" "$@"
  else
    "$@"
  fi
}

# The ThreadSanitizer folder is configured first: the main build registers
# the tests it will hold. It is built after the main build, whose failures
# matter sooner.
TSAN_DIR="$(realpath -m "${ZARNEL_TSAN_BUILD_DIR:-build/tsan}")"
timed tsan-configure cmake -S . -B "$TSAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DZARNEL_TSAN=ON -DZARNEL_BUILD_BENCHMARKS=OFF

# A build folder configured by another compiler (g++ made build/test before)
# starts afresh: CMake cannot switch compilers in place.
if [ -f "$BUILD_DIR/CMakeCache.txt" ] &&
   ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' "$BUILD_DIR/CMakeCache.txt"; then
  rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
fi
timed test-configure cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DZARNEL_SANITIZE=ON \
  -DZARNEL_FUZZ=ON \
  -DZARNEL_TSAN_BUILD_DIR="$TSAN_DIR" \
  -DZARNEL_BUILD_BENCHMARKS=ON
timed test-build cmake --build "$BUILD_DIR" -j "$JOBS"
timed tsan-build cmake --build "$TSAN_DIR" -j "$JOBS" --target ZarnelTsanTests

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD_DIR"
timed ctest ctest --output-on-failure -j "$JOBS" --timeout 600

#!/usr/bin/env bash
# Sets up, builds and runs every test: installs the packages, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs CTest, which ends
# with its summary line.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR="${ZARNEL_TEST_BUILD_DIR:-build/test}"
JOBS="${ZARNEL_JOBS:-$(nproc)}"

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DZARNEL_SANITIZE=ON \
  -DZARNEL_BUILD_BENCHMARKS=ON
cmake --build "$BUILD_DIR" -j "$JOBS"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" --timeout 600

#!/usr/bin/env bash
# Sets up, builds and runs every test: installs the packages, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs CTest, which ends
# with its summary line.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

BUILD_DIR="${ZARNEL_TEST_BUILD_DIR:-build/test}"
JOBS="${ZARNEL_JOBS:-$(nproc)}"

# Fuzzers: built by clang with libFuzzer in a folder of their own; CTest runs
# each for a bounded time.
FUZZ_DIR="${ZARNEL_FUZZ_BUILD_DIR:-build/fuzz}"
cmake -S Tests/Fuzz -B "$FUZZ_DIR" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
cmake --build "$FUZZ_DIR" -j "$JOBS"
FUZZ_DIR="$(cd "$FUZZ_DIR" && pwd)"

# ThreadSanitizer: only the thread-heavy tests, in a build folder of their
# own; the main build registers and runs them, so CTest's summary stays last.
TSAN_DIR="$(realpath -m "${ZARNEL_TSAN_BUILD_DIR:-build/tsan}")"
cmake -S . -B "$TSAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DZARNEL_TSAN=ON -DZARNEL_BUILD_BENCHMARKS=OFF
cmake --build "$TSAN_DIR" -j "$JOBS" --target ZarnelTsanTests

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DZARNEL_SANITIZE=ON \
  -DZARNEL_FUZZ_BUILD_DIR="$FUZZ_DIR" \
  -DZARNEL_TSAN_BUILD_DIR="$TSAN_DIR" \
  -DZARNEL_BUILD_BENCHMARKS=ON
cmake --build "$BUILD_DIR" -j "$JOBS"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" --timeout 600

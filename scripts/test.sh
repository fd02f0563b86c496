#!/usr/bin/env bash
# Sets up, builds and runs every test: installs the packages, builds the
# sanitizer configurations and runs CTest once, which ends with its summary
# line.
#
# Two builds by default:
# - build/test: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
#   the engine, the tests and the fuzz targets: the kernel and core libraries
#   carry libFuzzer's coverage instrumentation and serve the tests and the
#   fuzzers alike, so one compilation covers both. It registers the
#   thread-sanitizer runs, so CTest's summary stays last. It compiles the
#   test code at -O0 without debug information, which more than halves the
#   compile of the test programs (sanitizer reports still name its
#   functions), and the engine below the game floor at -O1 -g1, where the
#   tests spend their time (some time the engine's work within a
#   millisecond) and whose frames keep their lines; the game floor and the
#   feature wings on it at -O0 -g1 (ZARNEL_COLD_ENGINE_OPTIMIZATION), a third
#   of their compile at -O1; it compiles every engine
#   header on its own (ZARNEL_HEADER_CHECK, cmake/HeaderCheck.cmake); its
#   test programs share precompiled GoogleTest and standard headers
#   (ZARNEL_TEST_PCH, cmake/ZarnelBuild.cmake). The
#   benchmarks are not built here: the Release build of scripts/run.sh
#   compiles them, optimised, as they are meant to run.
# - build/tsan: g++ with ThreadSanitizer, only the thread-heavy tests and
#   what they link (the target ZarnelTsanTests); the engine at -Og, which
#   g++ compiles about a fifth faster than -O1, the test code here too at
#   -O0 without debug information.
# Both are unity builds whose batch files name their sources relatively, so
# a clone in another folder hits the compiler cache, and link the engine's
# libraries as shared libraries, so that each test program links in moments
# (cmake/ZarnelBuild.cmake).
#
# ZARNEL_SHARED_SANITIZER_BUILD=0 (three builds): build/test is made by g++
# and the fuzz targets by clang in build/fuzz (Tests/Fuzz as a project of its
# own).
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
  -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" -DZARNEL_TEST_OPTIMIZATION=-O0 -DZARNEL_TEST_DEBUG_INFO=-g0 \
  -DZARNEL_TSAN=ON -DZARNEL_BUILD_BENCHMARKS=OFF -DZARNEL_UNITY_BUILD=ON -DZARNEL_SHARED_LIBS=ON

SHARED="${ZARNEL_SHARED_SANITIZER_BUILD:-1}"
if [ "$SHARED" = 1 ]; then
  COMPILER_ARGS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZARNEL_FUZZ=ON)
  OTHER_COMPILER='/(c|g)[+][+]$'
else
  FUZZ_DIR="${ZARNEL_FUZZ_BUILD_DIR:-build/fuzz}"
  timed fuzz-configure cmake -S Tests/Fuzz -B "$FUZZ_DIR" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZARNEL_UNITY_BUILD=ON
  timed fuzz-build cmake --build "$FUZZ_DIR" -j "$JOBS"
  FUZZ_DIR="$(cd "$FUZZ_DIR" && pwd)"
  COMPILER_ARGS=(-DZARNEL_FUZZ_BUILD_DIR="$FUZZ_DIR")
  OTHER_COMPILER='clang[+][+]$'
fi

# A build folder configured by the other compiler starts afresh: CMake
# cannot switch compilers in place.
if [ -f "$BUILD_DIR/CMakeCache.txt" ] &&
   grep -Eq "^CMAKE_CXX_COMPILER:[A-Z]*=.*($OTHER_COMPILER)" "$BUILD_DIR/CMakeCache.txt"; then
  rm -rf "$BUILD_DIR/CMakeCache.txt" "$BUILD_DIR/CMakeFiles"
fi
timed test-configure cmake -S . -B "$BUILD_DIR" -G Ninja \
  "${COMPILER_ARGS[@]}" \
  -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DZARNEL_COLD_ENGINE_OPTIMIZATION=-O0 \
  -DZARNEL_TEST_OPTIMIZATION=-O0 \
  -DZARNEL_TEST_DEBUG_INFO=-g0 \
  -DZARNEL_SANITIZE=ON \
  -DZARNEL_TSAN_BUILD_DIR="$TSAN_DIR" \
  -DZARNEL_BUILD_BENCHMARKS=OFF \
  -DZARNEL_HEADER_CHECK=ON \
  -DZARNEL_UNITY_BUILD=ON \
  -DZARNEL_SHARED_LIBS=ON
# The header check first, as a step of its own: a header that does not
# compile alone fails before the long build, and its cost shows apart.
timed header-check cmake --build "$BUILD_DIR" -j "$JOBS" --target ZarnelHeaderCheck
timed test-build cmake --build "$BUILD_DIR" -j "$JOBS"
timed tsan-build cmake --build "$TSAN_DIR" -j "$JOBS" --target ZarnelTsanTests

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$BUILD_DIR"
# Each test program runs once whole (shuffled), with the fuzz and
# ThreadSanitizer runs; the case-by-case entries (label `case`) are for
# running single cases by hand.
timed ctest ctest --output-on-failure -j "$JOBS" --timeout 900 -LE '^case$'

#!/usr/bin/env bash
# Measures what CI costs: runs .ci/run cold in a fresh clone of the committed
# branch, pinned to a few cores, with a fresh empty compiler cache, and
# reports wall time, compile CPU time, lines of code, compile CPU per
# thousand lines and an estimate for three times the code (--factor N for
# another multiple: the engine is expected to triple). With --second, a
# second fresh clone (in another folder) runs right after it against the same
# cache and the cache's hit rate is reported.
#
# Usage: scripts/measure-ci.sh [--cores 0,1] [--jobs N] [--factor N] [--second] [--keep] [--workdir DIR]
#                              [--cache DIR]
#   --cores   CPU list for taskset; the build runs one job per listed core
#   --jobs    build and test jobs instead (for a busy machine: the CPU figures
#             and the two-core estimate from them do not depend on it)
#   --factor  the multiple of today's code the estimate is made for (3)
#   --second  also run a second clone against the first clone's cache
#   --keep    keep the clones and the cache (removed by default)
#   --cache   compiler cache folder to use instead of a fresh empty one
#             (the run is then not cold; kept in any case)
#   --workdir where clones, cache and the report go (default: a new folder
#             under ${TMPDIR:-/tmp})
# scripts/test.sh's settings pass through the environment, e.g.
# ZARNEL_SHARED_SANITIZER_BUILD=0 measures the older three-build mode.
#
# CPU seconds (user+sys of each build step, from /usr/bin/time) are the
# figure to trust on a shared machine: other processes stretch the wall time
# but barely change the CPU a compilation needs. The two-core estimate is
# therefore computed from CPU seconds as well.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$(pwd)"

cores="0,1"
second=0
keep=0
workdir=""
jobs_arg=""
cache=""
factor=3
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores="$2"; shift 2 ;;
    --jobs) jobs_arg="$2"; shift 2 ;;
    --factor) factor="$2"; shift 2 ;;
    --second) second=1; shift ;;
    --keep) keep=1; shift ;;
    --workdir) workdir="$2"; shift 2 ;;
    --cache) cache="$(realpath -m "$2")"; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

# One job per listed core ("0,1" and "0-1" both count two).
jobs=0
IFS=',' read -ra parts <<< "$cores"
for part in "${parts[@]}"; do
  if [[ "$part" == *-* ]]; then
    jobs=$((jobs + ${part#*-} - ${part%-*} + 1))
  else
    jobs=$((jobs + 1))
  fi
done

if [ -n "$jobs_arg" ]; then jobs="$jobs_arg"; fi

branch="$(git rev-parse --abbrev-ref HEAD)"
commit="$(git rev-parse --short HEAD)"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "measure-ci: note: uncommitted changes are not measured (the clone takes commit $commit)"
fi

if [ -z "$workdir" ]; then
  workdir="$(mktemp -d "${TMPDIR:-/tmp}/zarnel-measure.XXXXXX")"
fi
mkdir -p "$workdir"
workdir="$(cd "$workdir" && pwd)"
fresh_cache=0
if [ -z "$cache" ]; then
  cache="$workdir/ccache"
  fresh_cache=1
fi
report="$workdir/report.txt"
mkdir -p "$cache"

# Lines of C++ in the tree (sources, headers, tests, benchmarks; CI compiles
# the benchmarks no more, but they are part of the code that grows).
lines=$(git ls-files '*.cpp' '*.cc' '*.h' '*.hpp' '*.inl' | xargs cat | wc -l)

run_clone() {
  local name="$1"
  local clone="$workdir/$name"
  rm -rf "$clone"
  git clone -q --branch "$branch" "$repo" "$clone"
  git -C "$clone" checkout -q "$commit"
  local log="$workdir/$name.steps"
  : > "$log"
  CCACHE_DIR="$cache" ccache -z > /dev/null
  echo "measure-ci: $name: .ci/run in $clone on cores $cores ($jobs jobs), cache $cache"
  # Fresh clone, CI's environment; the output goes to a log file.
  local status=0
  if ! (cd "$clone" && CI=true CCACHE_DIR="$cache" ZARNEL_JOBS="$jobs" ZARNEL_TIME_LOG="$log" \
        /usr/bin/time -o "$workdir/$name.total" -f "total wall=%e user=%U sys=%S" \
        taskset -c "$cores" .ci/run > "$workdir/$name.log" 2>&1); then
    echo "measure-ci: $name: .ci/run FAILED, see $workdir/$name.log" >&2
    tail -n 30 "$workdir/$name.log" >&2
    status=1
  fi
  CCACHE_DIR="$cache" ccache -s > "$workdir/$name.ccache"
  echo "$status" > "$workdir/$name.status"
}

# field <file> <step> <key>: a number from a "step wall=.. user=.. sys=.." line.
field() {
  awk -v step="$2" -v key="$3" '$1 == step {
      for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == key) sum += kv[2] } }
    END { printf "%.1f", sum + 0 }' "$1"
}

summarise() {
  local name="$1"
  local steps="$workdir/$name.steps"
  local total="$workdir/$name.total"
  local build_cpu=0 configure_cpu=0 build_wall=0
  # fuzz-*: only in the three-build mode (ZARNEL_SHARED_SANITIZER_BUILD=0).
  for step in fuzz-build tsan-build header-check test-build; do
    build_cpu=$(echo "$build_cpu + $(field "$steps" "$step" user) + $(field "$steps" "$step" sys)" | bc)
    build_wall=$(echo "$build_wall + $(field "$steps" "$step" wall)" | bc)
  done
  for step in fuzz-configure tsan-configure test-configure; do
    configure_cpu=$(echo "$configure_cpu + $(field "$steps" "$step" user) + $(field "$steps" "$step" sys)" | bc)
  done
  local test_cpu test_wall total_wall total_cpu header_cpu
  header_cpu=$(echo "$(field "$steps" header-check user) + $(field "$steps" header-check sys)" | bc)
  test_cpu=$(echo "$(field "$steps" ctest user) + $(field "$steps" ctest sys)" | bc)
  test_wall=$(field "$steps" ctest wall)
  total_wall=$(field "$total" total wall)
  total_cpu=$(echo "$(field "$total" total user) + $(field "$total" total sys)" | bc)
  local per_kloc est_build_cpu est_test_cpu est_two_core
  per_kloc=$(echo "scale=2; $build_cpu / ($lines / 1000)" | bc)
  # At <factor> times the code: compile CPU grows with the lines, the tests'
  # CPU is assumed to grow alike; both spread over the cores.
  est_build_cpu=$(echo "$build_cpu * $factor" | bc)
  est_test_cpu=$(echo "$test_cpu * $factor" | bc)
  est_two_core=$(echo "scale=1; ($est_build_cpu + $est_test_cpu + $configure_cpu * $factor) / 2 / 60" | bc)
  {
    local result="passed"
    if [ "$(cat "$workdir/$name.status")" != 0 ]; then result="FAILED (figures of the steps that ran)"; fi
    echo "== $name (commit $commit, cores $cores, $jobs jobs): .ci/run $result"
    echo "lines of C++ compiled:        $lines"
    echo "total wall:                   $(echo "scale=1; $total_wall / 60" | bc) min (CPU $(echo "scale=1; $total_cpu / 60" | bc) min)"
    echo "build wall (all builds):      $(echo "scale=1; $build_wall / 60" | bc) min"
    echo "compile CPU (all builds):     $(echo "scale=1; $build_cpu / 60" | bc) min"
    echo "  of which the header check:  $(echo "scale=1; $header_cpu / 60" | bc) min"
    echo "configure CPU:                $(echo "scale=1; $configure_cpu / 60" | bc) min"
    echo "ctest wall / CPU:             $(echo "scale=1; $test_wall / 60" | bc) / $(echo "scale=1; $test_cpu / 60" | bc) min"
    echo "compile CPU per 1000 lines:   $per_kloc s"
    echo "two-core wall from CPU today: $(echo "scale=1; ($build_cpu + $test_cpu + $configure_cpu) / 2 / 60" | bc) min"
    echo "estimate at ${factor}x code, 2 cores: $est_two_core min (compile CPU $(echo "scale=1; $est_build_cpu / 60" | bc) min, test CPU $(echo "scale=1; $est_test_cpu / 60" | bc) min)"
    echo "per step:"
    sed 's/^/  /' "$steps"
    echo "compiler cache:"
    grep -E "Cacheable calls|Hits|Misses|Direct|Preprocessed" "$workdir/$name.ccache" | sed 's/^/  /'
    echo
  } | tee -a "$report"
}

: > "$report"
run_clone first
summarise first
if [ "$second" = 1 ]; then
  run_clone second
  summarise second
fi

echo "measure-ci: report in $report"
if [ "$keep" = 0 ]; then
  rm -rf "$workdir/first" "$workdir/second"
  if [ "$fresh_cache" = 1 ]; then rm -rf "$cache"; fi
fi
if grep -q FAILED "$report"; then exit 1; fi

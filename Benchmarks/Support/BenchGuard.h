#pragma once
// The main of a benchmark program that runs whole, in any order and with any
// filter: after each benchmark its program's teardown runs (what the
// benchmark shares with others goes) and each leftover check is asked; a
// benchmark that left an engine root or a renderer alive, which would make
// the next benchmark's own refused, is reported failed with the reason, and
// the program then exits with 1. BenchExpect is the in-benchmark check: a
// benchmark whose work did not happen fails loudly instead of reporting a
// time for nothing.

#include <functional>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

namespace benchguard {

struct SLeftoverCheck {
    // Said in the failure: "left <what> alive".
    std::string what;
    std::function<bool()> alive;
};

struct SProgramChecks {
    std::vector<SLeftoverCheck> leftovers;
    // Runs after each benchmark, before the checks.
    std::function<void()> teardown;
};

// Initialises Google Benchmark from the command line, runs the benchmarks it
// selects with the checks, and returns the program's exit code (1 for an
// unknown argument or a failed benchmark).
int RunBenchmarks(int argc, char** argv, const SProgramChecks& checks);

// False, with the benchmark failed and the reason on the error stream, when
// the condition does not hold.
bool BenchExpect(benchmark::State& state, bool condition, const std::string& reason);

}  // namespace benchguard

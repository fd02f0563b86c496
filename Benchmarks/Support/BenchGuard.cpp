// The checking reporter behind benchguard::RunBenchmarks: it wraps the
// reporter of the chosen output format, and after each benchmark runs the
// program's teardown and marks the benchmark's rows failed when something it
// made outlived it.

#include "Benchmarks/Support/BenchGuard.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <memory>

namespace benchguard {
namespace {

class CCheckingReporter : public benchmark::BenchmarkReporter {
public:
    CCheckingReporter(std::unique_ptr<benchmark::BenchmarkReporter> inner, const SProgramChecks& checks)
        : m_Inner(std::move(inner)), m_Checks(checks) {}

    bool ReportContext(const Context& context) override { return m_Inner->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& reports) override {
        if (m_Checks.teardown) m_Checks.teardown();
        std::string failure;
        for (const SLeftoverCheck& check : m_Checks.leftovers)
            if (check.alive && check.alive()) failure += (failure.empty() ? "left " : ", ") + check.what + " alive";
        std::vector<Run> checked = reports;
        for (const Run& run : checked)
            if (run.error_occurred) m_Failed = true;
        if (!failure.empty()) {
            m_Failed = true;
            for (Run& run : checked) {
                run.error_occurred = true;
                run.error_message = run.error_message.empty() ? failure : run.error_message + "; " + failure;
            }
            std::cerr << "BENCHMARK FAILED: " << (reports.empty() ? std::string("?") : reports.front().benchmark_name())
                      << " " << failure << " (later benchmarks would have theirs refused)" << std::endl;
        }
        m_Inner->ReportRuns(checked);
    }

    void Finalize() override { m_Inner->Finalize(); }

    bool Failed() const { return m_Failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_Inner;
    const SProgramChecks& m_Checks;
    bool m_Failed = false;
};

// The format Google Benchmark would print in: its flag, read before
// Initialize takes it off the command line.
std::unique_ptr<benchmark::BenchmarkReporter> ReporterFor(int argc, char** argv) {
    std::string format = "console";
    const char* flag = "--benchmark_format=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) format = argv[i] + std::strlen(flag);
    if (format == "json") return std::make_unique<benchmark::JSONReporter>();
    return std::make_unique<benchmark::ConsoleReporter>();
}

}  // namespace

int RunBenchmarks(int argc, char** argv, const SProgramChecks& checks) {
    CCheckingReporter reporter(ReporterFor(argc, argv), checks);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}

bool BenchExpect(benchmark::State& state, bool condition, const std::string& reason) {
    if (condition) return true;
    std::cerr << "BENCHMARK FAILED: " << reason << std::endl;
    state.SkipWithError(reason.c_str());
    return false;
}

}  // namespace benchguard

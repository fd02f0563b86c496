// Logger costs. The logger reads its targets once, at creation, so each case
// builds its own logger with the configuration it measures (the process
// logger keeps whatever ZK_LOG_CONFIG said).
//
// - Lines per second to the text file ("+file", which keeps the console on,
//   and "-all +file") against fprintf + fflush of the same line.
// - Cost per entry of the default configuration (console only) against
//   snprintf of the same message.
// - A trace nobody takes (the default configuration) through the public
//   entry point, against a plain relaxed load and compare of a mask.
//
// A logger made here is not the process's: it leaves what LogTakes answers
// to the process logger, so the cases run in any order.

#include "Benchmarks/Support/BenchGuard.h"
#include "ZarnelKernel/Source/Utilities/LogTakes.h"
#include "ZarnelKernel/Source/Utilities/LoggerImpl.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "ZarnelKernel/Source/Bench/FrameTimer.cpp";
constexpr const char* kFunction = "zk::FrameTimer::Tick";
constexpr const char* kText = "scene 'Lighthouse' ready";

__attribute__((format(printf, 2, 3))) void Log(zk::Internal::LoggerImpl& logger, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logger.Log(zk::LogKindMessage, kFile, 120, kFunction, 0, format, args);
    va_end(args);
}

// A temporary working directory with an "out" folder for the duration of a
// case; the previous directory is restored afterwards.
class LogFolder {
public:
    LogFolder() {
        m_Previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "zarnel-logbench-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            m_Path = pattern;
            fs::create_directory(m_Path / "out");
            fs::current_path(m_Path);
        }
    }
    ~LogFolder() {
        fs::current_path(m_Previous);
        std::error_code ignored;
        if (!m_Path.empty()) fs::remove_all(m_Path, ignored);
    }
    bool Ready() const { return !m_Path.empty(); }
    fs::path Path() const { return m_Path; }

private:
    fs::path m_Previous;
    fs::path m_Path;
};

void LoggerToTextFile(benchmark::State& state, const char* config) {
    LogFolder folder;
    if (!folder.Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string path;
    {
        zk::Internal::LoggerImpl logger(config);
        int frame = 0;
        for (auto _ : state) Log(logger, "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
        path = logger.TextPath();
    }
    std::error_code missing;
    benchguard::BenchExpect(state, fs::file_size(folder.Path() / path, missing) > 0 && !missing,
                            "no line reached the text file");
    state.SetItemsProcessed(state.iterations());
}

void BM_LoggerTextFile_PlusFile(benchmark::State& state) { LoggerToTextFile(state, "+file"); }
BENCHMARK(BM_LoggerTextFile_PlusFile);

void BM_LoggerTextFile_FileOnly(benchmark::State& state) { LoggerToTextFile(state, "-all +file"); }
BENCHMARK(BM_LoggerTextFile_FileOnly);

// Baseline: the same line with fprintf and a flush per line.
void BM_FprintfFflushPerLine(benchmark::State& state) {
    LogFolder folder;
    std::FILE* file = folder.Ready() ? std::fopen((folder.Path() / "out/plain.txt").c_str(), "w") : nullptr;
    if (!file) {
        state.SkipWithError("cannot open the file");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        std::fprintf(file, "[%-35s][%4d][%-45s][%3d:%02d.%02d]:%s:%d: frame %d took %.2f ms: %s\n", "FrameTimer.cpp",
                     120, kFunction, 0, 0, 0, "I", 0, ++frame, 16.67, kText);
        std::fflush(file);
    }
    std::fclose(file);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FprintfFflushPerLine);

// The default configuration: the message is formatted and queued for the
// console; no text line is built. In bursts that fit the console's ring the
// caller pays formatting, the copy and the hand-over; logging without pause
// fills the ring, and then each entry waits for the console to draw one.
void BM_LoggerDefaultConfiguration_Burst(benchmark::State& state) {
    zk::Internal::LoggerImpl logger(nullptr);
    if (!benchguard::BenchExpect(state, logger.TargetMask() == zk::LogTargetConsole, "no console")) return;
    constexpr int kBurst = 100;
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBurst; ++i) Log(logger, "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the console draws the burst
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_LoggerDefaultConfiguration_Burst);

void BM_LoggerDefaultConfiguration_Sustained(benchmark::State& state) {
    zk::Internal::LoggerImpl logger(nullptr);
    if (!benchguard::BenchExpect(state, logger.TargetMask() == zk::LogTargetConsole, "no console")) return;
    int frame = 0;
    for (auto _ : state) Log(logger, "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoggerDefaultConfiguration_Sustained);

// The same through the public entry point and the process logger (counts the
// instance look-up); meaningful only when ZK_LOG_CONFIG is not set.
void BM_LogMessageEntryPointDefault(benchmark::State& state) {
    if (zk::Logger::Instance()->TargetMask() != zk::LogTargetConsole) {
        state.SkipWithError("ZK_LOG_CONFIG is set; unset it for this case");
        return;
    }
    int frame = 0;
    for (auto _ : state) zk::LogMessage(kFile, 120, kFunction, 0, "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogMessageEntryPointDefault);

// Baseline: formatting the same message only.
void BM_SnprintfSameMessage(benchmark::State& state) {
    char buffer[1024];
    int frame = 0;
    for (auto _ : state) {
        std::snprintf(buffer, sizeof(buffer), "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
        benchmark::DoNotOptimize(buffer);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnprintfSameMessage);

// A logger with every target off returns before formatting.
void BM_LoggerSilenced(benchmark::State& state) {
    zk::Internal::LoggerImpl logger("-all");
    if (!benchguard::BenchExpect(state, logger.KindsTaken() == 0, "the silenced logger takes entries")) return;
    int frame = 0;
    for (auto _ : state) Log(logger, "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoggerSilenced);

// A trace through the public entry point while only the default console
// listens: LogTakes answers no, nothing is formatted.
void BM_LogTraceNobodyTakesEntryPoint(benchmark::State& state) {
    const std::shared_ptr<zk::Internal::LoggerImpl> process = zk::Logger::Instance();
    if (!benchguard::BenchExpect(state, process && !zk::LogTakes(zk::LogKindTrace),
                                 "traces are taken (ZK_LOG_CONFIG set?)"))
        return;
    int frame = 0;
    for (auto _ : state) {
        zk::LogTrace(kFile, 120, kFunction, 0, "frame %d took %.2f ms: %s", ++frame, 16.67, kText);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogTraceNobodyTakesEntryPoint);

// Baseline: a relaxed load of a mask and a compare before formatting.
void BM_PlainMaskCheckBeforeFormat(benchmark::State& state) {
    static std::atomic<unsigned> mask{~(1u << zk::LogKindTrace)};
    char buffer[1024];
    int frame = 0;
    int formatted = 0;
    for (auto _ : state) {
        ++frame;
        if (mask.load(std::memory_order_relaxed) & (1u << zk::LogKindTrace)) {
            std::snprintf(buffer, sizeof(buffer), "frame %d took %.2f ms: %s", frame, 16.67, kText);
            ++formatted;
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(buffer);
    benchguard::BenchExpect(state, formatted == 0, "the mask let a trace through");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainMaskCheckBeforeFormat);

}  // namespace

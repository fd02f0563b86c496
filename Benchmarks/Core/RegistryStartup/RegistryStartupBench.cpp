// Start-up registration with and without the generated classes. Built twice:
// RegistryStartupBenchmarks links the generated classes, and its run also
// starts RegistryStartupBaseline, the same program without them, so both
// figures come from one run. Each process (five of each, the median
// reported) prints the heap its static initialisation left, the time and
// heap of registering every queued class, and the time of its exit
// teardown; the driver adds the wall time of the whole process.

#include "Core/Source/RTTI/RttiSystem.h"

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;

long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One registration, printed as one line of numbers.
int RunOnce() {
    const long long atMain = HeapInUse();
    const auto start = Clock::now();
    const bool registered = zk::CRTTISystem::RegisterStaticTypes();
    const double registerMs = MillisecondsSince(start);
    const long long registerHeap = HeapInUse() - atMain;
    std::printf("%zu %.3f %lld %lld\n", zk::CRTTISystem::GetTypeCount(), registerMs, registerHeap, atMain);
    std::fflush(stdout);
    return registered ? 0 : 1;
}

#ifdef KITREG_STARTUP_BASELINE
struct SFigures {
    double types = 0, registerMs = 0, registerHeap = 0, staticHeap = 0, processMs = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The median figures of kRuns processes of the program.
bool Measure(const std::string& program, SFigures& out) {
    std::vector<double> types, registerMs, registerHeap, staticHeap, processMs;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = Clock::now();
        FILE* pipe = popen((program + " --once").c_str(), "r");
        if (!pipe) return false;
        double t = 0, ms = 0, heap = 0, atMain = 0;
        const int read = std::fscanf(pipe, "%lf %lf %lf %lf", &t, &ms, &heap, &atMain);
        if (pclose(pipe) != 0 || read != 4) return false;
        processMs.push_back(MillisecondsSince(start));
        types.push_back(t);
        registerMs.push_back(ms);
        registerHeap.push_back(heap);
        staticHeap.push_back(atMain);
    }
    out = {Median(types), Median(registerMs), Median(registerHeap), Median(staticHeap), Median(processMs)};
    return true;
}

void Print(const char* label, const SFigures& f) {
    std::printf("%-28s %8.0f types %9.2f ms register %11.0f B register heap %11.0f B static heap %9.2f ms process\n",
                label, f.types, f.registerMs, f.registerHeap, f.staticHeap, f.processMs);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) return RunOnce();
#ifdef KITREG_STARTUP_BASELINE
    SFigures with, without;
    if (!Measure(argv[0], with) || !Measure(KITREG_STARTUP_BASELINE, without)) {
        std::fprintf(stderr, "a measured process failed\n");
        return 1;
    }
    std::printf("Start-up registration, median of %d processes each:\n", kRuns);
    Print("with generated classes", with);
    Print("baseline (none generated)", without);
    const SFigures difference{with.types - without.types, with.registerMs - without.registerMs,
                              with.registerHeap - without.registerHeap, with.staticHeap - without.staticHeap,
                              with.processMs - without.processMs};
    Print("cost of the generated ones", difference);
    return 0;
#else
    return RunOnce();
#endif
}

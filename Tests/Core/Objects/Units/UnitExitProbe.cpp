// A program that outlives the engine's statics: it loads the engine (through
// the probe payload, UnitExitProbePayload.cpp) only after registering its
// exit report, so the report runs after every static of the engine's
// libraries has been destroyed, and prints what the payload's objects then
// read of their classes. Arguments: the payload's path, then class names.
// Run by UnitRegistrationTest.cpp.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

void (*g_UnitExitReport)() = nullptr;

void ReportAfterTheEngine() {
    if (g_UnitExitReport) g_UnitExitReport();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    // Exit runs this after the statics constructed later, the engine's among
    // them.
    std::atexit(&ReportAfterTheEngine);
    void* payload = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!payload) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 3;
    }
    auto run = reinterpret_cast<int (*)(int, char**)>(dlsym(payload, "ZarnelUnitExitProbeRun"));
    g_UnitExitReport = reinterpret_cast<void (*)()>(dlsym(payload, "ZarnelUnitExitProbeReport"));
    if (!run || !g_UnitExitReport) return 4;
    return run(argc - 2, argv + 2);
}

#include "Tests/ZarnelKernel/Profiler/PrivateProfilerSide.h"

#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <mutex>

static_assert(zkprv::kPrivateCopy, "this side must be built against the private copy");

namespace private_profiler {
namespace {

struct Capture : zkprv::ILogListener {
    std::mutex mutex;
    std::vector<ProfilerTest::Entry> entries;
    void OnLogEntry(char kind, const char*, int, const char* function, int level, const char* message) override {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back({kind, level, function, message});
    }
};

}  // namespace

std::vector<ProfilerTest::Entry> SampleAndReport(const char* name) {
    zkprv::Profiler::BeginSample(name);
    zkprv::Profiler::EndSample();
    auto capture = std::make_shared<Capture>();
    zkprv::Internal::AddLogListener(capture);
    zkprv::Profiler::GetProfiler()->ReportImpl();
    zkprv::Internal::RemoveLogListener(capture);
    return capture->entries;
}

}  // namespace private_profiler

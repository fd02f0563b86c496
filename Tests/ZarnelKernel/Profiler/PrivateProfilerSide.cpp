#include "Tests/ZarnelKernel/Profiler/PrivateProfilerSide.h"

#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Profiler/ProfilerDetails.h"

static_assert(zkprv::kPrivateCopy, "this side must be built against the private copy");

namespace private_profiler {

std::vector<ProfilerTest::Entry> SampleAndReport(const char* name) {
    zkprv::Profiler::BeginSample(name);
    zkprv::Profiler::EndSample();
    zkprv::TestSupport::LogCapture capture;
    zkprv::Profiler::GetProfiler()->ReportImpl();
    capture.Stop();
    return ProfilerTest::EntriesOf(capture.Entries());
}

}  // namespace private_profiler

#pragma once
// Helpers shared by the operations that rearrange trees (moves between
// parents and hierarchies, class changes): a profiler section that closes
// itself, so early returns cannot leave a sample open.

#include "ZarnelKernel/Source/Profiler/Profiler.h"

namespace zk {

class CScopedProfilerSample {
public:
    explicit CScopedProfilerSample(const char* name) { Profiler::BeginSample(name); }
    ~CScopedProfilerSample() { Profiler::EndSample(); }
    CScopedProfilerSample(const CScopedProfilerSample&) = delete;
    CScopedProfilerSample& operator=(const CScopedProfilerSample&) = delete;
};

}  // namespace zk

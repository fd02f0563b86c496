#pragma once
// An always-on hierarchical profiler. Code brackets the work it measures with
// BeginSample and EndSample; each thread builds its own tree of named samples
// with their total time and hit counts, and the report at shut-down writes a
// call tree and a flat table per thread to the log.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

namespace ZK_NS {
namespace Internal {
namespace ProfilerDetails {
class ProfilerImpl;
}  // namespace ProfilerDetails
}  // namespace Internal

namespace Profiler {

// Opens a sample named by a short text (at most 127 bytes count; a longer
// name is cut there).
void BeginSample(const char* name);
// Closes the calling thread's most recently opened sample. Must pair with a
// BeginSample of the same thread; an unpaired call is counted and shows in
// the report.
void EndSample();
// A sample open for the lifetime of a scope.
class ScopedSample {
public:
    explicit ScopedSample(const char* name) { BeginSample(name); }
    ~ScopedSample() { EndSample(); }
    ScopedSample(const ScopedSample&) = delete;
    ScopedSample& operator=(const ScopedSample&) = delete;
};
// The profiler of this kernel copy, created on first use. Null once it has
// been destroyed at process exit.
Internal::ProfilerDetails::ProfilerImpl* GetProfiler();

}  // namespace Profiler
}  // namespace ZK_NS

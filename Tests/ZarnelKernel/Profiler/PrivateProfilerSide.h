#pragma once
// The private kernel copy's profiler, behind a plain function: compiled
// against zkprv and called from a translation unit that sees only zk.

#include "Tests/ZarnelKernel/Profiler/ReportParser.h"

#include <vector>

namespace private_profiler {

// Samples the name once on the calling thread through the private copy and
// returns the private copy's whole report.
std::vector<ProfilerTest::Entry> SampleAndReport(const char* name);

}  // namespace private_profiler

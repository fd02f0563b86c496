#pragma once
// Runs a probe program in a working directory of its own with an environment
// of its own (the parent's, sanitizer options included, minus ZK_LOG_CONFIG,
// plus the given variables) and collects its exit status and output.

#include "Tests/Support/TempFolder.h"

#include <string>
#include <vector>

struct ProbeResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Probe tests keep their working folders in one of these.
using ZarnelTest::TempFolder;

ProbeResult RunProbe(const std::string& program, const std::string& workingDirectory,
                     const std::vector<std::string>& environment, const std::vector<std::string>& arguments);

// Names of the entries of a folder, sorted.
std::vector<std::string> ListFolder(const std::string& path);

#pragma once
// Runs a probe program in a working directory of its own with an environment
// of its own (the parent's, sanitizer options included, minus ZK_LOG_CONFIG,
// plus the given variables) and collects its exit status and output.

#include <string>
#include <vector>

struct ProbeResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// A fresh temporary folder, removed by the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

ProbeResult RunProbe(const std::string& program, const std::string& workingDirectory,
                     const std::vector<std::string>& environment,
                     const std::vector<std::string>& arguments);

std::string ReadWholeFile(const std::string& path);
// Names of the entries of a folder, sorted.
std::vector<std::string> ListFolder(const std::string& path);

#pragma once
// Source file and line of code addresses, read from the modules' DWARF line
// tables through libdw when that library is installed. Without it (or
// without debug information) nothing is found and the call-stack walker
// prints frames without file and line.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstdint>
#include <string>

namespace ZK_NS {
namespace Internal {

class SourceLineReader {
public:
    // Reports the process's modules to libdw; cheap when libdw is absent.
    SourceLineReader();
    ~SourceLineReader();
    SourceLineReader(const SourceLineReader&) = delete;
    SourceLineReader& operator=(const SourceLineReader&) = delete;

    bool IsAvailable() const { return m_Session != nullptr; }
    bool Find(uintptr_t address, std::string& file, int& line) const;

private:
    void* m_Session = nullptr;
};

}  // namespace Internal
}  // namespace ZK_NS

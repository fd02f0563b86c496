#pragma once
// The loaded modules of the process and what their files tell about
// symbols: the call-stack walker's view of executables and shared objects.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ZK_NS {
namespace Internal {

struct LoadedModule {
    std::string path;        // file the module was loaded from ("" for the vDSO)
    std::string loaderName;  // the loader's name for it (the path, or e.g. "linux-vdso.so.1")
    uintptr_t bias = 0;      // load bias: run-time address minus file address
    uintptr_t start = 0;     // lowest mapped address of its segments
    size_t size = 0;         // extent of its segments
    std::string buildId;     // GNU build id in hexadecimal, "" when absent
    bool hasDynamicSymbols = false;

    bool Contains(uintptr_t address) const { return address >= start && address - start < size; }
};

// Every module the dynamic loader reports, the executable first.
// Held by the kernel's own dlopen calls and its walks of the loaded-module
// list: the dynamic loader's lock orders them too, but ThreadSanitizer cannot
// see that lock and would report the list's names as raced.
std::mutex& LoadedModulesLock();
std::vector<LoadedModule> ListLoadedModules();

// The module name the walker prints: the file name up to its first '.'.
std::string ShortModuleName(const LoadedModule& module);

// A module's file, mapped read-only for symbol and section look-ups. Every
// offset read from the file is checked against its size.
class ElfImage {
public:
    ElfImage();
    ~ElfImage();
    ElfImage(const ElfImage&) = delete;
    ElfImage& operator=(const ElfImage&) = delete;

    bool Open(const std::string& path);
    bool IsOpen() const { return m_Data != nullptr; }
    bool HasSymbolTable() const { return m_Symbols != 0; }
    bool HasDebugInfo() const { return m_HasDebugInfo; }
    // Name (as stored, usually mangled) of the function covering a file
    // address, from the full symbol table; nullptr when none covers it.
    const char* FindFunction(uintptr_t fileAddress) const;

private:
    const unsigned char* m_Data = nullptr;
    size_t m_Size = 0;
    size_t m_Symbols = 0;  // offset of .symtab, 0 when absent
    size_t m_SymbolCount = 0;
    size_t m_SymbolNames = 0;  // offset and size of its string table
    size_t m_SymbolNamesSize = 0;
    bool m_HasDebugInfo = false;
};

// The separate debug file of a module under /usr/lib/debug/.build-id, when
// installed; "" otherwise.
std::string FindSeparateDebugFile(const LoadedModule& module);

}  // namespace Internal
}  // namespace ZK_NS

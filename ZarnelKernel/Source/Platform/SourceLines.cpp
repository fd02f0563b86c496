#include "ZarnelKernel/Source/Platform/SourceLines.h"

#include "ZarnelKernel/Source/Platform/ElfModules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <mutex>

namespace ZK_NS {
namespace Internal {
namespace {

// The few libdw entry points used, looked up at run time so the engine
// neither needs its headers to build nor the library to run. Only pointers
// to its objects are handled, so they stay opaque here.
using DwarfAddress = uint64_t;
using FindElf = int (*)(void* module, void** user, const char* name, DwarfAddress base, char** fileName, void** elf);
using FindDebugInfo = int (*)(void* module, void** user, const char* name, DwarfAddress base, const char* fileName,
                              const char* debugLink, uint32_t debugLinkCrc, char** debugFileName);

// libdw's callback table, in its order.
struct DwflCallbacks {
    FindElf findElf;
    FindDebugInfo findDebugInfo;
    void* sectionAddress;
    char** debugInfoPath;
};

struct LibDw {
    void* (*begin)(const DwflCallbacks*) = nullptr;
    int (*procReport)(void*, pid_t) = nullptr;
    int (*reportEnd)(void*, void*, void*) = nullptr;
    void* (*getSource)(void*, DwarfAddress) = nullptr;
    const char* (*lineInfo)(void*, DwarfAddress*, int*, int*, uint64_t*, uint64_t*) = nullptr;
    void (*end)(void*) = nullptr;
    FindElf procFindElf = nullptr;
    bool loaded = false;
    // The walk over a module's compile units, for addresses the module's
    // address-range table misses.
    void* (*addrModule)(void*, DwarfAddress) = nullptr;
    void* (*nextUnit)(void*, void*, DwarfAddress*) = nullptr;
    int (*unitHasAddress)(void*, DwarfAddress) = nullptr;
    void* (*unitLine)(void*, DwarfAddress) = nullptr;
    const char* (*lineFile)(void*, uint64_t*, uint64_t*) = nullptr;
    int (*lineNumber)(void*, int*) = nullptr;
    bool unitWalk = false;
};

template <typename T>
bool Resolve(void* library, const char* name, T& target) {
    target = reinterpret_cast<T>(dlsym(library, name));
    return target != nullptr;
}

// Loaded once per process and kept: sessions come and go, the library stays.
const LibDw& GetLibDw() {
    static LibDw lib;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = nullptr;
        {
            std::lock_guard<std::mutex> guard(LoadedModulesLock());
            library = dlopen("libdw.so.1", RTLD_NOW | RTLD_LOCAL);
        }
        if (!library) return;
        lib.loaded =
            Resolve(library, "dwfl_begin", lib.begin) && Resolve(library, "dwfl_linux_proc_report", lib.procReport) &&
            Resolve(library, "dwfl_report_end", lib.reportEnd) && Resolve(library, "dwfl_getsrc", lib.getSource) &&
            Resolve(library, "dwfl_lineinfo", lib.lineInfo) && Resolve(library, "dwfl_end", lib.end) &&
            Resolve(library, "dwfl_linux_proc_find_elf", lib.procFindElf);
        lib.unitWalk =
            lib.loaded && Resolve(library, "dwfl_addrmodule", lib.addrModule) &&
            Resolve(library, "dwfl_module_nextcu", lib.nextUnit) &&
            Resolve(library, "dwarf_haspc", lib.unitHasAddress) && Resolve(library, "dwarf_getsrc_die", lib.unitLine) &&
            Resolve(library, "dwarf_linesrc", lib.lineFile) && Resolve(library, "dwarf_lineno", lib.lineNumber);
    });
    return lib;
}

// Debug information is taken only from the module files themselves: no
// search for separate files, and above all no download from a debug server
// while a crash is being reported.
int NoSeparateDebugInfo(void*, void**, const char*, DwarfAddress, const char*, const char*, uint32_t, char**) {
    return -1;
}

// The line of an address found through the compile unit whose ranges hold
// it. libdw finds the unit through the module's .debug_aranges table, which
// clang leaves out unless asked and, with -fsanitize=function, writes
// starting after a section's first function; the units' own ranges are
// complete.
bool FindThroughUnits(const LibDw& lib, void* session, uintptr_t address, std::string& file, int& line) {
    if (!lib.unitWalk) return false;
    void* module = lib.addrModule(session, address);
    if (!module) return false;
    DwarfAddress bias = 0;
    for (void* unit = lib.nextUnit(module, nullptr, &bias); unit; unit = lib.nextUnit(module, unit, &bias)) {
        const DwarfAddress unitAddress = address - bias;
        if (lib.unitHasAddress(unit, unitAddress) != 1) continue;
        void* entry = lib.unitLine(unit, unitAddress);
        if (!entry) return false;
        int foundLine = 0;
        const char* foundFile = lib.lineFile(entry, nullptr, nullptr);
        if (!foundFile || !*foundFile || lib.lineNumber(entry, &foundLine) != 0 || foundLine <= 0) return false;
        file = foundFile;
        line = foundLine;
        return true;
    }
    return false;
}

}  // namespace

SourceLineReader::SourceLineReader() {
    const LibDw& lib = GetLibDw();
    if (!lib.loaded) return;
    static const DwflCallbacks callbacks = {lib.procFindElf, NoSeparateDebugInfo, nullptr, nullptr};
    void* session = lib.begin(&callbacks);
    if (!session) return;
    if (lib.procReport(session, getpid()) != 0 || lib.reportEnd(session, nullptr, nullptr) != 0) {
        lib.end(session);
        return;
    }
    m_Session = session;
}

SourceLineReader::~SourceLineReader() {
    if (m_Session) GetLibDw().end(m_Session);
}

bool SourceLineReader::Find(uintptr_t address, std::string& file, int& line) const {
    if (!m_Session) return false;
    const LibDw& lib = GetLibDw();
    void* entry = lib.getSource(m_Session, address);
    if (!entry) return FindThroughUnits(lib, m_Session, address, file, line);
    int foundLine = 0;
    const char* foundFile = lib.lineInfo(entry, nullptr, &foundLine, nullptr, nullptr, nullptr);
    if (!foundFile || !*foundFile || foundLine <= 0) return false;
    file = foundFile;
    line = foundLine;
    return true;
}

}  // namespace Internal
}  // namespace ZK_NS

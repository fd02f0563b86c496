#include "ZarnelKernel/Source/Platform/CallStack.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include "ZarnelKernel/Source/Platform/ElfModules.h"
#include "ZarnelKernel/Source/Platform/SourceLines.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ZK_NS {
namespace Internal {

CustomOutput::~CustomOutput() = default;
void CustomOutput::OnSetupLine(const char*) {}
void CustomOutput::OnSecondLine(const char*) {}
void CustomOutput::OnFrameLine(const char*) {}
void CustomOutput::OnErrorLine(const char*) {}
void CustomOutput::OnGeneralLine(const char*) {}

namespace {

constexpr int kMaxFrames = 128;
constexpr const char* kNoFile = "(filename not available)";
constexpr const char* kNoModule = "(module-name not available)";
constexpr const char* kNoFunction = "(function-name not available)";

std::string CurrentUserName() {
    passwd entry;
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string Demangle(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status != 0 || !plain) return name;
    std::string text(plain);
    std::free(plain);
    return text;
}

// The loaded modules with their files opened on demand for symbol look-ups.
class ModuleTable {
public:
    ModuleTable() : m_Modules(ListLoadedModules()), m_Images(m_Modules.size()), m_DebugImages(m_Modules.size()) {}

    const std::vector<LoadedModule>& Modules() const { return m_Modules; }

    const LoadedModule* Find(uintptr_t address, size_t* index) const {
        for (size_t i = 0; i < m_Modules.size(); ++i) {
            if (m_Modules[i].Contains(address)) {
                *index = i;
                return &m_Modules[i];
            }
        }
        return nullptr;
    }

    const ElfImage& Image(size_t index) { return Open(m_Images, index, m_Modules[index].path); }
    // The separately installed debug file, which keeps the symbols that the
    // shipped library had stripped.
    const ElfImage& DebugImage(size_t index) {
        return Open(m_DebugImages, index, FindSeparateDebugFile(m_Modules[index]));
    }

private:
    static const ElfImage& Open(std::vector<std::unique_ptr<ElfImage>>& images, size_t index, const std::string& path) {
        if (!images[index]) {
            images[index] = std::make_unique<ElfImage>();
            images[index]->Open(path);
        }
        return *images[index];
    }

    std::vector<LoadedModule> m_Modules;
    std::vector<std::unique_ptr<ElfImage>> m_Images;
    std::vector<std::unique_ptr<ElfImage>> m_DebugImages;
};

std::string SetupLine(int options) {
    char folder[4096];
    const ssize_t length = readlink("/proc/self/exe", folder, sizeof(folder) - 1);
    std::string searchPath;
    if (length > 0) {
        std::string exe(folder, static_cast<size_t>(length));
        const size_t slash = exe.rfind('/');
        searchPath = (slash == std::string::npos ? exe : exe.substr(0, slash)) + ";";
    }
    searchPath += "/usr/lib/debug";
    return StringFormat("SymInit: Symbol-SearchPath: '%s', symOptions: %d, UserName: '%s'\n", searchPath.c_str(),
                        options, CurrentUserName().c_str());
}

bool SystemLine(std::string& line) {
    utsname system;
    if (uname(&system) != 0) return false;
    int major = 0, minor = 0, patch = 0;
    std::sscanf(system.release, "%d.%d.%d", &major, &minor, &patch);
    const std::string description = std::string(system.sysname) + " " + system.machine + " " + system.version;
    line = StringFormat("OS-Version: %d.%d.%d (%s) 0x%x-0x%x\n", major, minor, patch, description.c_str(), 0u, 0u);
    return true;
}

std::string ModuleLine(const LoadedModule& module, const ElfImage& image) {
    const char* symbolType = "-nosymbols-";
    std::string debugFile;
    if (image.HasDebugInfo()) {
        symbolType = "DWARF";
        debugFile = module.path;
    } else if (!(debugFile = FindSeparateDebugFile(module)).empty()) {
        symbolType = "DWARF";
    } else if (image.HasSymbolTable()) {
        symbolType = "SYM";
    } else if (module.hasDynamicSymbols) {
        symbolType = "-exported-";
    }
    return StringFormat("%s:%s (%p), size: %d (result: %d), SymType: '%s', PDB: '%s'\n", module.loaderName.c_str(),
                        ShortModuleName(module).c_str(), reinterpret_cast<void*>(module.start),
                        static_cast<int>(module.size), 0, symbolType, debugFile.c_str());
}

std::string ErrorLine(const char* what, int code, const void* address) {
    return StringFormat("ERROR: %s, GetLastError: %d (Address: %p)\n", what, code, address);
}

// The function covering an address: the dynamic symbol dladdr finds when it
// really covers the address, else the full symbol table of the module file
// (functions with internal linkage are only there) or of its debug file.
std::string FindFunctionName(uintptr_t address, const LoadedModule* module, size_t moduleIndex, ModuleTable& table) {
    Dl_info info;
    void* entry = nullptr;
    if (dladdr1(reinterpret_cast<void*>(address), &info, &entry, RTLD_DL_SYMENT) && info.dli_sname && info.dli_saddr &&
        entry) {
        const ElfW(Sym)* symbol = static_cast<const ElfW(Sym)*>(entry);
        const uintptr_t offset = address - reinterpret_cast<uintptr_t>(info.dli_saddr);
        if (offset < symbol->st_size || (symbol->st_size == 0 && offset == 0)) return Demangle(info.dli_sname);
    }
    if (!module) return std::string();
    const uintptr_t fileAddress = address - module->bias;
    const char* name = table.Image(moduleIndex).FindFunction(fileAddress);
    if (!name && !table.Image(moduleIndex).HasSymbolTable())
        name = table.DebugImage(moduleIndex).FindFunction(fileAddress);
    return name ? Demangle(name) : std::string();
}

}  // namespace

StackWalker::StackWalker(int options) : m_Options(options) {}

void StackWalker::Write(int kind, const char* text) {
    if (!m_Output) return;
    switch (kind) {
        case CallStackKindSetup:
            m_Output->OnSetupLine(text);
            break;
        case CallStackKindSecond:
            m_Output->OnSecondLine(text);
            break;
        case CallStackKindFrames:
            m_Output->OnFrameLine(text);
            break;
        case CallStackKindErrors:
            m_Output->OnErrorLine(text);
            break;
        default:
            m_Output->OnGeneralLine(text);
            break;
    }
}

void StackWalker::ShowCallstack(uint32_t threadId, const CallStackContext& context) {
    ModuleTable table;
    if (!m_ModulesWritten) {
        m_ModulesWritten = true;
        Write(CallStackKindSetup, SetupLine(m_Options).c_str());
        std::string system;
        if (SystemLine(system))
            Write(CallStackKindSetup, system.c_str());
        else
            Write(CallStackKindErrors, ErrorLine("uname", errno, nullptr).c_str());
        for (size_t i = 0; i < table.Modules().size(); ++i)
            Write(CallStackKindSetup, ModuleLine(table.Modules()[i], table.Image(i)).c_str());
    }

    if (threadId != 0 && threadId != static_cast<uint32_t>(gettid())) {
        Write(CallStackKindErrors, ErrorLine("StackWalk (other thread)", ENOTSUP, nullptr).c_str());
        return;
    }
    if (context.frameCount <= 0 || !context.frames) {
        Write(CallStackKindErrors, ErrorLine("backtrace", 0, nullptr).c_str());
        return;
    }

    const SourceLineReader lines;
    for (int i = 0; i < context.frameCount; ++i) {
        void* frame = context.frames[i];
        // A return address points after its call; look up the call itself.
        const uintptr_t address = reinterpret_cast<uintptr_t>(frame) - ((i == 0 && context.firstIsFault) ? 0 : 1);
        size_t moduleIndex = 0;
        const LoadedModule* module = table.Find(address, &moduleIndex);
        if (!module) Write(CallStackKindErrors, ErrorLine("dladdr", 0, frame).c_str());

        std::string function = FindFunctionName(address, module, moduleIndex, table);
        if (module && function.empty()) Write(CallStackKindErrors, ErrorLine("FindSymbol", 0, frame).c_str());
        const char* functionText = function.empty() ? kNoFunction : function.c_str();

        std::string file;
        int line = 0;
        if (lines.Find(address, file, line)) {
            Write(CallStackKindFrames, StringFormat("%s (%d): %s\n", file.c_str(), line, functionText).c_str());
        } else {
            const std::string moduleName = module ? ShortModuleName(*module) : std::string();
            Write(CallStackKindFrames,
                  StringFormat("%p (%s): %s: %s\n", frame, moduleName.empty() ? kNoModule : moduleName.c_str(), kNoFile,
                               functionText)
                      .c_str());
        }
    }
}

}  // namespace Internal

__attribute__((noinline)) std::string GetCallStackText(int kinds, uint32_t threadId, const CallStackContext* context) {
    Internal::CustomStackWalkerOutput output(kinds);
    void* frames[Internal::kMaxFrames];
    CallStackContext fromHere;
    if (!context) {
        // Start at our caller: skip this function (and, in sanitizer builds,
        // the backtrace interceptor).
        const int count = backtrace(frames, Internal::kMaxFrames);
        const void* caller = __builtin_return_address(0);
        int first = 0;
        for (int i = 0; i < count; ++i) {
            if (frames[i] == caller) {
                first = i;
                break;
            }
        }
        fromHere.frames = frames + first;
        fromHere.frameCount = count - first;
        context = &fromHere;
    }
    Internal::StackWalker walker(Internal::StackWalker::kAllOptions);
    walker.SetOutput(&output);
    walker.ShowCallstack(threadId, *context);
    return output.GetText();
}

}  // namespace ZK_NS

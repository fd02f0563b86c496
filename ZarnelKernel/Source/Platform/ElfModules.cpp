#include "ZarnelKernel/Source/Platform/ElfModules.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace ZK_NS {
namespace Internal {
namespace {

using Ehdr = ElfW(Ehdr);
using Shdr = ElfW(Shdr);
using Sym = ElfW(Sym);
using Nhdr = ElfW(Nhdr);

std::string ExecutablePath() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0) return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

std::string HexBytes(const unsigned char* bytes, size_t count) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 15]);
    }
    return text;
}

// The GNU build id from a loaded PT_NOTE segment.
std::string ReadBuildId(const unsigned char* notes, size_t size) {
    size_t offset = 0;
    while (offset + sizeof(Nhdr) <= size) {
        const Nhdr* note = reinterpret_cast<const Nhdr*>(notes + offset);
        const size_t nameSize = (note->n_namesz + 3u) & ~size_t{3};
        const size_t descSize = (note->n_descsz + 3u) & ~size_t{3};
        const size_t name = offset + sizeof(Nhdr);
        const size_t desc = name + nameSize;
        if (desc + note->n_descsz > size) break;
        if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(notes + name, "GNU", 4) == 0)
            return HexBytes(notes + desc, note->n_descsz);
        offset = desc + descSize;
    }
    return std::string();
}

int CollectModule(dl_phdr_info* info, size_t, void* data) {
    auto& modules = *static_cast<std::vector<LoadedModule>*>(data);
    LoadedModule module;
    module.bias = info->dlpi_addr;
    module.loaderName = info->dlpi_name ? info->dlpi_name : "";
    if (modules.empty() && module.loaderName.empty()) {
        module.path = ExecutablePath();
        module.loaderName = module.path;
    } else if (!module.loaderName.empty() && module.loaderName[0] == '/') {
        module.path = module.loaderName;
    }
    uintptr_t low = UINTPTR_MAX;
    uintptr_t high = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD) {
            low = std::min<uintptr_t>(low, segment.p_vaddr);
            high = std::max<uintptr_t>(high, segment.p_vaddr + segment.p_memsz);
        } else if (segment.p_type == PT_DYNAMIC) {
            module.hasDynamicSymbols = true;
        } else if (segment.p_type == PT_NOTE && module.buildId.empty()) {
            module.buildId =
                ReadBuildId(reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr), segment.p_memsz);
        }
    }
    if (high <= low) return 0;
    module.start = info->dlpi_addr + low;
    module.size = high - low;
    modules.push_back(std::move(module));
    return 0;
}

bool InRange(size_t offset, size_t length, size_t total) { return offset <= total && length <= total - offset; }

}  // namespace

std::mutex& LoadedModulesLock() {
    static std::mutex lock;
    return lock;
}

std::vector<LoadedModule> ListLoadedModules() {
    std::vector<LoadedModule> modules;
    std::lock_guard<std::mutex> guard(LoadedModulesLock());
    dl_iterate_phdr(CollectModule, &modules);
    return modules;
}

std::string ShortModuleName(const LoadedModule& module) {
    const std::string& name = module.loaderName;
    const size_t slash = name.rfind('/');
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = file.find('.');
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

ElfImage::ElfImage() = default;

ElfImage::~ElfImage() {
    if (m_Data) munmap(const_cast<unsigned char*>(m_Data), m_Size);
}

bool ElfImage::Open(const std::string& path) {
    if (m_Data || path.empty()) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status;
    void* mapping = MAP_FAILED;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<size_t>(status.st_size) >= sizeof(Ehdr))
        mapping = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapping == MAP_FAILED) return false;
    m_Data = static_cast<const unsigned char*>(mapping);
    m_Size = static_cast<size_t>(status.st_size);

    const Ehdr* header = reinterpret_cast<const Ehdr*>(m_Data);
    if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_shentsize != sizeof(Shdr) ||
        !InRange(header->e_shoff, size_t{header->e_shnum} * sizeof(Shdr), m_Size) ||
        header->e_shstrndx >= header->e_shnum)
        return true;  // mapped, but nothing to look up in
    const Shdr* sections = reinterpret_cast<const Shdr*>(m_Data + header->e_shoff);
    const Shdr& names = sections[header->e_shstrndx];
    if (!InRange(names.sh_offset, names.sh_size, m_Size)) return true;
    for (size_t i = 0; i < header->e_shnum; ++i) {
        const Shdr& section = sections[i];
        if (section.sh_name < names.sh_size) {
            const char* name = reinterpret_cast<const char*>(m_Data + names.sh_offset + section.sh_name);
            const size_t room = names.sh_size - section.sh_name;
            if (strnlen(name, room) < room && std::strcmp(name, ".debug_info") == 0 && section.sh_type != SHT_NOBITS)
                m_HasDebugInfo = true;
        }
        if (section.sh_type != SHT_SYMTAB || section.sh_entsize != sizeof(Sym) || section.sh_link >= header->e_shnum)
            continue;
        const Shdr& strings = sections[section.sh_link];
        if (!InRange(section.sh_offset, section.sh_size, m_Size) ||
            !InRange(strings.sh_offset, strings.sh_size, m_Size) || section.sh_offset == 0)
            continue;
        m_Symbols = section.sh_offset;
        m_SymbolCount = section.sh_size / sizeof(Sym);
        m_SymbolNames = strings.sh_offset;
        m_SymbolNamesSize = strings.sh_size;
    }
    return true;
}

const char* ElfImage::FindFunction(uintptr_t fileAddress) const {
    if (!m_Symbols) return nullptr;
    const Sym* symbols = reinterpret_cast<const Sym*>(m_Data + m_Symbols);
    const Sym* best = nullptr;
    for (size_t i = 0; i < m_SymbolCount; ++i) {
        const Sym& symbol = symbols[i];
        const int type = ELF64_ST_TYPE(symbol.st_info);
        if ((type != STT_FUNC && type != STT_GNU_IFUNC) || symbol.st_shndx == SHN_UNDEF) continue;
        if (fileAddress < symbol.st_value) continue;
        const uintptr_t offset = fileAddress - symbol.st_value;
        if (offset < symbol.st_size || (symbol.st_size == 0 && offset == 0)) {
            best = &symbol;
            break;
        }
    }
    if (!best || best->st_name >= m_SymbolNamesSize) return nullptr;
    const char* name = reinterpret_cast<const char*>(m_Data + m_SymbolNames + best->st_name);
    const size_t room = m_SymbolNamesSize - best->st_name;
    if (strnlen(name, room) >= room || *name == '\0') return nullptr;
    return name;
}

std::string FindSeparateDebugFile(const LoadedModule& module) {
    if (module.buildId.size() < 4) return std::string();
    const std::string path =
        "/usr/lib/debug/.build-id/" + module.buildId.substr(0, 2) + "/" + module.buildId.substr(2) + ".debug";
    return access(path.c_str(), R_OK) == 0 ? path : std::string();
}

}  // namespace Internal
}  // namespace ZK_NS

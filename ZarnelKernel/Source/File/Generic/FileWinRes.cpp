#include "ZarnelKernel/Source/File/Generic/FileWinRes.h"

#if ZK_PRIVATE_COPY

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace ZK_NS {
namespace {

struct Resource {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

// Resource names and types match without regard to ASCII letter case, as
// resource look-ups do on the platform the data comes from.
std::string Fold(const std::string& text) {
    std::string folded = text;
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

struct ResourceTable {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Resource> resources;
};

ResourceTable& Table() {
    static ResourceTable table;
    return table;
}

bool FindResource(const std::string& name, const std::string& type, Resource& out) {
    ResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.resources.find({Fold(name), Fold(type)});
    if (found == table.resources.end()) return false;
    out = found->second;
    return true;
}

}  // namespace

void Internal::RegisterEmbeddedResource(const std::string& name, const std::string& type, const void* data,
                                        uint32_t size) {
    ResourceTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.resources[{Fold(name), Fold(type)}] = Resource{static_cast<const uint8_t*>(data), size};
}

std::shared_ptr<FileInterface> FileWinRes::Create(const std::string& path, int mode) {
    auto file = std::make_shared<FileWinRes>();
    if (!file->Initialize(path, mode)) return nullptr;
    return file;
}

bool FileWinRes::Initialize(const std::string& path, int mode) {
    if (mode != FileModeRead) return false;
    const size_t first = path.find(':');
    if (first == std::string::npos || first == 0) return false;
    const std::string name = path.substr(0, first);
    std::string type = path.substr(first + 1);
    const size_t second = type.find(':');
    if (second != std::string::npos) {
        const std::string module = type.substr(second + 1);
        type.resize(second);
        if (module.empty() || module.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        // Only the executable's own resources are embedded: its handle is 0.
        if (module.find_first_not_of('0') != std::string::npos) return false;
    }
    Resource resource;
    if (!FindResource(name, type, resource)) return false;
    m_Data = resource.data;
    m_Size = resource.size;
    m_Position = 0;
    return true;
}

void FileWinRes::Close() {
    m_Data = nullptr;
    m_Size = 0;
    m_Position = 0;
}

bool FileWinRes::SetSize(uint32_t) { return false; }
uint32_t FileWinRes::GetSize() { return m_Size; }
bool FileWinRes::IsEOF() { return m_Position == m_Size; }

bool FileWinRes::Seek(int32_t offset, int origin) {
    int64_t target;
    if (origin == SeekCurrent)
        target = int64_t(m_Position) + offset;
    else if (origin == SeekEnd)
        target = int64_t(m_Size) + offset;
    else
        target = offset;
    if (target < 0 || target > int64_t(m_Size)) return false;
    m_Position = static_cast<uint32_t>(target);
    return true;
}

uint32_t FileWinRes::Tell() { return m_Position; }

int FileWinRes::GetChar() {
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

int FileWinRes::PutChar(int) { return -1; }

uint32_t FileWinRes::Read(void* buffer, uint32_t count) {
    const uint32_t n = std::min(count, m_Size - m_Position);
    if (n) {
        std::memcpy(buffer, m_Data + m_Position, n);
        m_Position += n;
    }
    return n;
}

uint32_t FileWinRes::Write(const void*, uint32_t) { return 0; }
void FileWinRes::Flush() {}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

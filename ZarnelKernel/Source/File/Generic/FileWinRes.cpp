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
    m_data = resource.data;
    m_size = resource.size;
    m_position = 0;
    return true;
}

void FileWinRes::Close() {
    m_data = nullptr;
    m_size = 0;
    m_position = 0;
}

bool FileWinRes::SetSize(uint32_t) { return false; }
uint32_t FileWinRes::GetSize() { return m_size; }
bool FileWinRes::IsEOF() { return m_position == m_size; }

bool FileWinRes::Seek(int32_t offset, int origin) {
    int64_t target;
    if (origin == SeekCurrent)
        target = int64_t(m_position) + offset;
    else if (origin == SeekEnd)
        target = int64_t(m_size) + offset;
    else
        target = offset;
    if (target < 0 || target > int64_t(m_size)) return false;
    m_position = static_cast<uint32_t>(target);
    return true;
}

uint32_t FileWinRes::Tell() { return m_position; }

int FileWinRes::GetChar() {
    uint8_t byte = 0;
    return Read(&byte, 1) == 1 ? byte : -1;
}

int FileWinRes::PutChar(int) { return -1; }

uint32_t FileWinRes::Read(void* buffer, uint32_t count) {
    const uint32_t n = std::min(count, m_size - m_position);
    if (n) {
        std::memcpy(buffer, m_data + m_position, n);
        m_position += n;
    }
    return n;
}

uint32_t FileWinRes::Write(const void*, uint32_t) { return 0; }
void FileWinRes::Flush() {}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/File/Steam/SteamFile.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/File/Steam/Steam.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace ZK_NS {
namespace Internal {
namespace {

constexpr size_t kWriteReserve = 8192;
// The remote storage takes sizes as signed 32-bit counts.
constexpr size_t kMaxCloudFileSize = INT32_MAX;

}  // namespace

std::shared_ptr<IStream> SteamFile::Create(const std::string& name, int mode) {
    std::shared_ptr<SteamFile> file(new SteamFile());
    if (!file->Initialize(name, mode)) return nullptr;
    return file;
}

SteamFile::~SteamFile() { Close(); }

bool SteamFile::Initialize(const std::string& name, int mode) {
    std::shared_ptr<SteamImpl> steam = Steam::GetInstance();
    if (!steam) return false;
    std::vector<uint8_t> buffer;
    if (mode == ModeRead) {
        if (!steam->CloudFileExists(name)) return false;
        int size = steam->CloudFileSize(name);
        if (size > 0) {
            buffer.resize(static_cast<size_t>(size));
            int read = steam->CloudFileRead(name, buffer.data(), size);
            if (read <= 0) return false;
            buffer.resize(std::min(static_cast<size_t>(read), buffer.size()));
        }
    } else if (mode == ModeWrite) {
        buffer.reserve(kWriteReserve);
    } else {
        ZK_LOG_ERROR(0, "SteamFile: Unsupported open mode.");
        return false;
    }
    m_Steam = std::move(steam);
    m_Name = name;
    m_DisplayName = "cloud:" + name;
    m_Mode = mode;
    m_Buffer = std::move(buffer);
    m_Position = 0;
    m_Open = true;
    return true;
}

void SteamFile::Close() {
    if (!m_Open) return;
    m_Open = false;
    if (m_Mode == ModeWrite && !m_Buffer.empty() &&
        !m_Steam->CloudFileWrite(m_Name, m_Buffer.data(), static_cast<int>(m_Buffer.size())))
        ZK_LOG_ERROR(0, "SteamFile: Failed to write \"%s\" to remote file system.", m_Name.c_str());
    m_Buffer.clear();
    m_Buffer.shrink_to_fit();
    m_Position = 0;
    m_Steam.reset();
}

uint32_t SteamFile::Read(void* buffer, uint32_t count) {
    if (!CanRead() || m_Position >= m_Buffer.size()) return 0;
    uint32_t n = static_cast<uint32_t>(std::min<size_t>(count, m_Buffer.size() - m_Position));
    std::memcpy(buffer, m_Buffer.data() + m_Position, n);
    m_Position += n;
    return n;
}

uint32_t SteamFile::Write(const void* buffer, uint32_t count) {
    if (!CanWrite() || count == 0) return 0;
    size_t end = size_t(m_Position) + count;
    if (end > kMaxCloudFileSize) return 0;
    if (end > m_Buffer.size()) m_Buffer.resize(end);
    std::memcpy(m_Buffer.data() + m_Position, buffer, count);
    m_Position = static_cast<uint32_t>(end);
    return count;
}

int SteamFile::WriteByte(uint8_t byte) { return Write(&byte, 1) == 1 ? byte : -1; }

bool SteamFile::Seek(int32_t offset, int origin) {
    if (!m_Open) return false;
    int64_t target = 0;
    switch (origin) {
        case SeekBegin:
            target = offset;
            break;
        case SeekCurrent:
            target = int64_t(m_Position) + offset;
            break;
        case SeekEnd:
            target = int64_t(m_Buffer.size()) + offset;
            break;
        default:
            return false;
    }
    if (target < 0 || target > int64_t(m_Buffer.size())) return false;
    m_Position = static_cast<uint32_t>(target);
    return true;
}

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

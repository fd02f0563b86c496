#include "Audio/Source/Audio2/Audio2FileSystem.h"

#include "Core/Source/FileSystem/IFileSystem.h"

#include <algorithm>
#include <climits>

namespace zk {

CAudio2File::CAudio2File(const std::string& name, const std::shared_ptr<IFileSystem>& fileSystem) {
    if (!fileSystem) return;
    m_Reader = fileSystem->ReadStream(name, false);
    if (m_Reader) m_Stream = m_Reader->GetStream();
}

int32_t CAudio2File::GetSize() {
    if (!m_Stream) return 0;
    const uint32_t size = m_Stream->GetSize();
    return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
}

int32_t CAudio2File::Tell() { return m_Stream ? static_cast<int32_t>(m_Stream->Tell()) : 0; }

std::string CAudio2File::GetName() {
    const char* name = m_Stream ? m_Stream->GetName() : nullptr;
    return name ? name : "";
}

uint32_t CAudio2File::Read(void* destination, uint32_t count) {
    if (!m_Stream || !destination) return 0;
    return m_Stream->Read(destination, count);
}

bool CAudio2File::Skip(uint32_t count) {
    if (!m_Stream) return false;
    const int64_t target = int64_t(Tell()) + count;
    if (target > GetSize()) return false;
    return SeekTo(static_cast<int32_t>(target)) == 0;
}

int32_t CAudio2File::Seek(int32_t offset, int32_t origin) {
    if (!m_Stream) return -1;
    switch (origin) {
        case 0:
            return SeekTo(offset);
        case 1:
            return SeekTo(static_cast<int32_t>(std::clamp<int64_t>(int64_t(Tell()) + offset, -1, INT32_MAX)));
        // Counted from the end as the C library does (the offset is added),
        // so both file kinds behave alike for the decoders.
        case 2:
            return SeekTo(static_cast<int32_t>(std::clamp<int64_t>(int64_t(GetSize()) + offset, -1, INT32_MAX)));
        default:
            return -1;
    }
}

int32_t CAudio2File::SeekTo(int32_t position) {
    if (!m_Stream || position < 0 || position > GetSize()) return -1;
    return m_Stream->Seek(position, 0) ? 0 : -1;
}

std::shared_ptr<IAudioFile> CAudio2FileSystem::OpenFile(const std::string& name) {
    if (!m_FileSystem) return {};
    auto file = std::make_shared<CAudio2File>(name, m_FileSystem);
    if (!file->IsOpen()) return {};
    return file;
}

}  // namespace zk

#include "Audio/Source/Audio2/AudioFile.h"

#include <climits>

namespace zk {

cAudioFile::~cAudioFile() { Close(); }

bool cAudioFile::Open(const std::string& path) {
    Close();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    // Sizes are 32-bit signed: a larger file is refused rather than misread.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || size > INT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return false;
    }
    m_File = file;
    m_Size = static_cast<int32_t>(size);
    m_Name = path;
    return true;
}

void cAudioFile::Close() {
    if (m_File) std::fclose(m_File);
    m_File = nullptr;
    m_Size = 0;
    m_Name.clear();
}

int32_t cAudioFile::Tell() {
    if (!m_File) return 0;
    return static_cast<int32_t>(std::ftell(m_File));
}

uint32_t cAudioFile::Read(void* destination, uint32_t count) {
    if (!m_File || !destination) return 0;
    return static_cast<uint32_t>(std::fread(destination, 1, count, m_File));
}

bool cAudioFile::Skip(uint32_t count) {
    if (!m_File) return false;
    const int64_t target = int64_t(Tell()) + count;
    if (target > m_Size) return false;
    return SeekTo(static_cast<int32_t>(target)) == 0;
}

int32_t cAudioFile::Seek(int32_t offset, int32_t origin) {
    if (!m_File) return -1;
    int whence;
    switch (origin) {
        case 0:
            whence = SEEK_SET;
            break;
        case 1:
            whence = SEEK_CUR;
            break;
        case 2:
            whence = SEEK_END;
            break;
        default:
            return -1;
    }
    return std::fseek(m_File, offset, whence) == 0 ? 0 : -1;
}

int32_t cAudioFile::SeekTo(int32_t position) { return Seek(position, 0); }

std::shared_ptr<IAudioFile> cAudioFileSystem::OpenFile(const std::string& path) {
    auto file = std::make_shared<cAudioFile>();
    if (!file->Open(path)) return {};
    return file;
}

}  // namespace zk

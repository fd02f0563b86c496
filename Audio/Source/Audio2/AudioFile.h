#pragma once
// Sound files read by path through the C library's buffered files: the
// audio system's default file system until the device installs the engine's.

#include "Audio/Source/Audio2/AudioInterfaces.h"

#include <cstdio>

namespace zk {

class cAudioFile : public IAudioFile {
public:
    cAudioFile() = default;
    ~cAudioFile() override;
    cAudioFile(const cAudioFile&) = delete;
    cAudioFile& operator=(const cAudioFile&) = delete;

    bool IsOpen() override { return m_File != nullptr; }
    int32_t GetSize() override { return m_Size; }
    int32_t Tell() override;
    std::string GetName() override { return m_Name; }
    uint32_t Read(void* destination, uint32_t count) override;
    bool Skip(uint32_t count) override;
    int32_t Seek(int32_t offset, int32_t origin) override;
    int32_t SeekTo(int32_t position) override;

    bool Open(const std::string& path);
    void Close();

private:
    FILE* m_File = nullptr;
    int32_t m_Size = 0;
    std::string m_Name;
};

class cAudioFileSystem : public IAudioFileSystem {
public:
    std::shared_ptr<IAudioFile> OpenFile(const std::string& path) override;
};

}  // namespace zk

#pragma once
// Sound files read through the engine's file system, so sounds are found in
// the game folders and in resource packages like every other asset. No
// locking of their own: streamed files are read under the audio system's
// lock.

#include "Audio/Source/Audio2/AudioInterfaces.h"
#include "ZarnelKernel/Source/IO/Stream.h"

namespace zk {

class IFileSystem;

class CAudio2File : public IAudioFile {
public:
    CAudio2File(const std::string& name, const std::shared_ptr<IFileSystem>& fileSystem);

    bool IsOpen() override { return m_Stream != nullptr; }
    int32_t GetSize() override;
    int32_t Tell() override;
    std::string GetName() override;
    uint32_t Read(void* destination, uint32_t count) override;
    bool Skip(uint32_t count) override;
    int32_t Seek(int32_t offset, int32_t origin) override;
    int32_t SeekTo(int32_t position) override;

private:
    std::shared_ptr<ZK_NS::IStreamReader> m_Reader;
    std::shared_ptr<ZK_NS::IStream> m_Stream;
};

class CAudio2FileSystem : public IAudioFileSystem {
public:
    explicit CAudio2FileSystem(std::shared_ptr<IFileSystem> fileSystem) : m_FileSystem(std::move(fileSystem)) {}
    std::shared_ptr<IAudioFile> OpenFile(const std::string& name) override;

private:
    std::shared_ptr<IFileSystem> m_FileSystem;
};

}  // namespace zk

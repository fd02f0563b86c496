#pragma once
// A file in Steam's remote storage ("cloud:" paths). Read mode loads the
// whole remote file when it is opened; write mode keeps the bytes in memory
// and stores them when the file is closed or destroyed.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {
namespace Internal {

class SteamImpl;

class SteamFile final : public BaseStream {
public:
    enum Mode : int { ModeRead = 0, ModeWrite = 1 };

    // Empty when the bridge is not live, a file to read is missing or cannot
    // be read, or the mode is neither read nor write.
    static std::shared_ptr<IStream> Create(const std::string& name, int mode);

    SteamFile() = default;
    ~SteamFile() override;

    bool Initialize(const std::string& name, int mode);

    uint8_t* GetData() override { return nullptr; }
    // Write mode: stores the whole buffer (when it holds anything) under the
    // name. A failed store is logged; the bytes are lost.
    void Close() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    // The byte written, or -1 (as for every file).
    int WriteByte(uint8_t byte) override;
    // Targets from 0 to the size are accepted.
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override { return m_Open ? m_Position : 0; }
    bool CanRead() override { return m_Open && m_Mode == ModeRead; }
    bool CanWrite() override { return m_Open && m_Mode == ModeWrite; }
    bool IsSeekable() override { return m_Open; }
    bool SetSize(uint32_t) override { return false; }
    uint32_t GetSize() override { return m_Open ? static_cast<uint32_t>(m_Buffer.size()) : 0; }
    bool IsDirect() override { return true; }
    bool IsEOF() override { return !m_Open || m_Position >= m_Buffer.size(); }
    const char* GetName() override { return m_DisplayName.c_str(); }

private:
    std::shared_ptr<SteamImpl> m_Steam;  // keeps the library loaded while the file is open
    std::string m_Name;
    std::string m_DisplayName;
    int m_Mode = ModeRead;
    std::vector<uint8_t> m_Buffer;
    uint32_t m_Position = 0;
    bool m_Open = false;
};

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

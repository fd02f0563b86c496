#pragma once
// "winres:" files of the private copy: read-only byte blocks embedded in the
// executable. A path is name:type or name:type:module; the module is a
// hexadecimal handle, and the only module here is the executable itself
// (handle 0). Names and types are texts; "#123" addresses a numbered one.

#include "ZarnelKernel/Source/File/Generic/File.h"

#if ZK_PRIVATE_COPY

#include <memory>
#include <string>

namespace ZK_NS {

namespace Internal {
// Makes bytes available as resource name of the given type; registered at
// start-up by the code that embeds them. The bytes must outlive the process's
// use of them; they are never copied. A later registration of the same name
// and type replaces the earlier one.
void RegisterEmbeddedResource(const std::string& name, const std::string& type, const void* data, uint32_t size);
}  // namespace Internal

class FileWinRes final : public FileInterface {
public:
    static std::shared_ptr<FileInterface> Create(const std::string& path, int mode);

    // Read-only: any mode but 0 fails; so do a path without ':', an empty
    // name, a module part that is empty or not hexadecimal, an unknown
    // module and a missing resource.
    bool Initialize(const std::string& path, int mode);

    void Close() override;
    bool SetSize(uint32_t size) override;
    uint32_t GetSize() override;
    bool IsEOF() override;
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override;
    int GetChar() override;
    int PutChar(int byte) override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    void Flush() override;

private:
    const uint8_t* m_Data = nullptr;
    uint32_t m_Size = 0;
    uint32_t m_Position = 0;
};

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

#pragma once
// Files through the runtime library's buffered FILE.

#include "ZarnelKernel/Source/File/Generic/File.h"

#include <cstdio>
#include <memory>
#include <string>

namespace ZK_NS {

class FileBufferedStdC final : public FileInterface {
public:
    // Empty when Initialize fails.
    static std::shared_ptr<FileInterface> Create(const std::string& path, int mode);

    ~FileBufferedStdC() override;
    // Mode 0 opens only a regular file that exists; mode 1 creates or
    // truncates; mode 2 keeps an existing file's content (creating a missing
    // one); mode 3 appends, creating a missing file. Other modes log
    // "Unknown file open mode." and fail.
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
    FILE* m_File = nullptr;
};

}  // namespace ZK_NS

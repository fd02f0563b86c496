#pragma once
// Files through an unbuffered descriptor.

#include "ZarnelKernel/Source/File/Generic/File.h"

#include <memory>
#include <string>

namespace ZK_NS {

class FileUnbufferedStdC final : public FileInterface {
public:
    // Empty when Initialize fails.
    static std::shared_ptr<FileInterface> Create(const std::string& path, int mode);

    ~FileUnbufferedStdC() override;
    // Mode 0 read-only; mode 1 write-only, created or truncated; mode 2
    // read-write, created when missing, never truncated; mode 3 appends to a
    // file that must exist. Other modes log "Unknown file open mode." and fail.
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
    // Commits the descriptor's data to the disk.
    void Flush() override;

private:
    int m_Fd = -1;
};

}  // namespace ZK_NS

#pragma once
// A read-only stream over one file inside a mounted package. It reads in
// place from the package's shared file under the package's lock, so several
// threads may read files of one package at once.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CPackageLoader;
struct SFileEntry;

class CPackageFileStream : public ZK_NS::BaseStream {
public:
    // Empty for a missing entry, a loose entry or a forgotten package.
    static std::shared_ptr<IStream> Create(const SFileEntry* entry);

    uint8_t* GetData() override { return nullptr; }
    void Close() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void*, uint32_t) override { return 0; }
    int WriteByte(uint8_t) override { return 0; }
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override { return m_Position; }
    bool CanRead() override { return true; }
    bool CanWrite() override { return false; }
    bool IsSeekable() override { return true; }
    bool SetSize(uint32_t) override { return false; }
    uint32_t GetSize() override { return m_Open ? m_Size : 0; }
    bool IsDirect() override { return false; }
    const char* GetName() override { return m_Open ? m_Name.c_str() : ""; }

private:
    // The entry's fields are copied: the file map may be rebuilt while the
    // stream lives.
    std::shared_ptr<CPackageLoader> m_Package;
    std::string m_Name;
    uint32_t m_Offset = 0;
    uint32_t m_Size = 0;
    uint32_t m_Position = 0;
    bool m_Open = false;
};

}  // namespace zk

#pragma once
// A stream that forwards to another stream with its own permission for each
// direction: the base of the window streams. Reading, writing and seeking are
// passed on only when both the wrapper's flag and the inner stream allow it;
// everything else reaches the inner stream unconditionally, so closing the
// wrapper closes the inner stream.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <memory>

namespace ZK_NS {

class BaseStreamWrapper : public BaseStream {
public:
    // False when either pointer is empty (self is only checked); otherwise
    // keeps the inner stream and the three flags.
    virtual bool Initialize(const std::shared_ptr<IStream>& self, const std::shared_ptr<IStream>& inner, bool canRead,
                            bool canWrite, bool canSeek);

    uint8_t* GetData() override;
    void Close() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    int ReadByte() override;
    int WriteByte(uint8_t byte) override;
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override;
    bool CanRead() override;
    bool CanWrite() override;
    bool IsSeekable() override;
    bool SetSize(uint32_t size) override;
    uint32_t GetSize() override;
    bool IsDirect() override;
    bool IsEOF() override;
    const char* GetName() override;
    // CopyTo and CopyFragmentTo are the BaseStream algorithms over this
    // wrapper's own Read.

protected:
    std::shared_ptr<IStream> m_Inner;
    bool m_CanRead = false;
    bool m_CanWrite = false;
    bool m_CanSeek = false;
};

}  // namespace ZK_NS

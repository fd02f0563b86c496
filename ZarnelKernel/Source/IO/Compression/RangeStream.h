#pragma once
// A read-only window over a byte range of another stream. Windows over one
// stream (the entries of one archive) share a lock so that they may be read
// from different threads: every read holds it across repositioning the inner
// stream and reading. Without a lock a window must be used by the thread that
// owns the inner stream.

#include "ZarnelKernel/Source/IO/BaseStreamWrapper.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>
#include <memory>

namespace ZK_NS {

class RangeStream {
public:
    // A window of length bytes from start in inner; empty when inner is
    // empty, not readable or not seekable. lock (or null) must outlive the
    // window. Unless keepInnerOpen, closing or destroying the window closes
    // inner.
    static std::shared_ptr<IStream> Create(const std::shared_ptr<IStream>& inner, uint32_t start, uint32_t length,
                                           Mutex* lock, bool keepInnerOpen);
};

class RangeStreamImpl : public BaseStreamWrapper {
public:
    ~RangeStreamImpl() override;

    bool InitializeRange(const std::shared_ptr<IStream>& self, const std::shared_ptr<IStream>& inner, uint32_t start,
                         uint32_t length, Mutex* lock, bool keepInnerOpen);

    // The window's own bytes inside an in-memory inner stream, else null.
    uint8_t* GetData() override;
    void Close() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    int ReadByte() override;
    uint32_t Write(const void*, uint32_t) override { return 0; }
    int WriteByte(uint8_t) override { return 0; }
    bool Seek(int32_t offset, int origin) override;
    uint32_t Tell() override { return m_Position; }
    bool CanWrite() override { return false; }
    bool SetSize(uint32_t) override { return false; }
    uint32_t GetSize() override { return m_Length; }
    bool IsDirect() override { return true; }
    bool IsEOF() override { return m_Position == m_Length; }

private:
    // Moves inner to the window's position when another reader moved it.
    bool Reposition();

    uint32_t m_Start = 0;
    uint32_t m_Length = 0;
    uint32_t m_Position = 0;
    bool m_Closed = false;
    bool m_KeepInnerOpen = false;
    Mutex* m_Lock = nullptr;
};

}  // namespace ZK_NS

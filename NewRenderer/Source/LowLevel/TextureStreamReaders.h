#pragma once
// Byte sources of the ETC and PVR readers: a plain Read over a renderer
// stream, and how many bytes are left so that sizes from a header are
// checked before anything is allocated for them.

#include <cstdint>
#include <memory>

namespace zk {

class CGfxStream;

class ETCRead {
public:
    virtual ~ETCRead() = default;
    // Reads elementSize x count bytes; answers the bytes read.
    virtual uint32_t Read(void* buffer, uint32_t elementSize, uint32_t count) = 0;
    // Bytes left to read; -1 when the source cannot tell.
    virtual int64_t Remaining() const { return -1; }
};

class ETCReadGfxStream : public ETCRead {
public:
    explicit ETCReadGfxStream(std::shared_ptr<CGfxStream> stream) : m_Stream(std::move(stream)) {}
    uint32_t Read(void* buffer, uint32_t elementSize, uint32_t count) override;
    int64_t Remaining() const override;

private:
    std::shared_ptr<CGfxStream> m_Stream;
};

using PVRRead = ETCRead;
using PVRReadGfxStream = ETCReadGfxStream;

}  // namespace zk

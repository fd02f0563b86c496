#pragma once
// Vertex and index buffers: an OpenGL buffer object with a copy in memory.
// Lock hands out the copy; Unlock uploads the locked range.

#include "platform/gfx9/Resource.h"

#include <vector>

namespace plat::gfx9 {

class Buffer : public Resource {
public:
    // size 0 = from offset to the end (offset 0 and size 0: the whole buffer).
    Result Lock(std::uint32_t offset, std::uint32_t size, void** out, std::uint32_t flags);
    Result Unlock();

protected:
    friend class GlDevice;
    Buffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Pool pool, unsigned target);
    ~Buffer() override;
    Result CreateGl();
    void ReleaseGl() override;

    std::uint32_t m_Length, m_Usage;
    unsigned m_Target;
    std::uint32_t m_GlName = 0;
    std::vector<std::uint8_t> m_Copy;
    bool m_Locked = false;
    std::uint32_t m_DirtyBegin = 0, m_DirtyEnd = 0;
};

class VertexBuffer : public Buffer {
public:
    Result GetDesc(VertexBufferDesc* out);

private:
    friend class GlDevice;
    VertexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool);
    std::uint32_t m_Fvf;
};

class IndexBuffer : public Buffer {
public:
    Result GetDesc(IndexBufferDesc* out);

private:
    friend class GlDevice;
    IndexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Format format, Pool pool);
    Format m_Format;
};

}  // namespace plat::gfx9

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

    std::uint32_t length_, usage_;
    unsigned target_;
    std::uint32_t glName_ = 0;
    std::vector<std::uint8_t> copy_;
    bool locked_ = false;
    std::uint32_t dirtyBegin_ = 0, dirtyEnd_ = 0;
};

class VertexBuffer : public Buffer {
public:
    Result GetDesc(VertexBufferDesc* out);

private:
    friend class GlDevice;
    VertexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool);
    std::uint32_t fvf_;
};

class IndexBuffer : public Buffer {
public:
    Result GetDesc(IndexBufferDesc* out);

private:
    friend class GlDevice;
    IndexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Format format, Pool pool);
    Format format_;
};

}  // namespace plat::gfx9

#include "platform/gfx9/VertexBuffer.h"

#include "platform/gfx9/GlDevice.h"

#include <algorithm>

namespace plat::gfx9 {

Buffer::Buffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Pool pool, unsigned target)
    : Resource(device, pool, false), length_(length), usage_(usage), target_(target), copy_(length, 0) {}

Buffer::~Buffer() { ReleaseGlOnDestruction(); }

Result Buffer::CreateGl() {
    const GlFunctions& gl = device_->Gl();
    gl.GenBuffers(1, &glName_);
    gl.BindBuffer(target_, glName_);
    gl.BufferData(target_, static_cast<GLsizeiptr>(length_), copy_.data(), GL_STATIC_DRAW);
    gl.BindBuffer(target_, 0);
    device_->ForgetGlBindings();
    if (gl.GetError() == GL_OUT_OF_MEMORY) {
        while (gl.GetError() != GL_NO_ERROR) {
        }
        return Result::OutOfVideoMemory;
    }
    return Result::Ok;
}

void Buffer::ReleaseGl() {
    if (!device_ || !glName_) return;
    device_->Gl().DeleteBuffers(1, &glName_);
    glName_ = 0;
    device_->ForgetGlBindings();
}

Result Buffer::Lock(std::uint32_t offset, std::uint32_t size, void** out, std::uint32_t flags) {
    if (!Usable("Buffer::Lock")) return Result::InvalidCall;
    if (!out || (flags & ~Lock::Mask) || locked_ || offset > length_) return Result::InvalidCall;
    if (size == 0) size = length_ - offset;
    if (size > length_ - offset) return Result::InvalidCall;
    *out = copy_.data() + offset;
    locked_ = true;
    if (!(flags & Lock::ReadOnly)) {
        dirtyBegin_ = offset;
        dirtyEnd_ = offset + size;
    } else {
        dirtyBegin_ = dirtyEnd_ = 0;
    }
    return Result::Ok;
}

Result Buffer::Unlock() {
    GlDevice* device = Usable("Buffer::Unlock");
    if (!device || !locked_) return Result::InvalidCall;
    locked_ = false;
    if (dirtyEnd_ > dirtyBegin_ && glName_) {
        const GlFunctions& gl = device->Gl();
        gl.BindBuffer(target_, glName_);
        gl.BufferSubData(target_, dirtyBegin_, dirtyEnd_ - dirtyBegin_, copy_.data() + dirtyBegin_);
        gl.BindBuffer(target_, 0);
        device->ForgetGlBindings();
        device->CheckGlErrors("Buffer::Unlock");
    }
    return Result::Ok;
}

VertexBuffer::VertexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool)
    : Buffer(device, length, usage, pool, GL_ARRAY_BUFFER), fvf_(fvf) {}

Result VertexBuffer::GetDesc(VertexBufferDesc* out) {
    if (!out) return Result::InvalidCall;
    *out = VertexBufferDesc{length_, usage_, fvf_, pool_};
    return Result::Ok;
}

IndexBuffer::IndexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Format format, Pool pool)
    : Buffer(device, length, usage, pool, GL_ELEMENT_ARRAY_BUFFER), format_(format) {}

Result IndexBuffer::GetDesc(IndexBufferDesc* out) {
    if (!out) return Result::InvalidCall;
    *out = IndexBufferDesc{length_, usage_, format_, pool_};
    return Result::Ok;
}

}  // namespace plat::gfx9

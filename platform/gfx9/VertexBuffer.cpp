#include "platform/gfx9/VertexBuffer.h"

#include "platform/gfx9/GlDevice.h"

#include <algorithm>

namespace plat::gfx9 {

Buffer::Buffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Pool pool, unsigned target)
    : Resource(device, pool, false), m_Length(length), m_Usage(usage), m_Target(target), m_Copy(length, 0) {}

Buffer::~Buffer() { ReleaseGlOnDestruction(); }

Result Buffer::CreateGl() {
    const GlFunctions& gl = m_Device->Gl();
    gl.GenBuffers(1, &m_GlName);
    gl.BindBuffer(m_Target, m_GlName);
    gl.BufferData(m_Target, static_cast<GLsizeiptr>(m_Length), m_Copy.data(), GL_STATIC_DRAW);
    gl.BindBuffer(m_Target, 0);
    m_Device->ForgetGlBindings();
    if (gl.GetError() == GL_OUT_OF_MEMORY) {
        while (gl.GetError() != GL_NO_ERROR) {
        }
        return Result::OutOfVideoMemory;
    }
    return Result::Ok;
}

void Buffer::ReleaseGl() {
    if (!m_Device || !m_GlName) return;
    m_Device->Gl().DeleteBuffers(1, &m_GlName);
    m_GlName = 0;
    m_Device->ForgetGlBindings();
}

Result Buffer::Lock(std::uint32_t offset, std::uint32_t size, void** out, std::uint32_t flags) {
    if (!Usable("Buffer::Lock")) return Result::InvalidCall;
    if (!out || (flags & ~Lock::Mask) || m_Locked || offset > m_Length) return Result::InvalidCall;
    if (size == 0) size = m_Length - offset;
    if (size > m_Length - offset) return Result::InvalidCall;
    *out = m_Copy.data() + offset;
    m_Locked = true;
    if (!(flags & Lock::ReadOnly)) {
        m_DirtyBegin = offset;
        m_DirtyEnd = offset + size;
    } else {
        m_DirtyBegin = m_DirtyEnd = 0;
    }
    return Result::Ok;
}

Result Buffer::Unlock() {
    GlDevice* device = Usable("Buffer::Unlock");
    if (!device || !m_Locked) return Result::InvalidCall;
    m_Locked = false;
    if (m_DirtyEnd > m_DirtyBegin && m_GlName) {
        const GlFunctions& gl = device->Gl();
        gl.BindBuffer(m_Target, m_GlName);
        gl.BufferSubData(m_Target, m_DirtyBegin, m_DirtyEnd - m_DirtyBegin, m_Copy.data() + m_DirtyBegin);
        gl.BindBuffer(m_Target, 0);
        device->ForgetGlBindings();
        device->CheckGlErrors("Buffer::Unlock");
    }
    return Result::Ok;
}

VertexBuffer::VertexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, std::uint32_t fvf, Pool pool)
    : Buffer(device, length, usage, pool, GL_ARRAY_BUFFER), m_Fvf(fvf) {}

Result VertexBuffer::GetDesc(VertexBufferDesc* out) {
    if (!out) return Result::InvalidCall;
    *out = VertexBufferDesc{m_Length, m_Usage, m_Fvf, m_Pool};
    return Result::Ok;
}

IndexBuffer::IndexBuffer(GlDevice* device, std::uint32_t length, std::uint32_t usage, Format format, Pool pool)
    : Buffer(device, length, usage, pool, GL_ELEMENT_ARRAY_BUFFER), m_Format(format) {}

Result IndexBuffer::GetDesc(IndexBufferDesc* out) {
    if (!out) return Result::InvalidCall;
    *out = IndexBufferDesc{m_Length, m_Usage, m_Format, m_Pool};
    return Result::Ok;
}

}  // namespace plat::gfx9

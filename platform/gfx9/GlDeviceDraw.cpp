// Geometry of the device: vertex format, streams, indices and draws.

#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/GlDeviceEnter.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/VertexBuffer.h"

#include <algorithm>
#include <cstring>

namespace plat::gfx9 {

namespace {

// Vertices (or indices) a draw of count primitives reads; 0 for an unknown type.
std::uint64_t ElementCount(PrimitiveType type, std::uint32_t count) {
    const std::uint64_t c = count;
    switch (type) {
        case PrimitiveType::PointList:
            return c;
        case PrimitiveType::LineList:
            return c * 2;
        case PrimitiveType::LineStrip:
            return c + 1;
        case PrimitiveType::TriangleList:
            return c * 3;
        case PrimitiveType::TriangleStrip:
        case PrimitiveType::TriangleFan:
            return c + 2;
        case PrimitiveType::Count:
            break;
    }
    return 0;
}

GLenum GlMode(PrimitiveType type) {
    static const GLenum table[] = {GL_POINTS,    GL_LINES,          GL_LINE_STRIP,
                                   GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_TRIANGLE_FAN};
    return table[static_cast<std::size_t>(type)];
}

}  // namespace

Result GlDevice::SetFVF(std::uint32_t fvf) {
    GFX9_ENTER("SetFVF");
    if (FvfStride(fvf) == 0) return Result::InvalidCall;
    if (fvf != m_Fvf) {
        m_Fvf = fvf;
        m_Dirty |= DirtyArrays | DirtyLighting;
        m_ArraysBase = ~std::uintptr_t{0};
    }
    return Result::Ok;
}

Result GlDevice::GetFVF(std::uint32_t* fvf) {
    GFX9_ENTER("GetFVF");
    if (!fvf) return Result::InvalidCall;
    *fvf = m_Fvf;
    return Result::Ok;
}

Result GlDevice::SetStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offsetBytes,
                                 std::uint32_t stride) {
    GFX9_ENTER("SetStreamSource");
    if (stream != 0 || (buffer && (buffer->m_Device != this || offsetBytes > buffer->m_Length || stride == 0)))
        return Result::InvalidCall;
    if (buffer) buffer->AddRef();
    if (m_Stream) m_Stream->Release();
    m_Stream = buffer;
    m_StreamOffset = buffer ? offsetBytes : 0;
    m_StreamStride = buffer ? stride : 0;
    m_Dirty |= DirtyArrays;
    m_ArraysBase = ~std::uintptr_t{0};
    return Result::Ok;
}

Result GlDevice::SetIndices(IndexBuffer* buffer) {
    GFX9_ENTER("SetIndices");
    if (buffer && buffer->m_Device != this) return Result::InvalidCall;
    if (buffer) buffer->AddRef();
    if (m_Indices) m_Indices->Release();
    m_Indices = buffer;
    return Result::Ok;
}

Result GlDevice::CheckStream(const char* call, std::uint32_t* available) {
    const std::uint32_t size = FvfStride(m_Fvf);
    if (!m_InScene || !m_Stream || size == 0 || m_StreamStride < size || m_Stream->m_Locked || !m_Stream->m_GlName) {
        GFX9_LOG_ERROR("%s: no scene, vertex format or usable stream", call);
        return Result::InvalidCall;
    }
    *available = (m_Stream->m_Length - m_StreamOffset) / m_StreamStride;
    return Result::Ok;
}

void GlDevice::ApplyArrays(std::uintptr_t base) {
    if (m_BoundArrayBuffer != m_Stream->m_GlName) {
        m_Gl.BindBuffer(GL_ARRAY_BUFFER, m_Stream->m_GlName);
        m_BoundArrayBuffer = m_Stream->m_GlName;
        m_ArraysBase = ~std::uintptr_t{0};
    }
    if (base == m_ArraysBase && !(m_Dirty & DirtyArrays)) return;
    const auto stride = static_cast<GLsizei>(m_StreamStride);
    auto at = [base](std::uintptr_t offset) { return reinterpret_cast<const void*>(base + offset); };
    std::uintptr_t offset = 0;
    m_Gl.EnableClientState(GL_VERTEX_ARRAY);
    m_Gl.VertexPointer(3, GL_FLOAT, stride, at(offset));
    offset += 12;
    if (m_Fvf & FVF::Normal) {
        m_Gl.EnableClientState(GL_NORMAL_ARRAY);
        m_Gl.NormalPointer(GL_FLOAT, stride, at(offset));
        offset += 12;
    } else {
        m_Gl.DisableClientState(GL_NORMAL_ARRAY);
        m_Gl.Normal3f(0, 0, 1);
    }
    if (m_Fvf & FVF::Diffuse) {
        m_Gl.EnableClientState(GL_COLOR_ARRAY);
        m_Gl.ColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, at(offset));
        offset += 4;
    } else {
        // Without a diffuse colour the vertices are opaque white.
        m_Gl.DisableClientState(GL_COLOR_ARRAY);
        m_Gl.Color4f(1, 1, 1, 1);
    }
    if (m_Fvf & FVF::Specular) {
        m_Gl.EnableClientState(GL_SECONDARY_COLOR_ARRAY);
        m_Gl.SecondaryColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, at(offset));
        offset += 4;
    } else {
        m_Gl.DisableClientState(GL_SECONDARY_COLOR_ARRAY);
    }
    const std::uint32_t sets = (m_Fvf & FVF::TexCountMask) >> FVF::TexCountShift;
    for (std::uint32_t unit = 0; unit < m_Caps.maxSimultaneousTextures; ++unit) {
        const std::uint32_t set = m_Stages[unit].tss[static_cast<std::size_t>(TSS::TexCoordIndex)];
        m_Gl.ClientActiveTexture(GL_TEXTURE0 + unit);
        if (set < sets) {
            m_Gl.EnableClientState(GL_TEXTURE_COORD_ARRAY);
            m_Gl.TexCoordPointer(2, GL_FLOAT, stride, at(offset + set * 8));
        } else {
            m_Gl.DisableClientState(GL_TEXTURE_COORD_ARRAY);
            m_Gl.MultiTexCoord4f(GL_TEXTURE0 + unit, 0, 0, 0, 1);
        }
    }
    m_ArraysBase = base;
    m_Dirty &= ~DirtyArrays;
}

Result GlDevice::DrawPrimitive(PrimitiveType type, std::uint32_t startVertex, std::uint32_t primitiveCount) {
    GFX9_ENTER("DrawPrimitive");
    if (type >= PrimitiveType::Count) return Result::InvalidCall;
    std::uint32_t available = 0;
    if (Result r = CheckStream("DrawPrimitive", &available); Failed(r)) return r;
    const std::uint64_t count = ElementCount(type, primitiveCount);
    if (std::uint64_t{startVertex} + count > available) {
        GFX9_LOG_ERROR("DrawPrimitive: %llu vertices from %u exceed the %u in the stream",
                       static_cast<unsigned long long>(count), startVertex, available);
        return Result::InvalidCall;
    }
    if (primitiveCount == 0 || m_Coop != Coop::Ok) return Result::Ok;
    Flush();
    ApplyArrays(m_StreamOffset);
    m_Gl.DrawArrays(GlMode(type), static_cast<GLint>(startVertex), static_cast<GLsizei>(count));
    return Result::Ok;
}

Result GlDevice::DrawIndexedPrimitive(PrimitiveType type, std::int32_t baseVertex, std::uint32_t, std::uint32_t,
                                      std::uint32_t startIndex, std::uint32_t primitiveCount) {
    GFX9_ENTER("DrawIndexedPrimitive");
    if (type >= PrimitiveType::Count || baseVertex < 0) return Result::InvalidCall;
    std::uint32_t available = 0;
    if (Result r = CheckStream("DrawIndexedPrimitive", &available); Failed(r)) return r;
    if (!m_Indices || m_Indices->m_Locked || !m_Indices->m_GlName) return Result::InvalidCall;
    const std::uint32_t indexSize = m_Indices->m_Format == Format::Index32 ? 4 : 2;
    const std::uint64_t count = ElementCount(type, primitiveCount);
    const std::uint64_t indexCount = m_Indices->m_Length / indexSize;
    if (std::uint64_t{startIndex} + count > indexCount) {
        GFX9_LOG_ERROR("DrawIndexedPrimitive: %llu indices from %u exceed the %llu in the buffer",
                       static_cast<unsigned long long>(count), startIndex, static_cast<unsigned long long>(indexCount));
        return Result::InvalidCall;
    }
    // Every index must name a vertex of the stream: OpenGL would read past it.
    std::uint32_t highest = 0;
    const std::uint8_t* bytes = m_Indices->m_Copy.data() + std::size_t{startIndex} * indexSize;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint32_t index;
        if (indexSize == 2) {
            std::uint16_t v;
            std::memcpy(&v, bytes + i * 2, 2);
            index = v;
        } else {
            std::memcpy(&index, bytes + i * 4, 4);
        }
        highest = std::max(highest, index);
    }
    if (count > 0 && std::uint64_t{highest} + static_cast<std::uint32_t>(baseVertex) >= available) {
        GFX9_LOG_ERROR("DrawIndexedPrimitive: index %u + %d is beyond the %u vertices", highest, baseVertex, available);
        return Result::InvalidCall;
    }
    if (primitiveCount == 0 || m_Coop != Coop::Ok) return Result::Ok;
    Flush();
    ApplyArrays(m_StreamOffset + std::uintptr_t{static_cast<std::uint32_t>(baseVertex)} * m_StreamStride);
    m_Gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices->m_GlName);
    m_Gl.DrawElements(GlMode(type), static_cast<GLsizei>(count), indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                      reinterpret_cast<const void*>(std::uintptr_t{startIndex} * indexSize));
    return Result::Ok;
}

}  // namespace plat::gfx9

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
    if (fvf != fvf_) {
        fvf_ = fvf;
        dirty_ |= DirtyArrays | DirtyLighting;
        arraysBase_ = ~std::uintptr_t{0};
    }
    return Result::Ok;
}

Result GlDevice::GetFVF(std::uint32_t* fvf) {
    GFX9_ENTER("GetFVF");
    if (!fvf) return Result::InvalidCall;
    *fvf = fvf_;
    return Result::Ok;
}

Result GlDevice::SetStreamSource(std::uint32_t stream, VertexBuffer* buffer, std::uint32_t offsetBytes,
                                 std::uint32_t stride) {
    GFX9_ENTER("SetStreamSource");
    if (stream != 0 || (buffer && (buffer->device_ != this || offsetBytes > buffer->length_ || stride == 0)))
        return Result::InvalidCall;
    if (buffer) buffer->AddRef();
    if (stream_) stream_->Release();
    stream_ = buffer;
    streamOffset_ = buffer ? offsetBytes : 0;
    streamStride_ = buffer ? stride : 0;
    dirty_ |= DirtyArrays;
    arraysBase_ = ~std::uintptr_t{0};
    return Result::Ok;
}

Result GlDevice::SetIndices(IndexBuffer* buffer) {
    GFX9_ENTER("SetIndices");
    if (buffer && buffer->device_ != this) return Result::InvalidCall;
    if (buffer) buffer->AddRef();
    if (indices_) indices_->Release();
    indices_ = buffer;
    return Result::Ok;
}

Result GlDevice::CheckStream(const char* call, std::uint32_t* available) {
    const std::uint32_t size = FvfStride(fvf_);
    if (!inScene_ || !stream_ || size == 0 || streamStride_ < size || stream_->locked_ || !stream_->glName_) {
        GFX9_LOG_ERROR("%s: no scene, vertex format or usable stream", call);
        return Result::InvalidCall;
    }
    *available = (stream_->length_ - streamOffset_) / streamStride_;
    return Result::Ok;
}

void GlDevice::ApplyArrays(std::uintptr_t base) {
    if (boundArrayBuffer_ != stream_->glName_) {
        gl_.BindBuffer(GL_ARRAY_BUFFER, stream_->glName_);
        boundArrayBuffer_ = stream_->glName_;
        arraysBase_ = ~std::uintptr_t{0};
    }
    if (base == arraysBase_ && !(dirty_ & DirtyArrays)) return;
    const auto stride = static_cast<GLsizei>(streamStride_);
    auto at = [base](std::uintptr_t offset) { return reinterpret_cast<const void*>(base + offset); };
    std::uintptr_t offset = 0;
    gl_.EnableClientState(GL_VERTEX_ARRAY);
    gl_.VertexPointer(3, GL_FLOAT, stride, at(offset));
    offset += 12;
    if (fvf_ & FVF::Normal) {
        gl_.EnableClientState(GL_NORMAL_ARRAY);
        gl_.NormalPointer(GL_FLOAT, stride, at(offset));
        offset += 12;
    } else {
        gl_.DisableClientState(GL_NORMAL_ARRAY);
        gl_.Normal3f(0, 0, 1);
    }
    if (fvf_ & FVF::Diffuse) {
        gl_.EnableClientState(GL_COLOR_ARRAY);
        gl_.ColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, at(offset));
        offset += 4;
    } else {
        // Without a diffuse colour the vertices are opaque white.
        gl_.DisableClientState(GL_COLOR_ARRAY);
        gl_.Color4f(1, 1, 1, 1);
    }
    if (fvf_ & FVF::Specular) {
        gl_.EnableClientState(GL_SECONDARY_COLOR_ARRAY);
        gl_.SecondaryColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, at(offset));
        offset += 4;
    } else {
        gl_.DisableClientState(GL_SECONDARY_COLOR_ARRAY);
    }
    const std::uint32_t sets = (fvf_ & FVF::TexCountMask) >> FVF::TexCountShift;
    for (std::uint32_t unit = 0; unit < caps_.maxSimultaneousTextures; ++unit) {
        const std::uint32_t set = stages_[unit].tss[static_cast<std::size_t>(TSS::TexCoordIndex)];
        gl_.ClientActiveTexture(GL_TEXTURE0 + unit);
        if (set < sets) {
            gl_.EnableClientState(GL_TEXTURE_COORD_ARRAY);
            gl_.TexCoordPointer(2, GL_FLOAT, stride, at(offset + set * 8));
        } else {
            gl_.DisableClientState(GL_TEXTURE_COORD_ARRAY);
            gl_.MultiTexCoord4f(GL_TEXTURE0 + unit, 0, 0, 0, 1);
        }
    }
    arraysBase_ = base;
    dirty_ &= ~DirtyArrays;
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
    if (primitiveCount == 0 || coop_ != Coop::Ok) return Result::Ok;
    Flush();
    ApplyArrays(streamOffset_);
    gl_.DrawArrays(GlMode(type), static_cast<GLint>(startVertex), static_cast<GLsizei>(count));
    return Result::Ok;
}

Result GlDevice::DrawIndexedPrimitive(PrimitiveType type, std::int32_t baseVertex, std::uint32_t, std::uint32_t,
                                      std::uint32_t startIndex, std::uint32_t primitiveCount) {
    GFX9_ENTER("DrawIndexedPrimitive");
    if (type >= PrimitiveType::Count || baseVertex < 0) return Result::InvalidCall;
    std::uint32_t available = 0;
    if (Result r = CheckStream("DrawIndexedPrimitive", &available); Failed(r)) return r;
    if (!indices_ || indices_->locked_ || !indices_->glName_) return Result::InvalidCall;
    const std::uint32_t indexSize = indices_->format_ == Format::Index32 ? 4 : 2;
    const std::uint64_t count = ElementCount(type, primitiveCount);
    const std::uint64_t indexCount = indices_->length_ / indexSize;
    if (std::uint64_t{startIndex} + count > indexCount) {
        GFX9_LOG_ERROR("DrawIndexedPrimitive: %llu indices from %u exceed the %llu in the buffer",
                       static_cast<unsigned long long>(count), startIndex, static_cast<unsigned long long>(indexCount));
        return Result::InvalidCall;
    }
    // Every index must name a vertex of the stream: OpenGL would read past it.
    std::uint32_t highest = 0;
    const std::uint8_t* bytes = indices_->copy_.data() + std::size_t{startIndex} * indexSize;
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
    if (primitiveCount == 0 || coop_ != Coop::Ok) return Result::Ok;
    Flush();
    ApplyArrays(streamOffset_ + std::uintptr_t{static_cast<std::uint32_t>(baseVertex)} * streamStride_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_->glName_);
    gl_.DrawElements(GlMode(type), static_cast<GLsizei>(count), indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(std::uintptr_t{startIndex} * indexSize));
    return Result::Ok;
}

}  // namespace plat::gfx9

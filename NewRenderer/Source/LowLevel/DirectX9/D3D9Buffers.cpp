// Vertex definitions, vertex buffers and index buffers of the device back
// end, and the renderer operations that make them.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9Buffers.h"

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "platform/gfx9/Device.h"
#include "platform/gfx9/VertexBuffer.h"

#include <cstring>

namespace zk {

namespace gfx9 = plat::gfx9;

cD3D9VertexDef::cD3D9VertexDef(int vertexType) : cVertexDef(vertexType), m_Fvf(FvfOf(vertexType)) {}

uint32_t cD3D9VertexDef::FvfOf(int vertexType) {
    uint32_t fvf = 0;
    if (vertexType & kVertexPosition) fvf |= gfx9::FVF::XYZ;
    if (vertexType & kVertexNormal) fvf |= gfx9::FVF::Normal;
    if (vertexType & kVertexDiffuse) fvf |= gfx9::FVF::Diffuse;
    if (vertexType & kVertexSpecular) fvf |= gfx9::FVF::Specular;
    switch (vertexType & kVertexTexMask) {
        case kVertexTex1:
            fvf |= gfx9::FVF::Tex1;
            break;
        case kVertexTex2:
            fvf |= gfx9::FVF::Tex2;
            break;
        default:
            break;
    }
    return fvf;
}

bool cD3D9VertexDef::Apply(bool) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer) return false;
    return renderer->CheckDXCall(renderer->GetDevice()->SetFVF(m_Fvf), __FILE__, "cD3D9VertexDef::Apply", __LINE__);
}

std::shared_ptr<IVertexDef> cD3D9BaseRenderer::GetVertexDef(int vertexType) {
    std::shared_ptr<IVertexDef>& definition = m_VertexDefs[vertexType];
    if (!definition) definition = OwnResource<IVertexDef>(new cD3D9VertexDef(vertexType));
    return definition;
}

std::shared_ptr<IVertexBuffer> cD3D9BaseRenderer::CreateVertexBuffer(int vertexType, int32_t count) {
    return CreateVertexBuffer(GetVertexDef(vertexType), count);
}

std::shared_ptr<IVertexBuffer> cD3D9BaseRenderer::CreateVertexBuffer(const std::shared_ptr<IVertexDef>& definition,
                                                                     int32_t count) {
    if (!definition) return nullptr;
    auto* buffer = new cD3D9VertexBuffer;
    if (!buffer->Create(definition, count)) {
        delete buffer;
        return nullptr;
    }
    std::shared_ptr<IVertexBuffer> owned = OwnResource<IVertexBuffer>(buffer);
    RegisterResource(owned);
    return owned;
}

std::shared_ptr<IIndexBuffer> cD3D9BaseRenderer::CreateIndexBuffer(int32_t count, bool is32) {
    auto* buffer = new cD3D9IndexBuffer;
    if (!buffer->Create(count, is32)) {
        delete buffer;
        return nullptr;
    }
    std::shared_ptr<IIndexBuffer> owned = OwnResource<IIndexBuffer>(buffer);
    RegisterResource(owned);
    return owned;
}

cD3D9VertexBuffer::~cD3D9VertexBuffer() { ReleaseDeviceData(); }

bool cD3D9VertexBuffer::Create(const std::shared_ptr<IVertexDef>& definition, int32_t count) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    auto* deviceDefinition = dynamic_cast<cD3D9VertexDef*>(definition.get());
    if (!renderer || m_Buffer || !deviceDefinition || count <= 0) return false;
    const int64_t length = int64_t(count) * deviceDefinition->GetStride();
    if (length <= 0 || length > 0x7FFFFFFF) return false;
    uint32_t usage = gfx9::Usage::WriteOnly;
    if (!renderer->SupportsHardwareTnL()) usage |= gfx9::Usage::SoftwareProcessing;
    if (gfx9::Failed(renderer->GetDevice()->CreateVertexBuffer(uint32_t(length), usage, deviceDefinition->GetFVF(),
                                                               gfx9::Pool::Managed, &m_Buffer))) {
        m_Buffer = nullptr;
        return false;
    }
    m_Definition = definition;
    m_VertexCount = count;
    renderer->AccountVertexBuffer(this, false);
    return true;
}

void cD3D9VertexBuffer::ReleaseDeviceData() {
    if (m_Buffer) {
        m_Buffer->Release();
        m_Buffer = nullptr;
        if (cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable()) renderer->AccountVertexBuffer(this, true);
    }
    m_VertexCount = 0;
}

bool cD3D9VertexBuffer::AcceptsRange(int32_t start, int32_t count) const {
    return m_Buffer && start >= 0 && count >= 0 && int64_t(start) + count <= m_VertexCount;
}

void* cD3D9VertexBuffer::Lock(int32_t start, int32_t count) {
    if (!AcceptsRange(start, count) || !cD3D9BaseRenderer::GetUsable()) return nullptr;
    const int32_t stride = GetStride();
    void* data = nullptr;
    if (gfx9::Failed(m_Buffer->Lock(uint32_t(start * stride), uint32_t(count * stride), &data, 0))) return nullptr;
    return data;
}

bool cD3D9VertexBuffer::Write(int32_t start, int32_t count, const void* data) {
    if (!data) return false;
    void* target = Lock(start, count);
    if (!target) return false;
    std::memcpy(target, data, size_t(count) * size_t(GetStride()));
    m_Buffer->Unlock();
    return true;
}

void cD3D9VertexBuffer::Unlock() {
    if (m_Buffer) m_Buffer->Unlock();
}

cD3D9IndexBuffer::~cD3D9IndexBuffer() { ReleaseDeviceData(); }

bool cD3D9IndexBuffer::Create(int32_t count, bool is32) {
    cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable();
    if (!renderer || m_Buffer || count <= 0) return false;
    const int32_t width = is32 ? 4 : 2;
    const int64_t length = int64_t(count) * width;
    if (length > 0x7FFFFFFF) return false;
    if (gfx9::Failed(renderer->GetDevice()->CreateIndexBuffer(uint32_t(length), gfx9::Usage::WriteOnly,
                                                              is32 ? gfx9::Format::Index32 : gfx9::Format::Index16,
                                                              gfx9::Pool::Managed, &m_Buffer))) {
        m_Buffer = nullptr;
        return false;
    }
    m_IndexWidth = width;
    m_IndexCount = count;
    renderer->AccountIndexBuffer(this, false);
    return true;
}

void cD3D9IndexBuffer::ReleaseDeviceData() {
    if (m_Buffer) {
        m_Buffer->Release();
        m_Buffer = nullptr;
        if (cD3D9BaseRenderer* renderer = cD3D9BaseRenderer::GetUsable()) renderer->AccountIndexBuffer(this, true);
    }
    m_IndexCount = 0;
    m_IndexWidth = 0;
}

void* cD3D9IndexBuffer::LockRange(int32_t width, int32_t start, int32_t count) {
    if (!m_Buffer || !AcceptsRange(width, start, count) || !cD3D9BaseRenderer::GetUsable()) return nullptr;
    void* data = nullptr;
    if (gfx9::Failed(m_Buffer->Lock(uint32_t(start * width), uint32_t(count * width), &data, 0))) return nullptr;
    return data;
}

bool cD3D9IndexBuffer::WriteRange(int32_t width, int32_t start, int32_t count, const void* data) {
    if (!data) return false;
    void* target = LockRange(width, start, count);
    if (!target) return false;
    std::memcpy(target, data, size_t(count) * size_t(width));
    m_Buffer->Unlock();
    return true;
}

uint16_t* cD3D9IndexBuffer::Lock16(int32_t start, int32_t count) {
    return static_cast<uint16_t*>(LockRange(2, start, count));
}

uint32_t* cD3D9IndexBuffer::Lock32(int32_t start, int32_t count) {
    return static_cast<uint32_t*>(LockRange(4, start, count));
}

bool cD3D9IndexBuffer::Write16(int32_t start, int32_t count, const uint16_t* data) {
    return WriteRange(2, start, count, data);
}

bool cD3D9IndexBuffer::Write32(int32_t start, int32_t count, const uint32_t* data) {
    return WriteRange(4, start, count, data);
}

void cD3D9IndexBuffer::Unlock() {
    if (m_Buffer) m_Buffer->Unlock();
}

}  // namespace zk

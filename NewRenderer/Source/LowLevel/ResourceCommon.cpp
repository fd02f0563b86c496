// Common halves of the renderer's resources: live object counting, the
// info texts and the vertex layout.

#include "NewRenderer/Source/LowLevel/ResourceCommon.h"

#include "NewRenderer/Source/LowLevel/RendererCommon.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

namespace zk {

namespace {

// Adds delta to one live object counter of the current renderer, if any.
void CountLive(int32_t SLiveObjectCounts::*counter, int delta) {
    if (cRendererCommon* renderer = cRendererCommon::GetCurrent()) renderer->LiveObjectCounts().*counter += delta;
}

}  // namespace

cTexture::cTexture() { CountLive(&SLiveObjectCounts::textures, 1); }
cTexture::~cTexture() { CountLive(&SLiveObjectCounts::textures, -1); }

void cTexture::AppendInfo(std::string& text) {
    text +=
        StringFormat("Texture '%s' info :\nSize=%dx%d Format=%d ARGB=%s RenderTarget=%s\n", m_name.c_str(),
                     int(m_width), int(m_height), int(m_format), m_argb ? "yes" : "no", m_renderTarget ? "yes" : "no");
}

void cTexture::ResetCommonFields() {
    m_format = 0;
    m_memorySize = 0;
    m_managed = 1;
    m_counted = 0;
    m_reusable = 0;
    m_renderTarget = 0;
}

cVertexDef::cVertexDef(int vertexType) : m_vertexType(vertexType) {
    const SVertexLayout layout = ComputeVertexLayout(vertexType);
    m_stride = layout.stride;
    m_positionOffset = layout.position;
    m_normalOffset = layout.normal;
    m_diffuseOffset = layout.diffuse;
    m_specularOffset = layout.specular;
    m_coordsOffset = layout.coords;
    m_group1Offset = layout.group1;
    m_group2Offset = layout.group2;
}

int32_t cVertexDef::GetOffset(int component) {
    switch (component) {
        case 1:
            return m_positionOffset;
        case 2:
            return m_normalOffset;
        case 4:
            return m_diffuseOffset;
        case 8:
            return m_specularOffset;
        case 16:
            return m_coordsOffset;
        case 256:
        case 512:
        case 768:
        case 1024:
            return m_group1Offset;
        case 4096:
        case 8192:
        case 0x3000:
        case 0x4000:
            return m_group2Offset;
        default:
            return 0;
    }
}

void cVertexDef::AppendInfo(std::string& text) {
    text += StringFormat(
        "VertexDef info :\nVertexType=0x%08X\nPosOffset=%d\nNormalOffset=%d\nDiffuseOffset=%d\nCoordsOffset=%d\n",
        unsigned(m_vertexType), int(m_positionOffset), int(m_normalOffset), int(m_diffuseOffset), int(m_coordsOffset));
}

cVertexBuffer::cVertexBuffer() { CountLive(&SLiveObjectCounts::vertexBuffers, 1); }
cVertexBuffer::~cVertexBuffer() { CountLive(&SLiveObjectCounts::vertexBuffers, -1); }

int32_t cVertexBuffer::GetStride() {
    std::shared_ptr<IVertexDef> definition = GetVertexDef();
    return definition ? definition->GetStride() : 0;
}

int32_t cVertexBuffer::GetOffset(int component) {
    std::shared_ptr<IVertexDef> definition = GetVertexDef();
    return definition ? definition->GetOffset(component) : 0;
}

void cVertexBuffer::AppendInfo(std::string& text) {
    text += StringFormat("VertexBuffer info :\nVertex Count=%d\n", int(m_vertexCount));
}

cIndexBuffer::cIndexBuffer() { CountLive(&SLiveObjectCounts::indexBuffers, 1); }
cIndexBuffer::~cIndexBuffer() { CountLive(&SLiveObjectCounts::indexBuffers, -1); }

void cIndexBuffer::AppendInfo(std::string& text) {
    text += StringFormat("IndexBuffer info :\nIndex Count=%d Width=%d\n", int(m_indexCount), int(m_indexWidth));
}

bool cIndexBuffer::AcceptsRange(int32_t width, int32_t start, int32_t count) const {
    if (width != m_indexWidth || start < 0 || count < 0) return false;
    return int64_t(start) + count <= m_indexCount;
}

cRenderTarget::cRenderTarget() { CountLive(&SLiveObjectCounts::renderTargets, 1); }
cRenderTarget::~cRenderTarget() { CountLive(&SLiveObjectCounts::renderTargets, -1); }

}  // namespace zk

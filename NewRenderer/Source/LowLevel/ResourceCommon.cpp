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
        StringFormat("Texture '%s' info :\nSize=%dx%d Format=%d ARGB=%s RenderTarget=%s\n", m_Name.c_str(),
                     int(m_Width), int(m_Height), int(m_Format), m_Argb ? "yes" : "no", m_RenderTarget ? "yes" : "no");
}

void cTexture::ResetCommonFields() {
    m_Format = 0;
    m_MemorySize = 0;
    m_Managed = 1;
    m_Counted = 0;
    m_Reusable = 0;
    m_RenderTarget = 0;
}

cVertexDef::cVertexDef(int vertexType) : m_VertexType(vertexType) {
    const SVertexLayout layout = ComputeVertexLayout(vertexType);
    m_Stride = layout.stride;
    m_PositionOffset = layout.position;
    m_NormalOffset = layout.normal;
    m_DiffuseOffset = layout.diffuse;
    m_SpecularOffset = layout.specular;
    m_CoordsOffset = layout.coords;
    m_Group1Offset = layout.group1;
    m_Group2Offset = layout.group2;
}

int32_t cVertexDef::GetOffset(int component) {
    switch (component) {
        case 1:
            return m_PositionOffset;
        case 2:
            return m_NormalOffset;
        case 4:
            return m_DiffuseOffset;
        case 8:
            return m_SpecularOffset;
        case 16:
            return m_CoordsOffset;
        case 256:
        case 512:
        case 768:
        case 1024:
            return m_Group1Offset;
        case 4096:
        case 8192:
        case 0x3000:
        case 0x4000:
            return m_Group2Offset;
        default:
            return 0;
    }
}

void cVertexDef::AppendInfo(std::string& text) {
    text += StringFormat(
        "VertexDef info :\nVertexType=0x%08X\nPosOffset=%d\nNormalOffset=%d\nDiffuseOffset=%d\nCoordsOffset=%d\n",
        unsigned(m_VertexType), int(m_PositionOffset), int(m_NormalOffset), int(m_DiffuseOffset), int(m_CoordsOffset));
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
    text += StringFormat("VertexBuffer info :\nVertex Count=%d\n", int(m_VertexCount));
}

cIndexBuffer::cIndexBuffer() { CountLive(&SLiveObjectCounts::indexBuffers, 1); }
cIndexBuffer::~cIndexBuffer() { CountLive(&SLiveObjectCounts::indexBuffers, -1); }

void cIndexBuffer::AppendInfo(std::string& text) {
    text += StringFormat("IndexBuffer info :\nIndex Count=%d Width=%d\n", int(m_IndexCount), int(m_IndexWidth));
}

bool cIndexBuffer::AcceptsRange(int32_t width, int32_t start, int32_t count) const {
    if (width != m_IndexWidth || start < 0 || count < 0) return false;
    return int64_t(start) + count <= m_IndexCount;
}

cRenderTarget::cRenderTarget() { CountLive(&SLiveObjectCounts::renderTargets, 1); }
cRenderTarget::~cRenderTarget() { CountLive(&SLiveObjectCounts::renderTargets, -1); }

}  // namespace zk

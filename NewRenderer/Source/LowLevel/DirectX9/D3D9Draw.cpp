// Draw calls: each commits the requested state first, then draws triangle or
// line lists from the current vertex (and index) buffer, inside a scene only.

#include "NewRenderer/Source/LowLevel/DirectX9/D3D9BaseRenderer.h"

#include "platform/gfx9/Device.h"

namespace zk {

namespace gfx9 = plat::gfx9;

namespace {

// Vertices (or indices) per primitive of a kind; 0 for a kind not drawn.
int32_t PerPrimitive(int type, gfx9::PrimitiveType& deviceType) {
    switch (type) {
        case kPrimitiveTriangleList:
            deviceType = gfx9::PrimitiveType::TriangleList;
            return 3;
        case kPrimitiveLineList:
            deviceType = gfx9::PrimitiveType::LineList;
            return 2;
        default:
            return 0;
    }
}

}  // namespace

void cD3D9BaseRenderer::Render(int type) {
    if (!m_Caps.sceneOpen) return;
    CommitStates();
    std::shared_ptr<IVertexBuffer> buffer = m_CurrentVertexBuffer.lock();
    gfx9::PrimitiveType deviceType;
    const int32_t per = PerPrimitive(type, deviceType);
    if (!buffer || per == 0) return;
    const int32_t count = buffer->GetVertexCount() / per;
    if (count <= 0) return;
    CheckDXCall(m_Device->DrawPrimitive(deviceType, 0, uint32_t(count)), __FILE__, "cD3D9BaseRenderer::Render",
                __LINE__);
}

void cD3D9BaseRenderer::Render(int type, int32_t startVertex, int32_t primitiveCount) {
    if (!m_Caps.sceneOpen) return;
    CommitStates();
    std::shared_ptr<IVertexBuffer> buffer = m_CurrentVertexBuffer.lock();
    gfx9::PrimitiveType deviceType;
    const int32_t per = PerPrimitive(type, deviceType);
    if (!buffer || per == 0 || startVertex < 0 || primitiveCount <= 0) return;
    if (int64_t(startVertex) + int64_t(primitiveCount) * per > buffer->GetVertexCount()) return;
    CheckDXCall(m_Device->DrawPrimitive(deviceType, uint32_t(startVertex), uint32_t(primitiveCount)), __FILE__,
                "cD3D9BaseRenderer::Render", __LINE__);
}

void cD3D9BaseRenderer::RenderIndexed(int type, int32_t minVertex, int32_t vertexCount) {
    if (!m_Caps.sceneOpen) return;
    CommitStates();
    std::shared_ptr<IVertexBuffer> vertices = m_CurrentVertexBuffer.lock();
    std::shared_ptr<IIndexBuffer> indices = m_CurrentIndexBuffer.lock();
    gfx9::PrimitiveType deviceType;
    const int32_t per = PerPrimitive(type, deviceType);
    if (!vertices || !indices || per == 0 || minVertex < 0 || vertexCount <= 0) return;
    const int32_t count = indices->GetIndexCount() / per;
    if (count <= 0) return;
    CheckDXCall(
        m_Device->DrawIndexedPrimitive(deviceType, 0, uint32_t(minVertex), uint32_t(vertexCount), 0, uint32_t(count)),
        __FILE__, "cD3D9BaseRenderer::RenderIndexed", __LINE__);
}

void cD3D9BaseRenderer::RenderIndexed(int type, int32_t minVertex, int32_t vertexCount, int32_t startIndex,
                                      int32_t primitiveCount) {
    if (!m_Caps.sceneOpen) return;
    CommitStates();
    std::shared_ptr<IVertexBuffer> vertices = m_CurrentVertexBuffer.lock();
    std::shared_ptr<IIndexBuffer> indices = m_CurrentIndexBuffer.lock();
    gfx9::PrimitiveType deviceType;
    const int32_t per = PerPrimitive(type, deviceType);
    if (!vertices || !indices || per == 0 || minVertex < 0 || vertexCount <= 0 || startIndex < 0 || primitiveCount <= 0)
        return;
    if (int64_t(startIndex) + int64_t(primitiveCount) * per > indices->GetIndexCount()) return;
    CheckDXCall(m_Device->DrawIndexedPrimitive(deviceType, 0, uint32_t(minVertex), uint32_t(vertexCount),
                                               uint32_t(startIndex), uint32_t(primitiveCount)),
                __FILE__, "cD3D9BaseRenderer::RenderIndexed", __LINE__);
}

}  // namespace zk

#pragma once
// The vertices a custom 2D drawable uploaded, read back from its vertex
// buffer (the null back end keeps them in memory); empty when it holds none.

#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <cstring>
#include <vector>

namespace ZarnelTest {

inline std::vector<zk::CGfxCustom2D::SVertex> UploadedVertices(const zk::CGfxCustom2D& drawable) {
    const zk::CGfxBufferHandle& range = drawable.GetVertexRange();
    std::vector<zk::CGfxCustom2D::SVertex> vertices;
    if (!range.HasValidVertices()) return vertices;
    auto buffer = range.GetVertexBuffer();
    const void* data = buffer ? buffer->Lock(range.GetOffset(), range.GetCount()) : nullptr;
    if (!data) return vertices;
    vertices.resize(static_cast<size_t>(range.GetCount()));
    std::memcpy(vertices.data(), data, vertices.size() * sizeof(zk::CGfxCustom2D::SVertex));
    buffer->Unlock();
    return vertices;
}

}  // namespace ZarnelTest

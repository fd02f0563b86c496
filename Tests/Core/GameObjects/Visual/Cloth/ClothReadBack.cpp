// Reading an animated custom drawable's vertices back from the null
// renderer.

#include "Tests/Core/GameObjects/Visual/Cloth/ClothReadBack.h"

#include "NewRenderer/Source/Interfaces/2D/GfxAnimatedCustom2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

namespace visualtest {

std::vector<SClothReadVertex> ReadAnimatedVertices(const std::shared_ptr<zk::IGfxAnimatedCustom2D>& drawable) {
    std::vector<SClothReadVertex> out;
    auto* mesh = dynamic_cast<zk::CGfxAnimatedCustom2D*>(drawable.get());
    if (!mesh) return out;
    if (!mesh->IsLoaded()) mesh->LoadResources();
    mesh->PrepareRender(zk::CGfxRenderer::GetLowLevelRenderer());
    const zk::CGfxBufferHandle& range = mesh->GetVertexRange();
    auto buffer = range.GetVertexBuffer();
    if (!buffer) return out;
    const auto* data =
        static_cast<const zk::CGfxAnimatedCustom2D::SVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
    if (!data) return out;
    for (int32_t i = 0; i < range.GetCount(); ++i) out.push_back({data[i].x, data[i].y, data[i].u, data[i].v});
    buffer->Unlock();
    return out;
}

}  // namespace visualtest

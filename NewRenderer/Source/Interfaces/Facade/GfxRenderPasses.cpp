#include "NewRenderer/Source/Interfaces/Facade/GfxRenderPasses.h"

#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"

namespace zk {

CGfxRenderPasses::SceneList CGfxRenderPasses::TakeSpareSceneList() {
    if (m_SpareSceneLists.empty()) return {};
    SceneList list = std::move(m_SpareSceneLists.back());
    m_SpareSceneLists.pop_back();
    return list;
}

bool CGfxRenderPasses::Add(const SRenderPass& pass, const std::shared_ptr<IGfxRenderTarget>& target,
                           const std::shared_ptr<IGfxViewport>& viewport) {
    if (pass.scenes.empty()) return false;
    // Built aside first: the pass given may be one of the list's own.
    SRenderPass added;
    added.scenes = TakeSpareSceneList();
    added.scenes.assign(pass.scenes.begin(), pass.scenes.end());
    added.target = pass.target ? pass.target : target;
    added.viewport = pass.viewport ? pass.viewport : viewport;
    added.minKey = pass.minKey;
    added.maxKey = pass.maxKey;
    added.channelMask = pass.channelMask;
    added.tag = pass.tag;
    m_Passes.push_back(std::move(added));
    return true;
}

int CGfxRenderPasses::RemoveTagged(uint8_t tag) {
    std::erase_if(m_Passes, [tag](const SRenderPass& pass) { return pass.tag == tag; });
    return static_cast<int>(m_Passes.size());
}

void CGfxRenderPasses::Clear() {
    for (SRenderPass& pass : m_Passes) {
        pass.scenes.clear();
        m_SpareSceneLists.push_back(std::move(pass.scenes));
    }
    m_Passes.clear();
}

void CGfxRenderPasses::Redirect(const std::shared_ptr<IGfxRenderTarget>& from,
                                const std::shared_ptr<IGfxRenderTarget>& to) {
    for (SRenderPass& pass : m_Passes)
        if (pass.target == from) pass.target = to;
}

void CGfxRenderPasses::EndFrame() {
    m_QueuedTargets.clear();
    Clear();
    m_OrderWatermark = 0;
}

bool CGfxRenderPasses::AdvanceOrderWatermark(uint32_t group, uint32_t order) {
    const uint32_t key = IGfxRenderer::MakeOrderKey(order, group);
    if (key <= m_OrderWatermark) return false;
    m_OrderWatermark = key;
    return true;
}

}  // namespace zk

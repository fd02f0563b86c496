#pragma once
// The frame's render passes and the targets queued for it, with the order
// watermark and the drawables' order numbers. Scene lists of cleared passes
// keep their storage for the next frame's passes: a steady frame adds
// passes without allocating.

#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CGfxRenderTarget;

class CGfxRenderPasses {
public:
    using SceneList = std::vector<std::shared_ptr<IGfxScene>>;

    // A pass without target or viewport gets the given ones; false without
    // scenes.
    bool Add(const SRenderPass& pass, const std::shared_ptr<IGfxRenderTarget>& target,
             const std::shared_ptr<IGfxViewport>& viewport);
    // Taken as it is (its scenes from TakeSpareSceneList).
    void Append(SRenderPass&& pass) { m_Passes.push_back(std::move(pass)); }
    // The number of passes left.
    int RemoveTagged(uint8_t tag);
    void Clear();
    // An empty scene list, a spare one when there is one.
    SceneList TakeSpareSceneList();
    // Passes aimed at `from` draw into `to` instead.
    void Redirect(const std::shared_ptr<IGfxRenderTarget>& from, const std::shared_ptr<IGfxRenderTarget>& to);
    const std::vector<SRenderPass>& GetPasses() const { return m_Passes; }

    void QueueTarget(const std::shared_ptr<CGfxRenderTarget>& target) { m_QueuedTargets.push_back(target); }
    void DropQueuedTargets() { m_QueuedTargets.clear(); }
    const std::vector<std::weak_ptr<CGfxRenderTarget>>& GetQueuedTargets() const { return m_QueuedTargets; }
    // After a frame, drawn or not: queued targets and passes go, and the
    // watermark starts again at 0.
    void EndFrame();

    // Raised only: false when the key is not above the watermark.
    bool AdvanceOrderWatermark(uint32_t group, uint32_t order);
    uint32_t GetOrderWatermark() const { return m_OrderWatermark; }
    int NextOrderNumber() { return m_OrderCounter++; }
    void SetOrderNumber(int number) { m_OrderCounter = number; }

private:
    std::vector<SRenderPass> m_Passes;
    std::vector<SceneList> m_SpareSceneLists;
    std::vector<std::weak_ptr<CGfxRenderTarget>> m_QueuedTargets;
    uint32_t m_OrderWatermark = 0;
    int m_OrderCounter = 0;
};

}  // namespace zk

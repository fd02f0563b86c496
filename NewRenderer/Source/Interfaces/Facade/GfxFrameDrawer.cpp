#include "NewRenderer/Source/Interfaces/Facade/GfxFrameDrawer.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <set>

namespace zk {
namespace {

constexpr float kDarkenFactor = 0.87f;

bool SameGroup(const SRenderPass& a, const SRenderPass& b) {
    return a.target == b.target && a.viewport == b.viewport && a.minKey == b.minKey && a.maxKey == b.maxKey &&
           a.channelMask == b.channelMask;
}

CGfxScene2D* AsScene2D(const std::shared_ptr<IGfxScene>& scene) { return dynamic_cast<CGfxScene2D*>(scene.get()); }

// The target's passes, those of one group merged into the first of them.
std::vector<SRenderPass> MergedPasses(const std::vector<SRenderPass>& passes,
                                      const std::shared_ptr<IGfxRenderTarget>& target) {
    std::vector<SRenderPass> copies;
    for (const SRenderPass& pass : passes)
        if (pass.target == target) copies.push_back(pass);
    for (size_t i = 0; i < copies.size(); ++i) {
        for (size_t j = i + 1; j < copies.size();) {
            if (SameGroup(copies[i], copies[j])) {
                copies[i].scenes.insert(copies[i].scenes.end(), copies[j].scenes.begin(), copies[j].scenes.end());
                copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    return copies;
}

}  // namespace

void CGfxFrameDrawer::Draw() {
    IRenderer* renderer = m_Renderer.GetLowLevel().get();
    if (renderer->IsAdapterLost()) {
        m_Renderer.GetBackEnd().Reset(renderer->GetBackEndType());
        // The reset replaced the renderer (or left none).
        renderer = m_Renderer.GetLowLevel().get();
        if (!renderer) return;
    }
    CGfxIntermediateTarget& intermediate = m_Renderer.GetIntermediate();
    if (intermediate.IsEnabled()) intermediate.PrepareFrame(m_Renderer.GetPasses(), *renderer);

    CGfxDebugOverlay& overlay = m_Renderer.GetDebugOverlay();
    overlay.Layout();
    // Debug flag 4 shows the overdraw legend.
    overlay.UpdateOverdrawLegend();

    PrepareScenes(*renderer);

    std::vector<std::weak_ptr<CGfxRenderTarget>> queued = m_Renderer.GetPasses().GetQueuedTargets();
    for (const std::weak_ptr<CGfxRenderTarget>& entry : queued)
        if (std::shared_ptr<CGfxRenderTarget> target = entry.lock()) m_Renderer.RenderTarget(target);

    const float previousScale = renderer->SetAuxScale(m_Renderer.GetSettings().GetGamma());
    m_Renderer.RenderTarget(m_Renderer.GetMainRenderWindow());
    if (const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel()) lowLevel->SetAuxScale(previousScale);

    intermediate.FinishFrame();
}

void CGfxFrameDrawer::PrepareScenes(IRenderer& renderer) {
    // Geometry of every scene is brought up to date before any target is
    // drawn.
    const std::shared_ptr<CGfxScene2D>& intermediateScene = m_Renderer.GetIntermediate().GetScene();
    const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D();
    std::set<IGfxScene*> scenes;
    for (const SRenderPass& pass : m_Renderer.GetPasses().GetPasses())
        for (const std::shared_ptr<IGfxScene>& scene : pass.scenes)
            if (scene && scene.get() != static_cast<IGfxScene*>(intermediateScene.get())) scenes.insert(scene.get());
    CGfxRenderList passObjects(m_Renderer.GetPasses().GetOrderWatermark());
    CGfxRenderList mainObjects(0);
    CGfxRenderList intermediateObjects(0);
    for (IGfxScene* scene : scenes)
        if (auto* scene2D = dynamic_cast<CGfxScene2D*>(scene)) scene2D->GatherOwnObjects(passObjects);
    if (mainScene) mainScene->GatherOwnObjects(mainObjects);
    if (intermediateScene) intermediateScene->GatherOwnObjects(intermediateObjects);
    passObjects.Prepare(&renderer);
    mainObjects.Prepare(&renderer);
    intermediateObjects.Prepare(&renderer);
}

void CGfxFrameDrawer::DrawTarget(const std::shared_ptr<IGfxRenderTarget>& target) {
    IRenderer* renderer = m_Renderer.GetLowLevel().get();
    if (!target || !m_Renderer.GetFullScreen().IsActive() || !renderer) return;

    std::vector<SRenderPass> copies = MergedPasses(m_Renderer.GetPasses().GetPasses(), target);
    if (copies.empty()) return;

    auto* frontTarget = dynamic_cast<CGfxRenderTarget*>(target.get());
    std::shared_ptr<IRenderTarget> lowLevelTarget = frontTarget ? frontTarget->GetLowLevelTarget() : nullptr;
    if (!lowLevelTarget) return;
    if (!renderer->SetRenderTarget(lowLevelTarget)) return;
    if (!renderer->BeginScene()) return;

    // The lists keep their storage from viewport to viewport.
    CGfxRenderList sorted(m_Renderer.GetPasses().GetOrderWatermark());
    CGfxRenderList plain(0);
    while (!copies.empty()) {
        DrawViewport(*renderer, target, *frontTarget, copies, sorted, plain);
        sorted.Clear();
        plain.Clear();
    }

    AnswerRequests(target);

    const uint64_t start = GetPerformanceCounter();
    renderer->EndScene();
    m_Renderer.GetFrameTimer().AddPresentTime(start);
}

void CGfxFrameDrawer::DrawViewport(IRenderer& renderer, const std::shared_ptr<IGfxRenderTarget>& target,
                                   CGfxRenderTarget& frontTarget, std::vector<SRenderPass>& passes,
                                   CGfxRenderList& sorted, CGfxRenderList& plain) {
    const std::shared_ptr<IGfxViewport> viewport = passes.front().viewport;
    bool found = false;
    for (size_t i = 0; i < passes.size();) {
        if (passes[i].viewport != viewport) {
            ++i;
            continue;
        }
        for (const std::shared_ptr<IGfxScene>& scene : passes[i].scenes) {
            CGfxScene2D* scene2D = AsScene2D(scene);
            if (!scene2D) continue;
            found = true;
            uint32_t channel = scene->GetUserValue();
            if (channel >= 2) channel = 0;
            if (scene2D->IsFiltered())
                scene2D->GatherOwnObjects(sorted, passes[i].minKey, passes[i].maxKey, passes[i].channelMask, channel);
            else
                scene2D->GatherOwnObjects(plain);
        }
        passes.erase(passes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!found || !viewport) return;
    const std::shared_ptr<CGfxScene2D>& mainScene = m_Renderer.GetMainScene2D();
    if (target->GetFlag() && mainScene) mainScene->GatherOwnObjects(plain);
    sorted.Sort();
    plain.Sort();
    if (m_Renderer.IsDebugFlagSet(kDebugFlagDarken) && !sorted.IsEmpty()) {
        renderer.EnableDarkenMode(true);
        renderer.SetDarkenFactor(kDarkenFactor);
    }
    const SPixelRect rect = ViewportToPixels(*viewport, target->GetWidth(), target->GetHeight());
    renderer.SetClearColor(*viewport->GetClearColor());
    renderer.SetViewport(rect.x, rect.y, rect.width, rect.height);
    renderer.Clear(viewport->GetClear(), true);
    renderer.SetProjTransform(MakeTargetProjection(target->GetTag(), rect.width, rect.height));
    const matrix4* view = frontTarget.GetViewMatrix();
    renderer.SetViewTransform(view ? *view : matrix4{});
    const int previousCull = renderer.SetCullMode(kCullNone);
    const bool previousOffset = renderer.SetHalfPixelOffset(true);
    sorted.Draw(&renderer);
    renderer.EnableDarkenMode(false);
    plain.Draw(&renderer);
    renderer.SetCullMode(previousCull);
    renderer.SetHalfPixelOffset(previousOffset);
}

void CGfxFrameDrawer::AnswerRequests(const std::shared_ptr<IGfxRenderTarget>& target) {
    if (m_SnapshotRequest && m_Renderer.GetIntermediate().IsTexture(*target)) {
        m_Renderer.UpdateWindowSnapshot();
        m_Renderer.PaintWindow();
        m_SnapshotRequest = false;
    }
    if (m_MainWindowHookRequest &&
        target == std::static_pointer_cast<IGfxRenderTarget>(m_Renderer.GetMainRenderWindow())) {
        m_Renderer.OnMainWindowRendered(0);
        m_MainWindowHookRequest = false;
    }
}

}  // namespace zk

// One frame of the renderer facade: passes merged per target and viewport,
// drawables gathered, sorted, prepared and drawn; the intermediate texture
// with its letterbox and overlay copy; frame timing.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxRenderList.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/Interfaces/GfxViewport.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <set>

namespace zk {

extern uint64_t g_lastFrameCounter;

namespace {

constexpr const char* kIntermediateName = "__FS_TEX__";
constexpr float kDarkenFactor = 0.87f;

bool SameGroup(const SRenderPass& a, const SRenderPass& b) {
    return a.target == b.target && a.viewport == b.viewport && a.minKey == b.minKey && a.maxKey == b.maxKey &&
           a.channelMask == b.channelMask;
}

CGfxScene2D* AsScene2D(const std::shared_ptr<IGfxScene>& scene) { return dynamic_cast<CGfxScene2D*>(scene.get()); }

}  // namespace

std::vector<std::shared_ptr<IGfxScene>> CGfxRenderer::TakeSpareSceneList() {
    if (m_spareSceneLists.empty()) return {};
    std::vector<std::shared_ptr<IGfxScene>> list = std::move(m_spareSceneLists.back());
    m_spareSceneLists.pop_back();
    return list;
}

bool CGfxRenderer::AddRenderPass(const SRenderPass& pass) {
    if (pass.scenes.empty()) return false;
    // Built aside first: the pass given may be one of the list's own.
    SRenderPass added;
    added.scenes = TakeSpareSceneList();
    added.scenes.assign(pass.scenes.begin(), pass.scenes.end());
    added.target = pass.target ? pass.target : m_mainWindow;
    added.viewport = pass.viewport ? pass.viewport : m_mainViewport;
    added.minKey = pass.minKey;
    added.maxKey = pass.maxKey;
    added.channelMask = pass.channelMask;
    added.tag = pass.tag;
    m_passes.push_back(std::move(added));
    return true;
}

int CGfxRenderer::RemoveRenderPasses(uint8_t tag) {
    std::erase_if(m_passes, [tag](const SRenderPass& pass) { return pass.tag == tag; });
    return static_cast<int>(m_passes.size());
}

void CGfxRenderer::ClearRenderPasses() {
    for (SRenderPass& pass : m_passes) {
        pass.scenes.clear();
        m_spareSceneLists.push_back(std::move(pass.scenes));
    }
    m_passes.clear();
}

void CGfxRenderer::QueueTarget(const std::shared_ptr<CGfxRenderTarget>& target) { m_queuedTargets.push_back(target); }

bool CGfxRenderer::Render() {
    if (!m_active) return true;
    if (m_inBackground) return SkipFrameInBackground();

    bool autoReset = false;
    if (m_autoResetRequest) {
        autoReset = true;
        LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Auto reset request");
        if (m_lowLevel && m_lowLevel->GetBackEndType() != kRendererNull) {
            DisableRenderer();
            LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Renderer disabled");
        }
        if (!m_lowLevel || m_lowLevel->GetBackEndType() == kRendererNull) {
            EnableRenderer();
            LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Renderer enabled");
        }
        if (m_lastRealType != kRendererNull && m_currentType != kRendererNull) m_autoResetRequest = false;
    }

    UpdateFrameChart();

    const bool drew = m_lowLevel && !autoReset;
    if (drew) {
        IRenderer* renderer = m_lowLevel.get();
        if (renderer->IsAdapterLost()) DoResetRenderer(renderer->GetBackEndType());

        if (m_intermediateTexture) {
            std::shared_ptr<IGfxRenderTarget> redirected = GetOutputWindow();
            if (!redirected) redirected = m_mainWindow;
            std::shared_ptr<IGfxRenderTarget> intermediate = m_intermediateTexture;
            for (SRenderPass& pass : m_passes)
                if (pass.target == redirected) pass.target = intermediate;
            m_intermediateTexture->Register();
            SRenderPass window;
            window.target = m_mainWindow;
            window.viewport = m_mainViewport;
            window.scenes = TakeSpareSceneList();
            window.scenes.push_back(m_intermediateScene);
            m_passes.push_back(std::move(window));

            std::shared_ptr<IRenderTarget> screen = renderer->GetRenderWindow();
            const int screenWidth = screen ? screen->GetWidth() : 0;
            const int screenHeight = screen ? screen->GetHeight() : 0;
            const SLetterbox box =
                ComputeLetterbox(m_intermediateSize.x, m_intermediateSize.y, screenWidth, screenHeight, m_fitToWindow);
            if (m_intermediateImage) {
                m_intermediateImage->SetSize(static_cast<float>(box.width), static_cast<float>(box.height));
                m_intermediateImage->SetTransform(MakeTranslation(box.offsetX, box.offsetY, 0.0f));
            }
            PrepareOverlayCopy(box.width, box.height);
        }

        LayoutDebugOverlays();
        // Debug flag 4 shows the overdraw legend.
        UpdateOverdrawLegend();

        // Geometry of every scene is brought up to date before any target
        // is drawn.
        std::set<IGfxScene*> scenes;
        for (const SRenderPass& pass : m_passes)
            for (const std::shared_ptr<IGfxScene>& scene : pass.scenes)
                if (scene && scene.get() != static_cast<IGfxScene*>(m_intermediateScene.get()))
                    scenes.insert(scene.get());
        CGfxRenderList passObjects(m_orderWatermark);
        CGfxRenderList mainObjects(0);
        CGfxRenderList intermediateObjects(0);
        for (IGfxScene* scene : scenes)
            if (auto* scene2D = dynamic_cast<CGfxScene2D*>(scene)) scene2D->GatherOwnObjects(passObjects);
        if (m_mainScene) m_mainScene->GatherOwnObjects(mainObjects);
        if (m_intermediateScene) m_intermediateScene->GatherOwnObjects(intermediateObjects);
        passObjects.Prepare(renderer);
        mainObjects.Prepare(renderer);
        intermediateObjects.Prepare(renderer);

        std::vector<std::weak_ptr<CGfxRenderTarget>> queued = m_queuedTargets;
        for (const std::weak_ptr<CGfxRenderTarget>& entry : queued)
            if (std::shared_ptr<CGfxRenderTarget> target = entry.lock()) RenderTarget(target);

        const float previousScale = renderer->SetAuxScale(m_gamma);
        RenderTarget(m_mainWindow);
        if (m_lowLevel) m_lowLevel->SetAuxScale(previousScale);

        if (m_intermediateTexture && m_overlayImage && m_overlayImage->IsVisible()) {
            if (std::shared_ptr<IGfxImage2D> overlay = m_overlayObject.lock()) {
                overlay->SetVisible(true);
                m_overlayImage->SetVisible(false);
            }
        }
    }

    m_queuedTargets.clear();
    ClearRenderPasses();
    m_orderWatermark = 0;
    RecordFrameTime();
    return m_lowLevel != nullptr || autoReset;
}

void CGfxRenderer::RecordFrameTime() {
    const uint64_t now = GetPerformanceCounter();
    const uint64_t frequency = GetPerformanceFrequency();
    uint64_t microseconds = 0;
    if (frequency != 0) {
        microseconds = (now - g_lastFrameCounter) * 1000000ull / frequency;
        g_lastFrameCounter = now;
    }
    m_frameTimes[static_cast<size_t>(m_frameIndex)] = static_cast<float>(microseconds);
    m_frameIndex = (m_frameIndex + 1) % kFrameTimeSlots;
}

void CGfxRenderer::RenderTarget(const std::shared_ptr<IGfxRenderTarget>& target) {
    if (!target || !m_active || !m_lowLevel) return;

    std::vector<SRenderPass> copies;
    for (const SRenderPass& pass : m_passes)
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
    if (copies.empty()) return;

    auto* frontTarget = dynamic_cast<CGfxRenderTarget*>(target.get());
    std::shared_ptr<IRenderTarget> lowLevelTarget = frontTarget ? frontTarget->GetLowLevelTarget() : nullptr;
    if (!lowLevelTarget) return;
    IRenderer* renderer = m_lowLevel.get();
    if (!renderer->SetRenderTarget(lowLevelTarget)) return;
    if (!renderer->BeginScene()) return;

    CGfxRenderList sorted(m_orderWatermark);
    CGfxRenderList plain(0);
    while (!copies.empty()) {
        const std::shared_ptr<IGfxViewport> viewport = copies.front().viewport;
        bool found = false;
        for (size_t i = 0; i < copies.size();) {
            if (copies[i].viewport != viewport) {
                ++i;
                continue;
            }
            for (const std::shared_ptr<IGfxScene>& scene : copies[i].scenes) {
                CGfxScene2D* scene2D = AsScene2D(scene);
                if (!scene2D) continue;
                found = true;
                uint32_t channel = scene->GetUserValue();
                if (channel >= 2) channel = 0;
                if (scene2D->IsFiltered())
                    scene2D->GatherOwnObjects(sorted, copies[i].minKey, copies[i].maxKey, copies[i].channelMask,
                                              channel);
                else
                    scene2D->GatherOwnObjects(plain);
            }
            copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (found && viewport) {
            if (target->GetFlag() && m_mainScene) m_mainScene->GatherOwnObjects(plain);
            sorted.Sort();
            plain.Sort();
            if (IsDebugFlagSet(kDebugFlagDarken) && !sorted.IsEmpty()) {
                renderer->EnableDarkenMode(true);
                renderer->SetDarkenFactor(kDarkenFactor);
            }
            const SPixelRect rect = ViewportToPixels(*viewport, target->GetWidth(), target->GetHeight());
            renderer->SetClearColor(*viewport->GetClearColor());
            renderer->SetViewport(rect.x, rect.y, rect.width, rect.height);
            renderer->Clear(viewport->GetClear(), true);
            renderer->SetProjTransform(MakeTargetProjection(target->GetTag(), rect.width, rect.height));
            const matrix4* view = frontTarget->GetViewMatrix();
            renderer->SetViewTransform(view ? *view : matrix4{});
            const int previousCull = renderer->SetCullMode(kCullNone);
            const bool previousOffset = renderer->SetHalfPixelOffset(true);
            sorted.Draw(renderer);
            renderer->EnableDarkenMode(false);
            plain.Draw(renderer);
            renderer->SetCullMode(previousCull);
            renderer->SetHalfPixelOffset(previousOffset);
        }
        sorted.Clear();
        plain.Clear();
    }

    if (m_snapshotRequest && m_intermediateTexture) {
        auto* texture = dynamic_cast<IGfxRenderTexture*>(target.get());
        if (texture && *texture->GetName() == *m_intermediateTexture->GetName()) {
            UpdateWindowSnapshot();
            PaintWindow();
            m_snapshotRequest = false;
        }
    }
    if (m_mainWindowHookRequest && target == std::static_pointer_cast<IGfxRenderTarget>(m_mainWindow)) {
        OnMainWindowRendered(0);
        m_mainWindowHookRequest = false;
    }

    const uint64_t start = GetPerformanceCounter();
    renderer->EndScene();
    const uint64_t frequency = GetPerformanceFrequency();
    if (frequency != 0) m_presentTime += static_cast<int>((GetPerformanceCounter() - start) * 1000ull / frequency);
}

bool CGfxRenderer::EnableIntermediateTexture(bool enable, bool fit, const vec2i& size) {
    if (m_intermediateTexture && (!enable || !(size == m_intermediateSize))) {
        RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::EnableIntermediateTexture",
                    "## Destroy intermediate texture (%dx%d) ##", m_intermediateSize.x, m_intermediateSize.y);
        if (m_intermediateImage) m_intermediateImage->UnloadResources();
        m_intermediateTexture->UnloadResources();
        m_intermediateTexture.reset();
        m_overlayImage.reset();
        m_intermediateImage.reset();
        m_intermediateScene.reset();
        m_intermediateSize = {0, 0};
    }
    m_fitToWindow = fit;
    if (!enable || m_intermediateTexture) return true;

    m_intermediateSize = size;
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::EnableIntermediateTexture",
                "## Create intermediate texture (%dx%d) fit to window: %d ##", size.x, size.y, fit ? 1 : 0);
    // The partial set is kept in the members so that the disable path below
    // destroys whatever was made.
    m_intermediateTexture = CreateRenderTexture(kIntermediateName, size.x, size.y, false);
    bool complete = m_intermediateTexture && m_intermediateTexture->LoadResources();
    if (complete) {
        m_intermediateImage = CreateImage2D();
        complete = m_intermediateImage != nullptr;
    }
    if (complete) {
        m_intermediateImage->SetTextureName(kIntermediateName);
        m_intermediateImage->LoadResources();
        m_intermediateImage->SetRenderGroup(0);
        m_intermediateImage->SetAlphaMode(kAlphaOpaque);
        m_overlayImage = CreateImage2D();
        complete = m_overlayImage != nullptr;
    }
    if (complete) {
        m_overlayImage->LoadResources();
        m_overlayImage->SetRenderGroup(15);
        m_overlayImage->SetOrder(2);
        m_overlayImage->SetVisible(false);
        m_intermediateScene = std::dynamic_pointer_cast<CGfxScene2D>(CreateScene2D());
        complete = m_intermediateScene != nullptr;
    }
    if (complete) {
        m_intermediateScene->AddObject(std::static_pointer_cast<IGfxObject>(m_intermediateImage));
        m_intermediateScene->AddObject(std::static_pointer_cast<IGfxObject>(m_overlayImage));
        m_intermediateScene->SetFiltered(false);
        return true;
    }
    EnableIntermediateTexture(false, fit, size);
    return false;
}

void CGfxRenderer::PrepareOverlayCopy(int pictureWidth, int pictureHeight) {
    std::shared_ptr<IGfxImage2D> overlay = m_overlayObject.lock();
    if (!m_intermediateTexture || !overlay || !overlay->IsVisible() || !m_overlayImage) return;
    overlay->SetVisible(false);
    m_overlayImage->SetVisible(true);
    const float sx = static_cast<float>(pictureWidth) / static_cast<float>(m_intermediateSize.x);
    const float sy = static_cast<float>(pictureHeight) / static_cast<float>(m_intermediateSize.y);
    const float ox = static_cast<float>(m_overlayOffset.x);
    const float oy = static_cast<float>(m_overlayOffset.y);
    auto* drawable = dynamic_cast<CGfxObject*>(overlay.get());
    const matrix4* final = drawable ? drawable->GetFinalTransform() : overlay->GetTransform();
    matrix4 transform = MultiplyMatrices(MakeScale(sx, sy, 1.0f), *final);
    transform = MultiplyMatrices(transform, MakeTranslation(ox, oy, 0.0f));
    transform = MultiplyMatrices(transform, MakeTranslation(-sx * ox, -sy * oy, 0.0f));
    m_overlayImage->SetAbsoluteTransform(transform);
    m_overlayImage->SetAlphaMode(kAlphaBlended);
    m_overlayImage->SetColor(*overlay->GetColor());
    m_overlayImage->SetTextureName(overlay->GetTextureName());
    m_overlayImage->SetSize(overlay->GetWidth(), overlay->GetHeight());
    m_overlayImage->SetAnimationFrame(overlay->GetAnimationFrame());
}

bool CGfxRenderer::UpdateWindowSnapshot() {
    if (!m_lowLevel) return false;
    if (m_intermediateTexture) return m_lowLevel->CaptureFrame(m_intermediateSize.x, m_intermediateSize.y);
    const int width = m_mainWindow ? static_cast<int>(m_mainWindow->GetWidth()) : 0;
    const int height = m_mainWindow ? static_cast<int>(m_mainWindow->GetHeight()) : 0;
    return m_lowLevel->CaptureFrame(width, height);
}

void CGfxRenderer::RequestWindowSnapshot() { m_snapshotRequest = true; }
void CGfxRenderer::RequestMainWindowCallback() { m_mainWindowHookRequest = true; }
void CGfxRenderer::SetOverlayObject(const std::shared_ptr<IGfxImage2D>& object) { m_overlayObject = object; }
void CGfxRenderer::SetOverlayOffset(const vec2i& offset) { m_overlayOffset = offset; }
std::shared_ptr<IGfxRenderWindow> CGfxRenderer::GetOutputWindow() { return m_outputWindow.lock(); }

bool CGfxRenderer::SetOutputWindow(const std::shared_ptr<IGfxRenderWindow>& window) {
    m_outputWindow = window;
    return true;
}

bool CGfxRenderer::OnMainWindowRendered(int) { return true; }

}  // namespace zk

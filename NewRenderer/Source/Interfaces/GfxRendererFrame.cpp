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
    if (m_SpareSceneLists.empty()) return {};
    std::vector<std::shared_ptr<IGfxScene>> list = std::move(m_SpareSceneLists.back());
    m_SpareSceneLists.pop_back();
    return list;
}

bool CGfxRenderer::AddRenderPass(const SRenderPass& pass) {
    if (pass.scenes.empty()) return false;
    // Built aside first: the pass given may be one of the list's own.
    SRenderPass added;
    added.scenes = TakeSpareSceneList();
    added.scenes.assign(pass.scenes.begin(), pass.scenes.end());
    added.target = pass.target ? pass.target : m_MainWindow;
    added.viewport = pass.viewport ? pass.viewport : m_MainViewport;
    added.minKey = pass.minKey;
    added.maxKey = pass.maxKey;
    added.channelMask = pass.channelMask;
    added.tag = pass.tag;
    m_Passes.push_back(std::move(added));
    return true;
}

int CGfxRenderer::RemoveRenderPasses(uint8_t tag) {
    std::erase_if(m_Passes, [tag](const SRenderPass& pass) { return pass.tag == tag; });
    return static_cast<int>(m_Passes.size());
}

void CGfxRenderer::ClearRenderPasses() {
    for (SRenderPass& pass : m_Passes) {
        pass.scenes.clear();
        m_SpareSceneLists.push_back(std::move(pass.scenes));
    }
    m_Passes.clear();
}

void CGfxRenderer::QueueTarget(const std::shared_ptr<CGfxRenderTarget>& target) { m_QueuedTargets.push_back(target); }

bool CGfxRenderer::Render() {
    if (!m_Active) return true;
    if (m_InBackground) return SkipFrameInBackground();

    bool autoReset = false;
    if (m_AutoResetRequest) {
        autoReset = true;
        LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Auto reset request");
        if (m_LowLevel && m_LowLevel->GetBackEndType() != kRendererNull) {
            DisableRenderer();
            LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Renderer disabled");
        }
        if (!m_LowLevel || m_LowLevel->GetBackEndType() == kRendererNull) {
            EnableRenderer();
            LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Renderer enabled");
        }
        if (m_LastRealType != kRendererNull && m_CurrentType != kRendererNull) m_AutoResetRequest = false;
    }

    UpdateFrameChart();

    const bool drew = m_LowLevel && !autoReset;
    if (drew) {
        IRenderer* renderer = m_LowLevel.get();
        if (renderer->IsAdapterLost()) DoResetRenderer(renderer->GetBackEndType());

        if (m_IntermediateTexture) {
            std::shared_ptr<IGfxRenderTarget> redirected = GetOutputWindow();
            if (!redirected) redirected = m_MainWindow;
            std::shared_ptr<IGfxRenderTarget> intermediate = m_IntermediateTexture;
            for (SRenderPass& pass : m_Passes)
                if (pass.target == redirected) pass.target = intermediate;
            m_IntermediateTexture->Register();
            SRenderPass window;
            window.target = m_MainWindow;
            window.viewport = m_MainViewport;
            window.scenes = TakeSpareSceneList();
            window.scenes.push_back(m_IntermediateScene);
            m_Passes.push_back(std::move(window));

            std::shared_ptr<IRenderTarget> screen = renderer->GetRenderWindow();
            const int screenWidth = screen ? screen->GetWidth() : 0;
            const int screenHeight = screen ? screen->GetHeight() : 0;
            const SLetterbox box =
                ComputeLetterbox(m_IntermediateSize.x, m_IntermediateSize.y, screenWidth, screenHeight, m_FitToWindow);
            if (m_IntermediateImage) {
                m_IntermediateImage->SetSize(static_cast<float>(box.width), static_cast<float>(box.height));
                m_IntermediateImage->SetTransform(MakeTranslation(box.offsetX, box.offsetY, 0.0f));
            }
            PrepareOverlayCopy(box.width, box.height);
        }

        LayoutDebugOverlays();
        // Debug flag 4 shows the overdraw legend.
        UpdateOverdrawLegend();

        // Geometry of every scene is brought up to date before any target
        // is drawn.
        std::set<IGfxScene*> scenes;
        for (const SRenderPass& pass : m_Passes)
            for (const std::shared_ptr<IGfxScene>& scene : pass.scenes)
                if (scene && scene.get() != static_cast<IGfxScene*>(m_IntermediateScene.get()))
                    scenes.insert(scene.get());
        CGfxRenderList passObjects(m_OrderWatermark);
        CGfxRenderList mainObjects(0);
        CGfxRenderList intermediateObjects(0);
        for (IGfxScene* scene : scenes)
            if (auto* scene2D = dynamic_cast<CGfxScene2D*>(scene)) scene2D->GatherOwnObjects(passObjects);
        if (m_MainScene) m_MainScene->GatherOwnObjects(mainObjects);
        if (m_IntermediateScene) m_IntermediateScene->GatherOwnObjects(intermediateObjects);
        passObjects.Prepare(renderer);
        mainObjects.Prepare(renderer);
        intermediateObjects.Prepare(renderer);

        std::vector<std::weak_ptr<CGfxRenderTarget>> queued = m_QueuedTargets;
        for (const std::weak_ptr<CGfxRenderTarget>& entry : queued)
            if (std::shared_ptr<CGfxRenderTarget> target = entry.lock()) RenderTarget(target);

        const float previousScale = renderer->SetAuxScale(m_Gamma);
        RenderTarget(m_MainWindow);
        if (m_LowLevel) m_LowLevel->SetAuxScale(previousScale);

        if (m_IntermediateTexture && m_OverlayImage && m_OverlayImage->IsVisible()) {
            if (std::shared_ptr<IGfxImage2D> overlay = m_OverlayObject.lock()) {
                overlay->SetVisible(true);
                m_OverlayImage->SetVisible(false);
            }
        }
    }

    m_QueuedTargets.clear();
    ClearRenderPasses();
    m_OrderWatermark = 0;
    RecordFrameTime();
    return m_LowLevel != nullptr || autoReset;
}

void CGfxRenderer::RecordFrameTime() {
    const uint64_t now = GetPerformanceCounter();
    const uint64_t frequency = GetPerformanceFrequency();
    uint64_t microseconds = 0;
    if (frequency != 0) {
        microseconds = (now - g_lastFrameCounter) * 1000000ull / frequency;
        g_lastFrameCounter = now;
    }
    m_FrameTimes[static_cast<size_t>(m_FrameIndex)] = static_cast<float>(microseconds);
    m_FrameIndex = (m_FrameIndex + 1) % kFrameTimeSlots;
}

void CGfxRenderer::RenderTarget(const std::shared_ptr<IGfxRenderTarget>& target) {
    if (!target || !m_Active || !m_LowLevel) return;

    std::vector<SRenderPass> copies;
    for (const SRenderPass& pass : m_Passes)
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
    IRenderer* renderer = m_LowLevel.get();
    if (!renderer->SetRenderTarget(lowLevelTarget)) return;
    if (!renderer->BeginScene()) return;

    CGfxRenderList sorted(m_OrderWatermark);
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
            if (target->GetFlag() && m_MainScene) m_MainScene->GatherOwnObjects(plain);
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

    if (m_SnapshotRequest && m_IntermediateTexture) {
        auto* texture = dynamic_cast<IGfxRenderTexture*>(target.get());
        if (texture && *texture->GetName() == *m_IntermediateTexture->GetName()) {
            UpdateWindowSnapshot();
            PaintWindow();
            m_SnapshotRequest = false;
        }
    }
    if (m_MainWindowHookRequest && target == std::static_pointer_cast<IGfxRenderTarget>(m_MainWindow)) {
        OnMainWindowRendered(0);
        m_MainWindowHookRequest = false;
    }

    const uint64_t start = GetPerformanceCounter();
    renderer->EndScene();
    const uint64_t frequency = GetPerformanceFrequency();
    if (frequency != 0) m_PresentTime += static_cast<int>((GetPerformanceCounter() - start) * 1000ull / frequency);
}

bool CGfxRenderer::EnableIntermediateTexture(bool enable, bool fit, const vec2i& size) {
    if (m_IntermediateTexture && (!enable || !(size == m_IntermediateSize))) {
        RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::EnableIntermediateTexture",
                    "## Destroy intermediate texture (%dx%d) ##", m_IntermediateSize.x, m_IntermediateSize.y);
        if (m_IntermediateImage) m_IntermediateImage->UnloadResources();
        m_IntermediateTexture->UnloadResources();
        m_IntermediateTexture.reset();
        m_OverlayImage.reset();
        m_IntermediateImage.reset();
        m_IntermediateScene.reset();
        m_IntermediateSize = {0, 0};
    }
    m_FitToWindow = fit;
    if (!enable || m_IntermediateTexture) return true;

    m_IntermediateSize = size;
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::EnableIntermediateTexture",
                "## Create intermediate texture (%dx%d) fit to window: %d ##", size.x, size.y, fit ? 1 : 0);
    // The partial set is kept in the members so that the disable path below
    // destroys whatever was made.
    m_IntermediateTexture = CreateRenderTexture(kIntermediateName, size.x, size.y, false);
    bool complete = m_IntermediateTexture && m_IntermediateTexture->LoadResources();
    if (complete) {
        m_IntermediateImage = CreateImage2D();
        complete = m_IntermediateImage != nullptr;
    }
    if (complete) {
        m_IntermediateImage->SetTextureName(kIntermediateName);
        m_IntermediateImage->LoadResources();
        m_IntermediateImage->SetRenderGroup(0);
        m_IntermediateImage->SetAlphaMode(kAlphaOpaque);
        m_OverlayImage = CreateImage2D();
        complete = m_OverlayImage != nullptr;
    }
    if (complete) {
        m_OverlayImage->LoadResources();
        m_OverlayImage->SetRenderGroup(15);
        m_OverlayImage->SetOrder(2);
        m_OverlayImage->SetVisible(false);
        m_IntermediateScene = std::dynamic_pointer_cast<CGfxScene2D>(CreateScene2D());
        complete = m_IntermediateScene != nullptr;
    }
    if (complete) {
        m_IntermediateScene->AddObject(std::static_pointer_cast<IGfxObject>(m_IntermediateImage));
        m_IntermediateScene->AddObject(std::static_pointer_cast<IGfxObject>(m_OverlayImage));
        m_IntermediateScene->SetFiltered(false);
        return true;
    }
    EnableIntermediateTexture(false, fit, size);
    return false;
}

void CGfxRenderer::PrepareOverlayCopy(int pictureWidth, int pictureHeight) {
    std::shared_ptr<IGfxImage2D> overlay = m_OverlayObject.lock();
    if (!m_IntermediateTexture || !overlay || !overlay->IsVisible() || !m_OverlayImage) return;
    overlay->SetVisible(false);
    m_OverlayImage->SetVisible(true);
    const float sx = static_cast<float>(pictureWidth) / static_cast<float>(m_IntermediateSize.x);
    const float sy = static_cast<float>(pictureHeight) / static_cast<float>(m_IntermediateSize.y);
    const float ox = static_cast<float>(m_OverlayOffset.x);
    const float oy = static_cast<float>(m_OverlayOffset.y);
    auto* drawable = dynamic_cast<CGfxObject*>(overlay.get());
    const matrix4* final = drawable ? drawable->GetFinalTransform() : overlay->GetTransform();
    matrix4 transform = MultiplyMatrices(MakeScale(sx, sy, 1.0f), *final);
    transform = MultiplyMatrices(transform, MakeTranslation(ox, oy, 0.0f));
    transform = MultiplyMatrices(transform, MakeTranslation(-sx * ox, -sy * oy, 0.0f));
    m_OverlayImage->SetAbsoluteTransform(transform);
    m_OverlayImage->SetAlphaMode(kAlphaBlended);
    m_OverlayImage->SetColor(*overlay->GetColor());
    m_OverlayImage->SetTextureName(overlay->GetTextureName());
    m_OverlayImage->SetSize(overlay->GetWidth(), overlay->GetHeight());
    m_OverlayImage->SetAnimationFrame(overlay->GetAnimationFrame());
}

bool CGfxRenderer::UpdateWindowSnapshot() {
    if (!m_LowLevel) return false;
    if (m_IntermediateTexture) return m_LowLevel->CaptureFrame(m_IntermediateSize.x, m_IntermediateSize.y);
    const int width = m_MainWindow ? static_cast<int>(m_MainWindow->GetWidth()) : 0;
    const int height = m_MainWindow ? static_cast<int>(m_MainWindow->GetHeight()) : 0;
    return m_LowLevel->CaptureFrame(width, height);
}

void CGfxRenderer::RequestWindowSnapshot() { m_SnapshotRequest = true; }
void CGfxRenderer::RequestMainWindowCallback() { m_MainWindowHookRequest = true; }
void CGfxRenderer::SetOverlayObject(const std::shared_ptr<IGfxImage2D>& object) { m_OverlayObject = object; }
void CGfxRenderer::SetOverlayOffset(const vec2i& offset) { m_OverlayOffset = offset; }
std::shared_ptr<IGfxRenderWindow> CGfxRenderer::GetOutputWindow() { return m_OutputWindow.lock(); }

bool CGfxRenderer::SetOutputWindow(const std::shared_ptr<IGfxRenderWindow>& window) {
    m_OutputWindow = window;
    return true;
}

bool CGfxRenderer::OnMainWindowRendered(int) { return true; }

}  // namespace zk

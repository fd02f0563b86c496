#include "NewRenderer/Source/Interfaces/Facade/GfxIntermediateTarget.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/Facade/GfxRenderPasses.h"
#include "NewRenderer/Source/Interfaces/GfxFrameMath.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

namespace zk {
namespace {

constexpr const char* kIntermediateName = "__FS_TEX__";

}  // namespace

bool CGfxIntermediateTarget::Enable(bool enable, bool fit, const vec2i& size) {
    if (m_Texture && (!enable || !(size == m_Size))) {
        RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::EnableIntermediateTexture",
                    "## Destroy intermediate texture (%dx%d) ##", m_Size.x, m_Size.y);
        if (m_Image) m_Image->UnloadResources();
        m_Texture->UnloadResources();
        m_Texture.reset();
        m_OverlayImage.reset();
        m_Image.reset();
        m_Scene.reset();
        m_Size = {0, 0};
    }
    m_FitToWindow = fit;
    if (!enable || m_Texture) return true;

    m_Size = size;
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::EnableIntermediateTexture",
                "## Create intermediate texture (%dx%d) fit to window: %d ##", size.x, size.y, fit ? 1 : 0);
    if (CreateParts()) return true;
    Enable(false, fit, size);
    return false;
}

bool CGfxIntermediateTarget::CreateParts() {
    // The partial set is kept in the members so that disabling destroys
    // whatever was made.
    m_Texture = m_Renderer.CreateRenderTexture(kIntermediateName, m_Size.x, m_Size.y, false);
    if (!m_Texture || !m_Texture->LoadResources()) return false;
    m_Image = m_Renderer.CreateImage2D();
    if (!m_Image) return false;
    m_Image->SetTextureName(kIntermediateName);
    m_Image->LoadResources();
    m_Image->SetRenderGroup(0);
    m_Image->SetAlphaMode(kAlphaOpaque);
    m_OverlayImage = m_Renderer.CreateImage2D();
    if (!m_OverlayImage) return false;
    m_OverlayImage->LoadResources();
    m_OverlayImage->SetRenderGroup(15);
    m_OverlayImage->SetOrder(2);
    m_OverlayImage->SetVisible(false);
    m_Scene = std::dynamic_pointer_cast<CGfxScene2D>(m_Renderer.CreateScene2D());
    if (!m_Scene) return false;
    m_Scene->AddObject(std::static_pointer_cast<IGfxObject>(m_Image));
    m_Scene->AddObject(std::static_pointer_cast<IGfxObject>(m_OverlayImage));
    m_Scene->SetFiltered(false);
    return true;
}

void CGfxIntermediateTarget::Recreate() {
    if (!m_Texture) return;
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "## Recreate intermediate texture ##");
    const bool fit = m_FitToWindow;
    const vec2i size = m_Size;
    Enable(false, fit, size);
    Enable(true, fit, size);
}

void CGfxIntermediateTarget::PrepareFrame(CGfxRenderPasses& passes, IRenderer& renderer) {
    const std::shared_ptr<IGfxRenderWindow>& mainWindow = m_Renderer.GetMainRenderWindow();
    std::shared_ptr<IGfxRenderTarget> redirected = GetOutputWindow();
    if (!redirected) redirected = mainWindow;
    passes.Redirect(redirected, m_Texture);
    m_Texture->Register();
    SRenderPass window;
    window.target = mainWindow;
    window.viewport = m_Renderer.GetMainViewport();
    window.scenes = passes.TakeSpareSceneList();
    window.scenes.push_back(m_Scene);
    passes.Append(std::move(window));

    std::shared_ptr<IRenderTarget> screen = renderer.GetRenderWindow();
    const int screenWidth = screen ? screen->GetWidth() : 0;
    const int screenHeight = screen ? screen->GetHeight() : 0;
    const SLetterbox box = ComputeLetterbox(m_Size.x, m_Size.y, screenWidth, screenHeight, m_FitToWindow);
    if (m_Image) {
        m_Image->SetSize(static_cast<float>(box.width), static_cast<float>(box.height));
        m_Image->SetTransform(MakeTranslation(box.offsetX, box.offsetY, 0.0f));
    }
    PrepareOverlayCopy(box.width, box.height);
}

void CGfxIntermediateTarget::PrepareOverlayCopy(int pictureWidth, int pictureHeight) {
    std::shared_ptr<IGfxImage2D> overlay = m_OverlayObject.lock();
    if (!m_Texture || !overlay || !overlay->IsVisible() || !m_OverlayImage) return;
    overlay->SetVisible(false);
    m_OverlayImage->SetVisible(true);
    const float sx = static_cast<float>(pictureWidth) / static_cast<float>(m_Size.x);
    const float sy = static_cast<float>(pictureHeight) / static_cast<float>(m_Size.y);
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

void CGfxIntermediateTarget::FinishFrame() {
    if (!m_Texture || !m_OverlayImage || !m_OverlayImage->IsVisible()) return;
    if (std::shared_ptr<IGfxImage2D> overlay = m_OverlayObject.lock()) {
        overlay->SetVisible(true);
        m_OverlayImage->SetVisible(false);
    }
}

bool CGfxIntermediateTarget::IsTexture(const IGfxRenderTarget& target) const {
    auto* texture = dynamic_cast<const IGfxRenderTexture*>(&target);
    return m_Texture && texture && *texture->GetName() == *m_Texture->GetName();
}

bool CGfxIntermediateTarget::CaptureSnapshot() {
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (!lowLevel) return false;
    if (m_Texture) return lowLevel->CaptureFrame(m_Size.x, m_Size.y);
    const std::shared_ptr<IGfxRenderWindow>& mainWindow = m_Renderer.GetMainRenderWindow();
    const int width = mainWindow ? static_cast<int>(mainWindow->GetWidth()) : 0;
    const int height = mainWindow ? static_cast<int>(mainWindow->GetHeight()) : 0;
    return lowLevel->CaptureFrame(width, height);
}

void CGfxIntermediateTarget::Unload() {
    if (m_Image) m_Image->UnloadResources();
    if (m_Texture) m_Texture->UnloadResources();
    if (m_OverlayImage) m_OverlayImage->UnloadResources();
}

void CGfxIntermediateTarget::Release() {
    m_OutputWindow.reset();
    m_OverlayObject.reset();
    m_Texture.reset();
    m_Image.reset();
}

void CGfxIntermediateTarget::ReleaseScene() { m_Scene.reset(); }

}  // namespace zk

#include "NewRenderer/Source/Interfaces/Facade/GfxBackEnd.h"

#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxImage.h"
#include "NewRenderer/Source/ResourceManagers/ImageManager.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

bool CGfxBackEnd::Create(const SRendererSetup& setup, const std::weak_ptr<IRendererCallback>& callback) {
    m_Callback = callback;
    m_CurrentType = setup.type;
    m_LastRealType = setup.type;
    const std::string backEnd = setup.backEnd.empty() ? FindRendererTypeRow(setup.type).backEnd : setup.backEnd;
    m_LowLevel = CreateLowLevelRenderer(backEnd);
    if (!m_LowLevel) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::Initialize", "RenderSystem failed to create!");
        // A device back end that cannot be had here is met like one that
        // fails to start: the null back end stands in.
        if (backEnd == kBackEndNullName) return false;
    }
    if (!m_LowLevel || !InitLowLevel()) {
        m_LowLevel = CreateLowLevelRenderer(kBackEndNullName);
        if (!m_LowLevel || !InitLowLevel()) {
            RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::Initialize", "RenderSystem failed to init!");
            return false;
        }
    }
    return true;
}

bool CGfxBackEnd::InitLowLevel() {
    if (!m_LowLevel) return false;
    m_LowLevel->SetCallback(m_Callback);
    IHost* host = m_Renderer.GetHost();
    OsWinData window(host ? host->GetWindowHandle() : nullptr);
    m_LowLevel->SetReadAlpha(m_Renderer.GetSettings().GetReadAlpha());
    const int32_t width = host ? host->GetClientWidth() : 0;
    const int32_t height = host ? host->GetClientHeight() : 0;
    if (!m_LowLevel->Init(window, width, height)) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::InitLowLevelRenderer", "RenderSystem failed to init!");
        m_LowLevel.reset();
        return false;
    }
    m_LowLevel->SetTextureStackBudget(kTextureStackBudget);
    m_LowLevel->SetVSync(m_Renderer.GetSettings().GetVSync());
    // The missing texture is published as an image of its own.
    CGfxResourceServices& resources = m_Renderer.GetResources();
    if (std::shared_ptr<ITexture> missing = resources.GetMissingTexture(); missing && resources.GetImageManager())
        resources.GetImageManager()->CreateFromTexture("__NO_TEX__", CGfxImage::WrapTexture(missing, 32, 32));
    m_Ready = true;
    return true;
}

bool CGfxBackEnd::Reset(int type) {
    CGfxFullScreen& fullScreen = m_Renderer.GetFullScreen();
    const bool wasFullScreen = fullScreen.IsOn();
    if (wasFullScreen) m_Renderer.SetFullScreen(false);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Switching low level renderer ...");
    m_Renderer.ReleaseDeviceResources();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Rederer resources freed");
    if (m_LowLevel) {
        m_LowLevel->Finalize();
        m_LowLevel.reset();
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Low level renderer finalized");
    }
    fullScreen.ForgetMode();
    m_Ready = false;

    m_LowLevel = CreateLowLevelRenderer(FindRendererTypeRow(CGfxRenderer::NormalizeType(type)).backEnd);
    if (!m_LowLevel) return false;
    bool placeholder = false;
    if (!InitLowLevel()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer",
                    "Renderer initialized failed - attempt to create null as placeholder");
        m_LowLevel = CreateLowLevelRenderer(kBackEndNullName);
        if (!m_LowLevel || !InitLowLevel()) return false;
        placeholder = true;
    }
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "New low level renderer initialized OK");
    m_Renderer.ReloadDeviceResources();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "New rederer resources loaded");
    m_Renderer.GetIntermediate().Recreate();
    CGfxObject::ForceReloadVB();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Vertex data reloaded");
    if (wasFullScreen) m_Renderer.SetFullScreen(true);
    if (placeholder) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer",
                    "Placeholder renderer initialized ok, but reset operation is still considered failure");
        return false;
    }
    return true;
}

bool CGfxBackEnd::Switch(int type) {
    if (type == m_CurrentType && m_LowLevel) return true;
    if (!Reset(CGfxRenderer::NormalizeType(type))) return false;
    m_CurrentType = type;
    if (type != kRendererNull) m_LastRealType = type;
    return true;
}

bool CGfxBackEnd::HandleAutoReset() {
    if (!m_AutoResetRequest) return false;
    LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Auto reset request");
    if (m_LowLevel && m_LowLevel->GetBackEndType() != kRendererNull) {
        m_Renderer.DisableRenderer();
        LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Renderer disabled");
    }
    if (!m_LowLevel || m_LowLevel->GetBackEndType() == kRendererNull) {
        m_Renderer.EnableRenderer();
        LogWarning(__FILE__, __LINE__, "zk::CGfxRenderer::Render", 0, "Renderer enabled");
    }
    if (m_LastRealType != kRendererNull && m_CurrentType != kRendererNull) m_AutoResetRequest = false;
    return true;
}

void CGfxBackEnd::Shutdown() {
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Shutting down RenderSystem...");
    if (m_LowLevel) m_LowLevel->Finalize();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "Destroying RenderSystem...");
    m_LowLevel.reset();
    m_Ready = false;
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::Finalize", "...OK");
}

}  // namespace zk

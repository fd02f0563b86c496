// Throwing the low-level renderer away and building another: device
// resources released first and rebuilt from the managers' own records, so
// images, fonts, render targets and vertex data survive. Also the change
// between window and full screen and the choice of a display mode.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxObject.h"
#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"
#include "NewRenderer/Source/ResourceManagers/ImageManager.h"

#include <algorithm>

namespace zk {

void CGfxRenderer::ReleaseDeviceResources() {
    CGfxObject::ReleaseAllBuffers();
    // The overlays are made again on first need.
    for (SDebugText& entry : m_DebugTexts)
        if (m_MainScene) m_MainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(entry.text));
    m_DebugTexts.clear();
    m_DebugTextsUsed = 0;
    m_DebugLines.clear();
    for (std::shared_ptr<IGfxCustom2D>* overlay : {&m_DebugLineDrawable, &m_DebugQuad})
        if (*overlay && m_MainScene) m_MainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(*overlay));
    if (m_DebugPanel && m_MainScene) m_MainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(m_DebugPanel));
    m_DebugLineDrawable.reset();
    m_DebugQuad.reset();
    m_DebugPanel.reset();
    m_MissingTexture.reset();
    m_BlurQuad.reset();
    if (m_FrameChart && m_MainScene) m_MainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(m_FrameChart));
    m_FrameChart.reset();
    CGfxRenderTarget::ReleaseAll();
    if (m_IndexBuffers) m_IndexBuffers->FreeUnreferenced();
    if (m_VertexBuffers) m_VertexBuffers->FreeUnreferenced();
    if (m_FontManager) m_FontManager->ReleaseAll();
    if (m_ImageManager) {
        m_ImageManager->ReleaseAll();
        // The new back end's missing texture is published under this name.
        m_ImageManager->UnbindTexture(CGfxImageManager::Normalize("__NO_TEX__"));
    }
}

void CGfxRenderer::ReloadDeviceResources() {
    if (m_ImageManager) m_ImageManager->ReloadCaptured();
    if (m_FontManager) m_FontManager->ReloadCaptured();
    CGfxRenderTarget::RecreateAll();
    CGfxObject::RebuildAllBuffers();
    CreateFrameChart();
}

bool CGfxRenderer::DoResetRenderer(int type) {
    const bool wasFullScreen = m_FullScreen;
    if (wasFullScreen) SetFullScreen(false);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Switching low level renderer ...");
    ReleaseDeviceResources();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Rederer resources freed");
    if (m_LowLevel) {
        m_LowLevel->Finalize();
        m_LowLevel.reset();
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Low level renderer finalized");
    }
    m_FullScreen = false;
    m_LowLevelReady = false;

    m_LowLevel = CreateLowLevelRenderer(FindRendererTypeRow(NormalizeType(type)).backEnd);
    if (!m_LowLevel) return false;
    bool placeholder = false;
    if (!InitLowLevelRenderer()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer",
                    "Renderer initialized failed - attempt to create null as placeholder");
        m_LowLevel = CreateLowLevelRenderer(kBackEndNullName);
        if (!m_LowLevel || !InitLowLevelRenderer()) return false;
        placeholder = true;
    }
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "New low level renderer initialized OK");
    ReloadDeviceResources();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "New rederer resources loaded");
    if (m_IntermediateTexture) {
        RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "## Recreate intermediate texture ##");
        const bool fit = m_FitToWindow;
        const vec2i size = m_IntermediateSize;
        EnableIntermediateTexture(false, fit, size);
        EnableIntermediateTexture(true, fit, size);
    }
    CGfxObject::ForceReloadVB();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Vertex data reloaded");
    if (wasFullScreen) SetFullScreen(true);
    if (placeholder) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer",
                    "Placeholder renderer initialized ok, but reset operation is still considered failure");
        return false;
    }
    return true;
}

bool CGfxRenderer::SwitchRenderer(int type) {
    if (type == m_CurrentType && m_LowLevel) return true;
    if (!DoResetRenderer(NormalizeType(type))) return false;
    m_CurrentType = type;
    if (type != kRendererNull) m_LastRealType = type;
    return true;
}

bool CGfxRenderer::SetFullScreenSize(const vec2i& size) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::SetFullScreenSize", "SetFullScreenSize: (%d, %d)", size.x,
                size.y);
    m_FullScreenSize = size;
    return true;
}

bool CGfxRenderer::SetFullScreen(bool on) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "SetFullScreen(%s)", on ? "true" : "false");
    if (on == m_FullScreen) return true;
    m_FullScreen = on;
    if (!m_LowLevel) return false;
    m_Active = false;
    if (on)
        m_LowLevel->SetFullScreen(true, m_FullScreenSize.x, m_FullScreenSize.y);
    else
        m_LowLevel->SetFullScreen(false);
    if (m_LowLevel->IsFullScreen() != on) {
        bool reached = false;
        if (m_LowLevel->IsAdapterLost()) {
            RendererLog(2, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "Renderer require reset");
            m_FullScreen = false;
            if (DoResetRenderer(kRendererDirectX9) && m_LowLevel) {
                RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "Renderer reset succeded");
                m_FullScreen = on;
                if (on)
                    m_LowLevel->SetFullScreen(true, m_FullScreenSize.x, m_FullScreenSize.y);
                else
                    m_LowLevel->SetFullScreen(false);
                reached = m_LowLevel->IsFullScreen() == on;
            }
        }
        if (!reached) {
            m_FullScreen = m_LowLevel && m_LowLevel->IsFullScreen();
            m_Active = true;
            RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "EnableFullscreen failed changing to %s",
                        on ? "true" : "false");
            return false;
        }
    }
    std::shared_ptr<IRenderTarget> window = m_LowLevel->GetRenderWindow();
    const int width = window ? window->GetWidth() : 0;
    const int height = window ? window->GetHeight() : 0;
    if (on)
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen",
                    "Changed to fullscreen mode with resolution %dx%d, desired res was %dx%d", width, height,
                    m_FullScreenSize.x, m_FullScreenSize.y);
    else
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen",
                    "Changed to window mode with resolution %dx%d", width, height);
    m_Active = true;
    return true;
}

bool CGfxRenderer::PickDisplayMode(std::vector<SAdapterDisplayMode> modes, int maxWidth, int maxHeight, int adapter,
                                   int& width, int& height) {
    if (modes.empty()) return false;
    std::stable_sort(modes.begin(), modes.end(), [](const SAdapterDisplayMode& a, const SAdapterDisplayMode& b) {
        if (uint32_t(a.width) != uint32_t(b.width)) return uint32_t(a.width) > uint32_t(b.width);
        return uint32_t(a.height) > uint32_t(b.height);
    });
    for (const SAdapterDisplayMode& mode : modes) {
        if (uint32_t(mode.width) <= uint32_t(maxWidth) && uint32_t(mode.height) <= uint32_t(maxHeight) &&
            int(mode.adapter) == adapter) {
            width = mode.width;
            height = mode.height;
            return true;
        }
    }
    return false;
}

bool CGfxRenderer::FindDisplayMode(int maxWidth, int maxHeight, int adapter, int& width, int& height) {
    std::vector<SAdapterDisplayMode> modes;
    if (!GetDisplayModes(modes)) return false;
    return PickDisplayMode(std::move(modes), maxWidth, maxHeight, adapter, width, height);
}

}  // namespace zk

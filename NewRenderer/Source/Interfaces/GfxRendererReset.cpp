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
    for (SDebugText& entry : m_debugTexts)
        if (m_mainScene) m_mainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(entry.text));
    m_debugTexts.clear();
    m_debugTextsUsed = 0;
    m_debugLines.clear();
    for (std::shared_ptr<IGfxCustom2D>* overlay : {&m_debugLineDrawable, &m_debugQuad})
        if (*overlay && m_mainScene) m_mainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(*overlay));
    if (m_debugPanel && m_mainScene) m_mainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(m_debugPanel));
    m_debugLineDrawable.reset();
    m_debugQuad.reset();
    m_debugPanel.reset();
    m_missingTexture.reset();
    m_blurQuad.reset();
    if (m_frameChart && m_mainScene) m_mainScene->RemoveObject(std::static_pointer_cast<IGfxObject>(m_frameChart));
    m_frameChart.reset();
    CGfxRenderTarget::ReleaseAll();
    if (m_indexBuffers) m_indexBuffers->FreeUnreferenced();
    if (m_vertexBuffers) m_vertexBuffers->FreeUnreferenced();
    if (m_fontManager) m_fontManager->ReleaseAll();
    if (m_imageManager) {
        m_imageManager->ReleaseAll();
        // The new back end's missing texture is published under this name.
        m_imageManager->UnbindTexture(CGfxImageManager::Normalize("__NO_TEX__"));
    }
}

void CGfxRenderer::ReloadDeviceResources() {
    if (m_imageManager) m_imageManager->ReloadCaptured();
    if (m_fontManager) m_fontManager->ReloadCaptured();
    CGfxRenderTarget::RecreateAll();
    CGfxObject::RebuildAllBuffers();
    CreateFrameChart();
}

bool CGfxRenderer::DoResetRenderer(int type) {
    const bool wasFullScreen = m_fullScreen;
    if (wasFullScreen) SetFullScreen(false);
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Switching low level renderer ...");
    ReleaseDeviceResources();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Rederer resources freed");
    if (m_lowLevel) {
        m_lowLevel->Finalize();
        m_lowLevel.reset();
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "Low level renderer finalized");
    }
    m_fullScreen = false;
    m_lowLevelReady = false;

    m_lowLevel = CreateLowLevelRenderer(FindRendererTypeRow(NormalizeType(type)).backEnd);
    if (!m_lowLevel) return false;
    bool placeholder = false;
    if (!InitLowLevelRenderer()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer",
                    "Renderer initialized failed - attempt to create null as placeholder");
        m_lowLevel = CreateLowLevelRenderer(kBackEndNullName);
        if (!m_lowLevel || !InitLowLevelRenderer()) return false;
        placeholder = true;
    }
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "New low level renderer initialized OK");
    ReloadDeviceResources();
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "New rederer resources loaded");
    if (m_intermediateTexture) {
        RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::DoResetRenderer", "## Recreate intermediate texture ##");
        const bool fit = m_fitToWindow;
        const vec2i size = m_intermediateSize;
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
    if (type == m_currentType && m_lowLevel) return true;
    if (!DoResetRenderer(NormalizeType(type))) return false;
    m_currentType = type;
    if (type != kRendererNull) m_lastRealType = type;
    return true;
}

bool CGfxRenderer::SetFullScreenSize(const vec2i& size) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::SetFullScreenSize", "SetFullScreenSize: (%d, %d)", size.x,
                size.y);
    m_fullScreenSize = size;
    return true;
}

bool CGfxRenderer::SetFullScreen(bool on) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "SetFullScreen(%s)", on ? "true" : "false");
    if (on == m_fullScreen) return true;
    m_fullScreen = on;
    if (!m_lowLevel) return false;
    m_active = false;
    if (on)
        m_lowLevel->SetFullScreen(true, m_fullScreenSize.x, m_fullScreenSize.y);
    else
        m_lowLevel->SetFullScreen(false);
    if (m_lowLevel->IsFullScreen() != on) {
        bool reached = false;
        if (m_lowLevel->IsAdapterLost()) {
            RendererLog(2, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "Renderer require reset");
            m_fullScreen = false;
            if (DoResetRenderer(kRendererDirectX9) && m_lowLevel) {
                RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "Renderer reset succeded");
                m_fullScreen = on;
                if (on)
                    m_lowLevel->SetFullScreen(true, m_fullScreenSize.x, m_fullScreenSize.y);
                else
                    m_lowLevel->SetFullScreen(false);
                reached = m_lowLevel->IsFullScreen() == on;
            }
        }
        if (!reached) {
            m_fullScreen = m_lowLevel && m_lowLevel->IsFullScreen();
            m_active = true;
            RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "EnableFullscreen failed changing to %s",
                        on ? "true" : "false");
            return false;
        }
    }
    std::shared_ptr<IRenderTarget> window = m_lowLevel->GetRenderWindow();
    const int width = window ? window->GetWidth() : 0;
    const int height = window ? window->GetHeight() : 0;
    if (on)
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen",
                    "Changed to fullscreen mode with resolution %dx%d, desired res was %dx%d", width, height,
                    m_fullScreenSize.x, m_fullScreenSize.y);
    else
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen",
                    "Changed to window mode with resolution %dx%d", width, height);
    m_active = true;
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

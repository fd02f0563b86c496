#include "NewRenderer/Source/Interfaces/Facade/GfxFullScreen.h"

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include <algorithm>

namespace zk {

bool CGfxFullScreen::SetSize(const vec2i& size) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::SetFullScreenSize", "SetFullScreenSize: (%d, %d)", size.x,
                size.y);
    m_Size = size;
    return true;
}

bool CGfxFullScreen::Set(bool on) {
    RendererLog(0, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "SetFullScreen(%s)", on ? "true" : "false");
    if (on == m_On) return true;
    m_On = on;
    if (!m_Renderer.GetLowLevel()) return false;
    m_Active = false;
    if (!Reach(on)) {
        const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
        m_On = lowLevel && lowLevel->IsFullScreen();
        m_Active = true;
        RendererLog(3, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "EnableFullscreen failed changing to %s",
                    on ? "true" : "false");
        return false;
    }
    LogReached(on);
    m_Active = true;
    return true;
}

bool CGfxFullScreen::Reach(bool on) {
    const auto ask = [this, on](IRenderer& lowLevel) {
        if (on)
            lowLevel.SetFullScreen(true, m_Size.x, m_Size.y);
        else
            lowLevel.SetFullScreen(false);
    };
    ask(*m_Renderer.GetLowLevel());
    if (m_Renderer.GetLowLevel()->IsFullScreen() == on) return true;
    if (!m_Renderer.GetLowLevel()->IsAdapterLost()) return false;
    RendererLog(2, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "Renderer require reset");
    m_On = false;
    if (!m_Renderer.GetBackEnd().Reset(kRendererDirectX9) || !m_Renderer.GetLowLevel()) return false;
    RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen", "Renderer reset succeded");
    m_On = on;
    ask(*m_Renderer.GetLowLevel());
    return m_Renderer.GetLowLevel()->IsFullScreen() == on;
}

void CGfxFullScreen::LogReached(bool on) const {
    std::shared_ptr<IRenderTarget> window = m_Renderer.GetLowLevel()->GetRenderWindow();
    const int width = window ? window->GetWidth() : 0;
    const int height = window ? window->GetHeight() : 0;
    if (on)
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen",
                    "Changed to fullscreen mode with resolution %dx%d, desired res was %dx%d", width, height, m_Size.x,
                    m_Size.y);
    else
        RendererLog(1, __FILE__, __LINE__, "CGfxRenderer::SetFullScreen",
                    "Changed to window mode with resolution %dx%d", width, height);
}

bool CGfxFullScreen::GetResolution(int& width, int& height) const {
    const std::shared_ptr<IRenderer>& lowLevel = m_Renderer.GetLowLevel();
    if (!m_On || !lowLevel) return false;
    std::shared_ptr<IRenderTarget> window = lowLevel->GetRenderWindow();
    if (!window) return false;
    width = window->GetWidth();
    height = window->GetHeight();
    return true;
}

bool CGfxFullScreen::PickDisplayMode(std::vector<SAdapterDisplayMode> modes, int maxWidth, int maxHeight, int adapter,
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

}  // namespace zk

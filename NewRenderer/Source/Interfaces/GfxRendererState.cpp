// The facade's state services: background, back end, full screen and
// display modes, device settings, the main window and scene, the forwards
// to the low-level renderer and the console commands.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

namespace zk {

void IGfxRenderer::SetGlErrorHandlingLevel(int level) { IRenderer::SetGlErrorHandlingLevel(level); }

void CGfxRenderer::OnEnterBackground() { m_Background.Enter(); }

void CGfxRenderer::OnEnterForeground() { m_Background.Leave(); }

bool CGfxRenderer::SwitchRenderer(int type) { return m_BackEnd.Switch(type); }

bool CGfxRenderer::DisableRenderer() { return SwitchRenderer(kRendererNull); }

bool CGfxRenderer::EnableRenderer() { return SwitchRenderer(m_BackEnd.GetLastRealType()); }

bool CGfxRenderer::RequestAutoReset() {
    m_BackEnd.RequestAutoReset();
    return true;
}

bool CGfxRenderer::SetFullScreen(bool on) { return m_FullScreen.Set(on); }

bool CGfxRenderer::SetFullScreenSize(const vec2i& size) { return m_FullScreen.SetSize(size); }

bool CGfxRenderer::GetFullScreenResolution(int& width, int& height) {
    return m_FullScreen.GetResolution(width, height);
}

bool CGfxRenderer::GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) {
    return GetLowLevel() && GetLowLevel()->GetDisplayModes(modes);
}

bool CGfxRenderer::FindDisplayMode(int maxWidth, int maxHeight, int adapter, int& width, int& height) {
    std::vector<SAdapterDisplayMode> modes;
    if (!GetDisplayModes(modes)) return false;
    return PickDisplayMode(std::move(modes), maxWidth, maxHeight, adapter, width, height);
}

bool CGfxRenderer::SetVSync(bool on) { return m_Settings.SetVSync(on, GetLowLevel()); }

bool CGfxRenderer::SetGamma(float gamma) {
    m_Settings.SetGamma(gamma);
    return true;
}

bool CGfxRenderer::SetReadAlpha(bool keepAlpha) { return m_Settings.SetReadAlpha(keepAlpha); }

void CGfxRenderer::SetRenderChannelMask(uint32_t index, uint32_t mask) { m_Settings.SetChannelMask(index, mask); }

void CGfxRenderer::EnableRenderChannels(uint32_t index, uint32_t bits) { m_Settings.EnableChannels(index, bits); }

void CGfxRenderer::DisableRenderChannels(uint32_t index, uint32_t bits) { m_Settings.DisableChannels(index, bits); }

uint32_t CGfxRenderer::GetRenderChannelMask(uint32_t index) { return m_Settings.GetChannelMask(index); }

void CGfxRenderer::SetMainWindowSize(const vec2i& size) {
    if (m_MainWindow) m_MainWindow->Resize(static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
}

std::shared_ptr<IGfxScene2D> CGfxRenderer::GetMainScene() { return m_MainScene; }

std::shared_ptr<IGfxRenderTarget> CGfxRenderer::GetMainWindow() { return m_MainWindow; }

void CGfxRenderer::PaintWindow() {
    if (GetLowLevel()) GetLowLevel()->PaintCapturedFrame();
}

void CGfxRenderer::ClearScreen(bool clearColor, bool clearDepth) {
    IRenderer* lowLevel = GetLowLevel().get();
    if (!lowLevel) return;
    lowLevel->BeginScene();
    lowLevel->Clear(clearColor, clearDepth);
    lowLevel->EndScene();
}

int CGfxRenderer::GetUsedTextureMemory() {
    return GetLowLevel() ? GetLowLevel()->GetFrameStatistics().textures.liveBytes : 0;
}

bool CGfxRenderer::FreeUnusedBuffers(bool flush) { return m_Resources.FreeUnusedBuffers(flush); }

bool CGfxRenderer::IsShaderReady(int first, int second) {
    return GetLowLevel() && GetLowLevel()->IsShaderReady(first, second);
}

void CGfxRenderer::BeginShaderPass() {
    if (GetLowLevel()) GetLowLevel()->BeginShaderPass();
}

void CGfxRenderer::EndShaderPass() {
    if (GetLowLevel()) GetLowLevel()->EndShaderPass();
}

bool CGfxRenderer::ExecuteCommand(const std::string& command) { return m_Commands.Execute(command); }

}  // namespace zk

// The facade's simple state: v-sync, gamma, channel masks, debug flags, order
// numbers and watermark, and the forwards to the low-level renderer.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

#include "NewRenderer/Source/Interfaces/GfxRenderTarget.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"
#include "NewRenderer/Source/LowLevelManagers/IndexBufferManager.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"

namespace zk {
namespace {

// Process-wide like the instance pointer.
uint32_t g_debugFlags = 0;

}  // namespace

void IGfxRenderer::SetGlErrorHandlingLevel(int level) { IRenderer::SetGlErrorHandlingLevel(level); }

int CGfxRenderer::GetUsedTextureMemory() {
    return m_LowLevel ? m_LowLevel->GetFrameStatistics().textures.liveBytes : 0;
}

bool CGfxRenderer::FreeUnusedBuffers(bool flush) {
    if (m_VertexBuffers) m_VertexBuffers->FreeUnreferenced();
    if (m_IndexBuffers) m_IndexBuffers->FreeUnreferenced();
    if (flush && m_LowLevel) {
        const int32_t budget = m_LowLevel->SetTextureStackBudget(0);
        m_LowLevel->SetTextureStackBudget(budget);
    }
    return true;
}

void CGfxRenderer::PaintWindow() {
    if (m_LowLevel) m_LowLevel->PaintCapturedFrame();
}

bool CGfxRenderer::SetVSync(bool on) {
    if (on == m_Vsync || !m_LowLevel) return false;
    m_Vsync = on;
    m_LowLevel->SetVSync(on);
    return true;
}

void CGfxRenderer::SetMainWindowSize(const vec2i& size) {
    if (m_MainWindow) m_MainWindow->Resize(static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
}

bool CGfxRenderer::GetFullScreenResolution(int& width, int& height) {
    if (!m_FullScreen || !m_LowLevel) return false;
    std::shared_ptr<IRenderTarget> window = m_LowLevel->GetRenderWindow();
    if (!window) return false;
    width = window->GetWidth();
    height = window->GetHeight();
    return true;
}

std::shared_ptr<IGfxScene2D> CGfxRenderer::GetMainScene() { return m_MainScene; }
std::shared_ptr<IGfxRenderTarget> CGfxRenderer::GetMainWindow() { return m_MainWindow; }

void CGfxRenderer::DrawDebugLine(const vec2& from, const vec2& to, const color& lineColor) {
    m_DebugLines.push_back({from, to, lineColor});
}

bool CGfxRenderer::ClearDebugDrawing() {
    m_DebugTextsUsed = 0;
    m_DebugLines.clear();
    return true;
}

bool CGfxRenderer::GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) {
    return m_LowLevel && m_LowLevel->GetDisplayModes(modes);
}

bool CGfxRenderer::SetDebugFlags(uint32_t flags, bool on) {
    return on ? EnableDebugFlags(flags) : DisableDebugFlags(flags);
}

bool CGfxRenderer::EnableDebugFlags(uint32_t flags) {
    g_debugFlags |= flags;
    return true;
}

bool CGfxRenderer::DisableDebugFlags(uint32_t flags) {
    g_debugFlags &= ~flags;
    return true;
}

void CGfxRenderer::ToggleDebugFlags(uint32_t flags) {
    if (IsDebugFlagSet(flags))
        DisableDebugFlags(flags);
    else
        EnableDebugFlags(flags);
}

bool CGfxRenderer::IsDebugFlagSet(uint32_t flags) { return (g_debugFlags & flags) != 0; }

void CGfxRenderer::ClearScreen(bool clearColor, bool clearDepth) {
    if (!m_LowLevel) return;
    m_LowLevel->BeginScene();
    m_LowLevel->Clear(clearColor, clearDepth);
    m_LowLevel->EndScene();
}

int CGfxRenderer::TakePresentTime() {
    const int time = m_PresentTime;
    m_PresentTime = 0;
    return time;
}

bool CGfxRenderer::AdvanceOrderWatermark(uint32_t group, uint32_t order) {
    const uint32_t key = MakeOrderKey(order, group);
    if (key <= m_OrderWatermark) return false;
    m_OrderWatermark = key;
    return true;
}

bool CGfxRenderer::IsShaderReady(int first, int second) {
    return m_LowLevel && m_LowLevel->IsShaderReady(first, second);
}

void CGfxRenderer::BeginShaderPass() {
    if (m_LowLevel) m_LowLevel->BeginShaderPass();
}

void CGfxRenderer::EndShaderPass() {
    if (m_LowLevel) m_LowLevel->EndShaderPass();
}

bool CGfxRenderer::SetReadAlpha(bool keepAlpha) {
    const bool previous = m_ReadAlpha;
    m_ReadAlpha = keepAlpha;
    return previous;
}

int CGfxRenderer::NextOrderNumber() { return m_OrderCounter++; }
void CGfxRenderer::SetOrderNumber(int number) { m_OrderCounter = number; }
bool CGfxRenderer::DisableRenderer() { return SwitchRenderer(kRendererNull); }
bool CGfxRenderer::EnableRenderer() { return SwitchRenderer(m_LastRealType); }

bool CGfxRenderer::RequestAutoReset() {
    m_AutoResetRequest = true;
    return true;
}

bool CGfxRenderer::SetGamma(float gamma) {
    m_Gamma = gamma;
    return true;
}

void CGfxRenderer::SetRenderChannelMask(uint32_t index, uint32_t mask) {
    if (index < 2) m_ChannelMasks[index] = mask;
}

void CGfxRenderer::EnableRenderChannels(uint32_t index, uint32_t bits) {
    if (index < 2) m_ChannelMasks[index] |= bits;
}

void CGfxRenderer::DisableRenderChannels(uint32_t index, uint32_t bits) {
    if (index < 2) m_ChannelMasks[index] &= ~bits;
}

uint32_t CGfxRenderer::GetRenderChannelMask(uint32_t index) { return index < 2 ? m_ChannelMasks[index] : 0; }

}  // namespace zk

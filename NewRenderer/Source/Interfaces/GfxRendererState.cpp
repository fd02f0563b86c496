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
    return m_lowLevel ? m_lowLevel->GetFrameStatistics().textures.liveBytes : 0;
}

bool CGfxRenderer::FreeUnusedBuffers(bool flush) {
    if (m_vertexBuffers) m_vertexBuffers->FreeUnreferenced();
    if (m_indexBuffers) m_indexBuffers->FreeUnreferenced();
    if (flush && m_lowLevel) {
        const int32_t budget = m_lowLevel->SetTextureStackBudget(0);
        m_lowLevel->SetTextureStackBudget(budget);
    }
    return true;
}

void CGfxRenderer::PaintWindow() {
    if (m_lowLevel) m_lowLevel->PaintCapturedFrame();
}

bool CGfxRenderer::SetVSync(bool on) {
    if (on == m_vsync || !m_lowLevel) return false;
    m_vsync = on;
    m_lowLevel->SetVSync(on);
    return true;
}

void CGfxRenderer::SetMainWindowSize(const vec2i& size) {
    if (m_mainWindow) m_mainWindow->Resize(static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
}

bool CGfxRenderer::GetFullScreenResolution(int& width, int& height) {
    if (!m_fullScreen || !m_lowLevel) return false;
    std::shared_ptr<IRenderTarget> window = m_lowLevel->GetRenderWindow();
    if (!window) return false;
    width = window->GetWidth();
    height = window->GetHeight();
    return true;
}

std::shared_ptr<IGfxScene2D> CGfxRenderer::GetMainScene() { return m_mainScene; }
std::shared_ptr<IGfxRenderTarget> CGfxRenderer::GetMainWindow() { return m_mainWindow; }

void CGfxRenderer::DrawDebugLine(const vec2& from, const vec2& to, const color& lineColor) {
    m_debugLines.push_back({from, to, lineColor});
}

bool CGfxRenderer::ClearDebugDrawing() {
    m_debugTextsUsed = 0;
    m_debugLines.clear();
    return true;
}

bool CGfxRenderer::GetDisplayModes(std::vector<SAdapterDisplayMode>& modes) {
    return m_lowLevel && m_lowLevel->GetDisplayModes(modes);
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
    if (!m_lowLevel) return;
    m_lowLevel->BeginScene();
    m_lowLevel->Clear(clearColor, clearDepth);
    m_lowLevel->EndScene();
}

int CGfxRenderer::TakePresentTime() {
    const int time = m_presentTime;
    m_presentTime = 0;
    return time;
}

bool CGfxRenderer::AdvanceOrderWatermark(uint32_t group, uint32_t order) {
    const uint32_t key = MakeOrderKey(order, group);
    if (key <= m_orderWatermark) return false;
    m_orderWatermark = key;
    return true;
}

bool CGfxRenderer::IsShaderReady(int first, int second) {
    return m_lowLevel && m_lowLevel->IsShaderReady(first, second);
}

void CGfxRenderer::BeginShaderPass() {
    if (m_lowLevel) m_lowLevel->BeginShaderPass();
}

void CGfxRenderer::EndShaderPass() {
    if (m_lowLevel) m_lowLevel->EndShaderPass();
}

bool CGfxRenderer::SetReadAlpha(bool keepAlpha) {
    const bool previous = m_readAlpha;
    m_readAlpha = keepAlpha;
    return previous;
}

int CGfxRenderer::NextOrderNumber() { return m_orderCounter++; }
void CGfxRenderer::SetOrderNumber(int number) { m_orderCounter = number; }
bool CGfxRenderer::DisableRenderer() { return SwitchRenderer(kRendererNull); }
bool CGfxRenderer::EnableRenderer() { return SwitchRenderer(m_lastRealType); }

bool CGfxRenderer::RequestAutoReset() {
    m_autoResetRequest = true;
    return true;
}

bool CGfxRenderer::SetGamma(float gamma) {
    m_gamma = gamma;
    return true;
}

void CGfxRenderer::SetRenderChannelMask(uint32_t index, uint32_t mask) {
    if (index < 2) m_channelMasks[index] = mask;
}

void CGfxRenderer::EnableRenderChannels(uint32_t index, uint32_t bits) {
    if (index < 2) m_channelMasks[index] |= bits;
}

void CGfxRenderer::DisableRenderChannels(uint32_t index, uint32_t bits) {
    if (index < 2) m_channelMasks[index] &= ~bits;
}

uint32_t CGfxRenderer::GetRenderChannelMask(uint32_t index) { return index < 2 ? m_channelMasks[index] : 0; }

}  // namespace zk

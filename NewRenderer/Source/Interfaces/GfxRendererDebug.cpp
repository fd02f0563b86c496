// The facade's debug overlays, debug flags and blur, handed to their
// helpers.

#include "NewRenderer/Source/Interfaces/GfxRenderer.h"

namespace zk {

void CGfxRenderer::DrawDebugLine(const vec2& from, const vec2& to, const color& lineColor) {
    m_DebugOverlay.DrawLine(from, to, lineColor);
}

bool CGfxRenderer::ClearDebugDrawing() {
    m_DebugOverlay.ClearDrawing();
    return true;
}

bool CGfxRenderer::SetDebugFlags(uint32_t flags, bool on) {
    return on ? EnableDebugFlags(flags) : DisableDebugFlags(flags);
}

bool CGfxRenderer::EnableDebugFlags(uint32_t flags) {
    CGfxDebugOverlay::EnableFlags(flags);
    return true;
}

bool CGfxRenderer::DisableDebugFlags(uint32_t flags) {
    CGfxDebugOverlay::DisableFlags(flags);
    return true;
}

void CGfxRenderer::ToggleDebugFlags(uint32_t flags) {
    if (IsDebugFlagSet(flags))
        DisableDebugFlags(flags);
    else
        EnableDebugFlags(flags);
}

bool CGfxRenderer::IsDebugFlagSet(uint32_t flags) { return CGfxDebugOverlay::IsFlagSet(flags); }

bool CGfxRenderer::DrawDebugTextAt(const std::string& text, const color& textColor, uint16_t x, uint16_t y,
                                   float scale) {
    return m_DebugOverlay.DrawTextAt(text, textColor, x, y, scale);
}

void CGfxRenderer::DrawDebugTextCentered(const vec2& position, const std::string& text, const color& textColor,
                                         float scale) {
    m_DebugOverlay.DrawTextCentered(position, text, textColor, scale);
}

void CGfxRenderer::DrawDebugText(const std::string& text, const color& textColor, float scale) {
    DrawDebugTextAt(text, textColor, kStackedText, kStackedText, scale);
}

bool CGfxRenderer::BlurRenderTarget(const std::string& imageName, const float sourceRect[4],
                                    const std::shared_ptr<IGfxRenderTarget>& scratch,
                                    const std::shared_ptr<IGfxRenderTarget>& destination,
                                    const float destinationRect[4], int taps, float sigma, float step, float scale) {
    return m_Blur.Blur(imageName, sourceRect, scratch, destination, destinationRect, taps, sigma, step, scale);
}

}  // namespace zk

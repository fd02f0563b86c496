#include "NewRenderer/Source/Interfaces/GfxViewport.h"

namespace zk {

bool CGfxViewport::SetRect(float x, float y, float width, float height) {
    m_X = x;
    m_Y = y;
    m_Width = width;
    m_Height = height;
    return true;
}

bool CGfxViewport::SetClear(bool clear) {
    m_Clear = clear;
    return true;
}

bool CGfxViewport::SetClearColor(const color& clearColor) {
    m_ClearColor = clearColor;
    return true;
}

SPixelRect ViewportToPixels(const IGfxViewport& viewport, unsigned targetWidth, unsigned targetHeight) {
    const float w = static_cast<float>(targetWidth);
    const float h = static_cast<float>(targetHeight);
    return {static_cast<int>(viewport.GetX() * w + 0.5f), static_cast<int>(viewport.GetY() * h + 0.5f),
            static_cast<int>(viewport.GetWidth() * w + 0.5f), static_cast<int>(viewport.GetHeight() * h + 0.5f)};
}

}  // namespace zk

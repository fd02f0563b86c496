#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

#include <cstdint>

namespace zk {

uint32_t PackVertexColor(const color& value) {
    // Through a wide signed integer: out-of-range components wrap into the
    // neighbouring channel as the packing rule says, without undefined casts.
    const auto channel = [](float component) {
        return static_cast<uint32_t>(static_cast<int64_t>(component * 255.0f));
    };
    return (channel(value.a) << 24) + (channel(value.r) << 16) + (channel(value.g) << 8) + channel(value.b);
}

bool CGfxObject2D::SetColor(const color& tint) {
    m_Color = tint;
    RefreshRenderable();
    return true;
}

bool CGfxObject2D::SetAlphaMode(int mode) {
    m_AlphaMode = mode;
    RefreshRenderable();
    return true;
}

void CGfxObject2D::Update(float) {}

bool CGfxObject2D::SetClipped(bool clipped) {
    if (clipped != m_Clipped) {
        m_Clipped = clipped;
        InvalidateGeometry();
    }
    return true;
}

bool CGfxObject2D::SetClipQuad(const vec2 corners[4], int edgeCount) {
    bool same = edgeCount == m_ClipEdgeCount;
    for (int i = 0; i < 4 && same; ++i) same = corners[i].x == m_ClipQuad[i].x && corners[i].y == m_ClipQuad[i].y;
    if (same) return true;
    for (int i = 0; i < 4; ++i) m_ClipQuad[i] = corners[i];
    m_ClipEdgeCount = edgeCount;
    if (m_Clipped) InvalidateGeometry();
    return true;
}

void CGfxObject2D::RefreshClip() {
    if (m_Clipped) InvalidateGeometry();
}

void CGfxObject2D::NotifyReserved() {}

bool CGfxObject2D::IsRenderable() const {
    if (!IsLoaded() || !IsVisible()) return false;
    const bool fadesOut = m_AlphaMode == kAlphaBlended || m_AlphaMode == kAlphaAdditive;
    return !(fadesOut && m_Color.a < 0.01f);
}

void CGfxObject2D::InvalidateGeometry() {}

}  // namespace zk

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
    m_color = tint;
    return true;
}

bool CGfxObject2D::SetAlphaMode(int mode) {
    m_alphaMode = mode;
    return true;
}

void CGfxObject2D::Update(float) {}

bool CGfxObject2D::SetClipped(bool clipped) {
    if (clipped != m_clipped) {
        m_clipped = clipped;
        InvalidateGeometry();
    }
    return true;
}

bool CGfxObject2D::SetClipQuad(const vec2 corners[4], int edgeCount) {
    bool same = edgeCount == m_clipEdgeCount;
    for (int i = 0; i < 4 && same; ++i) same = corners[i].x == m_clipQuad[i].x && corners[i].y == m_clipQuad[i].y;
    if (same) return true;
    for (int i = 0; i < 4; ++i) m_clipQuad[i] = corners[i];
    m_clipEdgeCount = edgeCount;
    if (m_clipped) InvalidateGeometry();
    return true;
}

void CGfxObject2D::RefreshClip() {
    if (m_clipped) InvalidateGeometry();
}

void CGfxObject2D::NotifyReserved() {}

bool CGfxObject2D::IsRenderable() const {
    if (!IsLoaded() || !IsVisible()) return false;
    const bool fadesOut = m_alphaMode == kAlphaBlended || m_alphaMode == kAlphaAdditive;
    return !(fadesOut && m_color.a < 0.01f);
}

void CGfxObject2D::InvalidateGeometry() {}

}  // namespace zk

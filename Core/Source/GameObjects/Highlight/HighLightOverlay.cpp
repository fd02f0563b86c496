// CHighLight: the darkness drawable (one custom drawable of eight vertices
// and five quads, built once and rewritten in place each frame), its alpha
// and the fade steps.

#include "Core/Source/GameObjects/Highlight/HighLight.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

namespace zk {

namespace {

constexpr int kOverlayTriangleList = 1;
// The second texture stage's two parameters, passed through to the renderer.
constexpr int kBackgroundAlphaOp = 0;
constexpr int kBackgroundColorOp = 3;

// The spot texture: its outer band (0.05 .. 0.1 and 0.9 .. 0.95) is the dark
// fill, its middle the spot picture.
constexpr float kSpotOuterLow = 0.05f;
constexpr float kSpotOuterHigh = 0.95f;
constexpr float kSpotInnerLow = 0.1f;
constexpr float kSpotInnerHigh = 0.9f;

// The quads, in order: top, right, bottom, left, the spot.
constexpr uint16_t kOverlayQuads[CHighLight::kOverlayQuadCount][4] = {
    {0, 1, 3, 2}, {3, 1, 7, 5}, {4, 5, 7, 6}, {0, 2, 4, 6}, {2, 3, 5, 4}};

}  // namespace

void CHighLight::CreateOverlay() {
    if (m_Overlay) RemoveImage2D(m_Overlay);
    m_Overlay = CreateCustom2D();
    SetupOverlay();
}

void CHighLight::SetupOverlay() {
    CoverScreen(FindParentScene());
    if (!m_Overlay) return;  // no renderer
    m_Overlay->SetTextureName(m_SpotTexture);
    if (!m_BackgroundTexture.empty()) {
        m_Overlay->EnableTexture2(true);
        m_Overlay->SetTexture2Name(m_BackgroundTexture);
        m_Overlay->SetTexture2AlphaOp(kBackgroundAlphaOp);
        m_Overlay->SetTexture2ColorOp(kBackgroundColorOp);
    } else {
        m_Overlay->EnableTexture2(false);
    }
    m_Overlay->SetAlphaMode(static_cast<int>(GetAlphaMode()));
    m_Overlay->SetVisible(IsVisible());
    BuildOverlayGeometry(true);
    ApplyOverlayAlpha();
}

void CHighLight::BuildOverlayGeometry(bool rebuild) {
    if (!m_Overlay) return;
    const float w = GetWidth();
    const float h = GetHeight();
    const vec2 centre = GlobalToLocal(GetSpotCenter(), true);
    const float r = m_Radius;
    const float u0 = m_UVRect[0], v0 = m_UVRect[1], u1 = m_UVRect[2], v1 = m_UVRect[3];
    // A zero-sized highlight maps every point to the rectangle's corner
    // rather than dividing by zero.
    auto u = [&](float x) { return w != 0.0f ? u0 + x / w * (u1 - u0) : u0; };
    auto v = [&](float y) { return h != 0.0f ? v0 + y / h * (v1 - v0) : v0; };
    const float left = centre.x - r, right = centre.x + r, top = centre.y - r, bottom = centre.y + r;
    const struct {
        float x, y, s, t, bu, bv;
    } vertices[kOverlayVertexCount] = {
        {0.0f, 0.0f, kSpotOuterLow, kSpotOuterLow, u0, v0},
        {w, 0.0f, kSpotOuterHigh, kSpotOuterLow, u1, v0},
        {left, top, kSpotInnerLow, kSpotInnerLow, u(left), v(top)},
        {right, top, kSpotInnerHigh, kSpotInnerLow, u(right), v(top)},
        {left, bottom, kSpotInnerLow, kSpotInnerHigh, u(left), v(bottom)},
        {right, bottom, kSpotInnerHigh, kSpotInnerHigh, u(right), v(bottom)},
        {0.0f, h, kSpotOuterLow, kSpotOuterHigh, u0, v1},
        {w, h, kSpotOuterHigh, kSpotOuterHigh, u1, v1},
    };
    // An in-place edit needs the geometry to exist; the first one builds it.
    const bool fresh = rebuild || m_Overlay->GetPrimitiveCount() == 0;
    if (fresh) {
        m_Overlay->Clear();
        m_Overlay->Begin(kOverlayTriangleList);
    } else if (!m_Overlay->BeginEdit()) {
        return;
    }
    for (const auto& vertex : vertices) {
        m_Overlay->AddVertex(vertex.x, vertex.y);
        m_Overlay->AddUV(vertex.s, vertex.t);
        m_Overlay->AddUV2(vertex.bu, vertex.bv);
    }
    if (fresh) {
        for (const auto& quad : kOverlayQuads) m_Overlay->AddQuad(quad[0], quad[1], quad[2], quad[3]);
        m_Overlay->End();
    } else {
        m_Overlay->EndEdit();
    }
}

void CHighLight::ApplyOverlayAlpha() {
    if (!m_Overlay) return;
    // The editor shows the overlay fully.
    m_Overlay->SetColor(color{1.0f, 1.0f, 1.0f, InEditor() ? GetTargetAlpha() : m_Alpha});
}

void CHighLight::UpdateGfxColor() {
    CLogicObject::UpdateGfxColor();
    ApplyOverlayAlpha();
}

void CHighLight::ApplyFadeColour() {
    const float target = GetTargetAlpha();
    color colour = GetColor();
    colour.a = target > 0.0f ? m_Alpha / target : 0.0f;
    SetColor(colour);
    ApplyOverlayAlpha();
}

void CHighLight::FadeInStep(float dt) {
    const float target = GetTargetAlpha();
    if (m_FadeTime > 0.0f)
        m_Alpha += target * dt / m_FadeTime;
    else
        m_Alpha = 1.0f;
    if (m_Alpha >= target) {
        m_Alpha = target;
        m_FadingIn = false;
        m_ShowTimeLeft = m_ShowTime;
    }
    ApplyFadeColour();
}

void CHighLight::FadeOut(float dt) {
    const float target = GetTargetAlpha();
    if (m_FadeTime > 0.0f)
        m_Alpha -= target * dt / m_FadeTime;
    else
        m_Alpha = 0.0f;
    if (m_Alpha <= 0.0f) DoHideHighlight(true);
    ApplyFadeColour();
}

}  // namespace zk

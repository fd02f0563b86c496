// CDebugShapes: shapes into screen-space debug lines with their outlines.

#include "Core/Source/GameObjects/Conditions/DebugShapes.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <cmath>

namespace zk {

namespace {

constexpr int kDebugEllipseSegments = 32;
constexpr float kDebugEllipseStep = 0.19634955f;  // 2 pi / 32
// Half the golden ratio's reciprocal: an arrow head is 0.618 as wide as long.
constexpr float kDebugArrowHalfWidth = 0.618034f * 0.5f;

bool DsIsIdentity(const matrix4& m) {
    static const matrix4 identity;
    for (int i = 0; i < 16; ++i)
        if (m.m[i] != identity.m[i]) return false;
    return true;
}

vec2 DsTransformPoint(const matrix4& m, const vec2& p) {
    return vec2{m.m[0] * p.x + m.m[4] * p.y + m.m[12], m.m[1] * p.x + m.m[5] * p.y + m.m[13]};
}

float DsPixelCentre(float v) { return std::floor(v) + 0.5f; }

}  // namespace

std::shared_ptr<CDebugShapes> CDebugShapes::Create(const std::shared_ptr<CHierarchyObject>& owner) {
    IMorl* root = GetEngineRoot();
    if (!root || !root->IsRunningInEditor()) return nullptr;
    std::shared_ptr<CDebugShapes> made(new CDebugShapes());
    made->m_Self = made;
    made->m_Owner = owner;
    return made;
}

color CDebugShapes::OutlineColor(const color& shapeColor) {
    const float luminance = 0.3f * shapeColor.r + 0.59f * shapeColor.g + 0.11f * shapeColor.b;
    const float shade = luminance > 0.27f ? 0.0f : 1.0f;
    return color{shade, shade, shade, shapeColor.a};
}

const matrix4& CDebugShapes::ChosenTransform() {
    std::shared_ptr<CHierarchyObject> owner = m_Owner.lock();
    if (!owner) return m_Transform;
    if (m_TransformIsIdentity) return owner->GetTransformation();
    m_Combined = m_Transform * owner->GetTransformation();
    return m_Combined;
}

template <class Lines>
void CDebugShapes::Draw(const color& lineColor, const Lines& lines) {
    // One look-up of the renderer per shape: each line of it is queued there.
    const std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (!renderer) return;
    const matrix4 transform = ChosenTransform();
    m_Drawing = &transform;
    m_DrawingRenderer = renderer.get();
    if (m_Outline) {
        const color outline = OutlineColor(lineColor);
        for (const vec2& offset : m_OutlineOffsets) lines(offset, outline);
    }
    lines(vec2{0.0f, 0.0f}, lineColor);
    m_Drawing = nullptr;
    m_DrawingRenderer = nullptr;
}

void CDebugShapes::Line(const vec2& from, const vec2& to, const color& lineColor) {
    if (!m_DrawingRenderer || !m_Drawing) return;
    const vec2 a = DsTransformPoint(*m_Drawing, from);
    const vec2 b = DsTransformPoint(*m_Drawing, to);
    m_DrawingRenderer->DrawDebugLine(vec2{DsPixelCentre(a.x), DsPixelCentre(a.y)},
                                     vec2{DsPixelCentre(b.x), DsPixelCentre(b.y)}, lineColor);
}

void CDebugShapes::AddLine(const vec2& from, const vec2& to, const color& lineColor) {
    Draw(lineColor, [&](const vec2& d, const color& c) { Line(from + d, to + d, c); });
}

void CDebugShapes::AddRect(const vec2& a, const vec2& b, const color& lineColor) {
    Draw(lineColor, [&](const vec2& d, const color& c) {
        const vec2 p = a + d, q = b + d;
        Line(p, vec2{q.x, p.y}, c);
        Line(p, vec2{p.x, q.y}, c);
        Line(vec2{q.x, p.y}, q, c);
        Line(vec2{p.x, q.y}, q, c);
    });
}

void CDebugShapes::AddShape(const vec2& centre, float radius, const color& lineColor) {
    AddEllipse(centre, vec2{radius, radius}, lineColor);
}

// The outline passes shift the centre only, so an ellipse's outline keeps
// its radii as a circle's does.
void CDebugShapes::AddEllipse(const vec2& centre, const vec2& radii, const color& lineColor) {
    Draw(lineColor, [&](const vec2& d, const color& c) {
        const vec2 middle = centre + d;
        vec2 previous{middle.x + radii.x, middle.y};
        for (int k = 1; k <= kDebugEllipseSegments; ++k) {
            const float t = static_cast<float>(k) * kDebugEllipseStep;
            const vec2 next{middle.x + radii.x * std::cos(t), middle.y + radii.y * std::sin(t)};
            Line(previous, next, c);
            previous = next;
        }
    });
}

void CDebugShapes::AddArrow(const vec2& from, const vec2& to, float headLength, const color& lineColor) {
    const vec2 span = to - from;
    const float length = std::sqrt(span.x * span.x + span.y * span.y);
    if (length == 0.0f) return;
    const vec2 u{span.x / length, span.y / length};
    const float g = headLength;
    const float h = g * kDebugArrowHalfWidth;
    Draw(lineColor, [&](const vec2& d, const color& c) {
        const vec2 a = from + d, b = to + d;
        Line(vec2{b.x - g * u.x + h * u.y, b.y - g * u.y - h * u.x}, b, c);
        Line(vec2{b.x - g * u.x - h * u.y, b.y - g * u.y + h * u.x}, b, c);
        Line(a, b, c);
    });
}

void CDebugShapes::PushTransform() { m_TransformStack.push_back(m_Transform); }

// Only SetTransform decides whether the transform is the identity; a pop
// keeps what the flag said, as drawers bracket nested parts with pairs.
void CDebugShapes::PopTransform() {
    if (m_TransformStack.empty()) {
        m_Transform = matrix4();
        return;
    }
    m_Transform = m_TransformStack.back();
    m_TransformStack.pop_back();
}

void CDebugShapes::SetTransform(const matrix4& transform) {
    m_Transform = transform;
    m_TransformIsIdentity = DsIsIdentity(transform);
}

}  // namespace zk

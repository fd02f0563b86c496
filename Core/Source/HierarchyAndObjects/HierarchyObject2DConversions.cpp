// Conversions between the scene, an object's frame and its parent's frame,
// the point and overlap tests, and the handle drags built on them.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zk {

namespace {

const vec2 kZero{0.0f, 0.0f};
constexpr float kFloatEpsilon = 1.1920929e-7f;

// Handles going round the rectangle: which axes a drag changes, and which of
// them grow when dragged towards negative coordinates.
struct SHandle {
    bool horizontal;
    bool mirroredX;
    bool vertical;
    bool mirroredY;
};

constexpr SHandle kHandles[8] = {
    {true, true, true, true},     // 0 top-left
    {true, true, false, false},   // 1 left
    {true, true, true, false},    // 2 bottom-left
    {false, false, true, false},  // 3 bottom
    {true, false, true, false},   // 4 bottom-right
    {true, false, false, false},  // 5 right
    {true, false, true, true},    // 6 top-right
    {false, false, true, true},   // 7 top
};

bool InsideWithMargin(const vec2& q, float width, float height, float margin) {
    return -margin <= q.x && q.x < width + margin && -margin <= q.y && q.y < height + margin;
}

}  // namespace

vec2 CHierarchyObject2D::GlobalToLocal(const vec2& point, bool fromCorner) {
    const vec2 q = Matrix4::TransformPoint(Matrix4::Inverse(GetTransformation()), point);
    return fromCorner ? q : q - m_Pivot;
}

vec2 CHierarchyObject2D::GlobalToLocalVector(const vec2& vector) {
    return Matrix4::TransformVector(Matrix4::Inverse(GetTransformation()), vector);
}

vec2 CHierarchyObject2D::LocalToGlobal(const vec2& point, bool fromCorner) {
    return Matrix4::TransformPoint(GetTransformation(), fromCorner ? point : point + m_Pivot);
}

vec2 CHierarchyObject2D::LocalToGlobalVector(const vec2& vector) {
    return Matrix4::TransformVector(GetTransformation(), vector);
}

vec2 CHierarchyObject2D::GlobalToParent(const vec2& point, bool fromCorner) {
    const vec2 q = Matrix4::TransformPoint(Matrix4::Inverse(GetParentTransformation()), point);
    if (fromCorner) return q;
    return q - (m_Parent2D ? m_Parent2D->GetPivot() : kZero);
}

vec2 CHierarchyObject2D::GlobalToParentVector(const vec2& vector) {
    return Matrix4::TransformVector(Matrix4::Inverse(GetParentTransformation()), vector);
}

vec2 CHierarchyObject2D::ParentToGlobal(const vec2& point, bool fromCorner) {
    const vec2 p = fromCorner ? point : point + (m_Parent2D ? m_Parent2D->GetPivot() : kZero);
    return Matrix4::TransformPoint(GetParentTransformation(), p);
}

vec2 CHierarchyObject2D::ParentToGlobalVector(const vec2& vector) {
    return Matrix4::TransformVector(GetParentTransformation(), vector);
}

bool CHierarchyObject2D::HitTestBounds(const vec2& point) {
    const vec2 q = GlobalToLocal(point, true);
    return 0.0f < q.x && q.x < m_Width && 0.0f < q.y && q.y < m_Height;
}

bool CHierarchyObject2D::CanHaveChildren(const vec2& point) {
    const vec2 q = GlobalToLocal(point, true);
    return 0.0f < q.x && q.x < m_Width && 0.0f < q.y && q.y < m_Height;
}

void CHierarchyObject2D::GetLocalBounds(vec2 corners[4]) {
    corners[0] = m_Pivot;
    corners[1] = m_Pivot + vec2{m_Width, 0.0f};
    corners[2] = m_Pivot + vec2{0.0f, m_Height};
    corners[3] = m_Pivot + vec2{m_Width, m_Height};
}

void CHierarchyObject2D::GetGlobalBounds(vec2 corners[4]) {
    corners[0] = LocalToGlobal(vec2{0.0f, 0.0f}, true);
    corners[1] = LocalToGlobal(vec2{m_Width, 0.0f}, true);
    corners[2] = LocalToGlobal(vec2{0.0f, m_Height}, true);
    corners[3] = LocalToGlobal(vec2{m_Width, m_Height}, true);
}

bool CHierarchyObject2D::IntersectsWith(const std::shared_ptr<CHierarchyObject2D>& other, bool fullyInside,
                                        float margin) {
    if (!other) return false;
    vec2 theirs[4];
    other->GetGlobalBounds(theirs);
    if (fullyInside) {
        for (const vec2& corner : theirs)
            if (!InsideWithMargin(GlobalToLocal(corner, true), m_Width, m_Height, margin)) return false;
        return true;
    }
    vec2 mine[4];
    GetGlobalBounds(mine);
    // Both rectangles as closed quadrilaterals: corners 0, 1, 3, 2.
    static constexpr int kOrder[5] = {0, 1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) {
        const vec2 a0 = mine[kOrder[i]];
        const vec2 dA = mine[kOrder[i + 1]] - a0;
        for (int j = 0; j < 4; ++j) {
            const vec2 b0 = theirs[kOrder[j]];
            const vec2 dB = theirs[kOrder[j + 1]] - b0;
            const float den = dB.y * dA.x - dB.x * dA.y;
            if (den == 0.0f) continue;
            const float s = ((a0.y - b0.y) * dA.x - (a0.x - b0.x) * dA.y) / den;
            const float t = ((a0.y - b0.y) * dB.x - (a0.x - b0.x) * dB.y) / den;
            if (0.0f <= s && s <= 1.0f && 0.0f <= t && t <= 1.0f) return true;
        }
    }
    if (InsideWithMargin(GlobalToLocal(theirs[0], true), m_Width, m_Height, margin)) return true;
    return InsideWithMargin(other->GlobalToLocal(mine[0], true), other->GetWidth(), other->GetHeight(), margin);
}

void CHierarchyObject2D::AlignTo(const vec2& offset, int32_t anchor) {
    if (anchor < 0 || anchor > 7) return;
    const SHandle& handle = kHandles[anchor];
    const vec2 d = GlobalToLocalVector(offset);
    const float dx = handle.horizontal ? (handle.mirroredX ? -d.x : d.x) : 0.0f;
    const float dy = handle.vertical ? (handle.mirroredY ? -d.y : d.y) : 0.0f;
    // A zero size has no scale to derive: leave that axis alone.
    if (handle.horizontal && m_Width != 0.0f) {
        float sx = (m_Width + dx) * m_Scale.x / m_Width;
        if (sx < kFloatEpsilon) sx = 0.0f;
        ChangeScale(vec2{sx, m_Scale.y});
    }
    if (handle.vertical && m_Height != 0.0f) {
        float sy = (m_Height + dy) * m_Scale.y / m_Height;
        if (sy < kFloatEpsilon) sy = 0.0f;
        ChangeScale(vec2{m_Scale.x, sy});
    }
}

void CHierarchyObject2D::AlignWithin(const vec2& offset, int32_t anchor) {
    if (anchor < 0 || anchor > 7) return;
    const SHandle& handle = kHandles[anchor];
    const vec2 d = GlobalToLocalVector(offset);
    const float dx = handle.horizontal ? (handle.mirroredX ? -d.x : d.x) : 0.0f;
    const float dy = handle.vertical ? (handle.mirroredY ? -d.y : d.y) : 0.0f;
    if (handle.horizontal) {
        float w = m_Width + dx;
        if (w < kFloatEpsilon) w = 0.0f;
        SetWidth(w);
    }
    if (handle.vertical) {
        float h = m_Height + dy;
        if (h < kFloatEpsilon) h = 0.0f;
        SetHeight(h);
    }
    const float ox = handle.mirroredX ? -dx : 0.0f;
    const float oy = handle.mirroredY ? -dy : 0.0f;
    if (std::fabs(ox) > kFloatEpsilon || std::fabs(oy) > kFloatEpsilon) MoveAbsolute(LocalToGlobalVector(vec2{ox, oy}));
}

int32_t GetRotationDegrees(CHierarchyObject2D& object) {
    const double degrees = static_cast<double>(object.GetRotation()) * 180.0 / std::numbers::pi;
    // Converting a non-finite value to an integer is undefined.
    if (!std::isfinite(degrees)) return 0;
    int64_t rounded = static_cast<int64_t>(std::floor(degrees + 0.5));
    rounded %= 360;
    if (rounded < 0) rounded += 360;
    return static_cast<int32_t>(rounded);
}

bool IsPointInsideObject(const vec2& point, CHierarchyObject2D& object) {
    const vec2 q = object.GlobalToLocal(point, true);
    const float width = object.GetWidth();
    const float height = object.GetHeight();
    if (width == 0.0f || height == 0.0f) return false;
    return 0.0f <= q.x && q.x <= width && 0.0f <= q.y && q.y <= height;
}

}  // namespace zk

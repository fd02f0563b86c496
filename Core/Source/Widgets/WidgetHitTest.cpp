// The widget's hit test: its rectangle widened or narrowed by "Active Area
// Offset", made pixel-accurate by the hit map of "Hitmap file"; and the touch
// area extension that gives small widgets a minimum size under a finger.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/Widget.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// Offsets beyond this on an axis make the widened rectangle decide alone.
constexpr float kHitmapOffsetLimit = 0.1f;
constexpr float kCentimetresPerInch = 2.54f;
constexpr float kDefaultDpi = 96.0f;

// The device's dots per inch as the root answers them; 96 without a root.
float DeviceDpi() {
    IMorl* root = GetEngineRoot();
    return root ? root->GetDeviceDPI() : kDefaultDpi;
}

// The global point in the object's frame, from its top-left corner. The 2D
// transformation is affine in x and y: its 2 x 2 block and translation are
// inverted directly, which spares the general 4 x 4 inverse in the pointer's
// scan over every widget; anything else takes the general way.
vec2 LocalFromCorner(CHierarchyObject2D& object, const vec2& point) {
    const float* m = object.GetTransformation().m;
    const bool planar = m[2] == 0.0f && m[3] == 0.0f && m[6] == 0.0f && m[7] == 0.0f && m[8] == 0.0f && m[9] == 0.0f &&
                        m[11] == 0.0f && m[15] == 1.0f;
    const float determinant = m[0] * m[5] - m[1] * m[4];
    if (!planar || determinant == 0.0f) return object.GlobalToLocal(point, true);
    const float x = point.x - m[12];
    const float y = point.y - m[13];
    return vec2{(x * m[5] - y * m[4]) / determinant, (y * m[0] - x * m[1]) / determinant};
}

vec2 Rotated(const vec2& v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return vec2{v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

bool CWidget::HitTest(const vec2& point) { return HitTestWithOffset(point, m_ActiveAreaOffset, false); }

bool CWidget::HitTestWithOffset(const vec2& point, const vec2& offset, bool forceHitmap) {
    const vec2 local = LocalFromCorner(*this, point);
    // Edit mode shows the plain rectangle (asked only when there is an offset).
    const bool noOffset = offset.x == 0.0f && offset.y == 0.0f;
    const vec2 o = noOffset || !IsEditorMode() ? offset : vec2{};
    const float width = GetWidth();
    const float height = GetHeight();
    if (!(-o.x < local.x && local.x < width + o.x && -o.y < local.y && local.y < height + o.y)) return false;
    if (!forceHitmap && (std::fabs(o.x) > kHitmapOffsetLimit || std::fabs(o.y) > kHitmapOffsetLimit)) return true;
    if (!m_HitMap && !m_HitmapFile.empty()) LoadHitmap();
    if (!m_HitMap) return true;
    const float u = std::clamp((local.x + o.x) / (2.0f * o.x + width), 0.0f, 1.0f);
    const float v = std::clamp((local.y + o.y) / (2.0f * o.y + height), 0.0f, 1.0f);
    return TestHitmapAt(u, v);
}

bool CWidget::CanHaveChildren(const vec2& point) {
    if (IsNoInput() && !IsEditorMode()) return true;
    return HitTest(point);
}

void CWidget::SetActiveAreaOffset(const vec2& offset) {
    if (offset.x == m_ActiveAreaOffset.x && offset.y == m_ActiveAreaOffset.y) return;
    m_ActiveAreaOffset = offset;
    FirePropertyChange(GetActiveAreaOffsetField());
}

vec2 CWidget::GetTouchAreaExtension(float centimetres) {
    const float minimum = centimetres / kCentimetresPerInch * DeviceDpi();
    const float rotation = GetRotationAbsolute();
    const vec2 size{GetWidth() + m_ActiveAreaOffset.x, GetHeight() + m_ActiveAreaOffset.y};
    const vec2 current = Rotated(LocalToGlobalVector(size), -rotation);
    const vec2 halfDeficit{std::max(minimum - current.x, 0.0f) * 0.5f, std::max(minimum - current.y, 0.0f) * 0.5f};
    return Rotated(GlobalToLocalVector(halfDeficit), rotation);
}

}  // namespace zk

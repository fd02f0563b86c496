#include "Core/Source/Input/InputPositionsTransformer.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// min then max, as the clamp order makes the minimum win; NaN maps to lo.
float ClampAxis(float v, float lo, float hi) {
    if (std::isnan(v)) return lo;
    v = std::min(v, hi);
    return std::max(v, lo);
}

}  // namespace

void CInputPositionsTransformer::SetClampRect(const vec2& min, const vec2& max) {
    m_clampMin = min;
    m_clampMax = max;
}

void CInputPositionsTransformer::SetValidRect(const vec2& min, const vec2& max) {
    m_validMin = min;
    m_validMax = max;
}

vec2 CInputPositionsTransformer::Transform(const vec2& in) {
    vec2 out{(in.x - m_offset.x) * m_scale.x, (in.y - m_offset.y) * m_scale.y};
    // Minimum edges belong to the valid rectangle, maximum edges do not;
    // NaN compares false and so counts as outside.
    m_lastInside = out.x >= m_validMin.x && out.y >= m_validMin.y && out.x < m_validMax.x && out.y < m_validMax.y;
    out.x = ClampAxis(out.x, m_clampMin.x, m_clampMax.x);
    out.y = ClampAxis(out.y, m_clampMin.y, m_clampMax.y);
    return out;
}

}  // namespace zk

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
    m_ClampMin = min;
    m_ClampMax = max;
}

void CInputPositionsTransformer::SetValidRect(const vec2& min, const vec2& max) {
    m_ValidMin = min;
    m_ValidMax = max;
}

vec2 CInputPositionsTransformer::Transform(const vec2& in) {
    vec2 out{(in.x - m_Offset.x) * m_Scale.x, (in.y - m_Offset.y) * m_Scale.y};
    // Minimum edges belong to the valid rectangle, maximum edges do not;
    // NaN compares false and so counts as outside.
    m_LastInside = out.x >= m_ValidMin.x && out.y >= m_ValidMin.y && out.x < m_ValidMax.x && out.y < m_ValidMax.y;
    out.x = ClampAxis(out.x, m_ClampMin.x, m_ClampMax.x);
    out.y = ClampAxis(out.y, m_ClampMin.y, m_ClampMax.y);
    return out;
}

}  // namespace zk

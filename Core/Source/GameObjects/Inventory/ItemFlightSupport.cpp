// The curve and scale arithmetic of item flights, and the dock particle.
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"

#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"

namespace zk {

vec2& CatmullRomPoint(vec2& out, const vec2& p0, const vec2& p1, const vec2& p2, const vec2& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float a0 = (-t3 + 2.0f * t2 - t) * 0.5f;
    const float a1 = (3.0f * t3 - 5.0f * t2 + 2.0f) * 0.5f;
    const float a2 = (-3.0f * t3 + 4.0f * t2 + t) * 0.5f;
    const float a3 = (t3 - t2) * 0.5f;
    out = p0 * a0 + p1 * a1 + p2 * a2 + p3 * a3;
    return out;
}

void CreateDockParticle(const std::shared_ptr<CHierarchyObject>&) {}

vec2 GetItemIconScale(const std::shared_ptr<CWidget>&, const std::shared_ptr<CItem>&) { return vec2{1.0f, 1.0f}; }

vec2 GetParentScaleProduct(const std::shared_ptr<CHierarchyObject>&) { return vec2{1.0f, 1.0f}; }

vec2 GetScaleInParentSpace(const std::shared_ptr<CHierarchyObject>&, const vec2& scale) { return scale; }

}  // namespace zk

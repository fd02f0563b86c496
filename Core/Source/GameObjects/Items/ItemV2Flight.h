#pragma once
// CItemV2Flight: what a flight of an item widget offers: start towards a
// point or an object, and the length of the path. These bodies move
// nothing and report success.

#include "Core/Source/GameObjects/Items/ItemV2Animation.h"

#include <memory>

namespace zk {

class CHierarchyObject2D;

class CItemV2Flight : public CItemV2Animation {
    ZK_RTTI_CLASS(CItemV2Flight)

public:
    CItemV2Flight() = default;

    virtual bool StartFlightToTarget(const std::shared_ptr<CItemV2Widget>&, float /*rotation*/, const vec2& /*scale*/,
                                     const vec2& /*size*/, const std::shared_ptr<CHierarchyObject2D>&) {
        return true;
    }
    virtual bool StartFlight(const std::shared_ptr<CItemV2Widget>&, float /*rotation*/, const vec2& /*scale*/,
                             const vec2& /*size*/, const vec2& /*position*/) {
        return true;
    }
    virtual float GetDistance() { return 1.0f; }
};

}  // namespace zk

#pragma once
// CCollectible: a thing the player collects across the game, kept like an
// achievement: its "Progress" reaches 1 when it is collected. This form is
// what conditions ask and what the collect action does (one contribution
// collects it); the collectible's pictures, its counter and the collect
// flight come with the rest of the collectibles.

#include "Core/Source/GameObjects/Achievements/Achievement.h"

namespace zk {

class CCollectible : public CAchievement {
    ZK_RTTI_CLASS(CCollectible)

public:
    CCollectible() = default;

protected:
    bool CountCollect(const HierarchyObjectPtr& context);
};

}  // namespace zk

#pragma once
// CCollectible: a thing the player collects across the game, kept like an
// achievement: its "Progress" reaches 1 when it is collected. This form is
// what conditions ask and what the collect action does: Collect sends the
// collectible's own Collect event, and its delivery through the project's
// queue collects it. The collectible's pictures, its counter and the collect
// flight come with the rest of the collectibles.

#include "Core/Source/GameObjects/Achievements/Achievement.h"

#include <cstdint>

namespace zk {

class CCollectible : public CAchievement {
    ZK_RTTI_CLASS(CCollectible)

public:
    CCollectible() = default;

    // Its own Collect event (category Achievement) collects it: progress 1,
    // Completed. Every other event: Pending.
    int32_t Notify(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    // Test requests: either one collects it.
    void TestCollectFull() override { SetProgress(1.0f, false); }
    void TestCollectStep() override { SetProgress(1.0f, false); }
};

}  // namespace zk

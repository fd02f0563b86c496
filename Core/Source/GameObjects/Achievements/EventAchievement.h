#pragma once
// CEventAchievement: the achievement the game completes explicitly, one
// contribution at a time. Collect actions and morphing objects call Collect
// with the contributing object; Collect sends a Collect event whose source is
// the achievement itself, and this kind counts exactly those events until it
// has "Count" of them. Every other event leaves it unchanged.

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"

#include <cstdint>

namespace zk {

class CEventAchievement : public CAchievement {
    ZK_RTTI_CLASS(CEventAchievement)

public:
    CEventAchievement() = default;

    // Counts its own Collect events: the first opens the attempt (Pending
    // becomes Possible) and is counted in the same call; the last completes.
    int32_t Notify(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    // When false, the container does not present the completion.
    bool IsPresentable() const override { return m_PresentOnCompletion; }
    void ResetState() override;
    // The deferred presentation flag is not this kind's business.
    void ClearPresentOnNextEnter() override {}
    // Test requests: completed at once, or one contribution counted.
    void TestCollectFull() override;
    void TestCollectStep() override;

    int32_t m_Count = 1;                               // "Count"
    int32_t m_RepetitionCount = 0;                     // "Repetition Count"
    int32_t m_LastState = EAchievementState::Pending;  // "Last State"
    bool m_PresentOnCompletion = true;                 // "Present On Completion"

private:
    // One counted contribution (context may be empty); answers "Last State".
    int32_t CountContribution(const HierarchyObjectPtr& context);
};

}  // namespace zk

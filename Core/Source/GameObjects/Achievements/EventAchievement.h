#pragma once
// CEventAchievement: the achievement the game completes explicitly, one
// contribution at a time (collect actions, collected objects): it counts its
// contributions until it has "Count" of them. This form counts what Collect
// hands it and answers the test requests; presentation and the platform
// mirror come with the rest of the achievements.

#include "Core/Source/GameObjects/Achievements/Achievement.h"

#include <cstdint>

namespace zk {

class CEventAchievement : public CAchievement {
    ZK_RTTI_CLASS(CEventAchievement)

public:
    // Values of "Last State".
    static constexpr int32_t kStatePossible = 1;
    static constexpr int32_t kStatePending = 3;
    static constexpr int32_t kStateCompleted = 5;

    CEventAchievement() = default;

    void TestCollectFull() override;
    void TestCollectStep() override;
    bool IsPresentable() const override { return m_PresentOnCompletion; }

    int32_t m_Count = 1;                  // "Count"
    int32_t m_RepetitionCount = 0;        // "Repetition Count"
    int32_t m_LastState = kStatePending;  // "Last State"
    bool m_PresentOnCompletion = true;    // "Present On Completion"

protected:
    bool CountCollect(const HierarchyObjectPtr& context);
};

}  // namespace zk

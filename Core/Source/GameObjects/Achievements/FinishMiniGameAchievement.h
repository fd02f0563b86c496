#pragma once
// CFinishMiniGameAchievement: counts finished minigames under conditions (no
// hints, no wrong moves, no retries, no skips). A minigame's Start opens an
// attempt (Possible) at the depth of the container's context stack; events
// during the attempt may reject or cancel it; the Finish of the same context
// at the same depth accepts it, and the basic counting does the rest.

#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"

#include <cstdint>
#include <memory>

namespace zk {

class CFinishMiniGameAchievement : public CBasicAchievement {
    ZK_RTTI_CLASS(CFinishMiniGameAchievement)

public:
    CFinishMiniGameAchievement() = default;

    int32_t Accept(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    // "Type", "Attribute" and "Category" stay Finish, None and Minigame.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool m_AllowHints = true;       // "Allow Hints"
    bool m_AllowWrongMoves = true;  // "Allow Wrong Moves"
    bool m_AllowRetry = true;       // "Allow Retry"
    int32_t m_ContextDepth = 0;     // "Context Depth" (state): the depth when the attempt started

private:
    // The verdict on an event while an attempt runs.
    int32_t AcceptDuringAttempt(const std::shared_ptr<CAchievementContainer>& container,
                                const SAchievementEventInfo& event, int32_t depth);
};

}  // namespace zk

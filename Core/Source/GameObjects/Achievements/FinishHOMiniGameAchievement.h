#pragma once
// CFinishHOMiniGameAchievement: the finish-minigame achievement for
// hidden-object minigames; without "Allow Continue" only a game whose
// hidden-object scene has no item found or taken away yet starts an attempt.

#include "Core/Source/GameObjects/Achievements/FinishMiniGameAchievement.h"

#include <cstdint>
#include <memory>

namespace zk {

class CFinishHOMiniGameAchievement : public CFinishMiniGameAchievement {
    ZK_RTTI_CLASS(CFinishHOMiniGameAchievement)

public:
    CFinishHOMiniGameAchievement() = default;

    int32_t Accept(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;

    bool m_AllowContinue = true;  // "Allow Continue"
};

}  // namespace zk

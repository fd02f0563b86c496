#pragma once
// CFinishHiddenObjectAchievement: counts finished hidden-object scenes under
// conditions (no hints, no skips, a budget of mistakes). A scene's Start
// opens an attempt at the depth of the container's context stack; its Finish
// at the same depth accepts it. "Allow Continue" is stored for the data but
// read by nothing: a scene that already has items found or taken away never
// starts an attempt.

#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"

#include <cstdint>
#include <memory>

namespace zk {

class CFinishHiddenObjectAchievement : public CBasicAchievement {
    ZK_RTTI_CLASS(CFinishHiddenObjectAchievement)

public:
    CFinishHiddenObjectAchievement() = default;

    // Any rejection also clears "Context Depth" and "Mistake Count".
    int32_t Accept(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    // The basic reset, then "Mistake Count" 0.
    void ResetState() override;
    // "Type", "Attribute" and "Category" stay Finish, None and HiddenObject.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    int32_t m_AllowedMistakes = -1;  // "Allowed Mistakes": -1 ignores mistakes
    bool m_AllowHints = true;        // "Allow Hints"
    bool m_AllowContinue = false;    // "Allow Continue" (stored, unread)
    int32_t m_MistakeCount = 0;      // "Mistake Count" (state)
    int32_t m_ContextDepth = 0;      // "Context Depth" (state)

private:
    int32_t AcceptAttempt(const std::shared_ptr<CAchievementContainer>& container, const SAchievementEventInfo& event);
    int32_t AcceptDuringAttempt(const std::shared_ptr<CAchievementContainer>& container,
                                const SAchievementEventInfo& event, int32_t depth);
};

}  // namespace zk

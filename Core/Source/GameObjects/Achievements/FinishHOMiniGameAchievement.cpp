// CFinishHOMiniGameAchievement: its field and the fresh-scene rule on top of
// the finish-minigame attempt.

#include "Core/Source/GameObjects/Achievements/FinishHOMiniGameAchievement.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CFinishHOMiniGameAchievement, CFinishMiniGameAchievement, 0)

bool CFinishHOMiniGameAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFinishHOMiniGameAchievement;
    FieldTable<C> fields(type);
    fields.Field("Allow Continue", &C::m_AllowContinue)
        .Category("Condition")
        .Description("If not checked, only new instances will be accepted.");
    return true;
}

int32_t CFinishHOMiniGameAchievement::Accept(const std::shared_ptr<CAchievementContainer>& container,
                                             const SAchievementEventInfo& event) {
    const int32_t previous = m_LastState;
    const int32_t verdict = CFinishMiniGameAchievement::Accept(container, event);
    // Only an attempt that is just starting is checked.
    if (!m_AllowContinue && verdict == EAchievementState::Possible && previous == EAchievementState::Pending &&
        IsContinuedHoMinigame(event.object)) {
        LogTrace(__FILE__, __LINE__, "zk::CFinishHOMiniGameAchievement::Accept", 0,
                 "%s: Only new HO instances are accepted.", GetName().c_str());
        return EAchievementState::Pending;
    }
    return verdict;
}

}  // namespace zk

// CFinishMiniGameAchievement: its fields, the attempt of one minigame from
// its Start to its Finish, and the forced event fields.

#include "Core/Source/GameObjects/Achievements/FinishMiniGameAchievement.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

namespace AchState = EAchievementState;
namespace AchEvent = EAchievementEvent;
namespace AchAttribute = EAchievementEventAttribute;
namespace AchCategory = EAchievementCategory;

constexpr const char* kMiniGameAccept = "zk::CFinishMiniGameAchievement::Accept";

}  // namespace

ZK_RTTI_IMPLEMENT(CFinishMiniGameAchievement, CBasicAchievement, 0)

bool CFinishMiniGameAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFinishMiniGameAchievement;
    FieldTable<C> fields(type);
    fields.Field("Allow Hints", &C::m_AllowHints).Category("Condition");
    fields.Field("Allow Wrong Moves", &C::m_AllowWrongMoves).Category("Condition");
    fields.Field("Allow Retry", &C::m_AllowRetry).Category("Condition");
    fields.Field("Context Depth", &C::m_ContextDepth, kFieldFlag1).Category("State");
    return true;
}

int32_t CFinishMiniGameAchievement::Accept(const std::shared_ptr<CAchievementContainer>& container,
                                           const SAchievementEventInfo& event) {
    const int32_t depth = ContextDepthOf(container);
    if (m_LastState == AchState::Pending) {
        if (event.event != AchEvent::Start || event.category != AchCategory::Minigame ||
            !MatchesContext(container, event.object))
            return AchState::Pending;
        m_ContextDepth = depth;
        return AchState::Possible;
    }
    if (m_LastState == AchState::Possible) return AcceptDuringAttempt(container, event, depth);
    return AchState::Rejected;
}

int32_t CFinishMiniGameAchievement::AcceptDuringAttempt(const std::shared_ptr<CAchievementContainer>& container,
                                                        const SAchievementEventInfo& event, int32_t depth) {
    const char* name = GetName().c_str();
    if (LosesContext(container, event, depth, m_ContextDepth, kMiniGameAccept)) return AchState::Cancelled;
    if (event.event == AchEvent::Retry)
        return m_AllowRetry ? AchState::Possible : Refuse(kMiniGameAccept, "Retries", true);
    if (event.event == AchEvent::Finish && depth == m_ContextDepth && MatchesContext(container, event.object))
        return FinishVerdict(event, kMiniGameAccept, true);
    // Events of other contexts are ignored.
    if (depth != m_ContextDepth && m_Strict) return AchState::Possible;
    if (!m_AllowWrongMoves && event.category == AchCategory::Action && event.event == AchEvent::Move &&
        event.attribute == AchAttribute::Wrong) {
        LogTrace(__FILE__, __LINE__, kMiniGameAccept, 0, "%s: Wrong moves are not accepted.", name);
        return AchState::Rejected;
    }
    if (!m_AllowHints && event.category == AchCategory::Hint) {
        LogTrace(__FILE__, __LINE__, kMiniGameAccept, 0, "%s: Hints are not accepted.", name);
        return AchState::Cancelled;
    }
    return AchState::Possible;
}

void CFinishMiniGameAchievement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    ForceFinishField(field, AchCategory::Minigame);
    CBasicAchievement::OnPropertyChange(field);
}

}  // namespace zk

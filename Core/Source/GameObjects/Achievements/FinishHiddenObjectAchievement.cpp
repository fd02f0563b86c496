// CFinishHiddenObjectAchievement: its fields, the attempt of one
// hidden-object scene from its Start to its Finish with the mistake budget,
// its reset and the forced event fields.

#include "Core/Source/GameObjects/Achievements/FinishHiddenObjectAchievement.h"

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

constexpr const char* kHiddenObjectAccept = "zk::CFinishHiddenObjectAchievement::Accept";

}  // namespace

ZK_RTTI_IMPLEMENT(CFinishHiddenObjectAchievement, CBasicAchievement, 0)

bool CFinishHiddenObjectAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFinishHiddenObjectAchievement;
    FieldTable<C> fields(type);
    fields.Field("Allowed Mistakes", &C::m_AllowedMistakes)
        .Category("Condition")
        .Description("Set to non-negative number, to limit number of allowed mistakes, or to -1 to ignore them.");
    fields.Field("Allow Hints", &C::m_AllowHints)
        .Category("Condition")
        .Description("If checked, achievement will accept hints.");
    fields.Field("Allow Continue", &C::m_AllowContinue)
        .Category("Condition")
        .Description("If not checked, only new instances will be accepted.");
    fields.Field("Mistake Count", &C::m_MistakeCount, kFieldFlag1).Category("State");
    fields.Field("Context Depth", &C::m_ContextDepth, kFieldFlag1).Category("State");
    return true;
}

int32_t CFinishHiddenObjectAchievement::Accept(const std::shared_ptr<CAchievementContainer>& container,
                                               const SAchievementEventInfo& event) {
    const int32_t verdict = AcceptAttempt(container, event);
    if (verdict == AchState::Rejected) {
        m_ContextDepth = 0;
        m_MistakeCount = 0;
    }
    return verdict;
}

int32_t CFinishHiddenObjectAchievement::AcceptAttempt(const std::shared_ptr<CAchievementContainer>& container,
                                                      const SAchievementEventInfo& event) {
    const int32_t depth = ContextDepthOf(container);
    if (m_LastState == AchState::Possible) return AcceptDuringAttempt(container, event, depth);
    if (m_LastState != AchState::Pending) return AchState::Rejected;
    if (event.event != AchEvent::Start || event.category != AchCategory::HiddenObject ||
        !MatchesContext(container, event.object))
        return AchState::Pending;
    if (IsContinuedHoMinigame(event.object)) {
        LogTrace(__FILE__, __LINE__, kHiddenObjectAccept, 0, "%s: Only new HO instances are accepted.",
                 GetName().c_str());
        return AchState::Pending;
    }
    m_ContextDepth = depth;
    // The budget is the attempt's own: mistakes of an earlier one do not count.
    m_MistakeCount = 0;
    return AchState::Possible;
}

int32_t CFinishHiddenObjectAchievement::AcceptDuringAttempt(const std::shared_ptr<CAchievementContainer>& container,
                                                            const SAchievementEventInfo& event, int32_t depth) {
    if (LosesContext(container, event, depth, m_ContextDepth, kHiddenObjectAccept)) return AchState::Cancelled;
    if (event.event == AchEvent::Finish && event.category == AchCategory::HiddenObject && depth == m_ContextDepth &&
        MatchesContext(container, event.object))
        return FinishVerdict(event, kHiddenObjectAccept, false);
    // Events of other contexts are ignored.
    if (depth != m_ContextDepth && m_Strict) return AchState::Possible;
    if (m_AllowedMistakes >= 0 && event.category == AchCategory::Action && event.event == AchEvent::Move &&
        event.attribute == AchAttribute::Wrong && ++m_MistakeCount > m_AllowedMistakes) {
        LogTrace(__FILE__, __LINE__, kHiddenObjectAccept, 0, "%s: Wrong moves are not accepted.", GetName().c_str());
        return AchState::Rejected;
    }
    if (!m_AllowHints && event.category == AchCategory::Hint) return Refuse(kHiddenObjectAccept, "Hints", true);
    return AchState::Possible;
}

void CFinishHiddenObjectAchievement::ResetState() {
    CBasicAchievement::ResetState();
    m_MistakeCount = 0;
}

void CFinishHiddenObjectAchievement::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    ForceFinishField(field, AchCategory::HiddenObject);
    CBasicAchievement::OnPropertyChange(field);
}

}  // namespace zk

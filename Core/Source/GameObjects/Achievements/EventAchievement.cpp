// CEventAchievement: its fields and the counting of its own Collect events.

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"

#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/GameObjects/Achievements/AchievementChoices.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEventAchievement, CAchievement, 0)

bool CEventAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEventAchievement;
    FieldTable<C> fields(type);
    fields.Field("Count", &C::m_Count).Category("Repetition");
    fields.Field("Repetition Count", &C::m_RepetitionCount, kFieldFlag1).Category("State");
    fields.Field("Last State", &C::m_LastState, kFieldFlag1 | kFieldNamedValues)
        .Category("State")
        .DropDown(&AchievementStateChoices);
    fields.Field("Present On Completion", &C::m_PresentOnCompletion)
        .Category("Description")
        .Description("Used by event achievement, if not set then information about finishing achievement will not be.");
    return true;
}

int32_t CEventAchievement::Notify(const std::shared_ptr<CAchievementContainer>&, const SAchievementEventInfo& event) {
    if (event.event != EAchievementEvent::Collect || event.category != EAchievementCategory::Achievement)
        return m_LastState;
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (!event.sender || event.sender != self) return m_LastState;
    // Collect refuses a source that contributed, but two collects of one
    // source may wait in the queue together: the second counts nothing.
    const HierarchyObjectPtr context = rtti_pointer_cast<IHierarchyObject>(event.object);
    if (!IsNewSource(context)) return m_LastState;
    return CountContribution(context);
}

int32_t CEventAchievement::CountContribution(const HierarchyObjectPtr& context) {
    if (m_LastState == EAchievementState::Pending) m_LastState = EAchievementState::Possible;
    if (m_LastState != EAchievementState::Possible) return m_LastState;
    ++m_RepetitionCount;
    SetProgress(m_Count == 0 ? 0.0f : static_cast<float>(m_RepetitionCount) / static_cast<float>(m_Count), false);
    if (context) AddVisitedObject(context);
    LogTrace(__FILE__, __LINE__, "zk::CEventAchievement::Notify", 0, "%s: %d/%d repetitions are done.",
             GetName().c_str(), m_RepetitionCount, m_Count);
    if (m_RepetitionCount == m_Count) m_LastState = EAchievementState::Completed;
    return m_LastState;
}

void CEventAchievement::ResetState() {
    m_RepetitionCount = 0;
    m_LastState = EAchievementState::Pending;
}

void CEventAchievement::TestCollectFull() {
    if (IsCompleted()) return;
    m_RepetitionCount = m_Count;
    m_LastState = EAchievementState::Completed;
    SetProgress(1.0f, false);
}

void CEventAchievement::TestCollectStep() {
    if (!IsCompleted()) CountContribution(nullptr);
}

}  // namespace zk

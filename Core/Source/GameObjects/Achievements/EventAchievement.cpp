// CEventAchievement: its fields and the counting of its contributions.

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"

#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CEventAchievement, CAchievement, 0)

bool CEventAchievement::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CEventAchievement;
    FieldTable<C> fields(type);
    fields.Field("Count", &C::m_Count).Category("Repetition");
    fields.Field("Repetition Count", &C::m_RepetitionCount, kFieldFlag1).Category("State");
    fields.Field("Last State", &C::m_LastState, kFieldFlag1).Category("State");
    fields.Field("Present On Completion", &C::m_PresentOnCompletion)
        .Category("Description")
        .Description("Used by event achievement, if not set then information about finishing achievement will not be.");
    return true;
}

bool CEventAchievement::CountCollect(const HierarchyObjectPtr& context) {
    if (m_LastState == kStatePending) m_LastState = kStatePossible;
    if (m_LastState != kStatePossible) return false;
    ++m_RepetitionCount;
    AddVisitedObject(context);
    SetProgress(m_Count == 0 ? 0.0f : static_cast<float>(m_RepetitionCount) / static_cast<float>(m_Count), false);
    LogTrace(__FILE__, __LINE__, "zk::CEventAchievement::Notify", 0, "%s: %d/%d repetitions are done.",
             GetName().c_str(), m_RepetitionCount, m_Count);
    if (m_RepetitionCount == m_Count) m_LastState = kStateCompleted;
    return true;
}

void CEventAchievement::TestCollectFull() {
    if (IsCompleted()) return;
    m_RepetitionCount = m_Count;
    m_LastState = kStateCompleted;
    SetProgress(1.0f, false);
}

void CEventAchievement::TestCollectStep() {
    if (!IsCompleted()) CountCollect(nullptr);
}

}  // namespace zk

// CUnlockDiaryEntryAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/UnlockDiaryEntryAction.h"

#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CUnlockDiaryEntryAction, CActionLogic, 0)

bool CUnlockDiaryEntryAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CUnlockDiaryEntryAction> fields(type);
    fields.Field("Target", &CUnlockDiaryEntryAction::m_Target)
        .Description("Target DiaryEntry to be unlocked by this action.");
    return true;
}

// The entry is looked up afresh by its identity, so a cached object that
// was unloaded or not yet initialised is not unlocked.
bool CUnlockDiaryEntryAction::DoFireAction() {
    if (m_Target.IsEmpty()) return false;
    CHierarchyObject* target = CHierarchyObject::From(FindObjectByGuid(m_Target.GetGuid()));
    if (!target || !target->IsInitialized()) return false;
    std::shared_ptr<CDiaryPageContent> content = rtti_pointer_cast<CDiaryPageContent>(target->GetSelf());
    if (!content) return false;
    content->Unlock();
    return true;
}

}  // namespace zk

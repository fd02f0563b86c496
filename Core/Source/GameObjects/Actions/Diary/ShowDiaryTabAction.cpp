// CShowDiaryTabAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/ShowDiaryTabAction.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CShowDiaryTabAction, CActionLogic, 0)

bool CShowDiaryTabAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShowDiaryTabAction> fields(type);
    fields.Field("Target", &CShowDiaryTabAction::m_Target)
        .Description("Select a Diary tab which this action should show.");
    return true;
}

// The tab's diary switches to it; a tab outside any diary has nobody to
// switch, and the action still counts as fired.
bool CShowDiaryTabAction::DoFireAction() {
    std::shared_ptr<CDiaryTab> tab = m_Target.lock();
    if (!tab) return false;
    if (std::shared_ptr<CDiary> diary = tab->GetDiary()) diary->ShowTab(tab);
    return true;
}

}  // namespace zk

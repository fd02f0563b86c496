// CChangeDiaryPageAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/ChangeDiaryPageAction.h"

#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CChangeDiaryPageAction, CActionLogic, 0)

bool CChangeDiaryPageAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CChangeDiaryPageAction;
    FieldTable<C> fields(type);
    fields.Field("Diary tab", &C::m_DiaryTab).Description("The tab on which the action should have effect.");
    fields.Field("Show next page", &C::m_ShowNextPage)
        .Description("Select to show next page. Deselect to show previous page.");
    return true;
}

bool CChangeDiaryPageAction::DoFireAction() {
    std::shared_ptr<CDiaryTab> tab = m_DiaryTab.lock();
    if (!tab) return false;
    if (m_ShowNextPage) {
        if (tab->HasNextPage()) tab->ShowNextPage();
    } else if (tab->HasPreviousPage()) {
        tab->ShowPreviousPage();
    }
    return true;
}

}  // namespace zk

// CSwitchDiaryPageAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/SwitchDiaryPageAction.h"

#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSwitchDiaryPageAction, CActionLogic, 0)

bool CSwitchDiaryPageAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CSwitchDiaryPageAction> fields(type);
    fields.Field("Diary tab", &CSwitchDiaryPageAction::m_DiaryTab)
        .Description("The tab on which the action should have effect.");
    return true;
}

bool CSwitchDiaryPageAction::DoFireAction() {
    std::shared_ptr<CDiaryTab> tab = m_DiaryTab.lock();
    if (!tab) return false;
    tab->SwitchPages();
    return true;
}

}  // namespace zk

// COpenCloseDiaryAction: its fields and its firing.

#include "Core/Source/GameObjects/Actions/Diary/OpenCloseDiaryAction.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"

namespace zk {

ZK_RTTI_IMPLEMENT(COpenCloseDiaryAction, CActionLogic, 0)

bool COpenCloseDiaryAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = COpenCloseDiaryAction;
    FieldTable<C> fields(type);
    fields.Field("Diary button", &C::m_DiaryButton)
        .Description("Select a DiaryButton object connected with the Diary which this action should open.");
    fields.Field("Open", &C::m_Open)
        .Description("When selected, the action will open the diary. When deselected, the diary will be closed.");
    return true;
}

bool COpenCloseDiaryAction::DoFireAction() {
    std::shared_ptr<CDiaryButton> button = m_DiaryButton.lock();
    if (!button) return false;
    if (m_Open)
        button->OpenDiary();
    else
        button->CloseDiary();
    return true;
}

}  // namespace zk

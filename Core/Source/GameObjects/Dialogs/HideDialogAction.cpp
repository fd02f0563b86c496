#include "Core/Source/GameObjects/Dialogs/HideDialogAction.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHideDialogAction, CActionLogic, 0)

bool CHideDialogAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CHideDialogAction> fields(type);
    fields.Field("Dialog", &CHideDialogAction::m_Dialog);
    fields.Field("Is Cancel", &CHideDialogAction::m_IsCancel);
    return true;
}

bool CHideDialogAction::DoFireAction() {
    std::shared_ptr<CDialog> dialog = m_Dialog.lock();
    if (!dialog) return false;
    // Dialogs shown above it close with it, with the same answer.
    dialog->HideDialog(m_IsCancel, CDialog::kTransitionTime);
    return true;
}

}  // namespace zk

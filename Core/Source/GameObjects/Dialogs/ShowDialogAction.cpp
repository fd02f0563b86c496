#include "Core/Source/GameObjects/Dialogs/ShowDialogAction.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CShowDialogAction, CActionLogic, 0)

bool CShowDialogAction::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CShowDialogAction> fields(type);
    fields.Field("Dialog", &CShowDialogAction::m_Dialog);
    return true;
}

bool CShowDialogAction::DoFireAction() {
    std::shared_ptr<CDialog> dialog = m_Dialog.lock();
    if (!dialog) return false;
    // The dialog's show takes it into the current map whatever hierarchy
    // the action sits in.
    dialog->ShowDialog(GetOwnerHierarchy(), CDialog::kTransitionTime);
    return true;
}

}  // namespace zk

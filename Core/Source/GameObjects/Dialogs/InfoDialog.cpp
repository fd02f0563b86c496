#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInfoDialog, CDialog, 0)

bool CInfoDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInfoDialog> fields(type);
    fields.Field("OK Widget", &CInfoDialog::m_OKWidget);
    DeclareFunction(type, "OnOKClick", &CInfoDialog::OnOKClick);
    return true;
}

void CInfoDialog::OnOKClick() {
    PlayClickSound();
    HideDialog(false, kTransitionTime);
}

void CInfoDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    ConnectDialogButton(m_OKWidget.lock(), GetSelf(), "OnOKClick");
}

}  // namespace zk

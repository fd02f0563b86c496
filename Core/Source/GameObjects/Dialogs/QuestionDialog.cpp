#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CQuestionDialog, CDialog, 0)

bool CQuestionDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CQuestionDialog> fields(type);
    fields.Field("OK Widget", &CQuestionDialog::m_OKWidget);
    fields.Field("Cancel Widget", &CQuestionDialog::m_CancelWidget);
    fields.Field("Pausing Game", &CQuestionDialog::m_PausingGame);
    DeclareFunction(type, "OnCancelClick", &CQuestionDialog::OnCancelClick);
    DeclareFunction(type, "OnOKClick", &CQuestionDialog::OnOKClick);
    return true;
}

void CQuestionDialog::OnCancelClick() {
    PlayClickSound();
    HideDialog(true, kTransitionTime);
}

void CQuestionDialog::OnOKClick() {
    PlayClickSound();
    HideDialog(false, kTransitionTime);
}

void CQuestionDialog::ReverseButtons() { SwapButtonPositions(m_OKWidget.lock(), m_CancelWidget.lock()); }

void CQuestionDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    ConnectDialogButton(m_OKWidget.lock(), GetSelf(), "OnOKClick");
    ConnectDialogButton(m_CancelWidget.lock(), GetSelf(), "OnCancelClick");
}

}  // namespace zk

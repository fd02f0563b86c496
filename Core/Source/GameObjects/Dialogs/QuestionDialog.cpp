#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {
namespace {

void ConnectQuestionButton(CDialog& dialog, const reference_ptr<CWidget>& button, const char* method) {
    std::shared_ptr<CWidget> widget = button.lock();
    if (!widget) return;
    // Unique: a dialog loaded again keeps one connection per trigger.
    widget->ConnectUniqueTriggerTo("OnClick", dialog.GetSelf(), method);
    widget->ConnectUniqueTriggerTo("OnMouseEnter", dialog.GetSelf(), "OnWidgetOver");
}

}  // namespace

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
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
    ConnectQuestionButton(*this, m_OKWidget, "OnOKClick");
    ConnectQuestionButton(*this, m_CancelWidget, "OnCancelClick");
}

}  // namespace zk

#include "Core/Source/GameObjects/Dialogs/InfoDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {
namespace {

void ConnectInfoButton(CDialog& dialog, const reference_ptr<CWidget>& button, const char* method) {
    std::shared_ptr<CWidget> widget = button.lock();
    if (!widget) return;
    // Unique: a dialog loaded again keeps one connection per trigger.
    widget->ConnectUniqueTriggerTo("OnClick", dialog.GetSelf(), method);
    widget->ConnectUniqueTriggerTo("OnMouseEnter", dialog.GetSelf(), "OnWidgetOver");
}

}  // namespace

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
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsToolHierarchy()) return;
    ConnectInfoButton(*this, m_OKWidget, "OnOKClick");
}

}  // namespace zk

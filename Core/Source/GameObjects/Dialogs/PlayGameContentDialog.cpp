#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CPlayGameContentDialog, CDialog, 0)

CPlayGameContentDialog::~CPlayGameContentDialog() = default;

bool CPlayGameContentDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayGameContentDialog;
    FieldTable<C> fields(type);
    fields.Field("SE Widget", &C::m_SEWidget);
    fields.Field("CE Widget", &C::m_CEWidget);
    DeclareFunction(type, "OnSEClick", &C::OnSEClick);
    DeclareFunction(type, "OnCEClick", &C::OnCEClick);
    DeclareTrigger<void (*)()>(type, "OnSEClick");
    DeclareTrigger<void (*)()>(type, "OnCEClick");
    return true;
}

void CPlayGameContentDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) {
        m_SEWidget = reference_ptr<CWidget>();
        m_CEWidget = reference_ptr<CWidget>();
        return;
    }
    if (std::shared_ptr<CWidget> widget = m_SEWidget.lock())
        widget->ConnectUniqueTriggerTo("OnClick", GetSelf(), "OnSEClick");
    if (std::shared_ptr<CWidget> widget = m_CEWidget.lock())
        widget->ConnectUniqueTriggerTo("OnClick", GetSelf(), "OnCEClick");
}

void CPlayGameContentDialog::OnSEClick() {
    // The trigger first: the listeners run while the dialog still shows.
    FireTrigger("OnSEClick");
    HideDialog(false, kTransitionTime);
}

void CPlayGameContentDialog::OnCEClick() {
    FireTrigger("OnCEClick");
    HideDialog(false, kTransitionTime);
}

}  // namespace zk

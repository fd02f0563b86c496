#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {
namespace {

constexpr float kAnswerFadeTime = 0.125f;

}  // namespace

ZK_RTTI_IMPLEMENT(CPlayGameContentDialog, CDialog, 0)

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
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsToolHierarchy()) {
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
    FireTrigger("OnSEClick");
    HideDialog(false, kAnswerFadeTime);
}

void CPlayGameContentDialog::OnCEClick() {
    FireTrigger("OnCEClick");
    HideDialog(false, kAnswerFadeTime);
}

}  // namespace zk

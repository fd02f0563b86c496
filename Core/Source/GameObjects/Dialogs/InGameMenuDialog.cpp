#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <algorithm>

namespace zk {
namespace {

void ConnectMenuButtons(CInGameMenuDialog& menu, const std::vector<reference_ptr<CWidget>>& buttons,
                        const char* method) {
    for (const reference_ptr<CWidget>& entry : buttons) ConnectDialogButton(entry.lock(), menu.GetSelf(), method);
}

bool IsListedIn(const CHierarchy& hierarchy, const std::shared_ptr<CDialog>& dialog) {
    std::vector<HierarchyObjectPtr> shown;
    hierarchy.GetDialogsFrom("CDialog", false, shown);
    return std::any_of(shown.begin(), shown.end(), [&](const HierarchyObjectPtr& entry) {
        return CHierarchyObject::From(entry) == dialog.get();
    });
}

// A dialog shown while the child is still on the stack would sit above it:
// the child's close would take it along, and a held game would freeze the
// child's fade beneath the menu. So the show waits, a dispatch pass at a
// time, until the child has left the stack.
void ShowOnceChildLeft(const std::shared_ptr<CInGameMenuDialog>& menu, const std::weak_ptr<CHierarchy>& hierarchy,
                       const std::weak_ptr<CDialog>& child) {
    PostToMainThread([menu, hierarchy, child] {
        std::shared_ptr<CHierarchy> destination = hierarchy.lock();
        if (!destination) return;
        std::shared_ptr<CDialog> leaving = child.lock();
        if (leaving && IsListedIn(*destination, leaving)) {
            ShowOnceChildLeft(menu, hierarchy, child);
            return;
        }
        menu->ShowDialog(destination, CDialog::kTransitionTime);
    });
}

}  // namespace

ZK_RTTI_IMPLEMENT(CInGameMenuDialog, CDialog, 0)

bool CInGameMenuDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInGameMenuDialog;
    FieldTable<C> fields(type);
    fields.Field("Continue Widget", &C::m_ContinueWidgets);
    fields.Field("Options Widget", &C::m_OptionsWidgets);
    fields.Field("Help Widget", &C::m_HelpWidgets);
    fields.Field("Back To Menu Widget Widget", &C::m_BackToMenuWidgets);
    DeclareFunction(type, "OnContinueClick", &C::OnContinueClick);
    DeclareFunction(type, "OnOptionsClick", &C::OnOptionsClick);
    DeclareFunction(type, "OnHelpClick", &C::OnHelpClick);
    DeclareFunction(type, "OnQuitClick", &C::OnQuitClick);
    DeclareFunction(type, "OnShowDialog", &C::OnShowDialog);
    DeclareFunction(type, "OnHideDialog", &C::OnHideDialog);
    DeclareFunction(type, "OnChildHide", &C::OnChildHide);
    DeclareFunction(type, "OnQuitToMenu", &C::OnQuitToMenu);
    return true;
}

void CInGameMenuDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    ConnectUniqueTriggerTo("OnShow", GetSelf(), "OnShowDialog");
    ConnectUniqueTriggerTo("OnHide", GetSelf(), "OnHideDialog");
    ConnectMenuButtons(*this, m_ContinueWidgets, "OnContinueClick");
    ConnectMenuButtons(*this, m_OptionsWidgets, "OnOptionsClick");
    ConnectMenuButtons(*this, m_HelpWidgets, "OnHelpClick");
    ConnectMenuButtons(*this, m_BackToMenuWidgets, "OnQuitClick");
}

void CInGameMenuDialog::OnContinueClick() {
    PlayClickSound();
    HideDialog(false, kTransitionTime);
}

void CInGameMenuDialog::ShowOverMenu(const char* className) {
    std::shared_ptr<CDialog> dialog = FindDialogType(className);
    if (dialog) dialog->ShowDialog(GetOwnerHierarchy(), kTransitionTime);
}

void CInGameMenuDialog::OnOptionsClick() {
    PlayClickSound();
    ShowOverMenu("COptionsDialog");
}

void CInGameMenuDialog::OnHelpClick() {
    PlayClickSound();
    ShowOverMenu("CHelpDialog");
}

void CInGameMenuDialog::OnQuitClick() {
    PlayClickSound();
    std::shared_ptr<CDialog> question = FindDialogType("CQuestionBackToMenuDialog");
    if (!question) return;
    // Unique: a question cancelled before keeps its one connection, so the
    // menu closes once when it is accepted later.
    question->ConnectUniqueTriggerTo("OnAccept", GetSelf(), "OnQuitToMenu");
    question->ShowDialog(GetOwnerHierarchy(), kTransitionTime);
}

void CInGameMenuDialog::OnChildHide(const SEventCallInfo& info) {
    std::shared_ptr<CHierarchyObject> child = rtti_pointer_cast<CHierarchyObject>(info.sender);
    if (!child) return;
    child->DisconnectTrigger("OnDialogHide", GetSelf(), "OnChildHide");
    std::shared_ptr<CInGameMenuDialog> self = rtti_pointer_cast<CInGameMenuDialog>(GetSelf());
    if (!self) return;
    ShowOnceChildLeft(self, child->GetOwnerHierarchy(), rtti_pointer_cast<CDialog>(info.sender));
}

void CInGameMenuDialog::OnQuitToMenu(const SEventCallInfo& info) {
    if (info.sender) info.sender->DisconnectTrigger("OnAccept", GetSelf(), "OnQuitToMenu");
    HideDialog(false, kTransitionTime);
}

}  // namespace zk

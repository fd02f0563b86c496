// The dialog stack of a hierarchy: dialogs in the order they were shown,
// closed from the top down.

#include "Core/Source/HierarchyAndObjects/HierarchyDialogStack.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

std::shared_ptr<CHierarchyRoot> ProjectOf(const CHierarchy& hierarchy) {
    CHierarchyObject* project = CHierarchyObject::From(hierarchy.GetProject());
    return project ? rtti_pointer_cast<CHierarchyRoot>(project->GetSelf()) : nullptr;
}

}  // namespace

void CHierarchyDialogStack::Show(const std::shared_ptr<CDialog>& dialog, float showTime) {
    if (!dialog) return;
    const bool firstDialog = m_Stack.empty();
    for (const auto& entry : m_Stack) {
        if (entry.lock() == dialog) {
            LogWarning(__FILE__, __LINE__, "zk::CHierarchy::ShowDialog", 0, "Dialog is already opened!");
            return;
        }
    }
    m_Stack.push_back(dialog);
    dialog->m_StackHierarchy = m_Hierarchy.GetSelf();
    dialog->StartShowEffect(showTime);
    dialog->FireActions("OnOpen");
    dialog->FireTrigger("OnOpen");
    if (std::shared_ptr<CHierarchyRoot> project = ProjectOf(m_Hierarchy)) project->OnShowDialog(firstDialog);
}

void CHierarchyDialogStack::Remove(const std::shared_ptr<CDialog>& dialog) {
    if (!dialog) return;
    for (size_t i = m_Stack.size(); i-- > 0;) {
        if (m_Stack[i].lock() != dialog) continue;
        m_Stack.erase(m_Stack.begin() + static_cast<std::ptrdiff_t>(i));
        if (std::shared_ptr<CHierarchyRoot> project = ProjectOf(m_Hierarchy)) project->OnDialogHidden(m_Stack.empty());
        return;
    }
}

void CHierarchyDialogStack::Hide(const std::shared_ptr<CDialog>& dialog, bool cancel, float fadeTime) {
    if (m_Stack.empty()) {
        LogWarning(__FILE__, __LINE__, "zk::CHierarchy::HideDialog", 0, "No dialog to close");
        return;
    }
    // Dialogs that close at once leave the stack while this walk runs, so
    // the walk goes over a copy.
    const std::vector<std::weak_ptr<CDialog>> stack = m_Stack;
    for (size_t i = stack.size(); i-- > 0;) {
        std::shared_ptr<CDialog> entry = stack[i].lock();
        const bool isTarget = entry && entry == dialog;
        if (entry && !entry->IsClosing()) {
            entry->StartHideEffect(isTarget ? fadeTime : 0.0f);
            const char* event = cancel ? "OnCancel" : "OnAccept";
            entry->FireTrigger(event);
            if (cancel)
                entry->OnCancel();
            else
                entry->OnAccept();
            entry->FireActions(event);
        }
        if (isTarget) return;
    }
}

void CHierarchyDialogStack::SendVisitorsHome() {
    // Each dialog leaves the stack as it goes: the walk goes over a copy.
    const std::vector<std::weak_ptr<CDialog>> stack = m_Stack;
    for (size_t i = stack.size(); i-- > 0;) {
        std::shared_ptr<CDialog> entry = stack[i].lock();
        if (entry && entry->IsShownAwayFromHome() && entry->GetHierarchyRaw() == &m_Hierarchy) entry->SendHome();
    }
}

std::shared_ptr<CDialog> CHierarchyDialogStack::GetTop() const {
    return m_Stack.empty() ? std::shared_ptr<CDialog>() : m_Stack.back().lock();
}

void CHierarchyDialogStack::GetFrom(const std::string& className, bool exactClass,
                                    std::vector<HierarchyObjectPtr>& out) const {
    // Callers pass registered classes; an unknown name matches nothing.
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, true);
    if (!type) return;
    size_t first = m_Stack.size();
    for (size_t i = 0; i < m_Stack.size(); ++i) {
        std::shared_ptr<CDialog> dialog = m_Stack[i].lock();
        if (!dialog) continue;
        if (exactClass ? dialog->IsExactKindOf(type.get()) : dialog->IsKindOf(type.get())) {
            first = i;
            break;
        }
    }
    for (size_t i = first; i < m_Stack.size(); ++i)
        if (std::shared_ptr<CDialog> dialog = m_Stack[i].lock()) out.push_back(dialog);
}

}  // namespace zk

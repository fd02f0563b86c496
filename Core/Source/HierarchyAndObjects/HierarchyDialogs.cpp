// The dialog stack of a hierarchy: dialogs in the order they were shown,
// closed from the top down.

#include "Core/Source/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

void CHierarchy::ShowDialog(const std::shared_ptr<CDialog>& dialog, float showTime) {
    if (!dialog) return;
    for (const auto& entry : m_DialogStack) {
        if (entry.lock() == dialog) {
            LogWarning(__FILE__, __LINE__, "zk::CHierarchy::ShowDialog", 0, "Dialog is already opened!");
            return;
        }
    }
    m_DialogStack.push_back(dialog);
    dialog->StartShowing(showTime);
    dialog->FireActions("OnOpen");
    dialog->FireTrigger("OnOpen");
}

void CHierarchy::RemoveDialog(const std::shared_ptr<CDialog>& dialog) {
    if (!dialog) return;
    for (size_t i = m_DialogStack.size(); i-- > 0;) {
        if (m_DialogStack[i].lock() != dialog) continue;
        m_DialogStack.erase(m_DialogStack.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void CHierarchy::HideDialog(const std::shared_ptr<CDialog>& dialog, bool cancel, float fadeTime) {
    if (m_DialogStack.empty()) {
        LogWarning(__FILE__, __LINE__, "zk::CHierarchy::HideDialog", 0, "No dialog to close");
        return;
    }
    // Dialogs that close at once leave the stack while this walk runs, so
    // the walk goes over a copy.
    const std::vector<std::weak_ptr<CDialog>> stack = m_DialogStack;
    for (size_t i = stack.size(); i-- > 0;) {
        std::shared_ptr<CDialog> entry = stack[i].lock();
        const bool isTarget = entry && entry == dialog;
        if (entry && !entry->IsClosing()) {
            entry->StartClosing(isTarget ? fadeTime : 0.0f);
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

std::shared_ptr<CDialog> CHierarchy::GetTopDialog() const {
    return m_DialogStack.empty() ? std::shared_ptr<CDialog>() : m_DialogStack.back().lock();
}

}  // namespace zk

// The alert's state and the platform-independent half of showing it.
#include "ZarnelKernel/Source/Platform/Dialogs/AlertDialog.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace ZK_NS {

void BaseAlertDialog::SetTitle(const char* title) {
    m_HasTitle = title != nullptr;
    m_Title = title ? title : "";
}

void BaseAlertDialog::SetMessage(const char* message) {
    m_HasMessage = message != nullptr;
    m_Message = message ? message : "";
}

void BaseAlertDialog::SetButton(unsigned slot, const char* caption) {
    if (slot > 2) return;
    if (!caption) {
        if (m_ButtonSet[slot]) --m_ButtonCount;
        m_ButtonSet[slot] = false;
        m_Buttons[slot].clear();
        return;
    }
    if (!m_ButtonSet[slot]) ++m_ButtonCount;
    m_ButtonSet[slot] = true;
    m_Buttons[slot] = caption;
}

const char* BaseAlertDialog::GetTitle() const { return m_HasTitle ? m_Title.c_str() : nullptr; }

const char* BaseAlertDialog::GetMessage() const { return m_HasMessage ? m_Message.c_str() : nullptr; }

const char* BaseAlertDialog::GetButton(unsigned slot) const {
    return slot <= 2 && m_ButtonSet[slot] ? m_Buttons[slot].c_str() : nullptr;
}

int BaseAlertDialog::GetButtonCount() const { return m_ButtonCount; }

void BaseAlertDialog::SetButtonOrder(int order) { m_ButtonOrder = order; }

int BaseAlertDialog::GetButtonOrder() const { return m_ButtonOrder; }

void BaseAlertDialog::SetCancelButton(int slot) {
    if (slot >= -1 && slot <= 2) m_CancelButton = slot;
}

int BaseAlertDialog::GetCancelButton() const { return m_CancelButton; }

void BaseAlertDialog::SetCallback(AlertDialogCallback callback) { m_Callback = std::move(callback); }

AlertDialogCallback BaseAlertDialog::GetCallback() const { return m_Callback; }

bool BaseAlertDialog::Show() {
    if (m_ButtonCount == 0) return false;
    std::vector<ButtonInfo> buttons;
    for (int slot = 0; slot < 3; ++slot)
        if (m_ButtonSet[slot]) buttons.push_back({m_Buttons[slot].c_str(), slot});
    return ShowImpl(GetTitle(), GetMessage(), buttons);
}

int BaseAlertDialog::GetDismissSlot() const {
    // A cancel slot counts only when it names a button that is set: with
    // buttons in slots 0 and 2, a cancel slot of 2 is the second shown
    // button, and a cancel slot of 1 names nothing on the screen.
    if (m_CancelButton >= 0 && m_CancelButton <= 2 && m_ButtonSet[m_CancelButton]) return m_CancelButton;
    if (m_ButtonCount == 1)
        for (int slot = 0; slot < 3; ++slot)
            if (m_ButtonSet[slot]) return slot;
    return -1;
}

void BaseAlertDialog::Dismiss() { DismissImpl(GetDismissSlot()); }

void BaseAlertDialog::InvokeCallback(int slot) {
    if (slot < 0 || slot > 2) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseAlertDialog::InvokeCallback", 0,
                 "AlertDialog: Invalid button index.");
        return;
    }
    // A copy, so a callback that replaces the dialog's callback does not
    // destroy the function while it runs.
    AlertDialogCallback callback = m_Callback;
    if (callback) callback(GetSelf(), static_cast<AlertButton::Type>(slot));
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

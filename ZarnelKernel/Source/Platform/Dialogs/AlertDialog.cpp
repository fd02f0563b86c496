// The alert's state and the platform-independent half of showing it.
#include "ZarnelKernel/Source/Platform/Dialogs/AlertDialog.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace ZK_NS {

void BaseAlertDialog::SetTitle(const char* title) {
    m_hasTitle = title != nullptr;
    m_title = title ? title : "";
}

void BaseAlertDialog::SetMessage(const char* message) {
    m_hasMessage = message != nullptr;
    m_message = message ? message : "";
}

void BaseAlertDialog::SetButton(unsigned slot, const char* caption) {
    if (slot > 2) return;
    if (!caption) {
        if (m_buttonSet[slot]) --m_buttonCount;
        m_buttonSet[slot] = false;
        m_buttons[slot].clear();
        return;
    }
    if (!m_buttonSet[slot]) ++m_buttonCount;
    m_buttonSet[slot] = true;
    m_buttons[slot] = caption;
}

const char* BaseAlertDialog::GetTitle() const { return m_hasTitle ? m_title.c_str() : nullptr; }

const char* BaseAlertDialog::GetMessage() const { return m_hasMessage ? m_message.c_str() : nullptr; }

const char* BaseAlertDialog::GetButton(unsigned slot) const {
    return slot <= 2 && m_buttonSet[slot] ? m_buttons[slot].c_str() : nullptr;
}

int BaseAlertDialog::GetButtonCount() const { return m_buttonCount; }

void BaseAlertDialog::SetButtonOrder(int order) { m_buttonOrder = order; }

int BaseAlertDialog::GetButtonOrder() const { return m_buttonOrder; }

void BaseAlertDialog::SetCancelButton(int slot) {
    if (slot >= -1 && slot <= 2) m_cancelButton = slot;
}

int BaseAlertDialog::GetCancelButton() const { return m_cancelButton; }

void BaseAlertDialog::SetCallback(AlertDialogCallback callback) { m_callback = std::move(callback); }

AlertDialogCallback BaseAlertDialog::GetCallback() const { return m_callback; }

bool BaseAlertDialog::Show() {
    if (m_buttonCount == 0) return false;
    std::vector<ButtonInfo> buttons;
    for (int slot = 0; slot < 3; ++slot)
        if (m_buttonSet[slot]) buttons.push_back({m_buttons[slot].c_str(), slot});
    return ShowImpl(GetTitle(), GetMessage(), buttons);
}

int BaseAlertDialog::GetDismissSlot() const {
    // A cancel slot counts only when it names a button that is set: with
    // buttons in slots 0 and 2, a cancel slot of 2 is the second shown
    // button, and a cancel slot of 1 names nothing on the screen.
    if (m_cancelButton >= 0 && m_cancelButton <= 2 && m_buttonSet[m_cancelButton]) return m_cancelButton;
    if (m_buttonCount == 1)
        for (int slot = 0; slot < 3; ++slot)
            if (m_buttonSet[slot]) return slot;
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
    AlertDialogCallback callback = m_callback;
    if (callback) callback(GetSelf(), static_cast<AlertButton::Type>(slot));
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

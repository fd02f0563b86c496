#pragma once
// The private copy's alert: a title, a message and up to three buttons,
// answered through a callback with the pressed button. The base class keeps
// the alert's state; the platform class only shows it. Dialogs are always
// held through shared pointers (CreateAlertDialog).

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/IO/Stream.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ZK_NS {

struct AlertButton {
    // The slot of the pressed button, whatever order the buttons were shown in.
    enum Type : int {
        First = 0,
        Second = 1,
        Third = 2,
    };
};

class IAlertDialog;
using AlertDialogCallback = std::function<void(std::shared_ptr<IAlertDialog>, AlertButton::Type)>;

class IAlertDialog : public NonCopyable {
public:
    virtual ~IAlertDialog() = default;

    // Null clears the title (or message); any other text is copied.
    virtual void SetTitle(const char* title) = 0;
    virtual void SetMessage(const char* message) = 0;
    // Slots 0 to 2; others are ignored. Null clears the slot.
    virtual void SetButton(unsigned slot, const char* caption) = 0;
    // Null when not set.
    virtual const char* GetTitle() const = 0;
    virtual const char* GetMessage() const = 0;
    virtual const char* GetButton(unsigned slot) const = 0;
    virtual int GetButtonCount() const = 0;
    // 2 shows the buttons in reversed slot order; other values keep it.
    virtual void SetButtonOrder(int order) = 0;
    virtual int GetButtonOrder() const = 0;
    // Slot 0 to 2, or -1 for none; other values are ignored.
    virtual void SetCancelButton(int slot) = 0;
    virtual int GetCancelButton() const = 0;
    virtual void SetCallback(AlertDialogCallback callback) = 0;
    virtual AlertDialogCallback GetCallback() const = 0;
    // False when no button is set.
    virtual bool Show() = 0;
    // Closes the alert as if its cancel button were pressed.
    virtual void Dismiss() = 0;

    // One shown button: its caption and its slot.
    struct ButtonInfo {
        const char* caption;
        int slot;
    };

protected:
    // The platform's part of Show and Dismiss.
    virtual bool ShowImpl(const char* title, const char* message, const std::vector<ButtonInfo>& buttons) = 0;
    virtual void DismissImpl(int slot) = 0;
};

class BaseAlertDialog : public IAlertDialog {
public:
    using ButtonInfo = IAlertDialog::ButtonInfo;

    void SetTitle(const char* title) override;
    void SetMessage(const char* message) override;
    void SetButton(unsigned slot, const char* caption) override;
    const char* GetTitle() const override;
    const char* GetMessage() const override;
    const char* GetButton(unsigned slot) const override;
    int GetButtonCount() const override;
    void SetButtonOrder(int order) override;
    int GetButtonOrder() const override;
    void SetCancelButton(int slot) override;
    int GetCancelButton() const override;
    void SetCallback(AlertDialogCallback callback) override;
    AlertDialogCallback GetCallback() const override;
    bool Show() override;
    void Dismiss() override;

    // Calls the callback at once, on the calling thread, with the slot; a
    // slot outside 0 to 2 is logged and calls nothing.
    void InvokeCallback(int slot);
    // The slot a closing without a button stands for: the cancel slot when
    // it names a set button, else the only button, else -1.
    int GetDismissSlot() const;

    // Given by the factory, so posted work can hold the dialog.
    void SetSelf(const std::weak_ptr<IAlertDialog>& self) { m_Self = self; }
    std::shared_ptr<IAlertDialog> GetSelf() const { return m_Self.lock(); }

private:
    std::weak_ptr<IAlertDialog> m_Self;
    bool m_HasTitle = false;
    bool m_HasMessage = false;
    bool m_ButtonSet[3] = {false, false, false};
    std::string m_Title;
    std::string m_Message;
    std::string m_Buttons[3];
    int m_ButtonCount = 0;
    int m_ButtonOrder = 0;
    int m_CancelButton = -1;
    AlertDialogCallback m_Callback;
};

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

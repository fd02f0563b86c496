#pragma once
// The desktop alert: shown as a modal message box in the private copy's
// dispatch pass, where its callback then runs too.

#include "ZarnelKernel/Source/Platform/Dialogs/AlertDialog.h"

#if ZK_PRIVATE_COPY

namespace ZK_NS {

namespace Sdl {

class AlertDialog : public BaseAlertDialog {
protected:
    // Posts the box, with copies of title, message and captions, to the
    // dispatch queue; true when it was posted. Later changes to the dialog's
    // texts do not reach a box already posted.
    bool ShowImpl(const char* title, const char* message, const std::vector<ButtonInfo>& buttons) override;
    // A modal box cannot be closed by the program: nothing happens.
    void DismissImpl(int slot) override;

private:
    struct ShownButton {
        std::string caption;
        int slot;
    };
    // Runs in the dispatch pass: shows the box and calls back with the slot.
    void Present(const std::string& title, const std::string& message, std::vector<ShownButton> buttons);
};

}  // namespace Sdl

namespace Internal {
class AlertDialogImpl final : public Sdl::AlertDialog {};
}  // namespace Internal

// The host's alert when it provides one, else a new desktop alert. A new
// dialog on every call.
std::shared_ptr<IAlertDialog> CreateAlertDialog();

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

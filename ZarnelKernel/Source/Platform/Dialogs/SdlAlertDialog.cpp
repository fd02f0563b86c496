// Showing the alert through the dispatch queue and the message box
// presenter.
#include "ZarnelKernel/Source/Platform/Dialogs/SdlAlertDialog.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Platform/Dialogs/MessageBoxPresenter.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace ZK_NS {
namespace {

// The captions of one box fit, joined with "\n", in 259 characters; what
// does not fit is cut from the end (never inside a UTF-8 sequence).
constexpr size_t kCaptionSpace = 259;

void FitCaptions(std::vector<std::string>& captions) {
    size_t used = 0;
    for (size_t i = 0; i < captions.size(); ++i) {
        if (i > 0) ++used;  // the separator
        if (used >= kCaptionSpace) {
            captions.resize(i);
            return;
        }
        const size_t room = kCaptionSpace - used;
        if (captions[i].size() > room) {
            size_t cut = room;
            while (cut > 0 && (static_cast<unsigned char>(captions[i][cut]) & 0xC0) == 0x80) --cut;
            captions[i].resize(cut);
            captions.resize(i + 1);
            return;
        }
        used += captions[i].size();
    }
}

}  // namespace

namespace Sdl {

bool AlertDialog::ShowImpl(const char* title, const char* message, const std::vector<ButtonInfo>& buttons) {
    std::shared_ptr<IAlertDialog> self = GetSelf();
    if (!self) {
        // Without an owner the posted box could outlive the dialog.
        LogError(__FILE__, __LINE__, ZK_NS_STR "::Sdl::AlertDialog::ShowImpl", 0,
                 "AlertDialog: The dialog was not made by CreateAlertDialog.");
        return false;
    }
    std::vector<ShownButton> shown;
    for (const ButtonInfo& button : buttons) shown.push_back({button.caption ? button.caption : "", button.slot});
    return PostToMainThread(
        [self, this, titleText = std::string(title ? title : ""), messageText = std::string(message ? message : ""),
         shown = std::move(shown)]() { Present(titleText, messageText, shown); },
        0);
}

void AlertDialog::DismissImpl(int) {}

void AlertDialog::Present(const std::string& title, const std::string& message, std::vector<ShownButton> buttons) {
    IHost* host = GetHost();
    if (GetButtonOrder() == 2) std::reverse(buttons.begin(), buttons.end());

    MessageBoxRequest request;
    request.window = host ? host->GetWindowHandle() : nullptr;
    request.title = title;
    request.message = message;
    for (const ShownButton& button : buttons) request.captions.push_back(button.caption);
    FitCaptions(request.captions);
    buttons.resize(request.captions.size());
    // The last shown button is the default; the escape key presses the
    // cancel button when it is shown.
    request.defaultPosition = static_cast<int>(buttons.size()) - 1;
    const int dismissSlot = GetDismissSlot();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].slot == dismissSlot) request.cancelPosition = static_cast<int>(i);

    const int position = PresentMessageBox(request);
    if (position >= 0) {
        InvokeCallback(buttons[static_cast<size_t>(position)].slot);
        return;
    }
    // Closed without a button: as if the cancel button were pressed.
    if (dismissSlot < 0) {
        LogMessage(__FILE__, __LINE__, ZK_NS_STR "::Sdl::AlertDialog::Present", 0,
                   "AlertDialog: Closed without a button, and there is no cancel button to answer.");
        return;
    }
    InvokeCallback(dismissSlot);
}

}  // namespace Sdl

std::shared_ptr<IAlertDialog> CreateAlertDialog() {
    if (IHost* host = GetHost())
        if (std::shared_ptr<IAlertDialog> provided = host->GetAlertDialog()) return provided;
    auto dialog = std::make_shared<Internal::AlertDialogImpl>();
    dialog->SetSelf(dialog);
    return dialog;
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

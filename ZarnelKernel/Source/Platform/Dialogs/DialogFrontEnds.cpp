// Alert and mail requests of the promotion code: the host first, then the
// kernel's own dialogs.
#include "ZarnelKernel/Source/Platform/Dialogs/DialogFrontEnds.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Platform/Dialogs/MailDialog.h"
#include "ZarnelKernel/Source/Platform/Dialogs/SdlAlertDialog.h"

#include <string>
#include <vector>

namespace ZK_NS {
namespace {

std::string TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

bool ShowMessageBox(AlertCallback callback, const char* title, const char* message, int count,
                    const char* const* captions) {
    if (!captions) count = 0;
    if (IHost* host = GetHost()) {
        std::vector<std::string> buttons;
        for (int i = 0; i < count; ++i) buttons.push_back(TextOrEmpty(captions[i]));
        if (host->ShowAlert(callback, TextOrEmpty(title), TextOrEmpty(message), buttons)) return true;
    }
    std::shared_ptr<IAlertDialog> dialog = CreateAlertDialog();
    if (!dialog) return false;
    if (title) dialog->SetTitle(title);
    if (message) dialog->SetMessage(message);
    for (int i = 0; i < count; ++i) dialog->SetButton(static_cast<unsigned>(i), captions[i]);
    dialog->SetButtonOrder(1);
    if (callback)
        dialog->SetCallback([callback](std::shared_ptr<IAlertDialog>, AlertButton::Type slot) { callback(slot); });
    return dialog->Show();
}

bool ShowMessageBox(const char* title, const char* message, const char* button) {
    const char* captions[] = {button};
    return ShowMessageBox(AlertCallback(), title, message, 1, captions);
}

bool ShowMessageBox(AlertCallback callback, const char* title, const char* message, const char* button0,
                    const char* button1) {
    const char* captions[] = {button0, button1};
    return ShowMessageBox(std::move(callback), title, message, 2, captions);
}

bool ShowMessageBox(AlertCallback callback, const char* title, const char* message, const char* button0,
                    const char* button1, const char* button2) {
    const char* captions[] = {button0, button1, button2};
    return ShowMessageBox(std::move(callback), title, message, 3, captions);
}

bool ShowMailDialog(const char* recipient, const char* subject, const char* body) {
    if (IHost* host = GetHost())
        if (host->SendMail(TextOrEmpty(recipient), TextOrEmpty(subject), TextOrEmpty(body))) return true;
    std::shared_ptr<IMailDialog> dialog = CreateMailDialog();
    if (!dialog) return false;
    dialog->SetRecipient(recipient);
    dialog->SetSubject(subject);
    dialog->SetBody(body);
    return dialog->Show();
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

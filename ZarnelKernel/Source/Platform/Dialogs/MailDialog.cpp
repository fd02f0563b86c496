// The mail composer: its fields, the "mailto:" link and its callback.
#include "ZarnelKernel/Source/Platform/Dialogs/MailDialog.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/UrlOpener.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

namespace ZK_NS {
namespace {

void AssignField(bool& flag, std::string& field, const char* text) {
    flag = text != nullptr;
    field = text ? text : "";
}

}  // namespace

void BaseMailDialog::SetRecipient(const char* recipient) { AssignField(m_HasRecipient, m_Recipient, recipient); }

void BaseMailDialog::SetSubject(const char* subject) { AssignField(m_HasSubject, m_Subject, subject); }

void BaseMailDialog::SetBody(const char* body) { AssignField(m_HasBody, m_Body, body); }

const char* BaseMailDialog::GetRecipient() const { return m_HasRecipient ? m_Recipient.c_str() : nullptr; }

const char* BaseMailDialog::GetSubject() const { return m_HasSubject ? m_Subject.c_str() : nullptr; }

const char* BaseMailDialog::GetBody() const { return m_HasBody ? m_Body.c_str() : nullptr; }

void BaseMailDialog::SetCallback(MailDialogCallback callback) { m_Callback = std::move(callback); }

MailDialogCallback BaseMailDialog::GetCallback() const { return m_Callback; }

void BaseMailDialog::InvokeCallback(int32_t result) {
    if (!m_Callback) return;
    PostToMainThread([self = GetSelf(), callback = m_Callback, result]() { callback(self, result); }, 0);
}

std::string BuildMailtoLink(const char* recipient, const char* subject, const char* body) {
    std::string link = "mailto:";
    if (recipient) link += Internal::EncodeUrlComponent(recipient, "@,");
    if (body) link += "?body=" + Internal::EncodeUrlComponent(body);
    if (subject) {
        link += body ? "&" : "?";
        link += "subject=" + Internal::EncodeUrlComponent(subject);
    }
    return link;
}

bool DesktopMailDialog::Show() {
    if (!OpenUrl(BuildMailtoLink(GetRecipient(), GetSubject(), GetBody()))) return false;
    InvokeCallback(0);
    return true;
}

void DesktopMailDialog::Dismiss() {}

std::shared_ptr<IMailDialog> CreateMailDialog() {
    if (IHost* host = GetHost())
        if (std::shared_ptr<IMailDialog> provided = host->GetMailDialog()) return provided;
    auto dialog = std::make_shared<DesktopMailDialog>();
    dialog->SetSelf(dialog);
    return dialog;
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

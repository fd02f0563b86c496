#pragma once
// The private copy's mail composer: a recipient, a subject and a body handed
// to the desktop's mail program as a "mailto:" link.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZK_NS {

class IMailDialog;
// Called with the result: 0 once the link was handed to the mail program.
using MailDialogCallback = std::function<void(std::shared_ptr<IMailDialog>, int32_t)>;

class IMailDialog : public NonCopyable {
public:
    virtual ~IMailDialog() = default;

    // Null clears the field; any other text is copied.
    virtual void SetRecipient(const char* recipient) = 0;
    virtual void SetSubject(const char* subject) = 0;
    virtual void SetBody(const char* body) = 0;
    // Null when not set.
    virtual const char* GetRecipient() const = 0;
    virtual const char* GetSubject() const = 0;
    virtual const char* GetBody() const = 0;
    virtual void SetCallback(MailDialogCallback callback) = 0;
    virtual MailDialogCallback GetCallback() const = 0;
    virtual bool Show() = 0;
    virtual void Dismiss() = 0;
};

class BaseMailDialog : public IMailDialog {
public:
    void SetRecipient(const char* recipient) override;
    void SetSubject(const char* subject) override;
    void SetBody(const char* body) override;
    const char* GetRecipient() const override;
    const char* GetSubject() const override;
    const char* GetBody() const override;
    void SetCallback(MailDialogCallback callback) override;
    MailDialogCallback GetCallback() const override;

    // Posts the callback, with the result, to the dispatch queue.
    void InvokeCallback(int32_t result);

    void SetSelf(const std::weak_ptr<IMailDialog>& self) { m_Self = self; }
    std::shared_ptr<IMailDialog> GetSelf() const { return m_Self.lock(); }

private:
    std::weak_ptr<IMailDialog> m_Self;
    bool m_HasRecipient = false;
    bool m_HasSubject = false;
    bool m_HasBody = false;
    std::string m_Recipient;
    std::string m_Subject;
    std::string m_Body;
    MailDialogCallback m_Callback;
};

// Opens the "mailto:" link with the desktop's opener.
class DesktopMailDialog final : public BaseMailDialog {
public:
    // False when the link cannot be opened; the callback then is not called.
    bool Show() override;
    // The mail program runs on its own: nothing to close.
    void Dismiss() override;
};

// "mailto:" + recipient, then "?body=" + body and "&subject=" + subject
// (or "?subject=" without a body). Every field is percent-encoded so that no
// text can end its field or add one; the recipient keeps "@" and ",".
std::string BuildMailtoLink(const char* recipient, const char* subject, const char* body);

// The host's mail dialog when it provides one, else a new desktop one.
std::shared_ptr<IMailDialog> CreateMailDialog();

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

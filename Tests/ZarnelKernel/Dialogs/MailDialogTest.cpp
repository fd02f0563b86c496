// The private copy's mail composer: the "mailto:" link it hands to the
// desktop's opener, whose fields no text can break out of, and its callback
// in a later dispatch pass.

#include "Tests/ZarnelKernel/Dialogs/ScriptedUser.h"
#include "Tests/Support/FakeOpener.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/Platform/Dialogs/DialogFrontEnds.h"
#include "ZarnelKernel/Source/Platform/Dialogs/MailDialog.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <gtest/gtest.h>

#include <map>

using ZarnelTest::DispatchOnOwnThread;
using ZarnelTest::FakeOpener;
using Arguments = std::vector<std::string>;

namespace {

// The fields of a mailto link's query, decoded.
std::map<std::string, std::string> QueryFields(const std::string& link) {
    std::map<std::string, std::string> fields;
    const size_t query = link.find('?');
    if (query == std::string::npos) return fields;
    std::vector<std::string> pairs;
    zkprv::Tokenize(link.substr(query + 1), pairs, "&", false, false);
    for (const std::string& pair : pairs) {
        const size_t equals = pair.find('=');
        fields[pair.substr(0, equals)] = equals == std::string::npos ? "" : zkprv::UrlDecode(pair.substr(equals + 1));
    }
    return fields;
}

}  // namespace

TEST(MailLink, FieldOrderAndEncoding) {
    struct Case {
        const char* recipient;
        const char* subject;
        const char* body;
        const char* link;
    };
    const Case cases[] = {
        {"help@example.com", "Hi there", "a b", "mailto:help@example.com?body=a%20b&subject=Hi%20there"},
        {"help@example.com", "Hi", nullptr, "mailto:help@example.com?subject=Hi"},
        {nullptr, "Hi", nullptr, "mailto:?subject=Hi"},
        {nullptr, nullptr, "Body", "mailto:?body=Body"},
        {"a@example.com,b@example.com", nullptr, nullptr, "mailto:a@example.com,b@example.com"},
        {nullptr, nullptr, nullptr, "mailto:"},
        {"", "", "", "mailto:?body=&subject="},
        // Nothing in a field can end it or add one.
        {"x@example.com?cc=spy@example.com", nullptr, nullptr, "mailto:x@example.com%3Fcc%3Dspy@example.com"},
        {nullptr, "a&b=c?d#e", "1\r\n2&cc=spy@example.com",
         "mailto:?body=1%0D%0A2%26cc%3Dspy%40example.com&subject=a%26b%3Dc%3Fd%23e"},
    };
    for (const Case& c : cases) EXPECT_EQ(zkprv::BuildMailtoLink(c.recipient, c.subject, c.body), c.link);
}

TEST(MailDialog, TheLinkReachesTheOpenerAndTheCallbackRunsInALaterPass) {
    FakeOpener opener;
    const std::string subject = "Bug & crash? level=3";
    const std::string body = "It crashed.\nSteps: 1&2\n&bcc=spy@example.com&attach=/etc/passwd";

    auto dialog = std::dynamic_pointer_cast<zkprv::BaseMailDialog>(zkprv::CreateMailDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->SetRecipient("support@example.com");
    dialog->SetSubject(subject.c_str());
    dialog->SetBody(body.c_str());
    std::vector<std::pair<std::thread::id, int32_t>> results;
    std::string recipientSeen;
    dialog->SetCallback([&](std::shared_ptr<zkprv::IMailDialog> self, int32_t result) {
        results.push_back({std::this_thread::get_id(), result});
        recipientSeen = self && self->GetRecipient() ? self->GetRecipient() : "";
    });

    EXPECT_TRUE(dialog->Show());
    dialog.reset();  // the posted callback keeps the dialog
    EXPECT_TRUE(results.empty()) << "the callback waits for the dispatch pass";

    const auto calls = opener.WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 1u) << "the link is the opener's only argument";
    const std::string& link = calls[0][0];
    EXPECT_EQ(link.rfind("mailto:support@example.com?body=", 0), 0u) << link;
    const auto fields = QueryFields(link);
    EXPECT_EQ(fields, (std::map<std::string, std::string>{{"body", body}, {"subject", subject}})) << link;

    const std::thread::id dispatcher = DispatchOnOwnThread();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, dispatcher);
    EXPECT_EQ(results[0].second, 0);
    EXPECT_EQ(recipientSeen, "support@example.com");
    EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
}

TEST(MailDialog, ALinkThatCannotBeOpenedCallsNothingBack) {
    FakeOpener noOpener(false);
    auto dialog = zkprv::CreateMailDialog();
    dialog->SetSubject("s");
    int calls = 0;
    dialog->SetCallback([&](std::shared_ptr<zkprv::IMailDialog>, int32_t) { ++calls; });
    EXPECT_FALSE(dialog->Show());
    DispatchOnOwnThread();
    EXPECT_EQ(calls, 0);
}

namespace {

class MailHost : public ZarnelTest::TestHost {
public:
    bool handleMail = false;
    std::shared_ptr<zkprv::IMailDialog> providedDialog;
    std::vector<std::string> offered;  // recipient, subject, body

    bool SendMail(const std::string& recipient, const std::string& subject, const std::string& body) override {
        offered = {recipient, subject, body};
        return handleMail;
    }
    std::shared_ptr<zkprv::IMailDialog> GetMailDialog() override { return providedDialog; }
};

}  // namespace

TEST(ShowMailDialog, TheHostIsAskedFirst) {
    FakeOpener opener;
    MailHost host;
    ZarnelTest::ScopedHost registered(&host);

    host.handleMail = true;
    EXPECT_TRUE(zkprv::ShowMailDialog("a@example.com", "Hosted", nullptr));
    EXPECT_EQ(host.offered, (Arguments{"a@example.com", "Hosted", ""}));

    host.handleMail = false;
    EXPECT_TRUE(zkprv::ShowMailDialog("b@example.com", "Ours", "text"));
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<Arguments>{{"mailto:b@example.com?body=text&subject=Ours"}}));
    ASSERT_TRUE(ZarnelTest::WaitUntilNoChildren());
    EXPECT_EQ(opener.Calls().size(), 1u) << "the mail the host handled never reached the opener";
}

TEST(CreateMailDialog, TheHostsDialogOrANewOneEachTime) {
    MailHost host;
    ZarnelTest::ScopedHost registered(&host);
    auto first = zkprv::CreateMailDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(zkprv::CreateMailDialog(), first);
    host.providedDialog = first;
    EXPECT_EQ(zkprv::CreateMailDialog(), first);
}

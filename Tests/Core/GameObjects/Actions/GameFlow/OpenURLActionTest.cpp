// The open-link action through a stand-in "xdg-open" first on PATH, a real
// child process that records its arguments: web and mail links arrive as
// exactly one argument whatever they hold; a game.json value named by "URL"
// is preferred over the field; anything else is refused with a warning and
// nothing is started. The action answers true either way.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"
#include "Tests/Support/FakeOpener.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/GameFlow/OpenURLAction.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gfatest {
namespace {

using Arguments = std::vector<std::string>;
using projecttest::LogCapture;

const char kGameJson[] = R"({
  "support_link": "https://example.com/support?topic=a b;c",
  "bad_link": "file:///etc/passwd",
  "empty_link": ""
})";

// Fires an open-link action with that "URL" from a button of its own,
// through the real FireActions; answers whether it fired.
bool FireLink(FlowGame& game, const std::string& url) {
    static int made = 0;
    std::shared_ptr<zk::CHierarchy> menu = game.Menu();
    const std::string name = "LinkButton" + std::to_string(++made);
    zk::HierarchyObjectPtr button = menu->CreateObject(zk::CWidget::GetStaticTypeInfo(), name, menu->GetRoot());
    zk::CHierarchyObject* action =
        zk::CHierarchyObject::From(menu->CreateObject(zk::COpenURLAction::GetStaticTypeInfo(), "OnClick_Open", button));
    if (!action) return false;
    SetField(action->GetSelf(), "URL", url);
    projecttest::TriggerLog fired;
    EXPECT_TRUE(fired.Listen(zk::rtti_pointer_cast<zk::CHierarchyObject>(action->GetSelf()), {"OnFired"}));
    zk::CHierarchyObject* holder = zk::CHierarchyObject::From(button);
    return holder && holder->FireActions("OnClick") && fired.Heard().size() == 1;
}

TEST(GameFlowOpenURL, WebAndMailLinksArriveAsOneArgument) {
    FlowGame game({.gameJson = kGameJson});
    ASSERT_TRUE(game.project);
    ZarnelTest::FakeOpener opener;
    const std::vector<std::string> links = {
        "https://example.com/a b;c?q='x'&r=\"y\"",
        "http://example.com/$(touch pwned);`id`|cat",
        "mailto:someone@example.com?subject=Hello%20there",
    };
    for (const std::string& link : links) EXPECT_TRUE(FireLink(game, link)) << link;
    EXPECT_EQ(opener.SortedCalls(links.size()), ZarnelTest::FakeOpener::OneRunEach(links));
    EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
}

TEST(GameFlowOpenURL, TheGameJsonValueIsPreferredOverTheField) {
    FlowGame game({.gameJson = kGameJson});
    ASSERT_TRUE(game.project);
    ZarnelTest::FakeOpener opener;
    EXPECT_TRUE(FireLink(game, "support_link"));
    EXPECT_EQ(opener.WaitForCalls(1), (std::vector<Arguments>{{"https://example.com/support?topic=a b;c"}}));
    EXPECT_TRUE(ZarnelTest::WaitUntilNoChildren());
}

TEST(GameFlowOpenURL, OtherLinksAreRefusedWithAWarningAndNothingStarts) {
    FlowGame game({.gameJson = kGameJson});
    ASSERT_TRUE(game.project);
    ZarnelTest::FakeOpener opener;
    LogCapture log;
    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "www.example.com",
        "",
        "http:example.com",
        "https:///path",
        "bad_link",
        "empty_link",
        "https://example.com/\nsecond line",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        const size_t before = log.Messages('w').size();
        EXPECT_TRUE(FireLink(game, url)) << "the action still answers true";
        const std::vector<std::string> warnings = log.Messages('w');
        ASSERT_EQ(warnings.size(), before + 1);
        EXPECT_NE(warnings.back().find("OpenURLAction"), std::string::npos) << warnings.back();
    }
    EXPECT_TRUE(log.Messages('e').empty()) << "refused before the opener";
    // One accepted link afterwards: once every child is gone, it is the only run.
    EXPECT_TRUE(FireLink(game, "https://example.com/ok"));
    opener.WaitForCalls(1);
    ASSERT_TRUE(ZarnelTest::WaitUntilNoChildren());
    EXPECT_EQ(opener.Calls(), (std::vector<Arguments>{{"https://example.com/ok"}}));
}

}  // namespace
}  // namespace gfatest

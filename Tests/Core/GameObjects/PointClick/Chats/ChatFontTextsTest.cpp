// The texts a chat gives the font generator: every header and option text
// reachable through "Next State" links once, conditions not asked, in byte
// order, headers with the header label's font and option texts with each
// option-label font; a cycle ends the walk. Without a panel, a header label
// or any option label, the chat adds nothing and logs why.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace chatfonttest {
namespace {

using namespace chattest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// "B" -> "A" and "E" (behind a condition that fails); "A" -> "B" (the cycle,
// with a text "B" also has) and "A" (itself); "E" has an empty header and an
// empty option text. "Lost" is reached by nothing.
SChatLayout CyclicChat() {
    SChatLayout layout;
    layout.start = "B";
    layout.states = {
        {"B", "h.b", {Option("BA", "t.z", "A"), Option("BE", "t.y", "E", {{kFlagNewContent}, {kFlagNewContent, true}}, true)}},
        {"A", "h.a", {Option("AB", "t.z", "B"), Option("AA", "t.x", "A")}},
        {"E", "", {Option("EEnd", "", "")}},
        {"Lost", "h.lost", {Option("LostEnd", "t.lost", "")}},
    };
    return layout;
}

TEST(ChatFontTexts, EveryReachableTextOnceInByteOrderWithItsFonts) {
    actiontest::ActionWorld world;
    WritePanel(AddTo(world), {.labels = 3, .optionFonts = {"DejaVuSerif", "DejaVuSans", "DejaVuSerif"}});
    WriteChat(AddTo(world), CyclicChat());
    ASSERT_TRUE(world.SaveAndLoad());
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    ASSERT_TRUE(chat);
    actiontest::LogLines lines;
    Pairs out = {{"kept", "before"}};
    chat->GatherFontTexts(out);
    const Pairs expected = {
        {"kept", "before"},
        {"DejaVuSans-Bold", ""},
        {"DejaVuSans-Bold", "h.a"},
        {"DejaVuSans-Bold", "h.b"},
        {"DejaVuSans", ""},
        {"DejaVuSerif", ""},
        {"DejaVuSans", "t.x"},
        {"DejaVuSerif", "t.x"},
        {"DejaVuSans", "t.y"},
        {"DejaVuSerif", "t.y"},
        {"DejaVuSans", "t.z"},
        {"DejaVuSerif", "t.z"},
    };
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(lines.Errors().empty());
}

TEST(ChatFontTexts, AMissingPanelOrLabelAddsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        bool panel, header;
        int labels;
        const char* error;
    };
    const Case cases[] = {
        {"no panel", false, true, 3, "[GatherFontTexts] Can't find ChatPanel instance!"},
        {"no header label", true, false, 3, "[GatherFontTexts] Can't GetHeaderLabelFont from ChatPanel!"},
        {"no option labels", true, true, 0, "[GatherFontTexts] Can't GetOptionLabelFonts from ChatPanel!"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        actiontest::ActionWorld world;
        if (row.panel) WritePanel(AddTo(world), {.labels = row.labels, .header = row.header});
        WriteChat(AddTo(world), CyclicChat());
        ASSERT_TRUE(world.SaveAndLoad());
        auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
        ASSERT_TRUE(chat);
        actiontest::LogLines lines;
        Pairs out = {{"kept", "before"}};
        chat->GatherFontTexts(out);
        EXPECT_EQ(out, (Pairs{{"kept", "before"}}));
        EXPECT_EQ(lines.Errors(), (std::vector<std::string>{row.error}));
    }
}

TEST(ChatFontTexts, AChatWithoutAStartGathersNothing) {
    actiontest::ActionWorld world;
    WritePanel(AddTo(world), {});
    SChatLayout layout = CyclicChat();
    layout.start.clear();
    WriteChat(AddTo(world), layout);
    ASSERT_TRUE(world.SaveAndLoad());
    Pairs out;
    Find<zk::CChat>(world.Loaded(), "Chat")->GatherFontTexts(out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace chatfonttest

// The texts a chat gives the font generator: every header and option text
// reachable through "Next State" links once, conditions not asked, in byte
// order, headers with the header label's font and option texts with each
// option-label font; a cycle ends the walk. Without a panel, a header label
// or any option label, the chat adds nothing and logs why.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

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
        {"B",
         "h.b",
         {Option("BA", "t.z", "A"), Option("BE", "t.y", "E", {{kFlagNewContent}, {kFlagNewContent, true}}, true)}},
        {"A", "h.a", {Option("AB", "t.z", "B"), Option("AA", "t.x", "A")}},
        {"E", "", {Option("EEnd", "", "")}},
        {"Lost", "h.lost", {Option("LostEnd", "t.lost", "")}},
    };
    return layout;
}

struct SGathered {
    Pairs texts;
    std::vector<std::string> errors;
};

// The panel (when given) and the chat written and loaded; the loaded chat's
// texts gathered after an entry that must be kept, and the errors logged.
SGathered Gather(const std::optional<SPanelLayout>& panel, const SChatLayout& layout) {
    actiontest::ActionWorld world;
    if (panel) WritePanel(AddTo(world), *panel);
    WriteChat(AddTo(world), layout);
    SGathered gathered;
    if (!world.SaveAndLoad()) {
        ADD_FAILURE() << "the chat does not load";
        return gathered;
    }
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    if (!chat) {
        ADD_FAILURE() << "no loaded chat";
        return gathered;
    }
    actiontest::LogLines lines;
    gathered.texts = {{"kept", "before"}};
    chat->GatherFontTexts(gathered.texts);
    gathered.errors = lines.Errors();
    return gathered;
}

TEST(ChatFontTexts, EveryReachableTextOnceInByteOrderWithItsFonts) {
    const SGathered gathered =
        Gather(SPanelLayout{.labels = 3, .optionFonts = {"DejaVuSerif", "DejaVuSans", "DejaVuSerif"}}, CyclicChat());
    const Pairs expected = {
        {"kept", "before"},    {"DejaVuSans-Bold", ""}, {"DejaVuSans-Bold", "h.a"}, {"DejaVuSans-Bold", "h.b"},
        {"DejaVuSans", ""},    {"DejaVuSerif", ""},     {"DejaVuSans", "t.x"},      {"DejaVuSerif", "t.x"},
        {"DejaVuSans", "t.y"}, {"DejaVuSerif", "t.y"},  {"DejaVuSans", "t.z"},      {"DejaVuSerif", "t.z"},
    };
    EXPECT_EQ(gathered.texts, expected);
    EXPECT_TRUE(gathered.errors.empty());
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
        std::optional<SPanelLayout> panel;
        if (row.panel) panel = SPanelLayout{.labels = row.labels, .header = row.header};
        const SGathered gathered = Gather(panel, CyclicChat());
        EXPECT_EQ(gathered.texts, (Pairs{{"kept", "before"}}));
        EXPECT_EQ(gathered.errors, (std::vector<std::string>{row.error}));
    }
}

TEST(ChatFontTexts, AChatWithoutAStartGathersNothing) {
    SChatLayout layout = CyclicChat();
    layout.start.clear();
    EXPECT_EQ(Gather(SPanelLayout{}, layout).texts, (Pairs{{"kept", "before"}}));
}

}  // namespace
}  // namespace chatfonttest

// The options a state offers, filtered by has-global-flag conditions on the
// real profile manager's global flags, with "All conditions must be true"
// on and off; options hidden by their conditions give their label to the
// next one; more options than labels are cut with one warning that carries
// both numbers; a label entry that does not resolve keeps its position.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatOption.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace chatoptionstest {
namespace {

using namespace chattest;
using Strings = std::vector<std::string>;

// "Menu": "Plain" without conditions; "Either" and "Both" need one or both
// flags; "NotNew" is offered while "NewContentAvailable" is not set; "Any"
// has both flags, one of them reversed, and asks for one.
SChatLayout FilteredChat() {
    const std::vector<SCondition> flags = {{kFlagNewContent}, {kFlagSaveIndicator}};
    SChatLayout layout;
    layout.start = "Menu";
    layout.states = {{"Menu",
                      "menu",
                      {Option("Plain", "plain", ""), Option("Either", "either", "", flags, false),
                       Option("Both", "both", "", flags, true),
                       Option("NotNew", "not-new", "", {{kFlagNewContent, true}}),
                       Option("Any", "any", "", {{kFlagNewContent, true}, {kFlagSaveIndicator}}, true)}}};
    return layout;
}

TEST(ChatOptions, ConditionsOnRealGlobalFlagsDecideWhatIsOffered) {
    actiontest::ActionWorld world;
    WritePanel(AddTo(world), {.labels = 5});
    WriteChat(AddTo(world), FilteredChat());
    ASSERT_TRUE(world.SaveAndLoad());
    SLoadedPanel loaded = FindPanel(world.Loaded(), 5);
    auto menu = Find<zk::CChatState>(world.Loaded(), "Menu");
    std::shared_ptr<zk::CProfileManager> profiles = zk::CProfileManager::GetInstance();
    ASSERT_TRUE(menu && profiles);
    struct Row {
        bool newContent, saveIndicator;
        Strings captions;
    };
    const Row rows[] = {
        {false, false, {"plain", "not-new", "", "", ""}},
        {true, false, {"plain", "either", "", "", ""}},
        {false, true, {"plain", "either", "not-new", "any", ""}},
        {true, true, {"plain", "either", "both", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "new " << row.newContent << ", save indicator " << row.saveIndicator);
        profiles->ClearGlobalProperty(kFlagNewContentName);
        profiles->ClearGlobalProperty(kFlagSaveIndicatorName);
        if (row.newContent) profiles->SetGlobalProperty(kFlagNewContentName, "true");
        if (row.saveIndicator) profiles->SetGlobalProperty(kFlagSaveIndicatorName, "true");
        const int offered = static_cast<int>(std::count_if(row.captions.begin(), row.captions.end(),
                                                           [](const std::string& text) { return !text.empty(); }));
        EXPECT_EQ(loaded.panel->SetupLabelTexts(menu), offered);
        EXPECT_EQ(OptionCaptions(loaded), row.captions);
        EXPECT_EQ(HeaderCaption(loaded), "menu");
    }
}

TEST(ChatOptions, APickedOptionIsTheOneOnTheLabelAfterFiltering) {
    actiontest::ActionWorld world;
    WritePanel(AddTo(world), {.labels = 5});
    // "Plain" leads on; "Hidden" (needing an unset flag) sits between it and
    // "Next", which must take the second label.
    SChatLayout layout;
    layout.start = "Menu";
    layout.states = {{"Menu",
                      "menu",
                      {Option("Plain", "plain", "Menu"), Option("Hidden", "hidden", "Menu", {{kFlagNewContent}}),
                       Option("Next", "next", "")}}};
    WriteChat(AddTo(world), layout);
    ASSERT_TRUE(world.SaveAndLoad());
    zk::CProfileManager::GetInstance()->ClearGlobalProperty(kFlagNewContentName);
    SLoadedPanel loaded = FindPanel(world.Loaded(), 5);
    zk::TestSupport::LogCapture log;
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    ASSERT_TRUE(chat && chat->Invoke());
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"plain", "next", "", "", ""}));
    log.Clear();
    Click(loaded.options[1]);
    EXPECT_EQ(Notes(log), (Strings{"Chat.OnEnd", "Panel.OnEndChat"}));
}

TEST(ChatOptions, TooManyOptionsKeepTheFirstAndWarnOncePerFilling) {
    actiontest::ActionWorld world;
    WritePanel(AddTo(world), {.labels = 4});
    SChatLayout layout;
    layout.start = "Many";
    SState many{"Many", "many", {}};
    for (int i = 0; i < 6; ++i) many.options.push_back(Option("O" + std::to_string(i), "o" + std::to_string(i), ""));
    layout.states = {many};
    WriteChat(AddTo(world), layout);
    ASSERT_TRUE(world.SaveAndLoad());
    // The second label entry stops resolving.
    world.Loaded()->DestroyObject(world.Find("Option1"));
    ASSERT_FALSE(world.Find("Option1"));
    SLoadedPanel loaded;
    loaded.panel = Find<zk::CChatPanel>(world.Loaded(), "Panel");
    for (const char* name : {"Option0", "Option2", "Option3"}) loaded.options.push_back(Find<zk::CLabel>(world.Loaded(), name));
    auto state = Find<zk::CChatState>(world.Loaded(), "Many");
    ASSERT_TRUE(loaded.panel && state);

    actiontest::LogLines lines;
    EXPECT_EQ(loaded.panel->SetupLabelTexts(state), 4);
    EXPECT_EQ(lines.Count('w', "To many options! Found 6 to show but only 4 labels specified! Ignoring last ones."), 1u);
    EXPECT_EQ(lines.Warnings().size(), 1u);
    // "o1" keeps its place behind the missing label.
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"o0", "o2", "o3"}));
    EXPECT_EQ(loaded.panel->GetShownOptionCount(), 4);
    EXPECT_EQ(loaded.panel->EnableOptionLabels(), 4);
    lines.Clear();
    EXPECT_EQ(loaded.panel->SetupLabelTexts(state), 4);
    EXPECT_EQ(lines.Warnings().size(), 1u);
    lines.Clear();
    EXPECT_EQ(loaded.panel->SetupLabelTexts(nullptr), 0);
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"", "", ""}));
    EXPECT_TRUE(lines.Warnings().empty());
}

TEST(ChatOptions, GetOptionPastTheEndIsEmpty) {
    actiontest::ActionWorld world;
    WriteChat(AddTo(world), GreetingChat());
    ASSERT_TRUE(world.SaveAndLoad());
    auto greet = Find<zk::CChatState>(world.Loaded(), "Greet");
    ASSERT_TRUE(greet);
    ASSERT_EQ(greet->GetOptionCount(), 2);
    EXPECT_TRUE(greet->GetOption(1));
    EXPECT_EQ(greet->GetOption(0), Find<zk::CChatOption>(world.Loaded(), "Ask"));
    EXPECT_FALSE(greet->GetOption(2));
    EXPECT_FALSE(greet->GetOption(-1));
}

}  // namespace
}  // namespace chatoptionstest

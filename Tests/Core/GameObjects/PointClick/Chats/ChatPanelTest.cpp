// The chat panel as the game's one panel: the last one loaded takes the
// chats without a message, a destroyed one leaves chats without a panel, a
// panel opened by the tools connects and hides no labels but still
// registers, and a reload does not double the label connections.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/ActionWorld.h"

#include <gtest/gtest.h>

namespace chatpaneltest {
namespace {

using namespace chattest;
using Strings = std::vector<std::string>;

class ChatPanelInstance : public ::testing::Test {
protected:
    void SetUp() override {
        AddObject add = AddTo(world);
        WritePanel(add, {});
        WriteChat(add, GreetingChat());
        ASSERT_TRUE(world.SaveAndLoad("chat.morlmap"));
    }
    // The same map file in a hierarchy of its own.
    std::shared_ptr<zk::CHierarchy> LoadAgain(bool editorMode) {
        std::shared_ptr<zk::CHierarchy> again = zk::CMorl::Morl()->CreateHierarchy(editorMode, false);
        EXPECT_TRUE(again && again->Load(world.Game() + "/chat.morlmap", true));
        return again;
    }

    actiontest::ActionWorld world;
};

TEST_F(ChatPanelInstance, ALaterPanelReplacesTheFirstSilentlyAndTakesTheChats) {
    auto first = Find<zk::CChatPanel>(world.Loaded(), "Panel");
    ASSERT_EQ(zk::CChatPanel::GetInstance(), first);
    actiontest::LogLines lines;
    std::shared_ptr<zk::CHierarchy> second = LoadAgain(false);
    SLoadedPanel later = FindPanel(second, 3);
    ASSERT_TRUE(later.panel && later.panel != first);
    EXPECT_EQ(zk::CChatPanel::GetInstance(), later.panel);
    EXPECT_TRUE(lines.Warnings().empty());
    EXPECT_TRUE(lines.Errors().empty());

    // A chat of the first map now runs on the second map's panel.
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    ASSERT_TRUE(chat && chat->Invoke());
    EXPECT_EQ(later.panel->GetRunningChat(), chat);
    EXPECT_FALSE(first->GetRunningChat());
    EXPECT_EQ(HeaderCaption(later), "chat.greet");

    // Destroyed, it stops resolving; chats have no panel until another loads.
    later = {};
    second->Finalize();
    second.reset();
    EXPECT_FALSE(zk::CChatPanel::GetInstance());
    EXPECT_FALSE(chat->Invoke());
    EXPECT_EQ(lines.Count('e', "Can't find ChatPanel instance!"), 1u);
}

TEST_F(ChatPanelInstance, APanelOpenedByTheToolsLeavesItsLabelsButRegisters) {
    std::shared_ptr<zk::CHierarchy> tool = LoadAgain(true);
    SLoadedPanel edited = FindPanel(tool, 3);
    ASSERT_TRUE(edited.panel);
    EXPECT_EQ(zk::CChatPanel::GetInstance(), edited.panel);
    EXPECT_FALSE(edited.panel->IsVisible());
    EXPECT_EQ(edited.panel->GetColor().a, 0.0f);
    for (const auto& label : edited.options) {
        EXPECT_TRUE(label->IsVisibleLocal());
        EXPECT_EQ(label->GetColor().a, 1.0f);
        EXPECT_FALSE(label->IsNoInput());
    }
    EXPECT_TRUE(edited.header->IsVisibleLocal());
    // Not connected: a click reaches no panel.
    auto chat = Find<zk::CChat>(tool, "Chat");
    ASSERT_TRUE(chat && chat->Invoke());
    Click(edited.options[1]);
    EXPECT_EQ(edited.panel->GetRunningChat(), chat);
    edited = {};
    tool->Finalize();
}

TEST_F(ChatPanelInstance, ALoadRunTwiceConnectsEachLabelOnce) {
    zk::TestSupport::LogCapture log;
    SLoadedPanel loaded = FindPanel(world.Loaded(), 3);
    loaded.panel->OnLoad();
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    ASSERT_TRUE(chat && chat->Invoke());
    log.Clear();
    // Once connected, one click moves the chat on once: a second connection
    // would show the next state twice.
    Click(loaded.options[0]);
    EXPECT_EQ(Notes(log), (Strings{"Answer.OnFirstShow", "Answer.OnShow"}));
}

TEST_F(ChatPanelInstance, FontsAreReadFromHiddenLabelsAfterAChatEnded) {
    SLoadedPanel loaded = FindPanel(world.Loaded(), 3);
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    ASSERT_TRUE(chat && chat->Invoke());
    Click(loaded.options[1]);
    Frames(*world.Loaded(), 1.0f, 0.125f);
    ASSERT_FALSE(loaded.panel->IsVisible());
    std::string header;
    std::set<std::string> fonts;
    EXPECT_TRUE(loaded.panel->GetHeaderLabelFont(header));
    EXPECT_TRUE(loaded.panel->GetOptionLabelFonts(fonts));
    EXPECT_EQ(header, "DejaVuSans-Bold");
    EXPECT_EQ(fonts, (std::set<std::string>{"DejaVuSans"}));
}

}  // namespace
}  // namespace chatpaneltest

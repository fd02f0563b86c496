// Chats meeting bad data: no panel (logged, the invoking action not fired),
// a chat without a starting state (refused silently), a chat destroyed
// while shown (the next click closes the panel with "OnEndChat"), an option
// destroyed while shown (its click leaves the chat where it is), and an
// invoke action or condition whose target is gone.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace chatbadtest {
namespace {

using namespace chattest;
using Strings = std::vector<std::string>;

class ChatBadInput : public ::testing::Test {
protected:
    void Load(bool panel, const SChatLayout& layout) {
        AddObject add = AddTo(world);
        if (panel) WritePanel(add, {});
        zk::HierarchyObjectPtr chat = WriteChat(add, layout);
        zk::HierarchyObjectPtr invoke = world.Add("CInvokeChatAction", "Invoke");
        ASSERT_TRUE(invoke && Link(invoke, "Target Chat", chat));
        // Targets the writer leaves empty.
        ASSERT_TRUE(world.Add("CInvokeChatAction", "InvokeNothing"));
        ASSERT_TRUE(world.Add("CIsChatStateReachedCondition", "ReachedNothing"));
        ASSERT_TRUE(world.SaveAndLoad());
        if (panel) loaded = FindPanel(world.Loaded(), 3);
    }
    bool Fire(const std::string& name, projecttest::TriggerLog& triggers) {
        auto action = Find<zk::CActionLogic>(world.Loaded(), name);
        EXPECT_TRUE(action && triggers.Listen(action, {"OnFired"}));
        return action && action->FireAction();
    }
    void Destroy(const std::string& name) {
        zk::HierarchyObjectPtr object = world.Find(name);
        ASSERT_TRUE(object) << name;
        world.Loaded()->DestroyObject(object);
        object.reset();
        ASSERT_FALSE(world.Find(name)) << name;
    }

    actiontest::ActionWorld world;
    zk::TestSupport::LogCapture log;
    SLoadedPanel loaded;
};

TEST_F(ChatBadInput, WithoutAPanelTheChatIsRefusedWithAnErrorAndTheActionIsNotFired) {
    Load(false, GreetingChat());
    actiontest::LogLines lines;
    projecttest::TriggerLog triggers;
    EXPECT_FALSE(zk::CChatPanel::GetInstance());
    EXPECT_FALSE(Fire("Invoke", triggers));
    EXPECT_EQ(lines.Errors(), (Strings{"Can't find ChatPanel instance!"}));
    EXPECT_TRUE(triggers.Heard().empty());
    EXPECT_TRUE(Notes(log).empty());
    EXPECT_FALSE(Find<zk::CChatState>(world.Loaded(), "Greet")->IsReached());
}

TEST_F(ChatBadInput, EmptyTargetsAndStartsAreRefusedSilently) {
    SChatLayout layout = GreetingChat();
    layout.start.clear();
    Load(true, layout);
    actiontest::LogLines lines;
    projecttest::TriggerLog triggers;
    EXPECT_FALSE(Fire("Invoke", triggers));
    EXPECT_FALSE(Fire("InvokeNothing", triggers));
    EXPECT_FALSE(Find<zk::CCondition>(world.Loaded(), "ReachedNothing")->IsFulfilled());
    EXPECT_FALSE(loaded.panel->StartChat(nullptr, Find<zk::CChatState>(world.Loaded(), "Greet")));
    EXPECT_FALSE(loaded.panel->StartChat(Find<zk::CChat>(world.Loaded(), "Chat"), nullptr));
    EXPECT_TRUE(triggers.Heard().empty());
    EXPECT_TRUE(Notes(log).empty()) << "neither OnStartChat nor OnStart";
    EXPECT_TRUE(lines.Errors().empty());
    EXPECT_TRUE(lines.Warnings().empty());
    EXPECT_FALSE(loaded.panel->IsVisible());
    // The chat gives no option a next state.
    EXPECT_FALSE(Find<zk::CChat>(world.Loaded(), "Chat")->ChooseOption(nullptr));
    EXPECT_TRUE(Notes(log).empty()) << "no OnEnd for an empty option";
}

TEST_F(ChatBadInput, AChatDestroyedWhileShownClosesThePanelAtTheNextClick) {
    Load(true, GreetingChat());
    projecttest::TriggerLog triggers;
    ASSERT_TRUE(Fire("Invoke", triggers));
    EXPECT_EQ(triggers.Heard(), (Strings{"Invoke.OnFired"}));
    Frames(*world.Loaded(), 0.75f, 0.125f);
    Destroy("Chat");
    EXPECT_FALSE(loaded.panel->GetRunningChat());
    log.Clear();
    Click(loaded.options[0]);
    EXPECT_EQ(Notes(log), (Strings{"Panel.OnEndChat"}));
    EXPECT_FALSE(loaded.panel->GetCurrentState());
    Frames(*world.Loaded(), 0.75f, 0.125f);
    EXPECT_FALSE(loaded.panel->IsVisible());
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"", "", ""}));
    // Closed: a further click has no chat to end.
    log.Clear();
    Click(loaded.options[0]);
    EXPECT_TRUE(Notes(log).empty());
}

TEST_F(ChatBadInput, AnOptionDestroyedWhileShownLeavesTheChatAsItIs) {
    Load(true, GreetingChat());
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    ASSERT_TRUE(chat && chat->Invoke());
    Frames(*world.Loaded(), 0.75f, 0.125f);
    Destroy("Ask");
    log.Clear();
    Click(loaded.options[0]);
    EXPECT_TRUE(Notes(log).empty());
    EXPECT_EQ(loaded.panel->GetRunningChat(), chat);
    EXPECT_EQ(loaded.panel->GetCurrentState(), Find<zk::CChatState>(world.Loaded(), "Greet"));
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseIdle);
    EXPECT_TRUE(loaded.panel->IsVisible());
    // The remaining option still ends the chat with both events.
    Click(loaded.options[1]);
    EXPECT_EQ(Notes(log), (Strings{"Chat.OnEnd", "Panel.OnEndChat"}));
}

}  // namespace
}  // namespace chatbadtest

// The course of one chat on a loaded map: an invoke-chat action starts it,
// the panel fades in with the first state, a manual clock of 0.125 s frames
// runs the label phases (2, then 0 with input on; a click gives 1, the
// refill gives 2, then 0 again), a state shown again fires only "OnShow",
// and an option without a next state ends the chat ("OnEnd" before
// "OnEndChat") and clears the captions once the panel has faded out.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace chatroadtest {
namespace {

using namespace chattest;
using Strings = std::vector<std::string>;
using Flags = std::vector<bool>;

// Exact in binary: four frames make one phase.
constexpr float kFrame = 0.125f;

class ChatRoad : public ::testing::Test {
protected:
    void SetUp() override {
        AddObject add = AddTo(world);
        WritePanel(add, {});
        zk::HierarchyObjectPtr chat = WriteChat(add, GreetingChat());
        zk::HierarchyObjectPtr invoke = world.Add("CInvokeChatAction", "Invoke");
        ASSERT_TRUE(invoke && Link(invoke, "Target Chat", chat));
        ASSERT_TRUE(world.SaveAndLoad());
        loaded = FindPanel(world.Loaded(), 3);
        ASSERT_TRUE(loaded.panel && loaded.header);
    }
    // The label phase after each of the frames.
    std::vector<int> PhasesOver(int frames) {
        std::vector<int> phases;
        for (int i = 0; i < frames; ++i) {
            world.Loaded()->Update(kFrame);
            phases.push_back(loaded.panel->GetLabelPhase());
        }
        return phases;
    }
    bool Invoke() {
        auto action = Find<zk::CActionLogic>(world.Loaded(), "Invoke");
        return action && action->FireAction();
    }

    actiontest::ActionWorld world;
    zk::TestSupport::LogCapture log;
    SLoadedPanel loaded;
};

TEST_F(ChatRoad, LoadedPanelIsHiddenRegisteredAndItsOptionLabelsTakeNoInput) {
    EXPECT_EQ(zk::CChatPanel::GetInstance(), loaded.panel);
    EXPECT_FALSE(loaded.panel->IsVisible());
    EXPECT_EQ(loaded.panel->GetColor().a, 0.0f);
    EXPECT_FALSE(loaded.header->IsVisibleLocal());
    for (const auto& label : loaded.options) {
        EXPECT_FALSE(label->IsVisibleLocal());
        EXPECT_EQ(label->GetColor().a, 0.0f);
    }
    EXPECT_EQ(OptionInput(loaded), (Flags{false, false, false}));
    EXPECT_FALSE(loaded.panel->GetRunningChat());
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseIdle);
}

TEST_F(ChatRoad, OneChatFromInvokeToEnd) {
    auto chat = Find<zk::CChat>(world.Loaded(), "Chat");
    auto greet = Find<zk::CChatState>(world.Loaded(), "Greet");
    auto answer = Find<zk::CChatState>(world.Loaded(), "Answer");
    ASSERT_TRUE(chat && greet && answer);

    // Start: marked and announced, labels filled and fading in with the panel.
    ASSERT_TRUE(Invoke());
    EXPECT_EQ(Notes(log), (Strings{"Greet.OnFirstShow", "Greet.OnShow", "Panel.OnStartChat", "Chat.OnStart"}));
    EXPECT_TRUE(greet->IsReached());
    EXPECT_EQ(loaded.panel->GetRunningChat(), chat);
    EXPECT_EQ(loaded.panel->GetCurrentState(), greet);
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseFadingIn);
    EXPECT_EQ(loaded.panel->GetLabelTimer(), 0.5f);
    EXPECT_TRUE(loaded.panel->IsVisible());
    EXPECT_EQ(HeaderCaption(loaded), "chat.greet");
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"opt.ask", "opt.bye", ""}));
    EXPECT_EQ(OptionInput(loaded), (Flags{false, false, false}));
    // Labels past the shown options are not faded.
    EXPECT_FALSE(loaded.options[2]->IsVisibleLocal());

    // Phase 2 runs out at 0.5 s: the shown options take clicks. The fades
    // reach full alpha then and end one frame later.
    EXPECT_EQ(PhasesOver(4), (std::vector<int>{2, 2, 2, 0}));
    EXPECT_EQ(OptionInput(loaded), (Flags{true, true, false}));
    EXPECT_EQ(loaded.panel->GetColor().a, 1.0f);
    EXPECT_EQ(loaded.options[0]->GetColor().a, 1.0f);
    EXPECT_TRUE(loaded.panel->IsFading());
    // The end of the panel's own fade-in gives the shown options input too.
    loaded.panel->DisableOptionLabels();
    EXPECT_EQ(OptionInput(loaded), (Flags{false, false, false}));
    EXPECT_EQ(PhasesOver(1), (std::vector<int>{0}));
    EXPECT_FALSE(loaded.panel->IsFading());
    EXPECT_EQ(OptionInput(loaded), (Flags{true, true, false}));

    // A click moves on: the next state is announced at once, the labels fade
    // out (phase 1) keeping their texts until they are invisible.
    log.Clear();
    Click(loaded.options[0]);
    EXPECT_EQ(Notes(log), (Strings{"Answer.OnFirstShow", "Answer.OnShow"}));
    EXPECT_EQ(loaded.panel->GetCurrentState(), answer);
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseFadingOut);
    EXPECT_EQ(OptionInput(loaded), (Flags{false, false, false}));
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"opt.ask", "opt.bye", ""}));
    // The end of phase 1 refills and starts phase 2 in the same frame.
    EXPECT_EQ(PhasesOver(4), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(HeaderCaption(loaded), "chat.answer");
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"opt.again", "opt.leave", ""}));
    EXPECT_EQ(OptionInput(loaded), (Flags{false, false, false}));
    EXPECT_EQ(PhasesOver(4), (std::vector<int>{2, 2, 2, 0}));
    EXPECT_EQ(OptionInput(loaded), (Flags{true, true, false}));

    // The state again: "OnShow" only.
    log.Clear();
    Click(loaded.options[0]);
    EXPECT_EQ(Notes(log), (Strings{"Answer.OnShow"}));
    EXPECT_EQ(PhasesOver(8), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 0}));

    // The end: the chat's "OnEnd", then the panel's "OnEndChat"; labels and
    // panel fade out, and their captions clear once the panel is hidden.
    log.Clear();
    Click(loaded.options[1]);
    EXPECT_EQ(Notes(log), (Strings{"Chat.OnEnd", "Panel.OnEndChat"}));
    EXPECT_FALSE(loaded.panel->GetRunningChat());
    EXPECT_FALSE(loaded.panel->GetCurrentState());
    EXPECT_EQ(OptionInput(loaded), (Flags{false, false, false}));
    EXPECT_EQ(PhasesOver(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(loaded.panel->IsVisible());
    EXPECT_EQ(loaded.panel->GetColor().a, 0.0f);
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"opt.again", "opt.leave", ""}));
    PhasesOver(1);
    EXPECT_FALSE(loaded.panel->IsVisible());
    EXPECT_FALSE(loaded.options[0]->IsVisibleLocal());
    EXPECT_EQ(HeaderCaption(loaded), "");
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"", "", ""}));
    EXPECT_EQ(loaded.panel->GetShownOptionCount(), 0);
    EXPECT_TRUE(Notes(log).size() == 2u) << "nothing more fires while closing";

    // Ready for the next chat: the start is already reached.
    log.Clear();
    ASSERT_TRUE(Invoke());
    EXPECT_EQ(Notes(log), (Strings{"Greet.OnShow", "Panel.OnStartChat", "Chat.OnStart"}));
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"opt.ask", "opt.bye", ""}));
}

TEST_F(ChatRoad, EveryEventFiresItsTriggerToo) {
    projecttest::TriggerLog triggers;
    ASSERT_TRUE(triggers.Listen(Find<zk::CChat>(world.Loaded(), "Chat"), {"OnStart", "OnEnd"}));
    ASSERT_TRUE(triggers.Listen(loaded.panel, {"OnStartChat", "OnEndChat"}));
    for (const char* state : {"Greet", "Answer"})
        ASSERT_TRUE(triggers.Listen(Find<zk::CChatState>(world.Loaded(), state), {"OnFirstShow", "OnShow"}));
    ASSERT_TRUE(Invoke());
    PhasesOver(5);
    Click(loaded.options[0]);
    PhasesOver(8);
    Click(loaded.options[1]);
    EXPECT_EQ(triggers.Heard(), (Strings{"Greet.OnFirstShow", "Greet.OnShow", "Panel.OnStartChat", "Chat.OnStart",
                                         "Answer.OnFirstShow", "Answer.OnShow", "Chat.OnEnd", "Panel.OnEndChat"}));
    EXPECT_EQ(Notes(log), triggers.Heard());
}

TEST_F(ChatRoad, AClickOnALabelWithoutAShownOptionDoesNothing) {
    ASSERT_TRUE(Invoke());
    PhasesOver(5);
    log.Clear();
    Click(loaded.options[2]);
    EXPECT_TRUE(Notes(log).empty());
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseIdle);
    EXPECT_EQ(loaded.panel->GetCurrentState(), Find<zk::CChatState>(world.Loaded(), "Greet"));
    // A sender that is no option label of the panel is ignored as well.
    zk::SEventCallInfo stranger{loaded.header};
    loaded.panel->OnOptionLabelClicked(stranger);
    EXPECT_TRUE(Notes(log).empty());
}

TEST_F(ChatRoad, InvokingAgainWhileRunningSwitchesThroughBothPhasesWithoutAnEnd) {
    ASSERT_TRUE(Invoke());
    PhasesOver(5);
    Click(loaded.options[0]);
    PhasesOver(8);
    ASSERT_EQ(HeaderCaption(loaded), "chat.answer");
    log.Clear();
    ASSERT_TRUE(Invoke());
    EXPECT_EQ(Notes(log), (Strings{"Greet.OnShow", "Panel.OnStartChat", "Chat.OnStart"}));
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseFadingOut);
    EXPECT_EQ(PhasesOver(8), (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 0}));
    EXPECT_EQ(HeaderCaption(loaded), "chat.greet");
    EXPECT_EQ(OptionInput(loaded), (Flags{true, true, false}));
}

TEST_F(ChatRoad, AStateShownDuringAPhaseRestartsTheTimer) {
    ASSERT_TRUE(Invoke());
    PhasesOver(5);
    Click(loaded.options[0]);
    PhasesOver(2);
    ASSERT_EQ(loaded.panel->GetLabelTimer(), 0.25f);
    loaded.panel->ShowState(Find<zk::CChatState>(world.Loaded(), "Answer"));
    EXPECT_EQ(loaded.panel->GetLabelPhase(), zk::CChatPanel::kPhaseFadingOut);
    EXPECT_EQ(loaded.panel->GetLabelTimer(), 0.5f);
    EXPECT_EQ(PhasesOver(4), (std::vector<int>{1, 1, 1, 2}));
}

}  // namespace
}  // namespace chatroadtest

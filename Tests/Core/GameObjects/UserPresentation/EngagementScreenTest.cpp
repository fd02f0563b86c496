// The start screen on a map written and read back, fed by SDL virtual
// controllers through the host's pads: after "Activate" the first button of
// any pad binds that pad as the input's active one, hides the prompt and
// shows the loading indicator at once, and 0.1 s of updates later hides
// both and fires "OnEngaged"; later presses are ignored. Entering and
// leaving the location drive the action lists; a tool's copy never engages.

#include "Core/Source/GameObjects/UserPresentation/EngagementScreen.h"
#include "Core/Source/Morl.h"
#include "Tests/GameApp/Pad/PadPlayScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engagementtest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

const char* const kScreenEvents[] = {"OnShowPlay", "OnHidePlay", "OnShowLoading", "OnHideLoading", "OnEngaged"};

// The screen "Start" with a probe action on each of its events.
void BuildScreen(CHierarchy& h) {
    auto* screen = gamepadtest::AddAs<CXliveEngagementScreen>(h, "CXliveEngagementScreen", "Start");
    ASSERT_TRUE(screen);
    for (const char* event : kScreenEvents) gamepadtest::AddProbe(h, screen, event, "probe");
}

Lines Fired(std::initializer_list<const char*> events) {
    Lines lines;
    for (const char* event : events) lines.push_back(std::string("fired ") + event + "_probe");
    return lines;
}

class EngagementScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(play.Ready()) << "no SDL virtual controller";
        ASSERT_TRUE(second.IsAttached());
        ASSERT_TRUE(play.Build(&BuildScreen));
        screen = play.scene.Find<CXliveEngagementScreen>("Start");
        ASSERT_TRUE(screen);
        Journal().clear();
    }
    static Lines& Journal() { return GamepadJournal(); }
    // A press on the second pad: down for a frame, up for a frame.
    void PressSecond(SDL_GameControllerButton button) {
        second.Button(button, true);
        play.scene.Frame();
        second.Button(button, false);
        play.scene.Frame();
    }

    padtest::PadPlayScene play;
    padtest::VirtualGamepad second;
    std::shared_ptr<CXliveEngagementScreen> screen;
};

TEST_F(EngagementScreen, EnteringTheLocationHidesBothThenShowsThePrompt) {
    screen->EnterLocation();
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnHideLoading", "OnShowPlay"}));
    play.Press(SDL_CONTROLLER_BUTTON_A);
    play.scene.Advance(0.3f);
    EXPECT_EQ(Journal().size(), 3u) << "not listening before Activate";
}

TEST_F(EngagementScreen, TheFirstPressBindsItsPadAndEngagesATenthOfASecondLater) {
    play.pads->RefreshConnections();
    play.scene.Frame();
    screen->Activate();
    EXPECT_TRUE(screen->IsActivated());
    EXPECT_EQ(Journal(), Fired({"OnShowPlay"}));
    Journal().clear();
    const int before = play.scene.input->GetActiveGamepad();

    PressSecond(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnShowLoading"}));
    const int bound = play.scene.input->GetActiveGamepad();
    EXPECT_NE(bound, before);
    EXPECT_GE(bound, 0);

    // A second press, on either pad, while loading: nothing.
    PressSecond(SDL_CONTROLLER_BUTTON_A);
    play.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnShowLoading"}));
    EXPECT_EQ(play.scene.input->GetActiveGamepad(), bound) << "the first pad took nothing over";

    // The frames above took no time; the pretended loading is 0.1 s.
    play.scene.Advance(0.08f, 0.02f);
    EXPECT_EQ(Journal().size(), 2u) << "still loading at 0.08 s";
    play.scene.Advance(0.04f, 0.02f);
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnShowLoading", "OnHideLoading", "OnHidePlay", "OnEngaged"}));

    Journal().clear();
    play.Press(SDL_CONTROLLER_BUTTON_A);
    play.scene.Advance(0.3f);
    EXPECT_TRUE(Journal().empty()) << "it does not listen again by itself";

    // Activated again, a press on the first pad binds that one instead.
    screen->Activate();
    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_GE(play.scene.input->GetActiveGamepad(), 0);
    EXPECT_NE(play.scene.input->GetActiveGamepad(), bound);
}

TEST_F(EngagementScreen, LeavingBeforeAPressStopsTheListeningAndHidesBoth) {
    screen->Activate();
    screen->PairGamepadAfterActivation(1);
    EXPECT_EQ(screen->GetGamepadToPair(), 1);
    Journal().clear();
    screen->LeaveLocation();
    EXPECT_FALSE(screen->IsActivated());
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnHideLoading"}));
    Journal().clear();
    play.Press(SDL_CONTROLLER_BUTTON_A);
    play.scene.Advance(0.3f);
    EXPECT_TRUE(Journal().empty());

    // Entering again shows the prompt but listens only after a new Activate.
    screen->EnterLocation();
    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnHideLoading", "OnShowPlay"}));
    Journal().clear();
    screen->Activate();
    play.Press(SDL_CONTROLLER_BUTTON_A);
    play.scene.Advance(0.15f);
    EXPECT_EQ(Journal(), Fired({"OnShowPlay", "OnHidePlay", "OnShowLoading", "OnHideLoading", "OnHidePlay",
                                "OnEngaged"}));
}

TEST_F(EngagementScreen, TheRegisteredMethodsAndEventsAreThereByName) {
    ClassTypeInfoPtr type = screen->GetClassTypeInfo();
    ASSERT_TRUE(type);
    for (const char* method : {"Activate", "PairGamepadAfterActivation", "InvokeOnEngageComplete"})
        EXPECT_TRUE(type->FindFunction(method, nullptr)) << method;
    screen->InvokeOnEngageComplete();
    EXPECT_EQ(Journal(), Fired({"OnHideLoading", "OnHidePlay", "OnEngaged"}));
}

TEST_F(EngagementScreen, AToolsCopyStartsNoTimerAndNeverEngages) {
    std::shared_ptr<CHierarchy> tool = CMorl::Instance()->CreateHierarchy(true, false);
    ASSERT_TRUE(tool->Load(play.scene.folder / "gamepad.morlmap", true));
    std::vector<std::shared_ptr<CXliveEngagementScreen>> screens;
    CHierarchyObject::From(tool->GetRoot())->CollectDescendants(screens);
    ASSERT_EQ(screens.size(), 1u);
    std::shared_ptr<CXliveEngagementScreen> copy = screens[0];
    copy->Activate();
    Journal().clear();
    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Journal(), Fired({"OnHidePlay", "OnShowLoading"})) << "the press reached the tool's copy";
    for (int i = 0; i < 6; ++i) tool->Update(0.05f);
    EXPECT_FALSE(copy->HasChildNamed("Timers_fake_loading"));
    for (const std::string& line : Journal()) EXPECT_NE(line, "fired OnEngaged_probe");
    copy->LeaveLocation();
    tool->Finalize();
}

}  // namespace
}  // namespace engagementtest

// The hierarchy switcher on a touch screen, in a played project read from
// files, touched through the real low-level input and gesture recognisers:
// the two-tap hint cloned from the HUD's "Touch Device switcher scenario",
// the cases that switch on the first tap, the context-text labels placed
// beside the hint, the project's highlighting, and the hard press that
// invokes a switcher once per press and leaves no clone behind.

#include "Tests/Core/Objects/Switcher/SwitcherGame.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace switchertest {
namespace {

using namespace zk;
using projecttest::TriggerLog;

SwitcherGameOptions TouchOnly() {
    SwitcherGameOptions options;
    options.inputCapabilities = CapabilityTouch;
    return options;
}

// A touch down and up at the point, with the frames the recognisers need.
void Tap(SwitcherGame& game, const vec2& point) {
    game.Low().TouchBegan(1, point, true, 0.1f);
    game.Frames(1);
    game.Low().TouchEnded(1, point, true, 0.1f);
    game.Frames(1);
}

std::shared_ptr<CPanel> HintPanel(const std::shared_ptr<CScenario>& hint) {
    std::shared_ptr<CTrack> track = hint && hint->GetTrackCount() > 0 ? hint->GetTrack(0) : nullptr;
    CHierarchyObject* object = track ? CHierarchyObject::From(track->GetObject()) : nullptr;
    return object ? rtti_pointer_cast<CPanel>(object->GetSelf()) : nullptr;
}

std::shared_ptr<CLabel> HintLabel(const std::shared_ptr<CScenario>& hint) {
    std::shared_ptr<CPanel> panel = HintPanel(hint);
    if (!panel || panel->GetChildren().empty()) return nullptr;
    return rtti_pointer_cast<CLabel>(panel->GetChildren().front()->GetSelf());
}

TEST(SwitcherTouch, TheFirstTapShowsTheHintFromTheHUDTemplateAndTheSecondSwitches) {
    SwitcherGame game(TouchOnly());
    ASSERT_TRUE(game.InLevel1());
    ASSERT_EQ(GetInput()->GetPrimaryInputDevice(), 8) << "the input reports touch";
    auto switcher = game.Switcher("ToLevel2");
    std::shared_ptr<CHUD> hud = game.Hud();
    ASSERT_TRUE(switcher && hud);
    EXPECT_TRUE(switcher->WantsTouchHint());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnMove", "AfterEnterTarget"}));
    const size_t hudChildren = hud->GetChildren().size();

    Tap(game, {150, 140});
    ASSERT_TRUE(switcher->IsTouchHintShown());
    EXPECT_FALSE(switcher->GetActiveFlag()) << "the first tap only shows the hint";
    EXPECT_TRUE(heard.Heard().empty());
    std::shared_ptr<CScenario> hint = switcher->GetHintScenario();
    ASSERT_TRUE(hint);
    EXPECT_NE(hint, hud->GetTouchSwitcherScenario()) << "a copy of the template";
    EXPECT_EQ(hint->GetParentRaw(), hud.get());
    EXPECT_EQ(hud->GetChildren().size(), hudChildren + 1);
    EXPECT_TRUE(hint->IsPlaying());
    EXPECT_TRUE(hint->IsLooped());
    EXPECT_FALSE(hint->IsAutoDelete());
    std::shared_ptr<CPanel> panel = HintPanel(hint);
    ASSERT_TRUE(panel) << "the copy's track targets the copy's panel";
    EXPECT_NE(panel, HintPanel(hud->GetTouchSwitcherScenario()));
    EXPECT_FLOAT_EQ(panel->GetPositionAbsolute().x, 100.0f);
    EXPECT_FLOAT_EQ(panel->GetPositionAbsolute().y, 100.0f);
    EXPECT_FALSE(switcher->IsContextTextShown()) << "a plain switcher shows no context text";

    // The hint follows the switcher.
    switcher->SetPosition({120, 110});
    game.Frames(1);
    EXPECT_FLOAT_EQ(panel->GetPositionAbsolute().x, 120.0f);
    EXPECT_FLOAT_EQ(panel->GetPositionAbsolute().y, 110.0f);

    Tap(game, {170, 150});
    EXPECT_FALSE(switcher->IsTouchHintShown());
    EXPECT_FALSE(switcher->GetHintScenario()) << "the copy is gone";
    EXPECT_EQ(hud->GetChildren().size(), hudChildren);
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "Level2") << "the second tap switched";
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"ToLevel2.OnMove", "ToLevel2.AfterEnterTarget"}));
}

struct FirstTapCase {
    const char* name;
    SwitcherGameOptions options;
    bool oneTapSwitch;
};

TEST(SwitcherTouch, WithoutAHintToShowTheFirstTapSwitches) {
    SwitcherGameOptions noHud = TouchOnly();
    noHud.hud = false;
    SwitcherGameOptions effectsOff = TouchOnly();
    effectsOff.touchEffects = false;
    SwitcherGameOptions mouse;  // the input's kind is the mouse
    const FirstTapCase cases[] = {
        {"\"One Tap Switch\"", TouchOnly(), true},
        {"touch effects off in the tap settings", effectsOff, false},
        {"no active HUD", noHud, false},
        {"input kind not touch", mouse, false},
    };
    for (const FirstTapCase& c : cases) {
        SwitcherGame game(c.options);
        ASSERT_TRUE(game.InLevel1()) << c.name;
        auto switcher = game.Switcher("ToLevel2");
        if (c.oneTapSwitch) switcher->FindProperty("One Tap Switch", "")->SetBool(true);
        switcher->MouseClick(3, vec2{150, 140});
        EXPECT_FALSE(switcher->IsTouchHintShown()) << c.name;
        EXPECT_TRUE(switcher->GetActiveFlag()) << c.name;
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), "Level2") << c.name;
    }
}

TEST(SwitcherTouch, ATapElsewhereOrLeavingTheLocationHidesTheHint) {
    SwitcherGame game(TouchOnly());
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("ToLevel2");
    Tap(game, {150, 140});
    ASSERT_TRUE(switcher->IsTouchHintShown());
    Tap(game, {550, 140});  // on another widget
    EXPECT_FALSE(switcher->IsTouchHintShown());
    EXPECT_FALSE(switcher->GetHintScenario());
    EXPECT_FALSE(switcher->GetActiveFlag());

    Tap(game, {150, 140});
    ASSERT_TRUE(switcher->IsTouchHintShown());
    std::weak_ptr<CScenario> hint = switcher->GetHintScenario();
    game.Switcher("Sounding")->SwitchToTarget();  // another switcher leaves the map
    game.Frames(2);
    ASSERT_EQ(game.CurrentNodeName(), "Level2");
    EXPECT_FALSE(switcher->IsTouchHintShown()) << "leaving the location hides the hint";
    EXPECT_TRUE(hint.expired());
}

TEST(SwitcherTouch, TheProjectsHighlightShowsTheHintOfLocationSwitchers) {
    SwitcherGame game(TouchOnly());
    ASSERT_TRUE(game.InLevel1());
    auto location = game.Switcher("ToLevel2");
    auto plain = game.Switcher("Sounding");
    game.project->HighlightSwitchers(true);
    EXPECT_EQ(location->GetHighlightCount(), 1);
    EXPECT_TRUE(location->IsTouchHintShown());
    EXPECT_TRUE(location->IsHighlighted());
    EXPECT_EQ(plain->GetHighlightCount(), 0) << "only exact location switchers light up";
    game.project->ClearSwitcherHighlights(nullptr);
    EXPECT_FALSE(location->IsTouchHintShown());
    EXPECT_FALSE(location->IsHighlighted());
}

struct LabelCase {
    const char* why;
    vec2 switcherAt;
    bool fixedX;  // the expected x does not depend on the label's width
    float x;      // with fixedX; else the switcher's x minus half the panel and the label's width
    float y;
    bool leftHanded = false;  // the active profile's "Left_handed_mode"
};

TEST(SwitcherTouch, TheContextTextLabelsStandBesideTheHintAndStayOnScreen) {
    const LabelCase cases[] = {
        {"left of the hint", {300, 500}, false, 0.0f, 512.0f},
        {"flipped right at the left edge", {10, 500}, true, 52.0f, 512.0f},
        {"held above the bottom edge", {300, 740}, false, 0.0f, 748.0f},
        {"right of the hint for left-handed players", {300, 500}, true, 332.0f, 512.0f, true},
    };
    for (const LabelCase& c : cases) {
        SwitcherGame game(TouchOnly());
        ASSERT_TRUE(game.InLevel1());
        auto switcher = game.Switcher("Context");
        ASSERT_TRUE(switcher);
        if (c.leftHanded) {
            std::shared_ptr<CProfileManager> profiles = CProfileManager::GetInstance();
            ASSERT_TRUE(profiles);
            std::shared_ptr<IProfile> profile = profiles->CreateNewProfile("Lefty", false);
            ASSERT_TRUE(profile);
            profiles->SetActiveProfile(profile);
            profile->SetLeftHandedMode(true);
        }
        switcher->SetPosition(c.switcherAt);
        switcher->MouseClick(3, c.switcherAt);
        ASSERT_TRUE(switcher->IsTouchHintShown()) << c.why;
        EXPECT_TRUE(switcher->IsContextTextShown());
        std::shared_ptr<CLabel> label = HintLabel(switcher->GetHintScenario());
        ASSERT_TRUE(label) << c.why;
        EXPECT_EQ(label->GetCaption(), "Go north");
        EXPECT_TRUE(label->IsVisible());
        EXPECT_TRUE(label->IsNoInput());
        // The hint panel is 64 x 64; the label 20 high.
        const float x = c.fixedX ? c.x : c.switcherAt.x - (32.0f + label->GetWidth());
        EXPECT_FLOAT_EQ(label->GetPositionAbsolute().x, x) << c.why;
        EXPECT_FLOAT_EQ(label->GetPositionAbsolute().y, c.y) << c.why;
    }
}

TEST(SwitcherTouch, AHardPastTheInvokeForceSwitchesOncePerPress) {
    SwitcherGame game(TouchOnly());
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("Sounding");  // switches at the first tap
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnMove"}));
    const size_t children = switcher->GetChildren().size();

    // Moved past the tap's tolerance, so the press is no tap.
    game.Low().TouchBegan(1, {110, 310}, true, 0.2f);
    game.Frames(1);
    std::shared_ptr<CHierarchyObject> clone = switcher->GetForceTouchObject();
    ASSERT_TRUE(clone) << "the project's pressure scenario is copied under the switcher";
    EXPECT_EQ(clone->GetParentRaw(), switcher.get());
    EXPECT_EQ(switcher->GetChildren().size(), children + 1);
    game.Low().TouchMoved(1, {150, 320}, true, 0.5f);
    game.Frames(1);
    auto scenario = rtti_pointer_cast<CScenario>(clone->GetChildren().front()->GetSelf());
    ASSERT_TRUE(scenario);
    EXPECT_FLOAT_EQ(scenario->GetTimeIndicator(), 0.5f) << "its time follows the force";
    EXPECT_FALSE(scenario->IsPlaying());
    EXPECT_FALSE(switcher->GetActiveFlag());
    for (float force : {0.85f, 0.9f, 0.95f}) {
        game.Low().TouchMoved(1, {150 + force * 10, 320}, true, force);
        game.Frames(1);
    }
    EXPECT_TRUE(switcher->HasBeenUsed());
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Sounding.OnMove"}) << "one press, one use";
    EXPECT_FALSE(switcher->GetForceTouchObject());
    game.Low().TouchEnded(1, {160, 320}, true, 0.9f);
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
    EXPECT_EQ(heard.Heard().size(), 1u);
}

TEST(SwitcherTouch, AHardPressBelowTheInvokeForceLeavesNoCloneBehind) {
    SwitcherGame game(TouchOnly());
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("Sounding");
    const size_t children = switcher->GetChildren().size();
    game.Low().TouchBegan(1, {110, 310}, true, 0.2f);
    game.Frames(1);
    for (float force : {0.5f, 0.7f, 0.79f}) {
        game.Low().TouchMoved(1, {110 + force * 60, 320}, true, force);
        game.Frames(1);
    }
    ASSERT_TRUE(switcher->GetForceTouchObject());
    game.Low().TouchEnded(1, {160, 320}, true, 0.7f);
    game.Frames(1);
    EXPECT_FALSE(switcher->GetForceTouchObject());
    EXPECT_EQ(switcher->GetChildren().size(), children);
    EXPECT_FALSE(switcher->GetActiveFlag());
    EXPECT_FALSE(switcher->HasBeenUsed());
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

TEST(SwitcherTouch, WithoutTapSettingsAHardPressDoesNothing) {
    SwitcherGameOptions options = TouchOnly();
    options.tapSettings = false;
    SwitcherGame game(options);
    ASSERT_TRUE(game.InLevel1());
    auto switcher = game.Switcher("Sounding");
    game.Low().TouchBegan(1, {110, 310}, true, 0.9f);
    game.Frames(1);
    game.Low().TouchMoved(1, {150, 320}, true, 1.0f);
    game.Frames(1);
    EXPECT_FALSE(switcher->GetForceTouchObject());
    EXPECT_FALSE(switcher->GetActiveFlag()) << "no invoke force without tap settings";
    game.Low().TouchEnded(1, {150, 320}, true, 1.0f);
    game.Frames(1);
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

}  // namespace
}  // namespace switchertest

// The play, stop and time actions on real scenarios, animation objects,
// stop-motion panels and flights in hierarchies written by the engine's
// writer and loaded back: fired through the firing protocol ("OnFired"
// heard), simulated as the hint search does, with the events the scenarios
// fire noted in order.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/WindowsCursorImpl.h"
#include "Core/Source/GameObjects/Actions/Animation/AnimationTimeActions.h"
#include "Core/Source/GameObjects/Actions/Animation/PlayAnimationAction.h"
#include "Core/Source/GameObjects/Actions/Animation/PlayCursorAnimationAction.h"
#include "Core/Source/GameObjects/Actions/Animation/StopAnimAction.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/Actions/Animation/AnimActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

namespace animactiontest {
namespace {

using Lines = std::vector<std::string>;
using projecttest::TriggerLog;

float RotationOf(const std::shared_ptr<CHierarchyObject>& object) {
    return object->FindProperty("Rotation", "Transformation")->GetFloat();
}

// "Scene" holds the widget "Sprite", the scenario "Run" turning it over 2 s
// and the action "Act" of the class, whose "Target" (or the named field)
// names "Run" unless the layout says otherwise.
class AnimActions : public ::testing::Test {
protected:
    using Lay = std::function<void(CHierarchy&, const HierarchyObjectPtr&, CRttiClass& action)>;

    void LoadWith(const std::string& actionClass, const std::string& targetField, const Lay& lay, bool twin = false) {
        ASSERT_TRUE(world.Load(
            "anim",
            [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
                auto sprite = Make<CHierarchyObject>(h, scene, "CWidget", "Sprite");
                auto run = AddTurnScenario(h, scene, "Run", sprite);
                ASSERT_TRUE(run);
                auto action = Make<CActionLogic>(h, scene, actionClass, "Act");
                ASSERT_TRUE(action) << actionClass;
                if (!targetField.empty()) LinkTo(*action, targetField, run);
                if (lay) lay(h, scene, *action);
            },
            twin));
        action = world.Find<CActionLogic>("Act");
        run = world.Find<CScenario>("Run");
        sprite = world.Find<CHierarchyObject>("Sprite");
        ASSERT_TRUE(action && run && sprite);
        ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
    }
    bool Fire() { return action->FireAction(); }
    // The hint search's simulated firing of the action alone.
    bool Simulate() {
        CActionLogic::SetFakeFireMode(true);
        CActionLogic::ResetFakeFireState();
        const bool answer = action->FireAction();
        CActionLogic::SetFakeFireMode(false);
        return answer;
    }

    AnimActionWorld world;
    TriggerLog heard;
    std::shared_ptr<CActionLogic> action;
    std::shared_ptr<CScenario> run;
    std::shared_ptr<CHierarchyObject> sprite;
};

struct SPlayCase {
    const char* name;
    bool setDirection;
    bool backward;
    bool setTime;
    const char* time;
    bool twin;
    bool forward;             // the scenario's direction after the firing
    std::vector<float> keys;  // its key times after the firing
    Lines journal;            // what the run fired, until its end
};

class PlayAnimationOnScenario : public AnimActions, public ::testing::WithParamInterface<SPlayCase> {};

TEST_P(PlayAnimationOnScenario, SetsDirectionAndDurationThenPlays) {
    const SPlayCase& c = GetParam();
    LoadWith(
        "CPlayAnimationAction", "Target",
        [&](CHierarchy&, const HierarchyObjectPtr&, CRttiClass& a) {
            SetText(a, "Set direction", c.setDirection ? "1" : "0");
            SetText(a, "Backward", c.backward ? "1" : "0");
            SetText(a, "Set time", c.setTime ? "1" : "0");
            SetText(a, "Time", c.time);
        },
        c.twin);
    ASSERT_TRUE(run->IsForward());
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_TRUE(run->IsPlaying());
    EXPECT_EQ(run->IsForward(), c.forward);
    EXPECT_EQ(KeyTimes(run), c.keys);
    world.Frames(12, 0.5f);
    EXPECT_FALSE(run->IsPlaying());
    EXPECT_EQ(AnimJournal(), c.journal);
}

const SPlayCase kPlayCases[] = {
    {"PlainPlay", false, false, false, "0", false, true, {0.0f, 2.0f}, {"fire OnPlay_Run", "fire OnEnd_Run"}},
    {"PlainPlayFromTheBinaryTwin",
     false,
     false,
     false,
     "0",
     true,
     true,
     {0.0f, 2.0f},
     {"fire OnPlay_Run", "fire OnEnd_Run"}},
    {"Backward", true, true, false, "0", false, false, {0.0f, 2.0f}, {"fire OnPlayBackward_Run", "fire OnEnd_Run"}},
    {"BackwardIgnoredWithoutSetDirection",
     false,
     true,
     false,
     "0",
     false,
     true,
     {0.0f, 2.0f},
     {"fire OnPlay_Run", "fire OnEnd_Run"}},
    {"ForwardSetOnAForwardScenario",
     true,
     false,
     false,
     "0",
     false,
     true,
     {0.0f, 2.0f},
     {"fire OnPlay_Run", "fire OnEnd_Run"}},
    {"StretchedToFourSeconds",
     false,
     false,
     true,
     "4",
     false,
     true,
     {0.0f, 4.0f},
     {"fire OnPlay_Run", "fire OnEnd_Run"}},
    {"TimeIgnoredWithoutSetTime",
     false,
     false,
     false,
     "4",
     false,
     true,
     {0.0f, 2.0f},
     {"fire OnPlay_Run", "fire OnEnd_Run"}},
    {"SetTimeZeroPutsEveryKeyAtZero",
     false,
     false,
     true,
     "0",
     false,
     true,
     {0.0f, 0.0f},
     {"fire OnPlay_Run", "fire OnEnd_Run"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimationOnScenario, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimActions, StretchingTakesTheRunLongerAndTheTrackFollows) {
    LoadWith("CPlayAnimationAction", "Target", [](CHierarchy&, const HierarchyObjectPtr&, CRttiClass& a) {
        SetText(a, "Set time", "1");
        SetText(a, "Time", "4");
    });
    ASSERT_TRUE(Fire());
    world.Frames(4, 0.5f);
    EXPECT_TRUE(run->IsPlaying());
    EXPECT_NEAR(RotationOf(sprite), 1.0f, 1e-4f) << "half way through four seconds";
    world.Frames(5, 0.5f);
    EXPECT_FALSE(run->IsPlaying());
    EXPECT_NEAR(RotationOf(sprite), 2.0f, 1e-4f);
}

struct SSimulationCase {
    const char* name;
    bool looped;
    bool backward;
    Lines journal;
};

class SimulatedPlayAnimation : public AnimActions, public ::testing::WithParamInterface<SSimulationCase> {};

TEST_P(SimulatedPlayAnimation, FiresThePlayAndEndEventsWithoutPlaying) {
    const SSimulationCase& c = GetParam();
    LoadWith("CPlayAnimationAction", "Target", [&](CHierarchy&, const HierarchyObjectPtr& scene, CRttiClass& a) {
        SetText(a, "Set direction", c.backward ? "1" : "0");
        SetText(a, "Backward", c.backward ? "1" : "0");
        SetText(*Child(scene, "Run"), "Auto loop", c.looped ? "1" : "0");
    });
    EXPECT_TRUE(Simulate());
    EXPECT_EQ(AnimJournal(), c.journal);
    EXPECT_FALSE(run->IsPlaying()) << "a simulation moves no time";
    EXPECT_EQ(run->GetCurrentTime(), 0.0f);
    EXPECT_TRUE(heard.Heard().empty()) << "a simulation fires no \"OnFired\"";
    EXPECT_EQ(run->IsForward(), !c.backward) << "the direction set stays set";
}

const SSimulationCase kSimulationCases[] = {
    {"OnceThrough", false, false, {"fake OnPlay_Run", "fake OnEnd_Run"}},
    {"LoopingFiresOnLoopNotOnEnd", true, false, {"fake OnPlay_Run", "fake OnLoop_Run"}},
    {"BackwardFiresOnPlayBackward", false, true, {"fake OnPlayBackward_Run", "fake OnEnd_Run"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SimulatedPlayAnimation, ::testing::ValuesIn(kSimulationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimActions, AnAnimationObjectIsStretchedAndPlayedThroughItsScenario) {
    LoadWith("CPlayAnimationAction", "", [](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
        auto animation = Make<CHierarchyObject>(h, scene, "CAnimationObject", "Animation");
        ASSERT_TRUE(animation);
        LinkTo(*animation, "Scenario", Child(scene, "Run"));
        LinkTo(a, "Target", animation);
        SetText(a, "Set time", "1");
        SetText(a, "Time", "3");
    });
    auto animation = world.Find<CAnimationObject>("Animation");
    ASSERT_TRUE(animation && animation->GetScenario() == run);
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_TRUE(run->IsPlaying());
    EXPECT_EQ(KeyTimes(run), (std::vector<float>{0.0f, 3.0f}));

    run->Stop();
    AnimJournal().clear();
    EXPECT_TRUE(Simulate());
    EXPECT_FALSE(run->IsPlaying());
}

TEST_F(AnimActions, APanelPlaysAndIgnoresDirectionAndTime) {
    world.Write("strip.png", ZarnelTest::SolidPng(16 * 4, 8, 0xFF00FF00u));
    world.Write("walk.morlimage", ZarnelTest::StripAnimation("strip.png", 4, "10"));
    LoadWith("CPlayAnimationAction", "", [](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
        auto panel = Make<CHierarchyObject>(h, scene, "CPanel", "Walker");
        ASSERT_TRUE(panel);
        SetText(*panel, "Texture Name", "walk.morlimage");
        LinkTo(a, "Target", panel);
        SetText(a, "Set direction", "1");
        SetText(a, "Backward", "1");
        SetText(a, "Set time", "1");
        SetText(a, "Time", "0");
    });
    auto panel = world.Find<CPanel>("Walker");
    ASSERT_TRUE(panel && panel->GetImage());
    const float duration = panel->GetAnimationDuration();
    ASSERT_EQ(panel->GetFrameCount(), 4);

    EXPECT_TRUE(Simulate()) << "a panel has nothing to simulate, and the answer is still true";
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_EQ(panel->GetAnimationDuration(), duration);
    world.Frames(1, 0.25f);
    EXPECT_EQ(panel->GetImage()->GetAnimationFrame(), 2) << "forward, at its own pace";
}

TEST_F(AnimActions, AFlightFliesItsObjectToItsEnd) {
    LoadWith("CPlayAnimationAction", "", [](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
        auto bird = Make<CHierarchyObject2D>(h, scene, "CWidget", "Bird");
        auto nest = Make<CHierarchyObject2D>(h, scene, "CWidget", "Nest");
        auto flight = Make<CHierarchyObject>(h, scene, "CFlight", "Flight");
        ASSERT_TRUE(bird && nest && flight);
        nest->SetPosition(vec2{300.0f, 200.0f});
        LinkTo(*flight, "Target Object2D", bird);
        LinkTo(*flight, "End Position Object2D", nest);
        SetText(*flight, "Type Value", "0.5");
        LinkTo(a, "Target", flight);
    });
    auto bird = world.Find<CHierarchyObject2D>("Bird");
    ASSERT_TRUE(bird);
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    world.Frames(6, 0.1f);
    EXPECT_NEAR(bird->GetPositionAbsolute().x, 300.0f, 1e-3f);
    EXPECT_NEAR(bird->GetPositionAbsolute().y, 200.0f, 1e-3f);
}

TEST_F(AnimActions, OtherTargetsAndMissingOnesAreNotPlayed) {
    for (const char* target : {"Sprite", "", "Gone"}) {
        SCOPED_TRACE(target);
        LoadWith("CPlayAnimationAction", "", [&](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
            if (std::string(target) == "Sprite") LinkTo(a, "Target", Child(scene, "Sprite"));
            if (std::string(target) == "Gone") {
                auto gone = Make<CHierarchyObject>(h, scene, "CScenario", "Gone");
                LinkTo(a, "Target", gone);
                h.DestroyObject(*gone->GetGuid());
            }
        });
        EXPECT_FALSE(Fire());
        EXPECT_EQ(Simulate(), std::string(target) == "Sprite") << "a resolved target simulates as true";
        EXPECT_TRUE(heard.Heard().empty());
        EXPECT_TRUE(AnimJournal().empty());
        heard.Clear();
    }
}

TEST_F(AnimActions, FillTimeCopiesTheScenarioDurationIntoTime) {
    LoadWith("CPlayAnimationAction", "Target", {});
    std::shared_ptr<IProperty> fill = action->FindProperty("Fill Time", "");
    ASSERT_TRUE(fill);
    FieldPtr field = action->GetClassTypeInfo()->FindField("Fill Time");
    ASSERT_TRUE(field);
    action->OnPropertyChange(field);
    EXPECT_EQ(action->FindProperty("Time", "")->GetFloat(), 2.0f);
    // Another field's change leaves "Time" alone.
    action->FindProperty("Time", "")->SetFloat(7.0f);
    action->OnPropertyChange(action->GetClassTypeInfo()->FindField("Set time"));
    EXPECT_EQ(action->FindProperty("Time", "")->GetFloat(), 7.0f);
}

struct SStopCase {
    const char* name;
    bool looped;
    bool jumpToEnd;
    float rotation;  // the sprite's rotation afterwards
    Lines journal;   // after the first half second of the run
};

class StopAnimOnScenario : public AnimActions, public ::testing::WithParamInterface<SStopCase> {};

TEST_P(StopAnimOnScenario, StopsWhereItIsOrAtTheEnd) {
    const SStopCase& c = GetParam();
    LoadWith("CStopAnimAction", "Scenario", [&](CHierarchy&, const HierarchyObjectPtr& scene, CRttiClass& a) {
        SetText(a, "Jump To End", c.jumpToEnd ? "1" : "0");
        SetText(*Child(scene, "Run"), "Auto loop", c.looped ? "1" : "0");
    });
    run->Play();
    world.Frames(1, 0.5f);
    AnimJournal().clear();
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_FALSE(run->IsPlaying());
    EXPECT_NEAR(RotationOf(sprite), c.rotation, 1e-4f);
    EXPECT_EQ(AnimJournal(), c.journal);
    EXPECT_EQ(run->IsLooped(), c.looped) << "the loop setting comes back";
    world.Frames(4, 0.5f);
    EXPECT_NEAR(RotationOf(sprite), c.rotation, 1e-4f) << "stopped for good";
}

const SStopCase kStopCases[] = {
    {"Where it is", false, false, 0.5f, {}},
    {"AtTheEnd", false, true, 2.0f, {"fire OnEnd_Run"}},
    {"ALoopingOneEndsInsteadOfLooping", true, true, 2.0f, {"fire OnEnd_Run"}},
    {"ALoopingOneWhereItIs", true, false, 0.5f, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StopAnimOnScenario, ::testing::ValuesIn(kStopCases), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

TEST_F(AnimActions, StopAnimOnAPanelEndsOnItsLastFrame) {
    world.Write("strip.png", ZarnelTest::SolidPng(16 * 4, 8, 0xFF00FF00u));
    world.Write("walk.morlimage", ZarnelTest::StripAnimation("strip.png", 4, "10"));
    for (bool jump : {false, true}) {
        SCOPED_TRACE(jump);
        LoadWith("CStopAnimAction", "", [&](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
            auto panel = Make<CHierarchyObject>(h, scene, "CPanel", "Walker");
            SetText(*panel, "Texture Name", "walk.morlimage");
            Make<CAnimNoteAction>(h, panel->GetObjectSelf(), "OnEnd_Walker");
            LinkTo(a, "Scenario", panel);
            SetText(a, "Jump To End", jump ? "1" : "0");
        });
        auto panel = world.Find<CPanel>("Walker");
        ASSERT_TRUE(panel && panel->GetImage());
        TriggerLog panelHeard;
        ASSERT_TRUE(panelHeard.Listen(panel, {"OnEnd"}));
        panel->Play();
        world.Frames(1, 0.15f);
        EXPECT_TRUE(Fire());
        EXPECT_FALSE(panel->IsPlaying());
        EXPECT_EQ(panel->GetImage()->GetAnimationFrame(), jump ? 3 : 1);
        EXPECT_EQ(panelHeard.Heard(), jump ? Lines{"Walker.OnEnd"} : Lines{});
        EXPECT_EQ(AnimJournal(), jump ? Lines{"fire OnEnd_Walker"} : Lines{});
        heard.Clear();
    }
}

TEST_F(AnimActions, StopAnimToTheEndOfAPanelWithoutFramesStillEndsIt) {
    LoadWith("CStopAnimAction", "", [](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
        auto panel = Make<CHierarchyObject>(h, scene, "CPanel", "Blank");
        Make<CAnimNoteAction>(h, panel->GetObjectSelf(), "OnEnd_Blank");
        LinkTo(a, "Scenario", panel);
        SetText(a, "Jump To End", "1");
    });
    auto panel = world.Find<CPanel>("Blank");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->GetFrameCount(), 0);
    TriggerLog panelHeard;
    ASSERT_TRUE(panelHeard.Listen(panel, {"OnEnd"}));
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_EQ(panelHeard.Heard(), Lines{"Blank.OnEnd"});
    EXPECT_EQ(AnimJournal(), Lines{"fire OnEnd_Blank"});
}

TEST_F(AnimActions, StopAnimRefusesOtherAndMissingTargets) {
    LoadWith("CStopAnimAction", "", [](CHierarchy&, const HierarchyObjectPtr& scene, CRttiClass& a) {
        LinkTo(a, "Scenario", Child(scene, "Sprite"));
    });
    EXPECT_FALSE(Fire());
    SetText(*action, "Scenario", "");
    EXPECT_FALSE(Fire());
    EXPECT_TRUE(heard.Heard().empty());
}

TEST_F(AnimActions, JumpToAnimationTimeSetsThePanelsTime) {
    world.Write("strip.png", ZarnelTest::SolidPng(16 * 4, 8, 0xFF00FF00u));
    world.Write("walk.morlimage", ZarnelTest::StripAnimation("strip.png", 4, "10"));
    LoadWith("CJumpToAnimationTimeAction", "", [](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
        auto panel = Make<CHierarchyObject>(h, scene, "CPanel", "Walker");
        SetText(*panel, "Texture Name", "walk.morlimage");
        LinkTo(a, "Target", panel);
        SetText(a, "Time to set", "0.25");
    });
    auto panel = world.Find<CPanel>("Walker");
    ASSERT_TRUE(panel && panel->GetImage());
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_EQ(panel->GetImage()->GetAnimationFrame(), 2);
    SetText(*action, "Target", "");
    EXPECT_FALSE(Fire());
}

struct STimeCase {
    const char* name;
    bool looped;
    const char* time;
    float current;  // the scenario's time afterwards
    bool atEnd;     // the tracks stand at their end
    Lines journal;
};

class SetScenarioTime : public AnimActions, public ::testing::WithParamInterface<STimeCase> {};

TEST_P(SetScenarioTime, PutsTheTracksAtTheTimeAndEndsAtTheEnd) {
    const STimeCase& c = GetParam();
    LoadWith("CSetScenarioTimeAction", "Target", [&](CHierarchy&, const HierarchyObjectPtr& scene, CRttiClass& a) {
        SetText(a, "Time", c.time);
        SetText(*Child(scene, "Run"), "Auto loop", c.looped ? "1" : "0");
    });
    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_EQ(run->GetCurrentTime(), c.current);
    if (c.atEnd) EXPECT_NEAR(RotationOf(sprite), 2.0f, 1e-4f);
    EXPECT_EQ(AnimJournal(), c.journal);
}

const STimeCase kTimeCases[] = {
    {"Within", false, "1.5", 1.5f, false, {}},
    {"NegativeCountsAsZero", false, "-3", 0.0f, false, {}},
    {"AtTheEnd", false, "2", 2.0f, true, {"fire OnEnd_Run"}},
    {"PastTheEndOfALoop", true, "9", 2.0f, true, {"fire OnLoop_Run"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SetScenarioTime, ::testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimActions, SetScenarioTimeWithoutAScenarioIsNotFired) {
    LoadWith("CSetScenarioTimeAction", "", {});
    EXPECT_FALSE(Fire());
    EXPECT_TRUE(heard.Heard().empty());
}

// Without an inventory, over the engine's cursor service (its simulator side,
// which shows every request): a stop-motion panel as the cursor animation.
TEST_F(AnimActions, ACursorAnimationOnAPanelPlaysUnlessThePanelPlaysAlready) {
    // The service the process had comes back however the test ends.
    struct SCursorRestore {
        std::shared_ptr<ICursor> previous = GetCursor();
        ~SCursorRestore() { SetCursor(previous); }
    } restore;
    auto cursor = std::make_shared<CCursor>(std::make_shared<iPhoneSimulatorCursorImpl>());
    SetCursor(cursor);
    world.Write("strip.png", ZarnelTest::SolidPng(16 * 4, 8, 0xFF00FF00u));
    world.Write("walk.morlimage", ZarnelTest::StripAnimation("strip.png", 4, "10"));
    LoadWith("CPlayCursorAnimationAction", "", [](CHierarchy& h, const HierarchyObjectPtr& scene, CRttiClass& a) {
        auto panel = Make<CHierarchyObject>(h, scene, "CPanel", "Walker");
        SetText(*panel, "Texture Name", "walk.morlimage");
        LinkTo(a, "Target", panel);
        SetText(a, "Block screen", "0");
    });
    auto panel = world.Find<CPanel>("Walker");
    auto cursorAction = rtti_pointer_cast<CPlayCursorAnimationAction>(action);
    ASSERT_TRUE(panel && panel->GetFrameCount() == 4 && cursorAction);
    constexpr int kKey = CPlayCursorAnimationAction::kCursorRequestKey;

    panel->Play();
    EXPECT_FALSE(Fire()) << "a panel that plays already is refused";
    EXPECT_TRUE(cursor->IsCursorVisible(kKey));
    EXPECT_FALSE(cursorAction->IsPlaying());
    panel->Stop();

    EXPECT_TRUE(Fire());
    EXPECT_EQ(heard.Heard(), Lines{"Act.OnFired"});
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_TRUE(cursorAction->IsPlaying());
    EXPECT_FALSE(cursor->IsCursorVisible(kKey));
    world.Frames(6, 0.1f);
    EXPECT_FALSE(panel->IsPlaying());
    EXPECT_FALSE(cursorAction->IsPlaying()) << "the panel's \"OnEnd\" ends it";
    EXPECT_TRUE(cursor->IsCursorVisible(kKey));

    // The simulation starts a panel that does not play, and nothing else.
    heard.Clear();
    EXPECT_TRUE(Simulate());
    EXPECT_TRUE(panel->IsPlaying());
    EXPECT_TRUE(cursor->IsCursorVisible(kKey));
    EXPECT_FALSE(cursorAction->IsPlaying());
    EXPECT_TRUE(heard.Heard().empty());
}

}  // namespace
}  // namespace animactiontest

// The animation object over real panels with a stop-motion image and over a
// real scenario, loaded from a map the engine's writer saved: playing with
// the panel of the direction shown, the direction change that mirrors the
// time, seeking backward without a backward panel, the end and loop of what
// plays surfacing as the object's own events, the simulated playback, and
// the warnings of its refusals.

#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/GameObjects/Visual/Animation/AnimationWorld.h"

#include <gtest/gtest.h>

namespace animtest {
namespace {

using Lines = std::vector<std::string>;

int PanelFrame(const std::shared_ptr<zk::CPanel>& panel) { return panel->GetImage()->GetAnimationFrame(); }

// A door animated by two panels, "Open" forward and "Close" backward, with
// recording actions on its four events.
class ANPanelDoor : public ::testing::Test {
protected:
    void Build(bool withBackward) {
        zk::HierarchyObjectPtr open = world.AddPanel("Open");
        zk::HierarchyObjectPtr close = withBackward ? world.AddPanel("Close") : nullptr;
        zk::HierarchyObjectPtr door = world.Add("CAnimationObject", "Door");
        ASSERT_TRUE(door);
        ASSERT_TRUE(world.Link(door, "Forward Anim Panel", open));
        if (close) ASSERT_TRUE(world.Link(door, "Backward Anim Panel", close));
        for (const char* event : {"OnPlay", "OnPlayBackward", "OnEnd", "OnLoop"}) world.Record(door, event, "Door");
        ASSERT_TRUE(world.Load());
        object = world.Find<zk::CAnimationObject>("Door");
        forward = world.Find<zk::CPanel>("Open");
        backward = world.Find<zk::CPanel>("Close");
        ASSERT_TRUE(object && forward && forward->GetImage());
        if (withBackward) ASSERT_TRUE(backward && backward->GetImage());
        world.Listen("Door", "OnEnd", "trigger OnEnd");
        world.Listen("Door", "OnLoop", "trigger OnLoop");
        AnimJournal().clear();
    }

    AnimationWorld world;
    actiontest::LogLines log;
    std::shared_ptr<zk::CAnimationObject> object;
    std::shared_ptr<zk::CPanel> forward;
    std::shared_ptr<zk::CPanel> backward;
};

TEST_F(ANPanelDoor, PlayShowsThePanelOfTheDirectionAndFiresOnPlayOnce) {
    Build(true);
    EXPECT_TRUE(object->IsForward()) << "a loaded object starts forward";
    object->Play();
    EXPECT_TRUE(object->IsPlaying());
    EXPECT_TRUE(forward->IsPlaying());
    EXPECT_TRUE(forward->IsVisible());
    EXPECT_FALSE(backward->IsVisible());
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Door"}));

    object->Play();
    EXPECT_EQ(log.Count('w', "Animation already playing"), 1u);
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Door"})) << "a refused play fires nothing";

    world.Frames(1, 0.25f);
    EXPECT_NEAR(object->GetCurrentTime(), 0.2f, 1e-5f) << "the update follows the panel's time";
    EXPECT_NEAR(object->GetDuration(), kAnimSeconds, 1e-5f);
    float remaining = 0.0f;
    EXPECT_FALSE(object->IsBusy(remaining)) << "an animation object never holds up the game";
}

TEST_F(ANPanelDoor, TheEndOfThePlayingPanelIsTheObjectsEndAndTheTimeStaysReadable) {
    Build(true);
    object->Play();
    world.Frames(7, 0.1f);
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Door", "trigger OnEnd", "action OnEnd_Door"}));
    EXPECT_FALSE(object->IsPlaying());
    world.Frames(1, 0.1f);
    EXPECT_TRUE(object->IsStopped());
    EXPECT_NEAR(object->GetCurrentTime(), kAnimSeconds, 1e-5f);
}

TEST_F(ANPanelDoor, AFastForwardPassLeavesTheRecordedTimeAlone) {
    Build(true);
    object->Play();
    world.Loaded()->FastForward(1);
    EXPECT_FALSE(forward->IsPlaying()) << "the pass ends the panel";
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Door", "trigger OnEnd", "action OnEnd_Door"}));
    EXPECT_EQ(object->GetCurrentTime(), 0.0f) << "not followed during the pass";
    EXPECT_FALSE(object->IsStopped());
    world.Frames(1, 0.01f);
    EXPECT_NEAR(object->GetCurrentTime(), kAnimSeconds, 1e-5f);
    EXPECT_TRUE(object->IsStopped());
}

TEST_F(ANPanelDoor, SimulatedPlayWithoutAScenarioOnlyAsksThePanel) {
    Build(true);
    object->FakePlay();
    EXPECT_FALSE(forward->IsPlaying());
    EXPECT_TRUE(AnimJournal().empty()) << "no \"OnPlay\" actions without a scenario";
}

TEST_F(ANPanelDoor, ALoopOfThePanelIsTheObjectsLoop) {
    Build(true);
    object->SetLooped(true);
    EXPECT_TRUE(forward->IsLooped());
    EXPECT_FALSE(backward->IsLooped()) << "only the active panel's flag changes";
    object->Play();
    world.Frames(7, 0.1f);
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Door", "trigger OnLoop", "action OnLoop_Door"}));
    EXPECT_TRUE(object->IsPlaying());
}

TEST_F(ANPanelDoor, ADirectionChangeMirrorsTheTimeAndSwapsThePanels) {
    Build(true);
    object->Play();
    world.Frames(1, 0.25f);
    ASSERT_NEAR(object->GetCurrentTime(), 0.2f, 1e-5f);
    AnimJournal().clear();

    object->ChangeDirection();
    EXPECT_FALSE(object->IsForward());
    EXPECT_NEAR(object->GetCurrentTime(), kAnimSeconds - 0.2f, 1e-5f) << "the same point, from the other end";
    EXPECT_TRUE(backward->IsPlaying());
    EXPECT_TRUE(backward->IsVisible());
    EXPECT_FALSE(forward->IsPlaying());
    EXPECT_FALSE(forward->IsVisible());
    EXPECT_EQ(PanelFrame(backward), 2);
    EXPECT_FALSE(backward->IsPaused()) << "a running animation keeps running";

    object->Pause();
    EXPECT_TRUE(backward->IsPaused());
    object->ChangeDirection();
    EXPECT_TRUE(object->IsForward());
    EXPECT_TRUE(forward->IsPlaying());
    EXPECT_TRUE(forward->IsPaused()) << "a paused animation stays paused";
    EXPECT_FALSE(backward->IsPlaying());
    EXPECT_NEAR(object->GetCurrentTime(), 0.2f, 1e-5f);
    EXPECT_TRUE(AnimJournal().empty()) << "a direction change fires no play events";
}

TEST_F(ANPanelDoor, BackwardWithoutABackwardPanelSeeksTheForwardPanelFromTheEnd) {
    Build(true);
    object->SetDirection(false);
    ASSERT_FALSE(object->IsForward());
    object->Stop();
    object->SetPanel(forward);
    ASSERT_FALSE(object->GetBackwardPanel());
    EXPECT_EQ(object->GetActivePanel(), forward);

    struct Case {
        float time;
        int frame;
    };
    for (const Case& c : {Case{0.15f, 4}, Case{0.35f, 2}, Case{0.55f, 0}}) {
        SCOPED_TRACE(c.time);
        object->SetCurrentTime(c.time);
        EXPECT_EQ(PanelFrame(forward), c.frame) << "seeks duration - t";
    }
    forward->SetVisible(false);
    object->Play();
    EXPECT_TRUE(forward->IsPlaying());
    EXPECT_TRUE(forward->IsVisible());
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlayBackward_Door"}));
}

TEST_F(ANPanelDoor, RefusalsWarnAndChangeNothing) {
    Build(false);
    object->ChangeDirection();
    EXPECT_TRUE(object->IsForward());
    EXPECT_EQ(log.Count('w', "Change Direction not posible in " + object->GetPath() +
                                 " because 'backward panel' is not configured"),
              1u);
    object->PlayBackward();
    EXPECT_TRUE(object->IsForward()) << "backward needs a backward panel";
    EXPECT_EQ(log.Count('w', "Change Direction not posible in " + object->GetPath() +
                                 " because 'backward panel' is not configured"),
              2u);
    AnimJournal().clear();
    object->Stop();
    object->Replay();
    EXPECT_EQ(log.Count('w', "Replay can only be used wit animations which are already playing"), 1u);
    EXPECT_TRUE(AnimJournal().empty());
}

TEST_F(ANPanelDoor, SetDurationReachesBothPanelsAndReplayGoesBackToTheStart) {
    Build(true);
    object->SetDuration(1.2f);
    EXPECT_NEAR(forward->GetAnimationDuration(), 1.2f, 1e-4f);
    EXPECT_NEAR(backward->GetAnimationDuration(), 1.2f, 1e-4f) << "the inactive panel too";
    object->SetDuration(0.0f);
    EXPECT_EQ(log.Count('e', "Trying to set incorrect animation duration 0.000000 in: " + forward->GetPath()), 1u);
    object->Play();
    world.Frames(1, 0.5f);
    ASSERT_GT(PanelFrame(forward), 0);
    object->Replay();
    EXPECT_EQ(PanelFrame(forward), 0);
    EXPECT_NEAR(object->GetCurrentTime(), 0.0f, 1e-5f);
}

TEST(ANEmptyObject, PlayWithNothingToPlayOnlyFiresItsActionsEachTime) {
    AnimationWorld world;
    zk::HierarchyObjectPtr lone = world.Add("CAnimationObject", "Lone");
    world.Record(lone, "OnPlay", "Lone");
    ASSERT_TRUE(world.Load());
    auto object = world.Find<zk::CAnimationObject>("Lone");
    ASSERT_TRUE(object);
    object->Play();
    object->Play();
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Lone", "action OnPlay_Lone"}));
    EXPECT_FALSE(object->IsPlaying());
    EXPECT_FALSE(object->IsPaused());
    EXPECT_FALSE(object->IsLooped());
    EXPECT_EQ(object->GetDuration(), 0.0f);
}

// A lid animated by a scenario of 0.5 s; the panel "Lid" is its forward
// panel and the scenario's target.
class ANScenarioLid : public ::testing::Test {
protected:
    void SetUp() override {
        zk::HierarchyObjectPtr lid = world.AddPanel("Lid");
        zk::HierarchyObjectPtr scenario = world.AddScenario("Lift", lid, 0.5f);
        zk::HierarchyObjectPtr object = world.Add("CAnimationObject", "Chest");
        ASSERT_TRUE(world.Link(object, "Scenario", scenario));
        ASSERT_TRUE(world.Link(object, "Forward Anim Panel", lid));
        for (const char* event : {"OnPlay", "OnPlayBackward", "OnEnd", "OnLoop"}) {
            world.Record(object, event, "Chest");
            world.Record(scenario, event, "Lift");
        }
        ASSERT_TRUE(world.Load());
        chest = world.Find<zk::CAnimationObject>("Chest");
        lift = world.Find<zk::CScenario>("Lift");
        panel = world.Find<zk::CPanel>("Lid");
        ASSERT_TRUE(chest && lift && panel);
        world.Listen("Chest", "OnEnd", "trigger OnEnd");
        AnimJournal().clear();
    }

    AnimationWorld world;
    actiontest::LogLines log;
    std::shared_ptr<zk::CAnimationObject> chest;
    std::shared_ptr<zk::CScenario> lift;
    std::shared_ptr<zk::CPanel> panel;
};

TEST_F(ANScenarioLid, TheScenarioPlaysAndItsEndIsTheObjectsEnd) {
    chest->Play();
    EXPECT_TRUE(lift->IsPlaying());
    EXPECT_FALSE(panel->IsPlaying()) << "with a scenario the panels are not played";
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Lift", "action OnPlay_Chest"}));
    world.Frames(1, 0.25f);
    EXPECT_NEAR(chest->GetCurrentTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(panel->GetWidth(), 50.0f, 1e-3f);
    AnimJournal().clear();
    world.Frames(2, 0.25f);
    EXPECT_EQ(AnimJournal(), (Lines{"trigger OnEnd", "action OnEnd_Chest", "action OnEnd_Lift"}));
}

TEST_F(ANScenarioLid, ADirectionChangeTurnsTheScenarioAndSeeksMirrorTheTime) {
    chest->Play();
    world.Frames(1, 0.1f);
    chest->SetDirection(false);
    EXPECT_FALSE(chest->IsForward());
    EXPECT_FALSE(lift->IsForward());
    chest->SetCurrentTime(0.125f);
    EXPECT_NEAR(lift->GetCurrentTime(), 0.375f, 1e-5f);
    EXPECT_NEAR(panel->GetWidth(), 75.0f, 1e-3f) << "the tracks show the seeked time";
    EXPECT_NEAR(chest->GetCurrentTime(), 0.375f, 1e-5f);
}

TEST_F(ANScenarioLid, SimulatedPlayFiresThePlayAndEndActionsWithoutPlaying) {
    chest->FakePlay();
    EXPECT_FALSE(lift->IsPlaying());
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Chest", "action OnPlay_Lift", "action OnEnd_Lift"}));
    AnimJournal().clear();
    chest->SetLooped(true);
    EXPECT_TRUE(lift->IsLooped());
    chest->FakePlay();
    EXPECT_EQ(AnimJournal(), (Lines{"action OnPlay_Chest", "action OnPlay_Lift", "action OnLoop_Lift"}));
}

}  // namespace
}  // namespace animtest

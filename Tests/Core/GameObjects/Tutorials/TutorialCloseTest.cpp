// Closing a tutorial: in the current map it fades out and then commits (or
// rolls back, and shows again while its conditions hold); in a map that is
// not the current one it hides at once without its hide and commit events.
// Leaving and entering its location while it is shown takes the input
// restriction away and back; "Tutorial finished" survives the game's save.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tttest {
namespace {

using Lines = std::vector<std::string>;

TEST(TtClose, AfterItsFadeATutorialCommitsOrRollsBack) {
    for (bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "marked finished" : "not marked");
        mgkit::World world(TtWorldOptions());
        auto tutorial = AddTutorial(world.RoomScene(), "Tutorial", "CTutorialObject", 0.5f);
        ASSERT_TRUE(tutorial);
        auto outsider = AddTarget(world.RoomScene(), "Outsider", {600, 600});
        AddConditionBox(*tutorial, world.RoomScene(), "Ready");
        RecordTutorial(*tutorial);
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CTutorialObject>("Tutorial");
        ASSERT_TRUE(live);
        ListenToTutorial(world, live);
        world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
        world.Advance(1.0f);
        ASSERT_TRUE(live->IsVisible());
        mgkit::Journal::Clear();

        live->CloseTutorial(finished);
        EXPECT_EQ(live->IsFinished(), finished) << "marked at once";
        EXPECT_TRUE(live->IsVisible()) << "fading out";
        EXPECT_EQ(Heard("Tutorial"), Lines{});
        EXPECT_TRUE(zk::CTutorialObject::IsAnyTutorialActive());
        world.Find<zk::CCheckbox>("Ready")->SetChecked(false);
        world.Advance(1.0f);
        EXPECT_FALSE(live->IsVisible());
        EXPECT_EQ(Heard("Tutorial"),
                  (Lines{"trigger OnTutorialDeactivate", "action OnTutorialDeactivate", "action OnHide",
                         "trigger OnTutorialHide", finished ? "action OnCommit" : "action OnRollBack"}));
        EXPECT_EQ(world.Log().Count(live->GetPath() + ": Closing tutorial"), 1u);
        EXPECT_EQ(world.Log().Count(live->GetPath() + ": Closed and hidden tutorial"), 1u);
        EXPECT_TRUE(world.IsAdmitted(*world.Find<zk::CWidget>("Outsider")));
        EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());

        // Its conditions hold again: a rolled-back tutorial shows again.
        mgkit::Journal::Clear();
        world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
        world.Advance(1.0f);
        EXPECT_EQ(live->IsVisible(), !finished);
        EXPECT_EQ(Heard("Tutorial").size(), finished ? 0u : 4u);
        if (!finished) live->CloseTutorial(true);
        ASSERT_TRUE(outsider);
    }
}

TEST(TtClose, OutsideTheCurrentMapATutorialHidesAtOnceWithoutItsHideEvents) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.HallScene(), "Tutorial", "CTutorialObject", 0.5f);
    ASSERT_TRUE(tutorial);
    RecordTutorial(*tutorial);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial", mgkit::kHall);
    ASSERT_TRUE(live);
    ListenToTutorial(world, live);
    EXPECT_FALSE(live->IsVisible()) << "the hall is not played";
    live->ShowTutorial();
    EXPECT_TRUE(live->IsVisible()) << "shown by a call, wherever it is";
    mgkit::Journal::Clear();

    live->CloseTutorial(true);
    EXPECT_FALSE(live->IsVisible()) << "no fade";
    EXPECT_TRUE(live->IsFinished());
    EXPECT_EQ(Heard("Tutorial"), (Lines{"trigger OnTutorialDeactivate", "action OnTutorialDeactivate"}));
    world.Advance(1.0f);
    EXPECT_EQ(Heard("Tutorial").size(), 2u) << "no hide, commit or roll-back later either";
    EXPECT_EQ(world.Log().Count(live->GetPath() + ": Closed and hidden tutorial"), 0u);

    // A tutorial that is not shown only takes the mark.
    mgkit::Journal::Clear();
    live->m_TutorialFinished = false;
    live->CloseTutorial(true);
    EXPECT_TRUE(live->IsFinished());
    EXPECT_EQ(Heard("Tutorial"), Lines{});
}

TEST(TtClose, LeavingAndEnteringTheLocationTakesTheRestrictionAwayAndBack) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    auto target = AddTarget(world.RoomScene(), "Target", {100, 100});
    auto outsider = AddTarget(world.RoomScene(), "Outsider", {300, 100});
    ASSERT_TRUE(tutorial && target && outsider);
    mgkit::AddReference(*tutorial, "Targets", *target);
    RecordTutorial(*tutorial);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    auto liveOutsider = world.Find<zk::CWidget>("Outsider");
    ASSERT_TRUE(live && live->IsVisible() && liveOutsider);
    ListenToTutorial(world, live);
    EXPECT_FALSE(world.IsAdmitted(*liveOutsider));
    mgkit::Journal::Clear();

    ASSERT_TRUE(world.Leave());
    EXPECT_TRUE(live->IsVisible()) << "still shown";
    EXPECT_NE(world.ActiveFilterName(), "TUTORIAL");
    EXPECT_TRUE(world.IsAdmitted(*liveOutsider));
    EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());
    EXPECT_EQ(Heard("Tutorial"), (Lines{"trigger OnTutorialDeactivate", "action OnTutorialDeactivate"}));

    mgkit::Journal::Clear();
    ASSERT_TRUE(world.Enter(mgkit::kRoom));
    EXPECT_EQ(Heard("Tutorial"), (Lines{"trigger OnTutorialActivate", "action OnTutorialActivate"}));
    EXPECT_FALSE(world.IsAdmitted(*liveOutsider));
    EXPECT_EQ(zk::CTutorialObject::GetActiveTutorial(), live);
    // The target is connected again.
    mgkit::Journal::Clear();
    world.Click(*world.Find<zk::CWidget>("Target"));
    EXPECT_EQ(Heard("Tutorial"), (Lines{"action OnClickTarget1"}));
    live->CloseTutorial(true);
}

TEST(TtClose, AFinishedTutorialStaysFinishedAfterTheGameIsSavedAndLoaded) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    ASSERT_TRUE(live && live->IsVisible());
    live->CloseTutorial(true);
    world.Frames(2);
    ASSERT_FALSE(live->IsVisible());
    auto loaded = world.SaveAndReload(live);
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded.get(), live.get()) << "a fresh object";
    world.Frames(3);
    EXPECT_TRUE(loaded->IsFinished());
    EXPECT_FALSE(loaded->IsVisible()) << "its empty conditions hold, but it is done";
}

}  // namespace
}  // namespace tttest

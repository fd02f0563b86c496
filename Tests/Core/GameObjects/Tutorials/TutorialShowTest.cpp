// When a tutorial shows itself: its activation conditions (all or any; an
// empty list holds), one tutorial at a time, a group the player skipped
// (never shown, finished, silent), the project's fast-forward and a map's
// fast-forward whose mode keeps tutorials as they are.

#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tttest {
namespace {

using Lines = std::vector<std::string>;

const Lines kTtShownLines = {"trigger OnTutorialActivate", "action OnTutorialActivate", "action OnShow",
                             "trigger OnTutorialShow"};

TEST(TtShow, TheConditionsCombineByAllOrAnyAndAnEmptyListHolds) {
    const struct {
        const char* name;
        bool all;
        int boxes;           // conditions under "Activate Conditions"
        bool first, second;  // the boxes ticked
        bool shown;
    } rows[] = {
        {"no conditions", true, 0, false, false, true},      {"all, both ticked", true, 2, true, true, true},
        {"all, one ticked", true, 2, true, false, false},    {"any, one ticked", false, 2, false, true, true},
        {"any, none ticked", false, 2, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        mgkit::World world(TtWorldOptions());
        auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
        ASSERT_TRUE(tutorial);
        mgkit::SetField(*tutorial, "All conditions must be true", row.all ? "true" : "false");
        for (int i = 0; i < row.boxes; ++i) {
            auto box = AddConditionBox(*tutorial, world.RoomScene(), "Box" + std::to_string(i));
            ASSERT_TRUE(box);
            box->SetChecked(i == 0 ? row.first : row.second);
        }
        RecordTutorial(*tutorial);
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CTutorialObject>("Tutorial");
        ASSERT_TRUE(live);
        world.Frame();
        EXPECT_EQ(live->IsVisible(), row.shown);
        EXPECT_EQ(zk::CTutorialObject::GetActiveTutorial() == live, row.shown);
        EXPECT_EQ(Heard("Tutorial"), row.shown ? (Lines{"action OnTutorialActivate", "action OnShow"}) : Lines{});
        EXPECT_FALSE(live->IsFinished());
        EXPECT_EQ(world.Log().Count(live->GetPath() + ": Show tutorial"), row.shown ? 1u : 0u);
        if (row.shown) live->CloseTutorial(true);
    }
}

TEST(TtShow, OfTwoTutorialsWhoseConditionsHoldTheSecondWaitsForTheFirst) {
    mgkit::World world(TtWorldOptions());
    auto first = AddTutorial(world.RoomScene(), "First");
    auto second = AddTutorial(world.RoomScene(), "Second");
    ASSERT_TRUE(first && second);
    auto box = AddConditionBox(*first, world.RoomScene(), "Ready");
    ASSERT_TRUE(box);
    auto otherBox = AddConditionBox(*second, world.RoomScene(), "AlsoReady");
    ASSERT_TRUE(otherBox);
    ASSERT_TRUE(world.Start());
    auto liveFirst = world.Find<zk::CTutorialObject>("First");
    auto liveSecond = world.Find<zk::CTutorialObject>("Second");
    ASSERT_TRUE(liveFirst && liveSecond);
    ListenToTutorial(world, liveFirst);
    ListenToTutorial(world, liveSecond);
    world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
    world.Find<zk::CCheckbox>("AlsoReady")->SetChecked(true);
    world.Frames(5);
    EXPECT_TRUE(liveFirst->IsVisible());
    EXPECT_FALSE(liveSecond->IsVisible()) << "waits while the first is active";
    EXPECT_EQ(Heard("Second"), Lines{});

    liveFirst->CloseTutorial(true);
    world.Frames(3);
    EXPECT_FALSE(liveFirst->IsVisible());
    EXPECT_TRUE(liveSecond->IsVisible()) << "shown once the first was deactivated";
    EXPECT_EQ(Heard("Second"), (Lines{"trigger OnTutorialActivate", "trigger OnTutorialShow"}));
    EXPECT_EQ(zk::CTutorialObject::GetActiveTutorial(), liveSecond);
    liveSecond->CloseTutorial(true);
}

TEST(TtShow, ATutorialOfASkippedGroupIsNeverShownAndCountsAsFinished) {
    for (bool groups : {true, false}) {
        SCOPED_TRACE(groups ? "with tutorial groups" : "without tutorial groups: the DEFAULT record");
        TtOptions options;
        options.groups = groups;
        mgkit::World world(TtWorldOptions(options));
        auto skipped = AddTutorial(world.RoomScene(), "Skipped");
        auto other = AddTutorial(world.RoomScene(), "Other");
        ASSERT_TRUE(skipped && other);
        mgkit::SetField(*other, "Tutorial Group", kHints);
        AddConditionBox(*skipped, world.RoomScene(), "SkippedReady");
        AddConditionBox(*other, world.RoomScene(), "OtherReady");
        RecordTutorial(*skipped);
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CTutorialObject>("Skipped");
        ASSERT_TRUE(live && world.Profile());
        ListenToTutorial(world, live);
        world.Profile()->SkipTutorialGroup(kIntro);
        world.Find<zk::CCheckbox>("SkippedReady")->SetChecked(true);
        world.Frames(3);
        EXPECT_FALSE(live->IsVisible());
        EXPECT_TRUE(live->IsFinished()) << "done without being seen";
        EXPECT_EQ(Heard("Skipped"), Lines{}) << "nothing fires";
        EXPECT_NE(world.ActiveFilterName(), "TUTORIAL");
        EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());

        // Another group: skipped too when the project has no groups (one
        // record stands for every tutorial then).
        auto liveOther = world.Find<zk::CTutorialObject>("Other");
        world.Find<zk::CCheckbox>("OtherReady")->SetChecked(true);
        world.Frames(3);
        EXPECT_EQ(liveOther->IsVisible(), groups);
        EXPECT_EQ(liveOther->IsFinished(), !groups);
        if (groups) liveOther->CloseTutorial(true);
    }
}

TEST(TtShow, WhileTheProjectFastForwardsATutorialFinishesWithoutShowing) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
    ASSERT_TRUE(tutorial);
    AddConditionBox(*tutorial, world.RoomScene(), "Ready");
    RecordTutorial(*tutorial);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    ASSERT_TRUE(live);
    ASSERT_TRUE(world.project->FastForward(nullptr, false));
    ASSERT_TRUE(world.project->IsFastForwarding());
    world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
    live->Update(world.Step());
    world.project->StopFastForward();
    EXPECT_FALSE(live->IsVisible());
    EXPECT_TRUE(live->IsFinished());
    EXPECT_EQ(Heard("Tutorial"), Lines{});
    world.Frames(3);
    EXPECT_FALSE(live->IsVisible()) << "a finished tutorial stays hidden";
}

TEST(TtShow, AMapFastForwardWithModeBitZeroLeavesTheTutorialAsItIs) {
    const struct {
        int mode;
        bool shown;
    } rows[] = {{1, false}, {3, false}, {8, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        mgkit::World world(TtWorldOptions());
        auto tutorial = AddTutorial(world.RoomScene(), "Tutorial");
        ASSERT_TRUE(tutorial);
        AddConditionBox(*tutorial, world.RoomScene(), "Ready");
        // Busy while it fades: the fast-forward then runs the map's update.
        ASSERT_TRUE(mgkit::AddPanel(world.RoomScene(), "Busy", {0, 0}, {10, 10}));
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CTutorialObject>("Tutorial");
        ASSERT_TRUE(live);
        world.Find<zk::CPanel>("Busy")->FadeOut(5.0f);
        world.Find<zk::CCheckbox>("Ready")->SetChecked(true);
        world.FastForward(mgkit::kRoom, row.mode);
        EXPECT_EQ(world.Log().Count(live->GetPath() + ": Show tutorial"), 1u) << "asked during the fast-forward";
        EXPECT_EQ(live->IsVisible(), row.shown);
        EXPECT_FALSE(live->IsFinished()) << "nothing changes";
        world.Frame();
        EXPECT_TRUE(live->IsVisible()) << "the next frame shows it";
        live->CloseTutorial(true);
    }
}

}  // namespace
}  // namespace tttest

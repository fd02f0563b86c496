// The kit's world itself: files written by the engine's writer and loaded
// into the real project, the manual clock, input through the low-level
// queue, the saves, and the recorders, on parts whose behaviour the kit
// does not own (panels, the project, the reporters).

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/ReportForwards.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>

namespace mgkit {
namespace {

WorldOptions NoHud() {
    WorldOptions options;
    options.hud = false;
    return options;
}

// A panel "Target" of 100 x 100 at (300, 300) of the room, whose "OnClick"
// actions record.
std::shared_ptr<zk::CPanel> AddTarget(World& world) {
    auto target = AddPanel(world.RoomScene(), "Target", {300, 300}, {100, 100});
    if (target) AddRecordActions(*target, {"OnClick"});
    return target;
}

// The target laid into the room and the world started: the loaded target,
// or empty when the start failed.
std::shared_ptr<zk::CPanel> StartWithTarget(World& world) {
    AddTarget(world);
    EXPECT_TRUE(world.Start());
    return world.IsStarted() ? world.Find<zk::CPanel>("Target") : nullptr;
}

TEST(KitWorld, StartsInTheRoomOfItsOwnProjectWithEveryMapLoaded) {
    World world(NoHud());
    AddTarget(world);
    ASSERT_TRUE(world.Start());
    EXPECT_EQ(world.Location(), kRoom);
    ASSERT_TRUE(world.Map(kRoom));
    EXPECT_EQ(world.project->GetCurrentHierarchy(), world.Map(kRoom));
    EXPECT_TRUE(world.Map(kHall)) << "the content's other map is loaded with it";
    EXPECT_TRUE(world.Find<zk::CPanel>("Target"));
    EXPECT_FALSE(world.Find<zk::CPanel>("Target", kHall));
    EXPECT_TRUE(world.Profile());
}

TEST(KitWorld, StartsInTheHallWhenAskedAndMovesBetweenTheLocations) {
    World world(NoHud());
    ASSERT_TRUE(world.Start(kHall));
    EXPECT_EQ(world.Location(), kHall);
    ASSERT_TRUE(world.Leave());
    EXPECT_EQ(world.Location(), kRoom);
    EXPECT_EQ(world.project->GetCurrentHierarchy(), world.Map(kRoom));
    EXPECT_FALSE(world.Enter("Nowhere"));
}

TEST(KitClock, AdvanceMovesTheGameTimeByWholeFramesOfTheStep) {
    WorldOptions options = NoHud();
    options.frameStep = 0.05f;
    World world(options);
    auto bar = AddPanel(world.RoomScene(), "Bar", {0, 0}, {0, 10});
    ASSERT_TRUE(bar);
    AddScenario(world.RoomScene(), "Grow", {{bar->GetObjectSelf(), "Width", {{0.0f, 0.0f}, {1.0f, 100.0f}}}});
    ASSERT_TRUE(world.Start());
    const int32_t before = world.GameTime();
    world.Advance(1.0f);
    EXPECT_EQ(world.GameTime() - before, 1000);
    world.Frame();
    EXPECT_EQ(world.GameTime() - before, 1050);
    // A scenario runs on the same frames.
    auto grow = world.Find<zk::CScenario>("Grow");
    ASSERT_TRUE(grow);
    grow->Play();
    world.Advance(0.5f);
    EXPECT_NEAR(world.Find<zk::CPanel>("Bar")->GetWidth(), 50.0f, 5.1f);
    int frames = 0;
    EXPECT_TRUE(world.RunUntil([&] { return ++frames > 3; }, 1.0f));
    EXPECT_FALSE(world.RunUntil([] { return false; }, 0.2f));
}

TEST(KitInput, AClickReachesTheWidgetUnderThePointerOnly) {
    World world(NoHud());
    auto target = StartWithTarget(world);
    ASSERT_TRUE(target);
    ASSERT_TRUE(world.ListenTo(target, {"OnMouseRightButtonDown"}));
    Journal::Clear();
    world.ClickAt({200, 200});
    EXPECT_TRUE(Journal::Texts().empty());
    world.Click(*target);
    EXPECT_EQ(world.Pointer().x, 350.0f);
    world.RightClick();
    EXPECT_EQ(Journal::Texts(),
              (std::vector<std::string>{"action OnClick Target", "trigger OnMouseRightButtonDown Target"}));
}

TEST(KitInput, ADragCarriesAPieceThatAllowsItAlongThePointer) {
    World world(NoHud());
    auto piece = AddPiece(world.RoomScene(), "Draggable", {300, 300}, {100, 100});
    ASSERT_TRUE(piece);
    piece->SetAllowDrag(true);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CMinigameObject>("Draggable");
    ASSERT_TRUE(live);
    world.Drag(*live, {650, 420});
    const zk::vec2 center = World::CenterOf(*live);
    EXPECT_NEAR(center.x, 650.0f, 60.0f);
    EXPECT_NEAR(center.y, 420.0f, 60.0f);
    EXPECT_EQ(world.Pointer().x, 650.0f);
}

TEST(KitRecorders, TheListenerRecordsTheTriggerItsSenderAndTheGameTime) {
    World world(NoHud());
    auto target = StartWithTarget(world);
    ASSERT_TRUE(target);
    ASSERT_TRUE(world.ListenTo(target, {"OnMouseLeftButtonDown", "OnMouseButtonUp"}));
    EXPECT_FALSE(world.ListenTo(target, {"No such trigger"}));
    world.Advance(0.5f);
    Journal::Clear();
    world.Click(*target);
    ASSERT_EQ(Journal::Texts("trigger"),
              (std::vector<std::string>{"trigger OnMouseLeftButtonDown Target", "trigger OnMouseButtonUp Target"}));
    EXPECT_EQ(Journal::Lines()[0].time, world.GameTime());
    // Dropped listeners hear nothing more.
    world.Listeners().Drop();
    Journal::Clear();
    world.Click(*target);
    EXPECT_TRUE(Journal::Texts("trigger").empty());
}

TEST(KitRecorders, TheReportersThePackAndTheAchievementEarWriteTheJournal) {
    World world(NoHud());
    AddTarget(world);
    ASSERT_TRUE(world.Start());
    Journal::Clear();
    ASSERT_TRUE(zk::GetEventReporter());
    zk::GetEventReporter()->ReportStartMG("Room.Puzzle");
    zk::GetEventReporter()->ReportFinishMG("Room.Puzzle", 1200);
    zk::GetEventReporter()->ReportSkipMG("Room.Puzzle", 0);
    zk::ReportCustomEvent("ce_minigamecomplete", "solve");
    zk::ReportMinigameLaunch("Room.Puzzle");
    zk::ReportMinigameEnd("Room.Puzzle");
    auto target = world.Find<zk::CPanel>("Target");
    zk::CHierarchyObject::NotifyAchievementResult(target->GetObjectSelf(), zk::EAchievementEvent::Finish,
                                                  zk::EAchievementEventAttribute::Skip,
                                                  zk::EAchievementCategory::Minigame, target->GetObjectSelf(), -1.0f);
    world.Frames(2);
    const std::vector<std::string> expected = {"report startmg Room.Puzzle",    "report finishmg Room.Puzzle = 1200",
                                               "report skipmg Room.Puzzle = 0", "custom ce_minigamecomplete = solve",
                                               "pack launch Room.Puzzle",       "pack end Room.Puzzle"};
    std::vector<std::string> heard = Journal::Texts();
    ASSERT_GE(heard.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 6), expected);
    EXPECT_EQ(Journal::Count("achievement Finish Skip Target = Minigame"), 1u);
}

TEST(KitRecorders, TheRecordersGoWithTheWorld) {
    const std::shared_ptr<zk::IEventReporter> before = zk::GetEventReporter();
    {
        World world(NoHud());
        EXPECT_NE(zk::GetEventReporter(), before);
    }
    EXPECT_EQ(zk::GetEventReporter(), before);
}

TEST(KitSave, SaveAndReloadGivesFreshObjectsWithTheirSavedFields) {
    World world(NoHud());
    auto target = StartWithTarget(world);
    ASSERT_TRUE(target);
    target->SetPosition({420, 310});
    SetField(*target, "Width", "64");
    auto fresh = world.SaveAndReload(target);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, target);
    EXPECT_EQ(world.Location(), kRoom);
    EXPECT_EQ(fresh->GetPosition().x, 420.0f);
    EXPECT_EQ(fresh->GetPosition().y, 310.0f);
    EXPECT_EQ(fresh->GetWidth(), 64.0f);
    EXPECT_EQ(world.Find<zk::CPanel>("Target"), fresh);
    // The clock goes on across the load.
    const int32_t before = world.GameTime();
    world.Advance(0.5f);
    EXPECT_EQ(world.GameTime() - before, 500);
}

TEST(KitReadBack, TheCursorLayersTheInputFilterAndTheLogReadBack) {
    World world(NoHud());
    auto target = StartWithTarget(world);
    ASSERT_TRUE(target);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(world.CursorLayer(8).Name.empty());
    cursor->SetCursor(8, "Pick Up");
    EXPECT_EQ(world.CursorLayer(8).Name, "Pick Up");
    cursor->RemoveCursor(8);
    EXPECT_TRUE(world.CursorLayer(8).Name.empty());

    zk::IActiveWidgetsFilter* filter = zk::GetInput()->GetWidgetsInputManager()->GetActiveWidgetsFilter();
    EXPECT_TRUE(world.IsAdmitted(*target));
    filter->AddBlockedClass("CPanel", zk::FilterMinigame);
    EXPECT_FALSE(world.IsAdmitted(*target));
    EXPECT_FALSE(world.ActiveFilterName().empty());
    filter->ClearFilter(zk::FilterMinigame);
    EXPECT_TRUE(world.IsAdmitted(*target));

    zk::LogWarning(__FILE__, __LINE__, "KitReadBack", 0, "kit read-back %d", 7);
    EXPECT_TRUE(world.Log().Has('w', "kit read-back 7"));
}

}  // namespace
}  // namespace mgkit

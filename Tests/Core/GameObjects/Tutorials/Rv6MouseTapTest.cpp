// The gesture and location-switcher tutorials under the mouse, through the
// low-level queue: a left click is a tap for them (once per click, with
// the clicked widget or none), a press that moves away is not, a mouse drag
// reaches them as a gesture start, and a plain input listener still takes
// the mouse through its pointer hooks only.

#include "Core/Source/GameObjects/Tutorials/GestureTutorialObject.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <string>

namespace tttest {
namespace {

constexpr zk::vec2 kRv6Empty{300, 300};  // nothing that takes input lies here
constexpr zk::vec2 kRv6OnTarget{550, 350};

size_t Rv6Count(const std::string& entry) { return mgkit::Journal::Count("action " + entry + " Tutorial"); }

// A location-switcher tutorial with a target, shown; with a shade (a panel
// of its own over the screen) when asked.
std::shared_ptr<zk::CTutorialObject> Rv6Switcher(mgkit::World& world, bool shade) {
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial", "CLocationSwitcherTutorialObject");
    if (!tutorial) return nullptr;
    if (shade && !mgkit::AddPanel(mgkit::Handle(*tutorial), "Shade", {0, 0}, {1024, 768})) return nullptr;
    auto target = AddTarget(world.RoomScene(), "Target", {500, 300}, {100, 100});
    if (!target) return nullptr;
    mgkit::AddReference(*tutorial, "Targets", *target);
    RecordTutorial(*tutorial, {"On Miss Tap"});
    if (!world.Start()) return nullptr;
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    if (!live || !live->IsVisible()) return nullptr;
    mgkit::Journal::Clear();
    return live;
}

TEST(Rv6MouseTap, AClickBesideTheTargetsIsOneMissTapAndAClickOnATargetIsNone) {
    for (bool shade : {true, false}) {
        SCOPED_TRACE(shade ? "over the tutorial's shade" : "over nothing of the tutorial's");
        mgkit::World world(TtWorldOptions());
        auto live = Rv6Switcher(world, shade);
        ASSERT_TRUE(live);
        world.ClickAt(kRv6OnTarget);
        EXPECT_EQ(Rv6Count("On Miss Tap"), 0u) << "on the target";
        EXPECT_EQ(Rv6Count("OnClickTarget1"), 1u) << "the click reaches the target";
        world.ClickAt({200, 600});
        EXPECT_EQ(Rv6Count("On Miss Tap"), 1u) << "beside it, once per click";
        world.ClickAt({210, 610});
        EXPECT_EQ(Rv6Count("On Miss Tap"), 2u);

        live->CloseTutorial(true);
        world.Frames(2);
        mgkit::Journal::Clear();
        world.ClickAt({200, 600});
        EXPECT_EQ(Rv6Count("On Miss Tap"), 0u) << "no longer listening";
    }
}

TEST(Rv6MouseTap, AMouseDragOfAWidgetBesideTheTargetsIsAMissTap) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial", "CLocationSwitcherTutorialObject");
    ASSERT_TRUE(tutorial);
    // The tutorial's own children stay usable: a draggable one of them.
    auto handle = mgkit::AddWidget(mgkit::Handle(*tutorial), "CDragWidget", "Handle", {100, 500}, {100, 100});
    auto target = AddTarget(world.RoomScene(), "Target", {500, 300}, {100, 100});
    ASSERT_TRUE(handle && target);
    mgkit::AddReference(*tutorial, "Targets", *target);
    RecordTutorial(*tutorial, {"On Miss Tap"});
    ASSERT_TRUE(world.Start());
    auto liveHandle = world.Find<zk::CWidget>("Handle");
    ASSERT_TRUE(liveHandle && world.ListenTo(liveHandle, {"OnDragStart"}));
    mgkit::Journal::Clear();
    world.Drag({150, 550}, {400, 550}, 6);
    EXPECT_EQ(Heard("Handle"), std::vector<std::string>{"trigger OnDragStart"});
    EXPECT_GE(Rv6Count("On Miss Tap"), 1u) << "the drag's start";
}

// A gesture tutorial listing taps, shown, with a target when asked.
std::shared_ptr<zk::CGestureTutorialObject> Rv6TapTutorial(mgkit::World& world, bool targets) {
    auto tutorial = AddTutorial<zk::CGestureTutorialObject>(world.RoomScene(), "Tutorial", "CGestureTutorialObject");
    if (!tutorial) return nullptr;
    mgkit::SetField(*tutorial, "Gesture Names", "0");
    if (targets) {
        auto target = AddTarget(world.RoomScene(), "Target", {500, 300}, {100, 100});
        if (!target) return nullptr;
        mgkit::AddReference(*tutorial, "Targets", *target);
    }
    RecordTutorial(*tutorial, {"OnGestureRecognized"});
    if (!world.Start()) return nullptr;
    auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
    if (!live || !live->IsVisible()) return nullptr;
    mgkit::Journal::Clear();
    return live;
}

TEST(Rv6MouseTap, AGestureTutorialWaitingForTapsHearsEachMouseClickOnce) {
    const struct {
        bool targets;
        size_t afterEmpty;   // "OnGestureRecognized" after a click on no object
        size_t afterTarget;  // and after one where the target is (or would be)
        size_t clicked;      // "OnClickTarget1"
    } rows[] = {{false, 1, 2, 0}, {true, 0, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.targets ? "with a target" : "without targets");
        mgkit::World world(TtWorldOptions());
        ASSERT_TRUE(Rv6TapTutorial(world, row.targets));
        world.ClickAt(kRv6Empty);
        EXPECT_EQ(Rv6Count("OnGestureRecognized"), row.afterEmpty);
        world.ClickAt(kRv6OnTarget);
        EXPECT_EQ(Rv6Count("OnGestureRecognized"), row.afterTarget);
        EXPECT_EQ(Rv6Count("OnClickTarget1"), row.clicked);
    }
}

TEST(Rv6MouseTap, APressThatMovesAwayBeforeItsReleaseIsNoTap) {
    for (bool targets : {false, true}) {
        SCOPED_TRACE(targets ? "with a target" : "without targets");
        mgkit::World world(TtWorldOptions());
        ASSERT_TRUE(Rv6TapTutorial(world, targets));
        world.Drag({100, 600}, {400, 600});
        world.Drag(kRv6OnTarget, {200, 600});
        EXPECT_EQ(Rv6Count("OnGestureRecognized"), 0u);
        EXPECT_EQ(Rv6Count("OnClickTarget1"), 0u);
    }
}

TEST(Rv6MouseTap, APlainInputListenerHearsNoMouseTaps) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial<zk::CGestureTutorialObject>(world.RoomScene(), "Tutorial", "CGestureTutorialObject");
    ASSERT_TRUE(tutorial);
    mgkit::SetField(*tutorial, "Gesture Names", "0");
    RecordTutorial(*tutorial, {"OnGestureRecognized"});
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
    ASSERT_TRUE(live && live->IsVisible());
    std::shared_ptr<zk::CWidgetsInputManager> manager = zk::GetInput()->GetWidgetsInputManager();
    // The same object, registered as a plain listener: the mouse's clicks
    // reach it as pointer clicks, not as taps.
    manager->RemoveInputListener(live);
    manager->AddInputListener(live, {0});
    mgkit::Journal::Clear();
    world.ClickAt(kRv6Empty);
    EXPECT_EQ(Rv6Count("OnGestureRecognized"), 0u);
    manager->RemoveInputListener(live);
    manager->AddTapListener(live, {0});
    world.ClickAt(kRv6Empty);
    EXPECT_EQ(Rv6Count("OnGestureRecognized"), 1u);
    // Removing it ends the mouse taps with the rest.
    manager->RemoveInputListener(live);
    world.ClickAt(kRv6Empty);
    EXPECT_EQ(Rv6Count("OnGestureRecognized"), 1u);
}

}  // namespace
}  // namespace tttest

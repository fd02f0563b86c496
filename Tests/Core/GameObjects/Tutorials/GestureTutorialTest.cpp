// The gesture tutorial under real touch gestures from the low-level queue:
// pinches judged by their final scale ("Pinch Type"; a cancelled pinch like
// an ended one), on a target or, without targets, anywhere; the gestures
// that reach the scene while it is active (a listed grab brings taps; the
// excluded widgets keep all); "Block If Dialog Opened" with a real dialog;
// and the location-switcher tutorial's miss tap.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Tutorials/GestureTutorialObject.h"
#include "Core/Source/GameObjects/Tutorials/LocationSwitcherTutorialObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Tests/Core/GameObjects/Tutorials/TtPinchPad.h"
#include "Tests/Core/GameObjects/Tutorials/TutorialTestWorld.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tttest {
namespace {

using Lines = std::vector<std::string>;

constexpr zk::vec2 kTtEmptyPoint{300, 300};  // nothing that takes input lies here

size_t TtRecognized() { return mgkit::Journal::Count("action OnGestureRecognized Tutorial"); }

std::shared_ptr<zk::CGestureTutorialObject> AddGestureTutorial(mgkit::World& world, const std::string& gestures,
                                                               int pinchType = 0) {
    auto tutorial = AddTutorial<zk::CGestureTutorialObject>(world.RoomScene(), "Tutorial", "CGestureTutorialObject");
    if (!tutorial) return nullptr;
    mgkit::SetField(*tutorial, "Gesture Names", gestures);
    mgkit::SetField(*tutorial, "Pinch Type", std::to_string(pinchType));
    RecordTutorial(*tutorial, {"OnGestureRecognized"});
    return tutorial;
}

// The gesture kinds a touch sequence starting at the point may recognise.
std::set<int> TtKindsAt(const zk::vec2& point) {
    std::shared_ptr<zk::CWidgetsInputManager> manager = zk::GetInput()->GetWidgetsInputManager();
    const int key = manager->FindGestureOwner(point.x, point.y, false, false);
    std::set<int> kinds;
    manager->GetOwnerGestures(key, kinds);
    manager->ReleaseOwner(key);
    return kinds;
}

TEST(TtGesture, APinchCountsByTheScaleItEndsAtAndACancelledOneLikeAnEndedOne) {
    const struct {
        int pinchType;
        float scale;
        bool cancel;
        bool fires;
    } rows[] = {
        {0, 0.8f, false, true}, {0, 1.2f, false, true}, {1, 0.8f, false, false},
        {1, 1.2f, false, true}, {2, 0.8f, false, true}, {2, 1.2f, false, false},
        {1, 1.3f, true, true},  {2, 1.3f, true, false}, {7, 1.2f, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("Pinch Type " + std::to_string(row.pinchType) + ", scale " + std::to_string(row.scale) +
                     (row.cancel ? ", cancelled" : ""));
        mgkit::World world(TtWorldOptions());
        ASSERT_TRUE(AddGestureTutorial(world, "3", row.pinchType));
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
        ASSERT_TRUE(live && live->IsVisible());
        TouchPinch(world, kTtEmptyPoint, row.scale, row.cancel);
        EXPECT_EQ(TtRecognized(), row.fires ? 1u : 0u) << "judged once, at its end";
        EXPECT_EQ(mgkit::Journal::Count("action OnClickTarget1 Tutorial"), 0u);
        live->CloseTutorial(true);
    }
}

TEST(TtGesture, WithTargetsOnlyAPinchOnATargetCounts) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddGestureTutorial(world, "3", zk::CGestureTutorialObject::kPinchOut);
    auto pad = mgkit::As<tttest::CTtPinchPad>(
        mgkit::AddWidget(world.RoomScene(), "CTtPinchPad", "Pad", {300, 300}, {300, 200}));
    ASSERT_TRUE(tutorial && pad);
    mgkit::AddReference(*tutorial, "Targets", *pad);
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
    ASSERT_TRUE(live && live->IsVisible());
    TouchPinch(world, {700, 550}, 1.2f);
    EXPECT_EQ(TtRecognized(), 0u) << "beside the target";
    TouchPinch(world, {320, 400}, 0.8f);
    EXPECT_EQ(TtRecognized(), 0u) << "on the target, but pinched in";
    TouchPinch(world, {320, 400}, 1.2f);
    EXPECT_EQ(TtRecognized(), 1u);
    EXPECT_EQ(mgkit::Journal::Count("action OnClickTarget1 Tutorial"), 1u) << "the target's own entry first";
    // No click connection: a click on the target fires nothing.
    world.ClickAt({450, 400});
    EXPECT_EQ(mgkit::Journal::Count("action OnClickTarget1 Tutorial"), 1u);
    live->CloseTutorial(true);
}

TEST(TtGesture, AListedGrabWithoutTargetsIsLeftToTheWidgetsAndBringsTaps) {
    const struct {
        const char* gestures;
        std::set<int> listened;  // what the tutorial has recognised anywhere
        std::set<int> allowed;   // what the filter lets through
    } rows[] = {
        {"2", {}, {0, 2}},
        {"2|10", {10}, {0, 2, 10}},
        {"7", {7}, {7}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.gestures);
        mgkit::World world(TtWorldOptions());
        ASSERT_TRUE(AddGestureTutorial(world, row.gestures));
        auto outsider = AddTarget(world.RoomScene(), "Outsider", {800, 300});
        ASSERT_TRUE(outsider);
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
        ASSERT_TRUE(live && live->IsVisible());
        std::set<int> all;
        for (int kind = 0; kind <= 23; ++kind) all.insert(kind);
        std::set<int> filtered = all;
        zk::GetInputWidgetsFilter()->FilterGestures(world.Find<zk::CWidget>("Outsider"), filtered);
        EXPECT_EQ(filtered, row.allowed);
        const std::set<int> kinds = TtKindsAt(kTtEmptyPoint);
        // Kinds no other listener of the game asks for.
        for (int kind : {2, 7, 10}) EXPECT_EQ(kinds.count(kind), row.listened.count(kind)) << kind;

        live->CloseTutorial(true);
        world.Frames(2);
        filtered = all;
        zk::GetInputWidgetsFilter()->FilterGestures(world.Find<zk::CWidget>("Outsider"), filtered);
        EXPECT_EQ(filtered, all) << "no narrowing once closed";
        const std::set<int> after = TtKindsAt(kTtEmptyPoint);
        EXPECT_EQ(after.count(7) + after.count(10), 0u) << "no longer a listener";
    }
}

TEST(TtGesture, AnExcludedWidgetKeepsItsDragsWhileOthersGetTapsOnly) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddGestureTutorial(world, "0");
    auto excluded = mgkit::AddWidget(world.RoomScene(), "CDragWidget", "Excluded", {100, 300}, {100, 100});
    auto target = mgkit::AddWidget(world.RoomScene(), "CDragWidget", "Target", {500, 300}, {100, 100});
    ASSERT_TRUE(tutorial && excluded && target);
    mgkit::AddReference(*tutorial, "Excluded Objects", *zk::CHierarchyObject::From(excluded));
    mgkit::AddReference(*tutorial, "Targets", *zk::CHierarchyObject::From(target));
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
    auto liveExcluded = world.Find<zk::CWidget>("Excluded");
    auto liveTarget = world.Find<zk::CWidget>("Target");
    ASSERT_TRUE(live && live->IsVisible() && liveExcluded && liveTarget);
    EXPECT_TRUE(world.IsAdmitted(*liveExcluded));
    ASSERT_TRUE(world.ListenTo(liveExcluded, {"OnDragStart"}));
    ASSERT_TRUE(world.ListenTo(liveTarget, {"OnDragStart"}));
    TouchDrag(world, {150, 350}, {350, 350});
    TouchDrag(world, {550, 350}, {750, 350});
    EXPECT_EQ(Heard("Excluded"), Lines{"trigger OnDragStart"});
    EXPECT_EQ(Heard("Target"), Lines{}) << "only taps reach it";
    // A tap on the target is the listed gesture.
    TouchTap(world, {550, 350});
    EXPECT_EQ(mgkit::Journal::Count("action OnClickTarget1 Tutorial"), 1u);
    EXPECT_EQ(TtRecognized(), 1u);

    live->CloseTutorial(true);
    world.Frames(2);
    TouchDrag(world, {550, 350}, {750, 350});
    EXPECT_EQ(Heard("Target"), Lines{"trigger OnDragStart"}) << "drags again once closed";
}

TEST(TtGesture, BlockIfDialogOpenedIgnoresGesturesWhileADialogIsOpen) {
    const struct {
        bool block;
        bool dialog;
        bool fires;
    } rows[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.block ? "blocking" : "not blocking") + (row.dialog ? ", a dialog open" : ""));
        mgkit::World world(TtWorldOptions());
        auto tutorial = AddGestureTutorial(world, "3");
        auto dialog = mgkit::MakeAs<zk::CDialog>(world.RoomScene(), "CDialog", "Dialog");
        ASSERT_TRUE(tutorial && dialog);
        mgkit::SetField(*tutorial, "Block If Dialog Opened", row.block ? "true" : "false");
        mgkit::SetField(*dialog, "Visible", "false");
        ASSERT_TRUE(world.Start());
        auto live = world.Find<zk::CGestureTutorialObject>("Tutorial");
        ASSERT_TRUE(live && live->IsVisible());
        if (row.dialog) {
            world.Find<zk::CDialog>("Dialog")->ShowDialog(world.Map(), 0.0f);
            world.Frame();
            ASSERT_TRUE(world.Map()->GetTopDialog());
        }
        TouchPinch(world, kTtEmptyPoint, 1.2f);
        EXPECT_EQ(TtRecognized(), row.fires ? 1u : 0u);
        live->CloseTutorial(true);
    }
}

TEST(TtSwitcher, ATapBesideTheTargetsIsAMissTapAndOneOnATargetIsNot) {
    mgkit::World world(TtWorldOptions());
    auto tutorial = AddTutorial(world.RoomScene(), "Tutorial", "CLocationSwitcherTutorialObject");
    ASSERT_TRUE(tutorial);
    // The tutorial's shade covers the screen; the target lies above it.
    ASSERT_TRUE(mgkit::AddPanel(mgkit::Handle(*tutorial), "Shade", {0, 0}, {1024, 768}));
    auto target = AddTarget(world.RoomScene(), "Target", {500, 300}, {100, 100});
    ASSERT_TRUE(target);
    mgkit::AddReference(*tutorial, "Targets", *target);
    RecordTutorial(*tutorial, {"On Miss Tap"});
    ASSERT_TRUE(world.Start());
    auto live = world.Find<zk::CTutorialObject>("Tutorial");
    ASSERT_TRUE(live && live->IsVisible());
    mgkit::Journal::Clear();
    TouchTap(world, {550, 350});
    EXPECT_EQ(mgkit::Journal::Count("action On Miss Tap Tutorial"), 0u) << "on the target";
    EXPECT_EQ(mgkit::Journal::Count("action OnClickTarget1 Tutorial"), 1u) << "a tap clicks the target";
    TouchTap(world, {200, 600});
    EXPECT_GE(mgkit::Journal::Count("action On Miss Tap Tutorial"), 1u) << "beside it";

    live->CloseTutorial(true);
    world.Frames(2);
    mgkit::Journal::Clear();
    TouchTap(world, {200, 600});
    EXPECT_EQ(mgkit::Journal::Count("action On Miss Tap Tutorial"), 0u) << "no longer listening";
}

}  // namespace
}  // namespace tttest

// Bringing a shown hint into view: the focus object's scene pans to show
// it (with the use object in the same scene, one move shows both), two
// scenes each widen to show their object, every move takes 0.25 s, and the
// focus object is told that its content changed even outside any scene.

#include "Tests/Core/GameObjects/HintSystem/HintEffectsWorld.h"

#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

namespace hetest {
namespace {

using zk::SHintData;
using zk::SViewRect;
using zk::vec2;

// A sixth of the native height (768) on every side of the points.
constexpr float kHeMargin = 128.0f;

void HeExpectShows(const SViewRect& view, const vec2& point, const char* what) {
    EXPECT_LE(view.Left, point.x - kHeMargin + 0.5f) << what;
    EXPECT_GE(view.Right, point.x + kHeMargin - 0.5f) << what;
    EXPECT_LE(view.Top, point.y - kHeMargin + 0.5f) << what;
    EXPECT_GE(view.Bottom, point.y + kHeMargin - 0.5f) << what;
}

std::shared_ptr<SHintData> HeUse(HeWorld& world, const char* object, const char* item = nullptr) {
    auto record = HeWorld::Record(item ? SHintData::UseItemOnObject : SHintData::UseObject);
    record->object = world.Object(object);
    if (item) record->item = world.Get<zk::CItem>(item);
    return record;
}

TEST(HeView, TheFocusObjectsScenePansToShowItOverAQuarterSecond) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    const vec2 door = world.Room()->ScreenToScene(world.At("FarDoor"));
    world.Show(HeUse(world, "FarDoor"));
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning());
    EXPECT_FALSE(world.Side()->IsZoomAnimationRunning()) << "the other scene stays";
    world.Advance(0.2f);
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning()) << "still gliding at 0.2 s";
    world.Advance(0.1f);
    EXPECT_FALSE(world.Room()->IsZoomAnimationRunning()) << "done after 0.25 s";
    const SViewRect view = world.Room()->GetViewRect();
    HeExpectShows(view, door, "the far door");
    EXPECT_NEAR(view.Width(), 1024.0f, 0.5f) << "a pan keeps the view's size";
    EXPECT_NEAR(view.Height(), 768.0f, 0.5f);
    EXPECT_NEAR(view.Left, door.x + kHeMargin - 1024.0f, 0.5f) << "by the least move";
    EXPECT_NEAR(view.Top, door.y + kHeMargin - 768.0f, 0.5f);
}

TEST(HeView, AnItemAndItsObjectInOneSceneAreShownByOneMove) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    const vec2 slot = world.Room()->ScreenToScene(world.At("Slot"));
    const vec2 door = world.Room()->ScreenToScene(world.At("FarDoor"));
    world.Show(HeUse(world, "FarDoor", "Rope"));
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning());
    EXPECT_FALSE(world.Side()->IsZoomAnimationRunning());
    world.Advance(0.3f);
    const SViewRect view = world.Room()->GetViewRect();
    HeExpectShows(view, slot, "the item's slot");
    HeExpectShows(view, door, "the object");
    EXPECT_NEAR(view.Width() / view.Height(), 4.0f / 3.0f, 0.02f) << "enlarged at the view's aspect";
}

// The item's slot in another scene than the object: each scene widens to
// take in its own object's point (both converted with the focus object's
// scene).
TEST(HeView, AnItemAndItsObjectInTwoScenesMoveEachScene) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    const vec2 slot = world.Side()->ScreenToScene(world.At("SideSlot"));
    const vec2 door = world.Side()->ScreenToScene(world.At("FarDoor"));
    world.Show(HeUse(world, "FarDoor", "Knot"));
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning());
    EXPECT_TRUE(world.Side()->IsZoomAnimationRunning());
    world.Advance(0.3f);
    const SViewRect room = world.Room()->GetViewRect();
    const SViewRect side = world.Side()->GetViewRect();
    HeExpectShows(room, door, "the room shows the object");
    HeExpectShows(side, slot, "the side scene shows the slot");
    EXPECT_LE(room.Left, 0.5f) << "widened: the room still shows its former part";
    EXPECT_LE(room.Top, 0.5f);
    EXPECT_GT(room.Width(), 1024.0f);
    EXPECT_LE(side.Left, 0.5f);
    EXPECT_LT(side.Width(), 1100.0f) << "the side scene grows only as far as its slot asks";
}

TEST(HeView, TheFocusObjectIsToldItsContentChangedEvenOutsideAnyScene) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    mgkit::Journal::Clear();
    world.Show(HeUse(world, "Probe"));
    EXPECT_TRUE(world.Room()->IsZoomAnimationRunning());
    EXPECT_EQ(mgkit::Journal::Texts(), std::vector<std::string>{"probe content-changed Probe"});

    world.Room()->ZoomToRect(SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    mgkit::Journal::Clear();
    world.Show(HeUse(world, "LostProbe"));
    EXPECT_FALSE(world.Room()->IsZoomAnimationRunning()) << "no scene, no view move";
    EXPECT_FALSE(world.Side()->IsZoomAnimationRunning());
    EXPECT_EQ(mgkit::Journal::Texts(), std::vector<std::string>{"probe content-changed LostProbe"});
}

TEST(HeView, AHookOrMapHintNeverMovesAView) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    for (int kind :
         {SHintData::CloseZoom, SHintData::GameMap, SHintData::HookItem, SHintData::HookItemV2, SHintData::HookUse}) {
        SCOPED_TRACE(kind);
        auto record = HeWorld::Record(kind);
        // Every pointer set, the target far out of view: still no move.
        record->hook = world.Get<zk::CHintLogicObjectHook>("Hook");
        record->gameMap = world.Object("FarDoor");
        record->target = world.Object("FarDoor");
        record->object = world.Object("FarDoor");
        world.Show(record);
        EXPECT_FALSE(world.Room()->IsZoomAnimationRunning());
        EXPECT_FALSE(world.Side()->IsZoomAnimationRunning());
    }
}

}  // namespace
}  // namespace hetest

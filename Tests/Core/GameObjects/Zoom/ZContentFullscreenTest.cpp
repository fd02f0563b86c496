// The counter of a full-screen zoom in a played game: Room holds the full-
// screen zoom switcher "ToCloseup"; Closeup, the zoom's own map, holds the
// logic "Logic" (counting from 2, noting "fullscreen expired" on
// "OnExpired") with a real decrement-zoom-counter action on the "OnClick" of
// its widget "Lever", and (unless left
// out) the back switcher "Back" to Room. The last decrement fires the
// actions, deactivates the switcher and leaves through the first back
// switcher; without one nothing switches.

#include "Core/Source/GameObjects/Actions/Zoom/DecZoomCounterAction.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/FullscreenZoomLogic.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zcontenttest {
namespace {

using namespace zk;
using actiontest::LogLines;
using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;
using Lines = std::vector<std::string>;

void LayOutFullscreen(MapGameLayout& layout, bool withBack) {
    auto room = layout.Location("Room", "room.morlmap");
    auto closeup = layout.Location("Closeup", "closeup.morlmap");
    layout.content->m_StartupHierarchy = room;

    FileBuilder roomMap;
    auto roomScene = projecttest::AddShownScene(roomMap, "RoomScene");
    auto switcher = projecttest::AddPlaced<CFullscreenZoomSwitcher>(roomMap, "ToCloseup", roomScene, {100.0f, 100.0f},
                                                                    {100.0f, 80.0f});
    ASSERT_TRUE(switcher);
    switcher->m_Target = closeup;
    roomMap.Save(layout.folder, "room.morlmap");

    FileBuilder closeupMap;
    auto closeupScene = projecttest::AddShownScene(closeupMap, "CloseupScene");
    auto logic = closeupMap.Add<CFullscreenZoomLogic>("Logic", closeupScene);
    ASSERT_TRUE(logic);
    logic->m_ExpiredCounter = 2;
    logic->m_Switcher = switcher;
    projecttest::AddLogNote(closeupMap, "OnExpired_note", logic->GetObjectSelf(), "fullscreen expired");
    auto lever = closeupMap.Add<CWidget>("Lever", logic->GetObjectSelf());
    auto action = closeupMap.Add<CDecZoomCounterAction>("OnClick_dec", lever->GetObjectSelf());
    ASSERT_TRUE(action);
    action->m_TimeToDecrementExpired = 0.0f;
    if (withBack) {
        auto back =
            projecttest::AddPlaced<CBackSwitcher>(closeupMap, "Back", closeupScene, {100.0f, 600.0f}, {100.0f, 80.0f});
        ASSERT_TRUE(back);
        back->m_Target = room;
    }
    closeupMap.Save(layout.folder, "closeup.morlmap");
}

struct FullscreenGame {
    explicit FullscreenGame(bool withBack)
        : game([withBack](MapGameLayout& layout) { LayOutFullscreen(layout, withBack); }) {}
    ::testing::AssertionResult EnterCloseup() {
        ::testing::AssertionResult room = game.Enter("Room");
        if (!room) return room;
        switcher = game.In<CFullscreenZoomSwitcher>("ToCloseup");
        ::testing::AssertionResult closeup = game.Enter("Closeup");
        if (!closeup) return closeup;
        logic = game.In<CFullscreenZoomLogic>("Logic");
        action = game.In<CDecZoomCounterAction>("OnClick_dec");
        if (!switcher || !logic || !action) return ::testing::AssertionFailure() << "objects missing";
        return ::testing::AssertionSuccess();
    }
    // The lever's "OnClick" actions, then frames for the action's timer and
    // a switch the project may perform.
    void Decrement() {
        game.In<CWidget>("Lever")->FireActions("OnClick");
        game.Frames(4);
    }
    Lines Notes() const { return projecttest::LogNotes(capture); }

    MapGame game;
    projecttest::LogCapture capture;
    std::shared_ptr<CFullscreenZoomSwitcher> switcher;
    std::shared_ptr<CFullscreenZoomLogic> logic;
    std::shared_ptr<CDecZoomCounterAction> action;
};

TEST(ZContentFullscreen, TheSecondDecrementEndsTheZoomThroughTheBackSwitcher) {
    FullscreenGame world(true);
    ASSERT_TRUE(world.EnterCloseup());
    ASSERT_FALSE(world.switcher->IsNoInput());
    world.capture.Clear();
    world.Decrement();
    EXPECT_EQ(world.logic->m_ExpiredCounter, 1);
    EXPECT_TRUE(world.Notes().empty());
    EXPECT_FALSE(world.switcher->IsNoInput());
    EXPECT_EQ(world.game.CurrentNodeName(), "Closeup");

    world.Decrement();
    EXPECT_EQ(world.logic->m_ExpiredCounter, 0);
    EXPECT_EQ(world.Notes(), Lines{"fullscreen expired"});
    EXPECT_TRUE(world.switcher->IsNoInput()) << "the switcher is deactivated";
    EXPECT_EQ(world.game.CurrentNodeName(), "Room") << "the back switcher took the player back";

    world.logic->DecExpiredCounter();
    world.logic->FakeDecExpiredCounter();
    EXPECT_EQ(world.logic->m_ExpiredCounter, 0);
    EXPECT_EQ(world.Notes(), Lines{"fullscreen expired"}) << "nothing more after 0";
}

TEST(ZContentFullscreen, WithoutABackSwitcherTheActionsRunAndNothingSwitches) {
    FullscreenGame world(false);
    ASSERT_TRUE(world.EnterCloseup());
    world.capture.Clear();
    world.Decrement();
    world.Decrement();
    EXPECT_EQ(world.logic->m_ExpiredCounter, 0);
    EXPECT_EQ(world.Notes(), Lines{"fullscreen expired"});
    EXPECT_TRUE(world.switcher->IsNoInput());
    world.game.Frames(5);
    EXPECT_EQ(world.game.CurrentNodeName(), "Closeup");
}

TEST(ZContentFullscreen, TheFakeFormFiresAtOneOnly) {
    FullscreenGame world(false);
    ASSERT_TRUE(world.EnterCloseup());
    world.capture.Clear();
    world.logic->FakeDecExpiredCounter();
    EXPECT_TRUE(world.Notes().empty()) << "at 2";
    world.Decrement();
    world.capture.Clear();
    world.logic->FakeDecExpiredCounter();
    EXPECT_EQ(world.Notes(), Lines{"fullscreen expired"});
    EXPECT_EQ(world.logic->m_ExpiredCounter, 1) << "the counter stays";
    EXPECT_FALSE(world.switcher->IsNoInput());
}

}  // namespace
}  // namespace zcontenttest

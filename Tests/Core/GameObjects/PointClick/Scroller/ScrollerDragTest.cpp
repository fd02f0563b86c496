// Mouse drags over the wide scene: the scroller follows amplified by its
// multiplier, kept inside the zooming rectangle, and glides back to its
// point of origin (taken once) or centres its target; drags on the HUD, on
// the inventory and under the in-game menu move nothing.

#include "Tests/Core/GameObjects/PointClick/Scroller/ScrollerGame.h"

#include "Tests/Support/LogCapture.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

namespace scrollertest {
namespace {

using DragLog = ::ZK_NS::TestSupport::LogCapture;

TEST(ScrollerDrag, FollowsThePointerAndGlidesBackToTheOrigin) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    ASSERT_TRUE(scroller);
    EXPECT_TRUE(scroller->IsGesturesRegistered()) << "entering signs up with \"Enable Scrolling\" set";
    ASSERT_TRUE(game.HearTheEnd());
    DragLog log;
    game.Drag({600, 400}, {400, 300}, false);
    EXPECT_TRUE(scroller->IsDragging());
    EXPECT_EQ(game.At(), (zk::vec2{-200, -100}));
    EXPECT_EQ(scroller->GetLastDragPoint(), (zk::vec2{400, 300}));
    game.Release({400, 300});
    EXPECT_FALSE(scroller->IsDragging());
    EXPECT_TRUE(scroller->IsAnimating());
    game.Frames(1, kScrollerFrame);
    const zk::vec2 firstStep = game.At();
    EXPECT_GT(firstStep.x, -200.0f) << "the glide heads home";
    EXPECT_LT(firstStep.x, 0.0f);
    game.Settle();
    EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
    EXPECT_TRUE(game.finished.Heard().empty()) << "a drag's glide reports nothing";
    EXPECT_EQ(log.Count("scroll finished"), 0u);
}

TEST(ScrollerDrag, TheZoomingRectangleBoundsTheMove) {
    const struct {
        const char* name;
        const char* multiplier;
        zk::vec2 from, to;
        zk::vec2 held;
    } rows[] = {
        {"right and down past the corner", "2", {300, 300}, {800, 600}, {0, 0}},
        {"left within", "2", {1000, 400}, {100, 400}, {-900, 0}},
        {"left past the far edge", "4", {1000, 400}, {200, 400}, {kScrollerLeast.x, 0}},
        {"up past the far edge", "4", {600, 650}, {600, 50}, {0, kScrollerLeast.y}},
        {"multiplier 1 halves the move", "1", {800, 500}, {400, 300}, {-200, -100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScrollerGame game({.scroller = {{"Scroll Range Multiplier", row.multiplier}}});
        ASSERT_TRUE(game.entered);
        game.Drag(row.from, row.to, false);
        EXPECT_EQ(game.At(), row.held);
        game.Release(row.to);
        game.Settle();
        EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
    }
}

TEST(ScrollerDrag, TheOriginIsTakenAtTheFirstDragOnly) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    game.Drag({600, 400}, {300, 200});
    // A second drag caught mid-glide: it starts where the glide is, yet
    // its end goes back to the first drag's origin.
    game.Frames(2, kScrollerFrame);
    const zk::vec2 midGlide = game.At();
    ASSERT_LT(midGlide.x, -50.0f);
    game.Drag({600, 400}, {500, 400}, false);
    EXPECT_TRUE(scroller->IsDragging());
    EXPECT_EQ(scroller->GetDestination(), (zk::vec2{0, 0}));
    EXPECT_LT(game.At().x, midGlide.x) << "the drag moved it further left";
    game.Release({500, 400});
    game.Settle();
    EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
}

TEST(ScrollerDrag, AnAutocenterTargetEndsInTheMiddleOfTheScreen) {
    ScrollerGame game({.markerIsTarget = true});
    ASSERT_TRUE(game.entered);
    game.Drag({600, 400}, {500, 350});
    game.Settle();
    EXPECT_EQ(game.At(), kMarkerCentred);
    EXPECT_EQ(game.In<zk::CWidget>("Marker")->GetPositionAbsolute(), (zk::vec2{640, 384}));
}

TEST(ScrollerDrag, DragsOnTheHudTheInventoryAndUnderTheInGameMenuMoveNothing) {
    const struct {
        const char* name;
        zk::vec2 from;
        bool menu;
    } rows[] = {
        {"on the HUD's button", {920, 40}, false},
        {"on the inventory bar", {500, 700}, false},
        {"under the in-game menu", {600, 400}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScrollerGame game;
        ASSERT_TRUE(game.entered);
        auto scroller = game.Scroller();
        if (row.menu) {
            ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
            game.Frames(1, kScrollerFrame);
            ASSERT_TRUE(game.project->IsInGameMenuActive());
        }
        game.Drag(row.from, {row.from.x - 300, row.from.y - 200}, false);
        EXPECT_FALSE(scroller->IsDragging());
        EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
        game.Release({row.from.x - 300, row.from.y - 200});
        EXPECT_FALSE(scroller->IsAnimating()) << "a refused drag's end starts no glide";
    }
}

TEST(ScrollerDrag, AMultiplierNearZeroRefusesNewDragsAndStillsOneUnderWay) {
    const struct {
        const char* multiplier;
        bool accepted;
    } rows[] = {{"0", false}, {"0.0005", false}, {"-0.001", false}, {"0.002", true}, {"-1", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.multiplier);
        ScrollerGame game({.scroller = {{"Scroll Range Multiplier", row.multiplier}}});
        ASSERT_TRUE(game.entered);
        game.Drag({600, 400}, {400, 300}, false);
        EXPECT_EQ(game.Scroller()->IsDragging(), row.accepted);
    }
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    game.Drag({600, 400}, {500, 400}, false);
    EXPECT_EQ(game.At(), (zk::vec2{-100, 0}));
    scroller->m_ScrollRangeMultiplier = 0.0f;
    game.Low().MouseMove({300, 400}, 0);
    game.Frames(1, kScrollerFrame);
    EXPECT_TRUE(scroller->IsDragging());
    EXPECT_EQ(game.At(), (zk::vec2{-100, 0})) << "the factor read at each step";
    scroller->m_ScrollRangeMultiplier = 2.0f;
    game.Low().MouseMove({250, 400}, 0);
    game.Frames(1, kScrollerFrame);
    EXPECT_EQ(game.At(), (zk::vec2{-150, 0}));
    game.Release({250, 400});
}

TEST(ScrollerDrag, ScrollingSwitchedOffStaysDeafUntilEnabled) {
    ScrollerGame game({.scroller = {{"Enable Scrolling", "false"}}});
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    EXPECT_FALSE(scroller->IsGesturesRegistered());
    game.Drag({600, 400}, {400, 300});
    EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
    EXPECT_FALSE(scroller->IsAnimating());
    scroller->EnableInput();
    EXPECT_TRUE(scroller->IsGesturesRegistered());
    game.Drag({600, 400}, {400, 300}, false);
    EXPECT_EQ(game.At(), (zk::vec2{-200, -100}));
    game.Release({400, 300});
    scroller->DisableInput();
    EXPECT_FALSE(scroller->IsGesturesRegistered());
    game.Settle();
    game.Drag({600, 400}, {400, 300});
    EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
}

}  // namespace
}  // namespace scrollertest

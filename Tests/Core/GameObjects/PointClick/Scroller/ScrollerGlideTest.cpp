// The scroller's glide frame by frame: the fast step's factor from the
// timer ("Duration" 1.3 makes it zero, more moves away first), the slow
// step, the final jump that reports a pending end, a bound that stops the
// glide short; and steps skipped (logged once) when the scroller's width
// or the zooming rectangle's size leaves nothing to divide by; in an editor
// hierarchy it neither signs up nor centres nor glides.

#include "Tests/Core/GameObjects/PointClick/Scroller/ScrollerGame.h"

#include "Tests/Support/LogCapture.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"

#include <gtest/gtest.h>

#include <string>

namespace scrollertest {
namespace {

using GlideLog = ::ZK_NS::TestSupport::LogCapture;

size_t SkipWarnings(const GlideLog& log) {
    size_t count = 0;
    for (const std::string& line : log.Messages('w'))
        count += line.find("scroll steps are skipped") != std::string::npos;
    return count;
}

TEST(ScrollerGlide, TheFirstStepFollowsTheTimer) {
    // From (-500, -300) home to (0, 0): the first step is the distance
    // times (1.3 - "Duration") / 5.
    const struct {
        const char* duration;
        zk::vec2 afterOne;
    } rows[] = {
        {"1", {-470, -282}},
        {"1.3", {-500, -300}},
        {"2", {-570, -342}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.duration);
        ScrollerGame game({.scroller = {{"Duration", row.duration}}});
        ASSERT_TRUE(game.entered);
        auto scroller = game.Scroller();
        scroller->SetPositionAbsolute({-500, -300});
        scroller->AutocenterScreen();
        EXPECT_FLOAT_EQ(scroller->GetTimer(), std::stof(row.duration));
        game.Frames(1, kScrollerFrame);
        EXPECT_NEAR(game.At().x, row.afterOne.x, 0.01f);
        EXPECT_NEAR(game.At().y, row.afterOne.y, 0.01f);
        EXPECT_NEAR(scroller->GetTimer(), std::stof(row.duration) - 0.05f, 1e-5f);
        // A long duration first pushes it against the bounds, where it
        // waits for the timer.
        game.Frames(300, kScrollerFrame);
        EXPECT_EQ(game.At(), (zk::vec2{0, 0})) << "every duration arrives";
        EXPECT_EQ(scroller->GetTimer(), 0.0f);
    }
}

TEST(ScrollerGlide, NearTheDestinationItStepsByAFifthThenJumps) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    ASSERT_TRUE(game.HearTheEnd());
    GlideLog log;
    scroller->SetPositionAbsolute({-8, -6});  // squared distance 100
    scroller->AutocenterOnTarget(true);
    game.Frames(1, kScrollerFrame);
    EXPECT_NEAR(game.At().x, -6.4f, 1e-4f);
    EXPECT_NEAR(game.At().y, -4.8f, 1e-4f);
    EXPECT_TRUE(game.finished.Heard().empty()) << "a step of two units goes on";
    EXPECT_EQ(scroller->GetTimer(), 1.0f) << "the slow step leaves the timer";
    int frames = 0;
    while (game.finished.Heard().empty() && frames < 20) {
        game.Frames(1, kScrollerFrame);
        ++frames;
    }
    EXPECT_EQ(game.finished.Heard(), (std::vector<std::string>{"Scroller.OnScrollFinished"}));
    EXPECT_EQ(log.Count("scroll finished"), 1u);
    game.Frames(5, kScrollerFrame);
    EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
    EXPECT_EQ(game.finished.Heard().size(), 1u) << "reported once";
    EXPECT_FALSE(scroller->IsNotifyPending());
}

TEST(ScrollerGlide, WithinASquaredDistanceOfThreeItJumpsAndReportsAtOnce) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    ASSERT_TRUE(game.HearTheEnd());
    scroller->SetPositionAbsolute({-1, -1.4f});
    scroller->AutocenterOnTarget(true);
    game.Frames(1, kScrollerFrame);
    EXPECT_EQ(game.At(), (zk::vec2{0, 0}));
    EXPECT_EQ(game.finished.Heard().size(), 1u);
}

TEST(ScrollerGlide, ABoundThatStopsTheGlideShortReportsTheEnd) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    ASSERT_TRUE(game.HearTheEnd());
    // A point left of the scene's right edge can never come to the middle:
    // the scroller stops at its least x.
    scroller->AutocenterOnPoint(true, 2400, 384);
    EXPECT_EQ(scroller->GetDestination(), (zk::vec2{640 - 2400, 0}));
    game.Settle(400);
    EXPECT_EQ(game.At(), (zk::vec2{kScrollerLeast.x, 0}));
    EXPECT_EQ(game.finished.Heard().size(), 1u);
}

TEST(ScrollerGlide, NothingToDivideBySkipsTheStepsWithOneWarning) {
    const struct {
        const char* name;
        SScrollerLayout layout;
    } rows[] = {
        {"scroller of width 0", {.scroller = {{"Width", "0"}}}},
        {"zooming rectangle of width 0", {.withZoomArea = true, .zoomAt = {0, 0}, .zoomSize = {0, 768}}},
        {"zooming rectangle of no size", {.withZoomArea = true, .zoomAt = {100, 100}, .zoomSize = {0, 0}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ScrollerGame game(row.layout);
        ASSERT_TRUE(game.entered);
        if (row.layout.withZoomArea) game.BindZoomArea();
        auto scroller = game.Scroller();
        ASSERT_TRUE(game.HearTheEnd());
        const zk::vec2 start = game.At();
        GlideLog log;
        game.Drag({600, 400}, {400, 300}, false);
        EXPECT_TRUE(scroller->IsDragging());
        EXPECT_EQ(game.At(), start);
        game.Release({400, 300});
        scroller->AutocenterOnPoint(true, 900, 100);
        game.Frames(3, kScrollerFrame);
        EXPECT_EQ(SkipWarnings(log), 1u);
        EXPECT_TRUE(log.Messages('e').empty());
        const zk::vec2 at = game.At();
        EXPECT_TRUE(at.x == at.x && at.y == at.y) << "no NaN position";
        if (row.layout.withZoomArea)
            EXPECT_EQ(game.finished.Heard().size(), 1u) << "a step that cannot move ends the glide";
    }
}

TEST(ScrollerGlide, WithoutAParentSceneNoStepIsMade) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    zk::CHierarchy* hierarchy = game.Scroller()->GetHierarchyRaw();
    ASSERT_TRUE(hierarchy);
    auto loose = zk::rtti_pointer_cast<zk::CSceneScroller>(
        zk::CHierarchyObject::From(hierarchy->CreateObject("CSceneScroller", "Loose", hierarchy->GetRoot()))
            ->GetSelf());
    ASSERT_TRUE(loose);
    ASSERT_FALSE(loose->FindParentScene());
    loose->SetWidth(2560);
    loose->SetHeight(1536);
    loose->SetPositionAbsolute({-300, -200});
    loose->DragScroll(100, 50, 2, 2);
    EXPECT_EQ(loose->GetLastDragPoint(), (zk::vec2{0, 0})) << "no scene: the drag step changes nothing";
    EXPECT_EQ(loose->GetPositionAbsolute(), (zk::vec2{-300, -200}));
    // Far from its destination (the fast step) and five units off on each
    // axis (the slow step): neither moves it.
    const struct { zk::vec2 point; } rows[] = {{{-1000, -500}}, {{640 - 5, 384 - 5}}};
    for (const auto& row : rows) {
        loose->AutocenterOnPoint(true, row.point.x, row.point.y);
        const float timer = loose->GetTimer();
        for (int i = 0; i < 3; ++i) loose->Update(0.05f);
        EXPECT_EQ(loose->GetPositionAbsolute(), (zk::vec2{-300, -200}));
        EXPECT_TRUE(loose->IsNotifyPending());
        EXPECT_EQ(loose->GetTimer(), timer);
    }
}

TEST(ScrollerGlide, AnEditorHierarchySignsUpForNothingAndNeverMoves) {
    ScrollerGame game({.scroller = {{"Constant Autocenter", "true"}}, .markerIsTarget = true});
    ASSERT_TRUE(game.entered);
    auto editor = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(editor && editor->Load(game.world.Game() + "/level1.morlmap", true));
    auto scroller = projecttest::FindAs<zk::CSceneScroller>(editor, "Scroller");
    ASSERT_TRUE(scroller);
    scroller->EnterLocation();
    EXPECT_FALSE(scroller->IsGesturesRegistered());
    scroller->EnableInput();
    EXPECT_FALSE(scroller->IsGesturesRegistered());
    scroller->SetPositionAbsolute({-100, -50});
    scroller->AutocenterOnTarget(true);
    scroller->AutocenterOnPoint(true, 900, 100);
    EXPECT_FALSE(scroller->IsAnimating());
    EXPECT_EQ(scroller->GetDestination(), (zk::vec2{0, 0}));
    for (int i = 0; i < 5; ++i) scroller->Update(0.05f);
    EXPECT_EQ(scroller->GetPositionAbsolute(), (zk::vec2{-100, -50}));
    EXPECT_FALSE(scroller->IsAnimating()) << "no constant centring either";
    editor->Finalize();
}

}  // namespace
}  // namespace scrollertest

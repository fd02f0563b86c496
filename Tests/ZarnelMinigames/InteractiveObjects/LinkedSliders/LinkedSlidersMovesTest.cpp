// The linked sliders moved by the player in a real game, through the
// low-level input queue: drags carry the same links the same way and the
// reverse links the other way, wrapping round their tracks' ends, without
// following the links' own links; a track of length 0 moves nothing; one
// slider is held at a time; clicks on a slider and through its catcher move
// it to the click's height, counting the whole distance; the texture panels
// show while held and hide beyond the end the drag pushes past.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace iltest {
namespace {

using zk::vec2;

constexpr float kIlNear = 0.01f;

void IlExpectAt(zk::CInteractiveLinkedSlider& slider, const vec2& expected, const std::string& what) {
    EXPECT_NEAR(slider.GetPosition().x, expected.x, kIlNear) << what;
    EXPECT_NEAR(slider.GetPosition().y, expected.y, kIlNear) << what;
}

IlOptions IlNoLinks() {
    IlOptions options;
    options.links = false;
    return options;
}

TEST(IlPlacement, TheFirstEnteringPlacesEverySliderAtItsStartProgress) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    auto puzzle = world.Puzzle();
    EXPECT_TRUE(puzzle->m_LoadedFromSave);
    ASSERT_EQ(puzzle->GetSliders().size(), 4u);
    // Depth first, parent before children, in child order.
    std::vector<std::string> names;
    for (const auto& weak : puzzle->GetSliders()) names.push_back(weak.lock()->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "S2", "S3", "Z"}));
    IlExpectAt(*world.Slider("S1"), {100, 250}, "S1 at 0.5");
    IlExpectAt(*world.Slider("S2"), {300, 190}, "S2 at 0.9");
    IlExpectAt(*world.Slider("S3"), {100, 110}, "S3 at 0.1 of the rack's space");
    EXPECT_TRUE(mgkit::Journal::Texts("action").empty()) << "the placement checks nothing";
    EXPECT_FALSE(puzzle->IsActive()) << "entering does not launch it";
}

TEST(IlLinks, ADragTowardsTheTopMovesSameLinksUpReverseLinksDownAndNoLinkOfALink) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    auto s2 = world.Slider("S2");
    auto s3 = world.Slider("S3");
    auto zero = world.Slider("Z");

    world.DragBy(*s1, {0, -15});

    IlExpectAt(*s1, {100, 235}, "S1 15 up");
    IlExpectAt(*s2, {300, 175}, "S2 15 towards its top, once");
    IlExpectAt(*s3, {100, 125}, "S3 15 towards its bottom, once: S2's links are not followed");
    IlExpectAt(*zero, {700, 150}, "a track of length 0 moves nothing");
    EXPECT_NEAR(s1->m_SolutionProgress, 15.0f / 300.0f, 1e-4f);
    EXPECT_EQ(s2->m_SolutionProgress, 0.0f) << "a linked move leaves the progress";
    EXPECT_EQ(s3->m_SolutionProgress, 0.0f);
    // Z's position check ran although it did not move: it stands at its
    // correct position, so its first check fires the event.
    EXPECT_EQ(IlWorld::Actions("Z"), (std::vector<std::string>{"action OnCorrectPosition Z"}));
    EXPECT_EQ(IlWorld::Actions("S1"),
              (std::vector<std::string>{"action OnSliderPickedUp S1", "action OnSliderDropped S1"}));
}

struct IlWrapCase {
    const char* name;
    float dragY;  // S1 dragged by this much (down positive)
    const char* slider;
    float expected;  // the linked slider's progress after
};

class IlWrap : public ::testing::TestWithParam<IlWrapCase> {};

TEST_P(IlWrap, ALinkedSliderPastAnEndComesRoundFromTheOther) {
    const IlWrapCase& row = GetParam();
    IlWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.DragBy(*world.Slider("S1"), {0, row.dragY});
    EXPECT_NEAR(IlWorld::Progress(*world.Slider(row.slider)), row.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(IlLinkedDrags, IlWrap,
                         ::testing::Values(IlWrapCase{"SameLinkForwardFromNineTenths", 20.0f, "S2", 0.1f},
                                           IlWrapCase{"ReverseLinkBackwardFromOneTenth", 30.0f, "S3", 0.8f},
                                           IlWrapCase{"SameLinkBackwardWithinTheTrack", -30.0f, "S2", 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct IlStepCase {
    const char* name;
    float from;
    float distance;  // forward when positive
    float expected;
};

class IlSteps : public ::testing::TestWithParam<IlStepCase> {};

TEST_P(IlSteps, MoveForwardAndBackwardWrapByTheWholeTracks) {
    const IlStepCase& row = GetParam();
    IlWorld world;
    ASSERT_TRUE(world.Start());
    auto s2 = world.Slider("S2");
    s2->SetPosition(s2->GetPointAt(row.from));
    if (row.distance >= 0)
        s2->MoveForward(row.distance);
    else
        s2->MoveBackward(-row.distance);
    EXPECT_NEAR(IlWorld::Progress(*s2), row.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(IlTrackOf100, IlSteps,
                         ::testing::Values(IlStepCase{"NineTenthsPlus20", 0.9f, 20.0f, 0.1f},
                                           IlStepCase{"OneTenthMinus30", 0.1f, -30.0f, 0.8f},
                                           IlStepCase{"ExactlyTheBottomStays", 0.8f, 20.0f, 1.0f},
                                           IlStepCase{"ExactlyTheTopStays", 0.2f, -20.0f, 0.0f},
                                           IlStepCase{"MoreThanATrackForward", 0.5f, 130.0f, 0.8f},
                                           IlStepCase{"MoreThanATrackBackward", 0.5f, -170.0f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IlZeroTrack, ItIsNeitherMovedNorDraggedButItsProgressDividesByOne) {
    IlWorld world(IlNoLinks());
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto zero = world.Slider("Z");
    zero->MoveForward(30.0f);
    zero->MoveBackward(30.0f);
    IlExpectAt(*zero, {700, 150}, "linked moves");
    EXPECT_EQ(IlWorld::Actions("Z"), (std::vector<std::string>{"action OnCorrectPosition Z"}));
    world.DragBy(*zero, {0, 25});
    IlExpectAt(*zero, {700, 150}, "its own drag");
    EXPECT_EQ(zero->m_SolutionProgress, 0.0f);
    // A click 10 below its point: it stays, and the progress changes by the
    // distance over max(0, 1).
    world.ClickInParent(*zero, {700, 160});
    IlExpectAt(*zero, {700, 150}, "a click");
    EXPECT_NEAR(zero->m_SolutionProgress, -10.0f, 1e-4f);
}

TEST(IlHold, OnlyOneSliderIsHeldAtATime) {
    IlWorld world(IlNoLinks());
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    auto s2 = world.Slider("S2");
    ASSERT_TRUE(world.kit.ListenTo(s2, {"OnDragStart"}));
    auto low = world.kit.world.input->GetLowLevelInput();
    ASSERT_TRUE(low);
    // The mouse holds S1 past the drag threshold.
    world.DragBy(*s1, {0, -20}, true);
    ASSERT_TRUE(s1->IsDragging());
    ASSERT_FALSE(world.Puzzle()->IsPickUpAllowed());
    // A finger drags S2 while S1 is held.
    const vec2 second = s2->GetPositionAbsolute();
    low->TouchBegan(1, second, true, 1.0f);
    world.kit.Frame();
    for (float dy : {-20.0f, -40.0f, -60.0f}) {
        low->TouchMoved(1, second + vec2{0, dy}, true, 1.0f);
        world.kit.Frame();
    }
    EXPECT_EQ(mgkit::Journal::Count("trigger OnDragStart S2"), 1u) << "the drag reached S2";
    EXPECT_FALSE(s2->IsDragging());
    IlExpectAt(*s2, {300, 190}, "S2 is not picked up");
    low->TouchEnded(1, second + vec2{0, -60}, true, 1.0f);
    world.kit.Frame();
    world.Release();
    EXPECT_FALSE(s1->IsDragging());
    EXPECT_TRUE(world.Puzzle()->IsPickUpAllowed());
    EXPECT_TRUE(IlWorld::Actions("S2").empty());
    // Once S1 is dropped, S2 can be held.
    world.DragBy(*s2, {0, -50});
    IlExpectAt(*s2, {300, 140}, "S2 dragged alone");
}

TEST(IlClick, AClickAboveTheTopMovesToTheTopAndCountsTheWholeDistance) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    auto s2 = world.Slider("S2");
    // Through the catcher: 40 above the top end, 190 above the slider.
    world.ClickInParent(*s1, {170, 60});
    IlExpectAt(*s1, {100, 100}, "clamped to the top");
    EXPECT_NEAR(s1->m_SolutionProgress, 190.0f / 300.0f, 1e-4f);
    // The linked slider moves by the whole 190 too: 0.9 - 1.9 wraps to 0.
    EXPECT_NEAR(IlWorld::Progress(*s2), 0.0f, 1e-3f);
    EXPECT_EQ(mgkit::Journal::Count("action OnClick Catcher"), 1u);
}

TEST(IlClick, AClickOnTheSliderMovesItToTheClickHeightOnlyWhileTheGameRuns) {
    IlWorld world(IlNoLinks());
    ASSERT_TRUE(world.Start());
    auto s1 = world.Slider("S1");
    const vec2 below{100, 265};
    world.ClickInParent(*s1, below);
    IlExpectAt(*s1, {100, 250}, "not launched yet");
    EXPECT_TRUE(IlWorld::Actions("S1").empty()) << "not even the widget's click step";
    world.Launch();
    world.ClickInParent(*s1, below);
    IlExpectAt(*s1, {100, 265}, "to the click's height, on the track");
    EXPECT_NEAR(s1->m_SolutionProgress, -15.0f / 300.0f, 1e-4f);
    EXPECT_EQ(IlWorld::Actions("S1"), (std::vector<std::string>{"action OnClick S1"}));
    world.Puzzle()->Stop();
    world.ClickInParent(*s1, {100, 280});
    IlExpectAt(*s1, {100, 265}, "paused");
}

TEST(IlCatcher, ForwardsItsClickInItsParentSpaceAndAlwaysRunsItsOwnStep) {
    IlWorld world(IlNoLinks());
    ASSERT_TRUE(world.Start());
    auto s1 = world.Slider("S1");
    auto catcher = world.kit.Find<zk::CInteractiveLinkedSliderCatcher>("Catcher");
    ASSERT_TRUE(catcher);
    world.ClickInParent(*catcher, {170, 330});
    EXPECT_EQ(mgkit::Journal::Count("action OnClick Catcher"), 1u) << "its own step without a running game";
    IlExpectAt(*s1, {100, 250}, "the slider ignores it while not running");
    world.Launch();
    world.ClickInParent(*catcher, {170, 330});
    IlExpectAt(*s1, {100, 330}, "the click's height");
    world.ClickInParent(*catcher, {170, 430});
    IlExpectAt(*s1, {100, 400}, "past the bottom: the bottom end");
    EXPECT_NEAR(s1->m_SolutionProgress, -180.0f / 300.0f, 1e-4f);
}

TEST(IlPanels, PastTheBottomOnlyTheBottomPanelHidesAndBackInsideBothShow) {
    IlWorld world(IlNoLinks());
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    auto top = world.Panel("Top1");
    auto bottom = world.Panel("Bottom1");
    ASSERT_TRUE(top && bottom);
    ASSERT_FALSE(top->IsVisible());
    world.DragBy(*s1, {0, 200}, true);
    IlExpectAt(*s1, {100, 400}, "held at the bottom end");
    EXPECT_TRUE(top->IsVisible());
    EXPECT_FALSE(bottom->IsVisible()) << "the drag pushes past the bottom";
    world.MoveTo(world.Pointer() + vec2{0, -150});
    EXPECT_TRUE(top->IsVisible());
    EXPECT_TRUE(bottom->IsVisible()) << "back inside the track";
    IlExpectAt(*s1, {100, 300}, "back inside");
    world.MoveTo(world.Pointer() + vec2{0, -250});
    EXPECT_FALSE(top->IsVisible()) << "past the top";
    EXPECT_TRUE(bottom->IsVisible());
    world.Release();
    EXPECT_FALSE(top->IsVisible());
    EXPECT_FALSE(bottom->IsVisible()) << "a drop hides both";
}

}  // namespace
}  // namespace iltest

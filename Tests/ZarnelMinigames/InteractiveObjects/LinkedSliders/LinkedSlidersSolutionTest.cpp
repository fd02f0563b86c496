// The linked sliders' solution in a real game: tested at every drop, or at
// every position check with "Check Solution State Every Frame"; the
// position events fire on changes only; an empty puzzle never ends; the
// skip through the hint hook puts every slider in place; the texture
// panels' highlight follows the hold.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace iltest {
namespace {

using zk::vec2;

IlOptions IlApart(bool everyFrame) {
    IlOptions options;
    options.links = false;
    options.everyFrame = everyFrame;
    return options;
}

// S2 and S3 dragged onto their correct points (y 150 of their spaces).
void IlPlaceTheOthers(IlWorld& world) {
    world.DragBy(*world.Slider("S2"), {0, -40});
    world.DragBy(*world.Slider("S3"), {0, 40});
    ASSERT_TRUE(world.Slider("S2")->IsAtCorrectPosition());
    ASSERT_TRUE(world.Slider("S3")->IsAtCorrectPosition());
}

TEST(IlSolution, WithoutTheFlagTheLastSliderClickedIntoPlaceWaitsForTheNextDrop) {
    IlWorld world(IlApart(false));
    ASSERT_TRUE(world.Start());
    world.Launch();
    IlPlaceTheOthers(world);
    auto puzzle = world.Puzzle();
    ASSERT_FALSE(puzzle->IsFinished());
    // S1 into place by a click through its catcher: every slider in place.
    world.ClickInParent(*world.Slider("S1"), {170, 160});
    ASSERT_TRUE(world.Slider("S1")->IsAtCorrectPosition());
    EXPECT_FALSE(puzzle->IsFinished()) << "a click does not test the solution";
    mgkit::Journal::Clear();
    // Any drop does; the drop's own event follows the finish.
    world.DragBy(*world.Slider("S2"), {0, 2});
    EXPECT_TRUE(puzzle->IsFinished());
    EXPECT_FALSE(puzzle->IsActive());
    EXPECT_EQ(mgkit::Journal::Texts("action"),
              (std::vector<std::string>{"action OnSliderPickedUp S2", "action OnFinished Puzzle",
                                        "action OnSliderDropped S2"}));
    // Finished: input is ignored.
    world.DragBy(*world.Slider("S2"), {0, -30});
    EXPECT_TRUE(world.Slider("S2")->IsAtCorrectPosition());
}

TEST(IlSolution, WithTheFlagTheClickThatCompletesItFinishesAtOnce) {
    IlWorld world(IlApart(true));
    ASSERT_TRUE(world.Start());
    world.Launch();
    IlPlaceTheOthers(world);
    ASSERT_FALSE(world.Puzzle()->IsFinished());
    world.ClickInParent(*world.Slider("S1"), {170, 160});
    EXPECT_TRUE(world.Puzzle()->IsFinished());
    EXPECT_EQ(mgkit::Journal::Count("action OnFinished Puzzle"), 1u);
}

TEST(IlSolution, AFinishDuringADragIgnoresTheRestOfItAndItsDrop) {
    IlWorld world(IlApart(true));
    ASSERT_TRUE(world.Start());
    world.Launch();
    IlPlaceTheOthers(world);
    auto s1 = world.Slider("S1");
    auto top = world.Panel("Top1");
    mgkit::Journal::Clear();
    world.DragBy(*s1, {0, -90}, true);
    EXPECT_TRUE(world.Puzzle()->IsFinished()) << "finished while held";
    EXPECT_FALSE(top->IsVisible()) << "the finish hides the texture panels";
    const vec2 held = s1->GetPosition();
    world.MoveTo(world.Pointer() + vec2{0, 60});
    EXPECT_EQ(s1->GetPosition(), held) << "the rest of the drag is ignored";
    world.Release();
    EXPECT_EQ(mgkit::Journal::Texts("action"),
              (std::vector<std::string>{"action OnSliderPickedUp S1", "action OnCorrectPosition S1",
                                        "action OnFinished Puzzle"}))
        << "no drop event for that drag";
}

TEST(IlPositionEvents, FireOnceOnEnteringAndOnceOnLeavingTheTolerance) {
    IlWorld world(IlApart(false));
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    // From 250 to 165: inside the tolerance of 10 around 160.
    world.DragBy(*s1, {0, -85}, true);
    ASSERT_NEAR(s1->GetPosition().y, 165.0f, 0.01f);
    for (float dy : {-5.0f, 8.0f, -4.0f}) world.MoveTo(world.Pointer() + vec2{0, dy});
    EXPECT_TRUE(s1->IsInPlace());
    world.MoveTo(world.Pointer() + vec2{0, 30});
    EXPECT_FALSE(s1->IsInPlace());
    world.MoveTo(world.Pointer() + vec2{0, 10});
    world.Release();
    EXPECT_EQ(IlWorld::Actions("S1"),
              (std::vector<std::string>{"action OnSliderPickedUp S1", "action OnCorrectPosition S1",
                                        "action OnIncorrectPosition S1", "action OnSliderDropped S1"}));
}

TEST(IlEmpty, APuzzleWithoutSlidersNeverFinishesAndOffersNoHint) {
    IlOptions options;
    options.sliders = false;
    IlWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto puzzle = world.Puzzle();
    EXPECT_TRUE(puzzle->GetSliders().empty());
    puzzle->TestSolution();
    EXPECT_FALSE(puzzle->IsFinished());
    EXPECT_FALSE(puzzle->HasHintToShow());
    auto hook = puzzle->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_TRUE(mgkit::Journal::Texts("action").empty()) << "no hint shown";
}

TEST(IlSkip, TheHookSolvesItWithEverySliderInPlaceAndTheirEvents) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto puzzle = world.Puzzle();
    ASSERT_TRUE(world.kit.ListenTo(puzzle, {"Minigame finished"}));
    auto hook = puzzle->GetHintHook();
    ASSERT_TRUE(hook);
    const float progress = world.Slider("S1")->m_SolutionProgress;
    EXPECT_TRUE(hook->ExecuteHint());
    EXPECT_TRUE(puzzle->IsFinished());
    for (const char* name : {"S1", "S2", "S3", "Z"}) {
        auto slider = world.Slider(name);
        EXPECT_EQ(slider->GetPosition(), slider->GetCorrectPosition()) << name;
        EXPECT_EQ(mgkit::Journal::Count(std::string("action OnCorrectPosition ") + name), 1u) << name;
    }
    EXPECT_EQ(world.Slider("S1")->m_SolutionProgress, progress) << "the skip leaves the progress";
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished Puzzle"), 1u);
    EXPECT_FALSE(puzzle->HasHintToShow());
}

TEST(IlSkip, ResetIsNotSupported) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    world.Puzzle()->Reset();
    EXPECT_TRUE(world.kit.Log().Has('w', "Reset function not implemented in this object Puzzle"));
}

class IlHighlight : public ::testing::TestWithParam<bool> {};

TEST_P(IlHighlight, TheTexturePanelsGlowWhileTheSliderIsHeldOnlyWithTheSetting) {
    const bool highlighter = GetParam();
    IlOptions options = IlApart(false);
    options.highlighter = highlighter;
    IlWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto top = world.Panel("Top1");
    auto bottom = world.Panel("Bottom1");
    world.DragBy(*world.Slider("S1"), {0, 20}, true);
    EXPECT_EQ(top->HasHighlighter(), highlighter);
    EXPECT_EQ(bottom->HasHighlighter(), highlighter);
    world.Release();
    EXPECT_TRUE(world.kit.RunUntil([&] { return !top->HasHighlighter() && !bottom->HasHighlighter(); }, 5.0f))
        << "the drop ends the glow";
}

INSTANTIATE_TEST_SUITE_P(IlWidgetHighlighter, IlHighlight, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

}  // namespace
}  // namespace iltest

// The linked sliders' input in spaces that are not the scene's: a slider in
// a scaled, turned or pivoted parent follows the pointer in its parent's
// units, by drag and by click; and the one-held-slider rule across a finger
// and the mouse, whichever comes first, on another slider or the same one.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <string>

namespace iltest {
namespace {

using zk::vec2;

constexpr float kRv3Near = 0.05f;

IlOptions Rv3Options() {
    IlOptions options;
    options.links = false;
    options.catcher = false;
    options.zeroTrack = false;
    return options;
}

void Rv3ExpectAt(zk::CInteractiveLinkedSlider& slider, const vec2& expected, const std::string& what) {
    EXPECT_NEAR(slider.GetPosition().x, expected.x, kRv3Near) << what;
    EXPECT_NEAR(slider.GetPosition().y, expected.y, kRv3Near) << what;
}

// The rack's transformation, and global pointer moves that stand for 30
// and then 10 rack units down S3's track.
struct Rv3RackCase {
    const char* name;
    vec2 scale;
    float rotation;
    vec2 pivot;
    vec2 dragBy;
    vec2 clickBeside;
};

void PrintTo(const Rv3RackCase& rack, std::ostream* out) { *out << rack.name; }

class Rv3ParentSpace : public ::testing::TestWithParam<Rv3RackCase> {};

TEST_P(Rv3ParentSpace, DragAndClickMoveTheSliderInItsParentsUnits) {
    const Rv3RackCase& rack = GetParam();
    IlWorld world(Rv3Options());
    ASSERT_TRUE(world.Start());
    auto holder = world.kit.Find<zk::CHierarchyObject2D>("Rack");
    ASSERT_TRUE(holder);
    holder->SetScale(rack.scale);
    holder->SetRotation(rack.rotation);
    holder->SetPivot(rack.pivot);
    world.Launch();
    auto s3 = world.Slider("S3");
    ASSERT_TRUE(s3);
    Rv3ExpectAt(*s3, {100, 110}, "at its start progress 0.1");
    // The pointer's moves before the drag begins do not count.
    world.DragBy(*s3, rack.dragBy);
    Rv3ExpectAt(*s3, {100, 140}, "30 rack units down");
    EXPECT_NEAR(s3->m_SolutionProgress, -0.3f, 1e-4f);
    EXPECT_FALSE(s3->IsDragging());
    // A click beside the slider's centre, within it.
    world.kit.ClickAt(s3->GetPositionAbsolute() + rack.clickBeside);
    Rv3ExpectAt(*s3, {100, 150}, "10 rack units further down");
    EXPECT_NEAR(s3->m_SolutionProgress, -0.4f, 1e-4f);
}

constexpr float kRv3Quarter = std::numbers::pi_v<float> / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Rv3LinkedSliders, Rv3ParentSpace,
    ::testing::Values(Rv3RackCase{"Scaled", {2, 2}, 0.0f, {0, 0}, {0, 60}, {0, 20}},
                      // Rack units down are global units to the left.
                      Rv3RackCase{"TurnedAndScaled", {2, 2}, kRv3Quarter, {0, 0}, {-60, 0}, {-20, 0}},
                      Rv3RackCase{"Pivoted", {1, 1}, 0.0f, {50, 30}, {0, 30}, {0, 10}},
                      Rv3RackCase{"PivotedAndTurned", {1, 1}, kRv3Quarter, {50, 30}, {-30, 0}, {-10, 0}}),
    [](const ::testing::TestParamInfo<Rv3RackCase>& info) { return std::string(info.param.name); });

TEST(Rv3IlHold, AFingerHoldingOneSliderKeepsTheMouseFromPickingUpAnother) {
    IlWorld world(Rv3Options());
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    auto s2 = world.Slider("S2");
    ASSERT_TRUE(s1 && s2);
    auto low = world.kit.world.input->GetLowLevelInput();
    ASSERT_TRUE(low);
    // A finger holds S1 past the drag threshold.
    const vec2 first = s1->GetPositionAbsolute();
    low->TouchBegan(1, first, true, 1.0f);
    world.kit.Frame();
    vec2 finger = first;
    for (int i = 0; i < 8 && !s1->IsDragging(); ++i) {
        finger = finger + vec2{0, -10};
        low->TouchMoved(1, finger, true, 1.0f);
        world.kit.Frame();
    }
    ASSERT_TRUE(s1->IsDragging());
    const vec2 held = s1->GetPosition();
    // The mouse drags S2 and lets it go while the finger still holds S1.
    world.DragBy(*s2, {0, -50});
    EXPECT_FALSE(s2->IsDragging());
    Rv3ExpectAt(*s2, {300, 190}, "S2 is not picked up");
    EXPECT_TRUE(IlWorld::Actions("S2").empty()) << "no pick-up, no drop";
    EXPECT_TRUE(s1->IsDragging()) << "the mouse's release does not drop S1";
    EXPECT_FALSE(world.Puzzle()->IsPickUpAllowed()) << "S2's ignored drop allows nothing";
    // The finger moves S1 on and lets it go.
    low->TouchMoved(1, finger + vec2{0, -20}, true, 1.0f);
    world.kit.Frame();
    Rv3ExpectAt(*s1, held + vec2{0, -20}, "S1 follows the finger");
    low->TouchEnded(1, finger + vec2{0, -20}, true, 1.0f);
    world.kit.Frame();
    EXPECT_FALSE(s1->IsDragging());
    EXPECT_TRUE(world.Puzzle()->IsPickUpAllowed());
    EXPECT_EQ(mgkit::Journal::Count("action OnSliderDropped S1"), 1u);
    // Now the mouse can hold S2.
    world.DragBy(*s2, {0, -50});
    Rv3ExpectAt(*s2, {300, 140}, "S2 dragged alone");
}

TEST(Rv3IlHold, AFingerOnTheSliderTheMouseHoldsNeitherMovesNorDropsIt) {
    IlWorld world(Rv3Options());
    ASSERT_TRUE(world.Start());
    world.Launch();
    auto s1 = world.Slider("S1");
    ASSERT_TRUE(s1);
    auto low = world.kit.world.input->GetLowLevelInput();
    ASSERT_TRUE(low);
    world.DragBy(*s1, {0, -20}, true);
    ASSERT_TRUE(s1->IsDragging());
    const vec2 held = s1->GetPosition();
    // A finger drags across the held slider and lifts.
    const vec2 at = s1->GetPositionAbsolute() + vec2{5, 5};
    low->TouchBegan(1, at, true, 1.0f);
    world.kit.Frame();
    for (float dy : {20.0f, 40.0f, 60.0f, 80.0f}) {
        low->TouchMoved(1, at + vec2{0, dy}, true, 1.0f);
        world.kit.Frame();
    }
    low->TouchEnded(1, at + vec2{0, 80}, true, 1.0f);
    world.kit.Frame();
    Rv3ExpectAt(*s1, held, "the finger moves nothing");
    EXPECT_TRUE(s1->IsDragging()) << "the finger's lift drops nothing";
    EXPECT_FALSE(world.Puzzle()->IsPickUpAllowed());
    EXPECT_EQ(mgkit::Journal::Count("action OnSliderDropped S1"), 0u);
    // The mouse still leads it, and drops it.
    world.MoveTo(world.Pointer() + vec2{0, -30});
    Rv3ExpectAt(*s1, held + vec2{0, -30}, "the mouse moves it");
    world.Release();
    EXPECT_FALSE(s1->IsDragging());
    EXPECT_TRUE(world.Puzzle()->IsPickUpAllowed());
    EXPECT_EQ(mgkit::Journal::Count("action OnSliderDropped S1"), 1u);
}

}  // namespace
}  // namespace iltest

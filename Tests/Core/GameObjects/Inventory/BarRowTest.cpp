// The bar's slot row: the first entry turns the designer's slot into a row of
// twenty around a hidden reference slot (in both stored forms), later
// entries and edit mode build nothing, a reference slot outside the bar
// stops after twenty clones; the layout between the snap objects; the slide
// tests, slides and their queue, the corrective slide back, showing a slot;
// slot visibility and the focused slot; the slots' colours; a negative
// slide speed.

#include "Tests/Core/GameObjects/Inventory/BarRowWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace barrowtest {
namespace {

using ZarnelTest::EStoredForm;
using zk::vec2;
using BarRowLog = ZK_NS::TestSupport::LogCapture;

constexpr float kBarRowTolerance = 1e-3f;

std::vector<float> EvenXs(float first, float step, int count) {
    std::vector<float> xs;
    for (int k = 0; k < count; ++k) xs.push_back(first + step * static_cast<float>(k));
    return xs;
}

void ExpectXs(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t k = 0; k < actual.size(); ++k) EXPECT_NEAR(actual[k], expected[k], kBarRowTolerance) << "slot " << k;
}

int CountWarnings(const BarRowLog& log, const std::string& text) {
    int count = 0;
    for (const std::string& message : log.Messages('w'))
        if (message == text) ++count;
    return count;
}

class BarRowForms : public ::testing::TestWithParam<EStoredForm> {};

TEST_P(BarRowForms, TheFirstEntryBuildsTwentySlotsAroundAHiddenReferenceSlot) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}, GetParam()));
    ASSERT_EQ(world.bar->GetSlots().size(), 1u) << "the designer's slot joined the bar when loaded";
    EXPECT_TRUE(world.bar->IsFirstEnter());
    world.Enter();

    EXPECT_FALSE(world.bar->IsFirstEnter()) << "the first entry clears First Enter";
    EXPECT_EQ(world.bar->GetSlotsOffset(), (vec2{64.0f, 0.0f})) << "one slot: its width";
    const auto& slots = world.bar->GetSlots();
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots[0]->GetName(), "Slot");
    for (size_t k = 1; k < slots.size(); ++k) EXPECT_EQ(slots[k]->GetName(), "__INV_SLOT_" + std::to_string(k) + "_");
    ExpectXs(world.TargetXs(), EvenXs(40.0f, 64.0f, 20));

    std::shared_ptr<zk::CSlotBase> reference = world.bar->GetRefSlot();
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetName(), "__INV_REF_SLOT__");
    EXPECT_EQ(reference->GetPosition(), (vec2{10000.0f, 10000.0f}));
    EXPECT_EQ(world.window->GetChildIndex(reference->GetObjectSelf()), 0) << "the first child of the row";
    EXPECT_EQ(std::count(slots.begin(), slots.end(), reference), 0) << "never in the list";
    EXPECT_EQ(world.window->GetChildCount(), 21u);
    for (const auto& slot : slots)
        EXPECT_EQ(slot->GetOwningBar(), std::static_pointer_cast<zk::CInventoryBase>(world.bar)) << slot->GetName();

    // Every clone has a display panel of its own.
    std::shared_ptr<zk::CPanel> firstDisplay = slots[0]->GetDisplayPanel();
    std::shared_ptr<zk::CPanel> lastDisplay = slots[19]->GetDisplayPanel();
    ASSERT_TRUE(firstDisplay && lastDisplay);
    EXPECT_NE(firstDisplay, lastDisplay);

    // A second entry builds nothing.
    world.Leave();
    world.Enter();
    EXPECT_EQ(world.bar->GetSlots().size(), 20u);
    EXPECT_EQ(world.bar->GetRefSlot(), reference);
    EXPECT_EQ(world.window->GetChildCount(), 21u);
}

INSTANTIATE_TEST_SUITE_P(BothStoredForms, BarRowForms,
                         ::testing::Values(EStoredForm::kMapFile, EStoredForm::kBinaryTwin),
                         [](const ::testing::TestParamInfo<EStoredForm>& info) {
                             return info.param == EStoredForm::kMapFile ? "MapFile" : "BinaryTwin";
                         });

TEST(BarRow, TwoDesignerSlotsGiveTheStepBetweenThemInRowOrder) {
    BarRowWorld world;
    BarRowLayout layout;
    layout.slotXs = {90.0f, 10.0f};  // listed right to left: the row is sorted by x
    ASSERT_TRUE(world.Load(layout));
    world.Enter();
    EXPECT_EQ(world.bar->GetSlotsOffset(), (vec2{80.0f, 0.0f}));
    ASSERT_EQ(world.bar->GetSlots().size(), 20u);
    EXPECT_EQ(world.bar->GetSlots()[0]->GetName(), "Slot2");
    EXPECT_EQ(world.bar->GetSlots()[1]->GetName(), "Slot");
    EXPECT_EQ(world.bar->GetSlots()[2]->GetName(), "__INV_SLOT_2_");
    ExpectXs(world.TargetXs(), EvenXs(10.0f, 80.0f, 20));
}

TEST(BarRow, EditModeBuildsNothingAndKeepsFirstEnter) {
    BarRowWorld world;
    BarRowLayout layout;
    layout.snaps = true;
    ASSERT_TRUE(world.Load(layout, EStoredForm::kMapFile, true));
    world.Enter();
    EXPECT_FALSE(world.bar->GetRefSlot());
    EXPECT_EQ(world.bar->GetSlots().size(), 1u);
    EXPECT_EQ(world.window->GetChildCount(), 1u);
    EXPECT_TRUE(world.bar->IsFirstEnter());
    EXPECT_EQ(world.window->GetWidth(), 320.0f) << "no layout in edit mode";
}

TEST(BarRow, AReferenceSlotOutsideTheBarStopsAfterTwentyClones) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    // A slot lying outside the bar that the bar was told about: its clones
    // land beside it, outside the bar, and never join the list.
    auto stray = world.Find<zk::CInventorySlot>("Slot");
    ASSERT_TRUE(stray);
    auto scene = world.Find<zk::CHierarchyObject>("Scene");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(stray->MoveTo(scene->GetObjectSelf()));
    ASSERT_TRUE(world.bar->GetSlots().empty()) << "moved out of the bar, it left the list";
    world.bar->AddSlot(stray);

    BarRowLog log;
    world.Enter();
    EXPECT_EQ(world.bar->GetSlots().size(), 1u);
    int clones = 0;
    for (uint32_t i = 0; i < scene->GetChildCount(); ++i)
        if (zk::CHierarchyObject::From(scene->GetChild(i))->GetName() == "__INV_SLOT_1_") ++clones;
    EXPECT_EQ(clones, 20);
    EXPECT_EQ(CountWarnings(log, "Inventory Inventory: the slot row holds 1 slots instead of 20"), 1);
}

struct SResizeCase {
    const char* name;
    float left;
    float right;
    float slotWidth;
    float spacing;
    float slotX = 60.0f;  // the designer's slot
    int first = 0;        // the first slot wholly in view before the layout
};

class BarRowResizing : public ::testing::TestWithParam<SResizeCase> {};

TEST_P(BarRowResizing, TheRowSpreadsBetweenTheSnapObjects) {
    const SResizeCase& c = GetParam();
    BarRowWorld world;
    BarRowLayout layout;
    layout.snaps = true;
    layout.snapLeftX = c.left;
    layout.snapRightX = c.right;
    layout.slotWidth = c.slotWidth;
    layout.slotXs = {c.slotX};
    ASSERT_TRUE(world.Load(layout));
    world.Enter();

    const float width = std::trunc(std::fabs(c.right - c.left));
    EXPECT_EQ(world.window->GetWidth(), width);
    EXPECT_EQ(world.window->GetPosition().x, c.left) << "the row starts at the left snap object";
    EXPECT_NEAR(world.bar->GetSlotsDistance(), c.spacing, kBarRowTolerance);
    EXPECT_NEAR(world.bar->GetSlotsOffset().x, c.spacing, kBarRowTolerance);
    EXPECT_EQ(world.bar->GetSlotsOffset().y, 0.0f);
    const float halfStep = std::max(c.slotWidth + 1.0f, 1.0f) * 0.5f;
    // The first slot in view keeps the row's start.
    ExpectXs(world.TargetXs(), EvenXs(halfStep - c.spacing * static_cast<float>(c.first), c.spacing, 20));
}

INSTANTIATE_TEST_SUITE_P(Cases, BarRowResizing,
                         ::testing::Values(SResizeCase{"FivePerRow", 0.0f, 500.0f, 99.0f, 100.0f},
                                           SResizeCase{"NarrowerThanASlot", 0.0f, 50.0f, 99.0f, 50.0f},
                                           SResizeCase{"ShiftedRow", 20.0f, 520.0f, 99.0f, 100.0f},
                                           SResizeCase{"SnapsSwapped", 500.0f, 0.0f, 99.0f, 100.0f},
                                           SResizeCase{"NinePerRow", 0.0f, 640.0f, 64.0f, 640.0f / 9.0f},
                                           SResizeCase{"TheFirstSlotInViewLeads", 0.0f, 500.0f, 99.0f, 100.0f, 40.0f,
                                                       1}),
                         [](const ::testing::TestParamInfo<SResizeCase>& info) { return info.param.name; });

TEST(BarRow, WithoutBothSnapObjectsTheLayoutStays) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.bar->RefreshResizing();
    EXPECT_EQ(world.window->GetWidth(), 320.0f);
    EXPECT_EQ(world.bar->GetSlotsDistance(), 80.0f) << "the default";
    ExpectXs(world.TargetXs(), EvenXs(40.0f, 64.0f, 20));
}

// The window is 320 wide; slot k spans 8 + 64k to 72 + 64k, so slots 0 to 3
// lie wholly inside it and slot 4 only in part.
TEST(BarRow, SlotsOutsideTheWindowAreHidden) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.bar->UpdateSlotRow(1.0f / 60.0f);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(world.Slot(k)->IsVisibleLocal(), k <= 3) << "slot " << k;
    EXPECT_EQ(world.bar->CountVisibleSlots(), 4);
    EXPECT_EQ(world.bar->FindFirstSlotInView(true), 0);
    EXPECT_EQ(world.bar->FindLastSlotInView(true), 3);
    EXPECT_EQ(world.bar->FindLastSlotInView(false), 4) << "any overlap counts";
    world.bar->UpdateSlotsVisibility(false);
    EXPECT_TRUE(world.Slot(4)->IsVisibleLocal());
    EXPECT_FALSE(world.Slot(5)->IsVisibleLocal());
    // Without a window every slot counts as in view.
    world.bar->m_SlotsPanel.reset();
    EXPECT_TRUE(world.bar->IsSlotVisible(world.Slot(19), true));
    EXPECT_FALSE(world.bar->CanSlideForward());
    EXPECT_FALSE(world.bar->CanSlideBackward());
}

struct SSlideTestCase {
    const char* name;
    float windowWidth;
    std::vector<int> items;
    bool forward;
};

class BarRowSlideTests : public ::testing::TestWithParam<SSlideTestCase> {};

TEST_P(BarRowSlideTests, TheRowSlidesForwardOnlyWhileItsLastItemReachesTheEdge) {
    const SSlideTestCase& c = GetParam();
    BarRowWorld world;
    BarRowLayout layout;
    layout.windowWidth = c.windowWidth;
    ASSERT_TRUE(world.Load(layout));
    world.Enter();
    world.FillSlots(c.items);
    EXPECT_EQ(world.bar->CanSlideForward(), c.forward);
    EXPECT_FALSE(world.bar->CanSlideBackward()) << "the row starts inside the window";
}

INSTANTIATE_TEST_SUITE_P(Cases, BarRowSlideTests,
                         ::testing::Values(SSlideTestCase{"NoItemsWhileSlotsReachPastTheWindow", 320.0f, {}, false},
                                           SSlideTestCase{"LastItemBeyondTheWindow", 320.0f, {0, 5}, true},
                                           SSlideTestCase{"ItemsInsideTheWindow", 320.0f, {0, 1, 2}, false},
                                           SSlideTestCase{"LastItemEndsExactlyAtTheEdge", 264.0f, {3}, true},
                                           SSlideTestCase{"LastItemEndsJustInside", 264.5f, {3}, false}),
                         [](const ::testing::TestParamInfo<SSlideTestCase>& info) { return info.param.name; });

TEST(BarRow, SlidesMoveTheRowByOneStepOrByTheVisibleSlots) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    world.bar->UpdateSlotRow(0.0f);
    ASSERT_TRUE(world.bar->CanSlideForward());

    world.bar->SlideForward();
    // One step of "Slots distance".
    ExpectXs(world.TargetXs(), EvenXs(40.0f - 80.0f, 64.0f, 20));
    world.Settle();
    EXPECT_TRUE(world.bar->CanSlideBackward());

    // By the visible slots: min(4 visible, last item 14 - last wholly in view).
    world.bar->m_SlideByOne = false;
    world.bar->UpdateSlotsVisibility(true);
    const int visible = world.bar->CountVisibleSlots();
    const int steps = std::min(visible, 14 - world.bar->FindLastSlotInView(true));
    ASSERT_GT(steps, 1);
    world.bar->SlideForward();
    ExpectXs(world.TargetXs(), EvenXs(40.0f - 80.0f - 80.0f * static_cast<float>(steps), 64.0f, 20));
    world.Settle();

    world.bar->m_SlideByOne = true;
    world.bar->SlideBackward();
    ExpectXs(world.TargetXs(), EvenXs(40.0f - 80.0f * static_cast<float>(steps), 64.0f, 20));
}

TEST(BarRow, ASlideQueueOfElevenRequestsKeepsTen) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    world.bar->SlideForward();
    if (!world.bar->IsAnySlotMoving())
        GTEST_SKIP() << "the slots' moves end at once here: the queue only fills while they take time";
    for (int request = 0; request < 11; ++request) world.bar->SlideForward();
    EXPECT_EQ(world.bar->GetSlideQueueSize(), 10u);
    EXPECT_EQ(world.bar->GetSlideQueue(), std::vector<int>(10, -1));
    // Each queued slide runs once the slots have come to rest again.
    size_t left = world.bar->GetSlideQueueSize();
    for (int frame = 0; frame < 6000 && left > 0; ++frame) {
        world.hierarchy->Update(1.0f / 60.0f);
        const size_t now = world.bar->GetSlideQueueSize();
        EXPECT_GE(now + 1, left) << "one queued slide per rest";
        left = now;
    }
    EXPECT_EQ(left, 0u);
}

TEST(BarRow, AScrolledRowEndingInAnEmptySlotSlidesBack) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots({0, 1, 2, 3, 4, 5});
    // Slide by hand so that slot 5 is the first in view and empty slots follow.
    for (int k = 0; k < 20; ++k) world.Slot(k)->SetPosition(vec2{40.0f + 64.0f * (k - 5), 40.0f});
    EXPECT_FALSE(world.bar->UpdateSlotRowMotion()) << "nothing was moving";
    ExpectXs(world.TargetXs(), EvenXs(40.0f - 320.0f + 80.0f, 64.0f, 20));

    // A row whose last slot in view holds an item stays.
    BarRowWorld full;
    ASSERT_TRUE(full.Load(BarRowLayout{}));
    full.Enter();
    full.FillSlots({0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (int k = 0; k < 20; ++k) full.Slot(k)->SetPosition(vec2{40.0f + 64.0f * (k - 5), 40.0f});
    full.bar->UpdateSlotRowMotion();
    ExpectXs(full.TargetXs(), EvenXs(40.0f - 320.0f, 64.0f, 20));
}

TEST(BarRow, ShowSlotScrollsItIntoViewAndKeepsTheBarOpenForAWhile) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.bar->m_SlotsDistance = 64.0f;
    world.FillSlots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    world.bar->ShowSlot(world.Slot(10), 2.0f);
    EXPECT_EQ(world.bar->GetKeepOpenTime(), 2.0f);
    // Slot 10 slides to where slot 3 was.
    ExpectXs(world.TargetXs(), EvenXs(40.0f - 7.0f * 64.0f, 64.0f, 20));
    world.bar->CountDownKeepOpenTime(0.5f);
    EXPECT_EQ(world.bar->GetKeepOpenTime(), 1.5f);
    world.bar->CountDownKeepOpenTime(4.0f);
    EXPECT_EQ(world.bar->GetKeepOpenTime(), 0.0f) << "stops at 0";

    // A slot that is not in the row changes nothing.
    world.Settle();
    const std::vector<float> before = world.TargetXs();
    world.bar->ShowSlot(world.bar->GetRefSlot(), 5.0f);
    EXPECT_EQ(world.TargetXs(), before);
    EXPECT_EQ(world.bar->GetKeepOpenTime(), 0.0f);
}

struct SFocusCase {
    const char* name;
    int shift;  // slots slid off to the left
    int focus;
    int expected;
};

class BarRowFocus : public ::testing::TestWithParam<SFocusCase> {};

TEST_P(BarRowFocus, TheFocusedSlotStaysOnAVisibleSlot) {
    const SFocusCase& c = GetParam();
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    for (int k = 0; k < 20; ++k) world.Slot(k)->SetPosition(vec2{40.0f + 64.0f * (k - c.shift), 40.0f});
    world.bar->SetGamepadSelection(c.focus);
    world.bar->FixFocusedSlot();
    EXPECT_EQ(world.bar->GetGamepadSelection(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarRowFocus,
                         ::testing::Values(SFocusCase{"HiddenRightOfTheWindowMovesLeft", 0, 10, 3},
                                           SFocusCase{"VisibleStays", 0, 2, 2},
                                           SFocusCase{"NoFocusStaysNone", 0, -1, -1},
                                           SFocusCase{"PastTheListStays", 0, 20, 20},
                                           SFocusCase{"HiddenLeftOfTheWindowMovesRight", 3, 0, 3},
                                           SFocusCase{"HiddenRightAfterASlideMovesLeft", 3, 12, 6}),
                         [](const ::testing::TestParamInfo<SFocusCase>& info) { return info.param.name; });

struct SColourCase {
    const char* name;
    bool delayed;
    float progress;
    float shade;
};

class BarRowColours : public ::testing::TestWithParam<SColourCase> {};

TEST_P(BarRowColours, TheFadesColourEverySlotsDisplay) {
    const SColourCase& c = GetParam();
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    if (c.delayed)
        world.bar->SlotsDelayedFadeEffect(c.progress);
    else
        world.bar->SlotsFadeEffect(c.progress);
    for (const auto& slot : world.bar->GetSlots()) {
        ASSERT_TRUE(slot->GetDisplayPanel());
        EXPECT_EQ(slot->GetDisplayPanel()->GetColor(), (zk::color{c.shade, c.shade, c.shade, 1.0f})) << slot->GetName();
    }
    EXPECT_EQ(world.bar->GetRefSlot()->GetDisplayPanel()->GetColor(), zk::color{}) << "the template keeps its colour";
}

INSTANTIATE_TEST_SUITE_P(Cases, BarRowColours,
                         ::testing::Values(SColourCase{"FadeStart", false, 0.0f, 1.0f},
                                           SColourCase{"FadeHalf", false, 0.5f, 0.75f},
                                           SColourCase{"FadeEnd", false, 1.0f, 0.5f},
                                           SColourCase{"DelayedHalf", true, 0.5f, 0.875f},
                                           SColourCase{"DelayedEnd", true, 1.0f, 0.5f}),
                         [](const ::testing::TestParamInfo<SColourCase>& info) { return info.param.name; });

TEST(BarRow, ANegativeSlideSpeedSlidesAtItsSizeWithOneWarning) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.bar->m_SlotsSlideSpeed = -100.0f;
    world.FillSlots({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    BarRowLog log;
    world.bar->SlideForward();
    world.Settle();
    world.bar->SlideForward();
    world.Settle();
    ExpectXs(world.TargetXs(), EvenXs(40.0f - 160.0f, 64.0f, 20));
    EXPECT_EQ(CountWarnings(log, "Inventory Inventory: \"Slots slide speed\" -100 is negative; the slots slide at 100"),
              1);
    EXPECT_TRUE(world.bar->HasSlideSpeedWarning());
}

}  // namespace
}  // namespace barrowtest

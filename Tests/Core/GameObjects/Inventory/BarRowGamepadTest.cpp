// The bar's gamepad interface over its slot row: the actions it offers (and
// where the offer moves the selection), the walk between slots that hold an
// items (scrolling a slot into view), what it refuses, and the events with
// which the bar switches its view and item-use controllers on and off.

#include "Tests/Core/GameObjects/Inventory/BarRowWorld.h"

#include "Core/Source/InputObjects/GamepadInput.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace barrowtest {
namespace {

using Actions = std::vector<int32_t>;
using zk::CInventoryBase;

struct SOfferCase {
    const char* name;
    std::vector<int> items;
    int selection;
    bool hidden;
    bool frozen;
    Actions offered;
    int selectionAfter;
};

class BarRowPadOffers : public ::testing::TestWithParam<SOfferCase> {};

TEST_P(BarRowPadOffers, TheBarOffersItsActionsAndMovesTheSelectionOntoAnItem) {
    const SOfferCase& c = GetParam();
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots(c.items);
    world.bar->m_InventoryHidden = c.hidden;
    if (c.frozen) world.bar->Freeze(true, false);
    ASSERT_EQ(world.bar->IsFrozen(), c.frozen);
    world.bar->SetGamepadSelection(c.selection);
    Actions offered;
    world.bar->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, c.offered);
    EXPECT_EQ(world.bar->GetGamepadSelection(), c.selectionAfter);
}

constexpr int32_t kSel = CInventoryBase::kPadSelect, kDes = CInventoryBase::kPadDeselect,
                  kLeft = CInventoryBase::kPadSlideLeft, kRight = CInventoryBase::kPadSlideRight,
                  kPick = CInventoryBase::kPadPick, kView = CInventoryBase::kPadView,
                  kViewEnd = CInventoryBase::kPadViewEnd;

INSTANTIATE_TEST_SUITE_P(
    Cases, BarRowPadOffers,
    ::testing::Values(
        SOfferCase{"NoItemLeavesTheSelection", {}, -1, false, false, {kSel, kDes, kView, kViewEnd}, -1},
        SOfferCase{
            "NoSelectionGoesToTheLastItem", {0, 2}, -1, false, false, {kSel, kDes, kView, kViewEnd, kPick, kLeft}, 2},
        SOfferCase{
            "ItemsOnBothSides", {0, 2, 5}, 2, false, false, {kSel, kDes, kView, kViewEnd, kPick, kLeft, kRight}, 2},
        SOfferCase{"AnEmptySlotGivesWayToTheLastItem",
                   {0, 3},
                   1,
                   false,
                   false,
                   {kSel, kDes, kView, kViewEnd, kPick, kLeft},
                   3},
        SOfferCase{"AHiddenBarHasNoView", {3}, 3, true, false, {kSel, kDes, kPick}, 3},
        SOfferCase{"AFrozenBarHasNoView", {1, 3}, 1, false, true, {kSel, kDes, kPick, kRight}, 1}),
    [](const ::testing::TestParamInfo<SOfferCase>& info) { return info.param.name; });

TEST(BarRowPad, TheSlideActionsWalkBetweenSlotsThatHoldItems) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots({0, 1, 2});
    world.bar->SetGamepadSelection(2);
    EXPECT_TRUE(world.bar->OnGamepadAction(kLeft));
    EXPECT_EQ(world.bar->GetGamepadSelection(), 1);
    EXPECT_TRUE(world.bar->OnGamepadAction(kLeft));
    EXPECT_TRUE(world.bar->OnGamepadAction(kLeft)) << "consumed, though nothing lies left of slot 0";
    EXPECT_EQ(world.bar->GetGamepadSelection(), 0);
    EXPECT_TRUE(world.bar->OnGamepadAction(kRight));
    EXPECT_TRUE(world.bar->OnGamepadAction(kRight));
    EXPECT_TRUE(world.bar->OnGamepadAction(kRight)) << "slot 3 is empty";
    EXPECT_EQ(world.bar->GetGamepadSelection(), 2);
    EXPECT_EQ(world.TargetXs().front(), 40.0f) << "every target was in view: no scrolling";

    world.bar->SetGamepadSelection(-1);
    EXPECT_TRUE(world.bar->OnGamepadAction(kRight)) << "no selection: nothing to walk from";
    EXPECT_EQ(world.bar->GetGamepadSelection(), -1);
}

TEST(BarRowPad, StepingOntoASlotOutsideTheWindowScrollsTheRow) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.bar->m_SlotsDistance = 64.0f;
    world.FillSlots({0, 1, 2, 3, 4, 5, 6});
    world.bar->SetGamepadSelection(3);
    EXPECT_TRUE(world.bar->OnGamepadAction(kRight));
    EXPECT_EQ(world.bar->GetGamepadSelection(), 4);
    EXPECT_EQ(world.TargetXs().front(), 40.0f - 64.0f) << "slot 4 slides to where slot 3 was";
    EXPECT_FLOAT_EQ(world.bar->GetKeepOpenTime(), 0.2f);
}

TEST(BarRowPad, SelectOnAnOpenBarDimsTheSlotsAndDeselectLightsThem) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots({0, 1});
    world.bar->Open();
    for (int frame = 0; frame < 100 && world.bar->GetOpenProgress() < 1.0f; ++frame) world.hierarchy->Update(0.05f);
    ASSERT_GE(world.bar->GetOpenProgress(), 1.0f);
    world.bar->SetGamepadSelection(1);
    EXPECT_TRUE(world.bar->OnGamepadAction(kSel));
    for (const auto& slot : world.bar->GetSlots())
        EXPECT_EQ(slot->GetDisplayPanel()->GetColor(), (zk::color{0.5f, 0.5f, 0.5f, 1.0f})) << slot->GetName();
    EXPECT_TRUE(world.bar->OnGamepadAction(kDes));
    for (const auto& slot : world.bar->GetSlots()) EXPECT_EQ(slot->GetDisplayPanel()->GetColor(), zk::color{});

    // Without a valid selection Select only opens the bar.
    world.bar->SetGamepadSelection(-1);
    world.bar->SlotsFadeEffect(1.0f);
    EXPECT_TRUE(world.bar->OnGamepadAction(kSel));
    EXPECT_EQ(world.bar->GetSlotAt(0)->GetDisplayPanel()->GetColor(), (zk::color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST(BarRowPad, TheBarRefusesWhatItDoesNotOffer) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    world.Enter();
    world.FillSlots({0});
    world.bar->SetGamepadSelection(0);
    EXPECT_FALSE(world.bar->OnGamepadAction(3)) << "Press";
    EXPECT_FALSE(world.bar->OnGamepadAction(CInventoryBase::kPadUseItem));
    EXPECT_FALSE(world.bar->OnGamepadAction(kPick)) << "no object to use the item on";
    EXPECT_TRUE(world.bar->OnGamepadAction(kDes));
    EXPECT_EQ(world.bar->GetGamepadSelection(), 0);
}

TEST(BarRowPad, TheViewAndItemUseControllersSwitchWithTheBarsEvents) {
    BarRowWorld world;
    ASSERT_TRUE(world.Load(BarRowLayout{}));
    using Pairs = std::vector<std::pair<int32_t, std::string>>;
    const struct {
        int32_t type;
        Pairs events;
    } cases[] = {
        {zk::EGamepadInputType::InventoryView, {{0, "OnGamepadViewAction"}, {1, "OnInventoryClose"}}},
        {zk::EGamepadInputType::InventoryUseItem, {{0, "OnGamepadUseItemAction"}, {1, "OnInventoryClose"}}},
        {zk::EGamepadInputType::Location, {}},
    };
    for (const auto& c : cases) {
        Pairs events;
        EXPECT_EQ(world.bar->GetGamepadInputTriggers(events, c.type), c.type);
        EXPECT_EQ(events, c.events) << "input type " << c.type;
    }
}

}  // namespace
}  // namespace barrowtest

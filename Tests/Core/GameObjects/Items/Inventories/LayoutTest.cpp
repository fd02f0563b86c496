// The slot layouts of the item inventories, played on a room loaded from its
// map file: the layout's two fields; serving an inventory (its size and
// pivot, no input); the IHOS row generated from the slot template, one cell
// per item across the inventory, each clone carrying its IHOS item slot;
// clearing the slots (queued for the hierarchy's removal, the clones kept);
// the items the slots hold; and the current slot of gamepad navigation,
// walked over the layout's slot list with real items in real slots.

#include "Tests/Core/GameObjects/Items/Inventories/LayWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace laytest {
namespace {

using SlotPtr = std::shared_ptr<zk::CItemV2InvSlot>;

constexpr float kLayTolerance = 1e-3f;
// The inventory's vertical centre in its own frame.
constexpr float kLayRowMiddle = 50.0f;

std::vector<SlotPtr> LaySpots(const LayGame& game) {
    std::vector<SlotPtr> spots;
    for (int i = 0; i < 4; ++i) spots.push_back(game.Spot(i));
    return spots;
}

std::vector<SlotPtr> LayMarks(const LayGame& game) {
    std::vector<SlotPtr> marks;
    for (int i = 0; i < 4; ++i) marks.push_back(game.Mark(i));
    return marks;
}

// The generated clones of the layout, in child order.
std::vector<std::shared_ptr<zk::CWidget>> LayClones(const std::shared_ptr<zk::CItemInvSlotsLayout>& layout) {
    std::vector<std::shared_ptr<zk::CWidget>> clones;
    if (!layout) return clones;
    for (uint32_t i = 0; i < layout->GetChildCount(); ++i) {
        zk::CHierarchyObject* child = zk::CHierarchyObject::From(layout->GetChild(i));
        if (std::shared_ptr<zk::CWidget> clone = child ? zk::rtti_pointer_cast<zk::CWidget>(child->GetSelf()) : nullptr)
            clones.push_back(clone);
    }
    return clones;
}

std::string LayCloneName(size_t index) {
    char name[16];
    std::snprintf(name, sizeof(name), "__Slot_%03zu", index);
    return name;
}

// --- Fields ----------------------------------------------------------------

TEST(LayFields, TheBaseDeclaresInventoryAndSlotsWithFlagOne) {
    actiontest::ExpectDeclaredFields(
        {{"CItemInvSlotsLayout", {{"Inventory", zk::kFieldFlag1, ""}, {"Slots", zk::kFieldFlag1, ""}}},
         {"CIHOSSlotsLayout", {}}},
        zk::kFieldFlag1);
    const zk::FieldPtr inventory = zk::CItemInvSlotsLayout::GetStaticTypeInfo()->FindField("Inventory");
    const zk::FieldPtr slots = zk::CItemInvSlotsLayout::GetStaticTypeInfo()->FindField("Slots");
    ASSERT_TRUE(inventory && slots);
    EXPECT_FALSE(inventory->HasFlags(zk::kFieldNotStored));
    EXPECT_FALSE(slots->HasFlags(zk::kFieldNotStored));
    // The IHOS layout shows its base's fields and none of its own.
    EXPECT_EQ(zk::CIHOSSlotsLayout::GetStaticTypeInfo()->GetFields().size(),
              zk::CItemInvSlotsLayout::GetStaticTypeInfo()->GetFields().size());
}

TEST(LayFields, InventoryAndSlotsComeBackFromTheMapFile) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CItemInvSlotsLayout> strip = game.Strip();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->GetInventory(), std::static_pointer_cast<zk::CItemV2Inventory>(game.Row()));
    ASSERT_EQ(strip->m_Slots.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(strip->m_Slots[i].lock(), game.Spot(i)) << i;
    EXPECT_EQ(strip->GetCurrentIndex(), -1) << "no current slot at first";
}

// --- Serving an inventory -------------------------------------------------

TEST(LayInventory, TheLayoutTakesTheInventorysSizeAndPivotAndNoInput) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CIHOSInventory> row = game.Row();
    ASSERT_TRUE(row);
    auto layout = game.NewLayout<zk::CItemInvSlotsLayout>(row->GetObjectSelf(), "Served");
    ASSERT_TRUE(layout);
    ASSERT_FALSE(layout->IsNoInput());
    EXPECT_TRUE(layout->SetInventory(row));
    EXPECT_EQ(layout->GetInventory(), std::static_pointer_cast<zk::CItemV2Inventory>(row));
    EXPECT_FLOAT_EQ(layout->GetWidth(), 400.0f);
    EXPECT_FLOAT_EQ(layout->GetHeight(), 100.0f);
    EXPECT_FLOAT_EQ(layout->GetPivot().x, 200.0f);
    EXPECT_FLOAT_EQ(layout->GetPivot().y, 50.0f);
    EXPECT_TRUE(layout->IsNoInput());
    // At (0, 0) under the inventory it covers the inventory exactly.
    layout->SetPosition(zk::vec2{0, 0});
    for (const zk::vec2 corner : {zk::vec2{0, 0}, zk::vec2{400, 100}}) {
        const zk::vec2 inRow = LayPointIn(row, layout, corner);
        EXPECT_NEAR(inRow.x, corner.x, kLayTolerance);
        EXPECT_NEAR(inRow.y, corner.y, kLayTolerance);
    }
}

TEST(LayInventory, NoInventoryEmptiesTheReferenceAndAnswersFalse) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CItemInvSlotsLayout> strip = game.Strip();
    ASSERT_TRUE(strip && strip->GetInventory());
    const float width = strip->GetWidth();
    EXPECT_FALSE(strip->SetInventory(nullptr));
    EXPECT_FALSE(strip->GetInventory());
    EXPECT_TRUE(strip->m_Inventory.IsEmpty());
    EXPECT_FLOAT_EQ(strip->GetWidth(), width) << "nothing else changes";
    EXPECT_FALSE(strip->IsNoInput());
    // A plain inventory is served as any other.
    EXPECT_TRUE(strip->SetInventory(game.Bag()));
    EXPECT_EQ(strip->GetInventory(), game.Bag());
    EXPECT_FLOAT_EQ(strip->GetWidth(), 300.0f);
    EXPECT_FLOAT_EQ(strip->GetHeight(), 80.0f);
}

// --- The IHOS row ------------------------------------------------------------

TEST(LayRow, FourItemsGetFourCellsAcrossTheInventory) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CIHOSSlotsLayout> layout = game.NewRowLayout();
    ASSERT_TRUE(layout);
    ASSERT_TRUE(layout->GenerateSlots());
    EXPECT_EQ(LayChildNames(layout),
              (std::vector<std::string>{"__Slot_000", "__Slot_001", "__Slot_002", "__Slot_003"}));
    const std::vector<std::shared_ptr<zk::CWidget>> clones = LayClones(layout);
    ASSERT_EQ(clones.size(), 4u);
    ASSERT_EQ(layout->m_Slots.size(), 4u);
    const float xs[] = {-150.0f, -50.0f, 50.0f, 150.0f};
    for (size_t i = 0; i < clones.size(); ++i) {
        SCOPED_TRACE(clones[i]->GetName());
        EXPECT_NEAR(clones[i]->GetPosition().x, xs[i], kLayTolerance);
        EXPECT_NEAR(clones[i]->GetPosition().y, 0.0f, kLayTolerance);
        EXPECT_TRUE(clones[i]->IsNoInput());
        EXPECT_TRUE(clones[i]->IsPivotInCenter());
        EXPECT_FLOAT_EQ(clones[i]->GetWidth(), 80.0f) << "a copy of the template";
        EXPECT_FLOAT_EQ(clones[i]->GetHeight(), 60.0f);
        // The template's child came along; the slot follows it.
        EXPECT_EQ(LayChildNames(clones[i]), (std::vector<std::string>{"Frame", "InvItemSlot"}));
        // The centre of the i-th of four equal cells, vertically centred.
        const zk::vec2 centre = LayPointIn(game.Row(), clones[i], zk::vec2{40, 30});
        EXPECT_NEAR(centre.x, 50.0f + 100.0f * static_cast<float>(i), kLayTolerance);
        EXPECT_NEAR(centre.y, kLayRowMiddle, kLayTolerance);
        std::shared_ptr<zk::CIHOSItemSlot> slot =
            projecttest::HeldAs<zk::CIHOSItemSlot>(clones[i]->FindChild("InvItemSlot"));
        ASSERT_TRUE(slot);
        EXPECT_EQ(layout->m_Slots[i].lock(), slot) << "listed in slot order";
        EXPECT_FLOAT_EQ(slot->GetWidth(), 80.0f);
        EXPECT_FLOAT_EQ(slot->GetHeight(), 60.0f);
        EXPECT_TRUE(slot->IsPivotInCenter());
        EXPECT_NEAR(slot->GetPosition().x, 0.0f, kLayTolerance);
        EXPECT_NEAR(slot->GetPosition().y, 0.0f, kLayTolerance);
        EXPECT_EQ(slot->GetInventory(), std::static_pointer_cast<zk::CItemV2Inventory>(game.Row()));
        // The slot covers its clone.
        for (const zk::vec2 corner : {zk::vec2{0, 0}, zk::vec2{80, 60}}) {
            const zk::vec2 inClone = LayPointIn(clones[i], slot, corner);
            EXPECT_NEAR(inClone.x, corner.x, kLayTolerance);
            EXPECT_NEAR(inClone.y, corner.y, kLayTolerance);
        }
    }
    EXPECT_EQ(layout->GetSlots().size(), 4u) << "the list is \"Slots\"";
    // The template itself stays as it was.
    std::shared_ptr<zk::CWidget> cell = game.Cell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(LayChildNames(cell), std::vector<std::string>{"Frame"});
    EXPECT_FLOAT_EQ(cell->GetPosition().x, -1000.0f);
    EXPECT_FALSE(cell->IsPivotInCenter());
}

struct SLayCountCase {
    const char* name;
    int32_t count;
    std::vector<float> xs;
};

TEST(LayRow, CellsFollowTheItemCount) {
    const SLayCountCase cases[] = {
        {"no items", 0, {}},
        {"a negative count", -3, {}},
        {"one item", 1, {0.0f}},
        {"three items", 3, {-400.0f / 3.0f, 0.0f, 400.0f / 3.0f}},
        {"five items", 5, {-160.0f, -80.0f, 0.0f, 80.0f, 160.0f}},
    };
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CLayCountedIHOSInventory> row = game.Counted();
    ASSERT_TRUE(row);
    for (const SLayCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        row->m_LayItemsCount = c.count;
        std::shared_ptr<zk::CIHOSSlotsLayout> layout = game.NewRowLayout();
        ASSERT_TRUE(layout);
        EXPECT_TRUE(layout->GenerateSlots()) << "true also for no items";
        const std::vector<std::shared_ptr<zk::CWidget>> clones = LayClones(layout);
        ASSERT_EQ(clones.size(), c.xs.size());
        EXPECT_EQ(layout->m_Slots.size(), c.xs.size());
        for (size_t i = 0; i < clones.size(); ++i) {
            EXPECT_EQ(clones[i]->GetName(), LayCloneName(i));
            EXPECT_NEAR(clones[i]->GetPosition().x, c.xs[i], kLayTolerance) << i;
            EXPECT_NEAR(clones[i]->GetPosition().y, 0.0f, kLayTolerance) << i;
        }
        game.Current()->DestroyObject(layout->GetObjectSelf());
    }
}

TEST(LayRow, WithoutAnIHOSInventoryNothingIsGenerated) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CHierarchyObject> scene = game.In<zk::CHierarchyObject>("Scene");
    ASSERT_TRUE(scene);
    // No inventory at all.
    auto alone = game.NewLayout<zk::CIHOSSlotsLayout>(scene->GetObjectSelf(), "Alone");
    ASSERT_TRUE(alone);
    EXPECT_FALSE(alone->GenerateSlots());
    // A plain item inventory is served, but a row needs an IHOS one.
    auto plain = game.NewLayout<zk::CIHOSSlotsLayout>(scene->GetObjectSelf(), "Plain");
    ASSERT_TRUE(plain);
    ASSERT_TRUE(plain->SetInventory(game.Bag()));
    EXPECT_FALSE(plain->GenerateSlots());
    // The base layout generates nothing, whatever it serves.
    auto base = game.NewLayout<zk::CItemInvSlotsLayout>(scene->GetObjectSelf(), "Base");
    ASSERT_TRUE(base);
    ASSERT_TRUE(base->SetInventory(game.Row()));
    EXPECT_FALSE(base->GenerateSlots());
    for (const auto& layout :
         {std::shared_ptr<zk::CItemInvSlotsLayout>(alone), std::shared_ptr<zk::CItemInvSlotsLayout>(plain), base}) {
        SCOPED_TRACE(layout->GetName());
        EXPECT_EQ(layout->GetChildCount(), 0u);
        EXPECT_TRUE(layout->m_Slots.empty());
    }
}

// The inventory's own template when the designer gave it none: a 100 x 100
// panel "_Slot_Template" made once under the inventory.
TEST(LayRow, TheDefaultTemplateIsClonedWhenNoneIsSet) {
    LayGame game({.slotTemplate = false});
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CIHOSSlotsLayout> layout = game.NewRowLayout();
    ASSERT_TRUE(layout);
    ASSERT_TRUE(layout->GenerateSlots());
    const std::vector<std::shared_ptr<zk::CWidget>> clones = LayClones(layout);
    ASSERT_EQ(clones.size(), 4u);
    for (const auto& clone : clones) {
        SCOPED_TRACE(clone->GetName());
        EXPECT_FLOAT_EQ(clone->GetWidth(), 100.0f);
        EXPECT_FLOAT_EQ(clone->GetHeight(), 100.0f);
        EXPECT_EQ(LayChildNames(clone), std::vector<std::string>{"InvItemSlot"});
    }
    EXPECT_EQ(LayChildNames(game.Row()), (std::vector<std::string>{"__Layout", "_Slot_Template"}));
}

// The real IHOS inventory asks its running scene how many items it lists.
class LayRealRow : public ::testing::TestWithParam<int> {};

TEST_P(LayRealRow, TheSceneItemsCountMakesTheRow) {
    const int count = GetParam();
    LayGame game({.row = ELayRowKind::kRealIHOS, .huntItemsCount = count});
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CIHOSInventory> row = game.Row();
    std::shared_ptr<zk::CIHOSInstance> hunt = game.Hunt();
    ASSERT_TRUE(row && hunt);
    // Without a running scene the inventory lists no items.
    EXPECT_EQ(row->GetItemsCount(), 0);
    std::shared_ptr<zk::CIHOSSlotsLayout> idle = game.NewLayout<zk::CIHOSSlotsLayout>(row->GetObjectSelf(), "Idle");
    ASSERT_TRUE(idle && idle->SetInventory(row));
    EXPECT_TRUE(idle->GenerateSlots());
    EXPECT_EQ(idle->GetChildCount(), 0u);
    // The scene's start gives the inventory its row.
    ASSERT_TRUE(row->StartInstance(hunt));
    EXPECT_EQ(row->GetItemsCount(), count);
    std::shared_ptr<zk::CIHOSSlotsLayout> layout = zk::rtti_pointer_cast<zk::CIHOSSlotsLayout>(row->GetSlotLayout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->GetName(), "__Layout");
    const std::vector<std::shared_ptr<zk::CWidget>> clones = LayClones(layout);
    ASSERT_EQ(clones.size(), static_cast<size_t>(count > 0 ? count : 0));
    ASSERT_EQ(layout->m_Slots.size(), clones.size());
    for (size_t i = 0; i < clones.size(); ++i) {
        EXPECT_EQ(clones[i]->GetName(), LayCloneName(i));
        const zk::vec2 centre = LayPointIn(row, clones[i], zk::vec2{40, 30});
        const float cell = 400.0f / static_cast<float>(count);
        EXPECT_NEAR(centre.x, cell * (static_cast<float>(i) + 0.5f), kLayTolerance) << i;
        EXPECT_NEAR(centre.y, kLayRowMiddle, kLayTolerance) << i;
        EXPECT_TRUE(zk::rtti_pointer_cast<zk::CIHOSItemSlot>(layout->m_Slots[i].lock())) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(LayRealRowCounts, LayRealRow, ::testing::Values(4, 0, -2));

// --- Clearing ---------------------------------------------------------------

// A row layout that generated its four slots, which the test holds weakly.
class LayClear : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.entered);
        layout = game.NewRowLayout();
        ASSERT_TRUE(layout && layout->GenerateSlots());
        for (const auto& entry : layout->m_Slots) slots.push_back(entry.lock());
        ASSERT_EQ(slots.size(), 4u);
    }
    // The slots are destroyed and the layout lists and names nothing.
    void ExpectSlotsGone() const {
        for (size_t i = 0; i < slots.size(); ++i) EXPECT_TRUE(slots[i].expired()) << i;
        EXPECT_TRUE(layout->m_Slots.empty());
        EXPECT_FALSE(layout->GetInventory());
    }

    LayGame game;
    std::shared_ptr<zk::CIHOSSlotsLayout> layout;
    std::vector<std::weak_ptr<zk::CItemV2Owner>> slots;
};

TEST_F(LayClear, SlotsGoAtTheNextDeferredRemovalTheClonesStay) {
    std::shared_ptr<CLaySlotClearer> clearer = game.Clearer();
    ASSERT_TRUE(clearer);
    clearer->m_Layout = layout;
    clearer->m_Armed = true;
    game.Frames(1);
    ASSERT_TRUE(clearer->m_Cleared) << "the clearer ran inside the update";
    // Inside the walk the slots were only taken off their clones and queued.
    EXPECT_EQ(clearer->m_QueuedInWalk, 4u);
    EXPECT_EQ(clearer->m_DetachedInWalk, 4u);
    // The walk over, they are gone.
    ExpectSlotsGone();
    EXPECT_TRUE(layout->m_Inventory.IsEmpty());
    const std::vector<std::shared_ptr<zk::CWidget>> clones = LayClones(layout);
    ASSERT_EQ(clones.size(), 4u) << "the clones stay until the layout goes";
    for (size_t i = 0; i < clones.size(); ++i) {
        EXPECT_EQ(clones[i]->GetName(), LayCloneName(i));
        EXPECT_EQ(LayChildNames(clones[i]), std::vector<std::string>{"Frame"});
    }
}

TEST_F(LayClear, OutsideAnUpdateSlotsGoAtOnceAndGoneEntriesAreSkipped) {
    // One slot is gone already; its entry no longer resolves.
    game.Current()->DestroyObject(slots[1].lock()->GetObjectSelf());
    ASSERT_TRUE(slots[1].expired());
    zk::TestSupport::LogCapture log;
    layout->ClearSlots();
    EXPECT_TRUE(log.Messages('e').empty()) << "nothing destroyed twice";
    ExpectSlotsGone();
    EXPECT_EQ(LayClones(layout).size(), 4u);
    // Clearing an empty layout changes nothing.
    layout->ClearSlots();
    EXPECT_EQ(LayClones(layout).size(), 4u);
}

// --- Items ------------------------------------------------------------------

struct SLayCollectCase {
    const char* name;
    std::vector<bool> held;
    bool listedBefore;  // the list already holds an item
    bool answer;
};

TEST(LayCollect, TheHeldItemsAreAppendedInSlotOrder) {
    const SLayCollectCase cases[] = {
        {"items in the first and third slot", {true, false, true, false}, false, true},
        {"every slot", {true, true, true, true}, false, true},
        {"no slot", {false, false, false, false}, false, false},
        {"none, after an item already listed", {false, false, false, false}, true, false},
        {"the last slot, after an item already listed", {false, false, false, true}, true, true},
    };
    for (const SLayCollectCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayGame game;
        ASSERT_TRUE(game.entered);
        ASSERT_TRUE(game.FillSlots(LaySpots(game), c.held));
        std::vector<std::shared_ptr<zk::CItemV2Instance>> items;
        std::vector<std::shared_ptr<zk::CItemV2Instance>> expected;
        if (c.listedBefore) {
            items.push_back(game.NewGem());
            expected = items;
        }
        for (int i = 0; i < 4; ++i)
            if (c.held[i]) expected.push_back(game.Spot(i)->GetItemInstance());
        EXPECT_EQ(game.Strip()->CollectItems(items), c.answer);
        EXPECT_EQ(items, expected);
    }
}

TEST(LayCollect, GoneSlotsAreSkipped) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(game.FillSlots(LaySpots(game), {true, true, false, true}));
    std::shared_ptr<zk::CItemV2Instance> last = game.Spot(3)->GetItemInstance();
    std::shared_ptr<zk::CItemV2Instance> first = game.Spot(0)->GetItemInstance();
    game.Current()->DestroyObject(game.Spot(1)->GetObjectSelf());
    std::vector<std::shared_ptr<zk::CItemV2Instance>> items;
    EXPECT_TRUE(game.Strip()->CollectItems(items));
    EXPECT_EQ(items, (std::vector<std::shared_ptr<zk::CItemV2Instance>>{first, last}));
}

// --- Gamepad navigation ----------------------------------------------------

constexpr int kLayAsk = 0;         // the supported actions are asked
constexpr int kLayUnwritten = -2;  // the previous slot is left as it was
constexpr int kLaySelect = 1;
constexpr int kLayDeselect = 2;
constexpr int kLaySlideLeft = 4;
constexpr int kLaySlideRight = 5;
constexpr int kLaySwitch = 7;
constexpr int kLayPick = 11;

struct SLayNavStep {
    int action;
    std::vector<int32_t> offered;  // asked: what is appended
    int returned;                  // slot index, -1 for none
    int previous;                  // slot index, or kLayUnwritten
    int current;                   // the current index afterwards
};

struct SLayNavCase {
    const char* name;
    std::vector<bool> held;
    int gone;  // a slot destroyed before the walk, -1 for none
    std::vector<SLayNavStep> steps;
};

const SLayNavCase kLayNavCases[] = {
    {"items in the second and last slot",
     {false, true, false, true},
     -1,
     {
         {kLayAsk, {kLayPick, kLaySlideRight}, -1, kLayUnwritten, 1},
         {kLaySlideRight, {}, 3, 1, 3},
         {kLaySlideRight, {}, -1, kLayUnwritten, 3},
         {kLayAsk, {kLayPick, kLaySlideLeft}, -1, kLayUnwritten, 3},
         {kLaySelect, {}, 3, kLayUnwritten, 3},
         {kLayDeselect, {}, 3, kLayUnwritten, 3},
         {kLaySlideLeft, {}, 1, 3, 1},
         {kLaySlideLeft, {}, -1, kLayUnwritten, 1},
         {kLayPick, {}, -1, kLayUnwritten, 1},
         {kLaySwitch, {}, -1, kLayUnwritten, 1},
     }},
    {"no current slot yet",
     {false, true, false, true},
     -1,
     {
         {kLaySlideLeft, {}, -1, kLayUnwritten, -1},
         {kLaySelect, {}, -1, kLayUnwritten, -1},
         {kLayDeselect, {}, -1, kLayUnwritten, -1},
         // From the start the search begins at the first slot; there was no
         // current slot to hand back.
         {kLaySlideRight, {}, 1, kLayUnwritten, 1},
         {kLayAsk, {kLayPick, kLaySlideRight}, -1, kLayUnwritten, 1},
     }},
    {"every slot empty",
     {false, false, false, false},
     -1,
     {
         {kLayAsk, {}, -1, kLayUnwritten, -1},
         {kLaySlideRight, {}, -1, kLayUnwritten, -1},
         {kLaySelect, {}, -1, kLayUnwritten, -1},
     }},
    {"every slot holding",
     {true, true, true, true},
     -1,
     {
         {kLayAsk, {kLayPick, kLaySlideRight}, -1, kLayUnwritten, 0},
         {kLaySlideRight, {}, 1, 0, 1},
         {kLayAsk, {kLayPick, kLaySlideLeft, kLaySlideRight}, -1, kLayUnwritten, 1},
         {kLaySlideRight, {}, 2, 1, 2},
         {kLaySlideRight, {}, 3, 2, 3},
         {kLayAsk, {kLayPick, kLaySlideLeft}, -1, kLayUnwritten, 3},
         {kLaySlideLeft, {}, 2, 3, 2},
     }},
    {"only the last slot holding",
     {false, false, false, true},
     -1,
     {
         {kLayAsk, {kLayPick}, -1, kLayUnwritten, 3},
         {kLaySlideRight, {}, -1, kLayUnwritten, 3},
         {kLaySlideLeft, {}, -1, kLayUnwritten, 3},
         {kLaySelect, {}, 3, kLayUnwritten, 3},
     }},
    {"a gone slot is passed over",
     {true, true, true, false},
     1,
     {
         {kLayAsk, {kLayPick, kLaySlideRight}, -1, kLayUnwritten, 0},
         {kLaySlideRight, {}, 2, 0, 2},
         {kLaySlideLeft, {}, 0, 2, 0},
     }},
};

int LaySlotIndex(const LayGame& game, const std::shared_ptr<zk::CItemV2Owner>& slot) {
    if (!slot) return -1;
    for (int i = 0; i < 4; ++i)
        if (slot == std::static_pointer_cast<zk::CItemV2Owner>(game.Spot(i))) return i;
    return 99;
}

TEST(LayNavigation, TheCurrentSlotMovesOverSlotsHoldingItems) {
    for (const SLayNavCase& c : kLayNavCases) {
        SCOPED_TRACE(c.name);
        LayGame game;
        ASSERT_TRUE(game.entered);
        ASSERT_TRUE(game.FillSlots(LaySpots(game), c.held));
        if (c.gone >= 0) game.Current()->DestroyObject(game.Spot(c.gone)->GetObjectSelf());
        std::shared_ptr<zk::CItemInvSlotsLayout> strip = game.Strip();
        ASSERT_TRUE(strip);
        const std::shared_ptr<zk::CItemV2Owner> sentinel = game.Stand();
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const SLayNavStep& step = c.steps[s];
            SCOPED_TRACE("step " + std::to_string(s) + ", action " + std::to_string(step.action));
            if (step.action == kLayAsk) {
                std::vector<int32_t> offered{-7};
                strip->GetSupportedGamepadActions(offered);
                std::vector<int32_t> expected{-7};
                expected.insert(expected.end(), step.offered.begin(), step.offered.end());
                EXPECT_EQ(offered, expected) << "appended after what was there";
            } else {
                std::shared_ptr<zk::CItemV2Owner> previous = sentinel;
                std::shared_ptr<zk::CItemV2Owner> returned = strip->NavigateSlots(step.action, previous);
                EXPECT_EQ(LaySlotIndex(game, returned), step.returned);
                if (step.previous == kLayUnwritten)
                    EXPECT_EQ(previous, sentinel) << "previous written: " << LaySlotIndex(game, previous);
                else
                    EXPECT_EQ(LaySlotIndex(game, previous), step.previous);
            }
            EXPECT_EQ(strip->GetCurrentIndex(), step.current);
        }
    }
}

TEST(LayNavigation, SelectAnswersTheCurrentSlotEvenWhenItsItemLeft) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(game.FillSlots(LaySpots(game), {true, false, true, false}));
    std::shared_ptr<zk::CItemInvSlotsLayout> strip = game.Strip();
    std::vector<int32_t> offered;
    strip->GetSupportedGamepadActions(offered);
    ASSERT_EQ(strip->GetCurrentIndex(), 0);
    // The first slot's item moves to the stand.
    std::shared_ptr<zk::CItemV2Instance> gem = game.Spot(0)->GetItemInstance();
    ASSERT_TRUE(gem);
    ASSERT_TRUE(game.Spot(0)->TransferItem(gem, game.Stand(), false, false));
    ASSERT_FALSE(game.Spot(0)->HasItemInstance());
    std::shared_ptr<zk::CItemV2Owner> previous;
    EXPECT_EQ(strip->NavigateSlots(kLaySelect, previous), std::static_pointer_cast<zk::CItemV2Owner>(game.Spot(0)));
    EXPECT_FALSE(previous);
    EXPECT_EQ(strip->GetCurrentIndex(), 0) << "Select does not move";
    // Asked again, the current slot holds nothing: the first one holding an
    // item becomes current.
    offered.clear();
    strip->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, std::vector<int32_t>{kLayPick});
    EXPECT_EQ(strip->GetCurrentIndex(), 2);
}

// A layout whose slot list is not its "Slots" (the tool layout's is the tool
// inventory's list) navigates and collects over that list.
TEST(LayNavigation, TheSlotListIsWalkedNotTheSlotsField) {
    LayGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CLayListedLayout> listed = game.Listed();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->m_Slots.size(), 1u);
    ASSERT_TRUE(game.FillSlots(LayMarks(game), {false, true, false, true}));
    ASSERT_TRUE(game.FillSlots({game.Spot(0)}, {true}));
    std::vector<int32_t> offered;
    listed->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, (std::vector<int32_t>{kLayPick, kLaySlideRight}));
    EXPECT_EQ(listed->GetCurrentIndex(), 1);
    std::shared_ptr<zk::CItemV2Owner> previous;
    EXPECT_EQ(listed->NavigateSlots(kLaySlideRight, previous),
              std::static_pointer_cast<zk::CItemV2Owner>(game.Mark(3)));
    EXPECT_EQ(previous, std::static_pointer_cast<zk::CItemV2Owner>(game.Mark(1)));
    EXPECT_EQ(listed->NavigateSlots(kLaySelect, previous), std::static_pointer_cast<zk::CItemV2Owner>(game.Mark(3)));
    std::vector<std::shared_ptr<zk::CItemV2Instance>> items;
    EXPECT_TRUE(listed->CollectItems(items));
    EXPECT_EQ(items, (std::vector<std::shared_ptr<zk::CItemV2Instance>>{game.Mark(1)->GetItemInstance(),
                                                                        game.Mark(3)->GetItemInstance()}));
}

}  // namespace
}  // namespace laytest

// The hand's features together in one played scene (HandSceneWorld): a click
// on an item object collects its item into the bar; items leave their slots
// or their objects by drag and grab through the real input queue; dropped on
// the active element they are used, elsewhere they fly back, on a box they go
// in; hovering the static item's target uses it by itself; boxes take items
// from the bar and hand them out and swap; gestures without an item, a
// second take and a flight whose item goes are harmless.

#include "Tests/Core/GameObjects/Inventory/HandSceneWorld.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include "Tests/Core/GameObjects/Inventory/InventoryResultEar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace handscene66 {

namespace {

// Hears the uses of one test: the results and the reporter, set back after.
class SceneUseEars66 {
public:
    SceneUseEars66() : m_Previous(zk::GetEventReporter()) {
        zk::SetEventReporter(reporter);
        inv_test::g_InventoryResults = &results;
    }
    ~SceneUseEars66() {
        inv_test::g_InventoryResults = nullptr;
        zk::SetEventReporter(m_Previous);
    }
    std::shared_ptr<inv_test::CGoodUseRecorder> reporter = std::make_shared<inv_test::CGoodUseRecorder>();
    SceneLines results;

private:
    std::shared_ptr<zk::IEventReporter> m_Previous;
};

using State66 = zk::EItemObjectState;

bool HasLine66(const SceneLines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string ActiveFilter66(SceneGame& game) {
    return game.world.input->GetWidgetsInputManager()->GetActiveWidgetsFilter()->GetActiveFilterName();
}

}  // namespace

TEST(HandScenePickUp, AClickOnTheItemObjectCollectsItsItemWhichFliesIntoTheNextSlot) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.Click(game.At("KeyObject"));
    EXPECT_TRUE(HasLine66(game.Notes(), "KeyObject OnPickup"));
    EXPECT_TRUE(game.keyObject->HasBeenUsed());
    EXPECT_TRUE(game.keyObject->IsFading());
    ASSERT_EQ(game.Flights().size(), 1u);
    EXPECT_EQ(game.Flights()[0]->GetItem(), game.key);
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_EQ(game.Notes(), SceneLines{"Key OnFlightEnd"});
    EXPECT_EQ(game.Row(), (SceneLines{"Key_Gold", "gem_red", "Ring", "Key"}));
    EXPECT_EQ(game.key->GetObjectState(), State66::InInventory);
}

TEST(HandSceneTake, AnItemLeavesItsSlotByDragAndGrabAndTheItemFilterHoldsWhileItIsHeld) {
    const struct {
        const char* name;
        bool drag;
        int state;
    } cases[] = {
        {"mouse drag (the press grabs, the move drags)", true, zk::CInventory::kCursorOtherDrag},
        {"mouse grab", false, zk::CInventory::kCursorMouseGrab},
    };
    for (const auto& c : cases) {
        SceneGame game;
        ASSERT_TRUE(game.Ready()) << c.name;
        const zk::vec2 slot = game.At(game.SlotOf(game.gold)->GetName());
        EXPECT_EQ(ActiveFilter66(game), "NO FILTER") << c.name;
        if (c.drag) game.MouseDrag(slot, kSceneEmpty, false);
        if (!c.drag) game.Click(slot);
        EXPECT_EQ(game.bar->GetItemInHand(), game.gold) << c.name;
        EXPECT_EQ(game.gold->GetObjectState(), State66::TakenOut) << c.name;
        EXPECT_EQ(game.bar->GetItemCursorState(), c.state) << c.name;
        EXPECT_EQ(ActiveFilter66(game), "INV_ITEM") << c.name << ": the item's filter layer";
        if (c.drag) game.MouseUp(kSceneEmpty);
        if (!c.drag) game.Click(kSceneEmpty);
        EXPECT_FALSE(game.bar->GetItemInHand()) << c.name;
        EXPECT_EQ(ActiveFilter66(game), "NO FILTER") << c.name << ": cleared with the drop";
        ASSERT_TRUE(game.FinishFlights()) << c.name;
        EXPECT_EQ(game.Row(), (SceneLines{"Key_Gold", "gem_red", "Ring", "-"})) << c.name << ": back in its slot";
    }
}

TEST(HandSceneTake, AStaticItemComesToTheHandFromItsObjectAndFliesBackToIt) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(game.At("StatueObject"), kSceneEmpty, false);
    ASSERT_EQ(game.bar->GetItemInHand(), game.statue);
    EXPECT_EQ(game.statue->GetObjectState(), State66::TakenOut);
    game.Notes();
    game.MouseUp(kSceneEmpty);
    EXPECT_FALSE(game.bar->GetItemInHand());
    EXPECT_EQ(game.Flights().size(), 1u) << "a return flight to the object";
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_EQ(game.Notes(), (SceneLines{"Statue OnItemDrop", "Statue OnFlightEnd", "Statue OnReturnedToMap"}));
    EXPECT_EQ(game.statue->GetObjectState(), State66::OnMap);
    EXPECT_TRUE(game.statueObject->IsVisible()) << "the object shows its item again";
}

TEST(HandSceneUse, DroppedOnTheDoorTheRightItemIsUsedAndAWrongOneGoesToTheHudsBadUse) {
    const struct {
        const char* name;
        const char* item;
        SceneLines notes;
        SceneLines results;
        SceneLines reported;
    } cases[] = {
        {"the key opens", "Key_Gold", {"opened", "Key_Gold OnItemDrop"}, {"6/1024/7 Key_Gold"}, {"|level1|2"}},
        {"the ring is a bad use", "Ring", {"bad", "Ring OnItemDrop"}, {"6/1280/7 Ring"}, {}},
    };
    for (const auto& c : cases) {
        SceneUseEars66 ears;
        SceneGame game;
        ASSERT_TRUE(game.Ready()) << c.name;
        auto item = game.In<zk::CItem>(c.item);
        game.MouseDrag(game.At(game.SlotOf(item)->GetName()), game.At("Door"));
        EXPECT_EQ(game.Notes(), c.notes) << c.name;
        EXPECT_EQ(ears.results, c.results) << c.name << ": judged once, by simulation";
        SceneLines reported;
        for (const std::string& use : ears.reporter->uses) reported.push_back(use.substr(use.find('|')));
        EXPECT_EQ(reported, c.reported) << c.name << ": a good use with the cursor state of a drag";
        EXPECT_FALSE(game.bar->GetItemInHand()) << c.name;
        ASSERT_TRUE(game.FinishFlights()) << c.name << ": what is left flies back";
        EXPECT_EQ(game.Row(), (SceneLines{"Key_Gold", "gem_red", "Ring", "-"})) << c.name;
    }
}

TEST(HandSceneUse, TheEndOfADragDecidesBetweenMissTapReturnAndInsertion) {
    const struct {
        const char* name;
        bool touch;
        const char* over;  // the widget under the release, or none
        SceneLines notes;
        size_t flights;
    } cases[] = {
        {"touch over empty scene: miss tap and the return", true, nullptr, {"tap played", "Key_Gold OnItemDrop"}, 1},
        {"mouse over empty scene: the return only", false, nullptr, {"Key_Gold OnItemDrop"}, 1},
        // The box lets the hand go, whose drop hands the item to its new
        // holder: the key box (its nested insertion silenced by "Fix Double
        // Insert") hears the item's return, then its own insertion.
        {"mouse over the key box: inserted",
         false,
         "KeyBox",
         {"Key_Gold OnItemDrop", "Key_Gold OnFlightEnd", "Key_Gold OnReturnedToMap", "KeyBox Item Returned",
          "KeyBox Item Inserted"},
         0},
    };
    for (const auto& c : cases) {
        SceneGame game;
        ASSERT_TRUE(game.Ready()) << c.name;
        const zk::vec2 from = game.At(game.SlotOf(game.gold)->GetName());
        const zk::vec2 to = c.over ? game.At(c.over) : kSceneEmpty;
        if (c.touch) game.TouchDrag(from, to);
        if (!c.touch) game.MouseDrag(from, to);
        EXPECT_EQ(game.Notes(), c.notes) << c.name;
        EXPECT_EQ(game.Flights().size(), c.flights) << c.name;
        EXPECT_FALSE(game.bar->GetItemInHand()) << c.name;
    }
}

TEST(HandSceneUse, HoveringTheStaticItemsTargetUsesItAfterTwoSecondsOnly) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(game.At("StatueObject"), game.At("Door"), false);
    ASSERT_EQ(game.bar->GetItemInHand(), game.statue);
    game.Notes();
    // The drag's last steps already count over the door: start the clock here.
    const float start = game.bar->GetHoverTime();
    const int toNineteen = static_cast<int>((1.9f - start) / kSceneFrame + 0.5f);
    game.Frames(toNineteen - 1, kSceneFrame);
    EXPECT_NEAR(game.bar->GetHoverTime(), 1.85f, 0.03f);
    EXPECT_FALSE(HasLine66(game.Notes(), "placed")) << "1.9 s: no use yet";
    game.Frames(5, kSceneFrame);
    EXPECT_TRUE(HasLine66(game.Notes(), "placed")) << "2.1 s: used";
}

TEST(HandSceneBoxes, ABarItemDraggedOntoABoxLeavesItsSlotAndStopsBeingCollectable) {
    const struct {
        const char* name;
        const char* box;
        const char* item;
        SceneLines notes;
    } cases[] = {
        {"the key box, its nested insertion silenced",
         "KeyBox",
         "Key_Gold",
         {"Key_Gold OnItemDrop", "Key_Gold OnFlightEnd", "Key_Gold OnReturnedToMap", "KeyBox Item Returned",
          "KeyBox Item Inserted"}},
        {"the gem box, whose nested insertion fires as well",
         "GemBox",
         "gem_red",
         {"gem_red OnItemDrop", "GemBox Item Inserted", "gem_red OnFlightEnd", "gem_red OnReturnedToMap",
          "GemBox Item Returned", "GemBox Item Inserted"}},
    };
    for (const auto& c : cases) {
        SceneGame game;
        ASSERT_TRUE(game.Ready()) << c.name;
        auto item = game.In<zk::CItem>(c.item);
        auto box = game.In<zk::CItemBox>(c.box);
        auto slot = game.SlotOf(item);
        game.MouseDrag(game.At(slot->GetName()), game.At(c.box));
        EXPECT_EQ(game.Notes(), c.notes) << c.name;
        EXPECT_EQ(box->GetInsertedItem(), item) << c.name;
        EXPECT_EQ(item->GetOwnerSlotObject(), box) << c.name;
        EXPECT_FALSE(item->IsCollectable()) << c.name << ": a boxed item is the scene's";
        EXPECT_FALSE(slot->GetSlotItem()) << c.name << ": it left its slot";
        EXPECT_FALSE(game.bar->GetItemInHand()) << c.name;
        EXPECT_TRUE(game.Flights().empty()) << c.name << ": no return flight";
        game.Frames(1, kSceneFrame);
        // The nested insertion plays the insert sound a second time.
        EXPECT_EQ(game.played.Names(), (SceneLines{"insert.wav", "insert.wav"})) << c.name;
    }
}

TEST(HandSceneBoxes, AClickTakesTheItemOutToTheHandAndAClickOnTheOtherBoxSwapsThem) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(game.At(game.SlotOf(game.gold)->GetName()), game.At("KeyBox"));
    game.MouseDrag(game.At(game.SlotOf(game.gemRed)->GetName()), game.At("GemBox"));
    ASSERT_EQ(game.keyBox->GetInsertedItem(), game.gold);
    ASSERT_EQ(game.gemBox->GetInsertedItem(), game.gemRed);
    game.Frames(1, kSceneFrame);
    game.Notes();
    game.played.Clear();

    game.Click(game.At("GemBox"));
    EXPECT_EQ(game.bar->GetItemInHand(), game.gemRed) << "taken out to the hand by a click";
    EXPECT_FALSE(game.gemBox->GetInsertedItem());
    EXPECT_EQ(game.Notes(), SceneLines{"GemBox Item Removed"});
    game.Frames(1, kSceneFrame);
    EXPECT_EQ(game.played.Names(), SceneLines{"take.wav"});
    game.played.Clear();

    // The swap plays its own sound alone; the click's end then drops the
    // displaced key, which goes to its new holder, the gem box.
    game.Click(game.At("KeyBox"));
    EXPECT_EQ(game.Notes(), (SceneLines{"KeyBox Item Removed", "KeyBox Item Inserted", "Key_Gold OnItemDrop",
                                        "GemBox Item Inserted"}));
    EXPECT_EQ(game.keyBox->GetInsertedItem(), game.gemRed);
    EXPECT_EQ(game.gemBox->GetInsertedItem(), game.gold);
    EXPECT_FALSE(game.bar->GetItemInHand());
    game.Frames(1, kSceneFrame);
    EXPECT_EQ(game.played.Names(), (SceneLines{"swap.wav", "insert.wav"}));
}

TEST(HandSceneBoxes, AnItemTakenOutAndLetGoOverNothingGoesBackThroughItsBoxsInsertItem) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(game.At(game.SlotOf(game.gemRed)->GetName()), game.At("GemBox"));
    game.Click(game.At("GemBox"));
    ASSERT_EQ(game.bar->GetItemInHand(), game.gemRed);
    game.Notes();
    // The hand's drop calls the holder's registered "InsertItem" by name
    // with the item alone.
    game.Click(kSceneEmpty);
    EXPECT_FALSE(game.bar->GetItemInHand());
    EXPECT_EQ(game.gemBox->GetInsertedItem(), game.gemRed);
    const SceneLines notes = game.Notes();
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes[0], "gem_red OnItemDrop");
    EXPECT_EQ(notes[1], "GemBox Item Inserted");
}

TEST(HandSceneBoxes, WhatIsLeftInTheBarCompactsToTheFront) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(game.At(game.SlotOf(game.gold)->GetName()), game.At("KeyBox"));
    EXPECT_EQ(game.Row(), (SceneLines{"-", "gem_red", "Ring", "-"}));
    game.bar->CompactSlots();
    game.Frames(40, kSceneFrame);
    EXPECT_EQ(game.Row(), (SceneLines{"gem_red", "Ring", "-", "-"}));
}

TEST(HandSceneBadInput, GesturesWithoutAnItemAndASecondTakeWhileTheHandIsFullLoseNothing) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    auto emptySlot = zk::rtti_pointer_cast<zk::CInventorySlot>(game.bar->GetSlotAt(3));
    ASSERT_TRUE(emptySlot && !emptySlot->GetSlotItem());
    game.MouseDrag(game.At(emptySlot->GetName()), kSceneEmpty);
    game.Click(game.At(emptySlot->GetName()));
    EXPECT_FALSE(game.bar->GetItemInHand()) << "nothing to take";
    EXPECT_EQ(game.Row(), (SceneLines{"Key_Gold", "gem_red", "Ring", "-"}));

    game.Click(game.At(game.SlotOf(game.gold)->GetName()));
    ASSERT_EQ(game.bar->GetItemInHand(), game.gold);
    game.TouchDrag(game.At(game.SlotOf(game.gemRed)->GetName()), kSceneEmpty);
    EXPECT_NE(game.bar->GetItemInHand(), game.gemRed) << "the second take is refused";
    game.bar->DropItemInHand(true, false);
    game.FinishFlights();
    EXPECT_EQ(game.Row(), (SceneLines{"Key_Gold", "gem_red", "Ring", "-"})) << "nothing lost";
}

TEST(HandSceneBadInput, AFlightWhoseItemIsDestroyedOnTheWayIsRemovedWithoutItsEnd) {
    SceneGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(game.At(game.SlotOf(game.gold)->GetName()), kSceneEmpty);
    ASSERT_EQ(game.Flights().size(), 1u);
    std::weak_ptr<zk::CItemFlight> watch = game.Flights()[0];
    game.Notes();
    game.SlotOf(game.gold)->RemoveItem(false);
    game.gold->GetOwnerHierarchy()->DestroyObject(game.gold->GetObjectSelf());
    game.gold.reset();
    game.Frames(2, kSceneFrame);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(HasLine66(game.Notes(), "Key_Gold OnFlightEnd"));
}

}  // namespace handscene66

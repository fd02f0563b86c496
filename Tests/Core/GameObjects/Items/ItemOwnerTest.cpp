// Item owners in a played game (OwnWorld): items made from the map's
// definitions are inserted, docked, handed between owners (with and without
// a swap, and with a swap that fails half-way), handed to the bag, given
// another definition and destroyed; the events of each step are heard
// through log actions under the owners, in order, with the sounds played
// between them. Also covered: the declaration, the size the owner takes for
// its item and keeps from its data, the dock point, the use of an item on
// its owner, "Active", the open-zoom test and the sounds an owner declares
// for the tools.

#include "Tests/Core/GameObjects/Items/OwnWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace owntest {
namespace {

using OwnLines = std::vector<std::string>;
using OwnItem = std::shared_ptr<zk::CItemV2Instance>;
using OwnPair = std::pair<float, float>;

OwnPair OwnXY(const zk::vec2& v) { return {v.x, v.y}; }
OwnPair OwnSizeOf(zk::CHierarchyObject2D& object) { return {object.GetWidth(), object.GetHeight()}; }

// The owner's events of an insert without a flight.
OwnLines OwnDockedInsert(const std::string& owner, const std::string& sound) {
    OwnLines lines = {owner + " OnItemWidgetAnimationStart", owner + " OnItemInserted"};
    if (!sound.empty()) lines.push_back("sound " + sound);
    lines.push_back(owner + " OnItemWidgetAnimationEnd");
    return lines;
}

OwnLines OwnJoin(std::initializer_list<OwnLines> parts) {
    OwnLines all;
    for (const OwnLines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Where an item rests: its owner names it, holds it and its widget as
// children, and the item names the owner.
::testing::AssertionResult OwnRestsIn(const OwnItem& item, const std::shared_ptr<zk::CItemV2Owner>& owner) {
    if (!item || !owner) return ::testing::AssertionFailure() << "no item or no owner";
    if (owner->GetItemInstance() != item) return ::testing::AssertionFailure() << owner->GetName() << " holds another";
    if (item->GetOwner() != owner) return ::testing::AssertionFailure() << "the item names another owner";
    if (item->GetParentRaw() != owner.get()) return ::testing::AssertionFailure() << "the item lies elsewhere";
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(false);
    if (owner->GetItemWidget() != widget) return ::testing::AssertionFailure() << "\"Item Widget\" names another";
    if (widget && widget->GetParentRaw() != owner.get())
        return ::testing::AssertionFailure() << "the widget lies elsewhere";
    return ::testing::AssertionSuccess();
}

// --- The events of each step ---

struct OwnStepRow {
    const char* step;
    // Lays the items out; the journal is cleared after it.
    std::function<void(OwnShelf&, std::map<std::string, OwnItem>&)> prepare;
    std::function<bool(OwnShelf&, std::map<std::string, OwnItem>&)> act;
    bool result;
    OwnLines events;
};

void OwnPutKey(OwnShelf& shelf, std::map<std::string, OwnItem>& items) { items["key"] = shelf.Put("Key", "Left"); }

void OwnPutKeyAndGem(OwnShelf& shelf, std::map<std::string, OwnItem>& items) {
    items["key"] = shelf.Put("Key", "Left");
    items["gem"] = shelf.Put("Gem", "Right");
}

std::shared_ptr<zk::CItemV2Widget> OwnKeyWidget(std::map<std::string, OwnItem>& items) {
    return items["key"] ? items["key"]->GetWidget(false) : nullptr;
}

const std::vector<OwnStepRow>& OwnStepRows() {
    static const std::vector<OwnStepRow> rows = {
        {"an insert without a flight", nullptr,
         [](OwnShelf& s, auto&) { return s.Owner("Left")->InsertItem(s.Make("Key"), false); }, true,
         OwnDockedInsert("Left", "key_insert.wav")},
        {"an animated insert of a definition without insert animation", nullptr,
         [](OwnShelf& s, auto&) { return s.Owner("Left")->InsertItem(s.Make("Still"), true); }, true,
         OwnDockedInsert("Left", "still_insert.wav")},
        {"a transfer", OwnPutKey,
         [](OwnShelf& s, auto& items) {
             return s.Owner("Left")->TransferItem(items["key"], s.Owner("Right"), false, false);
         },
         true, OwnJoin({OwnDockedInsert("Right", "key_insert.wav"), {"Left OnItemTransfered"}})},
        {"a transfer with a swap", OwnPutKeyAndGem,
         [](OwnShelf& s, auto& items) {
             return s.Owner("Left")->TransferItem(items["key"], s.Owner("Right"), false, true);
         },
         true,
         OwnJoin({OwnDockedInsert("Left", ""),
                  {"Right OnItemTransfered"},
                  OwnDockedInsert("Right", "key_insert.wav"),
                  {"Left OnItemTransfered"}})},
        {"a transfer to the bag", [](OwnShelf& s, auto& items) { items["key"] = s.Put("Key", "Picky"); },
         [](OwnShelf& s, auto&) { return s.Picky()->TransferToInventory(false); }, true,
         OwnJoin(
             {OwnDockedInsert("BagSlot", "key_insert.wav"),
              {"Picky OnItemTransfered", "sound Item_Finding", "Picky OnItemTransferedToInventory", "Picky OnPick"}})},
        {"a redefinition",
         OwnPutKey,
         [](OwnShelf& s, auto&) { return s.Owner("Left")->Redefine(s.Def("Gem")); },
         true,
         {"Left OnItemRedefined"}},
        {"a redefinition whose swap fails",
         [](OwnShelf& s, auto& items) {
             OwnPutKey(s, items);
             ZarnelTest::SetField(*items["key"], "IsAlive", "0");
         },
         [](OwnShelf& s, auto&) { return s.Owner("Left")->Redefine(s.Def("Gem")); },
         false,
         {"Left OnItemRedefined"}},
        {"a destruction",
         OwnPutKey,
         [](OwnShelf&, auto& items) {
             zk::DestroyItemV2Instance(items["key"]);
             return true;
         },
         true,
         {"Left OnItemDestroyed"}},
        {"a pick-up of the widget",
         OwnPutKey,
         [](OwnShelf& s, auto& items) {
             s.Owner("Left")->OnItemWidgetPicked(OwnKeyWidget(items));
             return true;
         },
         true,
         {"sound key_pick.wav", "Left OnItemWidgetPicked"}},
        {"a drop of the widget",
         OwnPutKey,
         [](OwnShelf& s, auto& items) {
             s.Owner("Left")->OnItemWidgetDropped(OwnKeyWidget(items));
             return true;
         },
         true,
         {"Left OnItemWidgetDropped"}},
        {"a use that worked and one that did not",
         OwnPutKey,
         [](OwnShelf& s, auto& items) {
             s.Owner("Left")->OnItemUsed(OwnKeyWidget(items), true, false);
             s.Owner("Left")->OnItemUsed(OwnKeyWidget(items), false, true);
             return true;
         },
         true,
         {"Left OnItemUsed", "Left OnItemUseFailed"}},
        {"an animation start and end without a widget",
         OwnPutKey,
         [](OwnShelf& s, auto&) {
             s.Owner("Left")->OnItemWidgetAnimationStart(nullptr);
             s.Owner("Left")->OnItemWidgetAnimationEnd(nullptr);
             return true;
         },
         true,
         {}},
    };
    return rows;
}

TEST(OwnEvents, EachStepFiresTheOwnersEventsInOrder) {
    for (const OwnStepRow& row : OwnStepRows()) {
        SCOPED_TRACE(row.step);
        OwnShelf shelf;
        ASSERT_TRUE(shelf.Ready());
        std::map<std::string, OwnItem> items;
        if (row.prepare) row.prepare(shelf, items);
        shelf.Journal();
        EXPECT_EQ(row.act(shelf, items), row.result);
        EXPECT_EQ(shelf.Journal(), row.events);
        EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0) << "every raise is lowered";
    }
}

TEST(OwnEvents, AFlightAnnouncesTheInsertAtOnceAndTheLandingDocksWithTheSound) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    OwnItem key = shelf.Make("Key");
    std::shared_ptr<zk::CItemV2Widget> widget = key->GetWidget(true);
    ASSERT_TRUE(widget);
    shelf.Journal();

    ASSERT_TRUE(left->InsertItem(key, true));
    EXPECT_EQ(shelf.Journal(), (OwnLines{"Left OnItemWidgetAnimationStart", "Left OnItemInserted"}))
        << "the flight's start comes from the widget as it starts";
    EXPECT_TRUE(OwnRestsIn(key, left)) << "the owner holds the item while it flies in";
    EXPECT_TRUE(widget->IsFlying());

    for (int frame = 0; frame < 1000 && widget->IsFlying(); ++frame) shelf.Frames(1, 0.1);
    EXPECT_FALSE(widget->IsFlying());
    EXPECT_EQ(shelf.Journal(), (OwnLines{"sound key_insert.wav", "Left OnItemWidgetAnimationEnd"}));
    EXPECT_EQ(OwnXY(widget->GetPosition()), OwnXY(left->GetDockPoint()));
    EXPECT_EQ(OwnSizeOf(*widget), OwnSizeOf(*left));
}

TEST(OwnEvents, AnAnimatedTransferFliesFromWhereTheWidgetStoodTurnedAsItWas) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    OwnItem key = shelf.Put("Key", "Right");
    std::shared_ptr<zk::CItemV2Widget> widget = key->GetWidget(false);
    ASSERT_TRUE(widget);
    widget->SetRotation(30.0f);
    const zk::vec2 start = widget->GetPositionAbsolute();
    ASSERT_TRUE(shelf.Owner("Right")->TransferItem(key, shelf.Owner("Left"), true, false));
    EXPECT_EQ(shelf.Journal(),
              (OwnLines{"Left OnItemWidgetAnimationStart", "Left OnItemInserted", "Right OnItemTransfered"}));
    EXPECT_TRUE(OwnRestsIn(key, shelf.Owner("Left")));
    EXPECT_TRUE(widget->IsFlying());
    EXPECT_NEAR(widget->GetPositionAbsolute().x, start.x, 0.01f) << "the flight starts where the widget stood";
    EXPECT_NEAR(widget->GetPositionAbsolute().y, start.y, 0.01f);
    EXPECT_NEAR(widget->GetRotationAbsolute(), 30.0f, 0.01f);
}

// --- Inserting ---

TEST(OwnInsert, AnOwnerHoldingAnotherItemOrAnItemOfAnotherOwnerIsRefusedSilently) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Make("Gem");
    EXPECT_FALSE(shelf.Owner("Left")->InsertItem(gem, false));
    EXPECT_EQ(gem->GetOwner(), nullptr);
    EXPECT_EQ(gem->GetParentRaw(), shelf.Def("Gem").get()) << "the refused item stays where it was";
    OwnItem coin = shelf.Put("Gem", "Right");
    EXPECT_FALSE(shelf.Owner("Far")->InsertItem(coin, true)) << "the item belongs to another owner";
    EXPECT_FALSE(shelf.Owner("Far")->InsertItem(nullptr, false));
    EXPECT_EQ(shelf.Journal(), OwnLines{});
    EXPECT_TRUE(OwnRestsIn(key, shelf.Owner("Left")));
    EXPECT_TRUE(OwnRestsIn(coin, shelf.Owner("Right")));
    EXPECT_FALSE(shelf.Owner("Far")->HasItemInstance());
}

TEST(OwnInsert, TheHeldItemPassesTheAcceptanceAndIsInsertedAgain) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    OwnItem key = shelf.Put("Key", "Left");
    std::shared_ptr<zk::CItemV2Widget> widget = left->GetItemWidget();
    EXPECT_TRUE(left->CanInsertItem(key));
    EXPECT_TRUE(left->InsertItem(key, false));
    EXPECT_EQ(shelf.Journal(), OwnDockedInsert("Left", "key_insert.wav"));
    EXPECT_TRUE(OwnRestsIn(key, left));
    EXPECT_EQ(left->GetItemWidget(), widget) << "the item keeps its one widget";
}

TEST(OwnInsert, TheOwnerNamesItsItemAndSetsTheWidgetsInput) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    auto right = shelf.Owner("Right");
    right->SetActive(false);
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Put("Gem", "Right");
    ASSERT_TRUE(OwnRestsIn(key, left));
    std::shared_ptr<zk::CItemV2Widget> widget = left->GetItemWidget();
    ASSERT_TRUE(widget);
    EXPECT_EQ(ZarnelTest::FieldText(*left, "Item Instance"), zk::MORL_GUID::ToString(*key->GetGuid()));
    EXPECT_EQ(ZarnelTest::FieldText(*left, "Item Widget"), zk::MORL_GUID::ToString(*widget->GetGuid()));
    EXPECT_TRUE(left->HasItem());
    EXPECT_EQ(left->GetItem(), widget);
    EXPECT_EQ(left->GetItemDefinition(), shelf.Def("Key"));
    EXPECT_TRUE(widget->IsClickAllowed());
    EXPECT_FALSE(widget->IsDragAllowed());
    EXPECT_FALSE(widget->IsGrabAllowed());
    EXPECT_FALSE(widget->IsNoInput());
    ASSERT_TRUE(right->GetItemWidget());
    EXPECT_TRUE(right->GetItemWidget()->IsNoInput()) << "the item of an inactive owner takes no input";
    EXPECT_FALSE(shelf.Owner("Far")->HasItem());
    EXPECT_EQ(shelf.Owner("Far")->GetItem(), nullptr);
    EXPECT_EQ(shelf.Owner("Far")->GetItemDefinition(), nullptr);
}

// --- Docking ---

struct OwnDockRow {
    const char* owner;
    OwnPair dockPoint;
    bool atCentre;  // the widget's pivot lands on the owner's centre, else on its pivot
};

TEST(OwnDocking, TheDockedWidgetTakesTheOwnersSizeAtScaleOneAtTheDockPoint) {
    const std::vector<OwnDockRow> rows = {
        {"Left", {0.0f, 0.0f}, true}, {"OffCentre", {25.0f, -25.0f}, true}, {"Far", {0.0f, 0.0f}, false}};
    for (const OwnDockRow& row : rows) {
        SCOPED_TRACE(row.owner);
        OwnShelf shelf;
        ASSERT_TRUE(shelf.Ready());
        auto owner = shelf.Owner(row.owner);
        owner->SetActiveAreaOffset({4.0f, 6.0f});
        OwnItem key = shelf.Make("Key");
        std::shared_ptr<zk::CItemV2Widget> widget = key->GetWidget(true);
        ASSERT_TRUE(widget);
        widget->SetScale({2.0f, 3.0f});
        widget->SetAppearanceVisible(false);
        ASSERT_TRUE(owner->InsertItem(key, false));
        EXPECT_EQ(OwnXY(owner->GetDockPoint()), row.dockPoint);
        EXPECT_EQ(OwnXY(widget->GetPosition()), row.dockPoint);
        EXPECT_EQ(OwnXY(widget->GetScale()), OwnPair(1.0f, 1.0f));
        EXPECT_EQ(OwnSizeOf(*widget), OwnSizeOf(*owner));
        EXPECT_EQ(OwnXY(widget->GetActiveAreaOffset()), OwnPair(4.0f, 6.0f));
        EXPECT_TRUE(widget->IsAppearanceVisible());
        EXPECT_EQ(widget->GetSelectedAppearance(), owner->GetAppearanceKind());
        const zk::vec2 landed = widget->LocalToGlobal({0.0f, 0.0f}, false);
        const zk::vec2 wanted = row.atCentre
                                    ? owner->LocalToGlobal({owner->GetWidth() / 2, owner->GetHeight() / 2}, true)
                                    : owner->LocalToGlobal({0.0f, 0.0f}, false);
        EXPECT_NEAR(landed.x, wanted.x, 0.01f);
        EXPECT_NEAR(landed.y, wanted.y, 0.01f);
    }
}

// --- Transfers ---

TEST(OwnTransfer, AnOccupiedTargetWithoutLeaveToSwapChangesNothing) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Put("Gem", "Right");
    EXPECT_FALSE(shelf.Owner("Left")->TransferItem(key, shelf.Owner("Right"), false, false));
    EXPECT_EQ(shelf.Journal(), OwnLines{});
    EXPECT_TRUE(OwnRestsIn(key, shelf.Owner("Left")));
    EXPECT_TRUE(OwnRestsIn(gem, shelf.Owner("Right")));
}

TEST(OwnTransfer, ASwapExchangesTheItemsAndOnlyTheMovedItemSoundsWithoutAFlight) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    ASSERT_TRUE(shelf.played.IsListening());
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Put("Gem", "Right");
    shelf.played.Clear();
    EXPECT_TRUE(shelf.Owner("Left")->TransferItem(key, shelf.Owner("Right"), false, true));
    EXPECT_EQ(shelf.played.Names(), OwnLines{"key_insert.wav"}) << "the swapped-back item lands silently";
    EXPECT_TRUE(OwnRestsIn(key, shelf.Owner("Right")));
    EXPECT_TRUE(OwnRestsIn(gem, shelf.Owner("Left")));
    EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0);
}

TEST(OwnTransfer, ASwapWithFlightsSoundsBothLandings) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Put("Gem", "Right");
    shelf.played.Clear();
    EXPECT_TRUE(shelf.Owner("Left")->TransferItem(key, shelf.Owner("Right"), true, true));
    EXPECT_EQ(shelf.played.Names(), OwnLines{}) << "nothing has landed yet";
    std::shared_ptr<zk::CItemV2Widget> keyWidget = key->GetWidget(false);
    std::shared_ptr<zk::CItemV2Widget> gemWidget = gem->GetWidget(false);
    ASSERT_TRUE(keyWidget && gemWidget);
    for (int frame = 0; frame < 1000 && (keyWidget->IsFlying() || gemWidget->IsFlying()); ++frame) shelf.Frames(1, 0.1);
    OwnLines heard = shelf.played.Names();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (OwnLines{"gem_insert.wav", "key_insert.wav"})) << "a flight that lands later plays its sound";
}

struct OwnRefusalRow {
    const char* refusal;
    std::function<bool(OwnShelf&, const OwnItem& key, const OwnItem& gem)> act;
    // What is heard on the way: nothing, unless a swap came over and went
    // back.
    OwnLines events;
};

TEST(OwnTransfer, RefusedAndFailedTransfersLeaveBothOwnersAsTheyWere) {
    // Key rests in Left, Gem in Picky; Right and Far are empty.
    const std::vector<OwnRefusalRow> rows = {
        {"an item the owner does not hold",
         [](OwnShelf& s, const OwnItem&, const OwnItem& gem) {
             return s.Owner("Left")->TransferItem(gem, s.Owner("Right"), false, true);
         },
         {}},
        {"no target",
         [](OwnShelf& s, const OwnItem& key, const OwnItem&) {
             return s.Owner("Left")->TransferItem(key, nullptr, false, true);
         },
         {}},
        {"an owner that holds nothing",
         [](OwnShelf& s, const OwnItem& key, const OwnItem&) {
             return s.Owner("Right")->TransferItem(key, s.Owner("Far"), false, true);
         },
         {}},
        {"a target that refuses the item",
         [](OwnShelf& s, const OwnItem& key, const OwnItem&) {
             s.Picky()->refusedToAccept = "Key";
             return s.Owner("Left")->TransferItem(key, s.Picky(), false, true);
         },
         {}},
        {"a swap this owner refuses",
         [](OwnShelf& s, const OwnItem&, const OwnItem& gem) {
             s.Picky()->refusedToAccept = "Key";
             return s.Picky()->TransferItem(gem, s.Owner("Left"), false, true);
         },
         {}},
        // Picky accepts the key but will not take it in: both items go back.
        {"a swap whose insert into this owner fails",
         [](OwnShelf& s, const OwnItem&, const OwnItem& gem) {
             s.Picky()->refusedToInsert = "Key";
             return s.Picky()->TransferItem(gem, s.Owner("Left"), false, true);
         },
         {}},
        // The gem comes over and goes back, silently; the key never leaves.
        {"a moved item the target will not take after the swap",
         [](OwnShelf& s, const OwnItem& key, const OwnItem&) {
             s.Picky()->refusedToInsert = "Key";
             return s.Owner("Left")->TransferItem(key, s.Picky(), false, true);
         },
         OwnJoin({OwnDockedInsert("Left", ""), {"Picky OnItemTransfered"}, OwnDockedInsert("Picky", "")})},
    };
    for (const OwnRefusalRow& row : rows) {
        SCOPED_TRACE(row.refusal);
        OwnShelf shelf;
        ASSERT_TRUE(shelf.Ready());
        OwnItem key = shelf.Put("Key", "Left");
        OwnItem gem = shelf.Put("Gem", "Picky");
        EXPECT_FALSE(row.act(shelf, key, gem));
        EXPECT_EQ(shelf.Journal(), row.events);
        EXPECT_TRUE(OwnRestsIn(key, shelf.Owner("Left")));
        EXPECT_TRUE(OwnRestsIn(gem, shelf.Picky()));
        EXPECT_FALSE(shelf.Owner("Right")->HasItemInstance());
        EXPECT_FALSE(shelf.Owner("Far")->HasItemInstance());
        EXPECT_EQ(zk::CItemV2Def::GetSoundSuppression(), 0);
    }
}

// --- The bag ---

TEST(OwnInventory, TheHeldItemGoesIntoTheBagsSlot) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    OwnItem key = shelf.Put("Key", "Picky");
    EXPECT_TRUE(shelf.Picky()->TransferToInventory(false));
    shelf.Journal();
    EXPECT_TRUE(OwnRestsIn(key, shelf.Owner("BagSlot")));
    EXPECT_FALSE(shelf.Picky()->HasItemInstance());
    EXPECT_FALSE(shelf.Picky()->TransferToInventory(false)) << "nothing is held any more";
    EXPECT_EQ(shelf.Journal(), OwnLines{});
}

TEST(OwnInventory, AFullBagOrNoBagRefusesAndNothingIsHeard) {
    {
        OwnShelf shelf;
        ASSERT_TRUE(shelf.Ready());
        OwnItem gem = shelf.Put("Gem", "BagSlot");
        OwnItem key = shelf.Put("Key", "Picky");
        EXPECT_FALSE(shelf.Picky()->TransferToInventory(true));
        EXPECT_EQ(shelf.Journal(), OwnLines{});
        EXPECT_TRUE(OwnRestsIn(key, shelf.Picky()));
        EXPECT_TRUE(OwnRestsIn(gem, shelf.Owner("BagSlot")));
    }
    OwnShelf bagless({.bag = false});
    ASSERT_TRUE(bagless.Ready());
    OwnItem key = bagless.Put("Key", "Picky");
    ASSERT_EQ(key->GetInventory(), nullptr);
    EXPECT_FALSE(bagless.Picky()->TransferToInventory(false));
    EXPECT_EQ(bagless.Journal(), OwnLines{});
    EXPECT_TRUE(OwnRestsIn(key, bagless.Picky()));
}

// --- Redefinition and destruction ---

TEST(OwnRedefine, TheHeldItemTakesTheNewDefinitionAndStaysWhereItIs) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    OwnItem key = shelf.Put("Key", "Left");
    std::shared_ptr<zk::CItemV2Widget> widget = left->GetItemWidget();
    EXPECT_TRUE(left->Redefine(shelf.Def("Gem")));
    EXPECT_EQ(key->GetDefinition(), shelf.Def("Gem"));
    EXPECT_EQ(key->GetItemName(), "Gem");
    EXPECT_TRUE(OwnRestsIn(key, left));
    EXPECT_EQ(left->GetItemWidget(), widget);
    EXPECT_EQ(shelf.Def("Gem")->GetCreatedInstances(), 1) << "one temporary item was made";
    shelf.Frames(1);
    EXPECT_TRUE(projecttest::ChildrenAs<zk::CItemV2Instance>(*shelf.Def("Gem")).empty()) << "and destroyed";
    EXPECT_TRUE(projecttest::ChildrenAs<zk::CItemV2Instance>(*shelf.Def("Key")).empty());
    EXPECT_EQ(shelf.Journal(), OwnLines{"Left OnItemRedefined"});
}

TEST(OwnRedefine, RefusalsFireNothingAndLeaveTheItemsDefinition) {
    const std::vector<std::pair<const char*, std::function<bool(OwnShelf&)>>> rows = {
        {"no definition", [](OwnShelf& s) { return s.Picky()->Redefine(nullptr); }},
        {"nothing held", [](OwnShelf& s) { return s.Owner("Right")->Redefine(s.Def("Gem")); }},
        {"no more items of the definition",
         [](OwnShelf& s) {
             s.Make("Capped");
             return s.Picky()->Redefine(s.Def("Capped"));
         }},
        {"the owner refuses the new item",
         [](OwnShelf& s) {
             s.Picky()->refusedToAccept = "Gem";
             return s.Picky()->Redefine(s.Def("Gem"));
         }},
    };
    for (const auto& [refusal, act] : rows) {
        SCOPED_TRACE(refusal);
        OwnShelf shelf;
        ASSERT_TRUE(shelf.Ready());
        OwnItem key = shelf.Put("Key", "Picky");
        EXPECT_FALSE(act(shelf));
        EXPECT_EQ(shelf.Journal(), OwnLines{});
        EXPECT_EQ(key->GetDefinition(), shelf.Def("Key"));
        EXPECT_TRUE(OwnRestsIn(key, shelf.Picky()));
        shelf.Frames(1);
        EXPECT_TRUE(projecttest::ChildrenAs<zk::CItemV2Instance>(*shelf.Def("Gem")).empty())
            << "a refused temporary item is destroyed";
    }
}

TEST(OwnDestroy, OnlyTheHeldItemsDestructionEmptiesTheOwner) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Put("Gem", "Right");
    left->OnItemDestroyed(gem);
    left->OnItemDestroyed(nullptr);
    EXPECT_EQ(shelf.Journal(), OwnLines{});
    EXPECT_TRUE(OwnRestsIn(key, left));
    zk::DestroyItemV2Instance(key);
    EXPECT_EQ(shelf.Journal(), OwnLines{"Left OnItemDestroyed"});
    EXPECT_FALSE(left->HasItemInstance());
    EXPECT_FALSE(left->HasItem());
    EXPECT_EQ(left->GetItemDefinition(), nullptr);
    EXPECT_TRUE(OwnRestsIn(gem, shelf.Owner("Right")));
}

// --- Using an item on its owner ---

TEST(OwnUse, OnlyTheOwnersOwnItemIsUsedOnItAndMarkedUsed) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    OwnItem key = shelf.Put("Key", "Left");
    OwnItem gem = shelf.Put("Gem", "Right");
    EXPECT_FALSE(left->UseItem(gem->GetWidget(false)));
    EXPECT_FALSE(gem->IsMarkedUsed());
    EXPECT_FALSE(left->UseItem(shelf.Owner("Far"))) << "a widget that is no item";
    EXPECT_FALSE(left->UseItem(nullptr));
    EXPECT_FALSE(shelf.Owner("Far")->AcceptsItemUse(nullptr));
    EXPECT_TRUE(left->UseItem(key->GetWidget(false)));
    EXPECT_TRUE(key->IsMarkedUsed());
    EXPECT_EQ(shelf.Journal(), OwnLines{}) << "a use on the owner fires nothing itself";
}

// --- "Active" ---

TEST(OwnActive, OnlyAChangeOfActiveReachesTheItemsInput) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    shelf.Put("Key", "Left");
    std::shared_ptr<zk::CItemV2Widget> widget = left->GetItemWidget();
    ASSERT_TRUE(widget);
    widget->SetNoInput(true);
    left->SetActive(true);
    EXPECT_TRUE(widget->IsNoInput()) << "the current value reports no change";
    widget->SetNoInput(false);
    left->SetActive(false);
    EXPECT_FALSE(left->IsActive());
    EXPECT_TRUE(widget->IsNoInput());
    widget->SetNoInput(false);
    left->SetActive(false);
    EXPECT_FALSE(widget->IsNoInput()) << "the current value reports no change";
    widget->SetNoInput(true);
    left->SetActive(true);
    EXPECT_FALSE(widget->IsNoInput());
    ZarnelTest::SetField(*left, "Active", "0");
    EXPECT_TRUE(widget->IsNoInput()) << "an edit of the field is a change as well";
}

TEST(OwnActive, ClickableWhileActiveAndVisible) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto left = shelf.Owner("Left");
    const std::vector<std::pair<bool, bool>> rows = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& [active, visible] : rows) {
        left->SetActive(active);
        left->SetVisible(visible);
        EXPECT_EQ(left->IsVisibleAndActive(), active && visible) << active << visible;
        EXPECT_EQ(left->IsClickable(), active && visible) << active << visible;
    }
}

// --- Sizes ---

TEST(OwnSize, ANegativeDefaultSizeComponentTakesTheWholeSizeOnLoad) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    const std::vector<std::pair<const char*, OwnPair>> rows = {
        {"Shy", {80.0f, 60.0f}}, {"Narrow", {80.0f, 60.0f}}, {"Sized", {30.0f, 50.0f}}, {"Left", {80.0f, 60.0f}}};
    for (const auto& [name, size] : rows) EXPECT_EQ(OwnXY(shelf.Owner(name)->GetDefaultSize()), size) << name;
    auto left = shelf.Owner("Left");
    left->SetWidth(90.0f);
    EXPECT_EQ(OwnXY(left->GetDefaultSize()), OwnPair(90.0f, 60.0f)) << "the default size follows the width";
    left->SetHeight(70.0f);
    EXPECT_EQ(OwnXY(left->GetDefaultSize()), OwnPair(90.0f, 70.0f));
}

TEST(OwnSize, ANewOwnerCentresItsPivotAndDefaultsToItsSizeALoadedOneKeepsItsData) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto scene = shelf.Owner("Left")->GetParent();
    auto made = projecttest::HeldAs<zk::CItemV2Slot>(
        shelf.Current()->CreateObject(zk::CItemV2Slot::GetStaticTypeInfo(), "Fresh", scene));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsPivotInCenter());
    EXPECT_EQ(OwnXY(made->GetPivot()), OwnPair(made->GetWidth() / 2, made->GetHeight() / 2));
    EXPECT_EQ(OwnXY(made->GetDefaultSize()), OwnSizeOf(*made));
    EXPECT_TRUE(shelf.Owner("Left")->IsPivotInCenter());
    EXPECT_FALSE(shelf.Owner("OffCentre")->IsPivotInCenter());
    EXPECT_EQ(OwnXY(shelf.Owner("OffCentre")->GetPivot()), OwnPair(25.0f, 50.0f));
}

struct OwnFitRow {
    const char* owner;
    const char* definition;
    OwnPair size;
    OwnPair pivot;
    OwnPair defaultSize;
};

TEST(OwnSize, TheOwnerTakesTheSizeOfItsLookOrDefinitionOrItsDefaultKeepingItsPivot) {
    const std::vector<OwnFitRow> rows = {
        {"Left", "Framed", {30, 20}, {15, 10}, {80, 60}},  // the look's size wins over the definition's
        {"Left", "Big", {150, 40}, {75, 20}, {80, 60}},
        {"Left", "Other", {80, 60}, {40, 30}, {80, 60}},  // a look of another kind does not count
        {"Sized", "Key", {30, 50}, {15, 25}, {30, 50}},
        {"OffCentre", "Big", {150, 40}, {37.5f, 40}, {100, 50}},
    };
    for (const OwnFitRow& row : rows) {
        SCOPED_TRACE(std::string(row.owner) + " " + row.definition);
        OwnShelf shelf;
        ASSERT_TRUE(shelf.Ready());
        auto owner = shelf.Owner(row.owner);
        owner->FitToItem();
        const zk::vec2 position = owner->GetPosition();
        const OwnPair before = OwnSizeOf(*owner);
        EXPECT_EQ(before, OwnSizeOf(*owner)) << "nothing to fit while nothing is held";
        OwnItem item = shelf.Put(row.definition, row.owner);
        EXPECT_EQ(OwnSizeOf(*owner), row.size);
        EXPECT_EQ(OwnXY(owner->GetPivot()), row.pivot);
        EXPECT_EQ(OwnXY(owner->GetDefaultSize()), row.defaultSize);
        EXPECT_EQ(OwnXY(owner->GetPosition()), OwnXY(position));
        ASSERT_TRUE(item->GetWidget(false));
        EXPECT_EQ(OwnSizeOf(*item->GetWidget(false)), row.size) << "docked at the new size";
    }
}

// --- The open zoom ---

TEST(OwnZoom, AnOwnerIsInTheOpenZoomOnlyWhileItsOwnContentIsOpenAndShown) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    auto zoomed = shelf.Owner("Zoomed");
    auto zooms = shelf.In<zk::CZoomScene>("Zooms");
    auto closeup = shelf.In<zk::CZoomContent>("Closeup");
    auto elsewhere = shelf.In<zk::CZoomContent>("Elsewhere");
    ASSERT_TRUE(zooms && closeup && elsewhere);
    EXPECT_FALSE(zoomed->IsInOpenZoom()) << "no zoom is open";
    zktest::OpenZoomAtOnce(zooms, closeup->GetObjectSelf());
    EXPECT_TRUE(zoomed->IsInOpenZoom());
    EXPECT_FALSE(shelf.Owner("Left")->IsInOpenZoom()) << "an owner outside every zoom";
    ASSERT_TRUE(zktest::CloseZoomAtOnce(zooms));
    ASSERT_FALSE(zooms->IsVisible());
    ASSERT_FALSE(closeup->IsVisible());
    EXPECT_FALSE(zoomed->IsInOpenZoom()) << "the zoom closed: the scene and the content are hidden";
    zktest::OpenZoomAtOnce(zooms, closeup->GetObjectSelf());
    ASSERT_TRUE(zoomed->IsInOpenZoom());
    zktest::OpenZoomAtOnce(zooms, elsewhere->GetObjectSelf());
    ASSERT_TRUE(closeup->IsVisible()) << "it waits below";
    EXPECT_FALSE(zoomed->IsInOpenZoom()) << "another content is open over it";
}

// --- Declaration ---

TEST(OwnDeclaration, TheOwnerDeclaresItsFieldsThenItsEvents) {
    actiontest::ExpectDeclaredFields({{"CItemV2Owner",
                                       {{"Active", 0, ""},
                                        {"Over Cursor Name", zk::kFieldNamedValues, ""},
                                        {"Show Cursor Context", 0, ""},
                                        {"Force Dock In Center", 0, ""},
                                        {"Item Instance", 0, ""},
                                        {"Item Widget", 0, ""},
                                        {"Used", 0, ""},
                                        {"Default Size", 0, ""},
                                        {"Events.OnItemWidgetPicked", zk::kFieldDropDown, ""},
                                        {"Events.OnItemWidgetDropped", zk::kFieldDropDown, ""},
                                        {"Events.OnItemInserted", zk::kFieldDropDown, ""},
                                        {"Events.OnItemUsed", zk::kFieldDropDown, ""},
                                        {"Events.OnItemUseFailed", zk::kFieldDropDown, ""},
                                        {"Events.OnItemDestroyed", zk::kFieldDropDown, ""},
                                        {"Events.OnItemRedefined", zk::kFieldDropDown, ""},
                                        {"Events.OnItemTransfered", zk::kFieldDropDown, ""},
                                        {"Events.OnItemTransferedToInventory", zk::kFieldDropDown, ""},
                                        {"Events.OnItemWidgetAnimationEnd", zk::kFieldDropDown, ""},
                                        {"Events.OnItemWidgetAnimationStart", zk::kFieldDropDown, ""}}}});
    actiontest::ExpectDeclaredFields({{"CItemV2Slot", {}}});

    auto fresh = std::make_shared<zk::CItemV2Owner>();
    EXPECT_TRUE(fresh->IsActive());
    EXPECT_EQ(fresh->GetOverCursor(), 2);
    EXPECT_TRUE(fresh->GetShowCursorContext());
    EXPECT_TRUE(fresh->IsForceDockInCenter());
    EXPECT_FALSE(fresh->IsUsed());
    EXPECT_EQ(OwnXY(fresh->GetDefaultSize()), OwnPair(-1.0f, -1.0f));
    EXPECT_EQ(fresh->GetInsertFlightSpeed(), 10.0f);
    EXPECT_EQ(fresh->GetDropFlightSpeed(), 10.0f);
    EXPECT_EQ(fresh->GetAppearanceKind(), 1);
    EXPECT_FALSE(fresh->CanCollect());
    EXPECT_FALSE(fresh->IsCollectable());
    EXPECT_FALSE(fresh->Collect(true));
    fresh->MarkAsUsed();
    EXPECT_TRUE(fresh->IsUsed());
    EXPECT_EQ(fresh->GetBoolFields() & zk::CItemV2Owner::kUsedBit, 0x800u);
}

TEST(OwnDeclaration, TheFieldsComeBackFromTheFileAndItsTwin) {
    projecttest::ExpectTextFieldsComeBack(zk::CItemV2Owner::GetStaticTypeInfo(), {{"Active", "0"},
                                                                                  {"Over Cursor Name", "5"},
                                                                                  {"Show Cursor Context", "0"},
                                                                                  {"Force Dock In Center", "0"},
                                                                                  {"Used", "1"},
                                                                                  {"Default Size", "30:40"}});
}

TEST(OwnDeclaration, InAToolHierarchyAnOwnerDeclaresItsTwoMechanicsSounds) {
    std::shared_ptr<zk::CHierarchy> tools = ZarnelTest::MakeHierarchy("OwnTools", true);
    ASSERT_TRUE(tools && tools->IsToolHierarchy());
    zk::HierarchyObjectPtr list =
        tools->CreateObject(zk::CProject_MechanicsSounds::GetStaticTypeInfo(), "MechanicsSounds", tools->GetRoot());
    ASSERT_TRUE(list);
    ASSERT_TRUE(tools->CreateObject(zk::CItemV2Slot::GetStaticTypeInfo(), "Slot", tools->GetRoot()));
    zk::HierarchyObjectPtr group = list->FindChild(zk::CProject_MechanicsSounds::kListName);
    ASSERT_TRUE(group);
    EXPECT_EQ(ZarnelTest::ChildNames(group), (OwnLines{"Item_Finding", "Item_Static_Finding"}));
    tools->Finalize();
}

TEST(OwnDeclaration, InAPlayedGameOwnersDeclareNoSounds) {
    OwnShelf shelf;
    ASSERT_TRUE(shelf.Ready());
    std::shared_ptr<zk::CProject_MechanicsSounds> list = zk::CProject_MechanicsSounds::GetInstance();
    ASSERT_TRUE(list);
    EXPECT_EQ(ZarnelTest::ChildNames(list->FindChild(zk::CProject_MechanicsSounds::kListName)),
              OwnLines{"Item_Finding"});
}

}  // namespace
}  // namespace owntest

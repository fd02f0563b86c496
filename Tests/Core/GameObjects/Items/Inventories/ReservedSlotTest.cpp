// Slots reserved for one item definition and the tool inventory, in a played
// shed: the declarations; a tool slot's acceptance, redefinition, hidden
// tool and the used mark after a use that moved the game on no further; an
// IHOS slot's acceptance of IHOS items only, the drop that counts any IHOS
// item as used, its help image (kind 3 or the default look, laid over the
// slot) and its flight speeds; the waiting item's name under the pointer;
// the tool inventory built from its "Tool Slots" on its first load; and the
// tool layout, which serves only a tool inventory.

#include "Tests/Core/GameObjects/Items/Inventories/ResWorld.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/PointerPaths.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2SimpleAppearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/GameObjects/Items/ToolItemDef.h"
#include "Core/Source/GameObjects/Items/ToolItemSlot.h"
#include "Core/Source/GameObjects/Items/ToolSlotsLayout.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace restest {
namespace {

using projecttest::HeldAs;

// An object of the class made while the game runs, under the parent (the
// scene by default).
template <class T>
std::shared_ptr<T> ResMade(ResGame& game, const std::string& name, const zk::HierarchyObjectPtr& parent = nullptr) {
    std::shared_ptr<zk::CHierarchy> shed = game.Current();
    if (!shed) return nullptr;
    return HeldAs<T>(shed->CreateObject(T::GetStaticTypeInfo(), name, parent ? parent : game.scene->GetObjectSelf()));
}

// The objects the references of the list name, in order (empty where one
// does not resolve).
std::vector<std::shared_ptr<zk::CItemV2Owner>> ResResolved(
    const std::vector<zk::reference_ptr<zk::CItemV2Owner>>& list) {
    std::vector<std::shared_ptr<zk::CItemV2Owner>> owners;
    for (const auto& entry : list) owners.push_back(entry.lock());
    return owners;
}

bool ResGone(const std::weak_ptr<zk::CItemV2Appearance>& object) { return object.expired(); }

// --- Declarations ---

TEST(ResDeclaration, TheReservedSlotsTheToolInventoryAndItsLayoutDeclareTheirFields) {
    actiontest::ExpectDeclaredFields(
        {{"CToolItemSlot", {{"Definition", 0, ""}, {"Hide If Not Picked", 0, ""}, {"Drop On Non GPA", 0, ""}}},
         {"CIHOSItemSlot", {{"Definition", 0, ""}, {"Help Appearance", 0, ""}}},
         {"CToolInventory", {{"Tool Slots", 0, ""}}},
         {"CToolSlotsLayout", {}}},
        zk::kFieldFlag1 | zk::kFieldDropDown);
    struct SBase {
        zk::ClassTypeInfoPtr type, base;
    };
    for (const SBase& row :
         {SBase{zk::CToolItemSlot::GetStaticTypeInfo(), zk::CItemV2InvSlot::GetStaticTypeInfo()},
          SBase{zk::CIHOSItemSlot::GetStaticTypeInfo(), zk::CItemV2InvSlot::GetStaticTypeInfo()},
          SBase{zk::CToolInventory::GetStaticTypeInfo(), zk::CItemV2Inventory::GetStaticTypeInfo()},
          SBase{zk::CToolSlotsLayout::GetStaticTypeInfo(), zk::CItemInvSlotsLayout::GetStaticTypeInfo()}}) {
        ASSERT_TRUE(row.type);
        EXPECT_EQ(row.type->GetBaseClass(), row.base) << row.type->GetName();
    }
    // "Tool Slots" comes after every field of the item inventory.
    const zk::ClassTypeInfoPtr tools = zk::CToolInventory::GetStaticTypeInfo();
    ASSERT_FALSE(tools->GetFields().empty());
    EXPECT_EQ(tools->GetFields().back()->GetFullName(), "Tool Slots");
    zk::CToolItemSlot slot;
    EXPECT_FALSE(slot.m_HideIfNotPicked);
    EXPECT_FALSE(slot.m_DropOnNonGPA);
    EXPECT_FALSE(slot.GetDefinition());
    zk::CToolInventory inventory;
    EXPECT_EQ(inventory.GetKind(), zk::CItemV2Inventory::kToolKind);
    EXPECT_TRUE(inventory.m_ToolSlots.empty());
}

// --- Tool slots ---

TEST(ResToolSlot, RefusesOtherItemsTakesItsToolAndWaitsForNothingOnceItLeft) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    auto hammer = game.NewItem("HammerDef");
    auto stone = game.NewItem("StoneDef");
    auto cup = game.NewItem("CupDef");
    auto key = game.NewItem("KeyDef");
    ASSERT_TRUE(hammer && stone && cup && key);
    for (const auto& other : {hammer, stone, cup}) {
        SCOPED_TRACE(other->GetItemName());
        EXPECT_FALSE(game.keySlot->CanAcceptItem(other, true, true));
        EXPECT_FALSE(game.keySlot->CanInsertItem(other));
        EXPECT_FALSE(game.keySlot->InsertItem(other, false));
        EXPECT_FALSE(other->GetOwner());
    }
    EXPECT_TRUE(game.keySlot->CanInsertItem(key));
    ASSERT_TRUE(game.keySlot->InsertItem(key, false));
    EXPECT_EQ(key->GetOwner(), game.keySlot);
    EXPECT_EQ(game.keySlot->GetDefinition(), game.Def("KeyDef"));
    // A refused transfer keeps the slot waiting for its tool.
    ASSERT_TRUE(game.stand->InsertItem(stone, false));
    EXPECT_FALSE(game.keySlot->TransferItem(key, game.stand, false, false));
    EXPECT_EQ(game.keySlot->GetDefinition(), game.Def("KeyDef"));
    zk::DestroyItemV2Instance(stone);
    ASSERT_TRUE(game.keySlot->TransferItem(key, game.stand, false, false));
    EXPECT_EQ(key->GetOwner(), game.stand);
    EXPECT_FALSE(game.keySlot->GetDefinition()) << "the key has left: the slot waits for nothing";
    EXPECT_FALSE(game.keySlot->CanAcceptItem(key, false, true));
    EXPECT_FALSE(game.keySlot->CanInsertItem(game.NewItem("KeyDef"))) << "a new key is refused as well";
    EXPECT_FALSE(game.stand->TransferItem(key, game.keySlot, false, false));
    EXPECT_EQ(key->GetOwner(), game.stand);
}

TEST(ResToolSlot, RedefineTakesOnlyAToolDefinitionAndAFailureLeavesTheSlotAsItWas) {
    struct SCase {
        const char* name;
        const char* definition;
        bool capHammer;  // the hammer may make no more instances
        bool redefined;
    };
    const std::vector<SCase> cases = {{"plain definition", "StoneDef", false, false},
                                      {"IHOS definition", "CupDef", false, false},
                                      {"another tool", "HammerDef", false, true},
                                      {"a tool that makes no instance", "HammerDef", true, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResGame game;
        ASSERT_TRUE(game.Ready());
        auto key = game.NewItem("KeyDef");
        ASSERT_TRUE(key && game.keySlot->InsertItem(key, false));
        if (c.capHammer) ZarnelTest::SetField(*game.Def("HammerDef"), "Max Instances", "-1");
        EXPECT_EQ(game.keySlot->Redefine(game.Def(c.definition)), c.redefined);
        const std::string now = c.redefined ? c.definition : "KeyDef";
        EXPECT_EQ(game.keySlot->GetDefinition(), game.Def(now));
        EXPECT_EQ(key->GetDefinition(), game.Def(now));
        EXPECT_EQ(game.keySlot->GetItemInstance(), key);
        EXPECT_EQ(key->GetOwner(), game.keySlot);
    }
}

TEST(ResToolSlot, OnlyTheDestructionOfItsToolClearsItsDefinitionAndWidgetAndIsRelayed) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    auto key = game.NewItem("KeyDef");
    ASSERT_TRUE(key && game.keySlot->InsertItem(key, false));
    auto hammer = game.NewItem("HammerDef");
    ASSERT_TRUE(hammer && game.hammerSlot->InsertItem(hammer, false));
    // The hammer's slot is told of the key's end: it is not its own, so
    // nothing happens, not even the inventory's relay.
    game.hammerSlot->OnItemDestroyed(key);
    EXPECT_EQ(game.hammerSlot->GetDefinition(), game.Def("HammerDef"));
    EXPECT_EQ(game.hammerSlot->GetItemInstance(), hammer);
    EXPECT_TRUE(game.ear->heard.empty());
    ASSERT_TRUE(game.keySlot->GetItemWidget());
    zk::DestroyItemV2Instance(key);
    EXPECT_FALSE(game.keySlot->GetDefinition());
    EXPECT_FALSE(game.keySlot->GetItemWidget());
    EXPECT_FALSE(game.keySlot->HasItemInstance());
    EXPECT_EQ(game.hammerSlot->GetDefinition(), game.Def("HammerDef"));
    EXPECT_EQ(game.ear->heard, std::vector<std::string>{"KeySlot/Key"});
}

TEST(ResToolSlotHide, AHiddenToolShowsNothingOnceLandedUntilADragShowsIt) {
    struct SCase {
        bool hide;
        bool visibleAfterLanding;
    };
    for (const SCase& c : {SCase{true, false}, SCase{false, true}}) {
        SCOPED_TRACE(c.hide ? "Hide If Not Picked" : "shown");
        ResGame game(SResWorldOptions{.hideIfNotPicked = c.hide});
        ASSERT_TRUE(game.Ready());
        auto key = game.NewItem("KeyDef");
        ASSERT_TRUE(key && game.keySlot->InsertItem(key, true));
        std::shared_ptr<zk::CItemV2Widget> widget = game.keySlot->GetItemWidget();
        ASSERT_TRUE(widget);
        ASSERT_TRUE(widget->IsFlying());
        game.Frames(2);
        EXPECT_TRUE(widget->IsAppearanceVisible()) << "seen while it flies";
        ASSERT_TRUE(game.SettleFlights());
        EXPECT_EQ(widget->IsAppearanceVisible(), c.visibleAfterLanding);
        std::shared_ptr<zk::CItemV2Appearance> look = widget->GetAppearance();
        ASSERT_TRUE(look);
        EXPECT_EQ(look->IsVisible(), c.visibleAfterLanding);
        // Dragged out, the tool is seen again.
        const zk::vec2 from = game.CentreOf(*game.keySlot);
        game.MouseMove(from);
        game.MouseDown(from);
        for (const zk::vec2& at : projecttest::MouseDragPath(from, kResEmptyAt)) game.MouseMove(at);
        EXPECT_TRUE(widget->IsDragged());
        EXPECT_TRUE(widget->IsAppearanceVisible());
    }
}

TEST(ResToolSlotUse, DropOnNonGPAMarksTheToolAfterAnyUseThatProgressedNothing) {
    struct SCase {
        bool flag, success, progression, marked;
    };
    const std::vector<SCase> cases = {{true, false, false, true},   {true, true, false, true},
                                      {true, false, true, false},   {true, true, true, false},
                                      {false, false, false, false}, {false, true, false, false}};
    ResGame game;
    ASSERT_TRUE(game.Ready());
    auto key = game.NewItem("KeyDef");
    ASSERT_TRUE(key && game.keySlot->InsertItem(key, false));
    std::shared_ptr<zk::CItemV2Widget> widget = game.keySlot->GetItemWidget();
    ASSERT_TRUE(widget);
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "flag " << c.flag << " success " << c.success << " progression " << c.progression);
        game.keySlot->m_DropOnNonGPA = c.flag;
        key->ClearUsedMark();
        game.keySlot->OnItemUsed(widget, c.success, c.progression);
        EXPECT_EQ(key->IsMarkedUsed(), c.marked);
    }
    // Without a widget there is nothing to mark.
    game.keySlot->m_DropOnNonGPA = true;
    key->ClearUsedMark();
    game.keySlot->OnItemUsed(nullptr, false, false);
    EXPECT_FALSE(key->IsMarkedUsed());
}

TEST(ResToolSlotUse, AMouseGrabEndedOnNothingEndsOnlyWithDropOnNonGPA) {
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "Drop On Non GPA" : "kept in hand");
        ResGame game(SResWorldOptions{.dropOnNonGPA = flag});
        ASSERT_TRUE(game.Ready());
        auto key = game.NewItem("KeyDef");
        ASSERT_TRUE(key && game.keySlot->InsertItem(key, false));
        std::shared_ptr<zk::CItemV2Widget> widget = game.keySlot->GetItemWidget();
        ASSERT_TRUE(widget);
        game.MouseClick(game.CentreOf(*game.keySlot));
        ASSERT_TRUE(widget->IsGrabbed());
        // The failed use marks the tool, so the grab does not go on.
        game.MouseClick(kResEmptyAt);
        EXPECT_EQ(widget->IsGrabbed(), !flag);
        EXPECT_EQ(widget->IsFlying(), flag) << "a released tool flies home";
        ASSERT_TRUE(game.SettleFlights());
        EXPECT_EQ(key->GetOwner(), game.keySlot);
    }
}

// --- IHOS item slots ---

TEST(ResIHOSSlot, TakesOnlyIHOSItemsOfItsDefinition) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
    auto plainCup = game.NewPlainItem("CupDef");
    auto bowl = game.NewItem("BowlDef");
    auto key = game.NewItem("KeyDef");
    auto cup = game.NewItem("CupDef");
    ASSERT_TRUE(plainCup && bowl && key && cup);
    ASSERT_FALSE(zk::rtti_pointer_cast<zk::CIHOSItemInstance>(plainCup));
    ASSERT_TRUE(zk::rtti_pointer_cast<zk::CIHOSItemInstance>(cup));
    struct SCase {
        const char* name;
        std::shared_ptr<zk::CItemV2Instance> item;
        bool taken;
    };
    for (const SCase& c : {SCase{"plain instance of the cup", plainCup, false}, SCase{"IHOS bowl", bowl, false},
                           SCase{"tool", key, false}, SCase{"IHOS cup", cup, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game.cupSlot->CanAcceptItem(c.item, true, true), c.taken);
        EXPECT_EQ(game.cupSlot->CanInsertItem(c.item), c.taken);
        EXPECT_EQ(game.cupSlot->AcceptsItemUse(c.item), c.taken);
    }
    EXPECT_FALSE(game.cupSlot->UseItem(plainCup->GetWidget(false)));
    EXPECT_FALSE(plainCup->IsMarkedUsed());
    EXPECT_FALSE(game.cupSlot->InsertItem(plainCup, false));
    // The cup in another owner: the owner counts for insertion.
    ASSERT_TRUE(game.stand->InsertItem(cup, false));
    EXPECT_TRUE(game.cupSlot->CanAcceptItem(cup, false, true));
    EXPECT_FALSE(game.cupSlot->CanInsertItem(cup));
    ASSERT_TRUE(game.stand->TransferItem(cup, game.cupSlot, false, false));
    EXPECT_EQ(cup->GetOwner(), game.cupSlot);
    EXPECT_TRUE(cup->IsClickable()) << "an IHOS item is clickable in an IHOS slot";
}

TEST(ResIHOSSlot, DroppingAnyIHOSItemOnItMarksItWithoutMovingIt) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
    auto bowl = game.NewItem("BowlDef");
    auto cup = game.NewItem("CupDef");
    ASSERT_TRUE(bowl && cup);
    ASSERT_TRUE(game.stand->InsertItem(bowl, false));
    for (const auto& item : {bowl, cup}) {
        SCOPED_TRACE(item->GetItemName());
        const std::shared_ptr<zk::CItemV2Owner> before = item->GetOwner();
        EXPECT_TRUE(game.cupSlot->UseItem(item->GetWidget(false)));
        EXPECT_TRUE(item->IsMarkedUsed());
        EXPECT_EQ(item->GetOwner(), before);
        EXPECT_FALSE(game.cupSlot->HasItemInstance());
    }
    // Holding an item, the slot still counts a dropped IHOS item as used.
    auto held = game.NewItem("CupDef");
    ASSERT_TRUE(held && game.cupSlot->InsertItem(held, false));
    bowl->ClearUsedMark();
    EXPECT_TRUE(game.cupSlot->UseItem(bowl->GetWidget(false)));
    EXPECT_TRUE(bowl->IsMarkedUsed());
    EXPECT_FALSE(game.cupSlot->UseItem(nullptr));
}

TEST(ResIHOSSlot, RedefineSwapsToAnotherIHOSDefinitionAndATransferForgetsIt) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
    auto cup = game.NewItem("CupDef");
    ASSERT_TRUE(cup && game.cupSlot->InsertItem(cup, false));
    EXPECT_FALSE(game.cupSlot->Redefine(game.Def("KeyDef")));
    EXPECT_FALSE(game.cupSlot->Redefine(nullptr));
    EXPECT_EQ(game.cupSlot->GetDefinition(), game.Def("CupDef"));
    ZarnelTest::SetField(*game.Def("BowlDef"), "Max Instances", "-1");
    EXPECT_FALSE(game.cupSlot->Redefine(game.Def("BowlDef"))) << "no temporary bowl";
    EXPECT_EQ(game.cupSlot->GetDefinition(), game.Def("CupDef"));
    EXPECT_EQ(cup->GetDefinition(), game.Def("CupDef"));
    ZarnelTest::SetField(*game.Def("BowlDef"), "Max Instances", "0");
    EXPECT_TRUE(game.cupSlot->Redefine(game.Def("BowlDef")));
    EXPECT_EQ(game.cupSlot->GetDefinition(), game.Def("BowlDef"));
    EXPECT_EQ(cup->GetDefinition(), game.Def("BowlDef"));
    ASSERT_TRUE(game.cupSlot->TransferItem(cup, game.stand, false, false));
    EXPECT_FALSE(game.cupSlot->GetDefinition());
    EXPECT_FALSE(game.cupSlot->CanInsertItem(game.NewItem("BowlDef")));
}

TEST(ResIHOSHelp, TheHelpImageIsACopyOfTheKind3LookElseOfTheDefaultLookLaidOverTheSlot) {
    struct SCase {
        const char* definition;
        const char* texture;
        zk::vec2 scale;  // the 80 x 40 slot over the picture's size
    };
    ResGame game;
    ASSERT_TRUE(game.Ready());
    std::weak_ptr<zk::CItemV2Appearance> previous;
    for (const SCase& c :
         {SCase{"CupDef", "cup_help.png", {2.0f, 2.0f}}, SCase{"BowlDef", "bowl.png", {5.0f, 1.25f}}}) {
        SCOPED_TRACE(c.definition);
        auto definition = zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def(c.definition));
        ASSERT_TRUE(definition);
        game.cupSlot->SetDefinition(definition);
        EXPECT_EQ(game.cupSlot->GetDefinition(), definition);
        EXPECT_TRUE(ResGone(previous)) << "the former help image is gone at once";
        auto help = zk::rtti_pointer_cast<zk::CItemV2SimpleAppearance>(game.cupSlot->GetHelpAppearance());
        ASSERT_TRUE(help);
        std::shared_ptr<zk::CItemV2Appearance> source = definition->GetAppearance(3, true);
        ASSERT_TRUE(source);
        EXPECT_NE(help, source) << "a copy, not the definition's own look";
        EXPECT_EQ(help->GetTextureName(), c.texture);
        EXPECT_EQ(help->GetParentRaw(), game.cupSlot.get());
        EXPECT_EQ(help->GetPosition(), (zk::vec2{0.0f, 0.0f}));
        EXPECT_TRUE(help->IsVisible());
        EXPECT_FALSE(source->IsVisible()) << "the definition's look stays hidden";
        EXPECT_EQ(help->GetScale(), c.scale);
        previous = help;
    }
    game.cupSlot->SetDefinition(nullptr);
    EXPECT_FALSE(game.cupSlot->GetDefinition());
    EXPECT_FALSE(game.cupSlot->GetHelpAppearance());
    EXPECT_TRUE(ResGone(previous));
}

TEST(ResIHOSHelp, TheHelpImageCoversTheSlotAndAZeroSideKeepsScale1) {
    struct SCase {
        zk::vec2 slot, look, scale;
    };
    const std::vector<SCase> cases = {{{80, 40}, {40, 20}, {2.0f, 2.0f}}, {{64, 64}, {128, 32}, {0.5f, 2.0f}},
                                      {{80, 40}, {0, 20}, {1.0f, 2.0f}},  {{80, 40}, {40, 0}, {2.0f, 1.0f}},
                                      {{80, 40}, {0, 0}, {1.0f, 1.0f}},   {{0, 40}, {40, 20}, {0.0f, 2.0f}}};
    ResGame game;
    ASSERT_TRUE(game.Ready());
    auto cup = zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef"));
    ASSERT_TRUE(cup);
    std::shared_ptr<zk::CItemV2Appearance> look = cup->GetAppearance(3, false);
    ASSERT_TRUE(look);
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "slot " << c.slot.x << "x" << c.slot.y << " look " << c.look.x << "x" << c.look.y);
        game.cupSlot->SetWidth(c.slot.x);
        game.cupSlot->SetHeight(c.slot.y);
        look->SetWidth(c.look.x);
        look->SetHeight(c.look.y);
        game.cupSlot->SetDefinition(cup);
        std::shared_ptr<zk::CItemV2Appearance> help = game.cupSlot->GetHelpAppearance();
        ASSERT_TRUE(help);
        EXPECT_EQ(help->GetWidth(), c.look.x);
        EXPECT_EQ(help->GetScale(), c.scale);
    }
}

TEST(ResIHOSHelp, TheHelpImageGoesWhenTheItemLands) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
    std::weak_ptr<zk::CItemV2Appearance> help = game.cupSlot->GetHelpAppearance();
    ASSERT_FALSE(ResGone(help));
    auto cup = game.NewItem("CupDef");
    ASSERT_TRUE(cup && game.cupSlot->InsertItem(cup, true));
    game.Frames(2);
    EXPECT_FALSE(ResGone(help)) << "shown while the item flies in";
    ASSERT_TRUE(game.SettleFlights());
    EXPECT_TRUE(ResGone(help));
    EXPECT_FALSE(game.cupSlot->GetHelpAppearance());
    EXPECT_EQ(game.cupSlot->GetDefinition(), game.Def("CupDef")) << "the slot still holds its item";
}

TEST(ResIHOSDestroy, DestroyingTheHeldItemDropsHelpImageAndDefinitionAndRefillsTheList) {
    ResGame game(SResWorldOptions{.ihosInventory = true});
    ASSERT_TRUE(game.Ready());
    game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
    std::weak_ptr<zk::CItemV2Appearance> help = game.cupSlot->GetHelpAppearance();
    auto cup = game.NewItem("CupDef");
    auto bowl = game.NewItem("BowlDef");
    ASSERT_TRUE(cup && bowl && game.stand->InsertItem(bowl, false));
    ASSERT_TRUE(game.cupSlot->InsertItem(cup, true));
    ASSERT_FALSE(ResGone(help));
    // An item the slot does not hold changes nothing.
    zk::DestroyItemV2Instance(bowl);
    EXPECT_EQ(game.cupSlot->GetDefinition(), game.Def("CupDef"));
    EXPECT_FALSE(ResGone(help));
    EXPECT_EQ(game.list->fills, 0);
    // Its own item, destroyed while it flies in.
    zk::DestroyItemV2Instance(cup);
    EXPECT_TRUE(ResGone(help));
    EXPECT_FALSE(game.cupSlot->GetHelpAppearance());
    EXPECT_FALSE(game.cupSlot->GetDefinition());
    EXPECT_FALSE(game.cupSlot->GetItemWidget());
    EXPECT_FALSE(game.cupSlot->HasItemInstance());
    EXPECT_EQ(game.list->fills, 1) << "the IHOS inventory refills its list";
}

TEST(ResIHOSSpeed, TheFlightSpeedsAreTheIHOSInventorysElseThoseOfEveryOwner) {
    struct SCase {
        bool ihos;
        float insert, drop;
    };
    for (const SCase& c : {SCase{false, 10.0f, 10.0f}, SCase{true, kResListInsertSpeed, kResListDropSpeed}}) {
        SCOPED_TRACE(c.ihos ? "with the IHOS inventory" : "without one");
        ResGame game(SResWorldOptions{.ihosInventory = c.ihos});
        ASSERT_TRUE(game.Ready());
        EXPECT_EQ(game.cupSlot->GetInsertFlightSpeed(), c.insert);
        EXPECT_EQ(game.cupSlot->GetDropFlightSpeed(), c.drop);
        EXPECT_EQ(game.keySlot->GetInsertFlightSpeed(), 10.0f) << "a tool slot is an ordinary owner";
    }
}

// --- The waiting item's name under the pointer ---

TEST(ResHover, AnEmptyReservedSlotNamesTheItemItWaitsForUntilThePointerLeaves) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
    struct SCase {
        std::shared_ptr<zk::CItemV2InvSlot> slot;
        const char* name;
    };
    for (const SCase& c : {SCase{game.cupSlot, "Cup"}, SCase{game.keySlot, "Key"}}) {
        SCOPED_TRACE(c.name);
        game.MouseMove(kResEmptyAt);
        ASSERT_FALSE(game.hud->IsCursorContextTextShown());
        game.MouseMove(game.CentreOf(*c.slot));
        ASSERT_EQ(game.Hovered(), c.slot);
        EXPECT_TRUE(game.hud->IsCursorContextTextShown());
        EXPECT_EQ(game.hud->GetCursorContextText(), c.name);
        EXPECT_EQ(game.hud->GetCursorContextColor(), (zk::color{1.0f, 1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(game.hud->GetCursorContextBackground(), "");
        game.MouseMove(kResEmptyAt);
        EXPECT_FALSE(game.hud->IsCursorContextTextShown());
    }
}

TEST(ResHover, AFilledSlotOrOneWithoutDefinitionNamesNothingAndLeavingHidesTheLabel) {
    struct SCase {
        const char* name;
        bool filled;
    };
    for (const SCase& c : {SCase{"filled", true}, SCase{"without definition", false}}) {
        SCOPED_TRACE(c.name);
        ResGame game;
        ASSERT_TRUE(game.Ready());
        if (c.filled) {
            game.cupSlot->SetDefinition(zk::rtti_pointer_cast<zk::CIHOSItemDef>(game.Def("CupDef")));
            auto cup = game.NewItem("CupDef");
            ASSERT_TRUE(cup && game.cupSlot->InsertItem(cup, false));
            // Its item's widget takes no input, so the pointer is over the
            // slot itself.
            game.cupSlot->SetActive(false);
        }
        game.MouseMove(kResEmptyAt);
        game.MouseMove(game.CentreOf(*game.cupSlot));
        ASSERT_EQ(game.Hovered(), game.cupSlot);
        EXPECT_FALSE(game.hud->IsCursorContextTextShown());
        game.hud->ShowCursorContextTextPlain("Elsewhere", zk::color{1.0f, 0.0f, 0.0f, 1.0f}, "");
        game.MouseMove(kResEmptyAt);
        EXPECT_FALSE(game.hud->IsCursorContextTextShown());
    }
}

// --- The tool inventory ---

TEST(ResToolInventory, TheFirstLoadBuildsTheLayoutOverToolSlotsAndTheKeyGoesToTheKeySlot) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    auto layout = zk::rtti_pointer_cast<zk::CToolSlotsLayout>(game.tools->GetSlotLayout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->GetName(), "__SlotLayout");
    EXPECT_EQ(layout->GetParentRaw(), game.tools.get());
    EXPECT_TRUE(game.tools->IsInitialized());
    EXPECT_FALSE(game.tools->m_FirstLoad);
    EXPECT_EQ(layout->GetInventory(), game.tools);
    EXPECT_EQ(layout->GetWidth(), game.tools->GetWidth());
    EXPECT_EQ(layout->GetHeight(), game.tools->GetHeight());
    EXPECT_EQ(layout->GetPivot(), game.tools->GetPivot());
    EXPECT_TRUE(layout->IsNoInput());
    EXPECT_EQ(ResResolved(layout->GetSlots()),
              (std::vector<std::shared_ptr<zk::CItemV2Owner>>{game.hammerSlot, game.keySlot}));
    EXPECT_EQ(game.hammerSlot->GetInventory(), game.tools);
    EXPECT_EQ(game.keySlot->GetInventory(), game.tools);
    auto key = game.NewItem("KeyDef");
    auto stone = game.NewItem("StoneDef");
    ASSERT_TRUE(key && stone);
    EXPECT_FALSE(game.tools->CanAcceptItem(stone));
    EXPECT_FALSE(game.tools->AddItem(stone, false));
    EXPECT_TRUE(game.tools->CanAcceptItem(key));
    EXPECT_TRUE(game.tools->AddItem(key, false));
    EXPECT_EQ(key->GetOwner(), game.keySlot) << "the hammer slot refuses the key";
    EXPECT_FALSE(game.hammerSlot->HasItemInstance());
    EXPECT_FALSE(game.tools->AddItem(game.NewItem("KeyDef"), false)) << "no free slot for a second key";
    // The gamepad walks the tool slots: the key's slot is the current one.
    std::vector<int32_t> actions;
    layout->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, std::vector<int32_t>{11});
    EXPECT_EQ(layout->GetCurrentIndex(), 1);
    int built = 0;
    for (const zk::CHierarchyObject* child : game.tools->GetChildren()) built += child->GetName() == "__SlotLayout";
    EXPECT_EQ(built, 1);
}

TEST(ResToolInventory, AnEmptyToolSlotsListStillBuildsTheLayoutAndTakesNoItem) {
    ResGame game(SResWorldOptions{.toolSlotsListed = false});
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = game.tools->GetSlotLayout();
    ASSERT_TRUE(zk::rtti_pointer_cast<zk::CToolSlotsLayout>(layout));
    EXPECT_EQ(layout->GetName(), "__SlotLayout");
    EXPECT_TRUE(game.tools->IsInitialized());
    EXPECT_TRUE(layout->GetSlots().empty());
    EXPECT_FALSE(game.keySlot->GetInventory()) << "an unlisted slot is not handed the inventory";
    for (const char* definition : {"HammerDef", "KeyDef", "StoneDef", "CupDef"}) {
        SCOPED_TRACE(definition);
        auto item = game.NewItem(definition);
        ASSERT_TRUE(item);
        EXPECT_FALSE(game.tools->CanAcceptItem(item));
        EXPECT_FALSE(game.tools->AddItem(item, false));
        EXPECT_FALSE(item->GetOwner());
    }
}

TEST(ResToolInventory, LoadedWithFirstLoadFalseItBuildsNoLayout) {
    ResGame game(SResWorldOptions{.firstLoad = false});
    ASSERT_TRUE(game.Ready());
    EXPECT_FALSE(game.tools->GetSlotLayout());
    EXPECT_FALSE(game.In<zk::CToolSlotsLayout>("__SlotLayout"));
    EXPECT_FALSE(game.tools->IsInitialized());
    EXPECT_FALSE(game.keySlot->GetInventory());
    auto key = game.NewItem("KeyDef");
    ASSERT_TRUE(key);
    EXPECT_FALSE(game.tools->AddItem(key, false));
    EXPECT_FALSE(key->GetOwner());
}

TEST(ResToolInventory, ASlotListedAfterTheFirstLoadIsWalkedButHearsNothing) {
    ResGame game;
    ASSERT_TRUE(game.Ready());
    auto chisel = ResMade<zk::CToolItemDef>(game, "ChiselDef");
    auto chiselSlot = ResMade<zk::CToolItemSlot>(game, "ChiselSlot", game.tools->GetObjectSelf());
    ASSERT_TRUE(chisel && chiselSlot);
    chiselSlot->m_Definition = chisel;
    game.tools->m_ToolSlots.emplace_back(chiselSlot->GetSelf());
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = game.tools->GetSlotLayout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(ResResolved(layout->GetSlots()),
              (std::vector<std::shared_ptr<zk::CItemV2Owner>>{game.hammerSlot, game.keySlot, chiselSlot}));
    auto item = chisel->CreateInstance();
    ASSERT_TRUE(item);
    EXPECT_TRUE(game.tools->AddItem(item, false));
    EXPECT_EQ(item->GetOwner(), chiselSlot);
    EXPECT_FALSE(chiselSlot->GetInventory());
}

// --- The tool layout ---

TEST(ResToolLayout, ItServesOnlyAToolInventoryAndKeepsItsSlotsOtherwise) {
    ResGame game(SResWorldOptions{.ihosInventory = true});
    ASSERT_TRUE(game.Ready());
    auto layout = ResMade<zk::CToolSlotsLayout>(game, "Layout");
    auto plain = ResMade<zk::CItemV2Inventory>(game, "Plain");
    ASSERT_TRUE(layout && plain);
    layout->m_Slots.emplace_back(game.stand->GetSelf());
    const std::vector<std::shared_ptr<zk::CItemV2Owner>> own{game.stand};
    for (const std::shared_ptr<zk::CItemV2Inventory>& other :
         {plain, std::static_pointer_cast<zk::CItemV2Inventory>(game.list)}) {
        SCOPED_TRACE(other->GetName());
        EXPECT_FALSE(layout->SetInventory(other));
        EXPECT_FALSE(layout->GetInventory());
        EXPECT_FALSE(layout->IsNoInput());
        EXPECT_EQ(ResResolved(layout->GetSlots()), own) << "its own \"Slots\"";
    }
    EXPECT_TRUE(layout->GenerateSlots());
    ASSERT_TRUE(layout->SetInventory(game.tools));
    EXPECT_EQ(layout->GetInventory(), game.tools);
    EXPECT_EQ(layout->GetWidth(), game.tools->GetWidth());
    EXPECT_EQ(layout->GetPivot(), game.tools->GetPivot());
    EXPECT_TRUE(layout->IsNoInput());
    const std::vector<std::shared_ptr<zk::CItemV2Owner>> tools{game.hammerSlot, game.keySlot};
    EXPECT_EQ(ResResolved(layout->GetSlots()), tools);
    // Nothing to clear: the inventory and "Slots" stay.
    layout->ClearSlots();
    EXPECT_EQ(layout->GetInventory(), game.tools);
    EXPECT_EQ(ResResolved(layout->m_Slots), own);
    EXPECT_TRUE(game.stand->GetParentRaw()) << "the listed slot is not removed";
    EXPECT_TRUE(layout->GenerateSlots());
    EXPECT_EQ(ResResolved(layout->GetSlots()), tools);
}

}  // namespace
}  // namespace restest

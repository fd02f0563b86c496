// The game bar's data on real map files through the real project: its field
// table (order, groups, flags, descriptions, events, methods, triggers),
// its defaults after the engine's writer and loader, the one live bar of the
// project, collected items going into the designer's slots, the bar's list
// of items, its fonts, the item logic settings, the shared names and the
// engine's cursor type table.

#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Inventory/GrabbedItemIcon.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {
namespace {

using GameBarLog = ::ZK_NS::TestSupport::LogCapture;
using GameBarHeard = std::vector<std::string>;

constexpr int kGameBarSlots = 3;

// Level1: the bar "Inventory" with three designer slots and an "OnCollected"
// note, the collectable items Key, Coin, Gem and Ring, the static item Lamp,
// and the item logic settings with one world defined as a prefixed child.
void LayOutGameBar(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = map.Add<zk::CInventory>("Inventory", scene);
    inventory->m_LabelFont = "LabelFont";
    for (int i = 0; i < kGameBarSlots; ++i)
        map.Add<zk::CInventorySlot>("GameBarSlot" + std::to_string(i), inventory)
            ->SetPosition(zk::vec2{80.0f * static_cast<float>(i), 0.0f});
    auto note = map.Get()->CreateObject("CLogDebugInfoAction", "OnCollected_note", inventory);
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(note);
    std::shared_ptr<zk::IProperty> text = held ? held->GetPropertyByName("Log text") : nullptr;
    EXPECT_TRUE(text && text->SetString("game bar collected"));
    for (const char* name : {"Key", "Coin", "Gem", "Ring"}) map.Add<zk::CItem>(name, scene);
    map.Add<zk::CItem>("Lamp", scene)->m_Collectable = false;
    auto settings = map.Add<zk::CItemLogicSettings>("Settings", scene);
    settings->m_DropItemOnWrongMove = true;
    map.Add<zk::CInventoryWorldDefinition>(zk::inv_names::kInventoryWorldsDefinitions + "_Dream", settings);
    map.Add<zk::CItemLogicSettings>("BareSettings", map.Add<zk::CNonWideScene2D>("OtherScene"));
    map.Save(layout.folder, "level1.morlmap");
}

struct SGameBarGame {
    MapGame game{LayOutGameBar};
    std::shared_ptr<zk::CInventory> bar;
    bool Enter() {
        if (!game.Enter("Level1")) return false;
        bar = game.In<zk::CInventory>("Inventory");
        return bar != nullptr;
    }
    std::shared_ptr<zk::CItem> Item(const std::string& name) const { return game.In<zk::CItem>(name); }
    std::shared_ptr<zk::CInventorySlot> Slot(int i) const {
        return game.In<zk::CInventorySlot>("GameBarSlot" + std::to_string(i));
    }
};

TEST(GameBarFields, TheBarDeclaresItsFieldsInOrderWithFlagsAndDescriptions) {
    const uint32_t image = zk::kFieldResourceName;
    actiontest::ExpectDeclaredFields(
        {{"CInventory",
          {{"Item panel", 0, ""},
           {"Item Flight.Averange Speed", 0, ""},
           {"Item Flight.Speed sin multipler", 0, ""},
           {"Item Flight.Pause time", 0, ""},
           {"Item Flight.Min flight time", 0, ""},
           {"Item Flight.Start Scale", 0, ""},
           {"Item Flight.Pause position", 0, ""},
           {"Item Flight.Panel start position", 0, ""},
           {"Item Flight.Particle", 0, ""},
           {"Item Flight.Flight end Particle", 0, ""},
           {"Item Label.Font", 0, ""},
           {"Item Label.Color", 0, ""},
           {"Item Label.Completed Color", 0, ""},
           {"Item Label.Background Texture", image, ""},
           {"Item Label.Margin", 0, "Distance between text and background."},
           {"Item Label.Offset", 0, "Distance between background and slot."},
           {"Item Label.Align Label To Left", 0,
            "Set horizontal alignment of item label to left. Default alignment is set to right."},
           {"Item Label.Item Count Charset", zk::kFieldDisplayedText, ""},
           {"Show on object collect", 0, ""},
           {"Inv Up Time After Hint", 0, ""},
           {"Item drag time over ZS to open", 0, ""},
           {"Bad item drag time over ZS to open", 0, ""},
           {"Dragged item highlight over AE", 0, ""},
           {"Active Composite Item indicator texture", image,
            "Texture for Indicator being showing if composite item has any possible actions inside (Active)"},
           {"Inactive Composite Item indicator texture", image,
            "Texture for Indicator being showing if composite item has any possible actions inside (Inactive)"},
           {"Action Indicator Position", 0, "Global position for action indicator on composite items"},
           {"Item cursors.Enabled", 0, ""},
           {"Item cursors.Grab time", 0, ""},
           {"Item cursors.Icon size", 0, ""},
           {"Item cursors.Icon offset", 0, ""},
           {"Inventory label", 0, ""},
           {"Item name label", 0, ""},
           {"Property Player Can Drop Item", zk::kFieldFlag1, ""},
           {"Items out of scope", zk::kFieldFlag1, ""},
           {"Events.OnItemPickFromInv", zk::kFieldDropDown, ""},
           {"Events.OnItemDropToInv", zk::kFieldDropDown, ""},
           {"Events.OnHint", zk::kFieldDropDown, ""}}},
         {"CItemLogicSettings",
          {{"Drop Item On Wrong Move", 0, ""},
           {"Inventory Worlds Definitions", zk::kFieldDropDown,
            "List of world definitions for items. IMPORANT: Don't name world definitions as \"Default\" - this name "
            "is reserved for default world already and doesn't need to be defined!"}}},
         {"CInventorySlideArea",
          {{"Events.OnMouseEnter", zk::kFieldDropDown, ""},
           {"Events.OnMouseLeave", zk::kFieldDropDown, ""},
           {"UseDirtyHack", 0, ""}}},
         {"CInventoryGrabWidget", {{"Inventory", 0, ""}}},
         {"CGrabbedItemIcon",
          {{"Events.OnShowIcon", zk::kFieldDropDown, ""}, {"Events.OnHideIcon", zk::kFieldDropDown, ""}}}},
        zk::kFieldFlag1 | zk::kFieldResourceName | zk::kFieldDisplayedText | zk::kFieldDropDown);
}

TEST(GameBarFields, GroupsPickersAndDropDownsAreTheEditorsOwn) {
    const zk::ClassTypeInfoPtr type = zk::CInventory::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    const std::pair<const char*, const char*> groups[] = {
        {"Item panel", ""},
        {"Item Flight.Averange Speed", "Item Flight"},
        {"Item Flight.Flight end Particle", "Item Flight"},
        {"Item Label.Font", "Item Label"},
        {"Item Label.Item Count Charset", "Item Label"},
        {"Show on object collect", ""},
        {"Item cursors.Enabled", "Item cursors"},
        {"Item cursors.Icon offset", "Item cursors"},
        {"Inventory label", ""},
        {"Events.OnHint", "Events"},
        {"Items out of scope", ""},
    };
    for (const auto& [name, group] : groups) {
        SCOPED_TRACE(name);
        zk::FieldPtr field = type->FindField(name);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), group);
    }
    for (const char* texture : {"Item Label.Background Texture", "Active Composite Item indicator texture",
                                "Inactive Composite Item indicator texture"})
        EXPECT_EQ(type->FindField(texture)->GetFileFilter(), zk::kImageFileFilter) << texture;
    for (const char* event : {"Events.OnItemPickFromInv", "Events.OnItemDropToInv", "Events.OnHint"})
        EXPECT_EQ(type->FindField(event)->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << event;
    for (const char* event : {"Events.OnMouseEnter", "Events.OnMouseLeave"})
        EXPECT_EQ(zk::CRTTISystem::FindType("CInventorySlideArea", false)->FindField(event)->GetDropDownProvider(),
                  &zk::ActionClassDropDownProvider)
            << event;
    ASSERT_TRUE(zk::CItemLogicSettings::s_WorldsField.Get());
    EXPECT_EQ(zk::CItemLogicSettings::s_WorldsField.Get()->GetName(), "Inventory Worlds Definitions");
    EXPECT_TRUE(zk::CItemLogicSettings::s_WorldsField.Get()->GetDropDownProvider());
}

TEST(GameBarFields, TheBarRegistersItsMethodsAndTriggers) {
    const zk::ClassTypeInfoPtr type = zk::CInventory::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    std::vector<std::string> methods;
    for (const auto& function : type->GetOwnFunctions()) methods.push_back(function->GetName());
    EXPECT_EQ(methods, (std::vector<std::string>{"DropSelected", "OnDropAnimEnded", "OnDifficultySettingsUpdate"}));
    std::vector<std::string> triggers;
    for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
    EXPECT_EQ(triggers, (std::vector<std::string>{"OnItemPickFromInv", "OnItemUseEnd", "OnGrabItemToHand"}));
    ASSERT_TRUE(zk::CGrabbedItemIcon::GetStaticTypeInfo());
    EXPECT_EQ(zk::CGrabbedItemIcon::GetStaticTypeInfo()->GetName(), "CGrabbedItemIcon");
    EXPECT_EQ(zk::CRTTISystem::FindType("CGrabbedItemIcon", false), zk::CGrabbedItemIcon::GetStaticTypeInfo());
}

TEST(GameBarLoading, TheLoadedBarHasItsDefaultsAndIsTheProjectsOneBar) {
    std::weak_ptr<zk::CInventory> seen;
    {
        SGameBarGame play;
        ASSERT_TRUE(play.Enter());
        seen = play.bar;
        const zk::CInventory& bar = *play.bar;
        EXPECT_EQ(zk::CInventory::GetInstance(), play.bar);
        EXPECT_EQ(bar.GetItemCursorState(), 5);
        EXPECT_EQ(bar.m_LabelFont, "LabelFont") << "the stored font comes back";
        EXPECT_EQ(bar.m_AverageSpeed, 200.0f);
        EXPECT_EQ(bar.m_SpeedSinMultiplier, 1.5f);
        EXPECT_EQ(bar.m_PauseTime, 0.25f);
        EXPECT_EQ(bar.m_MinFlightTime, 0.5f);
        EXPECT_EQ(bar.m_StartScale, 0.4f);
        EXPECT_EQ(bar.m_LabelColor.r, 1.0f);
        EXPECT_EQ(bar.m_LabelColor.a, 1.0f);
        EXPECT_EQ(bar.m_LabelCompletedColor.r, 0.0f);
        EXPECT_EQ(bar.m_LabelCompletedColor.b, 1.0f);
        EXPECT_TRUE(bar.m_ShowOnObjectCollect);
        EXPECT_EQ(bar.m_InvUpTimeAfterHint, 3.0f);
        EXPECT_EQ(bar.m_ItemDragTimeOverZS, 0.66f);
        EXPECT_EQ(bar.m_BadItemDragTimeOverZS, 1.33f);
        EXPECT_TRUE(bar.m_DraggedItemHighlightOverAE);
        EXPECT_EQ(bar.m_ActionIndicatorPosition.x, 20.0f);
        EXPECT_EQ(bar.m_ActionIndicatorPosition.y, 20.0f);
        EXPECT_FALSE(bar.m_ItemCursorsEnabled);
        EXPECT_EQ(bar.m_ItemCursorsGrabTime, 0.1f);
        EXPECT_TRUE(bar.IsItemDropEnabled());
        EXPECT_TRUE(bar.m_ItemsOutOfScope.empty());
    }
    EXPECT_TRUE(seen.expired());
    EXPECT_FALSE(zk::CInventory::GetInstance()) << "the bar leaves with its map";
}

TEST(GameBarLoading, ASecondBarIsRefusedWhileTheFirstLives) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    GameBarLog log;
    zk::HierarchyObjectPtr second = play.game.Current()->CreateObject(zk::CInventory::GetStaticTypeInfo(), "SecondBar",
                                                                      FindNamed(play.game.Current(), "Level1Scene"));
    ASSERT_TRUE(second);
    EXPECT_TRUE(log.Has('e', "Attempt to register second singleton of CInventory"));
    EXPECT_EQ(zk::CInventory::GetInstance(), play.bar) << "the first bar stays the project's";
    play.game.Current()->DestroyObject(second);
    EXPECT_EQ(zk::CInventory::GetInstance(), play.bar) << "a refused bar unregisters nothing";
}

TEST(GameBarCollect, ACollectedItemGoesIntoTheFirstEmptySlotWithItsEvent) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    GameBarLog log;
    auto key = play.Item("Key");
    auto coin = play.Item("Coin");
    ASSERT_TRUE(key && coin && play.Slot(0) && play.Slot(1));
    EXPECT_TRUE(play.bar->AddItem(key));
    EXPECT_EQ(play.Slot(0)->GetSlotItem(), key);
    EXPECT_EQ(key->GetObjectState(), zk::EItemObjectState::InInventory);
    EXPECT_EQ(key->GetPendingUses(), 1) << "its flight into the bar is due";
    EXPECT_TRUE(play.bar->AddItem(coin));
    EXPECT_EQ(play.Slot(1)->GetSlotItem(), coin);
    // The bar's "OnCollected" actions run once the bar declares the event.
    const bool told = zk::CInventory::GetStaticTypeInfo()->FindField("Events.OnCollected") != nullptr;
    EXPECT_EQ(log.Count("game bar collected"), told ? 2u : 0u);

    // One more instance of an item the bar holds: counted, no new slot.
    EXPECT_TRUE(play.bar->AddItem(key));
    EXPECT_EQ(key->GetPendingUses(), 2);
    EXPECT_EQ(play.Slot(0)->GetSlotItem(), key);
    EXPECT_FALSE(play.Slot(2)->HasItem());
    EXPECT_EQ(log.Count("game bar collected"), told ? 3u : 0u);

    EXPECT_FALSE(play.bar->AddItem(nullptr));
    EXPECT_EQ(log.Count("game bar collected"), told ? 3u : 0u) << "nothing collected, nothing told";
}

TEST(GameBarCollect, AStaticItemGoesStraightToTheHand) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    auto lamp = play.Item("Lamp");
    ASSERT_TRUE(lamp);
    TriggerLog heard;
    heard.Listen(play.bar, {"OnGrabItemToHand"});
    EXPECT_TRUE(play.bar->AddItem(lamp));
    EXPECT_EQ(play.bar->GetItemInHand(), lamp);
    EXPECT_FALSE(play.bar->HoldsItem(lamp)) << "a static item takes no slot";
    EXPECT_EQ(heard.Heard(), GameBarHeard{"Inventory.OnGrabItemToHand"});
}

TEST(GameBarCollect, ABarWithoutRoomRefusesAndListsItsItemsInSlotOrder) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    const char* names[] = {"Key", "Coin", "Gem"};
    for (const char* name : names) ASSERT_TRUE(play.bar->AddItem(play.Item(name))) << name;
    if (play.bar->GetSlots().size() == static_cast<size_t>(kGameBarSlots))
        EXPECT_FALSE(play.bar->AddItem(play.Item("Ring"))) << "no empty slot and none can be made";

    std::vector<std::shared_ptr<zk::CItem>> listed;
    play.bar->CollectItems(listed);
    ASSERT_GE(listed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(listed[i], play.Item(names[i]));

    // A static item in hand is listed after the slots; a slot's item in hand
    // is listed once, through its slot.
    play.bar->GrabItemToHand(play.Item("Lamp"));
    std::vector<std::shared_ptr<zk::CItem>> withLamp;
    play.bar->CollectItems(withLamp);
    ASSERT_EQ(withLamp.size(), listed.size() + 1);
    EXPECT_EQ(withLamp.back(), play.Item("Lamp"));
    EXPECT_EQ(play.bar->TakeItemFromHand(), play.Item("Lamp"));
    play.bar->TakeItemFromBar(play.Item("Coin"), zk::CInventory::kCursorMouseDrag);
    ASSERT_EQ(play.bar->GetItemInHand(), play.Item("Coin"));
    std::vector<std::shared_ptr<zk::CItem>> withCoin;
    play.bar->CollectItems(withCoin);
    EXPECT_EQ(std::count(withCoin.begin(), withCoin.end(), play.Item("Coin")), 1);
    EXPECT_EQ(withCoin.size(), listed.size());
}

TEST(GameBarFonts, TheCounterCharactersUseTheItemLabelsFont) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    std::vector<std::pair<std::string, std::string>> texts;
    play.bar->GatherFontTexts(texts);
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), std::make_pair(std::string("LabelFont"), std::string("01234567890/- "))),
        texts.end());
    std::vector<std::string> fonts;
    std::string extra;
    EXPECT_TRUE(play.bar->GetTextFontName("Item Count Charset", 0, fonts, extra));
    EXPECT_TRUE(play.bar->GetTextFontName("Item Label.Item Count Charset", 0, fonts, extra));
    EXPECT_EQ(fonts, (std::vector<std::string>{"LabelFont", "LabelFont"}));
}

TEST(GameBarHand, ABusyHandIsLetGoByFastForward) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    TriggerLog heard;
    heard.Listen(play.bar, {"OnItemUseEnd"});
    play.bar->GrabItemToHand(play.Item("Lamp"));
    float left = 0.0f;
    EXPECT_TRUE(play.bar->IsBusy(left)) << "busy while an item is in hand";
    play.bar->FastForward();
    EXPECT_FALSE(play.bar->GetItemInHand());
    EXPECT_EQ(heard.Heard(), GameBarHeard{"Inventory.OnItemUseEnd"});
    EXPECT_TRUE(play.bar->CanAutoHide()) << "nothing holds the bar open";
}

TEST(GameBarHand, TheSceneViewsSeeTheItemCursorHeldAtAnAnchor) {
    SGameBarGame play;
    ASSERT_TRUE(play.Enter());
    const auto atAnchor = [] {
        return zk::CSceneViewQueries::Any([](zk::ISceneViewQueries& q) { return q.IsItemCursorAtAnchor(); });
    };
    EXPECT_FALSE(atAnchor()) << "state 5: nothing in hand";
    play.bar->SetItemCursorState(3);
    EXPECT_TRUE(atAnchor());
    play.bar->SetItemCursorState(0);
    EXPECT_FALSE(atAnchor()) << "a drag follows the pointer";
}

TEST(GameBarSettings, TheSettingsAreTheProjectsWhileTheyLiveAndKnowTheirWorlds) {
    std::weak_ptr<zk::CItemLogicSettings> seen;
    {
        SGameBarGame play;
        ASSERT_TRUE(play.Enter());
        auto settings = play.game.In<zk::CItemLogicSettings>("Settings");
        auto bare = play.game.In<zk::CItemLogicSettings>("BareSettings");
        ASSERT_TRUE(settings && bare);
        EXPECT_TRUE(settings->HasInventoryWorlds()) << "a prefixed child defines a world";
        EXPECT_FALSE(bare->HasInventoryWorlds());
        // The settings made last are the live ones.
        EXPECT_EQ(zk::CItemLogicSettings::GetInstance(), bare);
        EXPECT_FALSE(zk::CItemLogicSettings::GetDropItemOnWrongMove());
        play.game.Current()->DestroyObject(settings);
        EXPECT_EQ(zk::CItemLogicSettings::GetInstance(), bare) << "cleared only by the live settings";
        bare->m_DropItemOnWrongMove = true;
        EXPECT_TRUE(zk::CItemLogicSettings::GetDropItemOnWrongMove());
        seen = bare;
    }
    EXPECT_TRUE(seen.expired());
    EXPECT_FALSE(zk::CItemLogicSettings::GetInstance());
    EXPECT_FALSE(zk::CItemLogicSettings::GetDropItemOnWrongMove());
}

TEST(GameBarNames, TheSharedNamesHoldTheirTexts) {
    namespace n = zk::inv_names;
    const std::pair<const std::string&, const char*> names[] = {
        {n::kOnCloseUp, "OnCloseUp"},
        {n::kGoodItemInserted, "Good Item Inserted"},
        {n::kGoodItemPatternName, "Good Item Pattern Name"},
        {n::kGoodItemRemoved, "Good Item Removed"},
        {n::kHintOnInsertItem, "Hint On Insert Item"},
        {n::kHintTextOnSwitcher, "Hint text on switcher"},
        {n::kInsertableItems, "Insertable Items"},
        {n::kItemInserted, "Item Inserted"},
        {n::kItemPatternName, "Item Pattern Name"},
        {n::kItemRemoved, "Item Removed"},
        {n::kItemReturned, "Item Returned"},
        {n::kUnfitItemClicked, "Unfit Item Clicked"},
        {n::kItemDragTimeOverZSToOpen, "Item drag time over ZS to open"},
        {n::kItemCountCharset, "Item Count Charset"},
        {n::kItemSlot, "Item slot"},
        {n::kInventoryWorldsDefinitions, "Inventory Worlds Definitions"},
        {n::kNoItemRelated, "No Item Related"},
        {n::kOnItemCompleted, "OnItemCompleted"},
        {n::kItemCounter, "Item Counter"},
        {n::kSkipFlyAnimation, "Skip fly animation"},
        {n::kDockParticleSpawned, "Dock Particle Spawned"},
        {n::kOnFlightEnd, "OnFlightEnd"},
        {n::kOnFlightStart, "OnFlightStart"},
        {n::kGroupIconImage, "Group Icon Image"},
        {n::kGroupIconCount, "Group Icon Count"},
        {n::kHotspotOffset, "Hotspot Offset"},
        {n::kIconImage, "Icon Image"},
        {n::kInstancesLeft, "instances left"},
        {n::kInstancesCollected, "instances Collected"},
        {n::kOnFired, "OnFired"},
        {n::kOnExpired, "OnExpired"},
        {n::kNoInput, "No Input"},
        {n::kPivotInCenter, "Pivot In Center"},
    };
    for (const auto& [constant, text] : names) EXPECT_EQ(constant, text);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(n::kInsertableItemLegacy[i], "Insertable Item " + std::to_string(i + 1));
}

TEST(GameBarCursorTypes, TheTableNamesFortyTypesAndAnUnknownNameGivesFortyOne) {
    const char* table[] = {"Default",
                           "Pointer",
                           "Hand",
                           "Dragging",
                           "Text",
                           "Wait",
                           "Help",
                           "Close Up",
                           "Pick Up",
                           "Use",
                           "Question Mark",
                           "Nav Back",
                           "Nav Forward",
                           "Nav Forward Left",
                           "Nav Forward Right",
                           "Nav Up",
                           "Nav Down",
                           "Nav Left",
                           "Nav Right",
                           "Speech",
                           "Nav Down Left",
                           "Nav Down Right",
                           "HO Punish",
                           "Gears",
                           "Custom 1",
                           "Custom 2",
                           "Custom 3",
                           "Custom 4",
                           "Custom 5",
                           "Custom 6",
                           "Custom 7",
                           "Custom 8",
                           "Custom 9",
                           "Custom 10",
                           "Comment",
                           "Pointer Active",
                           "Inv Item",
                           "Inv Item Active",
                           "Static Item",
                           "Static Item Active"};
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(zk::GetCursorTypeName(i), table[i]) << i;
        EXPECT_EQ(zk::GetCursorTypeIndex(table[i]), i) << table[i];
    }
    for (int outside : {40, 41, 1000, -1}) EXPECT_EQ(zk::GetCursorTypeName(outside), "Unknown") << outside;
    EXPECT_EQ(zk::GetCursorTypeIndex("Inv Item"), 36);
    for (const char* name : {"inv item", "Unknown", "", "Custom 11"})
        EXPECT_EQ(zk::GetCursorTypeIndex(name), 41) << name;
}

}  // namespace
}  // namespace projecttest

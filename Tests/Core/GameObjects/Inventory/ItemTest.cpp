// The inventory item in a played game: its registered fields, events,
// methods and triggers; the icon it shows in the bar, in item boxes and in
// flight for each type and stage; its counter text, whether the slot offers
// it and shows its counter; using its instances up; its counter events; its
// validation messages; out-of-range stored values; names and activity.

#include "Tests/Core/GameObjects/Inventory/ItemWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace itemtest {
namespace {

using Lines = std::vector<std::string>;
using zk::EItemObjectState;
using zk::EItemType;

const std::string kImageFilterOfItems =
    "PNG (*.png);; JPG (*.jpg *.jpeg);; DDS (*.dds);; MORL image (*.morlimage);;All image formats (*.dds *.jpg "
    "*.jpeg *.png)";

// An item made in the running level (as a cloned or spawned one would be).
std::shared_ptr<zk::CItem> MakeItemIn(ItemGame& game, const std::string& name, EItemType type) {
    std::shared_ptr<zk::CHierarchy> level = game.Game().Current();
    zk::HierarchyObjectPtr scene = level ? level->GetRoot()->FindChild("Level1Scene") : nullptr;
    EXPECT_TRUE(scene);
    zk::HierarchyObjectPtr made = level->CreateObject(zk::CItem::GetStaticTypeInfo(), name, scene);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    auto item = object ? zk::rtti_pointer_cast<zk::CItem>(object->GetSelf()) : nullptr;
    EXPECT_TRUE(item) << name;
    if (item) item->SetType(type);
    return item;
}

std::shared_ptr<zk::CCompositeItemState> AddStateTo(ItemGame& game, const std::shared_ptr<zk::CItem>& item,
                                                    const std::string& name, const std::string& texture) {
    zk::HierarchyObjectPtr made = game.Game().Current()->CreateObject(
        zk::CCompositeItemState::GetStaticTypeInfo(), "Composite Item States_" + name, item->GetObjectSelf());
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    auto state = object ? zk::rtti_pointer_cast<zk::CCompositeItemState>(object->GetSelf()) : nullptr;
    EXPECT_TRUE(state);
    if (!state) return nullptr;
    state->m_StateName = name;
    state->m_StateTexture = texture;
    return state;
}

struct SItemFieldRow {
    const char* fullName;
    uint32_t flags;  // within the mask below
    const char* category;
    const char* description;
    bool image;
};

constexpr uint32_t kCheckedFlags = zk::kFieldFlag1 | zk::kFieldDropDown | zk::kFieldNamedValues;

TEST(ItemDeclaration, TheFieldsComeInOrderWithTheirCategoriesDescriptionsAndStateFlags) {
    const char* kKeep =
        "In general all items are always kept on screen i.e. their position is changed so that they are fully "
        "visible. <br />If, for some reason, part of item must be outside of screen this flag should be set to "
        "false.<br />NOTE: This flag exists for compatibility purposes only. Before using it check if other solution "
        "is available.";
    const uint32_t s = zk::kFieldFlag1;
    const uint32_t d = zk::kFieldDropDown;
    const std::vector<SItemFieldRow> rows = {
        {"Collectable", 0, "", "Flag that indicates whether object can be in the inventory.", false},
        {"Item name", 0, "", "", false},
        {"Item name (multiple instances)", 0, "", "", false},
        {"On Panel Image", 0, "Graphics", "Texture that will be displayed on panels like NewObjectPanel", true},
        {"Icon Image", 0, "Graphics", "", true},
        {"Group Icon Image", 0, "Graphics", "", true},
        {"Completed Icon Image", 0, "Graphics", "", true},
        {"Item Box Icon Image", 0, "Graphics", "", true},
        {"Hotspot Offset", 0, "", "", false},
        {"Drop and select offset", 0, "", "", false},
        {"Parts Needed", 0, "", "", false},
        {"Group Icon Count", 0, "", "", false},
        {"instances left", 0, "", "", false},
        {"Skip fly animation", 0, "", "", false},
        {"Type", zk::kFieldNamedValues, "", "", false},
        {"Tag", 0, "", "Tag", false},
        {"Keep on screen", 0, "", kKeep, false},
        {"Targets", 0, "Automatic Use", "List of Active Elements which can be used when this item hovers over them.",
         false},
        {"Target Zoom", 0, "Composite Item", "Zoom on which entire item will be constructed", false},
        {"Override Action Indicator position", 0, "Composite Item",
         "If this flag is set, this item will override global action indicator position for composite items.", false},
        {"Action Indicator", 0, "Composite Item",
         "Indicator position, indicator changes to active if there is some action possible in composite item to do",
         false},
        {"Composite Item States", d, "Composite Item", "Composite Item states definitions", false},
        {"Object state", s, "", "", false},
        {"Dock Particle Spawned", s, "", "", false},
        {"instances Collected", s, "", "", false},
        {"Item Counter", s, "", "", false},
        {"Owner Slot", s, "", "", false},
        {"Item Object", s, "", "", false},
        {"Zoom Switcher", s, "Composite Item", "", false},
        {"Is Complete", s, "", "", false},
        {"Composite State", s, "", "", false},
        {"Events.OnPickedFromLocation", d, "Logic", "", false},
        {"Events.OnReturnedToMap", d, "Logic", "", false},
        {"Events.OnFlightStart", d, "Logic", "", false},
        {"Events.OnFlightEnd", d, "Logic", "", false},
        {"Events.OnItemCounterChange", d, "Logic", "", false},
        {"Events.OnItemCounterFinished", d, "Logic", "", false},
        {"Events.OnItemDrop", d, "Logic", "", false},
        {"Events.OnItemCompleted", d, "Composite Item", "Is triggered when item of type Composite is completed", false},
        {"Inventory Worlds List", 0, "Logic", "", false},
    };
    const zk::ClassTypeInfoPtr type = zk::CItem::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    std::vector<std::string> own;
    for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
    std::vector<std::string> expected;
    for (const SItemFieldRow& row : rows) expected.push_back(row.fullName);
    EXPECT_EQ(own, expected);
    for (const SItemFieldRow& row : rows) {
        SCOPED_TRACE(row.fullName);
        zk::FieldPtr field = type->FindField(row.fullName);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetFlags() & kCheckedFlags, row.flags);
        EXPECT_EQ(field->GetCategory(), row.category);
        EXPECT_EQ(field->GetDescription(), row.description);
        EXPECT_EQ(field->GetFileFilter(), row.image ? kImageFilterOfItems : std::string());
        const bool event = std::string(row.fullName).rfind("Events.", 0) == 0;
        if (event || std::string(row.fullName) == "Composite Item States" ||
            std::string(row.fullName) == "Inventory Worlds List")
            EXPECT_TRUE(field->GetDropDownProvider()) << "a drop-down to choose from";
    }
    ASSERT_TRUE(zk::CItem::s_HotspotOffsetField.Get());
    EXPECT_EQ(zk::CItem::s_HotspotOffsetField.Get()->GetName(), "Hotspot Offset");
    ASSERT_TRUE(zk::CItem::s_CompositeStatesField.Get());
    EXPECT_EQ(zk::CItem::s_CompositeStatesField.Get()->GetName(), "Composite Item States");

    const zk::ClassTypeInfoPtr state = zk::CCompositeItemState::GetStaticTypeInfo();
    ASSERT_TRUE(state);
    std::vector<std::string> stateFields;
    for (const auto& field : state->GetOwnFields()) stateFields.push_back(field->GetFullName());
    EXPECT_EQ(stateFields, (Lines{"State Texture", "State Name"}));
    EXPECT_EQ(state->FindField("State Texture")->GetDescription(),
              "Composite Item's texture will be set to this one when this state is applied");
    EXPECT_EQ(state->FindField("State Name")->GetDescription(),
              "Composite Item's name will be set to this one when this state is applied");
    EXPECT_EQ(state->FindField("State Texture")->GetFileFilter(), kImageFilterOfItems);
}

TEST(ItemDeclaration, TheMethodsAndTriggersAreRegisteredWithoutArguments) {
    ItemGame game([](ItemMap& map) { map.Add<zk::CItem>("Key"); });
    ASSERT_TRUE(game.Entered());
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    for (const char* name :
         {"OnReturnedToMap", "OnFlightEnd", "OnFlightStart", "OnZoomExpired", "ScheduleActionIndicatorUpdate"}) {
        std::shared_ptr<zk::CFunctionDef> function = key->FindFunction(name);
        ASSERT_TRUE(function) << name;
        EXPECT_EQ(function->GetArgumentCount(), 0u) << name;
    }
    projecttest::TriggerLog heard;
    EXPECT_TRUE(heard.Listen(key, {"OnPickedFromLocation", "OnDroppedToInventory", "OnItemCompleted"}));
    key->FindFunction("OnFlightStart")->Invoke(0, nullptr, key.get());
    EXPECT_TRUE(key->IsFlying()) << "the method by name runs the flight start";
    key->FindFunction("OnFlightEnd")->Invoke(0, nullptr, key.get());
    EXPECT_FALSE(key->IsFlying());
}

// Which icon fields a row sets: every one, or all but some.
enum EIconFields : uint32_t { kIcon = 1, kGroup = 2, kCompleted = 4, kBox = 8, kAllIcons = 15 };

struct SIconRow {
    const char* what;
    EItemType type;
    int32_t collected;
    int32_t partsNeeded;
    int32_t groupIconCount;
    uint32_t icons;
    const char* stateTexture;  // composite items: the applied state's texture
    bool complete;             // composite items
    const char* bar;
    const char* box;
    const char* flight;
};

TEST(ItemIcons, EachTypeAndStageShowsItsIconInTheBarInItemBoxesAndInFlight) {
    const std::vector<SIconRow> rows = {
        {"plain", EItemType::Normal, 1, 0, 1, kAllIcons, "", false, "icon", "box", "icon"},
        {"plain without icons", EItemType::Normal, 1, 0, 1, 0, "", false, "__NO_TEX__", "__NO_TEX__", "panel"},
        {"parts 2 of 3", EItemType::Parts, 2, 3, 3, kAllIcons, "", false, "icon", "box", "icon"},
        {"parts 2 of 3 at the group count", EItemType::Parts, 2, 3, 2, kIcon | kGroup, "", false, "group", "group",
         "group"},
        {"parts 3 of 3", EItemType::Parts, 3, 3, 5, kAllIcons, "", false, "done", "box", "done"},
        {"parts 3 of 3, no completed icon", EItemType::Parts, 3, 3, 5, kIcon | kGroup, "", false, "group", "group",
         "group"},
        {"parts 3 of 3, icon only", EItemType::Parts, 3, 3, 5, kIcon, "", false, "icon", "icon", "icon"},
        {"multiple 2 at group count 2", EItemType::Multiple, 2, 0, 2, kIcon | kGroup | kCompleted, "", false, "group",
         "icon", "icon"},
        {"multiple 1 at group count 2", EItemType::Multiple, 1, 0, 2, kAllIcons, "", false, "icon", "box", "icon"},
        {"composite in a textured state", EItemType::Composite, 0, 0, 1, kAllIcons, "state", false, "state", "state",
         "state"},
        {"composite in a state without texture", EItemType::Composite, 0, 0, 1, kAllIcons, "", false, "icon", "box",
         "icon"},
        {"composite complete", EItemType::Composite, 0, 0, 1, kIcon | kBox, "state", true, "icon", "box", "icon"},
        {"composite without icons", EItemType::Composite, 0, 0, 1, 0, "", false, "__NO_TEX__", "__NO_TEX__", "panel"},
    };
    ItemGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    int index = 0;
    for (const SIconRow& row : rows) {
        SCOPED_TRACE(row.what);
        std::shared_ptr<zk::CItem> item = MakeItemIn(game, "Item" + std::to_string(index++), row.type);
        ASSERT_TRUE(item);
        item->SetTextureName("panel");
        if (row.icons & kIcon) item->m_IconImage = "icon";
        if (row.icons & kGroup) item->m_GroupIconImage = "group";
        if (row.icons & kCompleted) item->m_CompletedIconImage = "done";
        if (row.icons & kBox) item->m_ItemBoxIconImage = "box";
        item->m_InstancesCollected = row.collected;
        item->m_PartsNeeded = row.partsNeeded;
        item->m_GroupIconCount = row.groupIconCount;
        if (row.type == EItemType::Composite) {
            AddStateTo(game, item, "Stage", row.stateTexture);
            item->SetCompositeState(0);
            if (row.complete) item->CompleteCompositeItem(false);
        }
        EXPECT_EQ(item->GetSlotIconImage(), row.bar);
        EXPECT_EQ(item->GetItemBoxIconImage(), row.box);
        EXPECT_EQ(item->GetIconImage(), row.flight);
    }
}

TEST(ItemIcons, OnPanelImageFallsBackToThePanelsTexture) {
    ItemGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CItem> item = MakeItemIn(game, "Lamp", EItemType::Normal);
    ASSERT_TRUE(item);
    item->SetTextureName("lamp.png");
    EXPECT_EQ(item->GetOnPanelImage(), "lamp.png");
    item->m_OnPanelImage = "big lamp.png";
    EXPECT_EQ(item->GetOnPanelImage(), "big lamp.png");
}

struct SOfferRow {
    const char* what;
    EItemType type;
    EItemObjectState state;
    int32_t collected;
    bool flying;
    bool pending;
    const char* counterText;
    bool takeable;
    bool counterShown;
};

TEST(ItemOffer, CounterTextTakeableAndCounterShownFollowTypeStateAndFlight) {
    const EItemObjectState in = EItemObjectState::InInventory;
    const EItemObjectState out = EItemObjectState::TakenOut;
    const std::vector<SOfferRow> rows = {
        {"plain", EItemType::Normal, in, 1, false, false, "1", true, false},
        {"plain flying", EItemType::Normal, in, 1, true, false, "1", false, false},
        {"composite", EItemType::Composite, in, 0, false, false, "0", true, false},
        {"composite flying", EItemType::Composite, in, 0, true, true, "0", false, false},
        {"multiple none", EItemType::Multiple, in, 0, false, false, "0", false, false},
        {"multiple one", EItemType::Multiple, in, 1, false, false, "1", true, false},
        {"multiple one flying", EItemType::Multiple, in, 1, true, false, "1", false, false},
        {"multiple one flying, one pending", EItemType::Multiple, in, 1, true, true, "1", true, false},
        {"multiple three flying", EItemType::Multiple, in, 3, true, false, "3", true, true},
        {"parts none", EItemType::Parts, in, 0, false, false, "0/3", false, false},
        {"parts two", EItemType::Parts, in, 2, false, false, "2/3", true, true},
        {"parts two flying", EItemType::Parts, in, 2, true, false, "2/3", false, false},
        {"parts two flying, one pending", EItemType::Parts, in, 2, true, true, "2/3", true, true},
        {"taken out multiple two", EItemType::Multiple, out, 2, false, false, "2", true, true},
        {"taken out multiple one", EItemType::Multiple, out, 1, false, false, "1", false, false},
        {"taken out plain", EItemType::Normal, out, 1, false, false, "1", false, false},
        {"taken out parts", EItemType::Parts, out, 2, false, false, "2/3", false, false},
    };
    ItemGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    int index = 0;
    for (const SOfferRow& row : rows) {
        SCOPED_TRACE(row.what);
        std::shared_ptr<zk::CItem> item = MakeItemIn(game, "Item" + std::to_string(index++), row.type);
        ASSERT_TRUE(item);
        item->m_PartsNeeded = 3;
        item->m_InstancesCollected = row.collected;
        item->SetObjectState(row.state);
        if (row.flying) item->OnFlightStart();
        if (row.pending) item->AddPendingUse();
        EXPECT_EQ(item->GetCounterText(), row.counterText);
        EXPECT_EQ(item->IsTakeable(), row.takeable);
        EXPECT_EQ(item->IsCounterShown(), row.counterShown);
    }
}

TEST(ItemOffer, APartsItemTakenByTheGamepadShowsItsCounter) {
    ItemGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    std::shared_ptr<zk::CItem> item = MakeItemIn(game, "Gear", EItemType::Parts);
    ASSERT_TRUE(inventory && item);
    item->m_PartsNeeded = 3;
    item->m_InstancesCollected = 1;
    item->SetObjectState(EItemObjectState::TakenOut);
    EXPECT_FALSE(item->IsCounterShown()) << "held by the pointer";
    inventory->SetItemCursorState(4);
    EXPECT_TRUE(item->IsCounterShown()) << "taken from its slot by the gamepad";
    item->OnFlightStart();
    EXPECT_FALSE(item->IsCounterShown()) << "still flying";
    item->AddPendingUse();
    EXPECT_TRUE(item->IsCounterShown()) << "flying with an instance pending";
    item->m_InstancesCollected = 0;
    EXPECT_FALSE(item->IsCounterShown());
    inventory->SetItemCursorState(5);
}

struct SConsumeStep {
    int32_t left;  // answered
    EItemObjectState state;
    bool inSlot;
};

struct SConsumeRow {
    const char* what;
    EItemType type;
    int32_t collected;
    int32_t instancesLeft;
    int32_t pending;
    std::vector<SConsumeStep> steps;
};

TEST(ItemInstances, ConsumeInstanceUsesOneUpAndLeavesTheSlotWithTheLast) {
    const EItemObjectState in = EItemObjectState::InInventory;
    const std::vector<SConsumeRow> rows = {
        {"multiple, more in the world",
         EItemType::Multiple,
         2,
         1,
         0,
         {{1, in, true}, {0, EItemObjectState::OnMap, false}}},
        {"multiple, the last ones", EItemType::Multiple, 2, 0, 0, {{1, in, true}, {0, EItemObjectState::Gone, false}}},
        {"multiple with one on its way", EItemType::Multiple, 1, 0, 1, {{0, in, true}}},
        {"plain", EItemType::Normal, 1, 0, 0, {{0, EItemObjectState::Gone, false}}},
        {"parts", EItemType::Parts, 3, 0, 0, {{0, EItemObjectState::Gone, false}}},
    };
    for (const SConsumeRow& row : rows) {
        SCOPED_TRACE(row.what);
        ItemGame game(nullptr);
        ASSERT_TRUE(game.Entered());
        auto slot = game.In<zk::CInventorySlot>("Slot1");
        std::shared_ptr<zk::CItem> item = MakeItemIn(game, "Coins", row.type);
        ASSERT_TRUE(slot && item);
        ASSERT_TRUE(slot->PutItem(item));
        item->m_InstancesCollected = row.collected;
        item->m_InstancesLeft = row.instancesLeft;
        for (int i = 0; i < row.pending; ++i) item->AddPendingUse();
        int step = 0;
        for (const SConsumeStep& expected : row.steps) {
            SCOPED_TRACE(step++);
            EXPECT_EQ(item->ConsumeInstance(), expected.left);
            EXPECT_EQ(item->GetInstancesCollected(), expected.left);
            EXPECT_EQ(item->GetObjectState(), expected.state);
            EXPECT_EQ(item->IsInSlot(), expected.inSlot);
        }
    }
}

TEST(ItemCounter, ThePartsCounterFiresChangeAtOneAndTwoFinishedAtThreeAndNothingAtFour) {
    ItemGame game([](ItemMap& map) {
        auto gear = map.Add<zk::CItem>("Gear");
        gear->m_Type = static_cast<int32_t>(EItemType::Parts);
        gear->m_PartsNeeded = 3;
        map.Note("OnItemCounterChange_note", gear, "change");
        map.Note("OnItemCounterFinished_note", gear, "finished");
    });
    ASSERT_TRUE(game.Entered());
    auto gear = game.In<zk::CItem>("Gear");
    ASSERT_TRUE(gear);
    game.TakeNotes();
    Lines heard;
    for (int count = 1; count <= 4; ++count) {
        gear->IncrementItemCounter();
        EXPECT_EQ(gear->GetItemCounter(), count);
        for (const std::string& note : game.TakeNotes()) heard.push_back(std::to_string(count) + " " + note);
    }
    EXPECT_EQ(heard, (Lines{"1 change", "2 change", "3 finished"}));
}

TEST(ItemValidation, MultipleInstanceItemsNeedTheirNameAndWorldEntriesMustResolve) {
    ItemGame game([](ItemMap& map) {
        auto blank = map.Add<zk::CItem>("Blank");
        blank->m_Type = static_cast<int32_t>(EItemType::Parts);
        blank->m_MultipleName = " \t\r\n";
        auto coins = map.Add<zk::CItem>("Coins");
        coins->m_Type = static_cast<int32_t>(EItemType::Multiple);
        auto named = map.Add<zk::CItem>("Named");
        named->m_Type = static_cast<int32_t>(EItemType::Multiple);
        named->m_MultipleName = "Coins";
        map.Add<zk::CItem>("Plain");
        auto lost = map.Add<zk::CItem>("Lost");
        lost->m_Worlds.resize(2);
        auto world = map.Add<zk::CInventoryWorldDefinition>("Night");
        auto placed = map.Add<zk::CItem>("Placed");
        placed->m_Worlds.emplace_back(world);
    });
    ASSERT_TRUE(game.Entered());
    struct SRow {
        const char* item;
        bool valid;
        Lines errors;
    };
    const std::vector<SRow> rows = {
        {"Blank", false, {"Not specified name for item multiple instances"}},
        {"Coins", false, {"Not specified name for item multiple instances"}},
        {"Named", true, {}},
        {"Plain", true, {}},
        {"Lost", false, {"Item has undefined values on it's Inventory Worlds List!"}},
        {"Placed", true, {}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.item);
        auto item = game.In<zk::CItem>(row.item);
        ASSERT_TRUE(item);
        game.log.Clear();
        EXPECT_EQ(item->Validate(item->GetObjectSelf()), row.valid);
        Lines errors;
        for (const std::string& message : game.log.Messages('e')) {
            if (message.find("Not specified name") != std::string::npos) {
                EXPECT_NE(message.find(item->GetPath()), std::string::npos) << "with the item's path";
                errors.push_back("Not specified name for item multiple instances");
            } else {
                errors.push_back(message);
            }
        }
        EXPECT_EQ(errors, row.errors);
    }
}

TEST(ItemStoredValues, OutOfRangeValuesLoadWithoutHarmAndAGroupCountOfMinusOneReadsAsOne) {
    ItemGame game([](ItemMap& map) {
        auto seven = map.Add<zk::CItem>("Seven");
        seven->m_Type = 7;
        seven->m_IconImage = "seven";
        auto negative = map.Add<zk::CItem>("Negative");
        negative->m_Type = -1;
        negative->m_IconImage = "negative";
        auto five = map.Add<zk::CItem>("Five");
        five->m_ObjectState = 5;
        auto past = map.Add<zk::CItem>("Past");
        past->m_Type = static_cast<int32_t>(EItemType::Composite);
        past->m_CompositeState = 9;
        auto group = map.Add<zk::CItem>("Group");
        group->m_Type = static_cast<int32_t>(EItemType::Multiple);
        group->m_MultipleName = "Groups";
        group->m_GroupIconCount = -1;
        group->m_GroupIconImage = "group";
        group->m_IconImage = "icon";
        auto zero = map.Add<zk::CItem>("Zero");
        zero->m_Type = static_cast<int32_t>(EItemType::Parts);
        zero->m_MultipleName = "Zeros";
        zero->m_PartsNeeded = 0;
    });
    ASSERT_TRUE(game.Entered());
    auto seven = game.In<zk::CItem>("Seven");
    auto negative = game.In<zk::CItem>("Negative");
    auto five = game.In<zk::CItem>("Five");
    auto past = game.In<zk::CItem>("Past");
    auto group = game.In<zk::CItem>("Group");
    auto zero = game.In<zk::CItem>("Zero");
    ASSERT_TRUE(seven && negative && five && past && group && zero);
    // An unknown kind behaves as a plain item.
    EXPECT_EQ(seven->GetSlotIconImage(), "seven");
    EXPECT_EQ(seven->GetCounterText(), "0");
    EXPECT_TRUE(seven->IsTakeable());
    EXPECT_TRUE(seven->IsComplete());
    EXPECT_EQ(negative->GetIconImage(), "negative");
    EXPECT_FALSE(negative->IsCollected());
    // An unknown state is none of the bar's: the game object's own rule.
    EXPECT_EQ(static_cast<int32_t>(five->GetObjectState()), 5);
    EXPECT_EQ(five->IsActive(), five->zk::CGameObject::IsActive());
    EXPECT_EQ(past->GetCompositeState(), 9u);
    EXPECT_EQ(past->GetDisplayName(), "") << "an index past the states leaves the name unchanged";
    EXPECT_EQ(group->GetGroupIconCount(), 1);
    group->m_InstancesCollected = 1;
    EXPECT_EQ(group->GetSlotIconImage(), "group") << "the group icon from one instance on";
    EXPECT_TRUE(zero->IsCollected()) << "nothing needed: collected at once";
    EXPECT_EQ(zero->GetCounterText(), "0/0");
    // Only the composite item without states is spoken of (its warning);
    // the game's own start-up lines do not name items.
    Lines aboutItems;
    for (char kind : {'e', 'w'})
        for (const std::string& message : game.log.Messages(kind))
            for (const char* name : {"Seven", "Negative", "Five", "Past", "Group", "Zero"})
                if (message.find(std::string(".") + name) != std::string::npos) aboutItems.push_back(message);
    EXPECT_EQ(aboutItems, Lines{"Composite Item \"" + past->GetPath() +
                                "\" has no states defined! It will be converted to normal item!"});
}

TEST(ItemNames, TheDisplayNameFollowsTheCountAndTheCompositeState) {
    ItemGame game(nullptr);
    ASSERT_TRUE(game.Entered());
    struct SRow {
        EItemType type;
        int32_t collected;
        const char* multipleName;
        const char* display;
        const char* base;
    };
    const std::vector<SRow> rows = {
        {EItemType::Multiple, 1, "Coins", "Coin", "Coin"}, {EItemType::Multiple, 2, "Coins", "Coins", "Coin"},
        {EItemType::Multiple, 2, "", "Coin", "Coin"},      {EItemType::Normal, 2, "Coins", "Coins", "Coin"},
        {EItemType::Parts, 3, "Coins", "Coins", "Coin"},   {EItemType::Composite, 2, "Coins", "Half", "Half"},
    };
    int index = 0;
    for (const SRow& row : rows) {
        SCOPED_TRACE(index);
        std::shared_ptr<zk::CItem> item = MakeItemIn(game, "Item" + std::to_string(index++), row.type);
        ASSERT_TRUE(item);
        item->m_ItemName = "Coin";
        item->m_MultipleName = row.multipleName;
        item->m_InstancesCollected = row.collected;
        if (row.type == EItemType::Composite) {
            AddStateTo(game, item, "Half", "half.png");
            item->SetCompositeState(0);
        }
        EXPECT_EQ(item->GetDisplayName(), row.display);
        EXPECT_EQ(item->GetBaseName(), row.base);
    }
}

TEST(ItemActivity, GoneIsNeverActiveInTheBarOrTakenOutAlwaysOnTheMapByTheObjectsRule) {
    ItemGame game([](ItemMap& map) { map.Add<zk::CItem>("Key"); });
    ASSERT_TRUE(game.Entered());
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    key->SetObjectState(EItemObjectState::OnMap);
    key->SetNoInput(true);
    EXPECT_FALSE(key->IsActive()) << "on the map: the game object's rule";
    key->SetNoInput(false);
    EXPECT_TRUE(key->IsActive());
    key->SetVisible(false);
    EXPECT_FALSE(key->IsActive()) << "hidden on the map";
    key->SetObjectState(EItemObjectState::InInventory);
    EXPECT_TRUE(key->IsActive());
    key->SetObjectState(EItemObjectState::TakenOut);
    EXPECT_TRUE(key->IsActive());
    key->SetObjectState(EItemObjectState::Gone);
    EXPECT_FALSE(key->IsActive());
}

TEST(ItemWorlds, TheItemBelongsToTheWorldsItsListNames) {
    ItemGame game([](ItemMap& map) {
        auto day = map.Add<zk::CInventoryWorldDefinition>("Day");
        map.Add<zk::CInventoryWorldDefinition>("Night");
        auto key = map.Add<zk::CItem>("Key");
        key->m_Worlds.resize(2);
        key->m_Worlds[1] = day;
        auto coin = map.Add<zk::CItem>("Coin");
        coin->m_Worlds.assign(1, {});
        coin->m_Worlds[0] = day;
    });
    ASSERT_TRUE(game.Entered());
    auto key = game.In<zk::CItem>("Key");
    auto day = game.In<zk::CInventoryWorldDefinition>("Day");
    auto night = game.In<zk::CInventoryWorldDefinition>("Night");
    ASSERT_TRUE(key && day && night);
    std::vector<std::shared_ptr<zk::CInventoryWorldDefinition>> worlds;
    key->GetInventoryWorlds(worlds);
    ASSERT_EQ(worlds.size(), 1u) << "the empty entry is skipped";
    EXPECT_EQ(worlds[0], day);
    EXPECT_TRUE(key->BelongsToInventoryWorld(day));
    EXPECT_FALSE(key->BelongsToInventoryWorld(night));
    EXPECT_TRUE(key->BelongsToInventoryWorld(nullptr)) << "its empty entry is the default world";
    auto coin = game.In<zk::CItem>("Coin");
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->BelongsToInventoryWorld(day));
    EXPECT_FALSE(coin->BelongsToInventoryWorld(nullptr)) << "no empty entry: not of the default world";
}

}  // namespace
}  // namespace itemtest

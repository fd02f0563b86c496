// Using active and passive elements on a loaded map with the real inventory
// and HUD: clicks by button, items in hand with the HUD's "Bad Use Item
// Action" as the wrong-use feedback, uses simulated for hints, swipes from
// gesture records with their strict thresholds, the gamepad's offers and
// actions, and the collectable-item test across custom actions that trigger
// each other in a cycle.

#include "Tests/Core/GameObjects/Elements/ElementWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/CustomAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/PassiveElement.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/MapGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace elementtest {
namespace {

using zk::CActiveElement;
using zk::CPassiveElement;
using Strings = std::vector<std::string>;
namespace GA = zk::EGamepadInputAction;

// The played game of the item tests: the map "Level1" (level1.morlmap)
// through the real project, so that the inventory is the project's live
// one. The layout adds objects by class name under the scene.
class ElementGame {
public:
    using Lay = std::function<void(ElementGame&)>;
    explicit ElementGame(const Lay& lay)
        : m_Game([this, lay](projecttest::MapGameLayout& layout) {
              layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
              projecttest::FileBuilder file;
              m_File = &file;
              m_Scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
              lay(*this);
              file.Save(layout.folder, "level1.morlmap");
              m_File = nullptr;
          }) {
        m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    }
    bool Entered() const { return m_Entered; }
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr) {
        return m_File->Get()->CreateObject(zk::CRTTISystem::FindType(className, false), name,
                                           parent ? parent : m_Scene->GetObjectSelf());
    }
    // The bar with the designer's slots: it takes items only into slots it
    // holds.
    void AddInventory() {
        zk::HierarchyObjectPtr inventory = Add("CInventory", "Inventory");
        for (int i = 0; i < 4; ++i) Add("CInventorySlot", "InventorySlot" + std::to_string(i), inventory);
    }
    bool Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
        return property && property->SetString(text);
    }
    bool Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(target);
        return held && Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
    }
    void Logging(const zk::HierarchyObjectPtr& parent, const std::string& event, const std::string& text) {
        Set(Add("CLogDebugInfoAction", event + "_" + text, parent), "Log text", text);
        m_Texts.insert(text);
    }
    std::vector<std::string> Ran() {
        std::vector<std::string> ran;
        for (const std::string& message : log.Messages())
            if (m_Texts.count(message)) ran.push_back(message);
        log.Clear();
        return ran;
    }
    template <class T>
    std::shared_ptr<T> FindAs(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    zk::HierarchyObjectPtr Find(const std::string& name) const {
        std::shared_ptr<zk::CHierarchyObject> object = m_Game.In<zk::CHierarchyObject>(name);
        return object ? object->GetObjectSelf() : nullptr;
    }

    actiontest::LogLines log;

private:
    projecttest::FileBuilder* m_File = nullptr;
    std::shared_ptr<zk::CNonWideScene2D> m_Scene;
    std::set<std::string> m_Texts;
    projecttest::MapGame m_Game;
    bool m_Entered = false;
};

// An inventory holding the key and the rope, a HUD whose wrong-use action
// logs "bad", and the elements: "Door" (use, real use, item use and click
// lists), "Wall" (a use list only), "Plain" (no lists) and the passive
// "Picture" ("OnCloseUp").
struct UseMap {
    std::unique_ptr<ElementGame> game;
    std::shared_ptr<zk::CInventory> inventory;
    std::shared_ptr<zk::CItem> key;
    std::shared_ptr<zk::CCustomAction> bad;
    std::shared_ptr<CActiveElement> door, wall, plain;
    std::shared_ptr<CPassiveElement> picture;

    explicit UseMap(bool withInventory = true, bool withHud = true) {
        game = std::make_unique<ElementGame>([&](ElementGame& world) {
            if (withInventory) {
                world.AddInventory();
                world.Add("CItem", "Key");
                world.Add("CItem", "Rope");
            }
            auto badUse = world.Add("CCustomAction", "BadUse");
            world.Logging(badUse, "OnTrigger", "bad");
            world.Set(badUse, "Only Once", "1");
            if (withHud) world.Link(world.Add("CHUD", "HUD"), "Bad Use Item Action", badUse);
            auto element = world.Add("CActiveElement", "Door");
            for (const char* event : {"OnUse", "OnUseNoGPA", "OnUseItem", "OnClick"})
                world.Logging(element, event, event);
            world.Logging(world.Add("CActiveElement", "Wall"), "OnUse", "wall");
            world.Add("CActiveElement", "Plain");
            world.Logging(world.Add("CPassiveElement", "Picture"), "OnCloseUp", "closeup");
        });
        EXPECT_TRUE(game->Entered());
        inventory = withInventory ? game->FindAs<zk::CInventory>("Inventory") : nullptr;
        key = withInventory ? game->FindAs<zk::CItem>("Key") : nullptr;
        bad = game->FindAs<zk::CCustomAction>("BadUse");
        door = game->FindAs<CActiveElement>("Door");
        wall = game->FindAs<CActiveElement>("Wall");
        plain = game->FindAs<CActiveElement>("Plain");
        picture = game->FindAs<CPassiveElement>("Picture");
        if (inventory) {
            inventory->AddItem(key);
            inventory->AddItem(game->FindAs<zk::CItem>("Rope"));
        }
        game->Ran();
    }
    void Hold() { inventory->TakeItemFromBar(key, 0); }
    std::vector<std::string> Ran() { return game->Ran(); }
};

TEST(ElementUse, ClicksByButton) {
    const struct {
        int kind;
        Strings door;
        Strings picture;
    } rows[] = {
        {0, {"OnUse", "OnUseNoGPA", "OnClick"}, {"closeup"}},
        {3, {"OnUse", "OnUseNoGPA", "OnClick"}, {"closeup"}},  // a touch
        {1, {}, {}},                                           // right
        {2, {}, {}},                                           // middle
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        UseMap map;
        ASSERT_TRUE(map.door && map.picture);
        map.door->MouseClick(row.kind, {});
        EXPECT_EQ(map.Ran(), row.door);
        EXPECT_EQ(map.door->HasBeenUsed(), !row.door.empty());
        map.picture->MouseClick(row.kind, {});
        EXPECT_EQ(map.Ran(), row.picture);
        EXPECT_EQ(map.picture->HasBeenUsed(), !row.picture.empty());
    }
}

TEST(ElementUse, AnItemInHandAndTheWrongUseFeedback) {
    UseMap map;
    ASSERT_TRUE(map.inventory && map.key && map.door && map.wall && map.plain);
    // Nothing in hand: nothing happens.
    map.door->UseOnObject(nullptr);
    EXPECT_EQ(map.Ran(), Strings{});
    map.Hold();
    const struct {
        const char* name;
        std::shared_ptr<CActiveElement> element;
        Strings ran;
    } rows[] = {
        {"an item use fires", map.door, {"OnUseItem"}},
        {"no item use, only a use list", map.wall, {"bad"}},
        {"no lists at all: no feedback", map.plain, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        map.game->Set(map.game->Find("BadUse"), "Was executed", "0");
        map.game->Set(map.game->Find("BadUse"), "Only Once", "0");
        row.element->UseOnObject(nullptr);
        EXPECT_EQ(map.Ran(), row.ran);
    }
    // The passive element takes no item and gives no feedback.
    map.picture->UseOnObject(nullptr);
    EXPECT_EQ(map.Ran(), Strings{});
    // Through the item system's use: the wall refuses, the feedback comes.
    EXPECT_FALSE(map.wall->UseItem(map.key));
    EXPECT_EQ(map.Ran(), Strings{"bad"});
    EXPECT_TRUE(map.door->UseItem(map.key));
    EXPECT_EQ(map.Ran(), Strings{"OnUseItem"});
}

TEST(ElementUse, WithoutAHudThereIsNoFeedback) {
    UseMap map(true, false);
    ASSERT_TRUE(map.wall);
    map.Hold();
    map.wall->UseOnObject(nullptr);
    EXPECT_FALSE(map.wall->UseItem(map.key));
    EXPECT_EQ(map.Ran(), Strings{});
    EXPECT_FALSE(map.bad->WasExecuted());
}

TEST(ElementUse, SimulatedUsesStaySilent) {
    UseMap map;
    ASSERT_TRUE(map.wall && map.door);
    map.Hold();
    zk::CActionLogic::SetFakeFireMode(true);
    map.door->FireUseActions();
    map.door->UseItemInHand();
    map.wall->UseItemInHand();
    EXPECT_FALSE(map.bad->WasExecuted()) << "the item-in-hand step gives no feedback at all";
    // Nor does the item system's use while it is only judged: the real use
    // afterwards must still find the feedback action unspent.
    EXPECT_FALSE(map.wall->UseItem(map.key));
    EXPECT_FALSE(map.bad->WasExecuted());
    zk::CActionLogic::SetFakeFireMode(false);
    zk::CActionLogic::ResetFakeFireState();
    EXPECT_EQ(map.Ran(), Strings{}) << "nothing ran for real";
    EXPECT_FALSE(map.door->HasBeenUsed());
}

TEST(ElementSwipes, StrictThresholdsOnGestureRecords) {
    ElementWorld world;
    auto element = world.Add("CActiveElement", "Door");
    world.Set(element, "Width", "100");
    world.Set(element, "Height", "50");
    world.Set(element, "Transformation.Position", "200:100");
    for (const char* event : {"OnSwipeLeft", "OnSwipeRight", "OnSwipeUp", "OnSwipeDown"})
        world.Logging(element, event, event);
    ASSERT_TRUE(world.SaveAndLoad());
    auto door = world.FindAs<CActiveElement>("Door");
    ASSERT_TRUE(door);
    std::vector<int32_t> offered;
    door->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, (std::vector<int32_t>{GA::Select, GA::Deselect})) << "swipe actions offer no use";
    std::set<int> kinds;
    door->GetExpectedGestures(kinds);
    EXPECT_EQ(kinds, (std::set<int>{0, zk::EGestureType::SimpleTouch}));
    // 10 % of 100 x 50: more than 10 across or 5 down.
    const struct {
        float dx, dy;
        Strings ran;
    } rows[] = {
        {30, 0, {"OnSwipeRight"}},
        {-30, 5, {"OnSwipeLeft"}},
        {0, -6, {"OnSwipeUp"}},
        {3, 6, {"OnSwipeDown"}},
        {10, 0, {}},  // exactly at the threshold
        {0, 5, {}},
        {20, 20, {}},  // |dx| = |dy|
        {-8, -8, {}},
        {9, 2, {}},
    };
    world.Ran();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.dx) + "," + std::to_string(row.dy));
        zk::SGestureEventInfo start;
        start.GestureType = zk::EGestureType::SimpleTouch;
        start.State = zk::EGestureState::Started;
        start.Position = {210, 120};
        door->ProcessGestureStart(&start);
        zk::SGestureEventInfo end = start;
        end.State = zk::EGestureState::Ended;
        end.Position = {210 + row.dx, 120 + row.dy};
        door->ProcessGestureEnd(&end);
        EXPECT_EQ(world.Ran(), row.ran);
    }
}

TEST(ElementGamepad, OffersAndActions) {
    UseMap map;
    ASSERT_TRUE(map.door && map.wall && map.plain && map.picture);
    auto offers = [](zk::CWidget& widget) {
        std::vector<int32_t> actions;
        widget.GetSupportedGamepadActions(actions);
        return actions;
    };
    // The key is named by no item use of the door, and nothing is in hand.
    EXPECT_EQ(offers(*map.door), (std::vector<int32_t>{GA::Examine, GA::Select, GA::Deselect}));
    map.Hold();
    EXPECT_EQ(offers(*map.door), (std::vector<int32_t>{GA::Examine, GA::UseItem, GA::Select, GA::Deselect}));
    EXPECT_EQ(offers(*map.wall), (std::vector<int32_t>{GA::Examine, GA::Select, GA::Deselect}));
    map.plain->Deactivate();
    EXPECT_EQ(offers(*map.plain), (std::vector<int32_t>{GA::Deselect})) << "no lists and no input";
    map.wall->m_CursorType = CActiveElement::kSpeechCursorType;
    EXPECT_EQ(offers(*map.wall).front(), GA::Talk);
    EXPECT_EQ(offers(*map.picture), (std::vector<int32_t>{GA::Examine})) << "never Select or Deselect";
    map.picture->m_CursorTypeValue = CActiveElement::kSpeechCursorType;
    EXPECT_EQ(offers(*map.picture), (std::vector<int32_t>{GA::Talk}));

    EXPECT_TRUE(map.door->OnGamepadAction(GA::Examine));
    EXPECT_EQ(map.Ran(), (Strings{"OnUse", "OnUseNoGPA", "OnClick"}));
    EXPECT_FALSE(map.door->OnGamepadAction(GA::UseItem)) << "the key stays in hand";
    EXPECT_EQ(map.Ran(), Strings{"OnUseItem"});
    EXPECT_FALSE(map.door->OnGamepadAction(GA::Select));
    EXPECT_TRUE(map.picture->OnGamepadAction(GA::Talk));
    EXPECT_EQ(map.Ran(), Strings{"closeup"});
    EXPECT_FALSE(map.picture->OnGamepadAction(GA::UseItem));
    zk::SGamepadActionTexts texts{"Look", ""};
    map.door->GetGamepadActionTexts(GA::Examine, texts);
    EXPECT_EQ(texts.text, "Look") << "no cursor context: the text stays";
    map.door->m_CursorContext = "CTX_DOOR";
    map.door->GetGamepadActionTexts(GA::UseItem, texts);
    EXPECT_EQ(texts.text, "CTX_DOOR");
}

TEST(ElementGamepad, UseItemWithoutAnInventoryDoesNothing) {
    UseMap map(false);
    ASSERT_TRUE(map.door);
    EXPECT_FALSE(map.door->OnGamepadAction(GA::UseItem));
    EXPECT_FALSE(map.door->OnGamepadAction(GA::UseItemV2));
    EXPECT_EQ(map.Ran(), Strings{});
}

// The door's item use triggers custom action A, which triggers B, which
// triggers A again, uses the key (used up when fired) and asks whether the
// coin is picked; a second picked condition names no item.
struct CycleMap {
    std::unique_ptr<ElementGame> game;
    std::shared_ptr<CActiveElement> door;
    std::shared_ptr<zk::CInventory> inventory;
    std::shared_ptr<zk::CItem> key;
    std::shared_ptr<zk::CItem> coin;
    CycleMap(bool keyCollectable, bool coinCollectable) {
        game = std::make_unique<ElementGame>([&](ElementGame& world) {
            world.AddInventory();
            auto item = world.Add("CItem", "Key");
            world.Set(item, "Collectable", keyCollectable ? "1" : "0");
            auto other = world.Add("CItem", "Coin");
            world.Set(other, "Collectable", coinCollectable ? "1" : "0");
            world.Add("CItem", "Spare");
            auto a = world.Add("CCustomAction", "A");
            auto b = world.Add("CCustomAction", "B");
            auto element = world.Add("CActiveElement", "Door");
            world.Link(world.Add("CTriggerAction", "OnUseItem_toA", element), "Custom action", a);
            world.Link(world.Add("CTriggerAction", "OnTrigger_toB", a), "Custom action", b);
            world.Link(world.Add("CTriggerAction", "OnTrigger_backToA", b), "Custom action", a);
            world.Link(world.Add("CUseItemAction", "OnTrigger_useKey", b), "Target", item);
            world.Link(world.Add("CItemPickedCondition", "CoinPicked", b), "Item", other);
            world.Add("CItemPickedCondition", "NothingPicked", b);
        });
        EXPECT_TRUE(game->Entered());
        door = game->FindAs<CActiveElement>("Door");
        inventory = game->FindAs<zk::CInventory>("Inventory");
        key = game->FindAs<zk::CItem>("Key");
        coin = game->FindAs<zk::CItem>("Coin");
        // The bar holds an item whatever the case; a static key would go
        // straight to the hand, and these cases want it empty.
        if (inventory) inventory->AddItem(game->FindAs<zk::CItem>("Spare"));
        if (inventory && key && key->IsCollectable()) inventory->AddItem(key);
    }
};

TEST(ElementGamepad, TheCollectableItemTestEndsOnCyclesAndAsksUsedAndPickedItems) {
    struct SCase {
        bool key, coin, collectable;
    };
    for (const SCase& entry : {SCase{true, false, true}, SCase{false, true, true}, SCase{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "key " << entry.key << ", coin " << entry.coin);
        CycleMap map(entry.key, entry.coin);
        ASSERT_TRUE(map.door && map.key && map.coin);
        std::vector<std::shared_ptr<zk::CRttiClass>> items;
        map.door->CollectItemsForUse(items);
        // Each object is examined once; the picked condition without an item
        // adds an empty entry, which never counts.
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0], std::static_pointer_cast<zk::CRttiClass>(map.key));
        EXPECT_EQ(items[1], std::static_pointer_cast<zk::CRttiClass>(map.coin));
        EXPECT_FALSE(items[2]);
        EXPECT_EQ(map.door->HasCollectableItemForUse(), entry.collectable);
        std::vector<int32_t> actions;
        map.door->GetSupportedGamepadActions(actions);
        const bool offered = std::find(actions.begin(), actions.end(), GA::UseItem) != actions.end();
        EXPECT_EQ(offered, entry.collectable) << "nothing in hand: offered for a collectable item only";
    }
}

TEST(ElementGamepad, AConsumedItemEmptiesTheHand) {
    CycleMap map(true, false);
    ASSERT_TRUE(map.door && map.inventory);
    map.inventory->TakeItemFromBar(map.key, 0);
    EXPECT_TRUE(map.door->OnGamepadAction(GA::UseItem)) << "the key was used up";
    EXPECT_FALSE(map.inventory->GetItemInHand());
    EXPECT_FALSE(map.inventory->HoldsItem(map.key));
}

}  // namespace
}  // namespace elementtest

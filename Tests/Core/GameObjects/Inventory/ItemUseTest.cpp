// Using the item in hand on objects in a played game (a real map file and
// its binary twin through the real project, with the bar, a HUD whose
// wrong-use action logs "bad", active elements guarded by item-picked
// conditions and the item logic settings): the judgement of a use through
// simulation with its reports to the achievements and the game event
// reporter, the wrong-move drop, the automatic use over an item's targets
// driven by the frame updates, the tester's collect key through the real
// input queue and the hint's pointing at an item.

#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/CheatMode.h"

#include "Tests/Core/GameObjects/Inventory/InventoryResultEar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace usetest66 {
namespace {

using Strings = std::vector<std::string>;

// --- What the use reports reach (the achievements' side: InventoryResultEar.h) ---

// --- The played game ---

struct SUseMapOptions66 {
    bool dropOnWrongMove = false;
};

// The map "Level1" with the bar "Inventory" (its row built on entry), the
// HUD, the collectable items Key, Rope and Gem, the static item Statue with
// its scene object StatueObject and its target Pedestal, the elements Door
// (its item use needs Key), Wall (needs Rope) and Pedestal (needs Statue;
// its click logs "pedestalclick"), a use-item action for Rope kept in a
// custom action, a reversed picked condition for Gem and the item logic
// settings.
class UseGame66 {
public:
    explicit UseGame66(SUseMapOptions66 options = {})
        : m_Game([this, options](projecttest::MapGameLayout& layout) { LayOut(layout, options); }) {
        m_PreviousReporter = zk::GetEventReporter();
        zk::SetEventReporter(reporter);
        inv_test::g_InventoryResults = &results;
        m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
        if (!m_Entered) return;
        inventory = In<zk::CInventory>("Inventory");
        key = In<zk::CItem>("Key");
        rope = In<zk::CItem>("Rope");
        gem = In<zk::CItem>("Gem");
        statue = In<zk::CItem>("Statue");
        door = In<zk::CActiveElement>("Door");
        wall = In<zk::CActiveElement>("Wall");
        pedestal = In<zk::CActiveElement>("Pedestal");
        Ran();
        results.clear();
    }
    ~UseGame66() {
        inv_test::g_InventoryResults = nullptr;
        zk::SetEventReporter(m_PreviousReporter);
    }
    bool Ready() const { return m_Entered && inventory && key && rope && gem && statue && door && wall && pedestal; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        return m_Game.In<T>(name);
    }
    projecttest::MapGame& Game() { return m_Game; }
    // Puts the item into the first free slot of the bar.
    bool Stock(const std::shared_ptr<zk::CItem>& item) {
        std::shared_ptr<zk::CInventorySlot> slot = inventory->FindOrCreateEmptySlot();
        return slot && slot->PutItem(item);
    }
    // The logged texts of the map's actions since the last call.
    Strings Ran() {
        Strings ran;
        for (const std::string& message : log.Messages())
            if (m_Texts.count(message)) ran.push_back(message);
        log.Clear();
        return ran;
    }
    std::string HierarchyName() const { return inventory->GetHierarchyRaw()->GetName(); }
    void PressKey(int key) {
        zk::CLowLevelInput& low = *m_Game.world.input->GetLowLevelInput();
        low.KeyDown(key, 0);
        m_Game.Frames(1);
        low.KeyUp(key, 0);
        m_Game.Frames(1);
    }

    actiontest::LogLines log;
    std::shared_ptr<inv_test::CGoodUseRecorder> reporter = std::make_shared<inv_test::CGoodUseRecorder>();
    Strings results;
    std::shared_ptr<zk::CInventory> inventory;
    std::shared_ptr<zk::CItem> key, rope, gem, statue;
    std::shared_ptr<zk::CActiveElement> door, wall, pedestal;

private:
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr) {
        return m_File->Get()->CreateObject(zk::CRTTISystem::FindType(className, false), name,
                                           parent ? parent : m_Scene->GetObjectSelf());
    }
    template <class T>
    std::shared_ptr<T> AddAs(const std::string& className, const std::string& name,
                             const zk::HierarchyObjectPtr& parent = nullptr) {
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(Add(className, name, parent));
        return made ? zk::rtti_pointer_cast<T>(made->GetSelf()) : nullptr;
    }
    static bool Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
        return property && property->SetString(text);
    }
    static bool Link(const zk::HierarchyObjectPtr& object, const std::string& field,
                     const zk::HierarchyObjectPtr& target) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(target);
        return held && Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
    }
    void Logging(const zk::HierarchyObjectPtr& parent, const std::string& event, const std::string& text) {
        EXPECT_TRUE(Set(Add("CLogDebugInfoAction", event + "_" + text, parent), "Log text", text));
        m_Texts.insert(text);
    }
    // An item use of the element that logs the text while the item is held.
    void GuardedUse(const zk::HierarchyObjectPtr& element, const std::string& text,
                    const zk::HierarchyObjectPtr& item) {
        Logging(element, "OnUseItem", text);
        zk::HierarchyObjectPtr use = FindIn(element, "OnUseItem_" + text);
        EXPECT_TRUE(Link(Add("CItemPickedCondition", "Conditions_" + text, use), "Item", item));
    }
    static zk::HierarchyObjectPtr FindIn(const zk::HierarchyObjectPtr& parent, const std::string& name) {
        for (zk::CHierarchyObject* child : zk::CHierarchyObject::From(parent)->GetChildren())
            if (child->GetName() == name) return child->GetObjectSelf();
        return nullptr;
    }
    void LayOut(projecttest::MapGameLayout& layout, const SUseMapOptions66& options) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        projecttest::FileBuilder file;
        m_File = &file;
        m_Scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
        std::shared_ptr<zk::CInventory> bar = projecttest::AddInventoryBar(file, "Inventory", m_Scene);
        ASSERT_TRUE(bar);
        Logging(bar->GetObjectSelf(), "OnHint", "hint");
        auto badUse = Add("CCustomAction", "BadUse");
        Logging(badUse, "OnTrigger", "bad");
        EXPECT_TRUE(Link(Add("CHUD", "HUD"), "Bad Use Item Action", badUse));
        auto settings = file.Add<zk::CItemLogicSettings>("ItemLogic", m_Scene);
        settings->m_DropItemOnWrongMove = options.dropOnWrongMove;
        auto keyItem = AddAs<zk::CItem>("CItem", "Key");
        auto ropeItem = AddAs<zk::CItem>("CItem", "Rope");
        auto gemItem = AddAs<zk::CItem>("CItem", "Gem");
        auto statueItem = AddAs<zk::CItem>("CItem", "Statue");
        statueItem->m_Collectable = false;
        auto statueObject = AddAs<zk::CItemObject>("CItemObject", "StatueObject");
        EXPECT_TRUE(Link(statueObject->GetObjectSelf(), "Item reference", statueItem->GetObjectSelf()));
        statueItem->m_ItemObject = statueObject;
        auto doorElement = AddAs<zk::CActiveElement>("CActiveElement", "Door");
        GuardedUse(doorElement->GetObjectSelf(), "opened", keyItem->GetObjectSelf());
        auto wallElement = AddAs<zk::CActiveElement>("CActiveElement", "Wall");
        GuardedUse(wallElement->GetObjectSelf(), "wall", ropeItem->GetObjectSelf());
        auto pedestalElement = AddAs<zk::CActiveElement>("CActiveElement", "Pedestal");
        GuardedUse(pedestalElement->GetObjectSelf(), "placed", statueItem->GetObjectSelf());
        Logging(pedestalElement->GetObjectSelf(), "OnClick", "pedestalclick");
        statueItem->m_Targets.emplace_back(pedestalElement);
        // A collectable item with a target: the automatic use ignores it.
        keyItem->m_Targets.emplace_back(doorElement);
        // The rope's use waits in a block nobody triggers; the gem's
        // condition is reversed, so it holds while the gem is not in hand.
        auto chores = Add("CCustomAction", "Chores");
        EXPECT_TRUE(Link(Add("CUseItemAction", "OnTrigger_UseRope", chores), "Target", ropeItem->GetObjectSelf()));
        auto gemCheck = Add("CCustomAction", "GemChecks");
        auto notGem = Add("CItemPickedCondition", "NotGem", gemCheck);
        EXPECT_TRUE(Link(notGem, "Item", gemItem->GetObjectSelf()));
        EXPECT_TRUE(Set(notGem, "Reverse", "1"));
        file.Save(layout.folder, "level1.morlmap", true);
        m_File = nullptr;
    }

    projecttest::FileBuilder* m_File = nullptr;
    std::shared_ptr<zk::CNonWideScene2D> m_Scene;
    std::set<std::string> m_Texts;
    std::shared_ptr<zk::IEventReporter> m_PreviousReporter;
    projecttest::MapGame m_Game;
    bool m_Entered = false;
};

// --- Judging and reporting a use ---

TEST(ItemUse66, AUseOnAnElementIsJudgedBySimulationAndReported) {
    struct SRow {
        const char* name;
        int cursorState;
        bool onDoor;  // else the wall, whose use wants the rope
        Strings ran;
        std::string result;
        bool reported;
    };
    const std::vector<SRow> rows = {
        {"a drag onto the door", 0, true, {"opened"}, "6/1024/7 Key", true},
        {"a gamepad take onto the door", 4, true, {"opened"}, "6/1024/7 Key", true},
        {"onto the wall: the HUD's wrong-use action", 0, false, {"bad"}, "6/1280/7 Key", false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        UseGame66 game;
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.Stock(game.key));
        // Fired only once: the judgement must leave it for the real use.
        std::shared_ptr<zk::CHierarchyObject> badUse = game.In<zk::CHierarchyObject>("BadUse");
        ASSERT_TRUE(badUse && badUse->FindProperty("Only Once", "")->SetBool(true));
        game.inventory->TakeItemFromBar(game.key, row.cursorState);
        ASSERT_EQ(game.inventory->GetItemInHand(), game.key);
        game.Ran();
        const std::shared_ptr<zk::CActiveElement> target = row.onDoor ? game.door : game.wall;
        EXPECT_EQ(game.inventory->IsGoodItemUse(target, game.key), row.onDoor) << "the judgement alone";
        EXPECT_EQ(game.Ran(), Strings{}) << "judging runs nothing for real";
        game.results.clear();
        game.reporter->uses.clear();

        EXPECT_TRUE(target->Interact(game.key));
        EXPECT_EQ(game.Ran(), row.ran);
        EXPECT_EQ(game.results, Strings{row.result});
        const Strings reported = {game.key->GetPath() + "|" + game.HierarchyName() + "|" +
                                  std::to_string(row.cursorState)};
        EXPECT_EQ(game.reporter->uses, row.reported ? reported : Strings{});
        EXPECT_FALSE(zk::CActionLogic::IsFakeFireMode());
        EXPECT_FALSE(game.inventory->IsItemUseInProgress());
    }
}

TEST(ItemUse66, AnEmptyTargetIsNoUseAndABarItemNotInHandIsTakenFirst) {
    UseGame66 game;
    ASSERT_TRUE(game.Ready());
    EXPECT_FALSE(game.inventory->IsGoodItemUse(nullptr, game.key));
    EXPECT_TRUE(game.results.empty()) << "nothing is reported for no target";
    EXPECT_FALSE(game.inventory->UseItemOnTarget(nullptr, game.door));
    EXPECT_FALSE(game.inventory->UseItemOnTarget(game.key, nullptr));

    ASSERT_TRUE(game.Stock(game.key));
    EXPECT_TRUE(game.door->Interact(game.key));
    EXPECT_EQ(game.inventory->GetItemInHand(), game.key) << "the object's use takes the bar item into the hand";
    EXPECT_EQ(game.Ran(), Strings{}) << "the use waits for the item to be let go over it";
    EXPECT_TRUE(game.results.empty());
}

TEST(ItemUse66, AWrongMoveDropsAStaticItemOnlyWhenTheSettingsSaySo) {
    struct SRow {
        const char* name;
        bool drop;
        bool onPedestal;
        Strings ran;
        bool keptInHand;
    };
    const std::vector<SRow> rows = {
        {"a wrong move, the setting off", false, false, {"bad"}, true},
        {"a wrong move, the setting on", true, false, {"bad"}, false},
        {"a good move, the setting on", true, true, {"placed"}, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        UseGame66 game(SUseMapOptions66{row.drop});
        ASSERT_TRUE(game.Ready());
        EXPECT_EQ(zk::CItemLogicSettings::GetDropItemOnWrongMove(), row.drop);
        ASSERT_TRUE(game.inventory->GrabItemToHand(game.statue));
        game.Ran();
        EXPECT_TRUE((row.onPedestal ? game.pedestal : game.wall)->Interact(game.statue));
        EXPECT_EQ(game.Ran(), row.ran);
        EXPECT_EQ(game.inventory->GetItemInHand() == game.statue, row.keptInHand);
    }
}

// --- The automatic use ---

TEST(ItemUse66, HoveringATargetUsesTheStaticItemAfterTwoSecondsOfFrames) {
    UseGame66 game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.inventory->GrabItemToHand(game.statue));
    game.inventory->ArmAutoUse();
    ASSERT_TRUE(game.inventory->IsAutoUseArmed());
    game.inventory->SetHoverTarget(game.pedestal);
    game.Ran();
    game.results.clear();

    game.Game().Frames(38, 0.05);
    EXPECT_NEAR(game.inventory->GetHoverTime(), 1.9f, 0.01f);
    EXPECT_EQ(game.Ran(), Strings{}) << "1.9 s over the target: no use yet";
    game.Game().Frames(4, 0.05);
    EXPECT_EQ(game.Ran(), (Strings{"placed", "pedestalclick"})) << "2.1 s: used once, then its click";
    EXPECT_EQ(game.results, Strings{"6/1024/7 Statue"});
    EXPECT_EQ(game.reporter->uses.size(), 1u);
    EXPECT_LT(game.inventory->GetHoverTime(), 0.11f) << "the clock starts again";
    EXPECT_EQ(game.inventory->GetItemInHand(), game.statue);

    // Leaving the target stops the clock; coming back starts it from 0.
    game.Game().Frames(20, 0.05);
    game.inventory->SetHoverTarget(game.wall);
    game.Game().Frames(50, 0.05);
    EXPECT_EQ(game.Ran(), Strings{}) << "over a widget that is not a target nothing happens";
    game.inventory->SetHoverTarget(game.pedestal);
    EXPECT_FLOAT_EQ(game.inventory->GetHoverTime(), 0.0f);
    game.Game().Frames(38, 0.05);
    EXPECT_EQ(game.Ran(), Strings{});
    game.Game().Frames(4, 0.05);
    EXPECT_EQ(game.Ran(), (Strings{"placed", "pedestalclick"}));

    game.inventory->DisarmAutoUse();
    EXPECT_FALSE(game.inventory->IsAutoUseArmed());
    game.Game().Frames(50, 0.05);
    EXPECT_EQ(game.Ran(), Strings{}) << "disarmed: no more uses";
}

TEST(ItemUse66, OnlyAStaticItemInHandWithAnOwnerIsArmed) {
    UseGame66 game;
    ASSERT_TRUE(game.Ready());
    game.inventory->ArmAutoUse();
    EXPECT_FALSE(game.inventory->IsAutoUseArmed()) << "nothing in hand";
    ASSERT_TRUE(game.Stock(game.key));
    game.inventory->TakeItemFromBar(game.key, 0);
    ASSERT_EQ(game.inventory->GetItemInHand(), game.key);
    game.inventory->ArmAutoUse();
    EXPECT_FALSE(game.inventory->IsAutoUseArmed()) << "a bar item has targets but is never used by hovering";
    game.inventory->SetHoverTarget(game.door);
    game.Game().Frames(50, 0.05);
    EXPECT_EQ(game.Ran(), Strings{});
}

// --- The tester's collect key ---

TEST(ItemUse66, KeyEightyThreeCollectsTheAskedForItemsOnlyInCheatMode) {
    const bool cheats = zk::AreCheatsEnabled();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "cheat mode on" : "cheat mode off");
        UseGame66 game;
        ASSERT_TRUE(game.Ready());
        zk::SetCheatsEnabled(on);
        game.PressKey(83);
        zk::SetCheatsEnabled(cheats);
        // The door's condition wants the key and the chores' action the
        // rope; the gem's reversed condition already holds; the static
        // statue never goes into the bar.
        EXPECT_EQ(game.key->GetOwnerSlot() != nullptr, on);
        EXPECT_EQ(game.rope->GetOwnerSlot() != nullptr, on);
        EXPECT_FALSE(game.gem->GetOwnerSlot());
        EXPECT_FALSE(game.statue->GetOwnerSlot());
        EXPECT_EQ(game.key->GetObjectState(), on ? zk::EItemObjectState::InInventory : zk::EItemObjectState::OnMap);
    }
}

// --- The hint ---

TEST(ItemUse66, TheHintShowsTheItemsSlotAndKeepsTheBarOpen) {
    UseGame66 game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.Stock(game.key));
    game.inventory->OnHint(game.key);
    EXPECT_EQ(game.Ran(), Strings{"hint"});
    EXPECT_FLOAT_EQ(game.inventory->GetKeepOpenTime(), 3.0f);
    game.Game().Frames(20, 0.05);
    EXPECT_GT(game.inventory->GetOpenProgress(), 0.0f) << "the bar opened for the hint";
    // An item without a slot only fires the hint.
    game.inventory->OnHint(game.rope);
    EXPECT_EQ(game.Ran(), Strings{"hint"});
}

}  // namespace
}  // namespace usetest66

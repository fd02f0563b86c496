// The item, scene-progress, diary, tutorial and collectible conditions on a
// played map: the map file is written by the engine's writer, loaded through
// the real project, and the conditions are asked while the test moves the
// objects they name (items into the inventory and the hand, boxes, second-
// system items, hidden-object scenes, minigames, zooms, locations, cut-
// scenes, the diary and its tabs, objectives, tutorials, the player's
// skipped tutorial groups and collectibles). Deleted targets answer as unset
// ones, never crash.

#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Conditions/Scene/DiaryTutorialConditions.h"
#include "Core/Source/GameObjects/Conditions/Scene/ItemConditions.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectConfigObjects.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using ScFields = std::map<std::string, std::string>;

std::shared_ptr<zk::CRttiClass> ScHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

bool ScSet(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::CRttiClass> held = ScHeld(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    return property && property->SetString(text);
}

std::string ScGuid(const zk::HierarchyObjectPtr& object) {
    std::shared_ptr<zk::CRttiClass> held = ScHeld(object);
    return held ? zk::MORL_GUID::ToString(*held->GetGuid()) : std::string();
}

// The level being written: objects by class name under the scene.
class ScLevel {
public:
    ScLevel(FileBuilder& file, zk::HierarchyObjectPtr scene) : m_File(file), m_Scene(std::move(scene)) {}
    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name, const ScFields& fields = {},
                               const zk::HierarchyObjectPtr& parent = nullptr) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        EXPECT_TRUE(type) << className;
        if (!type) return nullptr;
        zk::HierarchyObjectPtr object = m_File.Get()->CreateObject(type, name, parent ? parent : m_Scene);
        for (const auto& [field, text] : fields) EXPECT_TRUE(ScSet(object, field, text)) << field << " = " << text;
        return object;
    }
    // A condition of the class whose field names the target (none: unset).
    zk::HierarchyObjectPtr Condition(const std::string& className, const std::string& name, const std::string& field,
                                     const zk::HierarchyObjectPtr& target, bool reversed = false) {
        ScFields fields = {{"Reverse", reversed ? "1" : "0"}};
        if (target) fields[field] = ScGuid(target);
        return Add(className, name, fields);
    }

private:
    FileBuilder& m_File;
    zk::HierarchyObjectPtr m_Scene;
};

struct ScOptions {
    // The project gets a difficulty catalogue with the tutorial group "Hints".
    bool tutorialGroups = false;
};

// Level1 (level1.morlmap, the scene "Level1Scene" with the inventory bar
// "Inventory") holds what the test lays out; Level2 (level2.morlmap) is a
// location of the content never entered (its map is loaded with the
// content).
class ScGame {
public:
    using Lay = std::function<void(ScLevel&)>;
    explicit ScGame(const Lay& lay, const ScOptions& options = {})
        : m_Game([lay, options](MapGameLayout& layout) { LayOut(layout, lay, options); }) {
        m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    }
    bool Entered() const { return m_Entered; }
    MapGame& Game() { return m_Game; }
    template <class T>
    std::shared_ptr<T> In(const std::string& name) const {
        std::shared_ptr<T> found = m_Game.In<T>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    bool Fulfilled(const std::string& condition) const {
        std::shared_ptr<zk::CCondition> found = In<zk::CCondition>(condition);
        return found && found->IsFulfilled();
    }
    int Status(const std::string& condition) const {
        std::shared_ptr<zk::CCondition> found = In<zk::CCondition>(condition);
        return found ? found->GetGameProgressionStatus() : -1;
    }
    // The answers of the conditions, in order, as "1"/"0".
    std::string Answers(const std::vector<std::string>& conditions) const {
        std::string answers;
        for (const std::string& condition : conditions) answers += Fulfilled(condition) ? '1' : '0';
        return answers;
    }
    // Deletes the named object of the current map.
    void Delete(const std::string& name) {
        zk::HierarchyObjectPtr object = FindNamed(m_Game.Current(), name);
        ASSERT_TRUE(object) << name;
        m_Game.Current()->DestroyObject(object);
        ASSERT_FALSE(FindNamed(m_Game.Current(), name)) << name;
    }

private:
    static void LayOut(MapGameLayout& layout, const Lay& lay, const ScOptions& options) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        layout.Location("Level2", "level2.morlmap");
        if (options.tutorialGroups) {
            auto settings = layout.file.Add<zk::CProject_DifficultySettings>("Difficulty");
            auto groups = layout.file.Add<zk::CGroup>("Tutorial Groups", settings->GetObjectSelf());
            layout.file.Add<zk::CTutorialGroup>("Hints", groups->GetObjectSelf());
        }
        FileBuilder file;
        auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
        auto inventory = file.Add<zk::CInventory>("Inventory", scene);
        inventory->m_ItemPanel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
        // The designer's slots: the bar takes items only into slots it holds.
        for (int i = 0; i < 4; ++i) file.Add<zk::CInventorySlot>("InventorySlot" + std::to_string(i), inventory);
        ScLevel level(file, scene);
        if (lay) lay(level);
        file.Save(layout.folder, "level1.morlmap");
        FileBuilder second;
        second.Add<zk::CNonWideScene2D>("Level2Scene");
        second.Save(layout.folder, "level2.morlmap");
    }

    MapGame m_Game;
    bool m_Entered = false;
};

// ---- Registration ----

struct SScRegistered {
    const char* className;
    std::vector<std::pair<std::string, std::string>> fields;  // name, editor description, in editor order
};

TEST(SceneConditionRegistration, EveryClassRegistersItsFieldsInEditorOrderWithTheirTexts) {
    const std::string item = "An Item object to be checked by this condition.";
    const std::string hoItem = "Select a target to be checked by this condition.";
    const std::string zoom = "A ZoomContent object to be checked by this condition.";
    const std::vector<SScRegistered> classes = {
        {"CItemOnMapCondition", {{"Item", item}}},
        {"CItemInInvCondition", {{"Item", item}}},
        {"CItemUsedUpCondition", {{"Item", item}}},
        {"CItemIsCompletedCondition", {{"Target", ""}}},
        {"CItemPickedCondition",
         {{"Item", item},
          {"Is bad Item condition",
           "When selected, the action to which this condition is attached will not be treated as a GPA."}}},
        {"CItemInBoxCondition", {{"ItemBox", ""}, {"Item", ""}}},
        {"CIsItemPickedV2Condition", {{"Item Definition", ""}, {"Not GPA", ""}}},
        {"CHOPassedCondition", {{"Ho instance", "Select a HOInstance object to be checked by this condition."}}},
        {"CIsHoItemCollectedCondition", {{"Target", hoItem}}},
        {"CIsHoItemOnTheListCondition", {{"Target", hoItem}}},
        {"CMinigamePassedCondition", {{"Minigame", "A Minigame object to be checked by this condition."}}},
        {"CZoomCurrentlyOpenCondition", {{"Zoom", zoom}}},
        {"CZoomFinishedCondition", {{"Zoom", zoom}}},
        {"CZoomShownCondition", {{"Zoom", zoom}}},
        {"CIsLocationVisitedCondition", {{"Location", "A Project_Location target to be checked by this condition."}}},
        {"CCutscenePlayedCondition",
         {{"Cutscene", "Select a CutsceneInvoker object to be checked by this condition."}}},
        {"CIsDiaryOpenCondition", {{"Diary", ""}}},
        {"CIsDiaryTabOpenCondition", {{"Diary Tab", ""}}},
        {"CObjectiveStateCondition",
         {{"Target", "A DiaryObjective object to be checked by this condition."},
          {"Objective state", "Objective state"}}},
        {"CIsTutorialActiveCondition", {{"Tutorial", ""}}},
        {"CIsTutorialFinishedCondition", {{"Tutorial", ""}}},
        {"CIsTutorialGroupSkippedCondition", {{"Tutorial Group", ""}}},
        {"CIsCollectibleCollectedCondition", {{"Target Collectible", ""}}},
    };
    for (const SScRegistered& entry : classes) {
        SCOPED_TRACE(entry.className);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(entry.className, false);
        ASSERT_TRUE(type);
        std::vector<std::pair<std::string, std::string>> own;
        // The class's own fields come after the base's "Reverse".
        bool afterBase = false;
        for (const zk::FieldPtr& field : type->GetFields()) {
            if (afterBase) own.emplace_back(field->GetName(), field->GetDescription());
            afterBase = afterBase || field->GetName() == "Reverse";
        }
        EXPECT_EQ(own, entry.fields);
    }
}

// ---- Item and inventory conditions ----

TEST(ItemConditions, TheLocationConditionsFollowTheItemFromTheMapToTheHandAndUsedUp) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr key = level.Add("CItem", "Key", {{"Item name", "Key"}});
        level.Condition("CItemOnMapCondition", "OnMap", "Item", key);
        level.Condition("CItemInInvCondition", "InInv", "Item", key);
        level.Condition("CItemUsedUpCondition", "UsedUp", "Item", key);
        level.Condition("CItemPickedCondition", "Picked", "Item", key);
        for (const char* name : {"CItemOnMapCondition", "CItemInInvCondition", "CItemUsedUpCondition"})
            level.Condition(name, std::string("Unset") + name, "Item", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    const std::vector<std::string> asked = {"OnMap", "InInv", "UsedUp", "Picked"};
    EXPECT_EQ(game.Answers(asked), "1000") << "lying in its location";
    ASSERT_TRUE(inventory->AddItem(key));
    EXPECT_EQ(game.Answers(asked), "0100") << "in the bar";
    inventory->TakeItemFromBar(key, 0);
    ASSERT_EQ(inventory->GetItemInHand(), key);
    EXPECT_EQ(game.Answers(asked), "0101") << "in the hand: still in the inventory, and picked";
    inventory->DropSelectedWithoutReturn();
    ASSERT_FALSE(inventory->GetItemInHand());
    EXPECT_EQ(game.Answers(asked), "0100") << "dropped back into the bar";
    key->SetObjectState(zk::EItemObjectState::Gone);
    EXPECT_EQ(game.Answers(asked), "0010") << "used up";
    // An unset item makes a location test give up: not fulfilled, reversed.
    EXPECT_EQ(game.Answers({"UnsetCItemOnMapCondition", "UnsetCItemInInvCondition", "UnsetCItemUsedUpCondition"}),
              "000");
    key->SetObjectState(zk::EItemObjectState::OnMap);
    key.reset();
    game.Delete("Key");
    EXPECT_EQ(game.Answers(asked), "0000") << "a deleted item";
}

TEST(ItemConditions, TheItemPickedConditionReportsItsStatusAndLogsAMissingItemAtEveryEvaluation) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr key = level.Add("CItem", "Key");
        level.Condition("CItemPickedCondition", "Gpa", "Item", key);
        level.Condition("CItemPickedCondition", "Reversed", "Item", key, true);
        level.Condition("CItemPickedCondition", "Unset", "Item", nullptr);
        level.Condition("CItemPickedCondition", "UnsetReversed", "Item", nullptr, true);
        ScSet(level.Condition("CItemPickedCondition", "Bad", "Item", nullptr), "Is bad Item condition", "1");
        ScSet(level.Condition("CItemPickedCondition", "BadKey", "Item", key), "Is bad Item condition", "1");
    });
    ASSERT_TRUE(game.Entered());
    struct SCase {
        const char* name;
        int status;
    };
    for (const SCase& entry : std::vector<SCase>{{"Gpa", 1}, {"Reversed", 0}, {"Unset", 0}, {"Bad", 2}, {"BadKey", 2}})
        EXPECT_EQ(game.Status(entry.name), entry.status) << entry.name;
    // The status does not ask whether the item is held.
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    inventory->AddItem(key);
    inventory->TakeItemFromBar(key, 0);
    EXPECT_EQ(game.Status("Gpa"), 1);
    EXPECT_TRUE(game.Fulfilled("Gpa"));
    EXPECT_FALSE(game.Fulfilled("Reversed"));
    auto picked = game.In<zk::CItemPickedCondition>("Gpa");
    EXPECT_EQ(picked->GetItem(), key);
    EXPECT_FALSE(picked->IsBadItemCondition());
    EXPECT_TRUE(game.In<zk::CItemPickedCondition>("BadKey")->IsBadItemCondition());

    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(game.Fulfilled("Unset"));
    EXPECT_FALSE(game.Fulfilled("UnsetReversed"));
    EXPECT_FALSE(game.Fulfilled("Unset"));
    const std::string path = game.In<zk::CCondition>("Unset")->GetPath();
    EXPECT_EQ(log.Messages('e'),
              (std::vector<std::string>{
                  path + ": CItemPickedCondition has no target!",
                  game.In<zk::CCondition>("UnsetReversed")->GetPath() + ": CItemPickedCondition has no target!",
                  path + ": CItemPickedCondition has no target!",
              }));
}

// The hint system's question "would this use progress the game?": the use
// fired in simulation mode, where no action does its work. A guarded use
// counts as progress through its item-picked condition; a bad-item
// condition makes it none, for either item system.
TEST(ItemConditions, ThePickedConditionsSteerASimulatedUse) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr key = level.Add("CItem", "Key");
        zk::HierarchyObjectPtr lamp = level.Add("CItemV2Def", "Lamp");
        struct SUse {
            const char* name;
            const char* condition;
            const char* field;
            zk::HierarchyObjectPtr target;
            const char* badField;  // nullptr: a good condition
        };
        for (const SUse& use :
             std::vector<SUse>{{"UseKey", "CItemPickedCondition", "Item", key, nullptr},
                               {"BadKey", "CItemPickedCondition", "Item", key, "Is bad Item condition"},
                               {"UseLamp", "CIsItemPickedV2Condition", "Item Definition", lamp, nullptr},
                               {"BadLamp", "CIsItemPickedV2Condition", "Item Definition", lamp, "Not GPA"}}) {
            zk::HierarchyObjectPtr action = level.Add("CLogDebugInfoAction", use.name, {{"Log text", use.name}});
            ScFields fields = {{use.field, ScGuid(use.target)}};
            if (use.badField) fields[use.badField] = "1";
            level.Add(use.condition, std::string("Conditions_") + use.name, fields, action);
        }
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto key = game.In<zk::CItem>("Key");
    inventory->AddItem(key);
    inventory->TakeItemFromBar(key, 0);
    std::shared_ptr<zk::CItemV2Instance> lamp = game.In<zk::CItemV2Def>("Lamp")->CreateInstance();
    ASSERT_TRUE(lamp);
    lamp->Select();
    struct SCase {
        const char* action;
        bool progress;
    };
    zk::TestSupport::LogCapture log;
    for (const SCase& entry :
         std::vector<SCase>{{"UseKey", true}, {"BadKey", false}, {"UseLamp", true}, {"BadLamp", false}}) {
        SCOPED_TRACE(entry.action);
        auto action = game.In<zk::CActionLogic>(entry.action);
        EXPECT_EQ(action->IsGameProgressionActionLow(), entry.progress);
        zk::CActionLogic::SetFakeFireMode(true);
        zk::CActionLogic::ResetFakeFireState();
        EXPECT_TRUE(action->FireAction()) << "the item is held: the simulated use goes through";
        EXPECT_EQ(zk::CActionLogic::WasGameProgressionActionFired(), entry.progress);
        zk::CActionLogic::SetFakeFireMode(false);
        zk::CActionLogic::ResetFakeFireState();
    }
    // Nothing held: the uses' conditions fail, nothing is simulated.
    inventory->DropSelectedWithoutReturn();
    lamp->Deselect();
    zk::CActionLogic::SetFakeFireMode(true);
    for (const char* action : {"UseKey", "UseLamp"}) EXPECT_FALSE(game.In<zk::CActionLogic>(action)->FireAction());
    EXPECT_FALSE(zk::CActionLogic::WasGameProgressionActionFired());
    zk::CActionLogic::SetFakeFireMode(false);
    zk::CActionLogic::ResetFakeFireState();
    EXPECT_TRUE(log.Messages('m').empty()) << "a simulated use writes nothing";
    zk::DestroyItemV2Instance(lamp);
}

TEST(ItemConditions, TheItemInBoxConditionAcceptsANameStartingWithTheGoodPatternOrTheNamedItem) {
    struct SCase {
        const char* pattern;
        const char* itemName;  // nullptr: the box stays empty
        bool good;
    };
    // The item's name must start with the whole pattern, case-sensitively.
    const std::vector<SCase> cases = {
        {"Key", "Key_Gold", true}, {"Key_Gold", "Key_G", false}, {"Key", "Kex", false},       {"", "Key_Plain", false},
        {"Key", nullptr, false},   {"Key", "Key", true},         {"key", "Key_Lower", false},
    };
    ScGame game([&cases](ScLevel& level) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const std::string n = std::to_string(i);
            // The box takes its own item by its "Item Pattern Name".
            const std::string itemName = cases[i].itemName ? cases[i].itemName : "Item" + n;
            zk::HierarchyObjectPtr box = level.Add(
                "CItemBox", "Box" + n, {{"Good Item Pattern Name", cases[i].pattern}, {"Item Pattern Name", itemName}});
            level.Add("CItem", itemName);
            level.Condition("CItemInBoxCondition", "Good" + n, "ItemBox", box);
        }
        zk::HierarchyObjectPtr box = level.Add("CItemBox", "Named", {{"Item Pattern Name", "Wanted"}});
        zk::HierarchyObjectPtr wanted = level.Add("CItem", "Wanted");
        zk::HierarchyObjectPtr other = level.Add("CItem", "Other");
        ScSet(level.Condition("CItemInBoxCondition", "HoldsWanted", "ItemBox", box), "Item", ScGuid(wanted));
        ScSet(level.Condition("CItemInBoxCondition", "HoldsOther", "ItemBox", box), "Item", ScGuid(other));
        level.Condition("CItemInBoxCondition", "NoBox", "ItemBox", nullptr);
        level.Condition("CItemInBoxCondition", "NoBoxReversed", "ItemBox", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto inventory = game.In<zk::CInventory>("Inventory");
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        if (cases[i].itemName) {
            auto item = game.In<zk::CItem>(cases[i].itemName);
            inventory->AddItem(item);
            ASSERT_TRUE(game.In<zk::CItemBox>("Box" + n)->InsertItemToBox(item, false));
        }
        EXPECT_EQ(game.Fulfilled("Good" + n), cases[i].good);
    }
    EXPECT_FALSE(game.Fulfilled("HoldsWanted")) << "an empty box";
    ASSERT_TRUE(game.In<zk::CItemBox>("Named")->InsertItemToBox(game.In<zk::CItem>("Wanted"), false));
    EXPECT_TRUE(game.Fulfilled("HoldsWanted"));
    EXPECT_FALSE(game.Fulfilled("HoldsOther"));
    // A missing box is a plain false: reversed, the condition is fulfilled.
    EXPECT_FALSE(game.Fulfilled("NoBox"));
    EXPECT_TRUE(game.Fulfilled("NoBoxReversed"));
    game.Delete("Named");
    EXPECT_FALSE(game.Fulfilled("HoldsWanted")) << "a deleted box";
}

TEST(ItemConditions, TheCompletedConditionAsksItsTargetOrElseTheItemInTheHand) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr composite = level.Add("CItem", "Composite", {{"Type", "3"}});
        // With a state: a composite item without states completes as it loads.
        level.Add("CCompositeItemState", "Composite Item States_first", {}, composite);
        level.Add("CItem", "Plain");
        level.Condition("CItemIsCompletedCondition", "Target", "Target", composite);
        level.Condition("CItemIsCompletedCondition", "InHand", "Target", nullptr);
        level.Condition("CItemIsCompletedCondition", "InHandReversed", "Target", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto composite = game.In<zk::CItem>("Composite");
    ASSERT_EQ(composite->GetType(), zk::EItemType::Composite);
    EXPECT_FALSE(game.Fulfilled("Target"));
    composite->CompleteCompositeItem(false);
    EXPECT_TRUE(game.Fulfilled("Target"));
    // With an empty hand the test cannot be made.
    EXPECT_EQ(game.Answers({"InHand", "InHandReversed"}), "00");
    auto inventory = game.In<zk::CInventory>("Inventory");
    auto plain = game.In<zk::CItem>("Plain");
    inventory->AddItem(plain);
    inventory->TakeItemFromBar(plain, 0);
    EXPECT_EQ(game.Answers({"InHand", "InHandReversed"}), "10");
    inventory->DropSelectedWithoutReturn();
    game.Delete("Composite");
    EXPECT_FALSE(game.Fulfilled("Target")) << "a deleted target and an empty hand";
}

TEST(ItemConditions, TheHeldSecondSystemItemMustBeOfTheDefinition) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr lamp = level.Add("CItemV2Def", "Lamp", {{"Item Name", "Lamp"}});
        zk::HierarchyObjectPtr rope = level.Add("CItemV2Def", "Rope", {{"Item Name", "Rope"}});
        level.Condition("CIsItemPickedV2Condition", "HoldsLamp", "Item Definition", lamp);
        level.Condition("CIsItemPickedV2Condition", "HoldsLampReversed", "Item Definition", lamp, true);
        level.Condition("CIsItemPickedV2Condition", "HoldsRope", "Item Definition", rope);
        ScSet(level.Condition("CIsItemPickedV2Condition", "NotGpa", "Item Definition", nullptr), "Not GPA", "1");
    });
    ASSERT_TRUE(game.Entered());
    const std::vector<std::string> asked = {"HoldsLamp", "HoldsLampReversed", "HoldsRope"};
    EXPECT_EQ(game.Answers(asked), "000") << "nothing held, whatever Reverse says";
    std::shared_ptr<zk::CItemV2Instance> lamp = game.In<zk::CItemV2Def>("Lamp")->CreateInstance();
    ASSERT_TRUE(lamp);
    lamp->Select();
    ASSERT_EQ(zk::CItemV2Instance::GetHeldInstance(), lamp);
    EXPECT_EQ(game.Answers(asked), "100");
    EXPECT_EQ(game.Status("HoldsLamp"), 1);
    EXPECT_EQ(game.Status("HoldsLampReversed"), 0);
    EXPECT_EQ(game.Status("NotGpa"), 2);
    lamp->Deselect();
    EXPECT_EQ(game.Answers(asked), "000");
    zk::DestroyItemV2Instance(lamp);
}

// ---- Scene progress conditions ----

TEST(SceneProgressConditions, AHiddenObjectSceneIsPassedOnlyWhenCompleteAndNotBeingPlayed) {
    ScGame game([](ScLevel& level) {
        level.Add("CHOInventory", "HoInventory");
        zk::HierarchyObjectPtr done =
            level.Add("CHOInstance", "Done", {{"FoundItems", "3"}, {"RealHoItemsToFound", "3"}});
        zk::HierarchyObjectPtr short_ =
            level.Add("CHOInstance", "Short", {{"FoundItems", "2"}, {"RealHoItemsToFound", "3"}});
        level.Add("CHOItemBase", "Found", {{"Item found", "1"}, {"InstanceOwner", ScGuid(done)}});
        level.Add("CHOItemBase", "Elsewhere", {{"Item found", "1"}, {"InstanceOwner", ScGuid(short_)}});
        level.Add("CHOItemBase", "Missing", {{"InstanceOwner", ScGuid(done)}});
        level.Condition("CHOPassedCondition", "DonePassed", "Ho instance", done);
        level.Condition("CHOPassedCondition", "ShortPassed", "Ho instance", short_);
        level.Condition("CHOPassedCondition", "UnsetPassed", "Ho instance", nullptr, true);
        for (const char* item : {"Found", "Elsewhere", "Missing"}) {
            level.Condition("CIsHoItemCollectedCondition", std::string("Collected") + item, "Target", nullptr);
            level.Condition("CIsHoItemOnTheListCondition", std::string("Listed") + item, "Target", nullptr);
        }
        level.Condition("CIsHoItemCollectedCondition", "CollectedReversed", "Target", nullptr, true);
        level.Condition("CIsHoItemOnTheListCondition", "ListedUnsetReversed", "Target", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    // Links to the items, set on the loaded conditions (asked when evaluated).
    for (const char* item : {"Found", "Elsewhere", "Missing"}) {
        const std::string guid = ScGuid(FindNamed(game.Game().Current(), item));
        ASSERT_TRUE(ScSet(FindNamed(game.Game().Current(), std::string("Collected") + item), "Target", guid));
        ASSERT_TRUE(ScSet(FindNamed(game.Game().Current(), std::string("Listed") + item), "Target", guid));
    }
    ASSERT_TRUE(ScSet(FindNamed(game.Game().Current(), "CollectedReversed"), "Target",
                      ScGuid(FindNamed(game.Game().Current(), "Found"))));
    const std::vector<std::string> items = {"CollectedFound", "CollectedElsewhere", "CollectedMissing",
                                            "ListedFound",    "ListedElsewhere",    "ListedMissing"};
    {
        zk::TestSupport::LogCapture log;
        EXPECT_EQ(game.Answers({"DonePassed", "ShortPassed"}), "10") << "no scene runs; found items fall short";
        EXPECT_EQ(game.Answers(items), "000000") << "no active hidden-object inventory";
        EXPECT_TRUE(game.Fulfilled("CollectedReversed")) << "a plain false, reversed";
        // Three items and the reversed condition, each asked once.
        EXPECT_EQ(log.Count("CIsHoItemCollectedCondition used when there is no active HO Instance."), 4u);
        EXPECT_EQ(log.Count("CIsHoItemOnTheListCondition used when there is no active HO Instance."), 3u);
    }
    auto done = game.In<zk::CHOInstance>("Done");
    // A complete scene does not start: it runs with its last find still to
    // come, and the find lands while it runs.
    done->m_FoundItems = 2;
    done->StartHoGame();
    done->m_FoundItems = 3;
    ASSERT_EQ(zk::CHOInventory::GetActiveInventory(), game.In<zk::CHOInventory>("HoInventory"));
    EXPECT_EQ(game.Answers({"DonePassed", "ShortPassed"}), "00") << "the running scene is never passed";
    EXPECT_EQ(game.Answers(items), "110101") << "found anywhere; on the running scene's list, found or not";
    EXPECT_FALSE(game.Fulfilled("CollectedReversed"));
    EXPECT_TRUE(game.Fulfilled("ListedUnsetReversed")) << "an unset item is a plain false";
    done->StopHoGame();
    game.In<zk::CHOInstance>("Short")->StartHoGame();
    EXPECT_EQ(game.Answers({"DonePassed", "ShortPassed"}), "10") << "another scene runs";
    EXPECT_EQ(game.Answers({"ListedFound", "ListedElsewhere"}), "01");

    zk::TestSupport::LogCapture log;
    EXPECT_FALSE(game.Fulfilled("UnsetPassed"));
    EXPECT_FALSE(game.Fulfilled("UnsetPassed"));
    EXPECT_EQ(log.Count("Target not set in HOPassedCondition!"), 2u);
    game.Delete("Found");
    EXPECT_EQ(game.Answers({"CollectedFound", "ListedFound"}), "00") << "a deleted item";
}

TEST(SceneProgressConditions, MinigameZoomAndCutsceneConditionsReadTheirTargets) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr minigame = level.Add("CBaseMinigame", "Minigame");
        zk::HierarchyObjectPtr zoom = level.Add("CZoomContent", "Zoom", {{"Visible", "0"}});
        zk::HierarchyObjectPtr cutscene = level.Add("CCutsceneInvoker", "Cutscene", {{"Visible", "0"}});
        level.Condition("CMinigamePassedCondition", "Passed", "Minigame", minigame);
        level.Condition("CZoomCurrentlyOpenCondition", "Open", "Zoom", zoom);
        level.Condition("CZoomFinishedCondition", "Finished", "Zoom", zoom);
        level.Condition("CZoomShownCondition", "Shown", "Zoom", zoom);
        level.Condition("CCutscenePlayedCondition", "Played", "Cutscene", cutscene);
        level.Condition("CMinigamePassedCondition", "UnsetPassed", "Minigame", nullptr, true);
        level.Condition("CZoomCurrentlyOpenCondition", "UnsetOpen", "Zoom", nullptr, true);
        level.Condition("CZoomFinishedCondition", "UnsetFinished", "Zoom", nullptr, true);
        level.Condition("CZoomShownCondition", "UnsetShown", "Zoom", nullptr, true);
        level.Condition("CCutscenePlayedCondition", "UnsetPlayed", "Cutscene", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    const std::vector<std::string> asked = {"Passed", "Open", "Finished", "Shown", "Played"};
    EXPECT_EQ(game.Answers(asked), "00000");
    game.In<zk::CBaseMinigame>("Minigame")->m_Finished = true;
    auto zoom = game.In<zk::CZoomContent>("Zoom");
    zoom->m_ExpiredCounter = 0;
    EXPECT_EQ(game.Answers(asked), "10100") << "finished while closed";
    zoom->SetAssumedOpen(true);
    EXPECT_EQ(game.Answers(asked), "11100") << "a hint search marks the closed zoom open";
    zoom->SetAssumedOpen(false);
    zoom->m_ExpiredCounter = 2;
    zoom->SetVisible(true);
    zoom->FindProperty("Shown", std::string())->SetBool(true);
    EXPECT_EQ(game.Answers(asked), "11010");
    game.In<zk::CCutsceneInvoker>("Cutscene")->PlayCutscene();
    EXPECT_TRUE(game.Fulfilled("Played")) << "from the moment the invoker is told to play";
    // Unset targets give up, reversed or not.
    EXPECT_EQ(game.Answers({"UnsetPassed", "UnsetOpen", "UnsetFinished", "UnsetShown", "UnsetPlayed"}), "00000");
    for (const char* name : {"Minigame", "Zoom", "Cutscene"}) game.Delete(name);
    EXPECT_EQ(game.Answers(asked), "00000") << "deleted targets";
}

TEST(SceneProgressConditions, ALocationIsVisitedOnceItsMapWasEnteredAndUnloadedOnesGiveUp) {
    ScGame game([](ScLevel& level) {
        level.Add("CIsLocationVisitedCondition", "Level1Visited");
        level.Add("CIsLocationVisitedCondition", "Level2Visited");
        level.Add("CIsLocationVisitedCondition", "Level2VisitedReversed", {{"Reverse", "1"}});
        level.Add("CIsLocationVisitedCondition", "LooseVisited");
        level.Add("CIsLocationVisitedCondition", "LooseVisitedReversed", {{"Reverse", "1"}});
        level.Add("CIsLocationVisitedCondition", "UnsetReversed", {{"Reverse", "1"}});
    });
    ASSERT_TRUE(game.Entered());
    // A location node the project gets while it runs: no map is loaded for it.
    std::shared_ptr<zk::CHierarchy> projectMap = game.Game().project->GetOwnerHierarchy();
    ASSERT_TRUE(projectMap);
    zk::HierarchyObjectPtr loose = projectMap->CreateObject(zk::CProject_Location::GetStaticTypeInfo(), "Loose",
                                                            game.Game().project->GetObjectSelf());
    ASSERT_TRUE(loose);
    for (const char* condition : {"LooseVisited", "LooseVisitedReversed"})
        ASSERT_TRUE(ScSet(FindNamed(game.Game().Current(), condition), "Location", ScGuid(loose)));
    // The content's location nodes live in the project file: linked on the
    // loaded conditions by the nodes' identities.
    for (const auto& [condition, node] : std::vector<std::pair<std::string, std::string>>{
             {"Level1Visited", "Level1"}, {"Level2Visited", "Level2"}, {"Level2VisitedReversed", "Level2"}}) {
        auto location = game.Game().Node(node);
        ASSERT_TRUE(location) << node;
        ASSERT_TRUE(ScSet(FindNamed(game.Game().Current(), condition), "Location", ScGuid(location->GetObjectSelf())));
    }
    ASSERT_TRUE(game.Game().project->GetHierarchyForNode(game.Game().Node("Level2").get()));
    ASSERT_FALSE(game.Game().project->GetHierarchyForNode(
        static_cast<zk::CProject_Hierarchy*>(zk::CHierarchyObject::From(loose))));
    EXPECT_EQ(game.Answers({"Level1Visited", "Level2Visited", "Level2VisitedReversed"}), "101")
        << "Level2's map is loaded and was never entered";
    EXPECT_EQ(game.Answers({"LooseVisited", "LooseVisitedReversed", "UnsetReversed"}), "000")
        << "no map was loaded for Loose: not visited, nor not visited";
}

// ---- Diary, tutorial and collectible conditions ----

TEST(DiaryConditions, TheDiaryAndItsTabsAreOpenWhileShownAboveTheAlphaThreshold) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr diary = level.Add("CDiary", "Diary");
        zk::HierarchyObjectPtr tab = level.Add("CDiaryTab", "Tab", {}, diary);
        zk::HierarchyObjectPtr stray = level.Add("CDiaryTab", "Stray");
        level.Condition("CIsDiaryOpenCondition", "Open", "Diary", diary);
        level.Condition("CIsDiaryTabOpenCondition", "TabOpen", "Diary Tab", tab);
        level.Condition("CIsDiaryTabOpenCondition", "StrayOpen", "Diary Tab", stray);
        level.Condition("CIsDiaryOpenCondition", "UnsetReversed", "Diary", nullptr, true);
        level.Condition("CIsDiaryTabOpenCondition", "UnsetTabReversed", "Diary Tab", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto diary = game.In<zk::CDiary>("Diary");
    auto tab = game.In<zk::CDiaryTab>("Tab");
    struct SCase {
        bool diaryVisible;
        float alpha;
        bool tabVisible;
        const char* answers;  // Open, TabOpen, StrayOpen
    };
    const std::vector<SCase> cases = {
        {true, 1.0f, true, "110"},  {true, 0.01f, true, "000"}, {true, 0.02f, true, "110"},
        {false, 1.0f, true, "000"}, {true, 1.0f, false, "100"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        diary->SetVisible(cases[i].diaryVisible);
        zk::color colour;
        colour.a = cases[i].alpha;
        diary->SetColor(colour);
        tab->SetVisible(cases[i].tabVisible);
        EXPECT_EQ(game.Answers({"Open", "TabOpen", "StrayOpen"}), cases[i].answers);
    }
    EXPECT_EQ(game.Answers({"UnsetReversed", "UnsetTabReversed"}), "11") << "plain false, reversed";
    game.Delete("Diary");
    EXPECT_EQ(game.Answers({"Open", "TabOpen"}), "00") << "deleted diary and tab";
}

TEST(DiaryConditions, TheObjectiveStateConditionComparesTheObjectivesState) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr objective = level.Add("CDiaryObjective", "Objective");
        for (int state : {0, 1, 2})
            ScSet(level.Condition("CObjectiveStateCondition", "State" + std::to_string(state), "Target", objective),
                  "Objective state", std::to_string(state));
        level.Condition("CObjectiveStateCondition", "UnsetReversed", "Target", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto objective = game.In<zk::CDiaryObjective>("Objective");
    EXPECT_EQ(game.Answers({"State0", "State1", "State2"}), "100") << "not yet given";
    objective->SetState(zk::CDiaryObjective::kStateGiven);
    EXPECT_EQ(game.Answers({"State0", "State1", "State2"}), "010");
    objective->SetState(zk::CDiaryObjective::kStateCompleted);
    EXPECT_EQ(game.Answers({"State0", "State1", "State2"}), "001") << "state 1 no longer holds once completed";
    EXPECT_FALSE(game.Fulfilled("UnsetReversed")) << "the objective test gives up";
    game.Delete("Objective");
    EXPECT_EQ(game.Answers({"State0", "State1", "State2"}), "000");
}

TEST(TutorialConditions, ActiveWhileShownAndFinishedWhenClosedAsFinished) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr tutorial = level.Add("CTutorialObject", "Tutorial", {{"Visible", "0"}});
        // It waits: its activation condition (a check box never named) never holds.
        level.Add("CIsCheckboxCheckedCondition", "Activate Conditions_Never", {}, tutorial);
        level.Condition("CIsTutorialActiveCondition", "Active", "Tutorial", tutorial);
        level.Condition("CIsTutorialFinishedCondition", "Finished", "Tutorial", tutorial);
        level.Condition("CIsTutorialActiveCondition", "UnsetActiveReversed", "Tutorial", nullptr, true);
        level.Condition("CIsTutorialFinishedCondition", "UnsetFinishedReversed", "Tutorial", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto tutorial = game.In<zk::CTutorialObject>("Tutorial");
    EXPECT_EQ(game.Answers({"Active", "Finished"}), "00");
    tutorial->SetVisible(true);
    EXPECT_EQ(game.Answers({"Active", "Finished"}), "10");
    tutorial->SetVisible(false);
    tutorial->m_TutorialFinished = true;
    EXPECT_EQ(game.Answers({"Active", "Finished"}), "01");
    EXPECT_EQ(game.Answers({"UnsetActiveReversed", "UnsetFinishedReversed"}), "11");
    game.Delete("Tutorial");
    EXPECT_EQ(game.Answers({"Active", "Finished"}), "00");
}

TEST(TutorialConditions, ASkippedGroupCountsOnlyWhileAPlayerIsActive) {
    ScGame game(
        [](ScLevel& level) {
            level.Add("CIsTutorialGroupSkippedCondition", "Hints", {{"Tutorial Group", "Hints"}});
            level.Add("CIsTutorialGroupSkippedCondition", "HintsReversed",
                      {{"Tutorial Group", "Hints"}, {"Reverse", "1"}});
            level.Add("CIsTutorialGroupSkippedCondition", "Other", {{"Tutorial Group", "Other"}});
        },
        ScOptions{true});
    ASSERT_TRUE(game.Entered());
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> alice = manager->GetActiveProfile();
    ASSERT_TRUE(alice);
    EXPECT_EQ(game.Answers({"Hints", "HintsReversed", "Other"}), "010");
    alice->SkipTutorialGroup("Hints");
    EXPECT_EQ(game.Answers({"Hints", "HintsReversed", "Other"}), "100");
    manager->SetActiveProfile(nullptr);
    EXPECT_EQ(game.Answers({"Hints", "HintsReversed", "Other"}), "010") << "no player: false, reversed fulfilled";
    manager->SetActiveProfile(alice);
    EXPECT_TRUE(game.Fulfilled("Hints"));
}

struct SGroupCase {
    bool tutorialGroups;
    const char* group;
    const char* problem;  // "" when it validates
};

TEST(TutorialConditions, ValidationReportsGroupsTheProjectDoesNotDefine) {
    const std::vector<SGroupCase> cases = {
        {false, "", ""},
        {false, "DEFAULT", ""},
        {false, "Hints", "Undefined Tutorial Group - Project is not using Tutorial Groups!"},
        {false, "default", "Undefined Tutorial Group - Project is not using Tutorial Groups!"},
        {true, "Hints", ""},
        {true, "DEFAULT", ""},
        {true, "hints", "Undefined Tutorial Group!"},
        {true, "", "Undefined Tutorial Group!"},
    };
    for (bool groups : {false, true}) {
        SCOPED_TRACE(groups ? "with tutorial groups" : "without tutorial groups");
        ScGame game(
            [&cases, groups](ScLevel& level) {
                for (size_t i = 0; i < cases.size(); ++i)
                    if (cases[i].tutorialGroups == groups)
                        level.Add("CIsTutorialGroupSkippedCondition", "Group" + std::to_string(i),
                                  {{"Tutorial Group", cases[i].group}});
            },
            ScOptions{groups});
        ASSERT_TRUE(game.Entered());
        for (size_t i = 0; i < cases.size(); ++i) {
            if (cases[i].tutorialGroups != groups) continue;
            SCOPED_TRACE(cases[i].group);
            auto condition = game.In<zk::CIsTutorialGroupSkippedCondition>("Group" + std::to_string(i));
            zk::TestSupport::LogCapture log;
            const bool valid = condition->Validate(condition->GetObjectSelf());
            const std::string problem = cases[i].problem;
            EXPECT_EQ(valid, problem.empty());
            EXPECT_EQ(condition->FindTutorialGroupProblem(), problem);
            if (problem.empty()) {
                EXPECT_TRUE(log.Messages('e').empty());
                continue;
            }
            const std::string reason = condition->GetPath() + " reason: In property Tutorial Group";
            EXPECT_EQ(log.Messages('e'),
                      (std::vector<std::string>{problem + ": " + reason + " (" +
                                                zk::MORL_GUID::ToString(*condition->GetGuid()) + ")"}));
        }
    }
}

TEST(CollectibleConditions, ACollectibleIsCollectedAtAProgressOfExactlyOne) {
    ScGame game([](ScLevel& level) {
        zk::HierarchyObjectPtr coin = level.Add("CCollectible", "Coin");
        level.Condition("CIsCollectibleCollectedCondition", "Collected", "Target Collectible", coin);
        level.Condition("CIsCollectibleCollectedCondition", "UnsetReversed", "Target Collectible", nullptr, true);
    });
    ASSERT_TRUE(game.Entered());
    auto coin = game.In<zk::CCollectible>("Coin");
    for (const auto& [progress, collected] :
         std::vector<std::pair<float, bool>>{{0.0f, false}, {0.999f, false}, {1.0f, true}}) {
        coin->m_Progress = progress;
        EXPECT_EQ(game.Fulfilled("Collected"), collected) << progress;
    }
    EXPECT_TRUE(game.Fulfilled("UnsetReversed"));
    game.Delete("Coin");
    EXPECT_FALSE(game.Fulfilled("Collected"));
}

}  // namespace
}  // namespace projecttest

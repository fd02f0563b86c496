// The interactive hidden-object actions on a real IHOS scene and inventory
// in a played location: starting an instance (once, only with an
// inventory, and only when its conditions hold), which gives the inventory
// its generated list filled from the scene's pickups; a start the inventory
// refuses, which changes nothing; finishing the scene directly or through
// the inventory, which drops the list, with the scene's and the
// inventory's event lists heard in order and the game events reported.

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Core/GameObjects/Items/MigReports.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mhatest {
namespace {

using namespace zk;
using projecttest::FileBuilder;
using projecttest::MapGame;
using projecttest::MapGameLayout;
using projecttest::TriggerLog;
using Lines = std::vector<std::string>;

// The event lists of the scene and the inventory, each holding one action
// whose "OnFired" tells that the list ran.
const char* const kIhosEventActions[] = {"OnStarted_Heard", "OnFinishing_Heard", "OnFinished_Heard",
                                         "OnInstanceStart_Heard", "OnInstanceFinish_Heard"};
const char* const kIhosHolderActions[] = {"OnTest_Start",   "OnTest_StartNothing", "OnOther_Scene", "OnOther_Inv",
                                          "OnOther_Holder", "OnOther_Nothing",     "StartSecond"};

struct SIhosCave {
    bool inventory = true;
    // The scene's only start condition checks the custom condition "Ready"
    // (when linked) or nothing.
    bool conditionLinked = true;
};

HierarchyObjectPtr IhosAdd(FileBuilder& map, const std::string& className, const std::string& name,
                           const HierarchyObjectPtr& parent) {
    const ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    HierarchyObjectPtr made = type ? map.Get()->CreateObject(type, name, parent) : nullptr;
    EXPECT_TRUE(made) << className << " " << name;
    return made;
}

void IhosSet(const HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    std::shared_ptr<IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

void IhosLink(const HierarchyObjectPtr& object, const std::string& field, const HierarchyObjectPtr& target) {
    CHierarchyObject* held = CHierarchyObject::From(target);
    ASSERT_TRUE(held) << field;
    IhosSet(object, field, MORL_GUID::ToString(*held->GetGuid()));
}

// The listed gem and coin lie in pickups under the scene; the list has
// three slots, so one stays free.
void IhosAddScene(FileBuilder& map, const HierarchyObjectPtr& parent, const HierarchyObjectPtr& inventory,
                  const SIhosCave& cave) {
    HierarchyObjectPtr scene = IhosAdd(map, "CIHOSInstance", "Scene", parent);
    IhosSet(scene, "Auto Start", "0");
    IhosSet(scene, "Items Count", "3");
    for (const char* item : {"Gem", "Coin"}) {
        HierarchyObjectPtr definition = IhosAdd(map, "CIHOSItemDef", item, parent);
        HierarchyObjectPtr pickup = IhosAdd(map, "CItemV2Pickup", std::string(item) + "Pickup", scene);
        IhosLink(pickup, "Definition", definition);
        IhosSet(pickup, "Pickups Count", "1");
    }
    HierarchyObjectPtr check = IhosAdd(map, "CCheckCustomCondition", "Conditions_Ready", scene);
    if (cave.conditionLinked) IhosLink(check, "Target", IhosAdd(map, "CCustomCondition", "Ready", parent));
    for (const char* name : kIhosEventActions) {
        const bool onInventory = std::string(name).rfind("OnInstance", 0) == 0;
        if (onInventory && !inventory) continue;
        IhosAdd(map, "CLogDebugInfoAction", name, onInventory ? inventory : scene);
    }
    // A second scene, which the inventory cannot run beside the first.
    HierarchyObjectPtr second = IhosAdd(map, "CIHOSInstance", "Second", parent);
    IhosSet(second, "Auto Start", "0");
}

// Under "Holder": a start ("OnTest") and finishes of the scene ("OnOther_A"),
// the inventory ("OnOther_B") or the holder itself ("OnOther_C"), and a
// start of the second scene fired on its own ("StartSecond").
void IhosAddHolder(FileBuilder& map, const HierarchyObjectPtr& parent, const HierarchyObjectPtr& inventory) {
    const HierarchyObjectPtr scene = projecttest::FindNamed(map.Get(), "Scene");
    const HierarchyObjectPtr second = projecttest::FindNamed(map.Get(), "Second");
    HierarchyObjectPtr holder = IhosAdd(map, "CMhaHolder", "Holder", parent);
    IhosLink(IhosAdd(map, "CStartIHOSInstanceAction", "OnTest_Start", holder), "Instance", scene);
    IhosAdd(map, "CStartIHOSInstanceAction", "OnTest_StartNothing", holder);
    IhosLink(IhosAdd(map, "CFinishIHOSInstanceAction", "OnOther_Scene", holder), "Instance", scene);
    if (inventory) IhosLink(IhosAdd(map, "CFinishIHOSInstanceAction", "OnOther_Inv", holder), "Instance", inventory);
    IhosLink(IhosAdd(map, "CFinishIHOSInstanceAction", "OnOther_Holder", holder), "Instance", holder);
    IhosAdd(map, "CFinishIHOSInstanceAction", "OnOther_Nothing", holder);
    IhosLink(IhosAdd(map, "CStartIHOSInstanceAction", "StartSecond", holder), "Instance", second);
}

// The location "Cave": an IHOS inventory 400 x 100 along the bottom (unless
// left out), the scenes and the holder.
void IhosLayOutCave(MapGameLayout& layout, const SIhosCave& cave) {
    layout.content->m_StartupHierarchy = layout.Location("Cave", "cave.morlmap");
    FileBuilder map;
    auto view = projecttest::AddShownScene(map, "CaveScene");
    ASSERT_TRUE(view);
    const HierarchyObjectPtr top = view->GetObjectSelf();
    HierarchyObjectPtr inventory;
    if (cave.inventory) {
        inventory = IhosAdd(map, "CIHOSInventory", "IHOS Inventory", top);
        IhosSet(inventory, "Transformation.Position", "312:668");
        IhosSet(inventory, "Width", "400");
        IhosSet(inventory, "Height", "100");
    }
    IhosAddScene(map, top, inventory, cave);
    IhosAddHolder(map, top, inventory);
    map.Save(layout.folder, "cave.morlmap");
}

class IhosCave : public MapGame {
public:
    explicit IhosCave(SIhosCave cave = {}) : MapGame([cave](MapGameLayout& layout) { IhosLayOutCave(layout, cave); }) {
        entered = static_cast<bool>(Enter("Cave"));
        scene = In<CIHOSInstance>("Scene");
        second = In<CIHOSInstance>("Second");
        inventory = In<CIHOSInventory>("IHOS Inventory");
        holder = In<CMhaHolder>("Holder");
        for (const char* name : kIhosEventActions)
            if (auto action = In<CHierarchyObject>(name)) listening &= heard.Listen(action, {"OnFired"});
        for (const char* name : kIhosHolderActions)
            if (auto action = In<CHierarchyObject>(name)) listening &= heard.Listen(action, {"OnFired"});
    }
    bool Ready(bool withInventory = true) const {
        return entered && listening && scene && second && holder && (inventory != nullptr) == withInventory;
    }
    bool Fire(const std::string& event) { return holder->FireActions(event); }
    // The definitions the list's slots wait for, by name ("-" for none).
    Lines ListDefinitions() const {
        Lines names;
        std::shared_ptr<CItemInvSlotsLayout> list = inventory ? inventory->GetSlotLayout() : nullptr;
        if (!list) return names;
        for (const reference_ptr<CItemV2Owner>& entry : list->GetSlots()) {
            auto slot = rtti_pointer_cast<CIHOSItemSlot>(entry.lock());
            std::shared_ptr<CIHOSItemDef> definition = slot ? slot->GetDefinition() : nullptr;
            names.push_back(definition ? definition->GetName() : "-");
        }
        return names;
    }

    bool entered = false;
    bool listening = true;
    std::shared_ptr<CIHOSInstance> scene;
    std::shared_ptr<CIHOSInstance> second;
    std::shared_ptr<CIHOSInventory> inventory;
    std::shared_ptr<CMhaHolder> holder;
    TriggerLog heard;
};

TEST(IHOSActions, StartRunsTheSceneInTheInventoryOnce) {
    IhosCave cave;
    // Installed once the game's engine root is up, which brings its own.
    migtest::MigRecordedReports reports;
    ASSERT_TRUE(cave.Ready());
    EXPECT_FALSE(cave.scene->IsRunning()) << "\"Auto Start\" is off";
    EXPECT_FALSE(cave.inventory->GetSlotLayout()) << "no list before a start";
    cave.heard.Clear();
    reports.Clear();

    EXPECT_TRUE(cave.Fire("OnTest"));
    EXPECT_TRUE(cave.scene->IsRunning());
    EXPECT_TRUE(cave.scene->IsIHOSEnabled());
    EXPECT_EQ(cave.inventory->GetCurrentInstance(), cave.scene);
    EXPECT_TRUE(cave.inventory->IsVisible());
    EXPECT_EQ(CIHOSInstance::GetRunningInstances(), std::vector<std::shared_ptr<CIHOSInstance>>{cave.scene});
    EXPECT_EQ(cave.heard.Heard(),
              (Lines{"OnInstanceStart_Heard.OnFired", "OnStarted_Heard.OnFired", "OnTest_Start.OnFired"}))
        << "the empty reference starts nothing";
    EXPECT_EQ(reports.Events(), Lines{"startihos|" + cave.scene->GetPath()});
    // The list: a generated IHOS layout under the inventory, one slot per
    // "Items Count", filled in pickup order from the scene's listed items.
    std::shared_ptr<CItemInvSlotsLayout> list = cave.inventory->GetSlotLayout();
    ASSERT_TRUE(list);
    EXPECT_TRUE(rtti_pointer_cast<CIHOSSlotsLayout>(list->GetSelf()));
    EXPECT_EQ(list->GetName(), "__Layout");
    EXPECT_EQ(list->GetParentRaw(), cave.inventory.get());
    EXPECT_EQ(cave.ListDefinitions(), (Lines{"Gem", "Coin", "-"}));

    // A running scene does not start again.
    cave.heard.Clear();
    EXPECT_FALSE(cave.Fire("OnTest"));
    EXPECT_TRUE(cave.heard.Heard().empty());
    EXPECT_EQ(cave.inventory->GetSlotLayout(), list) << "the same list";
    EXPECT_EQ(reports.Events().size(), 1u);
}

TEST(IHOSActions, WithoutAnInventoryTheSceneDoesNotStart) {
    IhosCave cave(SIhosCave{.inventory = false});
    ASSERT_TRUE(cave.Ready(false));
    ASSERT_FALSE(CItemV2Inventory::GetInstance(CItemV2Inventory::kIHOSKind));
    cave.heard.Clear();
    EXPECT_FALSE(cave.Fire("OnTest"));
    EXPECT_FALSE(cave.scene->IsRunning());
    EXPECT_FALSE(cave.scene->IsIHOSEnabled());
    EXPECT_FALSE(CIHOSInstance::IsAnyInstanceRunning());
    EXPECT_TRUE(cave.heard.Heard().empty());
}

// While the inventory runs the scene, it refuses the second one: the start
// answers false, the second scene does not run and is not listed as
// running, and keeps "IHOS Enabled" so that its next entry tries again.
TEST(IHOSActions, AStartTheInventoryRefusesChangesNothing) {
    IhosCave cave;
    ASSERT_TRUE(cave.Ready());
    ASSERT_TRUE(cave.Fire("OnTest"));
    std::shared_ptr<CItemInvSlotsLayout> list = cave.inventory->GetSlotLayout();
    const Lines filled = cave.ListDefinitions();
    cave.heard.Clear();

    EXPECT_TRUE(cave.second->CheckStartConditions()) << "nothing holds it back but the inventory";
    std::shared_ptr<CActionLogic> startSecond = cave.In<CActionLogic>("StartSecond");
    ASSERT_TRUE(startSecond);
    EXPECT_FALSE(startSecond->FireAction());
    EXPECT_FALSE(cave.second->IsRunning());
    EXPECT_TRUE(cave.second->IsIHOSEnabled());
    EXPECT_FALSE(cave.second->IsFinished());
    EXPECT_EQ(CIHOSInstance::GetRunningInstances(), std::vector<std::shared_ptr<CIHOSInstance>>{cave.scene});
    EXPECT_EQ(cave.inventory->GetCurrentInstance(), cave.scene);
    EXPECT_EQ(cave.inventory->GetSlotLayout(), list);
    EXPECT_EQ(cave.ListDefinitions(), filled);
    EXPECT_TRUE(cave.heard.Heard().empty()) << "no event fires";
}

TEST(IHOSActions, FinishingTheSceneEndsItOnceWithItsEvents) {
    IhosCave cave;
    // Installed once the game's engine root is up, which brings its own.
    migtest::MigRecordedReports reports;
    ASSERT_TRUE(cave.Ready());
    ASSERT_TRUE(cave.Fire("OnTest"));
    std::weak_ptr<CItemInvSlotsLayout> list = cave.inventory->GetSlotLayout();
    ASSERT_TRUE(list.lock());
    cave.heard.Clear();
    reports.Clear();

    // The scene finishes through its own action; the inventory's finish
    // then finds no current instance and the holder and nothing refuse.
    EXPECT_TRUE(cave.Fire("OnOther"));
    EXPECT_TRUE(cave.scene->IsFinished());
    EXPECT_FALSE(cave.scene->IsRunning());
    EXPECT_FALSE(cave.scene->IsIHOSEnabled());
    EXPECT_FALSE(cave.scene->m_AutoStart);
    EXPECT_FALSE(cave.inventory->GetCurrentInstance());
    EXPECT_FALSE(cave.inventory->IsVisible());
    EXPECT_FALSE(cave.inventory->GetSlotLayout()) << "the list is dropped";
    EXPECT_FALSE(CIHOSInstance::IsAnyInstanceRunning());
    EXPECT_EQ(cave.heard.Heard(), (Lines{"OnInstanceFinish_Heard.OnFired", "OnFinishing_Heard.OnFired",
                                         "OnFinished_Heard.OnFired", "OnOther_Scene.OnFired", "OnOther_Inv.OnFired"}));
    ASSERT_EQ(reports.Events().size(), 1u);
    EXPECT_EQ(reports.Events()[0].rfind("finishihos|" + cave.scene->GetPath() + "|", 0), 0u) << reports.Events()[0];
    cave.Frames(2);
    EXPECT_TRUE(list.expired()) << "removed with the frame's deferred removals";

    // A finished scene never starts again and does not finish twice.
    cave.heard.Clear();
    EXPECT_FALSE(cave.Fire("OnTest"));
    EXPECT_TRUE(cave.Fire("OnOther"));
    EXPECT_EQ(cave.heard.Heard(), (Lines{"OnOther_Scene.OnFired", "OnOther_Inv.OnFired"}));
    EXPECT_EQ(reports.Events().size(), 1u);
}

TEST(IHOSActions, FinishingTheInventoryEndsItsCurrentScene) {
    IhosCave cave;
    ASSERT_TRUE(cave.Ready());
    ASSERT_TRUE(cave.Fire("OnTest"));
    cave.heard.Clear();
    ASSERT_TRUE(cave.In<CActionLogic>("OnOther_Inv")->FireAction());
    EXPECT_TRUE(cave.scene->IsFinished());
    EXPECT_FALSE(cave.inventory->GetSlotLayout());
    EXPECT_EQ(cave.heard.Heard(), (Lines{"OnFinishing_Heard.OnFired", "OnFinished_Heard.OnFired",
                                         "OnInstanceFinish_Heard.OnFired", "OnOther_Inv.OnFired"}));
}

TEST(IHOSActions, AStartWaitsForItsConditions) {
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "holds" : "fails");
        IhosCave cave(SIhosCave{.conditionLinked = holds});
        ASSERT_TRUE(cave.Ready());
        EXPECT_EQ(cave.scene->CheckStartConditions(), holds);
        EXPECT_EQ(cave.Fire("OnTest"), holds);
        EXPECT_EQ(cave.scene->IsRunning(), holds);
        EXPECT_EQ(cave.scene->IsIHOSEnabled(), holds);
        EXPECT_EQ(static_cast<bool>(cave.inventory->GetSlotLayout()), holds);
    }
}

}  // namespace
}  // namespace mhatest

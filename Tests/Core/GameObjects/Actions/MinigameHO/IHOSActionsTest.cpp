// The interactive hidden-object actions on a real IHOS scene and inventory
// loaded from a written map: starting an instance (once, and only with an
// inventory), finishing it directly or through the inventory, with the
// scene's and the inventory's event lists heard in order.

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mhatest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using projecttest::TriggerLog;
using Lines = std::vector<std::string>;

// The event lists of the scene and the inventory, each holding one action
// whose "OnFired" tells that the list ran.
const char* const kEventActions[] = {"OnStarted_Heard", "OnFinishing_Heard", "OnFinished_Heard",
                                     "OnInstanceStart_Heard", "OnInstanceFinish_Heard"};

// An IHOS inventory (unless withoutInventory), the instance "Scene", and
// under "Holder": a start ("OnTest") and finishes of the scene ("OnOther_A"),
// the inventory ("OnOther_B") or the holder itself ("OnOther_C").
zk::HierarchyObjectPtr BuildIHOSScene(ActionWorld& world, bool withoutInventory = false) {
    auto inventory = withoutInventory ? nullptr : world.Add("CIHOSInventory", "IHOS Inventory");
    auto scene = world.Add("CIHOSInstance", "Scene");
    for (const char* name : kEventActions) {
        const bool onInventory = std::string(name).rfind("OnInstance", 0) == 0;
        if (onInventory && !inventory) continue;
        world.Add("CLogDebugInfoAction", name, onInventory ? inventory : scene);
    }
    auto holder = world.Add("CMhaHolder", "Holder");
    EXPECT_TRUE(world.Link(world.Add("CStartIHOSInstanceAction", "OnTest_Start", holder), "Instance", scene));
    world.Add("CStartIHOSInstanceAction", "OnTest_StartNothing", holder);
    EXPECT_TRUE(world.Link(world.Add("CFinishIHOSInstanceAction", "OnOther_Scene", holder), "Instance", scene));
    if (inventory)
        EXPECT_TRUE(world.Link(world.Add("CFinishIHOSInstanceAction", "OnOther_Inv", holder), "Instance", inventory));
    EXPECT_TRUE(world.Link(world.Add("CFinishIHOSInstanceAction", "OnOther_Holder", holder), "Instance", holder));
    world.Add("CFinishIHOSInstanceAction", "OnOther_Nothing", holder);
    return scene;
}

bool ListenToAll(const ActionWorld& world, TriggerLog& heard) {
    for (const char* name : kEventActions)
        if (auto action = world.FindAs<CHierarchyObject>(name))
            if (!heard.Listen(action, {"OnFired"})) return false;
    for (const char* name :
         {"OnTest_Start", "OnTest_StartNothing", "OnOther_Scene", "OnOther_Inv", "OnOther_Holder", "OnOther_Nothing"})
        if (auto action = world.FindAs<CHierarchyObject>(name))
            if (!heard.Listen(action, {"OnFired"})) return false;
    return true;
}

TEST(IHOSActions, StartRunsTheSceneInTheInventoryOnce) {
    ActionWorld world;
    BuildIHOSScene(world);
    ASSERT_TRUE(world.SaveAndLoad());
    auto scene = world.FindAs<CIHOSInstance>("Scene");
    auto inventory = world.FindAs<CIHOSInventory>("IHOS Inventory");
    ASSERT_TRUE(scene && inventory);
    TriggerLog heard;
    ASSERT_TRUE(ListenToAll(world, heard));

    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_TRUE(scene->IsRunning());
    EXPECT_TRUE(scene->IsIHOSEnabled());
    EXPECT_EQ(inventory->GetCurrentInstance(), scene);
    EXPECT_TRUE(inventory->IsVisible());
    EXPECT_EQ(heard.Heard(),
              (Lines{"OnInstanceStart_Heard.OnFired", "OnStarted_Heard.OnFired", "OnTest_Start.OnFired"}))
        << "the empty reference starts nothing";

    // A running scene does not start again.
    heard.Clear();
    EXPECT_FALSE(FireOn(world, "Holder", "OnTest"));
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(IHOSActions, WithoutAnInventoryTheSceneDoesNotStart) {
    ActionWorld world;
    BuildIHOSScene(world, true);
    ASSERT_TRUE(world.SaveAndLoad());
    // Inventories of earlier worlds are gone with their hierarchies.
    ASSERT_FALSE(zk::CItemV2Inventory::GetInstance(zk::CItemV2Inventory::kIHOSKind));
    TriggerLog heard;
    ASSERT_TRUE(ListenToAll(world, heard));
    EXPECT_FALSE(FireOn(world, "Holder", "OnTest"));
    EXPECT_FALSE(world.FindAs<CIHOSInstance>("Scene")->IsRunning());
    EXPECT_TRUE(heard.Heard().empty());
}

TEST(IHOSActions, FinishingTheSceneEndsItOnceWithItsEvents) {
    ActionWorld world;
    BuildIHOSScene(world);
    ASSERT_TRUE(world.SaveAndLoad());
    auto scene = world.FindAs<CIHOSInstance>("Scene");
    auto inventory = world.FindAs<CIHOSInventory>("IHOS Inventory");
    ASSERT_TRUE(FireOn(world, "Holder", "OnTest"));
    TriggerLog heard;
    ASSERT_TRUE(ListenToAll(world, heard));

    // The scene finishes through its own action; the inventory's finish
    // then finds no current instance and the holder and nothing refuse.
    EXPECT_TRUE(FireOn(world, "Holder", "OnOther"));
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_FALSE(scene->IsRunning());
    EXPECT_FALSE(scene->IsIHOSEnabled());
    EXPECT_FALSE(scene->m_AutoStart);
    EXPECT_FALSE(inventory->GetCurrentInstance());
    EXPECT_FALSE(inventory->IsVisible());
    EXPECT_EQ(heard.Heard(), (Lines{"OnInstanceFinish_Heard.OnFired", "OnFinishing_Heard.OnFired",
                                    "OnFinished_Heard.OnFired", "OnOther_Scene.OnFired", "OnOther_Inv.OnFired"}));

    // A finished scene never starts again and does not finish twice.
    heard.Clear();
    EXPECT_FALSE(FireOn(world, "Holder", "OnTest"));
    EXPECT_TRUE(FireOn(world, "Holder", "OnOther"));
    EXPECT_EQ(heard.Heard(), (Lines{"OnOther_Scene.OnFired", "OnOther_Inv.OnFired"}));
}

TEST(IHOSActions, FinishingTheInventoryEndsItsCurrentScene) {
    ActionWorld world;
    BuildIHOSScene(world);
    ASSERT_TRUE(world.SaveAndLoad());
    auto scene = world.FindAs<CIHOSInstance>("Scene");
    ASSERT_TRUE(FireOn(world, "Holder", "OnTest"));
    TriggerLog heard;
    ASSERT_TRUE(ListenToAll(world, heard));
    ASSERT_TRUE(world.FindAs<CActionLogic>("OnOther_Inv")->FireAction());
    EXPECT_TRUE(scene->IsFinished());
    EXPECT_EQ(heard.Heard(), (Lines{"OnFinishing_Heard.OnFired", "OnFinished_Heard.OnFired",
                                    "OnInstanceFinish_Heard.OnFired", "OnOther_Inv.OnFired"}));
}

TEST(IHOSActions, AStartWaitsForItsConditions) {
    ActionWorld world;
    const zk::HierarchyObjectPtr scene = BuildIHOSScene(world);
    auto ready = world.Add("CCustomCondition", "Ready");
    // The scene's only start condition checks a custom condition that the
    // second map names and the first does not.
    auto check = world.Add("CCheckCustomCondition", "Conditions_Ready", scene);
    ASSERT_TRUE(check);
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "holds" : "fails");
        if (holds) ASSERT_TRUE(world.Link(check, "Target", ready));
        ASSERT_TRUE(world.SaveAndLoad(holds ? "ready.morlmap" : "waiting.morlmap"));
        auto loaded = world.FindAs<CIHOSInstance>("Scene");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->CheckStartConditions(), holds);
        EXPECT_EQ(FireOn(world, "Holder", "OnTest"), holds);
        EXPECT_EQ(loaded->IsRunning(), holds);
    }
}

}  // namespace
}  // namespace mhatest

// The hidden-object actions on a real HO scene loaded from a written map:
// collecting an item with its three refusals, reporting a misclick to the
// running scene's inventory, and resetting the instances of the action's own
// hierarchy.

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/GameObjects/Actions/MinigameHO/MhaFixtures.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mhatest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using projecttest::TriggerLog;
using Lines = std::vector<std::string>;

// An HO inventory, an instance "Scene" and, owned by it, the item "Teapot"
// (active unless said), with a collect action under "Holder"'s "OnTest".
void BuildHOScene(ActionWorld& world, bool itemActive, bool withTarget) {
    // Wide enough for its label: a layout that fails logs an error.
    auto inventory = world.Add("CHOInventory", "Inventory");
    ASSERT_TRUE(world.Set(inventory, "Width", "1024"));
    ASSERT_TRUE(world.Set(inventory, "Height", "200"));
    auto scene = world.Add("CHOInstance", "Scene");
    auto item = world.Add("CHOItem", "Teapot", scene);
    ASSERT_TRUE(world.Link(item, "InstanceOwner", scene));
    ASSERT_TRUE(world.Set(item, "Item active", itemActive ? "true" : "false"));
    auto holder = world.Add("CMhaHolder", "Holder");
    auto collect = world.Add("CCollectHOItemAction", "OnTest_Collect", holder);
    if (withTarget) ASSERT_TRUE(world.Link(collect, "Target", item));
    world.Add("CReportHOMissclickAction", "OnOther_Miss", holder);
}

// Writes and loads the scene. The written hierarchy lives on beside the
// loaded one, and its inventory, registered first, would be the one the
// loaded scene starts in; it goes, so that, as in a game, the loaded map's
// own inventory runs the scene.
bool LoadHOScene(ActionWorld& world) {
    if (!world.SaveAndLoad()) return false;
    zk::HierarchyObjectPtr root = world.Root();
    zk::HierarchyObjectPtr written = root ? root->FindChild("Inventory") : nullptr;
    auto hierarchy = written ? std::dynamic_pointer_cast<CHierarchy>(written->GetHierarchy()) : nullptr;
    if (!hierarchy) return false;
    hierarchy->DestroyObject(written);
    return true;
}

struct SCollectCase {
    const char* name;
    bool withTarget;
    bool itemActive;
    bool running;
    const char* error;  // the one error line, or null when the item is picked
};

class CollectHOItemTest : public ::testing::TestWithParam<SCollectCase> {};

TEST_P(CollectHOItemTest, PicksOnlyAnActiveItemOfTheRunningScene) {
    const SCollectCase& c = GetParam();
    ActionWorld world;
    BuildHOScene(world, c.itemActive, c.withTarget);
    ASSERT_TRUE(LoadHOScene(world));
    auto scene = world.FindAs<CHOInstance>("Scene");
    auto item = world.FindAs<CHOItem>("Teapot");
    ASSERT_TRUE(scene && item);
    if (c.running) scene->StartHoGame();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(item, {"On HO Item Found"}));
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnTest_Collect"), {"OnFired"}));
    LogLines log;

    EXPECT_EQ(FireOn(world, "Holder", "OnTest"), c.error == nullptr);
    if (c.error) {
        EXPECT_EQ(log.Errors(), (Lines{c.error}));
        EXPECT_FALSE(item->IsItemFound());
        EXPECT_TRUE(heard.Heard().empty());
        EXPECT_EQ(scene->m_FoundItems, 0);
    } else {
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_TRUE(item->IsItemFound());
        EXPECT_EQ(heard.Heard(), (Lines{"Teapot.On HO Item Found", "OnTest_Collect.OnFired"}));
        EXPECT_EQ(scene->m_FoundItems, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectHOItemTest,
    ::testing::Values(SCollectCase{"NoTarget", false, true, true, "Collect HOItem Action called without valid target."},
                      SCollectCase{"InactiveItem", true, false, true,
                                   "Collect HOItem Action called for inactive HOItem."},
                      SCollectCase{"SceneNotRunning", true, true, false,
                                   "Collect HOItem Action called for item which is not on active HoInstance."},
                      SCollectCase{"Picked", true, true, true, nullptr}),
    [](const ::testing::TestParamInfo<SCollectCase>& info) { return std::string(info.param.name); });

TEST(CollectHOItem, AnItemFoundAlreadyIsNotPickedTwice) {
    ActionWorld world;
    BuildHOScene(world, true, true);
    // A second item keeps the scene running after the first find.
    zk::HierarchyObjectPtr written = world.Root()->FindChild("Scene");
    ASSERT_TRUE(written);
    auto spare = world.Add("CHOItem", "Spoon", written);
    ASSERT_TRUE(world.Link(spare, "InstanceOwner", written));
    ASSERT_TRUE(world.Set(spare, "Item active", "true"));
    ASSERT_TRUE(LoadHOScene(world));
    world.FindAs<CHOInstance>("Scene")->StartHoGame();
    ASSERT_TRUE(FireOn(world, "Holder", "OnTest"));
    LogLines log;
    // The item is still active and its scene runs: the action takes effect
    // and the item itself refuses the second find.
    EXPECT_TRUE(FireOn(world, "Holder", "OnTest"));
    EXPECT_EQ(log.Errors(), (Lines{"Ho Item: Trying to pick item which can not be picked"}));
    EXPECT_EQ(world.FindAs<CHOInstance>("Scene")->m_FoundItems, 1);
}

TEST(ReportHOMissclick, CountsAMissOnTheRunningSceneAndNeedsOne) {
    ActionWorld world;
    BuildHOScene(world, true, true);
    world.Add("CPanel", "SceneRoot");
    ASSERT_TRUE(LoadHOScene(world));
    auto inventory = world.FindAs<CHOInventory>("Inventory");
    // The miss lands on the scene's root; a player's profile gives the
    // difficulty (punishment on, as a new profile has it), as entering the
    // location would take it.
    world.FindAs<CHOInstance>("Scene")->m_HOSceneRoot = world.FindAs<CHierarchyObject>("SceneRoot");
    std::shared_ptr<IProfileManager> profiles = GetProfileManager();
    ASSERT_TRUE(profiles);
    if (!profiles->GetActiveProfile()) profiles->SetActiveProfile(profiles->CreateNewProfile("Player", false));
    ASSERT_TRUE(profiles->GetActiveProfile());
    inventory->OnDifficultySettingsUpdate();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnOther_Miss"), {"OnFired"}));

    // No scene runs: no inventory is active.
    EXPECT_FALSE(FireOn(world, "Holder", "OnOther"));
    EXPECT_FALSE(inventory->HasPendingClick());
    EXPECT_TRUE(heard.Heard().empty());

    auto scene = world.FindAs<CHOInstance>("Scene");
    // The scene starts in the loaded map's own inventory, the only one left.
    ASSERT_EQ(scene->GetHoInventory(), inventory);
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    ASSERT_EQ(CHOInventory::GetActiveInventory(), inventory);
    EXPECT_TRUE(FireOn(world, "Holder", "OnOther"));
    EXPECT_TRUE(inventory->HasPendingClick());
    EXPECT_EQ(inventory->GetMissClickCount(), 0) << "judged at the next update";
    world.Loaded()->Update(0.02f);
    EXPECT_FALSE(inventory->HasPendingClick());
    EXPECT_EQ(inventory->GetMissClickCount(), 1);
    EXPECT_EQ(heard.Heard(), (Lines{"OnOther_Miss.OnFired"}));
}

TEST(ResetHoInstances, ResetsTheInstancesOfItsOwnHierarchy) {
    ActionWorld world;
    BuildHOScene(world, true, true);
    world.Add("CResetHoInstancesAction", "OnOther_Reset", world.Add("CMhaHolder", "Resetter"));
    ASSERT_TRUE(LoadHOScene(world));
    auto scene = world.FindAs<CHOInstance>("Scene");
    ASSERT_TRUE(scene);
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    scene->m_FoundItems = 1;

    // A running scene is only marked; its progress stays until it stops.
    EXPECT_TRUE(FireOn(world, "Resetter", "OnOther"));
    EXPECT_TRUE(scene->IsResetPending());
    EXPECT_EQ(scene->m_FoundItems, 1);
    EXPECT_FALSE(scene->m_FirstTimeStarted);

    // Stopped, it is reset at once.
    scene->StopHoGame();
    EXPECT_TRUE(FireOn(world, "Resetter", "OnOther"));
    EXPECT_FALSE(scene->IsResetPending());
    EXPECT_EQ(scene->m_FoundItems, 0);
    EXPECT_TRUE(scene->m_FirstTimeStarted);
    EXPECT_FALSE(scene->m_LaunchOnEnter);
}

TEST(ResetHoInstances, AHierarchyWithoutInstancesAnswersFalse) {
    ActionWorld world;
    world.Add("CResetHoInstancesAction", "OnTest_Reset", world.Add("CMhaHolder", "Holder"));
    ASSERT_TRUE(world.SaveAndLoad());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(world.FindAs<CHierarchyObject>("OnTest_Reset"), {"OnFired"}));
    EXPECT_FALSE(FireOn(world, "Holder", "OnTest"));
    EXPECT_TRUE(heard.Heard().empty());
}

}  // namespace
}  // namespace mhatest

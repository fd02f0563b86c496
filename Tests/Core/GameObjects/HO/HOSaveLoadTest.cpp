// Hidden-object scenes in saved games with their items: a scene saved while
// it runs comes back with its count, its chosen items, their found and
// in-inventory bits, its launch mark and its play time, stopped; entering
// resumes it and it can be won. Damaged saved games (a count above the
// required one, an item owned by a deleted scene, a negative play time) load
// and the scene can still be won.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using HslNames = std::vector<std::string>;
const HslNames kHslItems = {"Cup", "Key", "Coin"};
constexpr uint32_t kHslFound = 0x20000000;
constexpr uint32_t kHslInInventory = 0x40000000;

// garden.morlmap: the inventory with its labels area, the scene "Hoi" whose
// root HoiRoot holds Cup, Key and Coin, owned by it; the scene waits for the
// test ("Conditions_Never").
struct HslGarden {
    explicit HslGarden(const std::function<void(zk::CHOInstance&)>& set = nullptr) {
        FileBuilder garden;
        auto root = garden.Add<zk::CNonWideScene2D>("Scene");
        auto inventory = garden.Add<zk::CHOInventory>("Inventory", root);
        inventory->m_LabelsArea = garden.Add<zk::CPanel>("Labels", inventory);
        auto scene = garden.Add<zk::CHOInstance>("Hoi", root);
        garden.Add<zk::CCondition>("Conditions_Never", scene);
        auto itemRoot = garden.Add<zk::CPanel>("HoiRoot", root);
        scene->m_HOSceneRoot = itemRoot;
        scene->m_RequiredItemsCount = static_cast<int32_t>(kHslItems.size());
        scene->m_BuiltInLocation = true;
        for (const std::string& name : kHslItems) {
            auto item = garden.Add<zk::CHOItem>(name, itemRoot);
            item->m_ItemName = name;
            item->SetInstanceOwner(scene);
        }
        if (set) set(*scene);
        garden.Save(game.world.Game(), "garden.morlmap");
        game.OpenAndLoadGame();
    }
    ::testing::AssertionResult SaveAndReload() { return game.SaveAndReload(); }
    std::shared_ptr<zk::CHierarchy> Map() const { return game.Map("garden.morlmap"); }
    std::shared_ptr<zk::CHOInstance> Scene() const { return FindAs<zk::CHOInstance>(Map(), "Hoi"); }
    std::shared_ptr<zk::CHOInventory> Inv() const { return FindAs<zk::CHOInventory>(Map(), "Inventory"); }
    std::shared_ptr<zk::CHOItem> Item(const std::string& name) const { return FindAs<zk::CHOItem>(Map(), name); }
    // The pick, and the end of the item's way into the inventory when the
    // pick did not end it at once.
    void Find(const std::string& name) const {
        auto item = Item(name);
        ASSERT_TRUE(item) << name;
        item->PickItem();
        if (!item->IsItemInInventory()) item->PerformOnFinishedFlightToInventory();
    }
    void FindTheRest() const {
        for (const std::string& name : kHslItems)
            if (auto item = Item(name); item && !item->IsItemFound()) Find(name);
    }
    HslNames ToCollect() const {
        HslNames names;
        for (const auto& entry : Scene()->m_ItemsToCollect)
            names.push_back(entry.lock() ? entry.lock()->GetName() : std::string("(gone)"));
        return names;
    }
    void SetGameTime(uint32_t milliseconds) const { game.content->SetPlayTime(milliseconds); }

    GameContentWorld game;
};

TEST(HOSaveLoad, ASceneSavedWhileRunningComesBackStoppedAndIsWonAfterEntry) {
    HslGarden garden;
    auto scene = garden.Scene();
    ASSERT_TRUE(scene && garden.Inv());
    garden.SetGameTime(1000);
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    garden.Find("Key");
    garden.SetGameTime(4000);
    ASSERT_EQ(scene->m_FoundItems, 1);
    const HslNames chosen = garden.ToCollect();
    ASSERT_EQ(chosen.size(), kHslItems.size());
    scene.reset();

    // Saved while it runs: no leave came first.
    ASSERT_TRUE(garden.SaveAndReload());
    scene = garden.Scene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->m_FoundItems, 1);
    EXPECT_EQ(scene->m_RealHoItemsToFound, 3);
    EXPECT_TRUE(scene->m_ItemsAssigned);
    EXPECT_EQ(garden.ToCollect(), chosen);
    EXPECT_EQ(garden.Item("Key")->GetBoolFields() & (kHslFound | kHslInInventory), kHslFound | kHslInInventory);
    for (const char* unfound : {"Cup", "Coin"})
        EXPECT_EQ(garden.Item(unfound)->GetBoolFields() & (kHslFound | kHslInInventory), 0u) << unfound;
    EXPECT_TRUE(scene->m_LaunchOnEnter) << "a scene saved while running resumes on the next entry";
    EXPECT_EQ(scene->GetPlayTime(), 3000) << "the time played until the save";
    EXPECT_FALSE(scene->IsActive()) << "running is not saved";
    EXPECT_FALSE(scene->m_FirstTimeStarted);

    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(scene, {"On HO Instance Started", "OnWin"}));
    garden.Map()->EnterLocation();
    ASSERT_TRUE(scene->IsActive());
    EXPECT_EQ(garden.Inv()->GetCurrentHoInstance(), scene);
    EXPECT_EQ(scene->m_ItemsInPlay, 2) << "the found key is not asked again";
    garden.FindTheRest();
    EXPECT_EQ(scene->m_FoundItems, 3);
    EXPECT_TRUE(scene->IsFinished(false));
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(heard.Heard(), HslNames{"Hoi.OnWin"}) << "resumed, not started anew";
}

// A saved game damaged before it was written; the scene must still be won.
struct SHslDamage {
    const char* name;
    std::function<void(HslGarden&)> damage;
    // The damage came back with the load.
    std::function<bool(const HslGarden&)> loaded;
};

void PrintTo(const SHslDamage& damage, std::ostream* out) { *out << damage.name; }

class HOSaveLoadDamageTest : public ::testing::TestWithParam<SHslDamage> {};

TEST_P(HOSaveLoadDamageTest, TheDamagedGameLoadsAndTheSceneCanStillBeWon) {
    HslGarden garden;
    auto scene = garden.Scene();
    ASSERT_TRUE(scene);
    scene->StartHoGame();
    ASSERT_TRUE(scene->IsActive());
    garden.Find("Key");
    // Left, so the damaged values are what the saver writes.
    garden.Map()->EnterLocation();
    garden.Map()->LeaveLocation();
    ASSERT_TRUE(scene->m_LaunchOnEnter);
    GetParam().damage(garden);
    scene.reset();

    LogCapture log;
    ASSERT_TRUE(garden.SaveAndReload());
    scene = garden.Scene();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(GetParam().loaded(garden)) << "the damage was not in the saved game";
    EXPECT_GE(scene->GetPlayTime(), 0);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(scene, {"OnWin"}));
    garden.Map()->EnterLocation();
    EXPECT_TRUE(scene->IsActive()) << "the damaged scene resumes";
    garden.FindTheRest();
    EXPECT_TRUE(scene->IsFinished(false));
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(heard.Heard(), HslNames{"Hoi.OnWin"}) << "won once";
    EXPECT_EQ(log.Count("Ho Item: Trying to pick item which can not be picked"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HOSaveLoadDamageTest,
    ::testing::Values(SHslDamage{"FoundAboveRequired", [](HslGarden& garden) { garden.Scene()->m_FoundItems = 9; },
                                 [](const HslGarden& garden) { return garden.Scene()->m_FoundItems == 9; }},
                      SHslDamage{"OwnerDeleted",
                                 [](HslGarden& garden) {
                                     // The coin's owner is a scene that no longer exists.
                                     zk::HierarchyObjectPtr ghost = garden.Map()->CreateObject(
                                         zk::CHOInstance::GetStaticTypeInfo(), "Ghost", garden.Map()->GetRoot());
                                     auto made = zk::rtti_pointer_cast<zk::CHOInstance>(
                                         zk::CHierarchyObject::From(ghost)->GetSelf());
                                     garden.Item("Coin")->SetInstanceOwner(made);
                                     made.reset();
                                     garden.Map()->DestroyObject(ghost);
                                 },
                                 [](const HslGarden& garden) { return !garden.Item("Coin")->GetInstanceOwner(); }},
                      SHslDamage{"NegativePlayTime", [](HslGarden& garden) { garden.Scene()->m_PlayTime = -500; },
                                 [](const HslGarden& garden) { return garden.Scene()->m_PlayTime == -500; }}),
    [](const ::testing::TestParamInfo<SHslDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace projecttest

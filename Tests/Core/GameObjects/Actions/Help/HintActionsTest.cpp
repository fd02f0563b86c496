// The hint, glimmering and widget-highlight actions: hints added to the
// stock of the loaded hint system in the real key-value store (an SQLite
// file in the world's data folder), the missing hint system's message, the
// recharge animation index,
// glimmering switched on a real game object and a widget's highlighter
// started and ended.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Actions/Help/HelpActionTestSupport.h"
#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace helpactionstest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;

// A hint system in the hierarchy being written: once loaded, it is the one
// the actions find.
bool AddHintSystem(ActionWorld& world) { return world.Add("CHintSystem", "HintSystem") != nullptr; }

TEST(HintActions, AddHintsWritesTheStockIntoTheKeyValueStore) {
    ActionWorld world;
    zk::HierarchyObjectPtr three = AddClickAction(world, "CAddHintsAction");
    ASSERT_TRUE(three && world.Set(three, "Amount", "3"));
    zk::HierarchyObjectPtr one = world.Add("CAddHintsAction", "OnClick_default", world.Add("CWidget", "Other"));
    ASSERT_TRUE(one && AddHintSystem(world));
    ASSERT_TRUE(world.SaveAndLoad());
    ASSERT_TRUE(zk::CHintSystem::GetInstance());
    const std::string folder = zk::GetDataFolder();
    ASSERT_EQ(folder.rfind(world.Project().DataHome(), 0), 0u) << "the store lives in the world's data home";
    const std::string file = folder + ".zarnel_db";
    zk::CHintStorage& storage = *zk::CHintSystem::GetInstance()->GetHintStorage();
    // Counted from what the store holds already: a store another world of
    // this process left open under the same path would carry its count.
    const int before = storage.GetHintCount();
    LogLines lines;
    for (int i = 0; i < 2; ++i) {
        SHelpClick click = ClickHelp(world);
        EXPECT_TRUE(click.fired);
        EXPECT_EQ(click.heard, 1u);
    }
    ASSERT_TRUE(world.FindAs<zk::CHierarchyObject>("Other")->FireActions("OnClick"));
    EXPECT_TRUE(lines.Errors().empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    std::shared_ptr<zk::SqliteStore> store = zk::SqliteStore::GetStore(file.c_str());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("HintStorage", "HintAmmount", -1), before + 7) << "3 twice and the default 1";
    EXPECT_EQ(storage.GetHintCount(), before + 7);
}

TEST(HintActions, WithoutAHintSystemTheStorageIsReportedMissingAndTheActionFires) {
    ActionWorld world;
    ASSERT_TRUE(AddClickAction(world, "CAddHintsAction"));
    ASSERT_TRUE(world.SaveAndLoad());
    ASSERT_FALSE(zk::CHintSystem::GetInstance());
    LogLines lines;
    SHelpClick click = ClickHelp(world);
    EXPECT_TRUE(click.fired);
    EXPECT_EQ(click.heard, 1u);
    EXPECT_EQ(lines.Errors(), std::vector<std::string>{"HintStorage not available."});
}

TEST(HintActions, TheStockNeverGoesBelowZeroAndInitialHintsComeOnce) {
    ActionWorld world;
    zk::CHintStorage storage;
    while (storage.HasHints()) storage.UseHint();
    storage.UseHint();
    EXPECT_EQ(storage.GetHintCount(), 0);
    std::shared_ptr<zk::SqliteStore> store = zk::SqliteStore::GetDefaultStore();
    ASSERT_TRUE(store);
    const bool initialGiven = store->GetBool("HintStorage", "InitialHintsAdded", false);
    storage.AddInitialHints(5);
    storage.AddInitialHints(5);
    EXPECT_EQ(storage.GetHintCount(), initialGiven ? 0 : 5) << "once per store";
    EXPECT_TRUE(store->GetBool("HintStorage", "InitialHintsAdded", false));
    storage.AddHints(2);
    storage.UseHint();
    EXPECT_EQ(storage.GetHintCount(), initialGiven ? 1 : 6);
}

TEST(HintActions, TheRechargeAnimationIndexIsSetFromZeroOn) {
    const struct {
        const char* name;
        const char* value;  // "" leaves the default -1
        bool system;
        bool fired;
        int index;
    } rows[] = {
        {"default -1", "", true, false, 0},
        {"index 2", "2", true, true, 2},
        {"index 0", "0", true, true, 0},
        {"no hint system", "2", false, false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr action = AddClickAction(world, "CSetHintLoadAnimationAction");
        ASSERT_TRUE(action);
        if (*row.value) ASSERT_TRUE(world.Set(action, "Hint load animation:", row.value));
        if (row.system) ASSERT_TRUE(AddHintSystem(world));
        ASSERT_TRUE(world.SaveAndLoad());
        SHelpClick click = ClickHelp(world);
        EXPECT_EQ(click.fired, row.fired);
        EXPECT_EQ(click.heard, row.fired ? 1u : 0u);
        std::shared_ptr<zk::CHintSystem> loaded = zk::CHintSystem::GetInstance();
        if (row.system) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->GetCurrentHintAnimation(), row.index);
            EXPECT_EQ(loaded->GetOwnerHierarchy(), world.Loaded()) << "the loaded one";
        } else {
            EXPECT_FALSE(loaded) << "the action makes no hint system";
        }
    }
}

TEST(HintActions, ToggleGlimmeringSwitchesItsGameObject) {
    const struct {
        const char* name;
        bool linked;
        bool enable;
        bool fired;
        bool glimmering;
    } rows[] = {
        {"off", true, false, true, false},
        {"on", true, true, true, true},
        {"no target", false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr object = world.Add("CGameObject", "Thing");
        zk::HierarchyObjectPtr action = AddClickAction(world, "CToggleGlimmeringAction");
        ASSERT_TRUE(object && action);
        if (row.linked) ASSERT_TRUE(world.Link(action, "Target Object", object));
        ASSERT_TRUE(world.Set(action, "Enable Glimmering", row.enable ? "true" : "false"));
        ASSERT_TRUE(world.SaveAndLoad());
        auto thing = world.FindAs<zk::CGameObject>("Thing");
        ASSERT_TRUE(thing);
        thing->SetGlimmeringEnabled(!row.enable);
        SHelpClick click = ClickHelp(world);
        EXPECT_EQ(click.fired, row.fired);
        EXPECT_EQ(click.heard, row.fired ? 1u : 0u);
        EXPECT_EQ(thing->IsGlimmeringEnabled(), row.linked ? row.glimmering : !row.enable);
    }
}

TEST(HintActions, HighlightObjectStartsAndEndsTheWidgetsHighlighter) {
    ActionWorld world;
    zk::HierarchyObjectPtr widget = world.Add("CWidget", "Glowing");
    zk::HierarchyObjectPtr start = AddClickAction(world, "CHighlightObjectAction");
    zk::HierarchyObjectPtr end = world.Add("CHighlightObjectAction", "OnClick_end", world.Add("CWidget", "Ender"));
    zk::HierarchyObjectPtr unset = world.Add("CHighlightObjectAction", "OnClick_unset", world.Add("CWidget", "Unset"));
    ASSERT_TRUE(widget && start && end && unset);
    ASSERT_TRUE(world.Link(start, "Target", widget));
    ASSERT_TRUE(world.Link(end, "Target", widget));
    ASSERT_TRUE(world.Set(end, "Enable", "false"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto glowing = world.FindAs<zk::CWidget>("Glowing");
    auto ender = world.FindAs<zk::CHierarchyObject>("Ender");
    auto unsetHolder = world.FindAs<zk::CHierarchyObject>("Unset");
    ASSERT_TRUE(glowing && ender && unsetHolder);
    EXPECT_FALSE(glowing->HasHighlighter());
    SHelpClick click = ClickHelp(world);
    EXPECT_TRUE(click.fired);
    EXPECT_EQ(click.heard, 1u);
    EXPECT_TRUE(glowing->HasHighlighter());
    EXPECT_TRUE(ender->FireActions("OnClick"));
    EXPECT_FALSE(unsetHolder->FireActions("OnClick")) << "no target: not fired";
}

}  // namespace
}  // namespace helpactionstest

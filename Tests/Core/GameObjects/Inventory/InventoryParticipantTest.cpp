// The inventory in the game flow, on real map files through the real
// project: the back key sends the shown item panel's item back to the bar
// (Escape and a hidden panel leave the key to the later cases), and the
// item in hand is let go where it is when a dialog opens over the game or a
// close-up closes by key.

#include "Tests/Core/GameObjects/Inventory/InventoryWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

TEST(InventoryInTheGame, TheBackKeySendsTheShownItemPanelsItemToTheBar) {
    const struct {
        const char* name;
        int key;
        bool shown;
        bool taken;
    } rows[] = {
        {"the back key on the shown panel", kBackKey, true, true},
        {"Escape on the shown panel", kEscapeKey, true, false},
        {"the back key on the hidden panel", kBackKey, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutInventory);
        ASSERT_TRUE(game.Enter("Level1"));
        auto panel = game.In<zk::CNewObjectPanel>("ItemPanel");
        ASSERT_TRUE(panel);
        if (row.shown) ASSERT_TRUE(panel->AddNewObject(game.In<zk::CItem>("Found"), {}));
        TriggerLog heard;
        heard.Listen(panel, {"OnPanelHide"});
        game.Key(row.key);
        EXPECT_EQ(panel->IsShown(), row.shown && !row.taken);
        EXPECT_EQ(heard.Heard(), row.taken ? Heard{"ItemPanel.OnPanelHide"} : Heard{});
        EXPECT_EQ(game.project->IsInGameMenuDialogShown(), !row.taken) << "passed on to the in-game menu";
    }
}

TEST(InventoryInTheGame, TheItemInHandIsLetGoWhenADialogOpensOrACloseUpClosesByKey) {
    const struct {
        const char* name;
        std::function<void(MapGame&)> act;
    } rows[] = {
        {"the in-game menu opened by Escape", [](MapGame& g) { g.Key(kEscapeKey); }},
        {"a dialog of the map shown over the game",
         [](MapGame& g) { g.Current()->ShowDialog(g.In<zk::CDialog>("Note"), 0.0f); }},
        {"the close-up closed by the back key",
         [](MapGame& g) {
             zktest::OpenZoomAtOnce(g.In<zk::CZoomScene>("Zooms"), FindNamed(g.Current(), "Closeup"));
             g.Key(kBackKey);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutInventory);
        ASSERT_TRUE(game.Enter("Level1"));
        auto inventory = game.In<zk::CInventory>("Inventory");
        ASSERT_EQ(zk::CInventory::GetInstance(), inventory);
        // A static item: the map's bar has no slot to take a bar item from.
        auto key = game.In<zk::CItem>("Key");
        key->m_Collectable = false;
        ASSERT_TRUE(inventory->GrabItemToHand(key));
        TriggerLog heard;
        heard.Listen(inventory, {"OnItemUseEnd"});
        row.act(game);
        EXPECT_FALSE(inventory->GetItemInHand());
        EXPECT_EQ(heard.Heard(), Heard{"Inventory.OnItemUseEnd"});
    }
}

}  // namespace
}  // namespace projecttest

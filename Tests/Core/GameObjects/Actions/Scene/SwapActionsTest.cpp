// The swap actions on the played game: a wide scene's background flipped
// back and forth; a scene item, or the item of an item object, put into the
// inventory bar; the refusals without an item or an inventory; and the hint
// system's view of a swap whose target was deleted.

#include "Core/Source/GameObjects/Actions/Scene/SwapStaticAction.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Tests/Core/GameObjects/Actions/Scene/SceneActWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace sceneacttest {
namespace {

using projecttest::TriggerLog;
using Heard = std::vector<std::string>;

TEST(SwapBackgroundActionTest, TwoFiringsBringTheFirstBackgroundBack) {
    SceneActGame game([](SceneActMap& map) {
        auto wide = map.Add("CWideScene2D", "Panorama", map.Root());
        map.Link(map.Add("CSwapBackgroundAction", "Swap"), "Target", wide);
        map.Link(map.Add("CSwapBackgroundAction", "NotWide"), "Target", map.Scene());
        map.Add("CSwapBackgroundAction", "NoScene");
    });
    ASSERT_TRUE(game.Entered());
    auto wide = game.In<zk::CWideScene2D>("Panorama");
    ASSERT_TRUE(wide);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Swap"), {"OnFired"}));
    EXPECT_EQ(wide->GetCurrentBackground(), 0);
    EXPECT_TRUE(game.Fire("Swap"));
    EXPECT_EQ(wide->GetCurrentBackground(), 1);
    EXPECT_TRUE(game.Fire("Swap"));
    EXPECT_EQ(wide->GetCurrentBackground(), 0);
    EXPECT_EQ(heard.Heard(), (Heard{"Swap.OnFired", "Swap.OnFired"}));
    EXPECT_FALSE(game.Fire("NotWide"));
    EXPECT_FALSE(game.Fire("NoScene"));
}

SceneActGame::Lay SwapStaticLayout() {
    return [](SceneActMap& map) {
        auto key = map.Add("CItem", "Key");
        auto coin = map.Add("CItem", "Coin");
        auto coinPicture = map.Add("CItemObject", "CoinPicture");
        map.Link(coinPicture, "Item reference", coin);
        auto plain = map.Add("CGameObject", "Plain");
        map.Link(map.Add("CSwapStaticAction", "TakeKey"), "Target", key);
        map.Link(map.Add("CSwapStaticAction", "TakeCoin"), "Target", coinPicture);
        map.Link(map.Add("CSwapStaticAction", "TakePlain"), "Target", plain);
        map.Add("CSwapStaticAction", "TakeNothing");
    };
}

TEST(SwapStaticActionTest, AnItemOrTheItemOfAnItemObjectGoesIntoTheInventory) {
    SceneActGame game(SwapStaticLayout());
    ASSERT_TRUE(game.Entered());
    auto inventory = zk::CInventory::GetInstance();
    ASSERT_TRUE(inventory);
    ASSERT_EQ(inventory, game.In<zk::CInventory>("Inventory"));
    auto key = game.In<zk::CItem>("Key");
    auto coin = game.In<zk::CItem>("Coin");
    ASSERT_TRUE(key && coin);
    TriggerLog heard;
    for (const char* action : {"TakeKey", "TakeCoin", "TakePlain", "TakeNothing"})
        ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>(action), {"OnFired"}));

    EXPECT_TRUE(game.Fire("TakeKey"));
    EXPECT_TRUE(game.Fire("TakeCoin"));
    EXPECT_TRUE(inventory->HoldsItem(key));
    EXPECT_TRUE(inventory->HoldsItem(coin));
    EXPECT_EQ(key->GetObjectState(), zk::EItemObjectState::InInventory);
    EXPECT_EQ(coin->GetObjectState(), zk::EItemObjectState::InInventory);
    // An item the bar holds already comes in as one more instance of it:
    // the answer is the bar's.
    EXPECT_TRUE(game.Fire("TakeKey"));
    EXPECT_EQ(key->GetPendingUses(), 2);
    EXPECT_FALSE(game.Fire("TakePlain")) << "a game object that carries no item";
    EXPECT_FALSE(game.Fire("TakeNothing"));
    std::vector<std::shared_ptr<zk::CItem>> held;
    inventory->CollectItems(held);
    EXPECT_EQ(held.size(), 2u);
    EXPECT_EQ(heard.Heard(), (Heard{"TakeKey.OnFired", "TakeCoin.OnFired", "TakeKey.OnFired"}));

    for (const char* action : {"TakeKey", "TakeCoin", "TakePlain"})
        EXPECT_TRUE(game.In<zk::CSwapStaticAction>(action)->IsGameProgressionAction()) << action;
    EXPECT_FALSE(game.In<zk::CSwapStaticAction>("TakeNothing")->IsGameProgressionAction());
}

TEST(SwapStaticActionTest, WithoutAnInventoryNothingIsTaken) {
    SceneActOptions options;
    options.inventory = false;
    SceneActGame game(SwapStaticLayout(), options);
    ASSERT_TRUE(game.Entered());
    ASSERT_FALSE(zk::CInventory::GetInstance());
    EXPECT_FALSE(game.Fire("TakeKey"));
    EXPECT_FALSE(game.Fire("TakeCoin"));
    EXPECT_EQ(game.In<zk::CItem>("Key")->GetObjectState(), zk::EItemObjectState::OnMap);
}

TEST(SwapStaticActionTest, ADeletedTargetIsNoProgressionAndTakesNothing) {
    SceneActGame game(SwapStaticLayout());
    ASSERT_TRUE(game.Entered());
    EXPECT_TRUE(game.SimulatedProgression("TakeKey"));
    EXPECT_FALSE(zk::CInventory::GetInstance()->HoldsItem(game.In<zk::CItem>("Key"))) << "the simulation takes nothing";
    game.Delete("Key");
    game.Delete("CoinPicture");
    for (const char* action : {"TakeKey", "TakeCoin"}) {
        SCOPED_TRACE(action);
        auto swap = game.In<zk::CSwapStaticAction>(action);
        ASSERT_TRUE(swap);
        EXPECT_FALSE(swap->m_Target.IsEmpty());
        EXPECT_FALSE(swap->IsGameProgressionAction());
        EXPECT_FALSE(game.SimulatedProgression(action));
        EXPECT_FALSE(game.Fire(action));
    }
    std::vector<std::shared_ptr<zk::CItem>> held;
    zk::CInventory::GetInstance()->CollectItems(held);
    EXPECT_TRUE(held.empty());
}

}  // namespace
}  // namespace sceneacttest

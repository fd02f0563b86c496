// The hidden-object switcher's mini-HO zoom in a played map with a zoom
// scene: the instances below the content make the switcher active, and
// every click on it opens the content in the zoom scene, whatever its
// button and also with an item in hand, while the switch itself follows
// the hierarchy switcher's rules.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>

namespace navtest {
namespace {

// Box holds the mini-HO scene MiniScene (launching with its zoom); MiniHo is
// an HO switcher without "Target" at (700, 100) whose "Mini Ho Zoom" is
// Box. The HUD scene holds the inventory with the item Key.
zoomtest::ZoomWorldOptions MiniHoWorld() {
    zoomtest::ZoomWorldOptions options;
    options.extra = [](zoomtest::ZoomWorldMap& world) {
        auto box = projecttest::FindAs<zk::CZoomContent>(world.map.Get(), "Box");
        ASSERT_TRUE(box);
        auto scene = world.map.Add<zk::CHOInstance>("MiniScene", box->GetObjectSelf());
        ASSERT_TRUE(scene);
        // A mini-HO scene starts when its zoom shows, not on entering.
        scene->m_MiniHOInstance = true;
        scene->m_LaunchOnEnter = true;
        // No start by the HUD's pass: only "LaunchOnEnter" counts.
        world.map.Add<zk::CCondition>("Conditions_Never", scene->GetObjectSelf());
        auto switcher = projecttest::AddPlaced<zk::CHOSwitcher>(world.map, "MiniHo", world.levelScene,
                                                                zk::vec2{700, 100}, zk::vec2{100, 80});
        ASSERT_TRUE(switcher);
        switcher->m_MiniHoZoom = box;
        // Below the switchers, out of the way of the clicks.
        auto inventory = projecttest::AddPlaced<zk::CInventory>(world.map, "Inventory", world.hudScene,
                                                                zk::vec2{0, 700}, zk::vec2{1024, 68});
        world.map.Add<zk::CInventorySlot>("InventorySlot", inventory->GetObjectSelf());
        world.map.Add<zk::CItem>("Key", inventory->GetObjectSelf());
    };
    return options;
}

// The widget's middle on the screen (the location's camera may have moved).
zk::vec2 MiddleOf(zk::CHOSwitcher& switcher) {
    const zk::vec2 at = switcher.GetPositionAbsolute();
    return zk::vec2{at.x + switcher.GetWidth() * 0.5f, at.y + switcher.GetHeight() * 0.5f};
}

struct NavMiniHoCase {
    const char* what;
    int button;
    bool itemInHand;
};

TEST(NavMiniHo, EveryClickOpensTheMiniHoZoomWhateverTheButtonAndTheHand) {
    const NavMiniHoCase cases[] = {
        {"left click", 0, false},
        {"right click", 1, false},
        {"left click with an item in hand", 0, true},
    };
    for (const NavMiniHoCase& c : cases) {
        SCOPED_TRACE(c.what);
        zoomtest::ZoomWorld game(MiniHoWorld());
        ASSERT_TRUE(game.InLevel1());
        auto switcher = game.In<zk::CHOSwitcher>("MiniHo");
        auto box = game.Content("Box");
        ASSERT_TRUE(switcher && box);
        EXPECT_EQ(switcher->GetMiniHoZoom(), box);
        ASSERT_EQ(switcher->GetHoInstances().size(), 1u);
        EXPECT_EQ(switcher->GetHoInstances()[0]->GetObject()->GetName(), "MiniScene");
        game.Frames(1);
        ASSERT_TRUE(switcher->IsActive()) << "the mini-HO scene can be played";
        if (c.itemInHand) {
            std::shared_ptr<zk::CInventory> inventory = zk::CInventory::GetInstance();
            auto key = game.In<zk::CItem>("Key");
            ASSERT_TRUE(inventory && key);
            ASSERT_TRUE(inventory->AddItem(key));
            inventory->TakeItemFromBar(key, 0);
            ASSERT_TRUE(inventory->GetItemInHand());
        }
        game.Click(MiddleOf(*switcher), c.button);
        game.Settle();
        EXPECT_EQ(zk::CZoomScene::GetOpenedZoomContent(), box);
        // The hierarchy switcher's use took only the empty-handed left click.
        EXPECT_EQ(switcher->HasBeenUsed(), c.button == 0 && !c.itemInHand);
        EXPECT_EQ(game.CurrentNodeName(), "Level1") << "no target, no switch";
        // Closed, and its scene waiting to be played again, the next click
        // opens it again.
        box->Hide();
        game.Settle();
        ASSERT_FALSE(zk::CZoomScene::GetOpenedZoomContent());
        auto scene = game.In<zk::CHOInstance>("MiniScene");
        scene->FindProperty("LaunchOnEnter", "Launch on enter location")->SetBool(true);
        game.Frames(1);
        ASSERT_TRUE(switcher->IsActive());
        game.Click(MiddleOf(*switcher), c.button);
        game.Settle();
        EXPECT_EQ(zk::CZoomScene::GetOpenedZoomContent(), box);
    }
}

}  // namespace
}  // namespace navtest

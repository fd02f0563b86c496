// The composite item's zoom switcher in a played room: the bar stays open
// while its zoom is open and closes again with the zoom; pointed at by a
// hint (the hint display of a game object calls its content-changed
// notice) it shows its item in the bar, which fires "OnHint"; without its
// item, or once the item is gone, nothing is shown.

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/CompositeItemZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zswtest_composite {
namespace {

using namespace zswtest;
using Notes = std::vector<std::string>;

// "Composite" at (100, 100) opens "Drawer"; the bar notes its "OnHint".
void LayOutCompositeRoom(ZSwRoom& room) {
    auto drawer = room.AddContent("Drawer", {300.0f, 300.0f}, {400.0f, 300.0f});
    room.AddSwitcher<zk::CCompositeItemZoomSwitcher>("Composite", {100.0f, 100.0f}, {100.0f, 100.0f}, drawer);
    room.Note(room.bar, "OnHint");
}

class ZSwComposite : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<ZSwGame>(LayOutCompositeRoom, ZSwSettings{.inventory = true});
        ASSERT_TRUE(game->Ready());
        switcher = game->Get<zk::CCompositeItemZoomSwitcher>("Composite");
        drawer = game->Get<zk::CZoomContent>("Drawer");
        key = game->Get<zk::CItem>("Key");
        bar = game->Bar();
        ASSERT_TRUE(switcher && drawer && key && bar);
        // The item made of parts hands itself over as it makes the switcher.
        switcher->SetOwnerItem(key);
    }

    std::unique_ptr<ZSwGame> game;
    std::shared_ptr<zk::CCompositeItemZoomSwitcher> switcher;
    std::shared_ptr<zk::CZoomContent> drawer;
    std::shared_ptr<zk::CItem> key;
    std::shared_ptr<zk::CInventory> bar;
};

TEST_F(ZSwComposite, TheBarStaysOpenWhileTheZoomIsOpen) {
    EXPECT_EQ(switcher->GetOwnerItem(), key);
    EXPECT_FALSE(bar->IsHeldOpen());
    game->Click(game->At("Composite"));
    ASSERT_TRUE(IsOpen(drawer));
    EXPECT_TRUE(bar->IsHeldOpen());
    game->Frames(3, kZSwFrame);
    EXPECT_TRUE(bar->IsHeldOpen());
    ASSERT_TRUE(game->Zooms()->CloseOpenedZoom(false));
    game->Frames(2, kZSwFrame);
    EXPECT_FALSE(drawer->IsVisible());
    EXPECT_FALSE(bar->IsHeldOpen());
    EXPECT_EQ(game->TakeNotes(), (Notes{"Drawer.OnShow", "Composite.OnCloseUp"}));
}

TEST_F(ZSwComposite, AHintOnTheSwitcherShowsItsItemInTheBar) {
    // The hint display of a plain game object: its content-changed notice;
    // the bar's hint for the item ends in its "OnHint".
    switcher->RefreshHintState();
    EXPECT_EQ(game->TakeNotes(), Notes{"Inventory.OnHint"});
    EXPECT_FALSE(drawer->IsVisible()) << "a hint opens no zoom";
}

TEST_F(ZSwComposite, WithoutItsItemAHintShowsNothing) {
    switcher->SetOwnerItem(nullptr);
    switcher->OnContentChanged();
    EXPECT_EQ(game->TakeNotes(), Notes{});
    // The item gone from the game: the weak link answers nothing.
    switcher->SetOwnerItem(key);
    game->Current()->DestroyObject(key->GetObjectSelf());
    key.reset();
    game->Frames(1, kZSwFrame);
    EXPECT_FALSE(switcher->GetOwnerItem());
    switcher->OnContentChanged();
    EXPECT_EQ(game->TakeNotes(), Notes{});
}

}  // namespace
}  // namespace zswtest_composite

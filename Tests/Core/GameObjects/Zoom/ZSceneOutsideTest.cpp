// Closing zooms from outside: the hierarchy's fast-forward (which waits for
// a running show), a map switch (the open zoom closes, contents go back to
// their nodes, those opened from the HUD stay), the back key, and the
// clicks the scene passes on.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zoomtest {
namespace {

using projecttest::LogCapture;
using zk::CZoomScene;

std::string ZSceneParentOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    zk::CHierarchyObject* parent = object ? object->GetParentRaw() : nullptr;
    return parent ? parent->GetName() : "(none)";
}

struct SZSceneFastForwardCase {
    const char* name;
    int mode;
    bool hideAllOnLeave;
    bool closes;
};

TEST(ZSceneOutside, TheHierarchysFastForwardClosesAnIdleZoomAsItsFlagsSay) {
    const std::vector<SZSceneFastForwardCase> cases = {
        {"bit 0", 1, false, true},
        {"bits 0 and 2", 5, false, true},
        {"bit 1 without HideAllOnLeave", 2, false, false},
        {"bit 1 with HideAllOnLeave", 2, true, true},
        {"bit 2", 4, true, false},
    };
    for (const SZSceneFastForwardCase& item : cases) {
        SCOPED_TRACE(item.name);
        ZoomWorld game;
        ASSERT_TRUE(game.InLevel1());
        auto zooms = game.Zooms();
        zooms->m_HideAllOnLeave = item.hideAllOnLeave;
        game.Open("Desk");
        game.Settle();
        EXPECT_FALSE(zooms->MustCloseZoom()) << "no fast-forward runs";
        game.Current()->FastForward(item.mode);
        EXPECT_EQ(!CZoomScene::IsAnyZoomSceneVisible(), item.closes);
        EXPECT_FALSE(zooms->IsBusyShowing());
        if (item.closes) EXPECT_EQ(ZSceneParentOf(game.Content("Desk")), "ZoomCacheRoot");
    }
}

TEST(ZSceneOutside, AFastForwardWaitsForARunningShowBeforeItCloses) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto desk = game.Content("Desk");
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(desk, {"AfterShow", "OnHiding", "OnHide"}));
    game.Open("Desk");
    ASSERT_TRUE(game.Zooms()->IsBusyShowing());
    LogCapture log;
    game.Current()->FastForward(1);
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Desk.AfterShow", "Desk.OnHiding", "Desk.OnHide"}));
    EXPECT_FALSE(log.Has('w', "Try to close zoom during closing zoom")) << "no close while the show ran";
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
}

TEST(ZSceneOutside, AMapSwitchClosesTheZoomAndSendsContentsHomeButKeepsThoseOfTheHud) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    auto box = game.Content("Box");
    // Box was opened from the HUD once, and closed again.
    zooms->ShowZoomContent(box, true);
    game.Settle();
    box->Hide();
    game.Settle();
    ASSERT_EQ(zooms->m_OnHudZoomsVector.size(), 1u);
    game.Open("Desk");
    game.Settle();
    ASSERT_EQ(CZoomScene::GetOpenedZoomContent(), desk);
    const std::shared_ptr<zk::CHierarchy> level1 = game.Current();
    LogCapture log;
    game.project->DoRemoveZooms(true);
    EXPECT_TRUE(log.Has('m', "Remove Zooms from scene: CZoomScene"));
    EXPECT_FALSE(zooms->GetCurrentContent()) << "closed, its hide run to its end";
    EXPECT_FALSE(zooms->IsVisible());
    EXPECT_EQ(ZSceneParentOf(desk), "DeskHome");
    EXPECT_TRUE(desk->m_ContentNode.IsEmpty());
    EXPECT_EQ(ZSceneParentOf(box), "ZoomCacheRoot") << "kept for the HUD";
    EXPECT_EQ(zooms->m_OnHudZoomsVector.size(), 1u);
    // An expired HUD zoom goes home and leaves the list.
    box->m_ExpiredCounter = 0;
    box->m_ContentNode = game.Widget("DeskHome");
    game.project->DoRemoveZooms(true);
    EXPECT_EQ(ZSceneParentOf(box), "DeskHome");
    EXPECT_TRUE(zooms->m_OnHudZoomsVector.empty());
    EXPECT_EQ(level1, game.Current());
}

TEST(ZSceneOutside, TheZoomsOpenedFromTheHudGoAlongWithIt) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto box = game.Content("Box");
    auto letter = game.Content("Letter");
    zooms->ShowZoomContent(box, true);
    game.Settle();
    box->Hide();
    game.Settle();
    // Both lie outside the zoom scene now; only Box is listed.
    box->MoveTo(game.Widget("DeskHome")->GetObjectSelf(), false);
    letter->MoveTo(game.Widget("DeskHome")->GetObjectSelf(), false);
    LogCapture log;
    game.project->DoMoveZoomsOnHUD();
    EXPECT_EQ(ZSceneParentOf(box), "ZoomCacheRoot");
    EXPECT_EQ(ZSceneParentOf(letter), "DeskHome");
    EXPECT_FALSE(log.Has('w', "Try to move zooms to map out of current game"));
}

TEST(ZSceneOutside, SwitchingToAnotherMapClosesTheOpenZoom) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    auto desk = game.Content("Desk");
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(zooms, {"OnHideLast"}));
    game.Open("Desk");
    game.Settle();
    const std::shared_ptr<zk::CHierarchy> level1 = game.Current();
    ASSERT_TRUE(game.Enter("Level2"));
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Zooms.OnHideLast"}));
    EXPECT_FALSE(zooms->GetCurrentContent());
    EXPECT_FALSE(zooms->IsBusyShowing());
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_NE(ZSceneParentOf(desk), "ZoomAnimGroup");
}

TEST(ZSceneOutside, TheBackKeyClosesTheOpenZoom) {
    ZoomWorld game;
    ASSERT_TRUE(game.InLevel1());
    game.Open("Desk");
    game.Settle();
    ASSERT_TRUE(CZoomScene::IsAnyZoomSceneVisible());
    game.PressKey(projecttest::kBackKey);
    game.Settle();
    EXPECT_FALSE(CZoomScene::IsAnyZoomSceneVisible());
    EXPECT_EQ(ZSceneParentOf(game.Content("Desk")), "ZoomCacheRoot");
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

void ZSceneAddInventory(ZoomWorldMap& written) {
    auto bar = projecttest::AddInventoryBar(written.map, "Bar", written.levelScene);
    ASSERT_TRUE(bar);
    ASSERT_TRUE(written.map.Add<zk::CItem>("Key", bar->GetObjectSelf()));
}

TEST(ZSceneOutside, OnlyLeftAndTouchClicksWithoutAnItemInHandReachTheScene) {
    ZoomWorldOptions options;
    options.extra = ZSceneAddInventory;
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto zooms = game.Zooms();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(zooms, {"OnMouseLeftClick", "OnMouseRightClick", "OnMouseMiddleClick", "OnTouchClick"}));
    for (int kind : {0, 1, 2, 3}) zooms->MouseClick(kind, zk::vec2{10, 10});
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Zooms.OnMouseLeftClick", "Zooms.OnTouchClick"}));
    heard.Clear();
    std::shared_ptr<zk::CInventory> inventory = zk::CInventory::GetInstance();
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(inventory && key);
    ASSERT_TRUE(inventory->AddItem(key));
    inventory->TakeItemFromBar(key, 0);
    ASSERT_TRUE(inventory->GetItemInHand());
    for (int kind : {0, 3}) zooms->MouseClick(kind, zk::vec2{10, 10});
    EXPECT_TRUE(heard.Heard().empty());
    inventory->DropItemInHand(false, false);
    zooms->MouseClick(0, zk::vec2{10, 10});
    EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Zooms.OnMouseLeftClick"}));
}

}  // namespace
}  // namespace zoomtest

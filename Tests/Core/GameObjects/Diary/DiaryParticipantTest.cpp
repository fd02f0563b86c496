// The diary in the game flow, on real map files through the real project:
// the back key closes the shown diary through its button and Escape passes
// it on; a hidden diary passes the back key on too; while the button's
// scenario plays the key is kept and nothing happens, and a diary inside the
// open zoom closes with the zoom, which lets go of the item in hand.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

// Level1: Level1Scene with Inventory, Key (an item) and the hidden zoom
// content ZoomContent; HUDScene with the zoom scene Zooms (a current
// layout), the diary button DiaryButton and its open scenario OpenScenario.
// The diary Diary lies in ZoomContent (inside the zoom) or in HUDScene.
void LayOutDiary(MapGameLayout& layout, bool diaryInZoom) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    map.Add<zk::CInventory>("Inventory", scene);
    map.Add<zk::CItem>("Key", scene);
    auto zoomContent = map.Add<zk::CZoomContent>("ZoomContent", scene);
    zoomContent->SetVisible(false);
    auto hudScene = map.Add<zk::CNonWideScene2D>("HUDScene");
    map.Add<zk::CZoomScene>("Zooms", hudScene)->m_ZoomSceneMigratedFlag = true;
    auto diary = map.Add<zk::CDiary>("Diary", diaryInZoom ? zoomContent->GetObjectSelf() : hudScene);
    auto button = map.Add<zk::CDiaryButton>("DiaryButton", hudScene);
    diary->m_DiaryButton = button;
    auto open = map.Add<zk::CFaderScenario>("OpenScenario", hudScene);
    open->m_Direction = kUnpickedFaderDirection;
    button->m_OpenDiaryScenario = open;
    map.Save(layout.folder, "level1.morlmap");
}

void LayOutDiaryBeside(MapGameLayout& layout) { LayOutDiary(layout, false); }
void LayOutDiaryInZoom(MapGameLayout& layout) { LayOutDiary(layout, true); }

TEST(DiaryInTheGame, TheBackKeyClosesTheShownDiaryThroughItsButtonAndOtherwiseGoesOn) {
    const struct {
        const char* name;
        int key;
        bool diaryShown;
        bool closed;
    } rows[] = {
        {"the back key on the shown diary", kBackKey, true, true},
        {"Escape on the shown diary", kEscapeKey, true, false},
        {"the back key on the hidden diary", kBackKey, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutDiaryBeside);
        ASSERT_TRUE(game.Enter("Level1"));
        auto diary = game.In<zk::CDiary>("Diary");
        auto button = game.In<zk::CDiaryButton>("DiaryButton");
        ASSERT_TRUE(diary && button);
        ASSERT_EQ(zk::CDiary::GetInstance(), diary);
        diary->SetVisible(row.diaryShown);
        button->m_TargetDiaryOpen = true;
        TriggerLog heard;
        heard.Listen(diary, {"OnDiaryClose"});
        game.Key(row.key);
        EXPECT_EQ(button->IsTargetDiaryOpen(), !row.closed);
        EXPECT_EQ(heard.Heard(), row.closed ? Heard{"Diary.OnDiaryClose"} : Heard{});
        EXPECT_EQ(game.project->IsInGameMenuDialogShown(), !row.closed) << "passed on to the in-game menu";
    }
}

TEST(DiaryInTheGame, TheDiaryWaitsForItsButtonAndInsideTheOpenZoomTheZoomCloses) {
    MapGame game(LayOutDiaryInZoom);
    ASSERT_TRUE(game.Enter("Level1"));
    auto diary = game.In<zk::CDiary>("Diary");
    auto button = game.In<zk::CDiaryButton>("DiaryButton");
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto inventory = game.In<zk::CInventory>("Inventory");
    ASSERT_TRUE(diary && button && zooms && inventory);
    ASSERT_EQ(zk::CDiary::GetInstance(), diary);
    diary->SetVisible(true);
    button->m_TargetDiaryOpen = true;
    zktest::OpenZoomAtOnce(zooms, FindNamed(game.Current(), "ZoomContent"));
    // A static item: the map's bar has no slot to take a bar item from.
    auto key = game.In<zk::CItem>("Key");
    ASSERT_TRUE(key);
    key->m_Collectable = false;
    ASSERT_TRUE(inventory->GrabItemToHand(key));

    auto open = game.In<zk::CFaderScenario>("OpenScenario");
    open->Play();
    game.Key(kBackKey);
    EXPECT_TRUE(zooms->GetCurrentContent()) << "the button is busy: nothing happens";
    EXPECT_TRUE(inventory->GetItemInHand());
    EXPECT_TRUE(button->IsTargetDiaryOpen());
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown()) << "the key was kept all the same";

    open->FastForward();
    game.Key(kBackKey);
    EXPECT_FALSE(zooms->GetCurrentContent()) << "the zoom holding the diary closes";
    EXPECT_FALSE(inventory->GetItemInHand());
    EXPECT_TRUE(button->IsTargetDiaryOpen()) << "not through the button";
}

}  // namespace
}  // namespace projecttest

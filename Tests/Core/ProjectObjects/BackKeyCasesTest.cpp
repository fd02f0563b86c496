// Escape and the back key across the features' cases on real map files:
// each case takes the key before the later ones, in the game's order of
// precedence: a playing cut-scene, the tutorial, the travel map, the diary,
// the replacement game of a hidden-object scene, the item panel, the open
// zoom (letting go of the item in hand). The cases of each feature on their
// own are tested in the feature's folder (Tests/Core/GameObjects).

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace projecttest {
namespace {

// Level1: Level1Scene with Invoker (its custom skip button SkipButton),
// Tutorial, Map (shown through MapPointer), Inventory (its item panel
// ItemPanel), Key (an item), HOInventory with the instance HOScene and its
// HO minigame Mahjong, the hidden zoom content OtherZoom; then TopScene2D;
// then HUDScene with the zoom scene Zooms (a current layout), the diary Diary
// beside it, the diary button DiaryButton and its open scenario OpenScenario.
void LayOutLevel1(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");

    FileBuilder level1Map;
    auto scene = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
    level1Map.Add<zk::CNonWideScene2D>("TopScene2D");
    auto invoker = level1Map.Add<zk::CCutsceneInvoker>("Invoker", scene);
    // One step with nothing to play: the cut-scene plays until it is skipped.
    level1Map.Add<zk::CInvokeCutsceneAction>("Scenarios_wait", invoker->GetObjectSelf());
    invoker->m_CustomSkipButton = level1Map.Add<zk::CWidget>("SkipButton", scene);
    level1Map.Add<zk::CTutorialObject>("Tutorial", scene);
    auto map = level1Map.Add<zk::CGameMap>("Map", scene);
    level1Map.Add<zk::CGameMapPointer>("MapPointer", scene)->m_GameMap = map;
    auto inventory = level1Map.Add<zk::CInventory>("Inventory", scene);
    auto panel = level1Map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    inventory->m_ItemPanel = panel;
    panel->m_ItemSlot = level1Map.Add<zk::CPanel>("ItemSlot", panel);
    level1Map.Add<zk::CItem>("Key", scene);
    level1Map.Add<zk::CItem>("Found", scene);
    level1Map.Add<zk::CHOInventory>("HOInventory", scene);
    level1Map.Add<zk::CHOInstance>("HOScene", scene)->m_HoMinigame =
        level1Map.Add<zk::CHoMinigameBase>("Mahjong", scene);
    level1Map.Add<zk::CZoomContent>("OtherZoom", scene)->SetVisible(false);
    auto hudScene = level1Map.Add<zk::CNonWideScene2D>("HUDScene");
    level1Map.Add<zk::CZoomScene>("Zooms", hudScene)->m_ZoomSceneMigratedFlag = true;
    auto diary = level1Map.Add<zk::CDiary>("Diary", hudScene);
    auto button = level1Map.Add<zk::CDiaryButton>("DiaryButton", hudScene);
    diary->m_DiaryButton = button;
    auto open = level1Map.Add<zk::CFaderScenario>("OpenScenario", hudScene);
    open->m_Direction = kUnpickedFaderDirection;
    button->m_OpenDiaryScenario = open;
    level1Map.Save(layout.folder, "level1.morlmap");
}

// What the scene of Level1 shows, read after a key.
struct SceneState {
    bool invokerPlays;
    bool menuShown;
    bool mapShown;
    bool diaryOpenWanted;  // the diary button still wants the diary open
    bool replacementShown;
    bool panelShown;
    bool zoomOpen;
    bool itemInHand;
};

SceneState ReadScene(const MapGame& game) {
    auto zooms = game.In<zk::CZoomScene>("Zooms");
    auto inventory = game.In<zk::CInventory>("Inventory");
    return {game.In<zk::CCutsceneInvoker>("Invoker")->IsPlaying(),
            game.project->IsInGameMenuDialogShown(),
            game.In<zk::CGameMap>("Map")->IsMapVisible(),
            game.In<zk::CDiaryButton>("DiaryButton")->IsTargetDiaryOpen(),
            game.In<zk::CHoMinigameBase>("Mahjong")->IsMinigameShown(),
            game.In<zk::CNewObjectPanel>("ItemPanel")->IsShown(),
            zooms && zooms->GetCurrentContent() != nullptr,
            inventory && inventory->GetItemInHand() != nullptr};
}

// Everything a later case would answer is set up: a playing cut-scene whose
// skip button shows, a running tutorial, the shown map, the open diary, the
// shown replacement game of a running hidden-object scene, the item panel, an open zoom and an item in hand. Each row
// takes away what comes before its case; the back key must then act on that case alone.
TEST(BackKeyCases, EachCaseTakesTheKeyBeforeTheLaterOnes) {
    struct Row {
        const char* name;
        std::function<void(MapGame&)> removeEarlier;
        SceneState expected;
    };
    const auto stopInvoker = [](MapGame& g) { g.In<zk::CCutsceneInvoker>("Invoker")->SkipCutscene(); };
    const auto endTutorial = [](MapGame& g) { g.In<zk::CTutorialObject>("Tutorial")->DeactivateTutorial(); };
    const auto hideMap = [](MapGame& g) { g.In<zk::CGameMap>("Map")->HideMap(true); };
    const auto closeDiary = [](MapGame& g) { g.In<zk::CDiary>("Diary")->SetVisible(false); };
    const auto hideReplacement = [](MapGame& g) { g.In<zk::CHoMinigameBase>("Mahjong")->HideMinigame(); };
    const auto hidePanel = [](MapGame& g) { g.In<zk::CNewObjectPanel>("ItemPanel")->DropToInventory(); };
    const Row rows[] = {
        // invoker, menu, map, diary, replacement game, panel, zoom, item
        {"the playing cut-scene is skipped", [](MapGame&) {}, {false, false, true, true, true, true, true, true}},
        // The menu is a dialog: opening it lets go of the item in hand.
        {"the tutorial opens the in-game menu", stopInvoker, {false, true, true, true, true, true, true, false}},
        {"the shown map is hidden",
         [&](MapGame& g) {
             stopInvoker(g);
             endTutorial(g);
         },
         {false, false, false, true, true, true, true, true}},
        {"the open diary closes through its button",
         [&](MapGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
         },
         {false, false, false, false, true, true, true, true}},
        {"the replacement game is hidden",
         [&](MapGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
             closeDiary(g);
         },
         {false, false, false, true, false, true, true, true}},
        {"the item panel is hidden before the zoom closes",
         [&](MapGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
             closeDiary(g);
             hideReplacement(g);
         },
         {false, false, false, true, false, false, true, true}},
        {"the zoom closes and the item in hand is let go",
         [&](MapGame& g) {
             stopInvoker(g);
             endTutorial(g);
             hideMap(g);
             closeDiary(g);
             hideReplacement(g);
             hidePanel(g);
         },
         {false, false, false, true, false, false, false, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutLevel1);
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_TRUE(game.project->IsHardwareKeysReady());
        game.In<zk::CCutsceneInvoker>("Invoker")->PlayCutscene();
        game.In<zk::CTutorialObject>("Tutorial")->ActivateTutorial();
        game.In<zk::CGameMap>("Map")->ShowMap(true);
        // The diary is open beside the zoom, not inside it.
        auto diary = game.In<zk::CDiary>("Diary");
        diary->SetVisible(true);
        game.In<zk::CDiaryButton>("DiaryButton")->m_TargetDiaryOpen = true;
        game.In<zk::CHOInstance>("HOScene")->StartHoGame();
        ASSERT_EQ(zk::CHOInventory::GetActiveInventory(), game.In<zk::CHOInventory>("HOInventory"));
        game.In<zk::CHoMinigameBase>("Mahjong")->ShowMinigame();
        ASSERT_TRUE(game.In<zk::CNewObjectPanel>("ItemPanel")->AddNewObject(game.In<zk::CItem>("Found"), {}));
        zktest::OpenZoomAtOnce(game.In<zk::CZoomScene>("Zooms"), FindNamed(game.Current(), "OtherZoom"));
        // A static item: the map's bar has no slot to take a bar item from.
        auto key = game.In<zk::CItem>("Key");
        key->m_Collectable = false;
        ASSERT_TRUE(game.In<zk::CInventory>("Inventory")->GrabItemToHand(key));
        row.removeEarlier(game);

        game.Key(kBackKey);
        const SceneState s = ReadScene(game);
        EXPECT_EQ(s.invokerPlays, row.expected.invokerPlays);
        EXPECT_EQ(s.menuShown, row.expected.menuShown);
        EXPECT_EQ(s.mapShown, row.expected.mapShown);
        EXPECT_EQ(s.diaryOpenWanted, row.expected.diaryOpenWanted);
        EXPECT_EQ(s.replacementShown, row.expected.replacementShown);
        EXPECT_EQ(s.panelShown, row.expected.panelShown);
        EXPECT_EQ(s.zoomOpen, row.expected.zoomOpen);
        EXPECT_EQ(s.itemInHand, row.expected.itemInHand);
        game.In<zk::CTutorialObject>("Tutorial")->DeactivateTutorial();
    }
}

}  // namespace
}  // namespace projecttest

// The replacement game on real map files through the real project: showing
// it resumes a minigame the player had started or starts a new one, closes
// the open zoom, and is refused with its warnings; hiding it pauses it even
// when it was hidden already; winning it finishes the scene as skipped
// ("ce_hog" "Mahjong"), while the frog finale's end finishes it as found
// ("Ispy").

#include "Tests/Core/GameObjects/HO/HOGameReports.h"
#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using RgLines = std::vector<std::string>;

struct RgGame {
    RgGame() : game(LayOutHiddenObjects) {}
    ::testing::AssertionResult Enter() { return game.Enter("Level1"); }
    std::shared_ptr<zk::CHOInventory> Inventory() const { return game.In<zk::CHOInventory>("HOInventory"); }
    std::shared_ptr<zk::CHOInstance> Scene() const { return game.In<zk::CHOInstance>("HOScene"); }
    std::shared_ptr<zk::CHoMinigameBase> Mahjong() const { return game.In<zk::CHoMinigameBase>("Mahjong"); }
    MapGame game;
};

TEST(HOReplacementGame, ShowingResumesTheStartedMinigameOrStartsANewOne) {
    const struct {
        const char* what;
        bool startedBefore;
        bool startLogged;
    } rows[] = {
        {"started and paused before", true, false},
        {"never started", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RgGame rg;
        ASSERT_TRUE(rg.Enter());
        auto inventory = rg.Inventory();
        auto mahjong = rg.Mahjong();
        ASSERT_TRUE(inventory && mahjong);
        rg.Scene()->StartHoGame();
        if (row.startedBefore) {
            MarkMinigameStarted(*mahjong);
            mahjong->PauseMinigame();
            ASSERT_TRUE(mahjong->IsMinigamePaused());
        }
        ASSERT_TRUE(inventory->IsHoReplacementGameAvailable());
        ASSERT_FALSE(inventory->IsHoReplacementGameActive());
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(inventory, {"OnReplacementGameShown", "OnReplacementGameHidden"}));
        LogCapture log;
        inventory->ShowHoReplacementGame();
        EXPECT_EQ(heard.Heard(), RgLines{"HOInventory.OnReplacementGameShown"});
        EXPECT_TRUE(mahjong->IsMinigameShown());
        EXPECT_TRUE(inventory->IsHoReplacementGameActive());
        EXPECT_FALSE(mahjong->IsMinigamePaused()) << "a paused game goes on";
        const std::string startLine =
            "DoStartMinigame not implemented in '" + mahjong->GetClassTypeInfo()->GetName() + "' minigame class !";
        EXPECT_EQ(log.Has('w', startLine), row.startLogged) << "only a new game is started";
    }
}

TEST(HOReplacementGame, AWonReplacementGameFinishesTheSceneAsSkipped) {
    HOGameEars ears;
    RgGame rg;
    ASSERT_TRUE(rg.Enter());
    auto inventory = rg.Inventory();
    auto scene = rg.Scene();
    auto mahjong = rg.Mahjong();
    ASSERT_TRUE(inventory && scene && mahjong);
    // Bound to its scene as the scene's minigame preparation binds it.
    mahjong->m_HOInstance = scene;
    scene->StartHoGame();
    MarkMinigameStarted(*mahjong);
    inventory->ShowHoReplacementGame();
    ASSERT_TRUE(inventory->IsHoReplacementGameActive());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(inventory, {"On HO Game Finished"}));
    ASSERT_TRUE(heard.Listen(scene, {"OnWin"}));
    ASSERT_TRUE(heard.Listen(mahjong, {"OnWin"}));
    ears.achievements.clear();

    // The player solves the minigame.
    mahjong->WinMinigame();

    using namespace zk::EAchievementEvent;
    const int32_t ho = zk::EAchievementCategory::HiddenObject;
    EXPECT_EQ(ears.achievements, (RgLines{HOAchievement(Finish, 512, ho), HOAchievement(Leave, 0, ho)}))
        << "the scene counts as skipped";
    EXPECT_EQ(ears.pack->tracker->events, RgLines{"ce_hog=Mahjong"});
    EXPECT_EQ(heard.Heard(), (RgLines{"Mahjong.OnWin", "HOScene.OnWin", "HOInventory.On HO Game Finished"}));
    EXPECT_TRUE(mahjong->IsMinigameFinished());
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr);
    EXPECT_FALSE(inventory->IsVisible()) << "the full-screen inventory hides";
}

TEST(HOReplacementGame, TheFrogFinaleEndFinishesTheSceneAsFound) {
    HOGameEars ears;
    RgGame rg;
    ASSERT_TRUE(rg.Enter());
    auto inventory = rg.Inventory();
    auto scene = rg.Scene();
    ASSERT_TRUE(inventory && scene);
    scene->StartHoGame();
    ears.achievements.clear();
    ASSERT_TRUE(zk::CallReflectedWithSender(inventory->GetSelf(), "SuperFrogGameFinished", nullptr));
    using namespace zk::EAchievementEvent;
    const int32_t ho = zk::EAchievementCategory::HiddenObject;
    EXPECT_EQ(ears.achievements, (RgLines{HOAchievement(Finish, 0, ho), HOAchievement(Leave, 0, ho)}));
    EXPECT_EQ(ears.pack->tracker->events, RgLines{"ce_hog=Ispy"});
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr);
}

TEST(HOReplacementGame, RefusedShowsAndHidesSayWhy) {
    const char* const kNoSceneShow = "Trying to show HO replacement game when no HO scene is active.";
    const char* const kNoSceneHide = "Trying to hide HO replacement game when no HO scene is active.";
    const struct {
        const char* what;
        std::function<void(RgGame&)> arrange;
        bool show;  // else hide
        const char* warning;
        RgLines heard;
        bool shownAfter;
    } rows[] = {
        {"showing without a scene", [](RgGame&) {}, true, kNoSceneShow, {}, false},
        {"hiding without a scene", [](RgGame&) {}, false, kNoSceneHide, {}, false},
        {"showing a shown game",
         [](RgGame& rg) {
             rg.Scene()->StartHoGame();
             MarkMinigameStarted(*rg.Mahjong());
             rg.Mahjong()->ShowMinigame();
         },
         true,
         "Replacement Minigame already shown",
         {},
         true},
        {"hiding a hidden game",
         [](RgGame& rg) {
             rg.Scene()->StartHoGame();
             MarkMinigameStarted(*rg.Mahjong());
         },
         false,
         "Replacement Minigame already hidden",
         {"HOInventory.OnReplacementGameHidden"},
         false},
        {"showing in a scene without a minigame",
         [](RgGame& rg) { rg.game.In<zk::CHOInstance>("PlainScene")->StartHoGame(); },
         true,
         "",
         {},
         false},
        {"showing in a solved scene",
         [](RgGame& rg) {
             rg.Scene()->StartHoGame();
             rg.Scene()->m_FoundItems = rg.Scene()->GetRealItemsToFind();
         },
         true,
         "",
         {},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        RgGame rg;
        ASSERT_TRUE(rg.Enter());
        auto inventory = rg.Inventory();
        auto mahjong = rg.Mahjong();
        ASSERT_TRUE(inventory && mahjong);
        row.arrange(rg);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(inventory, {"OnReplacementGameShown", "OnReplacementGameHidden"}));
        LogCapture log;
        if (row.show)
            inventory->ShowHoReplacementGame();
        else
            inventory->HideHoReplacementGame();
        EXPECT_EQ(log.Messages('w'), *row.warning ? RgLines{row.warning} : RgLines{});
        EXPECT_EQ(heard.Heard(), row.heard);
        EXPECT_EQ(mahjong->IsMinigameShown(), row.shownAfter);
    }
}

// loft.morlmap: LoftScene with the full-screen inventory HOInventory, the
// scene HOScene with its hidden minigame Mahjong and the hidden zoom content
// Chest, and the layer ZoomLayer with the zoom scene Zooms (a current
// layout).
void LayOutLoft(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Loft", "loft.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("LoftScene");
    map.Add<zk::CHOInventory>("HOInventory", scene);
    auto mahjong = map.Add<zk::CHoMinigameBase>("Mahjong", scene);
    mahjong->SetVisible(false);
    map.Add<zk::CHOInstance>("HOScene", scene)->m_HoMinigame = mahjong;
    map.Add<zk::CZoomContent>("Chest", scene)->SetVisible(false);
    auto layer = map.Add<zk::CNonWideScene2D>("ZoomLayer");
    map.Add<zk::CZoomScene>("Zooms", layer)->m_ZoomSceneMigratedFlag = true;
    map.Save(layout.folder, "loft.morlmap");
}

TEST(HOReplacementGame, ShowingClosesTheOpenZoomUnlessItIsRefused) {
    for (bool shownAlready : {false, true}) {
        SCOPED_TRACE(shownAlready ? "shown already" : "hidden");
        MapGame game(LayOutLoft);
        ASSERT_TRUE(game.Enter("Loft"));
        auto inventory = game.In<zk::CHOInventory>("HOInventory");
        auto mahjong = game.In<zk::CHoMinigameBase>("Mahjong");
        auto zooms = game.In<zk::CZoomScene>("Zooms");
        auto chest = game.In<zk::CZoomContent>("Chest");
        ASSERT_TRUE(inventory && mahjong && zooms && chest);
        game.In<zk::CHOInstance>("HOScene")->StartHoGame();
        MarkMinigameStarted(*mahjong);
        if (shownAlready) mahjong->ShowMinigame();
        zktest::OpenZoomAtOnce(zooms, chest);
        ASSERT_EQ(zk::CZoomScene::GetOpenedZoomContent(), chest);
        inventory->ShowHoReplacementGame();
        EXPECT_TRUE(mahjong->IsMinigameShown());
        EXPECT_EQ(zooms->GetCurrentContent() != nullptr, shownAlready);
    }
}

}  // namespace
}  // namespace projecttest

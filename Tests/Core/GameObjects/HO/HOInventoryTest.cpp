// Hidden-object scenes and their inventories in played maps: a scene runs
// through the inventory of its kind, which is active while the running
// scene lives in its own map; the replacement game needs a running scene
// with a minigame, and hiding it pauses it (with a warning when it was
// hidden already); an item's name and picture as the map file keeps them.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/FieldRoundTrip.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

std::string NameOf(const std::shared_ptr<zk::CHOInventory>& inventory) {
    return inventory ? inventory->GetName() : std::string("(none)");
}

TEST(HOInventory, ASceneRunsThroughTheFullScreenInventoryWhileItRuns) {
    MapGame game(LayOutHiddenObjects);
    ASSERT_TRUE(game.Enter("Level1"));
    const struct {
        bool mini;
        bool frog;
        const char* found;
    } kinds[] = {{false, false, "HOInventory"},
                 {true, false, "MiniInventory"},
                 {false, true, "FrogInventory"},
                 {true, true, "(none)"}};
    for (const auto& kind : kinds)
        EXPECT_EQ(NameOf(zk::CHOInventory::FindHoInventory(kind.mini, kind.frog)), kind.found)
            << kind.mini << kind.frog;

    auto scene = game.In<zk::CHOInstance>("HOScene");
    auto inventory = game.In<zk::CHOInventory>("HOInventory");
    ASSERT_TRUE(scene && inventory);
    EXPECT_EQ(NameOf(zk::CHOInventory::GetActiveInventory()), "(none)");
    scene->StartHoGame();
    EXPECT_TRUE(scene->IsActive());
    EXPECT_EQ(inventory->GetCurrentHoInstance(), scene);
    EXPECT_EQ(NameOf(zk::CHOInventory::GetActiveInventory()), "HOInventory");
    scene->StopHoGame();
    EXPECT_FALSE(inventory->IsActive());
    EXPECT_EQ(NameOf(zk::CHOInventory::GetActiveInventory()), "(none)");
}

TEST(HOInventory, ASceneOfAnotherMapLeavesTheInventoryInactive) {
    MapGame game(LayOutHiddenObjects);
    ASSERT_TRUE(game.Enter("Level1"));
    std::shared_ptr<zk::CHierarchy> level2 =
        game.project->GetGameContent()->GetHierarchyForNode(game.Node("Level2").get());
    auto far = FindAs<zk::CHOInstance>(level2, "FarScene");
    auto inventory = game.In<zk::CHOInventory>("HOInventory");
    ASSERT_TRUE(far && inventory);
    // The scene cannot start through an inventory of another map: it waits
    // for its own map to be entered.
    {
        LogCapture log;
        far->StartHoGame();
        EXPECT_TRUE(log.Has('m', "Ho Instance ready to start: " + far->GetPath()));
    }
    EXPECT_FALSE(far->IsActive());
    EXPECT_TRUE(far->m_LaunchOnEnter);
    EXPECT_EQ(inventory->GetCurrentHoInstance(), nullptr);
    // Handed to the inventory all the same, it does not make it active.
    EXPECT_TRUE(inventory->StartHoGame(far));
    EXPECT_EQ(inventory->GetCurrentHoInstance(), far);
    EXPECT_FALSE(inventory->IsActive()) << "its scene is not running in its map";
    EXPECT_EQ(NameOf(zk::CHOInventory::GetActiveInventory()), "(none)");
}

TEST(HOInventory, TheReplacementGameNeedsARunningSceneWithAMinigame) {
    const char* const kNoScene = "Trying to check HO replacement game when no HO scene is active.";
    const struct {
        const char* name;
        std::function<void(MapGame&)> arrange;
        bool available;
        bool active;
        const char* warning;  // on asking; empty: none
    } rows[] = {
        {"no running scene", [](MapGame&) {}, false, false, kNoScene},
        {"a scene without a minigame", [](MapGame& g) { g.In<zk::CHOInstance>("PlainScene")->StartHoGame(); }, false,
         false, ""},
        {"a hidden minigame", [](MapGame& g) { g.In<zk::CHOInstance>("HOScene")->StartHoGame(); }, true, false, ""},
        {"a shown minigame",
         [](MapGame& g) {
             g.In<zk::CHOInstance>("HOScene")->StartHoGame();
             g.In<zk::CHoMinigameBase>("Mahjong")->ShowMinigame();
         },
         true, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutHiddenObjects);
        ASSERT_TRUE(game.Enter("Level1"));
        auto inventory = game.In<zk::CHOInventory>("HOInventory");
        ASSERT_TRUE(inventory);
        row.arrange(game);
        LogCapture log;
        EXPECT_EQ(inventory->IsHoReplacementGameAvailable(), row.available);
        EXPECT_EQ(inventory->IsHoReplacementGameActive(), row.active);
        EXPECT_EQ(log.Has('w', row.warning), *row.warning != '\0');
    }
}

TEST(HOInventory, HidingTheReplacementGamePausesItAndWarnsWhenItWasHidden) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        MapGame game(LayOutHiddenObjects);
        ASSERT_TRUE(game.Enter("Level1"));
        auto inventory = game.In<zk::CHOInventory>("HOInventory");
        auto mahjong = game.In<zk::CHoMinigameBase>("Mahjong");
        ASSERT_TRUE(inventory && mahjong);
        game.In<zk::CHOInstance>("HOScene")->StartHoGame();
        MarkMinigameStarted(*mahjong);
        if (shown) mahjong->ShowMinigame();
        TriggerLog heard;
        heard.Listen(inventory, {"OnReplacementGameHidden"});
        LogCapture log;
        inventory->HideHoReplacementGame();
        EXPECT_FALSE(mahjong->IsMinigameShown());
        EXPECT_TRUE(mahjong->IsMinigamePaused());
        EXPECT_EQ(heard.Heard(), std::vector<std::string>{"HOInventory.OnReplacementGameHidden"});
        EXPECT_EQ(log.Has('w', "Replacement Minigame already hidden"), !shown);
        mahjong->ResumeMinigame();
        EXPECT_FALSE(mahjong->IsMinigamePaused());
    }
}

TEST(HOInstance, PausingNeedsAMinigameAndASceneStartsOnce) {
    MapGame game(LayOutHiddenObjects);
    ASSERT_TRUE(game.Enter("Level1"));
    auto plain = game.In<zk::CHOInstance>("PlainScene");
    auto scene = game.In<zk::CHOInstance>("HOScene");
    auto inventory = game.In<zk::CHOInventory>("HOInventory");
    ASSERT_TRUE(plain && scene && inventory);
    EXPECT_FALSE(plain->HasHoMinigame());
    EXPECT_FALSE(plain->PauseHoMinigame());
    EXPECT_TRUE(scene->PauseHoMinigame());
    // The base game never started (no minigame loaded), so it has nothing
    // to pause; the instance still hides it.
    EXPECT_FALSE(scene->GetHoMinigameBase()->IsMinigamePaused());
    EXPECT_FALSE(scene->IsHoMinigameShown());

    TriggerLog heard;
    heard.Listen(inventory, {"On HO Game Start"});
    scene->StartHoGame();
    plain->StartHoGame();
    EXPECT_EQ(inventory->GetCurrentHoInstance(), plain) << "the inventory runs the scene started last";
    EXPECT_FALSE(scene->IsActive()) << "the scene it ran before was stopped";
    plain->StartHoGame();
    EXPECT_EQ(inventory->GetCurrentHoInstance(), plain);
    EXPECT_EQ(heard.Heard().size(), 2u) << "a running scene does not start again";
}

TEST(HOItem, TheNameAndThePictureComeBackFromTheFileAndItsTwin) {
    const zk::ClassTypeInfoPtr type = zk::CHOItem::GetStaticTypeInfo();
    const FieldTexts texts = {{"HO Item name", "Teapot"}, {"Texture Name", "HO/teapot.png"}};
    ExpectTextFieldsComeBack(type, texts);
    EXPECT_TRUE(IsResourceNameField(type, "Texture Name"));
    EXPECT_FALSE(IsResourceNameField(type, "HO Item name"));
}

}  // namespace
}  // namespace projecttest

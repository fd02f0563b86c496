// Hidden-object scenes in the game flow, on real map files through the real
// project: the back key hides the shown replacement game of the running
// scene; Escape, a hidden replacement game and no running scene leave the
// key to the later cases.

#include "Tests/Core/GameObjects/HO/HiddenObjectsWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace projecttest {
namespace {

TEST(HiddenObjectsInTheGame, TheBackKeyHidesTheShownReplacementGameOfTheRunningScene) {
    const struct {
        const char* name;
        int key;
        bool started;
        bool shown;
        bool hidden;
    } rows[] = {
        {"the back key on the shown game", kBackKey, true, true, true},
        {"Escape on the shown game", kEscapeKey, true, true, false},
        {"the back key on the hidden game", kBackKey, true, false, false},
        {"the back key without a running scene", kBackKey, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutHiddenObjects);
        ASSERT_TRUE(game.Enter("Level1"));
        auto inventory = game.In<zk::CHOInventory>("HOInventory");
        auto mahjong = game.In<zk::CHoMinigameBase>("Mahjong");
        ASSERT_TRUE(inventory && mahjong);
        if (row.started) game.In<zk::CHOInstance>("HOScene")->StartHoGame();
        MarkMinigameStarted(*mahjong);
        if (row.shown) mahjong->ShowMinigame();
        TriggerLog heard;
        heard.Listen(inventory, {"OnReplacementGameHidden"});
        game.Key(row.key);
        EXPECT_EQ(mahjong->IsMinigameShown(), row.shown && !row.hidden);
        EXPECT_EQ(mahjong->IsMinigamePaused(), row.hidden);
        EXPECT_EQ(heard.Heard(), row.hidden ? std::vector<std::string>{"HOInventory.OnReplacementGameHidden"}
                                            : std::vector<std::string>{});
        EXPECT_EQ(game.project->IsInGameMenuDialogShown(), !row.hidden) << "passed on to the in-game menu";
    }
}

}  // namespace
}  // namespace projecttest

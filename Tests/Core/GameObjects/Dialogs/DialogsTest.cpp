// The in-game menu on real map files through the real project: it tells the
// project it is gone only once it has closed, and only once.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

void LayOutLevel(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    map.Add<zk::CNonWideScene2D>("Level1Scene");
    map.Save(layout.folder, "level1.morlmap");
}

TEST(InGameMenuDialog, TellsTheProjectItIsGoneOnceItHasClosed) {
    MapGame game(LayOutLevel);
    ASSERT_TRUE(game.Enter("Level1"));
    auto menu = game.Dialog("Menu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    TriggerLog heard;
    heard.Listen(menu, {"OnHide"});
    menu->HideDialog(true, 0.125f);
    EXPECT_TRUE(menu->IsClosing());
    EXPECT_TRUE(heard.Heard().empty()) << "still fading";
    EXPECT_TRUE(game.project->IsInGameMenuDialogShown());
    game.Frames(4);
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Menu.OnHide"});
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());
    // Opened again, it is heard once again: the project connects anew each
    // time and lets go at each hide.
    heard.Clear();
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    EXPECT_TRUE(game.project->IsInGameMenuDialogShown());
    menu->HideDialog(false, 0.0f);
    game.Frames(4);
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"Menu.OnHide"});
    EXPECT_FALSE(game.project->IsInGameMenuDialogShown());
}

}  // namespace
}  // namespace projecttest

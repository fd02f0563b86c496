// The game's dialogs on real map files through the real project: the
// new-profile dialog cannot be left while only the stand-by profile is
// active, and its way back shows the profile list where there is one; the
// in-game menu tells the project it is gone only once it has closed.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

void LayOutLevel(MapGameLayout& layout) {
    auto level1 = layout.file.Node<zk::CProject_Location>("Level1", "level1.morlmap", layout.content);
    layout.content->m_StartupHierarchy = level1;
    FileBuilder map;
    map.Add<zk::CNonWideScene2D>("Level1Scene");
    map.Save(layout.folder, "level1.morlmap");
}

TEST(CreateNewProfileDialog, GoesBackToTheProfileListOnlyWithARealProfile) {
    MapGame game(LayOutLevel);
    ASSERT_TRUE(game.project);
    ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
    auto menu = game.Current();
    auto naming = game.Dialog("NewProfile");
    auto profiles = game.Dialog("Profiles");
    ASSERT_TRUE(naming && profiles);

    // Only the temporary stand-by profile: the player must name one.
    std::shared_ptr<zk::IProfile> alice = MapGame::UseRealProfile();
    alice->SetTransient(true);
    EXPECT_FALSE(zk::CCreateNewProfileDialog::CanCancel());
    menu->ShowDialog(naming, 0.0f);
    game.Key(kBackKey);
    EXPECT_EQ(game.TopDialogName(), "NewProfile");
    EXPECT_FALSE(naming->IsClosing());

    alice->SetTransient(false);
    EXPECT_TRUE(zk::CCreateNewProfileDialog::CanCancel());
    game.Key(kEscapeKey);
    EXPECT_TRUE(naming->IsClosing());
    EXPECT_EQ(game.TopDialogName(), "Profiles") << "back to the profile list";
    EXPECT_FALSE(profiles->IsClosing());
}

TEST(CreateNewProfileDialog, ItsWayBackNeedsAHierarchyAndAProfileList) {
    MapGame game(LayOutLevel);
    ASSERT_TRUE(game.project);
    auto naming = std::dynamic_pointer_cast<zk::CCreateNewProfileDialog>(game.Dialog("NewProfile"));
    auto profiles = game.Dialog("Profiles");
    ASSERT_TRUE(naming && profiles);
    naming->OnBack(nullptr);
    EXPECT_EQ(game.TopDialogName(), "(none)") << "no hierarchy to show the list in";
    game.project->GetDialogHierarchy(0)->DestroyObject(profiles->GetObjectSelf());
    naming->OnBack(game.Current());
    EXPECT_EQ(game.TopDialogName(), "(none)") << "the game has no profile list";
}

TEST(InGameMenuDialog, TellsTheProjectItIsGoneOnceItHasClosed) {
    MapGame game(LayOutLevel);
    ASSERT_TRUE(game.project);
    game.Switch("Level1");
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
}

}  // namespace
}  // namespace projecttest

// Players' names are their own text: quotes, "&", "<", "$(X)" and "json:y"
// are stored escaped in the profile files and read back as typed, and the
// rows, the active-profile label and the delete question show them as
// written (never looked up as a key, never expanded). A profiles folder that
// cannot be written is logged and the dialogs go on.

#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace profiletest {
namespace {

using zk::TestSupport::LogCapture;

const std::vector<std::string> kOddNames = {"Tom \"T\" O'Neil", "A&B<c>", "$(X)", "json:y", "DEFAULT_PLAYER"};

TEST(ProfileNames, OddNamesAreStoredEscapedAndShownAsWritten) {
    SProfileGameSetup setup;
    setup.rows = 5;
    setup.gameJson = R"({"y": "FROMJSON"})";
    ProfileGame game(setup);
    ASSERT_TRUE(game.Seed(kOddNames));
    EXPECT_EQ(game.Names(), kOddNames) << "read back from the files as written";
    const std::string folder = game.ProfilesFolder() + "/";
    const std::string second = ZarnelTest::ReadFileBytes(folder + "Profile_02.prf");
    EXPECT_EQ(second.find("A&B<c>"), std::string::npos) << "no raw markup in the file";
    EXPECT_NE(second.find("A&amp;B&lt;c"), std::string::npos);
    EXPECT_NE(ZarnelTest::ReadFileBytes(folder + "Profile_01.prf").find("Tom &quot;T&quot; O&apos;Neil"),
              std::string::npos);

    ZarnelTest::GameAudioDevice device;
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    game.Check();
    for (size_t i = 0; i < kOddNames.size(); ++i)
        EXPECT_EQ(game.Row(static_cast<int>(i))->BuildDisplayText(), kOddNames[i]) << i;

    for (const char* name : {"$(X)", "DEFAULT_PLAYER"}) {
        game.Manager()->SetActiveProfile(game.Manager()->FindProfile(name));
        game.Profiles()->UpdateProfilesFromManager();
        EXPECT_EQ(game.Get<zk::CBaseLabel>("ActiveName")->BuildDisplayText(), name);
        game.Profiles()->UpdateActiveProfileLabel();
        EXPECT_EQ(game.Get<zk::CBaseLabel>("ActiveName")->BuildDisplayText(), name);
    }

    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    game.Frames(4);
    for (int row : {2, 3}) {
        game.Profiles()->SetSelectedIndex(row);
        game.Fire("Delete", "OnClick");
        game.Frames(4);
        ASSERT_EQ(game.Top(), "DeleteQuestion");
        EXPECT_EQ(game.Get<zk::CBaseLabel>("Question")->BuildDisplayText(),
                  "Delete " + kOddNames[static_cast<size_t>(row)] + "? $(PLAYER_NAME) goes for good.");
        game.Key(ProfileGame::kEscapeKey);
        game.Frames(4);
    }
    EXPECT_EQ(game.Names(), kOddNames);
}

TEST(ProfileNames, AFolderThatCannotBeWrittenIsLoggedAndTheDialogsGoOn) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.Seed({"Ann"}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    game.Check();
    ASSERT_EQ(game.Top(), "(none)");
    // The folder's place is taken by a file: nothing can be written there,
    // whoever the process runs as.
    const std::string folder = game.ProfilesFolder();
    const std::string kept = folder + ".kept";
    std::filesystem::rename(folder, kept);
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder, "not a folder"));

    LogCapture log;
    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    game.Frames(4);
    ASSERT_EQ(game.Top(), "Profiles");
    game.Fire("New", "OnClick");
    game.Frames(4);
    ASSERT_EQ(game.Top(), "NewProfile");
    game.NameBox()->SetText("Ben");
    game.Fire("NameOK", "OnClick");
    game.Frames(4);
    EXPECT_TRUE(log.Has('e', "ProfileManager: Failed to create global configuration file.") ||
                log.Contains("Can't write profile file"));
    EXPECT_EQ(game.Top(), "(none)") << "the dialog flow went on";
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"Ben", "Ann"}));
    EXPECT_EQ(game.Manager()->GetActiveProfile()->GetName(), "Ben");
    EXPECT_EQ(ZarnelTest::ReadFileBytes(folder), "not a folder");
    std::filesystem::remove(folder);
    std::filesystem::rename(kept, folder);
}

}  // namespace
}  // namespace profiletest

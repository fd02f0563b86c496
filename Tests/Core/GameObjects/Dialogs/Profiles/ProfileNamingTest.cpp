// The create-new-profile dialog: typing through the game window (the
// profile dialog's characters only, the first key replacing the proposal,
// Enter as OK), the default name, the empty box, names the manager refuses,
// the profile limit from "game.json", and the way out only with a real
// profile active.

#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"
#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileTyping.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/GameAudioDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace profiletest {
namespace {

// A game with a sound device, checked: with no profile the create dialog
// is open.
struct NamingGame {
    explicit NamingGame(const SProfileGameSetup& setup = {}, const std::vector<std::string>& seeded = {})
        : game(setup) {
        if (!game.project || (!seeded.empty() && !game.Seed(seeded))) return;
        if (!device.Open(game.world.fileSystem)) return;
        game.Check();
        ready = true;
    }
    // The create dialog opened from the profile list's new-profile button.
    void OpenFromList() {
        game.Profiles()->ShowDialog(game.Current(), 0.125f);
        game.Frames(4);
        game.Fire("New", "OnClick");
        game.Frames(4);
    }
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    bool ready = false;
};

TEST(ProfileNaming, TypingKeepsToTheCharsetAndEnterCreatesTheProfileFiles) {
    NamingGame named;
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    ASSERT_EQ(game.Top(), "NewProfile");
    ProfileTyping typing(game);
    ASSERT_TRUE(typing.Ready());
    auto box = game.NameBox();
    EXPECT_EQ(box->GetText(), kDefaultPlayerText) << "the proposal";
    EXPECT_EQ(box->GetValidCharset(), zk::CProfileDialog::kDefaultValidCharset);

    typing.Type("Z");
    EXPECT_EQ(box->GetText(), "Z") << "one key replaced the whole proposal";
    typing.Type("o-e y!");
    typing.Type("9");
    EXPECT_EQ(box->GetText(), "Zoey9") << "only the profile dialog's characters are taken";
    typing.Press(SDLK_RETURN, SDL_SCANCODE_RETURN);
    game.Frames(4);

    EXPECT_EQ(game.Names(), std::vector<std::string>{"Zoey9"});
    auto active = game.Manager()->GetActiveProfile();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->GetName(), "Zoey9");
    EXPECT_TRUE(game.Naming()->IsAccepted());
    EXPECT_EQ(game.Top(), "(none)");
    EXPECT_EQ(game.Events().ProfileChanges(), 1);
    const std::string folder = game.ProfilesFolder() + "/";
    for (const char* file : {"Profile_01.prf", "Profile_01_bak.prf"})
        EXPECT_NE(ZarnelTest::ReadFileBytes(folder + file).find("Zoey9"), std::string::npos) << file;
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(game.Names(), std::vector<std::string>{"Zoey9"}) << "read back from the files";
}

TEST(ProfileNaming, TheProposalSkipsNamesTakenInAnyLetterCase) {
    NamingGame named({}, {"player", "PLAYER1"});
    ASSERT_TRUE(named.ready);
    named.OpenFromList();
    ASSERT_EQ(named.game.Top(), "NewProfile");
    EXPECT_EQ(named.game.NameBox()->GetText(), std::string(kDefaultPlayerText) + "2");
}

struct SEmptyCase {
    const char* name;
    bool useDefault;
    const char* defaultKey;
    // The name made, or "" when the bad-name notice came.
    const char* created;
};

class ProfileNamingEmpty : public ::testing::TestWithParam<SEmptyCase> {};

TEST_P(ProfileNamingEmpty, AnEmptyBoxUsesTheProposalOnlyWhenAllowed) {
    const SEmptyCase& c = GetParam();
    SProfileGameSetup setup;
    setup.useDefaultPlayerName = c.useDefault;
    setup.defaultPlayerName = c.defaultKey;
    NamingGame named(setup);
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    ProfileTyping typing(game);
    ASSERT_TRUE(typing.Ready());
    // The player wipes the proposal out.
    typing.Press(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    ASSERT_EQ(game.NameBox()->GetText(), "");
    game.Fire("NameOK", "OnClick");
    game.Frames(4);
    if (*c.created) {
        EXPECT_EQ(game.Names(), std::vector<std::string>{c.created});
        EXPECT_EQ(game.Top(), "(none)");
    } else {
        EXPECT_TRUE(game.Names().empty());
        EXPECT_EQ(game.Top(), "BadName");
        EXPECT_EQ(game.Open(), (std::vector<std::string>{"NewProfile", "BadName"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, ProfileNamingEmpty,
                         ::testing::Values(SEmptyCase{"UseDefault", true, "DEFAULT_PLAYER", kDefaultPlayerText},
                                           SEmptyCase{"DefaultNotUsed", false, "DEFAULT_PLAYER", ""},
                                           SEmptyCase{"NoDefault", true, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class ProfileNamingRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(ProfileNamingRefused, NamesTheManagerRefusesBringTheBadNameNotice) {
    NamingGame named({}, {"Ann"});
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    named.OpenFromList();
    ASSERT_EQ(game.Top(), "NewProfile");
    game.NameBox()->SetText(GetParam());
    game.Fire("NameOK", "OnClick");
    game.Frames(4);
    EXPECT_EQ(game.Top(), "BadName");
    EXPECT_EQ(game.Names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(game.NameBox()->GetText(), GetParam()) << "the typed text stays";
    EXPECT_FALSE(game.Naming()->IsAccepted());
}

INSTANTIATE_TEST_SUITE_P(Names, ProfileNamingRefused, ::testing::Values("__default", "  \t\n ", "aNN"));

struct SLimitCase {
    const char* name;
    const char* gameJson;
    int rows;
    int limit;
};

class ProfileNamingLimit : public ::testing::TestWithParam<SLimitCase> {};

TEST_P(ProfileNamingLimit, AFullListRefusesNewProfiles) {
    const SLimitCase& c = GetParam();
    SProfileGameSetup setup;
    setup.gameJson = c.gameJson;
    setup.rows = c.rows;
    std::vector<std::string> names;
    for (int i = 0; i < c.limit; ++i) names.push_back("P" + std::to_string(i));
    NamingGame named(setup, names);
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    EXPECT_EQ(game.Profiles()->GetProfileLimit(), c.limit);
    named.OpenFromList();
    EXPECT_EQ(game.Top(), "ListFull");
    EXPECT_EQ(game.Open(), (std::vector<std::string>{"Profiles", "ListFull"}));
    EXPECT_FALSE(game.Profiles()->CreateProfile(game.Current(), "Extra"));
    EXPECT_EQ(game.Names().size(), static_cast<size_t>(c.limit));
}

INSTANTIATE_TEST_SUITE_P(Limits, ProfileNamingLimit,
                         ::testing::Values(SLimitCase{"FromGameJson", R"({"max_profiles_count": "2"})", 4, 2},
                                           SLimitCase{"FromTheRows", R"({"max_profiles_count": "9"})", 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileNaming, WithoutARealProfileThereIsNoWayOutButOK) {
    NamingGame named;
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    ASSERT_EQ(game.Top(), "NewProfile");
    auto cancel = game.Get<zk::CWidget>("NameCancel");
    EXPECT_FALSE(cancel->IsEnabled());
    const zk::color inactive = cancel->GetColor();
    EXPECT_FLOAT_EQ(inactive.a, 0.25f) << "Inactive Cancel Color";
    game.Key(ProfileGame::kEscapeKey);
    game.Fire("NameCancel", "OnClick");
    game.Naming()->HideDialog(true, 0.125f);
    game.Frames(4);
    EXPECT_EQ(game.Top(), "NewProfile");
    EXPECT_FALSE(game.Naming()->IsClosing());
}

// Profiles listed but no real one active: none active at all, or only the
// manager's stand-by profile.
struct SNoRealProfileCase {
    const char* name;
    bool standBy;
};

class ProfileNamingNoRealProfile : public ::testing::TestWithParam<SNoRealProfileCase> {};

TEST_P(ProfileNamingNoRealProfile, CancelStaysGreyAndOffAndEscapeDoesNothing) {
    NamingGame named({}, {"Ann"});
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    auto manager = game.Manager();
    manager->SetActiveProfile(GetParam().standBy ? manager->CreateDefaultProfile() : nullptr);
    ASSERT_FALSE(zk::CCreateNewProfileDialog::CanCancel());
    game.Profiles()->ShowCreateNewProfileDialog(game.Current());
    game.Frames(4);
    ASSERT_EQ(game.Top(), "NewProfile");
    auto cancel = game.Get<zk::CWidget>("NameCancel");
    EXPECT_FALSE(cancel->IsEnabled());
    EXPECT_FLOAT_EQ(cancel->GetColor().a, 0.25f) << "Inactive Cancel Color";
    game.Key(ProfileGame::kEscapeKey);
    game.Fire("NameCancel", "OnClick");
    game.Frames(4);
    EXPECT_EQ(game.Top(), "NewProfile");
    EXPECT_EQ(game.Names(), std::vector<std::string>{"Ann"});
}

INSTANTIATE_TEST_SUITE_P(Active, ProfileNamingNoRealProfile,
                         ::testing::Values(SNoRealProfileCase{"None", false}, SNoRealProfileCase{"StandBy", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileNaming, ClosedWhileNoProfileExistsItMakesOneFromTheBox) {
    NamingGame named;
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    game.Frames(4);
    ASSERT_EQ(game.Top(), "NewProfile");
    ASSERT_TRUE(game.Names().empty());
    game.NameBox()->SetText("Zed");
    // Closed from outside, as its hierarchy would at the end of a close.
    game.Naming()->Hide();
    game.Frames(4);
    EXPECT_EQ(game.Names(), std::vector<std::string>{"Zed"});
    EXPECT_TRUE(game.Naming()->IsAccepted());
}

TEST(ProfileNaming, WithARealProfileCancelGoesBackToTheList) {
    NamingGame named({}, {"Ann"});
    ASSERT_TRUE(named.ready);
    ProfileGame& game = named.game;
    named.OpenFromList();
    ASSERT_EQ(game.Top(), "NewProfile");
    auto cancel = game.Get<zk::CWidget>("NameCancel");
    EXPECT_TRUE(cancel->IsEnabled());
    EXPECT_FLOAT_EQ(cancel->GetColor().b, 0.6f) << "its own colour";
    game.Key(ProfileGame::kEscapeKey);
    game.Frames(4);
    EXPECT_EQ(game.Top(), "Profiles");
    EXPECT_EQ(game.Open(), std::vector<std::string>{"Profiles"});
    EXPECT_EQ(game.NameBox()->GetText(), "") << "emptied on the way out";
    EXPECT_EQ(game.Names(), std::vector<std::string>{"Ann"});
}

}  // namespace
}  // namespace profiletest

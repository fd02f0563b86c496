// The start-up check to an active profile: the no-sound-card notice first
// when the engine has no audio device (the profiles are checked once it has
// closed), the create dialog when there is no profile, the corrupted
// profiles reported by their places, removed from the list and their files
// kept aside, and a check fired again after the sound notice.

#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/CheckProfilesAction.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/InfoCorruptedProfilesDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/BaseLabel.h"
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

struct SSoundCase {
    const char* name;
    bool audioDevice;
    bool noticeInProject;
    // The dialog open right after the check fired.
    const char* firstTop;
};

class ProfileStartUpSound : public ::testing::TestWithParam<SSoundCase> {};

TEST_P(ProfileStartUpSound, TheSoundNoticeComesBeforeTheProfiles) {
    const SSoundCase& c = GetParam();
    ZarnelTest::GameAudioDevice device;
    SProfileGameSetup setup;
    setup.noSoundCardNotice = c.noticeInProject;
    ProfileGame game(setup);
    ASSERT_TRUE(game.project);
    if (c.audioDevice) ASSERT_TRUE(device.Open(game.world.fileSystem));
    LogCapture log;
    game.Check();
    EXPECT_EQ(game.Top(), c.firstTop);
    EXPECT_EQ(log.Has('e', "Failed to find dialog: CInfoNoSoundCardDialog!"), !c.audioDevice && !c.noticeInProject);
    auto action = game.CheckAction();
    ASSERT_TRUE(action);
    if (std::string(c.firstTop) == "NoSoundCard") {
        EXPECT_TRUE(action->IsSoundNoticeShown());
        EXPECT_EQ(action->GetStep(), 1) << "waiting for the notice";
        EXPECT_FALSE(game.Profiles()->AreProfilesChecked());
        // The player answers once the notice is on screen.
        game.Frames(4);
        game.Key(ProfileGame::kEnterKey);
        game.Frames(4);
    }
    EXPECT_EQ(game.Top(), "NewProfile") << "no profile yet: the player names one";
    EXPECT_TRUE(game.Profiles()->AreProfilesChecked());
    EXPECT_GE(action->GetStep(), 2);
}

INSTANTIATE_TEST_SUITE_P(Devices, ProfileStartUpSound,
                         ::testing::Values(SSoundCase{"NoDevice", false, true, "NoSoundCard"},
                                           SSoundCase{"NoDeviceNoNotice", false, false, "NewProfile"},
                                           SSoundCase{"Device", true, true, "NewProfile"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileStartUp, FiredAgainAfterTheSoundNoticeItOnlyAdvances) {
    ProfileGame game;
    ASSERT_TRUE(game.project);
    game.Check();
    ASSERT_EQ(game.Top(), "NoSoundCard");
    auto action = game.CheckAction();
    game.Check();
    EXPECT_EQ(action->GetStep(), 1) << "step 0 with the notice already shown only advances";
    EXPECT_FALSE(game.Profiles()->AreProfilesChecked());
    EXPECT_EQ(game.Open(), std::vector<std::string>{"NoSoundCard"});
}

TEST(ProfileStartUp, WithProfilesTheCheckOpensNothingAndFollowsTheActiveProfile) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.Seed({"Ann", "Ben"}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    game.Check();
    EXPECT_EQ(game.Top(), "(none)");
    auto profiles = game.Profiles();
    EXPECT_EQ(profiles->GetShownProfileCount(), 2);
    EXPECT_EQ(game.Row(0)->GetCaption(), "Ann");
    EXPECT_EQ(game.Row(1)->GetCaption(), "Ben");
    EXPECT_EQ(game.Row(2)->GetCaption(), "");
    const int active = game.Manager()->GetActiveProfileIndex();
    ASSERT_GE(active, 0);
    EXPECT_EQ(profiles->GetSelectedIndex(), active);
}

struct SCorruptedCase {
    const char* name;
    std::vector<std::string> profiles;
    std::vector<int> damaged;
    std::vector<std::string> left;
    // After the notice closed.
    const char* top;
};

class ProfileStartUpCorrupted : public ::testing::TestWithParam<SCorruptedCase> {};

TEST_P(ProfileStartUpCorrupted, AreReportedByPlaceRemovedAndKeptAside) {
    const SCorruptedCase& c = GetParam();
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.Seed(c.profiles, c.damaged));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    ASSERT_EQ(game.Names().size(), c.profiles.size());
    game.Check();
    EXPECT_EQ(game.Top(), "Corrupted");
    EXPECT_EQ(game.Names(), c.left) << "removed from the list at once";
    for (size_t i = 0; i < c.damaged.size(); ++i) {
        auto label = game.Get<zk::CBaseLabel>("Damaged" + std::to_string(i));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetCaption(), std::string(kCorruptedText) + " " + std::to_string(c.damaged[i]));
    }
    // The damaged files are kept, whole, beside the list's own.
    const std::string folder = game.ProfilesFolder() + "/";
    for (int position : c.damaged) {
        const std::string number = (position < 10 ? "0" : "") + std::to_string(position);
        EXPECT_EQ(ZarnelTest::ReadFileBytes(folder + "Profile_" + number + ".prf.corrupt"), "damaged <" + number);
        EXPECT_EQ(ZarnelTest::ReadFileBytes(folder + "Profile_" + number + "_bak.prf.corrupt"),
                  "damaged backup <" + number);
    }
    for (size_t i = 0; i < c.left.size(); ++i) {
        const std::string number = "0" + std::to_string(i + 1);
        EXPECT_NE(ZarnelTest::ReadFileBytes(folder + "Profile_" + number + ".prf").find(c.left[i]),
                  std::string::npos)
            << number;
    }

    game.Frames(4);
    game.Key(ProfileGame::kEnterKey);
    game.Frames(4);
    EXPECT_EQ(game.Top(), c.top);
    auto profiles = game.Profiles();
    EXPECT_FALSE(profiles->IsCorruptedNoticeShown());
    for (size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(game.Row(static_cast<int>(i))->GetCaption(), c.left[i]);
    for (size_t i = 0; i < c.damaged.size(); ++i)
        EXPECT_EQ(game.Get<zk::CBaseLabel>("Damaged" + std::to_string(i))->GetCaption(), "")
            << "the notice is ready for its next use";

    // The next start reads the others whole.
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(game.Names(), c.left);
    for (size_t i = 0; i < c.left.size(); ++i)
        EXPECT_FALSE(game.Manager()->GetProfile(static_cast<int32_t>(i))->IsCorrupted());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ProfileStartUpCorrupted,
    ::testing::Values(SCorruptedCase{"FirstAndThirdOfFour", {"Amy", "Bob", "Cat", "Dan"}, {1, 3}, {"Bob", "Dan"}, "(none)"},
                      SCorruptedCase{"All", {"Amy", "Bob"}, {1, 2}, {}, "NewProfile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileStartUp, TheNoticeShowsOnlyAsManyNamesAsItHasLabels) {
    ZarnelTest::GameAudioDevice device;
    SProfileGameSetup setup;
    setup.corruptedLabels = 1;
    ProfileGame game(setup);
    ASSERT_TRUE(game.Seed({"Amy", "Bob", "Cat"}, {1, 2}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    LogCapture log;
    game.Check();
    EXPECT_TRUE(log.Has('e', "Too many labels in CorruptedProfilesDialog!"));
    EXPECT_EQ(game.Get<zk::CBaseLabel>("Damaged0")->GetCaption(), std::string(kCorruptedText) + " 1");
    EXPECT_EQ(game.Names(), std::vector<std::string>{"Cat"}) << "every damaged profile goes all the same";
}

TEST(ProfileStartUp, AnUnsetNoticeLabelIsReportedAndSkipped) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.Seed({"Amy", "Bob"}, {1, 2}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    auto notice = game.Get<zk::CInfoCorruptedProfilesDialog>("Corrupted");
    ASSERT_TRUE(notice);
    notice->m_ProfileLabels[0] = nullptr;
    LogCapture log;
    game.Check();
    EXPECT_TRUE(log.Has('e', "Label 0 in CorruptedProfilesDialog not set!"));
    EXPECT_EQ(game.Get<zk::CBaseLabel>("Damaged1")->GetCaption(), std::string(kCorruptedText) + " 2");
}

TEST(ProfileStartUp, ShowingTheListWithoutTheCheckRunsIt) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.project);
    LogCapture log;
    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    EXPECT_TRUE(log.Has('w', "CheckProfilesAction was not invoked before showing profile box!"));
    EXPECT_EQ(game.Top(), "NewProfile") << "the check opened the create dialog instead";
    EXPECT_TRUE(game.Profiles()->AreProfilesChecked());
}

}  // namespace
}  // namespace profiletest

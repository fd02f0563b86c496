// The profile list: row clicks (selection, then activation), the hover
// effect and sound of a row, select and delete without a selection, the
// delete question and deleting, the active-profile label after the load,
// the profile-change report, more profiles than rows, one live instance.

#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionDeleteProfileDialog.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/Panel.h"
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

// Profiles seeded, a sound device, the check run and the list shown.
struct ListGame {
    explicit ListGame(const std::vector<std::string>& names, const SProfileGameSetup& setup = {}) : game(setup) {
        if (!game.project || !game.Seed(names) || !device.Open(game.world.fileSystem)) return;
        game.Check();
        game.Profiles()->ShowDialog(game.Current(), 0.125f);
        game.Frames(4);
        ready = game.Top() == "Profiles";
    }
    // The list's profile made the active one and the list refreshed.
    void Activate(const std::string& name) {
        game.Manager()->SetActiveProfile(game.Manager()->FindProfile(name));
        game.Profiles()->UpdateProfilesFromManager();
    }
    std::string ActiveName() const {
        auto active = game.Manager()->GetActiveProfile();
        return active ? active->GetName() : std::string("(none)");
    }
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    bool ready = false;
};

TEST(ProfileList, AClickSelectsASecondClickActivatesAndCloses) {
    ListGame list({"Ann", "Ben", "Cat"});
    ASSERT_TRUE(list.ready);
    ProfileGame& game = list.game;
    list.Activate("Ann");
    auto profiles = game.Profiles();
    const int reportsBefore = game.Events().ProfileChanges();
    EXPECT_EQ(profiles->GetSelectedIndex(), 0);

    game.Fire("Row2", "OnClick");
    EXPECT_EQ(profiles->GetSelectedIndex(), 2);
    auto marker = game.Get<zk::CPanel>("Selected");
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_EQ(marker->GetPositionAbsolute().y, game.Row(2)->GetPositionAbsolute().y);
    EXPECT_EQ(list.ActiveName(), "Ann") << "a first click only selects";
    EXPECT_EQ(game.Top(), "Profiles");

    game.Fire("Row3", "OnClick");
    EXPECT_EQ(profiles->GetSelectedIndex(), 2) << "a blank row does nothing";

    game.Fire("Row2", "OnClick");
    game.Frames(4);
    EXPECT_EQ(list.ActiveName(), "Cat");
    EXPECT_EQ(game.Top(), "(none)") << "closed accepted";
    EXPECT_EQ(game.Get<zk::CBaseLabel>("ActiveName")->GetCaption(), "Cat");
    EXPECT_EQ(game.Events().ProfileChanges(), reportsBefore + 1);
}

TEST(ProfileList, TheProfileChangeIsReportedOnlyForAChange) {
    ListGame list({"Ann", "Ben"});
    ASSERT_TRUE(list.ready);
    ProfileGame& game = list.game;
    list.Activate("Ann");
    const int before = game.Events().ProfileChanges();
    game.Profiles()->UpdateProfilesFromManager();
    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    EXPECT_EQ(game.Events().ProfileChanges(), before) << "refreshing reports nothing";
    // The active row clicked twice: picked again, nothing changed.
    game.Fire("Row0", "OnClick");
    game.Frames(4);
    EXPECT_EQ(game.Top(), "(none)");
    EXPECT_EQ(list.ActiveName(), "Ann");
    EXPECT_EQ(game.Events().ProfileChanges(), before);
    // Selected and chosen with the select button: one report.
    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    game.Frames(4);
    game.Fire("Row1", "OnClick");
    game.Fire("Select", "OnClick");
    game.Frames(4);
    EXPECT_EQ(list.ActiveName(), "Ben");
    EXPECT_EQ(game.Top(), "(none)");
    EXPECT_EQ(game.Events().ProfileChanges(), before + 1);
}

TEST(ProfileList, HoverPlaysTheRowsEffectAndSoundAndLeavingStopsTheSound) {
    ListGame list({"Ann", "Ben"});
    ASSERT_TRUE(list.ready);
    ProfileGame& game = list.game;
    auto profiles = game.Profiles();
    ASSERT_EQ(profiles->GetOverEffects().size(), 4u) << "one copy per row";
    for (const auto& effect : profiles->GetOverEffects()) ASSERT_TRUE(effect);
    EXPECT_EQ(profiles->GetOverEffects()[1]->GetParent(), game.Row(1)->GetObjectSelf());
    auto sounds = zk::CSoundManager::GetInstance();
    sounds->ForceEndAllSounds();
    sounds->Update(0.0f);
    ASSERT_EQ(sounds->GetPlayingCount(), 0u);

    game.Fire("Row1", "OnMouseEnter");
    sounds->Update(0.0f);
    EXPECT_TRUE(profiles->GetOverEffects()[1]->IsEmitting());
    EXPECT_FALSE(profiles->GetOverEffects()[0]->IsEmitting());
    EXPECT_EQ(sounds->GetPlayingCount(), 1u);
    game.Fire("Row1", "OnMouseLeave");
    sounds->Update(0.0f);
    EXPECT_FALSE(profiles->GetOverEffects()[1]->IsEmitting());
    EXPECT_EQ(sounds->GetPlayingCount(), 0u);

    // A blank row plays nothing, and leaving it still ends the row's sound.
    game.Fire("Row3", "OnMouseEnter");
    sounds->Update(0.0f);
    EXPECT_FALSE(profiles->GetOverEffects()[3]->IsEmitting());
    EXPECT_EQ(sounds->GetPlayingCount(), 0u);
    game.Fire("Row0", "OnMouseEnter");
    game.Fire("Row3", "OnMouseLeave");
    sounds->Update(0.0f);
    EXPECT_EQ(sounds->GetPlayingCount(), 0u);
    EXPECT_TRUE(profiles->GetOverEffects()[0]->IsEmitting()) << "only the row left stops emitting";
}

class ProfileListNoSelection : public ::testing::TestWithParam<const char*> {};

TEST_P(ProfileListNoSelection, SelectAndDeleteWithoutASelectionBringTheNotice) {
    ListGame list({"Ann", "Ben"});
    ASSERT_TRUE(list.ready);
    ProfileGame& game = list.game;
    game.Profiles()->SetSelectedIndex(-1);
    EXPECT_FALSE(game.Get<zk::CPanel>("Selected")->IsVisible());
    game.Fire(GetParam(), "OnClick");
    game.Frames(4);
    EXPECT_EQ(game.Open(), (std::vector<std::string>{"Profiles", "NoSelection"}));
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"Ann", "Ben"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ProfileListNoSelection, ::testing::Values("Select", "Delete"));

TEST(ProfileList, TheDeleteQuestionNamesTheProfileAndOKDeletesIt) {
    ListGame list({"Ann", "Ben", "Cat"});
    ASSERT_TRUE(list.ready);
    ProfileGame& game = list.game;
    game.Fire("Row1", "OnClick");
    game.Fire("Delete", "OnClick");
    game.Frames(4);
    ASSERT_EQ(game.Open(), (std::vector<std::string>{"Profiles", "DeleteQuestion"}));
    auto question = game.Get<zk::CQuestionDeleteProfileDialog>("DeleteQuestion");
    EXPECT_EQ(question->m_DefaultQuestion, kQuestionText) << "the template is kept";
    EXPECT_EQ(game.Get<zk::CBaseLabel>("Question")->BuildDisplayText(), "Delete Ben? $(PLAYER_NAME) goes for good.");

    // Cancel deletes nothing.
    game.Key(ProfileGame::kEscapeKey);
    game.Frames(4);
    EXPECT_EQ(game.Open(), std::vector<std::string>{"Profiles"});
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"Ann", "Ben", "Cat"}));

    game.Fire("Delete", "OnClick");
    game.Frames(4);
    game.Key(ProfileGame::kEnterKey);
    game.Frames(4);
    EXPECT_EQ(game.Names(), (std::vector<std::string>{"Ann", "Cat"}));
    EXPECT_EQ(game.Open(), std::vector<std::string>{"Profiles"}) << "the list stays open";
    EXPECT_EQ(game.Row(1)->GetCaption(), "Cat");
    EXPECT_EQ(game.Row(2)->GetCaption(), "");
    const std::string folder = game.ProfilesFolder() + "/";
    EXPECT_NE(ZarnelTest::ReadFileBytes(folder + "Profile_02.prf").find("Cat"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder + "Profile_03.prf"));
    EXPECT_FALSE(std::filesystem::exists(folder + "Profile_03_bak.prf"));
    EXPECT_TRUE(std::filesystem::is_empty(folder) ||
                std::none_of(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator(),
                             [](const auto& entry) { return entry.path().extension() == ".corrupt"; }))
        << "a sound profile is deleted, not set aside";
}

TEST(ProfileList, DeletingTheLastProfileLeadsToTheCreateDialog) {
    ListGame list({"Ann"});
    ASSERT_TRUE(list.ready);
    ProfileGame& game = list.game;
    game.Profiles()->SetSelectedIndex(0);
    game.Fire("Delete", "OnClick");
    game.Frames(4);
    game.Key(ProfileGame::kEnterKey);
    game.Frames(4);
    EXPECT_TRUE(game.Names().empty());
    EXPECT_EQ(game.Open(), std::vector<std::string>{"NewProfile"});
}

TEST(ProfileList, TheActiveNameLabelFillsAfterTheDispatchPassFollowingTheLoad) {
    ProfileGame game;
    ASSERT_TRUE(game.Seed({"Ann", "Ben"}));
    game.Manager()->SetActiveProfile(game.Manager()->FindProfile("Ben"));
    ASSERT_TRUE(game.Manager()->SaveProfiles());
    ASSERT_TRUE(game.Restart(0));
    auto label = game.Get<zk::CBaseLabel>("ActiveName");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetCaption(), "");
    game.Frames(1);
    EXPECT_EQ(label->GetCaption(), "Ben");
}

TEST(ProfileList, MoreProfilesThanRowsShowTheFirstAndActivateNoneOutOfSight) {
    SProfileGameSetup setup;
    setup.rows = 3;
    ProfileGame game(setup);
    ASSERT_TRUE(game.Seed({"P0", "P1", "P2", "P3", "P4"}));
    game.Manager()->SetActiveProfile(game.Manager()->FindProfile("P4"));
    ASSERT_TRUE(game.Manager()->SaveProfiles());
    ASSERT_TRUE(game.Restart());
    ZarnelTest::GameAudioDevice device;
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    LogCapture log;
    game.Check();
    EXPECT_TRUE(log.Has('e', "To many profiles! Skipping!"));
    auto profiles = game.Profiles();
    EXPECT_EQ(profiles->GetShownProfileCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.Row(i)->GetCaption(), "P" + std::to_string(i));
    EXPECT_EQ(profiles->GetSelectedIndex(), -1);
    EXPECT_EQ(game.Manager()->GetActiveProfile()->GetName(), "P4") << "no row shows it, none replaces it";
    EXPECT_EQ(game.Get<zk::CBaseLabel>("ActiveName")->GetCaption(), "P4");
    EXPECT_FALSE(profiles->CreateProfile(game.Current(), "P5")) << "the list is full";

    profiles->ShowDialog(game.Current(), 0.125f);
    game.Frames(4);
    game.Fire("Row2", "OnClick");
    game.Fire("Row2", "OnClick");
    EXPECT_EQ(game.Manager()->GetActiveProfile()->GetName(), "P2") << "a row activates the profile it shows";
}

TEST(ProfileList, ASecondLiveInstanceReplacesTheFirst) {
    ProfileGame game;
    ASSERT_TRUE(game.project);
    auto first = game.Profiles();
    ASSERT_EQ(zk::CProfileDialog::GetInstance(), first);
    LogCapture log;
    auto map = game.Current();
    auto second = projecttest::HeldAs<zk::CProfileDialog>(
        map->CreateObject(zk::CProfileDialog::GetStaticTypeInfo(), "SecondProfiles", map->GetRoot()));
    ASSERT_TRUE(second);
    EXPECT_TRUE(log.Has('e', "Instance of ProfileBox already exist!"));
    EXPECT_EQ(zk::CProfileDialog::GetInstance(), second);
    map->DestroyObject(second->GetObjectSelf());
    second.reset();
    EXPECT_NE(zk::CProfileDialog::GetInstance(), first) << "the first was replaced, not restored";
}

}  // namespace
}  // namespace profiletest

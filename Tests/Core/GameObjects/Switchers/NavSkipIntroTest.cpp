// The skip-intro switcher in the main menu of a played project: a click
// leads into the intro the first time the game is played and to its
// "Skip Target" once the profiles say "Game_Played"; without a profile
// manager it plays the intro.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/Switchers/SkipIntroSwitcher.h"
#include "Core/Source/Profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace navtest {
namespace {

struct NavSkipCase {
    const char* what;
    std::function<void(NavGame&, zk::CSkipIntroSwitcher&)> prepare;
    const char* reached;
};

TEST(NavSkipIntro, TheProfilesGamePlayedChoosesBetweenTheIntroAndTheSkipTarget) {
    const NavSkipCase cases[] = {
        {"played, as the saved profiles say",
         [](NavGame&, zk::CSkipIntroSwitcher&) {
             std::shared_ptr<zk::CProfileManager> profiles = zk::CProfileManager::GetInstance();
             profiles->SetGamePlayed(true);
             ASSERT_TRUE(profiles->SaveProfiles());
             profiles->SetGamePlayed(false);
             ASSERT_TRUE(profiles->LoadProfiles());
             ASSERT_TRUE(profiles->WasGamePlayed()) << "read back from the profiles folder";
         },
         "Credits"},
        {"not played yet",
         [](NavGame&, zk::CSkipIntroSwitcher&) { ASSERT_FALSE(zk::CProfileManager::GetInstance()->WasGamePlayed()); },
         "Intro"},
        {"no profile manager", [](NavGame&, zk::CSkipIntroSwitcher&) { zk::CProfileManager::DestroyInstance(); },
         "Intro"},
        // An empty choice leaves "Target" as it was.
        {"played, without a skip target",
         [](NavGame& game, zk::CSkipIntroSwitcher& skip) {
             zk::CProfileManager::GetInstance()->SetGamePlayed(true);
             skip.m_SkipTarget = zk::reference_ptr<zk::CProject_Hierarchy>();
             skip.SetTarget(game.Node("Level1"));
         },
         "Level1"},
    };
    for (const NavSkipCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavGame game;
        ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
        auto skip = zk::rtti_pointer_cast<zk::CSkipIntroSwitcher>(game.Switcher("SkipIntro"));
        ASSERT_TRUE(skip);
        ASSERT_FALSE(skip->GetTarget());
        c.prepare(game, *skip);
        game.Click(NavGame::Middle(*skip));
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), c.reached);
        EXPECT_EQ(skip->GetTarget(), game.Node(c.reached)) << "the choice became \"Target\"";
    }
}

}  // namespace
}  // namespace navtest

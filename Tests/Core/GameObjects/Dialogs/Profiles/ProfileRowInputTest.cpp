// The rows through the game window: the pointer moved onto a row and
// clicked with the mouse, as a player would, through the SDL queue, the
// window procedure, the engine input and the widgets' input manager. The
// rows are given a size in the map, as a designer gives a label its box.

#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileGame.h"
#include "Tests/Core/GameObjects/Dialogs/Profiles/ProfileTyping.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Tests/Support/Game/GameAudioDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace profiletest {
namespace {

zk::vec2 CentreOf(const std::shared_ptr<zk::CBaseLabel>& row) {
    zk::vec2 corners[4];
    row->GetGlobalBounds(corners);
    zk::vec2 sum{};
    for (const zk::vec2& corner : corners) sum = zk::vec2{sum.x + corner.x, sum.y + corner.y};
    return zk::vec2{sum.x * 0.25f, sum.y * 0.25f};
}

std::string ActiveName() {
    auto active = ProfileGame::Manager()->GetActiveProfile();
    return active ? active->GetName() : std::string("(none)");
}

TEST(ProfileRowInput, ThePointerOverARowAndItsClicksTakeThePlayersRoad) {
    ZarnelTest::GameAudioDevice device;
    ProfileGame game;
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.Seed({"Ann", "Ben", "Cat"}));
    ASSERT_TRUE(device.Open(game.world.fileSystem));
    ProfileTyping input(game);
    ASSERT_TRUE(input.Ready());
    game.Check();
    game.Manager()->SetActiveProfile(game.Manager()->FindProfile("Ann"));
    game.Profiles()->ShowDialog(game.Current(), 0.125f);
    game.Frames(4);
    ASSERT_EQ(game.Top(), "Profiles");
    auto profiles = game.Profiles();
    for (int i = 0; i < 4; ++i) {
        ASSERT_GT(game.Row(i)->GetWidth(), 0.0f) << "row " << i << " has no box to be pointed at";
        ASSERT_GT(game.Row(i)->GetHeight(), 0.0f) << "row " << i << " has no box to be pointed at";
    }
    auto sounds = zk::CSoundManager::GetInstance();
    sounds->ForceEndAllSounds();
    sounds->Update(0.0f);
    const int reportsBefore = game.Events().ProfileChanges();

    // Onto the third row: its effect and the hover sound start.
    input.MoveTo(CentreOf(game.Row(2)));
    sounds->Update(0.0f);
    EXPECT_TRUE(profiles->GetOverEffects()[2]->IsEmitting());
    EXPECT_FALSE(profiles->GetOverEffects()[0]->IsEmitting());
    EXPECT_EQ(sounds->GetPlayingCount(), 1u);

    // Onto the blank fourth row: the third stops, the blank one stays dark.
    input.MoveTo(CentreOf(game.Row(3)));
    sounds->Update(0.0f);
    EXPECT_FALSE(profiles->GetOverEffects()[2]->IsEmitting());
    EXPECT_FALSE(profiles->GetOverEffects()[3]->IsEmitting());
    EXPECT_EQ(sounds->GetPlayingCount(), 0u);

    // A click on the blank row changes nothing.
    input.Click(CentreOf(game.Row(3)));
    EXPECT_EQ(profiles->GetSelectedIndex(), 0);

    // A click selects the third row; a second one picks it and closes.
    input.Click(CentreOf(game.Row(2)));
    EXPECT_EQ(profiles->GetSelectedIndex(), 2);
    EXPECT_EQ(ActiveName(), "Ann");
    EXPECT_EQ(game.Top(), "Profiles");
    input.Click(CentreOf(game.Row(2)));
    game.Frames(4);
    EXPECT_EQ(ActiveName(), "Cat");
    EXPECT_EQ(game.Top(), "(none)");
    EXPECT_EQ(game.Events().ProfileChanges(), reportsBefore + 1);
}

}  // namespace
}  // namespace profiletest

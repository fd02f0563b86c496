// The new-game switcher in the main menu of a played project: the game's
// saved state is left unread, so the content starts fresh, where a plain
// switcher brings the saved state back.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace navtest {
namespace {

using zk::TestSupport::LogCapture;

struct NavNewGameCase {
    const char* switcher;
    bool savedStateLoaded;
};

TEST(NavNewGame, TheNewGameSwitcherEntersTheContentWithoutItsSavedState) {
    for (const NavNewGameCase& c : {NavNewGameCase{"Play", true}, NavNewGameCase{"NewGame", false}}) {
        SCOPED_TRACE(c.switcher);
        NavGame game;
        ASSERT_TRUE(game.Enter("Level1"));
        auto marker = game.In<zk::CPanel>("Marker");
        ASSERT_TRUE(marker && marker->IsVisible());
        marker->SetVisible(false);
        // Leaving the content saves the game.
        ASSERT_TRUE(game.Enter("MainMenu"));
        auto switcher = game.Switcher(c.switcher);
        ASSERT_TRUE(switcher);
        EXPECT_EQ(switcher->IsForceNewGame(), !c.savedStateLoaded);
        LogCapture log;
        game.Click(NavGame::Middle(*switcher));
        game.Frames(1);
        ASSERT_EQ(game.CurrentNodeName(), "Level1");
        EXPECT_EQ(log.Contains("Load saves"), c.savedStateLoaded);
        marker = game.In<zk::CPanel>("Marker");
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->IsVisible(), !c.savedStateLoaded);
    }
}

}  // namespace
}  // namespace navtest

// The extras switcher's answer in a played project: the project keeps what
// the switcher that led into the extras answers, and on the way back into
// the game it opens the in-game menu after the fade-in only when that
// answer was yes; every other switcher answers yes.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace navtest {
namespace {

struct NavExtrasCase {
    const char* switcher;
    bool menuOnBack;  // "Show InGameMenu On Back" of ToExtras
    bool menuShown;
};

TEST(NavExtras, TheWayBackFromTheExtrasOpensTheMenuAsTheSwitcherIntoThemSaid) {
    const NavExtrasCase cases[] = {
        {"ToExtras", false, false},
        {"ToExtras", true, true},
        {"ToExtrasPlain", false, true},
    };
    for (const NavExtrasCase& c : cases) {
        SCOPED_TRACE(std::string(c.switcher) + (c.menuOnBack ? " with the menu" : " without the menu"));
        NavWorldOptions options;
        options.fadeIn = true;
        options.extrasMenuOnBack = c.menuOnBack;
        NavGame game(options);
        ASSERT_TRUE(game.Enter("Level1"));
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(game.project, {"OnShowInGameMenu"}));
        auto into = game.Switcher(c.switcher);
        ASSERT_TRUE(into);
        EXPECT_EQ(into->GetShowInGameMenuOnBack(), c.menuShown);
        game.Click(NavGame::Middle(*into));
        ASSERT_EQ(game.CurrentNodeName(), "Extras");
        EXPECT_TRUE(heard.Heard().empty());
        auto back = game.Switcher("Back");
        ASSERT_TRUE(back);
        game.Click(NavGame::Middle(*back));
        ASSERT_EQ(game.CurrentNodeName(), "Level1");
        EXPECT_EQ(heard.Heard().size(), c.menuShown ? 1u : 0u);
    }
}

}  // namespace
}  // namespace navtest

// The back switcher's target in a played project: at each map switch the
// project hands it the hierarchy the player came from; "Can back to HO" and
// "Can back to Minigame" keep it pointing at the last place that was not a
// hidden-object game or a minigame.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"

#include <gtest/gtest.h>

#include <string>

namespace navtest {
namespace {

struct NavBackCase {
    const char* what;
    bool canBackToHO, canBackToMinigame;
    const char* via;     // entered between two visits of Level2
    const char* target;  // Back's target after the second visit
};

TEST(NavBack, TheProjectHandsTheWayBackToTheBackSwitcherThroughItsFilters) {
    const NavBackCase cases[] = {
        {"from an HO game, allowed", true, true, "HoRoom", "HoRoom"},
        {"from an HO game, refused", false, true, "HoRoom", "Level1"},
        {"from a minigame, allowed", true, true, "Puzzle", "Puzzle"},
        {"from a minigame, refused", true, false, "Puzzle", "Level1"},
        // Each filter keeps out its own kind only.
        {"from a minigame, HO games refused", false, true, "Puzzle", "Puzzle"},
        {"from an HO game, minigames refused", true, false, "HoRoom", "HoRoom"},
    };
    for (const NavBackCase& c : cases) {
        SCOPED_TRACE(c.what);
        NavWorldOptions options;
        options.canBackToHO = c.canBackToHO;
        options.canBackToMinigame = c.canBackToMinigame;
        NavGame game(options);
        ASSERT_TRUE(game.Enter("Level1"));
        ASSERT_TRUE(game.Enter("Level2"));
        auto back = game.Switcher("Back");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GetTarget(), game.Node("Level1"));
        ASSERT_TRUE(game.Enter(c.via));
        ASSERT_TRUE(game.Enter("Level2"));
        ASSERT_EQ(game.Switcher("Back"), back) << "the map is kept";
        EXPECT_EQ(back->GetTarget(), game.Node(c.target));
        // And the click takes the player there.
        game.Click(NavGame::Middle(*back));
        EXPECT_EQ(game.CurrentNodeName(), c.target);
    }
}

TEST(NavBack, SetTargetRefusesAnEmptyNodeAndTheFilteredKinds) {
    NavWorldOptions options;
    options.canBackToHO = false;
    options.canBackToMinigame = false;
    NavGame game(options);
    ASSERT_TRUE(game.Enter("Level1"));
    ASSERT_TRUE(game.Enter("Level2"));
    auto back = game.Switcher("Back");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->GetTarget(), game.Node("Level1"));
    back->SetTarget(nullptr);
    back->SetTarget(game.Node("HoRoom"));
    back->SetTarget(game.Node("Puzzle"));
    EXPECT_EQ(back->GetTarget(), game.Node("Level1"));
    ASSERT_EQ(game.Node("HoRoom")->GetClassName(), "CProject_HOGame");
    ASSERT_EQ(game.Node("Puzzle")->GetClassName(), "CProject_MiniGame");
    back->SetTarget(game.Node("Credits"));
    EXPECT_EQ(back->GetTarget(), game.Node("Credits")) << "other nodes pass";
}

}  // namespace
}  // namespace navtest

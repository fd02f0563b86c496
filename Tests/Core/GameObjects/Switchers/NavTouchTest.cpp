// The switchers on a touch screen with the project's touch effects on,
// tapped through the real low-level input: a location or back switcher
// first shows its touch hint and switches on the second tap; switchers
// without the location mark switch on the first; a left click always
// switches at once.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/Input/Input.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <vector>

namespace navtest {
namespace {

struct NavTapCase {
    std::vector<const char*> route;
    const char* switcher;
    int taps;
    const char* reached;
};

TEST(NavTouch, LocationAndBackSwitchersTakeTwoTapsTheOtherKindsOne) {
    const NavTapCase cases[] = {
        {{"Level1"}, "ToLevel2", 2, "Level2"},
        {{"Level1", "Level2"}, "Back", 2, "Level1"},
        {{"Level1"}, "ToExtras", 1, "Extras"},
        {{}, "NewGame", 1, "Level1"},
    };
    for (const NavTapCase& c : cases) {
        SCOPED_TRACE(c.switcher);
        NavWorldOptions options;
        options.touch = true;
        NavGame game(options);
        ASSERT_EQ(zk::GetInput()->GetPrimaryInputDevice(), zk::CapabilityTouch) << "the input reports touch";
        for (const char* node : c.route) ASSERT_TRUE(game.Enter(node));
        const std::string from = game.CurrentNodeName();
        auto switcher = game.Switcher(c.switcher);
        ASSERT_TRUE(switcher);
        if (c.taps == 2) {
            game.Tap(NavGame::Middle(*switcher));
            EXPECT_TRUE(switcher->IsTouchHintShown());
            EXPECT_FALSE(switcher->HasBeenUsed()) << "the first tap only shows the hint";
            game.Frames(2);
            EXPECT_EQ(game.CurrentNodeName(), from);
        }
        game.Tap(NavGame::Middle(*switcher));
        game.Frames(1);
        EXPECT_FALSE(switcher->IsTouchHintShown());
        EXPECT_EQ(game.CurrentNodeName(), c.reached);
    }
}

TEST(NavTouch, ALeftClickOnALocationSwitcherSwitchesAtOnce) {
    NavGame game;  // touch effects on, mouse input
    ASSERT_TRUE(game.Enter("Level1"));
    auto switcher = game.Switcher("ToLevel2");
    ASSERT_TRUE(switcher);
    game.Click(NavGame::Middle(*switcher));
    EXPECT_FALSE(switcher->IsTouchHintShown());
    EXPECT_EQ(game.CurrentNodeName(), "Level2");
}

}  // namespace
}  // namespace navtest

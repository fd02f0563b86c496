// The switchers' use in a played project: a real click raises the switch,
// the project performs it in a later frame; the hidden-object and minigame
// switchers switch whatever their conditions say, the minigame switcher
// also with an item in hand, the HO switcher not.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace navtest {
namespace {

struct NavSwitchCase {
    const char* switcher;
    std::vector<const char*> route;  // the nodes entered before the click
    const char* reached;
};

TEST(NavSwitching, AClickRaisesTheSwitchOfEachKindAndTheProjectPerformsIt) {
    const NavSwitchCase cases[] = {
        {"ToLevel2", {"Level1"}, "Level2"},
        // Their condition never holds: they switch all the same.
        {"ToHo", {"Level1"}, "HoRoom"},
        {"ToPuzzle", {"Level1"}, "Puzzle"},
        // The project pointed it at the level the player came from.
        {"Back", {"Level1", "Level2"}, "Level1"},
    };
    for (const NavSwitchCase& c : cases) {
        SCOPED_TRACE(c.switcher);
        const std::string name = c.switcher;
        {
            // Through the input queue: the frame that delivers the click
            // switches after it.
            NavGame game;
            for (const char* node : c.route) ASSERT_TRUE(game.Enter(node));
            auto switcher = game.Switcher(name);
            ASSERT_TRUE(switcher && switcher->IsActive());
            projecttest::TriggerLog heard;
            ASSERT_TRUE(heard.Listen(switcher, {"OnMove", "AfterEnterTarget"}));
            game.Click(NavGame::Middle(*switcher));
            EXPECT_TRUE(switcher->HasBeenUsed());
            EXPECT_EQ(game.CurrentNodeName(), c.reached);
            EXPECT_EQ(heard.Heard(), (std::vector<std::string>{name + ".OnMove", name + ".AfterEnterTarget"}));
            EXPECT_FALSE(switcher->GetActiveFlag()) << "the project took the raised switch";
        }
        {
            // The click itself only raises "Active"; the project's update
            // performs the switch.
            NavGame game;
            for (const char* node : c.route) ASSERT_TRUE(game.Enter(node));
            auto switcher = game.Switcher(name);
            ASSERT_TRUE(switcher);
            switcher->MouseClick(0, NavGame::Middle(*switcher));
            EXPECT_TRUE(switcher->GetActiveFlag());
            EXPECT_EQ(game.CurrentNodeName(), c.route.back());
            game.Frames(1);
            EXPECT_EQ(game.CurrentNodeName(), c.reached);
            EXPECT_FALSE(switcher->GetActiveFlag());
        }
    }
}

TEST(NavSwitching, APlainSwitcherWithTheSameUnmetConditionDoesNotSwitch) {
    NavGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto blocked = game.Switcher("Blocked");
    ASSERT_TRUE(blocked);
    EXPECT_FALSE(blocked->AreConditionsMet());
    for (const char* name : {"ToHo", "ToPuzzle"}) EXPECT_TRUE(game.Switcher(name)->AreConditionsMet()) << name;
    game.Click(NavGame::Middle(*blocked));
    game.Frames(2);
    EXPECT_TRUE(blocked->HasBeenUsed());
    EXPECT_FALSE(blocked->GetActiveFlag());
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

struct NavHandCase {
    const char* switcher;
    bool switches;
    const char* reached;
};

TEST(NavSwitching, WithAnItemInHandTheMinigameSwitcherSwitchesAndTheHOSwitcherDoesNot) {
    for (const NavHandCase& c : {NavHandCase{"ToPuzzle", true, "Puzzle"}, NavHandCase{"ToHo", false, "Level1"}}) {
        SCOPED_TRACE(c.switcher);
        NavGame game;
        ASSERT_TRUE(game.Enter("Level1"));
        std::shared_ptr<zk::CInventory> inventory = zk::CInventory::GetInstance();
        auto key = game.In<zk::CItem>("Key");
        ASSERT_TRUE(inventory && key);
        ASSERT_TRUE(inventory->AddItem(key));
        inventory->TakeItemFromBar(key, 0);
        ASSERT_TRUE(inventory->GetItemInHand());
        auto switcher = game.Switcher(c.switcher);
        ASSERT_TRUE(switcher);
        EXPECT_EQ(switcher->CanBeUsed(), c.switches);
        switcher->MouseClick(0, NavGame::Middle(*switcher));
        EXPECT_EQ(switcher->GetActiveFlag(), c.switches);
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), c.reached);
    }
}

TEST(NavSwitching, TheMinigameSwitcherStopsGlimmeringOnceItsSwitchIsDone) {
    NavGame game;
    ASSERT_TRUE(game.Enter("Level1"));
    auto puzzle = std::dynamic_pointer_cast<zk::CMinigameSwitcher>(game.Switcher("ToPuzzle"));
    ASSERT_TRUE(puzzle);
    ASSERT_TRUE(puzzle->IsTurnOffGlimmeringAfterVisit());
    EXPECT_TRUE(puzzle->CanGlimmer());
    puzzle->Deactivate();
    EXPECT_FALSE(puzzle->CanGlimmer()) << "an inactive switcher does not glimmer";
    puzzle->Activate();
    puzzle->DoSwitchTarget();
    EXPECT_TRUE(puzzle->GetActiveFlag());
    EXPECT_FALSE(puzzle->IsGlimmeringEnabled());
    EXPECT_FALSE(puzzle->CanGlimmer());
    // Without the bit the glimmering stays.
    puzzle->FindProperty("Turn off glimmering after visit", "")->SetBool(false);
    puzzle->SetGlimmeringEnabled(true);
    puzzle->DoSwitchTarget();
    EXPECT_TRUE(puzzle->CanGlimmer());
}

}  // namespace
}  // namespace navtest

// The location protocol of logic objects on a real game: the four event
// lists fire on the hierarchy's enter and leave, the first-time lists once
// per game because the bit is saved with the game, and the hierarchy is
// marked visited on the first enter and, after a save, already on load.

#include "Tests/Core/GameObjects/Logic/LogicGame.h"
#include "Tests/Core/GameObjects/Logic/LogicTestClasses.h"

#include "Core/Source/GameObjects/LogicObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace logictest {
namespace {

using Lines = std::vector<std::string>;

const Lines kFirstEnter = {"first enter", "enter a", "enter b"};
const Lines kEnter = {"enter a", "enter b"};
const Lines kFirstLeave = {"first leave", "leave"};
const Lines kLeave = {"leave"};

// The door: a logic object (of the class given) with its four lists, the
// enter list holding two actions.
void AddDoor(LogicGame& game, const std::string& className) {
    zk::HierarchyObjectPtr door = game.Make(className, "Door");
    game.Log("OnFirstEnter_1", "first enter", door);
    game.Log("OnEnter_a", "enter a", door);
    game.Log("OnEnter_b", "enter b", door);
    game.Log("OnFirstLeave_1", "first leave", door);
    game.Log("OnLeave_1", "leave", door);
}

Lines Enter(LogicGame& game) {
    game.Clear();
    game.Garden()->EnterLocation();
    return game.Lines();
}

Lines Leave(LogicGame& game) {
    game.Clear();
    game.Garden()->LeaveLocation();
    return game.Lines();
}

TEST(LOEvents, TheFourListsFireOnEnterAndLeaveAndTheFirstOnesUntilTheFirstLeave) {
    LogicGame game;
    AddDoor(game, "CLogicObject");
    ASSERT_TRUE(game.Open());
    auto door = game.In<zk::CLogicObject>("Door");
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->IsFirstEnterLeave());
    EXPECT_FALSE(game.Garden()->IsVisited());

    EXPECT_EQ(Enter(game), kFirstEnter);
    EXPECT_TRUE(game.Garden()->IsVisited());
    // The hierarchy enters once per stay; the object, entered again by
    // itself without a leave, is still at its first enter.
    EXPECT_EQ(Enter(game), Lines{}) << "the hierarchy is in the location already";
    game.Clear();
    door->EnterLocation();
    EXPECT_EQ(game.Lines(), kFirstEnter);
    EXPECT_EQ(Leave(game), kFirstLeave);
    EXPECT_FALSE(door->IsFirstEnterLeave());
    EXPECT_EQ(Enter(game), kEnter);
    EXPECT_EQ(Leave(game), kLeave);
}

TEST(LOEvents, TheFirstTimeListsFireOncePerGameAcrossASaveAndTheLocationComesBackVisited) {
    LogicGame game;
    AddDoor(game, "CLogicObject");
    ASSERT_TRUE(game.Open());
    EXPECT_EQ(Enter(game), kFirstEnter);
    EXPECT_EQ(Leave(game), kFirstLeave);

    ASSERT_TRUE(game.SaveAndReopen());
    auto door = game.In<zk::CLogicObject>("Door");
    ASSERT_TRUE(door);
    EXPECT_FALSE(door->IsFirstEnterLeave()) << "the bit comes back from the save";
    EXPECT_TRUE(game.Garden()->IsVisited()) << "marked on load, before any enter";
    EXPECT_EQ(Enter(game), kEnter);
    EXPECT_EQ(Leave(game), kLeave);
}

TEST(LOEvents, AGameSavedBeforeTheFirstLeaveStillHasItsFirstEnterAhead) {
    LogicGame game;
    AddDoor(game, "CLogicObject");
    ASSERT_TRUE(game.Open());
    EXPECT_EQ(Enter(game), kFirstEnter);

    ASSERT_TRUE(game.SaveAndReopen());
    EXPECT_FALSE(game.Garden()->IsVisited()) << "nothing was left yet";
    EXPECT_EQ(Enter(game), kFirstEnter);
    EXPECT_TRUE(game.Garden()->IsVisited());
    EXPECT_EQ(Leave(game), kFirstLeave);
}

TEST(LOEvents, TheFirstLeaveReportsTheBitLikeAnEditedFieldOnce) {
    LogicGame game;
    AddDoor(game, "CGoUsableObject");
    ASSERT_TRUE(game.Open());
    auto door = game.In<CGoUsableObject>("Door");
    ASSERT_TRUE(door);
    game.Garden()->EnterLocation();
    door->changedFields.clear();
    game.Clear();
    game.Garden()->LeaveLocation();
    game.Garden()->EnterLocation();
    game.Garden()->LeaveLocation();
    EXPECT_EQ(std::count(door->changedFields.begin(), door->changedFields.end(), "FirstEnterLeave"), 1);
    EXPECT_EQ(game.Lines(), (Lines{"first leave", "leave", "enter a", "enter b", "leave"}));
}

}  // namespace
}  // namespace logictest

// An achievement's place in the achievements map of a real project: the
// nearest container above it, through groups, lists it once; moving the
// achievement or a group above it moves its entry to the container it is
// now below; one outside every container is listed nowhere.

#include "Tests/Core/GameObjects/Achievements/AModWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace amodtest {
namespace {

using Names = std::vector<std::string>;

Names AModNames(const zk::AchievementList& list) {
    Names names;
    for (const auto& achievement : list) names.push_back(achievement ? achievement->GetName() : "-");
    return names;
}

// Main: A directly, B in the group Group (which holds the group Inner with
// C); Spare: a second container (its own recording one); Loose outside.
struct AModPlacesWorld : AModWorld {
    AModPlacesWorld()
        : AModWorld([](projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& main) {
              file.Add<zk::CAchievement>("A", main);
              auto group = file.Add<zk::CHierarchyObject>("Group", main);
              file.Add<zk::CAchievement>("B", group);
              auto inner = file.Add<zk::CHierarchyObject>("Inner", group);
              file.Add<zk::CAchievement>("C", inner);
              file.Add<CAModContainer>("Spare");
              file.Add<zk::CAchievement>("Loose");
          }) {}
    std::shared_ptr<CAModContainer> Spare() const { return Get<CAModContainer>("Spare"); }
};

TEST(AModPlaces, TheNearestContainerAboveListsTheAchievementOnce) {
    AModPlacesWorld game;
    ASSERT_TRUE(game.Main() && game.Spare());
    EXPECT_EQ(AModNames(game.Main()->GetAllAchievements()), (Names{"A", "B", "C"}));
    EXPECT_EQ(AModNames(game.Main()->GetActiveAchievements()), (Names{"A", "B", "C"}));
    EXPECT_TRUE(game.Spare()->GetAllAchievements().empty());
    for (const char* name : {"A", "B", "C"}) {
        std::shared_ptr<zk::CAchievement> achievement = game.Get<zk::CAchievement>(name);
        ASSERT_TRUE(achievement) << name;
        EXPECT_EQ(achievement->FindContainer(), game.Main()) << name;
        EXPECT_TRUE(achievement->IsRegistered()) << name;
    }
    std::shared_ptr<zk::CAchievement> loose = game.Get<zk::CAchievement>("Loose");
    ASSERT_TRUE(loose);
    EXPECT_FALSE(loose->FindContainer());
    EXPECT_TRUE(loose->IsRegistered()) << "initialised, though no container lists it";
    // Initialising again does not list it twice.
    game.Get<zk::CAchievement>("A")->InitializeAchievement();
    EXPECT_EQ(AModNames(game.Main()->GetAllAchievements()), (Names{"B", "C", "A"}));
}

TEST(AModPlaces, MovingTheAchievementOrAGroupAboveItMovesItsEntry) {
    const struct {
        const char* name;
        const char* moved;
        const char* target;  // "Spare", "Main" or a group
        Names main;
        Names spare;
    } rows[] = {
        {"the achievement itself", "A", "Spare", {"B", "C"}, {"A"}},
        {"its group", "Group", "Spare", {"A"}, {"B", "C"}},
        {"a group two levels up", "Inner", "Spare", {"A", "B"}, {"C"}},
        {"within the same container", "Inner", "Main", {"A", "B", "C"}, {}},
        {"out of every container", "Group", "Loose", {"A"}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AModPlacesWorld game;
        zk::HierarchyObjectPtr moved = projecttest::FindNamed(game.State(), row.moved);
        zk::HierarchyObjectPtr target = projecttest::FindNamed(game.State(), row.target);
        ASSERT_TRUE(moved && target);
        ASSERT_TRUE(zk::CHierarchyObject::From(moved)->MoveTo(target));
        EXPECT_EQ(AModNames(game.Main()->GetAllAchievements()), row.main);
        EXPECT_EQ(AModNames(game.Main()->GetActiveAchievements()), row.main);
        EXPECT_EQ(AModNames(game.Spare()->GetAllAchievements()), row.spare);
        EXPECT_EQ(AModNames(game.Spare()->GetActiveAchievements()), row.spare);
    }
}

TEST(AModPlaces, ADestroyedAchievementLeavesTheContainerItRegisteredWith) {
    AModPlacesWorld game;
    zk::HierarchyObjectPtr group = projecttest::FindNamed(game.State(), "Group");
    ASSERT_TRUE(group && game.Main());
    game.State()->DestroyObject(group);
    EXPECT_EQ(AModNames(game.Main()->GetAllAchievements()), (Names{"A"}));
    EXPECT_EQ(AModNames(game.Main()->GetActiveAchievements()), (Names{"A"}));
}

}  // namespace
}  // namespace amodtest

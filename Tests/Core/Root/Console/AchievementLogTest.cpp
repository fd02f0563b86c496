// The console's achievement listing on the demo game: its own achievement,
// a state file of a container with three achievements in place of the
// demo's, and the demo without its achievements node.

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Tests/Core/Root/Console/DemoConsoleGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace consoletest {
namespace {

using Lines = std::vector<std::string>;

std::string AchievementObject(int guidTail, const std::string& name, const std::string& progress) {
    std::string object = "      <OBJECT CLASSNAME=\"CAchievement\" GUID=\"1684368642:4660:22136:0:0:0:0:0:0:2:" +
                         std::to_string(guidTail) + "\" NAME=\"" + name + "\">\n";
    if (!progress.empty())
        object += "        <SCHEMA><PROPERTY NAME=\"Progress\">" + progress + "</PROPERTY></SCHEMA>\n";
    return object + "      </OBJECT>\n";
}

// The demo's achievements node with a state file of the given objects
// under its root, in place of the demo's own.
void GiveAchievements(const std::string& gameFolder, const std::string& stateObjects) {
    std::ofstream(gameFolder + "/achievements.morlmap", std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<HIERARCHY>\n"
           "  <OBJECT CLASSNAME=\"CHierarchyRoot\" GUID=\"1684368642:4660:22136:0:0:0:0:0:0:2:2\" NAME=\"Root\">\n"
        << stateObjects << "  </OBJECT>\n</HIERARCHY>\n";
}

// The demo project without its achievements node.
void RemoveAchievementsNode(const std::string& gameFolder) {
    const std::string projectPath = gameFolder + "/demo.morlproject";
    std::ifstream in(projectPath, std::ios::binary);
    std::string project((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t start = project.find("    <OBJECT CLASSNAME=\"CProject_Achievements\"");
    ASSERT_NE(start, std::string::npos);
    const std::string closing = "    </OBJECT>\n";
    const size_t end = project.find(closing, start);
    ASSERT_NE(end, std::string::npos);
    project.erase(start, end + closing.size() - start);
    std::ofstream(projectPath, std::ios::binary) << project;
}

class AchievementLog : public ::testing::Test {
protected:
    Lines Run(const std::string& line, char kind = 'm') { return RunLine(line, game.project, kind); }
    void TearDown() override { game.Stop(); }
    DemoConsoleGame game;
};

TEST_F(AchievementLog, ListsEveryActiveAchievementOfTheContainer) {
    GiveAchievements(game.GameFolder(),
                     "    <OBJECT CLASSNAME=\"CAchievementContainer\" GUID=\"1684368642:4660:22136:0:0:0:0:0:0:2:3\" "
                     "NAME=\"Container\">\n" +
                         AchievementObject(4, "FirstSteps", "1") + AchievementObject(5, "Halfway", "0.5") +
                         AchievementObject(6, "Untouched", "") + "    </OBJECT>\n");
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(Run("achievlog"),
              (Lines{"Listing achievements : ",
                     "  [01/03] = IsValid = 1 , IsCompleted = 1 , Progress = 1.000000 , Name = FirstSteps",
                     "  [02/03] = IsValid = 1 , IsCompleted = 0 , Progress = 0.500000 , Name = Halfway",
                     "  [03/03] = IsValid = 1 , IsCompleted = 0 , Progress = 0.000000 , Name = Untouched"}));
    EXPECT_TRUE(Run("achievlog", 'e').empty());

    // An achievement moved out of the container leaves its lists; one made
    // in it joins them at the end.
    std::shared_ptr<zk::CAchievementContainer> container = game.project->GetAchievements()->GetContainer();
    ASSERT_TRUE(container);
    std::shared_ptr<zk::CHierarchy> state = game.project->GetAchievements()->GetStateHierarchy();
    ASSERT_TRUE(state);
    zk::HierarchyObjectPtr halfway = container->FindChild("Halfway");
    ASSERT_TRUE(halfway);
    ASSERT_TRUE(state->MoveObjectInHierarchy(halfway, state->GetRoot()));
    zk::HierarchyObjectPtr late = state->CreateObject("CAchievement", "Late", container->GetObjectSelf());
    ASSERT_TRUE(late);
    EXPECT_EQ(container->GetAllAchievements().size(), 3u);
    EXPECT_EQ(Run("achievlog"),
              (Lines{"Listing achievements : ",
                     "  [01/03] = IsValid = 1 , IsCompleted = 1 , Progress = 1.000000 , Name = FirstSteps",
                     "  [02/03] = IsValid = 1 , IsCompleted = 0 , Progress = 0.000000 , Name = Untouched",
                     "  [03/03] = IsValid = 1 , IsCompleted = 0 , Progress = 0.000000 , Name = Late"}));
    state->DestroyObject(late);
    EXPECT_EQ(container->GetActiveAchievements().size(), 2u);
}

TEST_F(AchievementLog, ListsTheDemosOwnAchievements) {
    ASSERT_TRUE(game.Start());
    // The sea shell is the demo's collectible, kept by the same container.
    EXPECT_EQ(Run("achievlog"),
              (Lines{"Listing achievements : ",
                     "  [01/02] = IsValid = 1 , IsCompleted = 0 , Progress = 0.000000 , Name = FirstSteps",
                     "  [02/02] = IsValid = 1 , IsCompleted = 0 , Progress = 0.000000 , Name = SeaShell"}));
    EXPECT_TRUE(Run("achievlog", 'e').empty());
}

TEST_F(AchievementLog, SaysWhatIsMissing) {
    // A demo without its achievements node.
    RemoveAchievementsNode(game.GameFolder());
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(Run("achievlog", 'e'), (Lines{"GetProjectAchievements returned null !"}));
    EXPECT_TRUE(Run("achievlog").empty());
    // Without a project nothing is said at all.
    EXPECT_TRUE(RunLine("achievlog", nullptr, '*').empty());
}

TEST_F(AchievementLog, SaysWhenNoContainerRegistered) {
    GiveAchievements(game.GameFolder(), AchievementObject(7, "Orphan", "1"));
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.project->GetAchievements());
    EXPECT_EQ(Run("achievlog", 'e'), (Lines{"GetContainer returned null !"}));
    EXPECT_TRUE(Run("achievlog").empty());
}

}  // namespace
}  // namespace consoletest

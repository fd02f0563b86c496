// Achievements and their containers in the achievements node's map, read
// with a real project: the achievements below a container enter its lists,
// follow their object into another container and leave when they are
// destroyed; a container registers with the node and only the registered one
// unregisters it; the progress tells a completed achievement.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Names = std::vector<std::string>;

Names NamesOf(const zk::AchievementList& list) {
    Names names;
    for (const auto& achievement : list) names.push_back(achievement ? achievement->GetName() : "-");
    return names;
}

// achievements.morlmap: Main (a container) holding A1 and, in the group
// Hidden, A2; Spare (a container) with nothing; Loose, an achievement
// outside any container.
struct ListsWorld {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<zk::CProject_Achievements> node;

    ListsWorld() {
        {
            FileBuilder state;
            auto main = state.Add<zk::CAchievementContainer>("Main");
            state.Add<zk::CAchievement>("A1", main);
            auto hidden = state.Add<zk::CHierarchyObject>("Hidden", main);
            state.Add<zk::CAchievement>("A2", hidden)->m_Progress = 0.5f;
            state.Add<zk::CAchievementContainer>("Spare");
            state.Add<zk::CAchievement>("Loose");
            state.Save(world.Game(), "achievements.morlmap");
        }
        {
            ProjectBuilder file;
            file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
            file.SaveProject(world.Game());
        }
        world.Start();
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        node = project->GetAchievements();
    }
    ~ListsWorld() {
        if (project) project->Close(true);
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return FindAs<T>(node->GetStateHierarchy(), name);
    }
};

TEST(AchievementLists, AchievementsBelowAContainerEnterItsListsAndFollowTheirObject) {
    ListsWorld game;
    ASSERT_TRUE(game.node);
    auto main = game.Get<zk::CAchievementContainer>("Main");
    auto spare = game.Get<zk::CAchievementContainer>("Spare");
    auto a1 = game.Get<zk::CAchievement>("A1");
    auto loose = game.Get<zk::CAchievement>("Loose");
    ASSERT_TRUE(main && spare && a1 && loose);
    EXPECT_EQ(NamesOf(main->GetAllAchievements()), (Names{"A1", "A2"})) << "a group between counts as below";
    EXPECT_EQ(NamesOf(main->GetActiveAchievements()), NamesOf(main->GetAllAchievements()))
        << "loaded and initialised: every one receives events";
    EXPECT_TRUE(NamesOf(spare->GetAllAchievements()).empty());
    EXPECT_EQ(a1->FindContainer(), main);
    EXPECT_FALSE(loose->FindContainer());
    EXPECT_TRUE(loose->IsRegistered()) << "initialised, though no container lists it";

    ASSERT_TRUE(a1->MoveTo(spare));
    EXPECT_EQ(NamesOf(main->GetAllAchievements()), (Names{"A2"}));
    EXPECT_EQ(NamesOf(spare->GetAllAchievements()), (Names{"A1"}));
    EXPECT_EQ(a1->FindContainer(), spare);
}

TEST(AchievementLists, AnAchievementDestroyedLeavesItsContainersLists) {
    ListsWorld game;
    ASSERT_TRUE(game.node);
    auto main = game.Get<zk::CAchievementContainer>("Main");
    zk::HierarchyObjectPtr a2 = FindNamed(game.node->GetStateHierarchy(), "A2");
    ASSERT_TRUE(main && a2);
    game.node->GetStateHierarchy()->DestroyObject(a2);
    EXPECT_EQ(NamesOf(main->GetAllAchievements()), (Names{"A1"}));
    EXPECT_EQ(NamesOf(main->GetActiveAchievements()), (Names{"A1"}));
}

TEST(AchievementLists, OnlyTheContainerTheNodeHoldsUnregistersIt) {
    ListsWorld game;
    ASSERT_TRUE(game.node);
    auto main = game.Get<zk::CAchievementContainer>("Main");
    auto spare = game.Get<zk::CAchievementContainer>("Spare");
    ASSERT_TRUE(main && spare);
    ASSERT_TRUE(main->IsRegistered() && spare->IsRegistered());
    // Each registered as it was initialised; the node holds the last one.
    std::shared_ptr<zk::CAchievementContainer> held = game.node->GetContainer();
    ASSERT_TRUE(held == main || held == spare);
    std::shared_ptr<zk::CAchievementContainer> other = held == main ? spare : main;
    std::shared_ptr<zk::CHierarchy> state = game.node->GetStateHierarchy();
    state->DestroyObject(other->GetObjectSelf());
    EXPECT_EQ(game.node->GetContainer(), held) << "another container leaves the node's alone";
    state->DestroyObject(held->GetObjectSelf());
    EXPECT_FALSE(game.node->GetContainer());
}

TEST(AchievementLists, AnAchievementIsCompletedAtFullProgressOnly) {
    ListsWorld game;
    ASSERT_TRUE(game.node);
    auto a2 = game.Get<zk::CAchievement>("A2");
    ASSERT_TRUE(a2);
    EXPECT_FLOAT_EQ(a2->GetProgress(), 0.5f) << "the progress read from the file";
    const struct {
        float progress;
        bool completed;
    } rows[] = {{0.0f, false}, {0.99f, false}, {1.0f, true}};
    for (const auto& row : rows) {
        a2->m_Progress = row.progress;
        EXPECT_EQ(a2->IsCompleted(), row.completed) << row.progress;
    }
}

}  // namespace
}  // namespace projecttest

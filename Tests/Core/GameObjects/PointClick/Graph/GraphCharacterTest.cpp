// Graph characters on loaded graphs, driven frame by frame on a manual
// clock: placing, perspective scaling, turning round, transition images
// found through the engine's file system, the order of the walk's events,
// node clicks and the dead ends of a graph switched under a walk.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "Tests/Core/GameObjects/PointClick/Graph/GraphWorld.h"

#include <gtest/gtest.h>

#include <ostream>


namespace graphtest {
namespace {

// A(0,0) B(100,0) C(-100,0), A joined to B and to C, each 100 long.
class GraphCharacterWalk : public ::testing::Test {
protected:
    void Build(std::vector<SNodeLayout> nodes, std::vector<SConnectionLayout> connections, float speed = 100.0f) {
        world.AddNodes(nodes);
        world.AddConnections(connections);
        world.AddCharacter("Hero", speed);
        ASSERT_TRUE(world.Load());
        hero = world.Character();
        ASSERT_TRUE(hero);
        std::vector<std::shared_ptr<zk::CGraphNode>> loaded;
        for (const SNodeLayout& node : nodes) loaded.push_back(world.Node(node.name));
        ASSERT_TRUE(journal.ListenToNodes(loaded));
        ASSERT_TRUE(journal.ListenToCharacter(hero));
    }
    void BuildLine() {
        Build({{"A", 0, 0}, {"B", 100, 0}, {"C", -100, 0}}, {{"AB", "A", "B", true, 100}, {"AC", "A", "C", true, 100}});
    }
    bool Order(const std::string& node, bool& walkStarted) { return hero->MoveToNode(world.Node(node), walkStarted); }
    bool Order(const std::string& node) {
        bool walkStarted = false;
        return hero->MoveToNode(world.Node(node), walkStarted);
    }
    float X() { return hero->GetPosition().x; }

    GraphWorld world;
    WalkJournal journal;
    std::shared_ptr<zk::CGraphCharacter> hero;
};

TEST_F(GraphCharacterWalk, TheFirstOrderPlacesTheCharacterAtOnceWithoutEvents) {
    Build({{"A", 50, 60, 0.8f}, {"B", 250, 60}}, {{"AB", "A", "B"}});
    bool walkStarted = true;
    EXPECT_TRUE(Order("A", walkStarted));
    EXPECT_FALSE(walkStarted);
    EXPECT_FLOAT_EQ(hero->GetPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(hero->GetPosition().y, 60.0f);
    EXPECT_FLOAT_EQ(hero->GetScale().x, 0.8f);
    EXPECT_FLOAT_EQ(hero->GetScale().y, 0.8f);
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
    EXPECT_TRUE(hero->IsInNode(world.Node("A")));
    EXPECT_FALSE(hero->IsInNode(world.Node("B")));
    walkStarted = true;
    EXPECT_TRUE(Order("A", walkStarted));
    EXPECT_FALSE(walkStarted);
    EXPECT_TRUE(journal.Heard().empty());
    EXPECT_FALSE(hero->MoveToNode(nullptr, walkStarted));
}

TEST_F(GraphCharacterWalk, AtHalfTimeBetweenScalesHalfAndOneFiveTwelfthsOfTheWayAreCovered) {
    Build({{"A", 0, 0, 0.5f}, {"B", 400, 0, 1.0f}}, {{"AB", "A", "B", true, 400}});
    ASSERT_TRUE(Order("A"));
    bool walkStarted = false;
    ASSERT_TRUE(Order("B", walkStarted));
    EXPECT_TRUE(walkStarted);
    hero->Update(2.0f);  // 400 units at 100 per second: half of 4 s
    EXPECT_NEAR(X(), 400.0f * 5.0f / 12.0f, 1e-3f);
    EXPECT_NEAR(hero->GetScale().x, 0.5f + 0.5f * 5.0f / 12.0f, 1e-4f);
    EXPECT_NEAR(hero->GetScale().x, 0.708f, 1e-3f);
    EXPECT_EQ(hero->GetTextureName(), "walk_right.png");
    EXPECT_FALSE(hero->IsInNode(world.Node("A")));
    hero->Update(2.0f);
    EXPECT_FLOAT_EQ(X(), 400.0f);
    EXPECT_FLOAT_EQ(hero->GetScale().x, 1.0f);
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
    EXPECT_TRUE(hero->IsInNode(world.Node("B")));
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)", "A.OnLeave", "B.OnEnter", "Hero.OnMoveEnded(0)"}));
}

struct SSpeedCase {
    const char* title;
    float speed;
    float scale;
    float frame;     // one frame of this length
    float expectedX;  // then the position
};

void PrintTo(const SSpeedCase& row, std::ostream* out) { *out << row.title; }

// 400 units: speed 0 makes each unit take 0.001 s; both scales 0 move
// evenly (u = t) instead of dividing by zero.
const SSpeedCase kSpeedCases[] = {
    {"SpeedZeroTakesAMillisecondPerUnit", 0.0f, 1.0f, 0.2f, 200.0f},
    {"NegativeSpeedLikeZero", -5.0f, 1.0f, 0.1f, 100.0f},
    {"ZeroScalesMoveEvenly", 100.0f, 0.0f, 1.0f, 100.0f},
    {"NegativeScalesMoveEvenly", 100.0f, -2.0f, 3.0f, 300.0f},
};

class GraphCharacterSpeed : public GraphCharacterWalk, public ::testing::WithParamInterface<SSpeedCase> {};

TEST_P(GraphCharacterSpeed, TheSegmentTakesItsLengthOverTheSpeed) {
    const SSpeedCase& row = GetParam();
    Build({{"A", 0, 0, row.scale}, {"B", 400, 0, row.scale}}, {{"AB", "A", "B", true, 400}}, row.speed);
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(row.frame);
    EXPECT_NEAR(X(), row.expectedX, 1e-2f);
    EXPECT_FLOAT_EQ(hero->GetScale().x, row.scale);
    EXPECT_TRUE(hero->IsWalking());
}

INSTANTIATE_TEST_SUITE_P(Tables, GraphCharacterSpeed, ::testing::ValuesIn(kSpeedCases),
                         [](const ::testing::TestParamInfo<SSpeedCase>& info) { return info.param.title; });

TEST_F(GraphCharacterWalk, AnOrderNeedingTheOriginTurnsRoundMidSegment) {
    BuildLine();
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(0.25f);
    EXPECT_NEAR(X(), 25.0f, 1e-3f);
    bool walkStarted = false;
    ASSERT_TRUE(Order("C", walkStarted));
    EXPECT_TRUE(walkStarted);
    EXPECT_NEAR(hero->GetProgress(), 0.75f, 1e-6f);
    EXPECT_EQ(hero->GetCurrentNode(), world.Node("B"));
    hero->Update(0.125f);
    EXPECT_NEAR(X(), 12.5f, 1e-3f);
    EXPECT_EQ(hero->GetTextureName(), "walk_left.png");
    hero->Update(0.125f);  // back at A, planning on to C
    EXPECT_FLOAT_EQ(X(), 0.0f);
    RunFrames(hero, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    EXPECT_TRUE(hero->IsInNode(world.Node("C")));
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)", "A.OnLeave", "Hero.OnMoveEnded(1)", "B.OnLeave",
                                      "A.OnEnter", "A.OnLeave", "C.OnEnter", "Hero.OnMoveEnded(0)"}));
}

TEST_F(GraphCharacterWalk, AnOrderForTheOriginItselfWalksBack) {
    BuildLine();
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(0.4f);
    ASSERT_TRUE(Order("A"));
    RunFrames(hero, 0.4f, 0.1f);
    EXPECT_NEAR(X(), 0.0f, 1e-3f);
    EXPECT_TRUE(hero->IsInNode(world.Node("A")));
    EXPECT_EQ(journal.Heard().back(), "Hero.OnMoveEnded(0)");
    EXPECT_EQ(journal.Heard()[journal.Heard().size() - 2], "A.OnEnter");
}

TEST_F(GraphCharacterWalk, AnOrderWhosePathBeginsWithTheCurrentSegmentKeepsWalking) {
    Build({{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}}, {{"AB", "A", "B", true, 100}, {"BC", "B", "C", true, 100}});
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(0.5f);
    bool walkStarted = false;
    ASSERT_TRUE(Order("C", walkStarted));
    EXPECT_TRUE(walkStarted);
    EXPECT_FLOAT_EQ(hero->GetProgress(), 0.5f);
    RunFrames(hero, 1.5f, 0.25f);
    EXPECT_FLOAT_EQ(X(), 200.0f);
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)", "A.OnLeave", "Hero.OnMoveEnded(1)", "B.OnEnter",
                                      "B.OnLeave", "C.OnEnter", "Hero.OnMoveEnded(0)"}));
}

TEST_F(GraphCharacterWalk, ATransitionImagePlaysOnceBeforeTheWalkAndHoldsTheCharacter) {
    // Left from A to B, then right from B to C: walk_left -> walk_right.
    Build({{"A", 200, 0}, {"B", 100, 0}, {"C", 200, 10}}, {{"AB", "A", "B", true, 100}, {"BC", "B", "C", true, 100}});
    world.WriteImage("walk_left_to_walk_right.png");
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("C"));
    hero->Update(0.5f);
    EXPECT_EQ(hero->GetTextureName(), "walk_left.png");
    hero->Update(0.5f);  // at B: the next segment starts with the transition
    EXPECT_TRUE(hero->IsTransitionPlaying());
    hero->Update(0.5f);
    EXPECT_EQ(hero->GetTextureName(), "walk_left_to_walk_right.png");
    EXPECT_FALSE(hero->IsLooped());
    hero->Update(0.5f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_EQ(journal.Heard().back(), "B.OnEnter");
    // The panel's end of a non-looped animation.
    hero->OnAnimationEnd();
    EXPECT_FALSE(hero->IsTransitionPlaying());
    EXPECT_EQ(hero->GetTextureName(), "walk_left_to_walk_right.png");
    hero->Update(0.5f);
    EXPECT_EQ(hero->GetTextureName(), "walk_right.png");
    EXPECT_TRUE(hero->IsLooped());
    EXPECT_NEAR(X(), 150.0f, 1e-3f);
    EXPECT_EQ(journal.Heard().back(), "B.OnLeave");
}

TEST_F(GraphCharacterWalk, ATransitionNameClimbingOutOfTheGameFolderIsRefused) {
    BuildLine();
    hero->m_RightAnimation = "../walk_right.png";
    actiontest::LogLines log;
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    EXPECT_FALSE(hero->IsTransitionPlaying());
    EXPECT_EQ(log.Errors().size(), 0u);
    hero->Update(1.0f);  // arrival: "../walk_right_to_idle.png"
    EXPECT_FALSE(hero->IsTransitionPlaying());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().back().find("../walk_right_to_idle.png"), std::string::npos);
}

TEST_F(GraphCharacterWalk, AnOrderForTheNodeJustReachedDuringTheArrivalTransitionAnswersAtOnce) {
    BuildLine();
    world.WriteImage("walk_right_to_idle.png");
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(1.0f);
    EXPECT_TRUE(hero->IsTransitionPlaying());
    EXPECT_FALSE(hero->IsInNode(world.Node("B")));
    journal.Clear();
    bool walkStarted = true;
    EXPECT_TRUE(Order("B", walkStarted));
    EXPECT_FALSE(walkStarted);
    EXPECT_TRUE(journal.Heard().empty());
    hero->Update(0.1f);
    EXPECT_EQ(hero->GetTextureName(), "walk_right_to_idle.png");
    hero->OnAnimationEnd();
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
    EXPECT_TRUE(hero->IsInNode(world.Node("B")));
}

struct SSwitchCase {
    const char* title;
    const char* switchedNode;        // switched off mid-walk, or empty
    const char* switchedConnection;  // switched off mid-walk, or empty
};

void PrintTo(const SSwitchCase& row, std::ostream* out) { *out << row.title; }

const SSwitchCase kSwitchCases[] = {
    {"NodeUnderTheCharacter", "B", ""},
    {"TargetNode", "C", ""},
    {"NextConnection", "", "BC"},
};

class GraphCharacterDeadEnd : public GraphCharacterWalk, public ::testing::WithParamInterface<SSwitchCase> {};

TEST_P(GraphCharacterDeadEnd, AFailedReplanStopsIdleAndEndsTheMoveAsCutShort) {
    const SSwitchCase& row = GetParam();
    Build({{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}}, {{"AB", "A", "B", true, 100}, {"BC", "B", "C", true, 100}});
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("C"));
    hero->Update(0.5f);
    if (*row.switchedNode) world.Node(row.switchedNode)->m_Active = false;
    if (*row.switchedConnection) world.Connection(row.switchedConnection)->m_Active = false;
    RunFrames(hero, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_FALSE(hero->IsWalking());
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
    EXPECT_TRUE(hero->IsInNode(world.Node("B")));
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)", "A.OnLeave", "B.OnEnter", "Hero.OnMoveEnded(1)"}));
}

INSTANTIATE_TEST_SUITE_P(Tables, GraphCharacterDeadEnd, ::testing::ValuesIn(kSwitchCases),
                         [](const ::testing::TestParamInfo<SSwitchCase>& info) { return info.param.title; });

TEST_F(GraphCharacterWalk, ADestinationDestroyedUnderTheWalkEndsWithoutOnEnterAndAsCutShort) {
    BuildLine();
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(0.5f);
    std::weak_ptr<zk::CGraphNode> gone = world.Node("B");
    {
        std::shared_ptr<zk::CGraphNode> node = gone.lock();
        ASSERT_TRUE(node && node->GetHierarchyRaw());
        node->GetHierarchyRaw()->DestroyObject(std::static_pointer_cast<zk::CHierarchyObject>(node));
    }
    ASSERT_TRUE(gone.expired());
    RunFrames(hero, 1.0f, 0.25f);
    EXPECT_FALSE(hero->IsWalking());
    EXPECT_FALSE(hero->GetCurrentNode());
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)", "A.OnLeave", "Hero.OnMoveEnded(1)"}));
    // Without a node to stand at, the next order places the character.
    bool walkStarted = true;
    EXPECT_TRUE(Order("C", walkStarted));
    EXPECT_FALSE(walkStarted);
    EXPECT_TRUE(hero->IsInNode(world.Node("C")));
}

TEST_F(GraphCharacterWalk, AnOrderAfterTheOriginWasDestroyedMidWalkPlacesAndEndsTheOldWalk) {
    BuildLine();
    ASSERT_TRUE(Order("A"));
    ASSERT_TRUE(Order("B"));
    hero->Update(0.5f);
    std::weak_ptr<zk::CGraphNode> gone = world.Node("A");
    {
        std::shared_ptr<zk::CGraphNode> node = gone.lock();
        ASSERT_TRUE(node && node->GetHierarchyRaw());
        node->GetHierarchyRaw()->DestroyObject(std::static_pointer_cast<zk::CHierarchyObject>(node));
    }
    ASSERT_TRUE(gone.expired());
    bool walkStarted = true;
    EXPECT_TRUE(Order("C", walkStarted));
    EXPECT_FALSE(walkStarted);
    EXPECT_FALSE(hero->IsWalking());
    EXPECT_FLOAT_EQ(X(), -100.0f);
    RunFrames(hero, 2.0f, 0.25f);
    EXPECT_FLOAT_EQ(X(), -100.0f);
    EXPECT_TRUE(hero->IsInNode(world.Node("C")));
    EXPECT_EQ(hero->GetTextureName(), "idle.png");
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)", "A.OnLeave", "Hero.OnMoveEnded(1)"}));
}

// The render groups of the character's graphics items.
std::vector<uint32_t> Groups(const std::shared_ptr<zk::CGraphCharacter>& character) {
    std::vector<uint32_t> groups;
    for (const auto& gfx : character->GetGfx())
        if (gfx) groups.push_back(gfx->GetRenderGroup());
    return groups;
}

TEST_F(GraphCharacterWalk, TheCharacterIsDrawnInTheLayerOfTheNodeItStandsAtOrWalkedFrom) {
    BuildLine();
    world.Node("A")->SetRenderLayer(3);
    world.Node("B")->SetRenderLayer(5);
    ASSERT_TRUE(Order("A"));
    hero->RefreshGfx(true);
    const std::vector<uint32_t> atA = Groups(hero);
    ASSERT_FALSE(atA.empty());
    EXPECT_EQ(atA, std::vector<uint32_t>(atA.size(), 3u));
    ASSERT_TRUE(Order("B"));
    hero->Update(0.5f);
    hero->RefreshGfx(true);
    const std::vector<uint32_t> walking = Groups(hero);
    EXPECT_EQ(walking, std::vector<uint32_t>(walking.size(), 3u));
    hero->Update(0.5f);
    hero->RefreshGfx(true);
    const std::vector<uint32_t> atB = Groups(hero);
    ASSERT_FALSE(atB.empty());
    EXPECT_EQ(atB, std::vector<uint32_t>(atB.size(), 5u));
}

TEST_F(GraphCharacterWalk, AnUnreachableOrderStillEndsTheOldMoveAndKeepsTheCharacterStanding) {
    Build({{"A", 0, 0}, {"B", 100, 0}, {"D", 300, 0}}, {{"AB", "A", "B", true, 100}});
    ASSERT_TRUE(Order("A"));
    EXPECT_FALSE(Order("D"));
    EXPECT_FALSE(hero->IsWalking());
    EXPECT_EQ(journal.Heard(), (Names{"Hero.OnMoveEnded(1)"}));
}

TEST_F(GraphCharacterWalk, ClicksOnNodesSendTheFirstLoadedCharacter) {
    world.AddNodes({{"A", 0, 0}, {"B", 100, 0}});
    world.AddConnections({{"AB", "A", "B", true, 100}});
    world.AddCharacter("Hero", 100.0f);
    world.AddCharacter("Sidekick", 100.0f);
    ASSERT_TRUE(world.Load());
    hero = world.Character("Hero");
    ASSERT_EQ(zk::CGraphCharacter::GetInstance(), hero);
    world.Node("A")->MouseClick(0, zk::vec2{0, 0});
    EXPECT_TRUE(hero->IsInNode(world.Node("A")));
    world.Node("B")->MouseClick(0, zk::vec2{100, 0});
    EXPECT_TRUE(hero->IsWalking());
    RunFrames(hero, 1.0f, 0.5f);
    EXPECT_TRUE(hero->IsInNode(world.Node("B")));
    EXPECT_FALSE(world.Character("Sidekick")->GetCurrentNode());
}

TEST(GraphCharacterDefault, NoDefaultCharacterOutlivesItsHierarchy) {
    {
        GraphWorld world;
        world.AddCharacter("Hero", 100.0f);
        ASSERT_TRUE(world.Load());
        EXPECT_EQ(zk::CGraphCharacter::GetInstance(), world.Character("Hero"));
    }
    EXPECT_FALSE(zk::CGraphCharacter::GetInstance());
}

}  // namespace
}  // namespace graphtest

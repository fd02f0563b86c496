// Shortest paths, edge lengths and walk directions of graphs written by the
// engine's writer and loaded back through the real loader.

#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/GameObjects/PointClick/GraphAnimation.h"
#include "Tests/Core/GameObjects/PointClick/Graph/GraphWorld.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

namespace graphtest {
namespace {

struct SPathCase {
    const char* title;
    std::vector<SNodeLayout> nodes;
    std::vector<SConnectionLayout> connections;
    const char* from;
    const char* to;
    Names expected;  // empty: no path
};

void PrintTo(const SPathCase& row, std::ostream* out) { *out << row.title; }

// A square A(0,0) B(100,0) C(0,100) D(100,100): every side 100 long.
std::vector<SNodeLayout> Square() { return {{"A", 0, 0}, {"B", 100, 0}, {"C", 0, 100}, {"D", 100, 100}}; }

const SPathCase kPathCases[] = {
    {"OneWayForward", {{"A", 0, 0}, {"B", 100, 0}}, {{"AB", "A", "B", false}}, "A", "B", {"A", "B"}},
    {"OneWayRefusedBackwards", {{"A", 0, 0}, {"B", 100, 0}}, {{"AB", "A", "B", false}}, "B", "A", {}},
    {"OneWayTakenBackwardsElsewhere",
     {{"A", 0, 0}, {"B", 100, 0}, {"C", 50, 300}},
     {{"AB", "A", "B", false}, {"BC", "B", "C"}, {"CA", "C", "A"}},
     "B",
     "A",
     {"B", "C", "A"}},
    {"EqualLengthsFirstQueuedWins",
     Square(),
     {{"AB", "A", "B"}, {"AC", "A", "C"}, {"BD", "B", "D"}, {"CD", "C", "D"}},
     "A",
     "D",
     {"A", "B", "D"}},
    {"EqualLengthsOtherOrder",
     Square(),
     {{"AC", "A", "C"}, {"AB", "A", "B"}, {"BD", "B", "D"}, {"CD", "C", "D"}},
     "A",
     "D",
     {"A", "C", "D"}},
    {"CustomDistanceOnePreferred",
     {{"A", 0, 0}, {"B", 100, 0}, {"C", 0, 900}},
     {{"AB", "A", "B"}, {"AC", "A", "C", true, 1}, {"CB", "C", "B", true, 1}},
     "A",
     "B",
     {"A", "C", "B"}},
    {"NestedConnectionBelongs",
     {{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}},
     {{"AB", "A", "B"}, {"BC", "B", "C", true, 0, "Deeper"}},
     "A",
     "C",
     {"A", "B", "C"}},
    {"ShorterDetourBeatsDirect",
     {{"A", 0, 0}, {"B", 400, 0}, {"C", 200, 10}},
     {{"AB", "A", "B", true, 1000}, {"AC", "A", "C"}, {"CB", "C", "B"}},
     "A",
     "B",
     {"A", "C", "B"}},
    {"SameNodeFails", {{"A", 0, 0}, {"B", 100, 0}}, {{"AB", "A", "B"}}, "A", "A", {}},
    {"UnconnectedFails", {{"A", 0, 0}, {"B", 100, 0}, {"C", 5, 5}}, {{"AB", "A", "B"}}, "A", "C", {}},
    // Lengths add in 64 bits: two halves of 2^32 do not wrap to 0.
    {"HugeCustomDistancesDoNotWrap",
     {{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}},
     {{"AB", "A", "B", true, 2147483648u}, {"BC", "B", "C", true, 2147483648u}, {"AC", "A", "C", true, 3000000000u}},
     "A",
     "C",
     {"A", "C"}},
    {"HugeRouteStillFound",
     {{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}},
     {{"AB", "A", "B", true, 4000000000u}, {"BC", "B", "C", true, 4000000000u}},
     "A",
     "C",
     {"A", "B", "C"}},
    // An average "Character Scale" of 0 or less makes an edge unusable.
    {"ZeroScaleEdgeNeverWalked",
     {{"A", 0, 0, 0.0f}, {"B", 100, 0, 0.0f}},
     {{"AB", "A", "B"}},
     "A",
     "B",
     {}},
    {"NegativeScaleEdgeAvoided",
     {{"A", 0, 0}, {"B", 100, 0, -3.0f}, {"C", 200, 0}, {"D", 100, 500}},
     {{"AB", "A", "B"}, {"BC", "B", "C"}, {"AD", "A", "D"}, {"DC", "D", "C"}},
     "A",
     "C",
     {"A", "D", "C"}},
};

class WalkGraphPaths : public ::testing::TestWithParam<SPathCase> {};

TEST_P(WalkGraphPaths, FindPathFollowsTheTable) {
    const SPathCase& row = GetParam();
    GraphWorld world;
    world.AddNodes(row.nodes);
    world.AddConnections(row.connections);
    ASSERT_TRUE(world.Load());
    ASSERT_TRUE(world.Graph());
    EXPECT_EQ(world.Graph()->GetConnectionCount(), row.connections.size());
    EXPECT_EQ(world.Path(row.from, row.to), row.expected);
    // The search state is scratch: a second query answers the same.
    EXPECT_EQ(world.Path(row.from, row.to), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, WalkGraphPaths, ::testing::ValuesIn(kPathCases),
                         [](const ::testing::TestParamInfo<SPathCase>& info) { return info.param.title; });

TEST(WalkGraphSwitches, ANodeOrConnectionSwitchedOffCountsAtTheNextSearchWithoutRebuild) {
    GraphWorld world;
    world.AddNodes({{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}});
    world.AddConnections({{"AB", "A", "B"}, {"BC", "B", "C"}});
    ASSERT_TRUE(world.Load());
    EXPECT_EQ(world.Path("A", "C"), (Names{"A", "B", "C"}));
    world.Node("B")->m_Active = false;
    EXPECT_TRUE(world.Path("A", "C").empty());
    EXPECT_TRUE(world.Path("B", "C").empty());
    world.Node("B")->m_Active = true;
    EXPECT_EQ(world.Path("A", "C"), (Names{"A", "B", "C"}));
    world.Connection("BC")->m_Active = false;
    EXPECT_TRUE(world.Path("A", "C").empty());
    EXPECT_EQ(world.Path("A", "B"), (Names{"A", "B"}));
}

TEST(WalkGraphSwitches, RefreshingAConnectionAppliesItsNewDirectionAndLength) {
    GraphWorld world;
    world.AddNodes({{"A", 0, 0}, {"B", 100, 0}});
    world.AddConnections({{"AB", "A", "B"}});
    ASSERT_TRUE(world.Load());
    std::shared_ptr<zk::CGraphConnection> ab = world.Connection("AB");
    ab->m_Bidirectional = false;
    world.Graph()->RefreshConnection(ab);
    EXPECT_TRUE(world.Path("B", "A").empty());
    ab->m_Bidirectional = true;
    ab->m_CustomDistance = 7;
    world.Graph()->RefreshConnection(ab);
    std::vector<zk::SGraphPathStep> steps;
    ASSERT_TRUE(world.Graph()->FindPath(world.Node("B"), world.Node("A"), steps));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].distance, 7u);
}

struct SDistanceCase {
    const char* title;
    float startScale;
    float endScale;
    uint32_t customDistance;
    uint32_t expected;
};

void PrintTo(const SDistanceCase& row, std::ostream* out) { *out << row.title; }

// Nodes 500 apart (a 300, 400 offset).
const SDistanceCase kDistanceCases[] = {
    {"Measured", 1.0f, 1.0f, 0, 500},
    {"AverageScaleOne", 0.5f, 1.5f, 0, 500},
    {"SmallCharacterWalksLonger", 0.5f, 0.5f, 0, 1001},
    {"LargeCharacterWalksShorter", 2.0f, 2.0f, 0, 250},
    {"CustomDistanceWins", 1.0f, 1.0f, 7, 7},
    {"CustomDistanceEvenWithZeroScale", 0.0f, 0.0f, 9, 9},
    {"ZeroScalesUnusable", 0.0f, 0.0f, 0, 4294967295u},
    {"AverageZeroUnusable", -1.0f, 1.0f, 0, 4294967295u},
    {"NegativeScalesUnusable", -0.5f, -0.5f, 0, 4294967295u},
    {"TinyScaleSaturates", 1e-9f, 1e-9f, 0, 4294967295u},
};

class WalkGraphDistance : public ::testing::TestWithParam<SDistanceCase> {};

TEST_P(WalkGraphDistance, GetDistanceDividesByTheAverageScale) {
    const SDistanceCase& row = GetParam();
    GraphWorld world;
    world.AddNodes({{"A", 100, 100, row.startScale}, {"B", 400, 500, row.endScale}});
    world.AddConnections({{"AB", "A", "B", true, row.customDistance}});
    ASSERT_TRUE(world.Load());
    EXPECT_EQ(world.Connection("AB")->GetDistance(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Tables, WalkGraphDistance, ::testing::ValuesIn(kDistanceCases),
                         [](const ::testing::TestParamInfo<SDistanceCase>& info) { return info.param.title; });

TEST(WalkGraphDistance, AConnectionWithAMissingNodeIsUnusableAndHasNoAnimation) {
    GraphWorld world;
    world.AddNodes({{"A", 0, 0}});
    zk::HierarchyObjectPtr loose = world.World().Add("CGraphConnection", "Loose", world.GraphObject());
    ASSERT_TRUE(world.World().Link(loose, "Start Node", world.Written("A")));
    ASSERT_TRUE(world.Load());
    std::shared_ptr<zk::CGraphConnection> connection = world.Connection("Loose");
    EXPECT_EQ(connection->GetDistance(), zk::CGraphConnection::kUnusableDistance);
    EXPECT_EQ(connection->GetForwardAnimation(), zk::EGraphCharacterAnimation::kNone);
    EXPECT_EQ(connection->GetBackwardAnimation(), zk::EGraphCharacterAnimation::kNone);
}

struct SDirectionCase {
    const char* title;
    float dx;
    float dy;
    uint32_t forward;
    uint32_t backward;
};

void PrintTo(const SDirectionCase& row, std::ostream* out) { *out << row.title; }

const SDirectionCase kDirectionCases[] = {
    {"Right", 100, 10, 3, 2},     {"Left", -100, 10, 2, 3},       {"Down", 10, 100, 1, 0},
    {"Up", 10, -100, 0, 1},       {"TieIsVertical", 50, 50, 1, 0}, {"SamePlace", 0, 0, 1, 0},
    {"TieUpIsVertical", -50, -50, 0, 1},
};

class WalkGraphDirection : public ::testing::TestWithParam<SDirectionCase> {};

TEST_P(WalkGraphDirection, AutoDerivesTheDirectionFromTheNodes) {
    const SDirectionCase& row = GetParam();
    GraphWorld world;
    world.AddNodes({{"A", 200, 200}, {"B", 200 + row.dx, 200 + row.dy}});
    world.AddConnections({{"AB", "A", "B"}});
    ASSERT_TRUE(world.Load());
    EXPECT_EQ(world.Connection("AB")->GetForwardAnimation(), row.forward);
    EXPECT_EQ(world.Connection("AB")->GetBackwardAnimation(), row.backward);
}

INSTANTIATE_TEST_SUITE_P(Tables, WalkGraphDirection, ::testing::ValuesIn(kDirectionCases),
                         [](const ::testing::TestParamInfo<SDirectionCase>& info) { return info.param.title; });

TEST(WalkGraphDirection, ASetAnimationServesBothWaysThroughItsOpposite) {
    GraphWorld world;
    world.AddNodes({{"A", 0, 0}, {"B", 0, 100}, {"C", 100, 0}});
    world.AddConnections({{"AB", "A", "B"}, {"AC", "A", "C"}});
    ASSERT_TRUE(world.World().Set(world.Written("AB"), "Animation", "2"));
    ASSERT_TRUE(world.World().Set(world.Written("AC"), "Animation", "11"));
    ASSERT_TRUE(world.World().Set(world.Written("AC"), "Custom Animation", "hop.png"));
    ASSERT_TRUE(world.Load());
    std::vector<zk::SGraphPathStep> steps;
    ASSERT_TRUE(world.Graph()->FindPath(world.Node("B"), world.Node("A"), steps));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].moveAnimation, zk::EGraphCharacterAnimation::kRight);
    EXPECT_EQ(steps[0].reverseAnimation, zk::EGraphCharacterAnimation::kLeft);
    steps.clear();
    ASSERT_TRUE(world.Graph()->FindPath(world.Node("A"), world.Node("C"), steps));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].moveAnimation, zk::EGraphCharacterAnimation::kCustom);
    EXPECT_EQ(steps[0].moveCustomAnimation, "hop.png");
    EXPECT_EQ(steps[0].reverseCustomAnimation, "");
    steps.clear();
    ASSERT_TRUE(world.Graph()->FindPath(world.Node("C"), world.Node("A"), steps));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].moveCustomAnimation, "");
    EXPECT_EQ(steps[0].reverseCustomAnimation, "hop.png");
    EXPECT_EQ(steps[0].distance, 100u);
}

TEST(WalkGraphDirection, OppositeSwapsDirectionsAndKeepsTheRest) {
    const uint32_t expected[] = {1, 0, 3, 2, 7, 6, 5, 4, 8, 9, 10, 11, 12};
    for (uint32_t value = 0; value < std::size(expected); ++value)
        EXPECT_EQ(zk::EGraphCharacterAnimation::Opposite(value), expected[value]) << value;
    EXPECT_EQ(zk::EGraphCharacterAnimation::ToString(4), "Forward Left");
    actiontest::LogLines log;
    EXPECT_EQ(zk::EGraphCharacterAnimation::ToString(11), "");
    EXPECT_EQ(log.Count('e', "11 is not proper value of EGraphCharacterAnimation. Failed to convert to string."), 1u);
}

TEST(WalkGraphBuild, ConnectionsAreCollectedDepthFirstAndPlayHierarchiesBuildOnce) {
    GraphWorld world;
    world.AddNodes({{"A", 0, 0}, {"B", 100, 0}, {"C", 200, 0}});
    world.AddConnections({{"AB", "A", "B", true, 0, "Group"}, {"BC", "B", "C"}});
    ASSERT_TRUE(world.Load());
    std::vector<std::weak_ptr<zk::CGraphConnection>> collected;
    zk::CGraph::CollectConnections(world.Graph().get(), collected);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].lock()->GetName(), "AB");
    EXPECT_EQ(collected[1].lock()->GetName(), "BC");
    // A play hierarchy builds once: a connection removed later is a stale
    // index, which counts as switched off.
    world.Graph()->RemChild(world.Connection("BC")->GetObjectSelf());
    EXPECT_EQ(world.Graph()->GetConnectionCount(), 2u);
}


// A connection made at run time: an editor hierarchy rebuilds the graph when
// it is added; a play hierarchy keeps the graph it built when loaded.
TEST(WalkGraphBuild, OnlyEditHierarchiesTakeInConnectionsAddedLater) {
    for (const bool editing : {true, false}) {
        GraphWorld world;
        world.AddNodes({{"A", 0, 0}, {"B", 100, 0}});
        ASSERT_TRUE(world.Load());
        std::shared_ptr<zk::CHierarchy> hierarchy = world.World().Loaded();
        std::shared_ptr<zk::CHierarchy> edit = ZarnelTest::MakeHierarchy("Edit", true);
        std::shared_ptr<zk::CHierarchy> target = editing ? edit : hierarchy;
        zk::CHierarchyObject* graph = zk::CHierarchyObject::From(
            target->CreateObject("CGraph", "Graph", editing ? target->GetRoot() : world.Graph()->GetParent()));
        ASSERT_TRUE(graph);
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(
            target->CreateObject("CGraphConnection", "Late", graph->GetObjectSelf()));
        auto late = zk::rtti_pointer_cast<zk::CGraphConnection>(made ? made->GetSelf() : nullptr);
        ASSERT_TRUE(late);
        late->m_StartNode = world.Node("A")->GetSelf();
        late->m_EndNode = world.Node("B")->GetSelf();
        auto built = zk::rtti_pointer_cast<zk::CGraph>(graph->GetSelf());
        EXPECT_EQ(built->GetConnectionCount(), editing ? 1u : 0u) << editing;
        std::vector<zk::SGraphPathStep> steps;
        EXPECT_FALSE(built->FindPath(world.Node("A"), world.Node("B"), steps)) << "built before the nodes were set";
        built->BuildGraph();
        EXPECT_TRUE(built->FindPath(world.Node("A"), world.Node("B"), steps)) << editing;
        edit->Finalize();
    }
}

}  // namespace
}  // namespace graphtest

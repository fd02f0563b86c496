// The random action on the engine's seeded random source: a known pick, an
// even spread, candidates whose conditions fail never picked, and the
// messages of an empty choice.

#include "Core/Source/GameObjects/Actions/RandomAction.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestSupport.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowtest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

// "Owner" whose "OnGo_Random" picks among counting actions "Actions_<i>";
// those marked false carry a failing condition.
std::shared_ptr<CHierarchy> LoadRandom(FlowWorld& world, const std::vector<bool>& active) {
    auto random = world.Make("CRandomAction", "OnGo_Random", world.Make("CFaOwner", "Owner"));
    for (size_t i = 0; i < active.size(); ++i) {
        auto candidate = world.Make("CFaCountingAction", "Actions_" + std::to_string(i), random);
        if (!active[i]) world.Set(world.Make("CFaCondition", "Conditions_No", candidate), "Answer", "false");
    }
    return world.Load();
}

std::vector<int> Counts(const std::shared_ptr<CHierarchy>& map, size_t candidates) {
    std::vector<int> counts;
    for (size_t i = 0; i < candidates; ++i)
        counts.push_back(Find<CFaCountingAction>(map, "Actions_" + std::to_string(i))->fired);
    return counts;
}

TEST(FlowRandomAction, ASeededPickIsKnown) {
    FlowWorld world;
    auto map = LoadRandom(world, {true, true, true, true, true});
    auto owner = Find<CFaOwner>(map, "Owner");
    for (uint32_t seed : {1u, 99u, 123456u}) {
        SCOPED_TRACE(seed);
        std::vector<int> before = Counts(map, 5);
        SRand(seed);
        ASSERT_TRUE(owner->Go());
        Random source(seed);
        const size_t expected = static_cast<size_t>(5 * source.Next() / 32768);
        before[expected] += 1;
        EXPECT_EQ(Counts(map, 5), before);
    }
}

TEST(FlowRandomAction, DrawsSpreadEvenlyOverTheActiveCandidates) {
    FlowWorld world;
    auto map = LoadRandom(world, {true, false, true, true});
    auto random = Find<CRandomAction>(map, "OnGo_Random");
    SRand(2024);
    const int draws = 32768;
    for (int i = 0; i < draws; ++i) ASSERT_TRUE(random->FireAction());
    const std::vector<int> counts = Counts(map, 4);
    EXPECT_EQ(counts[1], 0) << "a candidate whose conditions fail is never picked";
    for (size_t i : {0u, 2u, 3u}) {
        SCOPED_TRACE(i);
        EXPECT_LT(std::fabs(static_cast<double>(counts[i]) / draws - 1.0 / 3.0), 0.02);
    }
}

TEST(FlowRandomAction, AnIfElseActionIsAlwaysACandidateAndOneCandidateIsAlwaysPicked) {
    FlowWorld world;
    auto random = world.Make("CRandomAction", "OnGo_Random", world.Make("CFaOwner", "Owner"));
    auto branch = world.Make("CIfElseAction", "Actions_If", random);
    world.Set(world.Make("CFaCondition", "Conditions_No", branch), "Answer", "false");
    world.Log("On False Actions_else", branch);
    auto failing = world.Log("Actions_never", random);
    world.Set(world.Make("CFaCondition", "Conditions_No", failing), "Answer", "false");
    auto map = world.Load();
    world.ClearLog();
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_EQ(world.Lines(), Lines(20, "On False Actions_else"));
}

TEST(FlowRandomAction, WithoutCandidatesItLogsAndFails) {
    for (const std::vector<bool>& active : {std::vector<bool>{}, std::vector<bool>{false, false}}) {
        SCOPED_TRACE(active.size());
        FlowWorld world;
        auto map = LoadRandom(world, active);
        auto random = Find<CRandomAction>(map, "OnGo_Random");
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(random, {"OnFired"}));
        world.ClearLog();
        EXPECT_FALSE(Find<CFaOwner>(map, "Owner")->Go());
        EXPECT_TRUE(heard.Heard().empty());
        EXPECT_EQ(world.Captured().Messages('e'), (Lines{PathOf(random) + ": There is no active action to call!"}));
    }
}

TEST(FlowRandomAction, ASimulationPicksNothing) {
    FlowWorld world;
    auto map = LoadRandom(world, {true, true});
    SRand(5);
    EXPECT_FALSE(Simulate(*Find<CFaOwner>(map, "Owner")));
    EXPECT_EQ(Counts(map, 2), (std::vector<int>{0, 0}));
    EXPECT_EQ(
        Find<CFaCountingAction>(map, "Actions_0")->simulated + Find<CFaCountingAction>(map, "Actions_1")->simulated, 0);
}

TEST(FlowRandomAction, ItsEditorNoteNamesItsListField) {
    EXPECT_EQ(CRandomAction::GetClassDescription(),
              "Randomly calls one of active actions defined in Events::Actions field");
}

}  // namespace
}  // namespace flowtest

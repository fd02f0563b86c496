// Delays on loaded hierarchies updated frame by frame: the firing times as a
// table, a running countdown across a save and load through the game saver,
// fast-forward, firing again while counting, and the simulation's guard
// against a delay that reaches itself.

#include "Core/Source/GameObjects/Actions/DelayAction.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestSupport.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace flowtest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;
using Times = std::vector<double>;

struct SDelaySetup {
    std::string delay = "0";
    bool looped = false;
    int replays = 0;
    std::string intervalConst = "0";
    std::string intervalVar = "0";
};

// "Owner" whose "OnGo_Delay" logs "tick" when its time is up.
std::shared_ptr<CHierarchy> LoadDelay(FlowWorld& world, const SDelaySetup& setup) {
    auto owner = world.Make("CFaOwner", "Owner");
    auto delay = world.Make("CDelayAction", "OnGo_Delay", owner);
    world.Set(delay, "Delay", setup.delay);
    world.Set(delay, "Looped", setup.looped ? "true" : "false");
    world.Set(delay, "Replay number", std::to_string(setup.replays));
    world.Set(delay, "Interval const", setup.intervalConst);
    world.Set(delay, "Interval var", setup.intervalVar);
    world.Log("Actions_tick", delay);
    return world.Load();
}

// Runs the frames and answers the times at which lines were logged (one
// entry per line; time 0 for lines of the firing itself).
Times RunFrames(FlowWorld& world, const std::shared_ptr<CHierarchy>& map, const std::vector<float>& frames,
                double start = 0.0) {
    Times times;
    size_t seen = world.Lines().size();
    double now = start;
    for (float step : frames) {
        map->Update(step);
        now += step;
        for (const size_t lines = world.Lines().size(); seen < lines; ++seen) times.push_back(now);
    }
    return times;
}

std::vector<float> Frames(float step, int count) { return std::vector<float>(static_cast<size_t>(count), step); }

void ExpectTimes(const Times& actual, const Times& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << "firing " << i;
}

struct STimingCase {
    const char* what;
    SDelaySetup setup;
    std::vector<float> frames;
    Times atFiring;  // lines of the firing itself: none or one at 0
    Times fired;
    uint32_t seed = 0;  // the engine's random source is seeded with it before the firing (0: left alone)
};

// The times a delay fired at the start fires at while frames of the step
// run until the given time: first after "Delay", then, looped, after each
// wait of "Interval const" plus "Interval var" times a draw of a source of
// its own seeded with the seed (a value of 0 to 32767, over 32768), one draw
// per repetition. A wait ends in the frame that reaches it (at least the
// next frame); the overshoot is not carried into the next wait.
Times SeededFiringTimes(uint32_t seed, const SDelaySetup& setup, float step, double until) {
    Random source(seed);
    auto framesOf = [step](double wait) { return std::max(1.0, std::ceil(wait / step)); };
    const double intervalConst = std::stod(setup.intervalConst);
    const double intervalVar = std::stod(setup.intervalVar);
    Times times;
    double at = framesOf(std::stod(setup.delay)) * step;
    while (at <= until) {
        times.push_back(at);
        if (!setup.looped || (setup.replays > 0 && static_cast<int>(times.size()) > setup.replays)) break;
        const double draw = static_cast<double>(source.Next()) / 32768.0;
        at += framesOf(intervalConst + intervalVar * draw) * step;
    }
    return times;
}

TEST(FlowDelayAction, FiresAtTheTimesItsFieldsGive) {
    const STimingCase cases[] = {
        {"plain 2 s", {"2"}, Frames(0.25f, 16), {}, {2.0}},
        {"zero fires at once", {"0"}, Frames(0.25f, 8), {0.0}, {}},
        {"negative fires in the next frame", {"-1"}, Frames(0.25f, 8), {}, {0.25}},
        {"looped, 2 replays, 1 s apart", {"2", true, 2, "1"}, Frames(0.25f, 40), {}, {2.0, 3.0, 4.0}},
        {"looped without end", {"0.5", true, 0, "0.5"}, Frames(0.25f, 8), {}, {0.5, 1.0, 1.5, 2.0}},
        {"looped with no interval fires each frame", {"1", true, 2, "0"}, Frames(0.25f, 12), {}, {1.0, 1.25, 1.5}},
        {"zero delay looped", {"0", true, 1, "1"}, Frames(0.25f, 12), {0.0}, {1.0}},
        // The frame that reaches the time fires; the overshoot is not carried.
        {"uneven frames", {"1", true, 1, "1"}, Frames(0.3f, 10), {}, {1.2, 2.4}},
        {"not looped ignores replays", {"1", false, 3, "1"}, Frames(0.5f, 12), {}, {1.0}},
        // The random part of each interval: the waits drawn from the seeded source.
        {"looped, 3 replays, 0.5 s plus up to 2 s apart",
         {"1", true, 3, "0.5", "2"},
         Frames(0.25f, 40),
         {},
         SeededFiringTimes(7, {"1", true, 3, "0.5", "2"}, 0.25f, 10.0),
         7},
        {"looped without end, up to 1 s apart, some waits shorter than a frame",
         {"0.5", true, 0, "0", "1"},
         Frames(0.25f, 16),
         {},
         SeededFiringTimes(4242, {"0.5", true, 0, "0", "1"}, 0.25f, 4.0),
         4242},
        {"uneven frames with a random part",
         {"1", true, 2, "1", "1"},
         Frames(0.3f, 20),
         {},
         SeededFiringTimes(99, {"1", true, 2, "1", "1"}, 0.3f, 6.0),
         99},
        {"not looped draws nothing", {"1", false, 3, "1", "5"}, Frames(0.5f, 12), {}, {1.0}, 7},
    };
    for (const STimingCase& c : cases) {
        SCOPED_TRACE(c.what);
        FlowWorld world;
        auto map = LoadDelay(world, c.setup);
        world.ClearLog();
        if (c.seed != 0) SRand(c.seed);
        EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
        ExpectTimes(Times(world.Lines().size(), 0.0), c.atFiring);
        ExpectTimes(RunFrames(world, map, c.frames), c.fired);
        EXPECT_FALSE(Find<CDelayAction>(map, "OnGo_Delay")->IsCounting() && c.setup.replays > 0 && c.setup.looped)
            << "a limited loop ends";
    }
}

TEST(FlowDelayAction, TheRandomPartOfTheIntervalComesFromTheSeededSource) {
    FlowWorld world;
    auto map = LoadDelay(world, {"1", true, 0, "1", "2"});
    auto delay = Find<CDelayAction>(map, "OnGo_Delay");
    for (uint32_t seed : {7u, 4242u}) {
        SCOPED_TRACE(seed);
        Find<CFaOwner>(map, "Owner")->Go();
        SRand(seed);
        map->Update(1.0f);
        Random expected(seed);
        const float wait = 1.0f + 2.0f * static_cast<float>(expected.Next()) / 32768.0f;
        EXPECT_TRUE(delay->IsCounting());
        EXPECT_FLOAT_EQ(delay->GetTimeLeftToFire(), wait);
        float left = 0.0f;
        EXPECT_TRUE(delay->IsBusy(left));
        EXPECT_FLOAT_EQ(left, wait);
        delay->FastForward();
    }
}

TEST(FlowDelayAction, ARunningCountdownContinuesAfterASaveAndLoad) {
    // 2 s, looped, 2 replays, 1 s apart: 2, 3 and 4 s, wherever the save falls.
    for (const float saveAt : {1.5f, 2.5f, 3.0f, 3.75f}) {
        SCOPED_TRACE(saveAt);
        FlowWorld world;
        auto map = LoadDelay(world, {"2", true, 2, "1"});
        world.ClearLog();
        Find<CFaOwner>(map, "Owner")->Go();
        const int before = static_cast<int>(saveAt / 0.25f);
        Times fired = RunFrames(world, map, Frames(0.25f, before));
        map = world.SaveAndReload(map);
        auto delay = Find<CDelayAction>(map, "OnGo_Delay");
        ASSERT_TRUE(delay);
        EXPECT_TRUE(delay->IsCounting());
        const Times after = RunFrames(world, map, Frames(0.25f, 24 - before), before * 0.25);
        fired.insert(fired.end(), after.begin(), after.end());
        ExpectTimes(fired, {2.0, 3.0, 4.0});
        EXPECT_FALSE(delay->IsCounting());
    }
}

TEST(FlowDelayAction, FastForwardCompletesThePendingRun) {
    struct SCase {
        const char* what;
        SDelaySetup setup;
        bool fire;
        float before;  // seconds of frames before the fast-forward
        size_t lines;  // lines the fast-forward writes
    };
    const SCase cases[] = {
        {"not started", {"2"}, false, 0.0f, 0},
        {"plain delay", {"2"}, true, 1.0f, 1},
        {"endless loop fires once", {"1", true, 0, "1"}, true, 2.5f, 1},
        {"two replays right after firing", {"2", true, 2, "1"}, true, 0.0f, 2},
        {"one replay left", {"2", true, 2, "1"}, true, 2.5f, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        FlowWorld world;
        auto map = LoadDelay(world, c.setup);
        auto delay = Find<CDelayAction>(map, "OnGo_Delay");
        if (c.fire) Find<CFaOwner>(map, "Owner")->Go();
        RunFrames(world, map, Frames(0.25f, static_cast<int>(c.before / 0.25f)));
        world.ClearLog();
        delay->FastForward();
        EXPECT_EQ(world.Lines().size(), c.lines);
        EXPECT_FALSE(delay->IsCounting());
        float left = -1.0f;
        EXPECT_FALSE(delay->IsBusy(left));
        EXPECT_TRUE(RunFrames(world, map, Frames(0.5f, 10)).empty()) << "stopped for good";
    }
}

TEST(FlowDelayAction, FiringAgainWhileCountingFiresThePendingRunAndRestarts) {
    FlowWorld world;
    auto map = LoadDelay(world, {"2"});
    auto owner = Find<CFaOwner>(map, "Owner");
    world.ClearLog();
    owner->Go();
    RunFrames(world, map, Frames(0.25f, 4));
    EXPECT_TRUE(world.Lines().empty());
    owner->Go();
    EXPECT_EQ(world.Lines().size(), 1u);
    ExpectTimes(RunFrames(world, map, Frames(0.25f, 12), 1.0), {3.0});
}

TEST(FlowDelayAction, AZeroDelayFiresItsActionsBeforeOnFiredAndOnFiredComesAtTheStart) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto probe = world.Make("CFaProbe", "Probe");
    for (const char* name : {"OnGo_Now", "OnGo_Later"}) {
        auto delay = world.Make("CDelayAction", name, owner);
        world.Set(delay, "Delay", name == std::string("OnGo_Now") ? "0" : "1");
        auto call = world.Make("CCallFunctionAction", "Actions_Call", delay);
        world.Refer(call, "Object", probe);
        world.Set(call, "Function", "Bare");
    }
    auto map = world.Load();
    auto loadedProbe = Find<CFaProbe>(map, "Probe");
    for (const char* name : {"OnGo_Now", "OnGo_Later"})
        ASSERT_TRUE(Find<CDelayAction>(map, name)->ConnectUniqueTriggerTo("OnFired", loadedProbe, "Ping"));
    EXPECT_TRUE(Find<CFaOwner>(map, "Owner")->Go());
    EXPECT_EQ(loadedProbe->calls, (Lines{"Bare", "Ping from OnGo_Now", "Ping from OnGo_Later"}));
    map->Update(1.0f);
    EXPECT_EQ(loadedProbe->calls.back(), "Bare");
}

TEST(FlowDelayAction, ASimulatedDelayThatReachesItselfIsCutAfterElevenVisits) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto block = world.Make("CCustomAction", "Block");
    world.Refer(world.Make("CTriggerAction", "OnGo_Start", owner), "Custom action", block);
    auto delay = world.Make("CDelayAction", "OnTrigger_Loop", block);
    world.Set(delay, "Delay", "3");
    world.Make("CFaCountingAction", "Actions_Count", delay);
    world.Refer(world.Make("CTriggerAction", "Actions_Back", delay), "Custom action", block);
    auto map = world.Load();
    const std::string line = "Infinite loop in CDelayAction! OnTrigger_Loop";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CFaCountingAction::s_Simulated = 0;
        Simulate(*Find<CFaOwner>(map, "Owner"));
        // Every run starts clean: eleven visits pass, the twelfth is cut.
        EXPECT_EQ(CFaCountingAction::s_Simulated, 11);
        EXPECT_EQ(world.Captured().Count(line), static_cast<size_t>(run));
    }
    EXPECT_EQ(Find<CFaCountingAction>(map, "Actions_Count")->fired, 0);
    EXPECT_FALSE(Find<CDelayAction>(map, "OnTrigger_Loop")->IsCounting());
}

TEST(FlowDelayAction, AZeroDelayThatReachesItselfEndsWithALogLine) {
    FlowWorld world;
    auto owner = world.Make("CFaOwner", "Owner");
    auto block = world.Make("CCustomAction", "Block");
    world.Refer(world.Make("CTriggerAction", "OnGo_Start", owner), "Custom action", block);
    auto delay = world.Make("CDelayAction", "OnTrigger_Loop", block);
    world.Refer(world.Make("CTriggerAction", "Actions_Back", delay), "Custom action", block);
    auto map = world.Load();
    world.ClearLog();
    Find<CFaOwner>(map, "Owner")->Go();
    EXPECT_FALSE(world.Captured().Messages('e').empty());
}

}  // namespace
}  // namespace flowtest

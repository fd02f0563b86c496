// The curve and scenario multi-flights on loaded hierarchies: duration and
// constant speed along the sampled path, eased legs, the start delay, the
// end-time event, waits in intermediate points with their hooks, scenario
// phases scrubbed per leg, following a reference object ahead, the easing
// table, and broken control points.

#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightTestClasses.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace mftest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

float CurvePathLength(const CCurveMultiFlight& flight) {
    const auto& path = flight.GetPathSamples();
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i)
        length += std::hypot(path[i].point.x - path[i - 1].point.x, path[i].point.y - path[i - 1].point.y);
    return length;
}

struct SCurveSetup {
    std::vector<vec2> points{{0, 0}, {650, 0}};
    std::string smooth = "false";
    std::string exitAngle = "0";
    std::string entryAngle = "0";
    std::string startTime = "0";
    std::string endTime = "0";
    std::string wait = "0.5";
    int flyingScenarios = 0;
    bool phaseScenarios = false;  // "Starting", "Ending" and one "Inside Points"
};

// A 2 s scenario whose track drives the width of "<name>Gauge" from 0 to
// 200.
std::shared_ptr<CScenario> AddGaugeScenario(MultiFlightWorld& world, const std::string& name) {
    const auto gauge = world.Add<CHierarchyObject2D>(name + "Gauge");
    const auto scenario = world.Add<CScenario>(name);
    const auto track = world.Add<CTrack>("Width", scenario);
    track->SetObject(*gauge->GetGuid());
    world.Set(track, "Property", "Width");
    for (const float time : {0.0f, 2.0f}) {
        const auto key = world.Add<CKeyFloat>("Key" + std::to_string(static_cast<int>(time)), track);
        key->SetTimeOffset(time);
        key->SetBlendMode(1);
        key->FindProperty("Position", "")->SetFloat(100.0f * time);
    }
    return scenario;
}

// Reference objects "P0".., a scenario flight "Flight" with note actions on
// its four events and, when asked, scrubbed scenarios "Leg0"...
std::shared_ptr<CMfScenarioFlight> LoadCurve(MultiFlightWorld& world, const SCurveSetup& setup, bool twin = false) {
    for (size_t i = 0; i < setup.points.size(); ++i)
        world.Add<CHierarchyObject2D>("P" + std::to_string(i))->SetPosition(setup.points[i]);
    const auto flight = world.Add<CMfScenarioFlight>("Flight");
    world.Set(flight, "Smooth Move", setup.smooth);
    world.Set(flight, "Exit Deviation Angle", setup.exitAngle);
    world.Set(flight, "Entry Deviation Angle", setup.entryAngle);
    world.Set(flight, "Start Time", setup.startTime);
    world.Set(flight, "End Time", setup.endTime);
    world.Set(flight, "Reference Point Wait Duration", setup.wait);
    for (const char* event : {"OnStart", "OnStartTime", "OnEndTime", "OnEnd"})
        world.Add<CMfNoteAction>(std::string(event) + "_Note", flight);
    for (int i = 0; i < setup.flyingScenarios; ++i)
        world.AddItem(flight, "Flying Between Points", AddGaugeScenario(world, "Leg" + std::to_string(i)));
    if (setup.phaseScenarios) {
        world.Link(flight, "Starting", AddGaugeScenario(world, "Starting"));
        world.Link(flight, "Ending", AddGaugeScenario(world, "Ending"));
        world.AddItem(flight, "Inside Points", AddGaugeScenario(world, "Inside"));
    }
    EXPECT_TRUE(world.Load(twin));
    MfJournal().clear();
    const auto loaded = world.Find<CMfScenarioFlight>("Flight");
    std::vector<std::weak_ptr<CHierarchyObject2D>> objects;
    for (size_t i = 0; i < setup.points.size(); ++i)
        objects.push_back(world.Find<CHierarchyObject2D>("P" + std::to_string(i)));
    EXPECT_TRUE(loaded->SetReferencePoints(objects));
    return loaded;
}

// Steps until the flight is gone (at most the count); answers the steps made.
int RunToEnd(MultiFlightWorld& world, float step, int most) {
    for (int i = 1; i <= most; ++i) {
        world.Step(step);
        if (!world.Find<CMultiFlight>("Flight")) return i;
    }
    return -1;
}

// One flight over 650 units, stepped by 0.1 s: its path duration and where
// it stood after each of the first nine steps.
struct STwoPointRun {
    float duration = 0.0f;
    float length = 0.0f;
    std::vector<float> xs;
    Lines notes;
    bool endedOnLastPoint = false;
};

STwoPointRun RunTwoPoints(bool smooth, bool twin) {
    STwoPointRun run;
    MultiFlightWorld world;
    SCurveSetup setup;
    setup.smooth = smooth ? "true" : "false";
    const auto flight = LoadCurve(world, setup, twin);
    run.duration = flight->GetPathDuration();
    run.length = CurvePathLength(*flight);
    EXPECT_TRUE(flight->Play());
    MfJournal().clear();
    for (int i = 0; i < 9; ++i) {
        world.Step(0.1f);
        run.xs.push_back(flight->GetPositionAbsolute().x);
    }
    run.notes = MfJournal();
    // Within two more steps it has ended on the last point.
    for (int i = 0; i < 2; ++i) world.Step(0.1f);
    run.endedOnLastPoint =
        !world.Find<CMultiFlight>("Flight") && std::fabs(flight->GetPositionAbsolute().x - 650.0f) < 1e-3f;
    return run;
}

TEST(CurveMultiFlight, TwoPointsLastTheSampledLengthOverTheSpeedWithAndWithoutEasing) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "XML");
        const STwoPointRun plain = RunTwoPoints(false, twin);
        const STwoPointRun smooth = RunTwoPoints(true, twin);
        // Straight legs: the sampled length is the distance, 650 units.
        EXPECT_NEAR(plain.length, 650.0f, 0.01f);
        EXPECT_NEAR(plain.duration, plain.length / 650.0f, 1e-5f);
        EXPECT_NEAR(smooth.duration, plain.duration, 1e-5f);
        for (size_t i = 0; i < plain.xs.size(); ++i) {
            SCOPED_TRACE(i);
            // Constant speed: 65 units per tenth of a second.
            EXPECT_NEAR(plain.xs[i], 65.0f * static_cast<float>(i + 1), 0.05f);
        }
        // Eased: behind at the start, ahead at the end, about even half way.
        EXPECT_LT(smooth.xs[1], plain.xs[1] - 20.0f);
        EXPECT_GT(smooth.xs[7], plain.xs[7] + 20.0f);
        EXPECT_NEAR(smooth.xs[4], plain.xs[4], 20.0f);
        EXPECT_EQ(plain.notes, (Lines{"OnStartTime_Note"}));
        EXPECT_EQ(smooth.notes, (Lines{"OnStartTime_Note"}));
        EXPECT_TRUE(plain.endedOnLastPoint);
        EXPECT_TRUE(smooth.endedOnLastPoint);
    }
}

TEST(CurveMultiFlight, StartTimeDelaysTheMovementAndTheCrossingStepMovesByItsRest) {
    MultiFlightWorld world;
    SCurveSetup setup;
    setup.startTime = "0.5";
    const auto flight = LoadCurve(world, setup);
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(flight, {"OnStart"}));
    ASSERT_TRUE(flight->Play());
    EXPECT_EQ(log.Heard(), (Lines{"Flight.OnStart"}));
    EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note"}));
    world.Step(0.2f);
    world.Step(0.2f);
    EXPECT_EQ(MfJournal().size(), 1u);
    EXPECT_FLOAT_EQ(flight->GetPositionAbsolute().x, 0.0f);
    world.Step(0.2f);
    EXPECT_EQ(MfJournal(), (Lines{"OnStart_Note", "OnStartTime_Note"}));
    EXPECT_NEAR(flight->GetProgress(), 0.1f, 1e-5f);
    EXPECT_NEAR(flight->GetPositionAbsolute().x, 65.0f, 0.05f);
}

TEST(CurveMultiFlight, EndTimeFiresOnTheFirstMovingStepOrJustBeforeTheEnd) {
    struct SEndCase {
        const char* endTime;
        int firesAtStep;  // 1-based step of "OnEndTime"
    };
    // 1 s of flight in steps of 0.3: the fourth step ends it.
    const SEndCase cases[] = {{"3", 1}, {"0", 4}, {"0.3", 3}};
    for (const SEndCase& c : cases) {
        SCOPED_TRACE(c.endTime);
        MultiFlightWorld world;
        SCurveSetup setup;
        setup.endTime = c.endTime;
        const auto flight = LoadCurve(world, setup);
        ASSERT_TRUE(flight->Play());
        MfJournal().clear();
        int firedAt = 0;
        for (int step = 1; step <= 6 && world.Find<CMultiFlight>("Flight"); ++step) {
            world.Step(0.3f);
            for (size_t i = 0; i < MfJournal().size(); ++i) {
                if (MfJournal()[i] != "OnEndTime_Note") continue;
                if (firedAt == 0) firedAt = step;
            }
        }
        EXPECT_EQ(firedAt, c.firesAtStep);
        // Exactly once, and before "OnEnd".
        Lines notes;
        for (const std::string& line : MfJournal())
            if (line.find("_Note") != std::string::npos) notes.push_back(line);
        EXPECT_EQ(notes, (Lines{"OnStartTime_Note", "OnEndTime_Note", "OnEnd_Note"}));
    }
}

TEST(CurveMultiFlight, ThreePointsWaitOnceInTheMiddlePointWithBothHooksInTheReachingStep) {
    MultiFlightWorld world;
    SCurveSetup setup;
    // Legs of 600 and 650 units at 650 per second, stepped by 0.25 s: the
    // middle point is passed by 50 units in the fourth step.
    setup.points = {{0, 0}, {600, 0}, {1250, 0}};
    const auto flight = LoadCurve(world, setup);
    EXPECT_EQ(flight->GetArrivalTimes().size(), 2u);
    ASSERT_EQ(flight->GetDepartureTimes().size(), 1u);
    EXPECT_NEAR(flight->GetDepartureTimes()[0], flight->GetArrivalTimes()[0], 1e-6f);
    ASSERT_TRUE(flight->Play());
    std::vector<Lines> perStep;
    std::vector<float> xs;
    for (int step = 0; step < 14 && world.Find<CMultiFlight>("Flight"); ++step) {
        MfJournal().clear();
        world.Step(0.25f);
        perStep.push_back(MfJournal());
        xs.push_back(flight->GetPositionAbsolute().x);
    }
    ASSERT_EQ(perStep.size(), 10u);
    EXPECT_EQ(perStep[3], (Lines{"reached 1", "left 1"}));
    EXPECT_NEAR(xs[3], 650.0f, 0.05f);
    // Half a second of pause: two steps where it stood, then on.
    EXPECT_NEAR(xs[4], 650.0f, 0.05f);
    EXPECT_NEAR(xs[5], 650.0f, 0.05f);
    EXPECT_NEAR(xs[6], 812.5f, 0.05f);
    // The last point: no pause; the flight ends on it in the reaching step.
    EXPECT_EQ(perStep[9], (Lines{"reached 2", "OnEndTime_Note", "OnEnd_Note"}));
    EXPECT_FALSE(flight->IsWaiting());
    EXPECT_NEAR(xs[9], 1250.0f, 0.05f);
}

TEST(CurveMultiFlight, OneFlyingScenarioForThreePointsIsDrivenByTheFirstLegOnly) {
    MultiFlightWorld world;
    SCurveSetup setup;
    setup.points = {{0, 0}, {650, 0}, {1300, 0}};
    setup.wait = "0";
    setup.flyingScenarios = 1;
    const auto flight = LoadCurve(world, setup);
    const auto leg = world.Find<CScenario>("Leg0");
    const auto gauge = world.Find<CHierarchyObject2D>("Leg0Gauge");
    ASSERT_TRUE(leg && gauge);
    ASSERT_TRUE(flight->Play());
    std::vector<float> times, widths;
    for (int step = 0; step < 8; ++step) {
        world.Step(0.25f);
        times.push_back(leg->GetCurrentTime());
        widths.push_back(gauge->GetWidth());
    }
    // The leg's fraction times the scenario's 2 s, its track applied at once;
    // the scenario itself is never started.
    EXPECT_NEAR(times[0], 0.5f, 1e-3f);
    EXPECT_NEAR(times[1], 1.0f, 1e-3f);
    EXPECT_NEAR(times[2], 1.5f, 1e-3f);
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
    for (size_t i = 4; i < times.size(); ++i) {
        EXPECT_FLOAT_EQ(times[i], times[3]) << i;
        EXPECT_FLOAT_EQ(widths[i], widths[3]) << i;
    }
    EXPECT_FALSE(leg->IsPlaying());
}

TEST(CurveMultiFlight, StartingInsideAndEndingScenariosFollowTheirPhases) {
    MultiFlightWorld world;
    SCurveSetup setup;
    setup.points = {{0, 0}, {600, 0}, {1250, 0}};
    setup.startTime = "0.5";
    setup.endTime = "0.5";
    setup.phaseScenarios = true;
    const auto flight = LoadCurve(world, setup);
    const auto starting = world.Find<CScenario>("Starting");
    const auto inside = world.Find<CScenario>("Inside");
    const auto ending = world.Find<CScenario>("Ending");
    ASSERT_TRUE(starting && inside && ending);
    const float duration = flight->GetPathDuration();
    ASSERT_TRUE(flight->Play());
    std::vector<float> s, in, e;
    for (int step = 0; step < 11; ++step) {
        world.Step(0.25f);
        s.push_back(starting->GetCurrentTime());
        in.push_back(inside->GetCurrentTime());
        e.push_back(ending->GetCurrentTime());
    }
    // Half the delay gone: "Starting" at half of its 2 s; it stays there.
    EXPECT_NEAR(s[0], 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s[5], s[0]);
    // The sixth step reaches the middle point: the pause of 0.5 s drives
    // "Inside" from 0 to half way in the next step.
    EXPECT_NEAR(in[5], 0.0f, 1e-3f);
    EXPECT_NEAR(in[6], 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(in[10], in[6]);
    // "Ending" from the step where the flight is "End Time" from its end.
    EXPECT_FLOAT_EQ(e[8], 0.0f);
    EXPECT_NEAR(e[9], 2.0f * (1.5f - (duration - 0.5f)) / 0.5f, 1e-3f);
    EXPECT_NEAR(e[10], 2.0f * (1.75f - (duration - 0.5f)) / 0.5f, 1e-3f);
    EXPECT_GT(world.Find<CHierarchyObject2D>("EndingGauge")->GetWidth(), 0.0f);
    for (const auto& scenario : {starting, inside, ending}) EXPECT_FALSE(scenario->IsPlaying());
}

TEST(CurveMultiFlight, FollowsAReferenceObjectAheadAndIgnoresOnePassed) {
    MultiFlightWorld world;
    SCurveSetup setup;
    setup.points = {{0, 0}, {650, 0}, {1300, 0}};
    setup.wait = "0";
    const auto flight = LoadCurve(world, setup);
    ASSERT_TRUE(flight->Play());
    world.Step(0.5f);
    // The last point slides on: the path is rebuilt, the time kept.
    world.Find<CHierarchyObject2D>("P2")->SetPosition(vec2{1950, 0});
    world.Step(0.25f);
    EXPECT_NEAR(flight->GetProgress(), 0.75f, 1e-5f);
    EXPECT_NEAR(flight->GetPathDuration(), 3.0f, 1e-3f);
    EXPECT_NEAR(flight->GetPositionAbsolute().x, 487.5f, 0.05f);
    world.Step(0.5f);
    // Passed: moving the first point no longer changes the path.
    const float duration = flight->GetPathDuration();
    world.Find<CHierarchyObject2D>("P0")->SetPosition(vec2{-500, 0});
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(flight->GetPathDuration(), duration);
    EXPECT_EQ(RunToEnd(world, 0.25f, 20) > 0, true);
}

TEST(CurveMultiFlight, InverseSmoothstepFollowsItsTable) {
    struct SEaseCase {
        float u;
        float expected;
    };
    const SEaseCase cases[] = {{-1.0f, 0.0f},
                               {0.0f, 0.0f},
                               {0.00725f, 0.05f},
                               {0.15625f, 0.25f},
                               {0.5f, 0.5f},
                               {1.0f, 1.0f},
                               {2.0f, 1.0f},
                               // Half way between S(1) and S(2) = 0.028: linear inside the entry.
                               {(0.00725f + 0.028f) / 2.0f, 0.075f}};
    for (const SEaseCase& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_NEAR(CCurveScenarioMultiFlight::InverseSmoothstep(c.u), c.expected, 1e-5f);
    }
}

TEST(CurveMultiFlight, BrokenControlPointsAreSkippedAndHugeChordsCapTheirSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    MultiFlightWorld world;
    SCurveSetup setup;
    const auto flight = LoadCurve(world, setup);
    // The legs touching the broken point are left out; the rest is flown.
    ASSERT_TRUE(flight->SetReferencePoints(std::vector<vec2>{vec2{nan, 0}, vec2{0, 0}, vec2{650, 0}, vec2{1300, 0}}));
    ASSERT_FALSE(flight->GetPathSamples().empty());
    for (const SCurvePathSample& sample : flight->GetPathSamples()) {
        ASSERT_TRUE(std::isfinite(sample.time));
        ASSERT_TRUE(std::isfinite(sample.point.x) && std::isfinite(sample.point.y));
    }
    EXPECT_EQ(flight->GetPathSamples().front().point, (vec2{0, 0}));
    EXPECT_NEAR(flight->GetPathSamples().back().point.x, 1300.0f, 1e-3f);
    EXPECT_NEAR(flight->GetPathDuration(), 2.0f, 1e-4f);
    ASSERT_TRUE(flight->SetReferencePoints(std::vector<vec2>{vec2{0, 0}, vec2{1e30f, 0}}));
    EXPECT_LE(flight->GetPathSamples().size(), CCurveMultiFlight::kMaxSamplesPerSegment + 1);
    EXPECT_GT(flight->GetPathSamples().size(), 1000u);
}

TEST(CurveMultiFlight, APlainCurveFlightHasNoPathAndEndsOnItsFirstStep) {
    MultiFlightWorld bareWorld;
    bareWorld.Add<CHierarchyObject2D>("P0");
    bareWorld.Add<CHierarchyObject2D>("P1")->SetPosition(vec2{100, 0});
    bareWorld.Add<CCurveMultiFlight>("Flight");
    ASSERT_TRUE(bareWorld.Load());
    const auto bare = bareWorld.Find<CCurveMultiFlight>("Flight");
    ASSERT_TRUE(bare->SetReferencePoints(std::vector<std::weak_ptr<CHierarchyObject2D>>{
        bareWorld.Find<CHierarchyObject2D>("P0"), bareWorld.Find<CHierarchyObject2D>("P1")}));
    EXPECT_TRUE(bare->GetPathSamples().empty());
    ASSERT_TRUE(bare->Play());
    bareWorld.Step(0.1f);
    EXPECT_FALSE(bareWorld.Find<CMultiFlight>("Flight"));
}

}  // namespace
}  // namespace mftest

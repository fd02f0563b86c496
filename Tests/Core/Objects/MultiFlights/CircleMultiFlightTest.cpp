// The circle multi-flight on loaded hierarchies: the loops for two points,
// the one-degree fallback of the tangent half-angle, the glow pulse, the
// trail swap at every point, mid-point copies pinned to their point, and a
// flight that outlives its last particles.

#include "Tests/Core/Objects/MultiFlights/MultiFlightTestClasses.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace mftest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

constexpr float kCirclePiTest = std::numbers::pi_v<float>;

float CircleAngleAbout(const vec2& point, const vec2& centre) {
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

float CircleAngleDifference(float a, float b) {
    float d = std::fmod(a - b, 2.0f * kCirclePiTest);
    if (d > kCirclePiTest) d -= 2.0f * kCirclePiTest;
    if (d < -kCirclePiTest) d += 2.0f * kCirclePiTest;
    return d;
}

struct SCircleSetup {
    std::vector<vec2> points{{0, 0}, {300, 0}};
    bool marker = true;
    bool midPoint = false;
    std::string speed = "650";
};

// "P0".., a circle flight "Flight" whose effects "Main", "Marker", "Glow"
// and "Mid" (a template under "Fx") are stand-ins with the effect functions.
std::shared_ptr<CCurveCircleMultiFlight> LoadCircle(MultiFlightWorld& world, const SCircleSetup& setup) {
    for (size_t i = 0; i < setup.points.size(); ++i)
        world.Add<CHierarchyObject2D>("P" + std::to_string(i))->SetPosition(setup.points[i]);
    const auto flight = world.Add<CCurveCircleMultiFlight>("Flight");
    world.Set(flight, "Movement Speed", setup.speed);
    world.Link(flight, "Main FX", world.Add<CMfEffect>("Main", flight));
    if (setup.marker) world.Link(flight, "Marker FX", world.Add<CMfEffect>("Marker", flight));
    world.Link(flight, "Glow FX", world.Add<CMfEffect>("Glow", flight));
    if (setup.midPoint)
        world.Link(flight, "Mid Point FX", world.Add<CMfEffect>("Mid", world.Add<CHierarchyObject2D>("Fx")));
    EXPECT_TRUE(world.Load());
    const auto loaded = world.Find<CCurveCircleMultiFlight>("Flight");
    std::vector<std::weak_ptr<CHierarchyObject2D>> objects;
    for (size_t i = 0; i < setup.points.size(); ++i)
        objects.push_back(world.Find<CHierarchyObject2D>("P" + std::to_string(i)));
    EXPECT_TRUE(loaded->SetReferencePoints(objects));
    MfJournal().clear();
    return loaded;
}

TEST(CircleMultiFlight, TwoPointsMakeOneLastCircleAgainstThePreviousDirection) {
    MultiFlightWorld world;
    const auto flight = LoadCircle(world, SCircleSetup{});
    vec2 start;
    const auto circles = flight->BuildCircles(start);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].direction, -1.0f);
    EXPECT_FLOAT_EQ(circles[0].radius, 60.0f);
    EXPECT_EQ(circles[0].centre, (vec2{300, 0}));
    ASSERT_EQ(flight->GetArrivalTimes().size(), 1u);
    ASSERT_EQ(flight->GetDepartureTimes().size(), 1u);
    // Arrival on the circle; after one loop the path runs on by the
    // deviation angle (0.5 rad, turning with the circle) to its exit.
    const auto& path = flight->GetPathSamples();
    const auto arrival = std::find_if(path.begin(), path.end(), [&](const SCurvePathSample& sample) {
        return sample.time >= flight->GetArrivalTimes()[0];
    });
    ASSERT_NE(arrival, path.end());
    const vec2 centre{300, 0};
    EXPECT_NEAR(std::hypot(arrival->point.x - 300.0f, arrival->point.y), 60.0f, 0.01f);
    EXPECT_NEAR(std::hypot(path.back().point.x - 300.0f, path.back().point.y), 60.0f, 0.01f);
    EXPECT_NEAR(
        CircleAngleDifference(CircleAngleAbout(path.back().point, centre), CircleAngleAbout(arrival->point, centre)),
        -0.5f, 1e-3f);
    // The departure comes after a full loop: at least 2πr more path.
    EXPECT_GT((flight->GetDepartureTimes()[0] - flight->GetArrivalTimes()[0]) * 650.0f, 2.0f * kCirclePiTest * 60.0f);
    ASSERT_TRUE(flight->Play());
    for (int i = 0; i < 100 && world.Find<CMultiFlight>("Flight") && !flight->IsFinished(); ++i) world.Step(0.05f);
    ASSERT_TRUE(flight->IsFinished());
    // The final step puts it on the second reference point, the centre.
    EXPECT_EQ(flight->GetPositionAbsolute(), (vec2{300, 0}));
}

TEST(CircleMultiFlight, APreviousPointInsideTheMiddleRadiusFallsBackToOneDegree) {
    struct SHalfAngleCase {
        float previousX;
        float half;
    };
    const SHalfAngleCase cases[] = {{20.0f, 0.017453292f}, {200.0f, std::asin(40.0f / 200.0f)}};
    for (const SHalfAngleCase& c : cases) {
        SCOPED_TRACE(c.previousX);
        MultiFlightWorld world;
        SCircleSetup setup;
        setup.points = {{c.previousX, 0}, {0, 0}, {0, 300}};
        const auto flight = LoadCircle(world, setup);
        vec2 start;
        const auto circles = flight->BuildCircles(start);
        ASSERT_EQ(circles.size(), 2u);
        // The next point lies a quarter turn to the left of the way back:
        // turn = π/2 < π, so the middle circle turns −1 and enters at
        // aPrev + half + π, then turned back by the deviation (−1 · 0.5).
        EXPECT_FLOAT_EQ(circles[0].direction, -1.0f);
        EXPECT_NEAR(circles[0].entry, 0.0f + c.half + kCirclePiTest + 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(circles[0].radius, 40.0f);
        // The last circle turns against it.
        EXPECT_FLOAT_EQ(circles[1].direction, 1.0f);
        EXPECT_FLOAT_EQ(circles[1].exit, circles[1].entry);
    }
}

TEST(CircleMultiFlight, TheGlowPopsInOvershootsAndFades) {
    EXPECT_NEAR(CCurveCircleMultiFlight::Pop(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(CCurveCircleMultiFlight::Pop(1.0f), 1.0f, 1e-6f);
    // Far points: the flight is still on its way while the glow runs.
    MultiFlightWorld world;
    SCircleSetup setup;
    setup.points = {{0, 0}, {5000, 0}};
    const auto flight = LoadCircle(world, setup);
    const auto glow = world.Find<CMfEffect>("Glow");
    ASSERT_TRUE(flight->Play());
    world.Step(0.01f);
    EXPECT_EQ(MfJournal(), (Lines{"Main.Play", "Glow.Play"}));
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0.0f);
    flight->OnReferencePointReached(1);
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.125f);
        alphas.push_back(glow->GetColor().a);
    }
    EXPECT_NEAR(alphas[0], 1.05f, 0.005f);
    EXPECT_NEAR(alphas[1], 1.0f, 1e-5f);
    EXPECT_NEAR(alphas[2], 1.0f - std::cos(0.25f * kCirclePiTest), 1e-5f);
    EXPECT_FLOAT_EQ(alphas[3], 0.0f);
    EXPECT_FALSE(flight->IsGlowActive());
}

TEST(CircleMultiFlight, TrailsSwapAtEveryPointAndMidPointCopiesStayOnTheirPoint) {
    for (const bool marker : {true, false}) {
        SCOPED_TRACE(marker ? "with marker" : "without marker");
        MultiFlightWorld world;
        SCircleSetup setup;
        setup.points = {{0, 0}, {300, 0}, {300, 300}};
        setup.marker = marker;
        setup.midPoint = true;
        const auto flight = LoadCircle(world, setup);
        ASSERT_TRUE(flight->Play());
        size_t copiesAtArrival = 99;
        bool arrived = false;
        for (int i = 0; i < 400 && flight->GetArrivalTimes().size() && !arrived; ++i) {
            const float before = flight->GetProgress();
            world.Step(0.02f);
            if (before < flight->GetArrivalTimes()[0] && flight->GetProgress() >= flight->GetArrivalTimes()[0]) {
                arrived = true;
                copiesAtArrival = flight->GetMidPointEffects().size();
            }
        }
        ASSERT_TRUE(arrived);
        // "Mid Point FX Delay" 0: the copy is made in the arrival's frame,
        // playing, on the reached point.
        EXPECT_EQ(copiesAtArrival, 1u);
        const auto copy = flight->GetMidPointEffects()[0].lock();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, world.Find<CHierarchyObject2D>("Mid"));
        EXPECT_EQ(copy->GetParent(), world.Find<CHierarchyObject2D>("Fx")->GetObjectSelf());
        EXPECT_TRUE(std::static_pointer_cast<CMfEffect>(copy)->m_Playing);
        world.Find<CHierarchyObject2D>("P1")->SetPosition(vec2{310, 0});
        world.Step(0.02f);
        EXPECT_EQ(copy->GetPositionAbsolute(), (vec2{310, 0}));
        const Lines& journal = MfJournal();
        const bool mainStopped = std::find(journal.begin(), journal.end(), "Main.StopEmitters") != journal.end();
        EXPECT_EQ(mainStopped, marker);
        if (marker) {
            EXPECT_NE(std::find(journal.begin(), journal.end(), "Marker.StartEmitters"), journal.end());
        }
    }
}

TEST(CircleMultiFlight, TheFlightOutlivesItsLastParticlesButNotTheGlow) {
    MultiFlightWorld world;
    SCircleSetup setup;
    setup.speed = "5000";
    const auto flight = LoadCircle(world, setup);
    world.Find<CMfEffect>("Main")->m_Linger = 0.3f;
    world.Find<CMfEffect>("Glow")->m_Linger = 100.0f;
    ASSERT_TRUE(flight->Play());
    int steps = 0;
    while (!flight->IsFinished() && steps < 200) {
        world.Step(0.05f);
        ++steps;
    }
    ASSERT_TRUE(flight->IsFinished());
    const Lines& journal = MfJournal();
    for (const char* stopped : {"Main.StopEmitters", "Marker.StopEmitters", "Glow.StopEmitters"})
        EXPECT_NE(std::find(journal.begin(), journal.end(), stopped), journal.end()) << stopped;
    // The main trail's particles live 0.3 s more; the glow is not waited for.
    EXPECT_TRUE(world.Find<CMultiFlight>("Flight"));
    for (int i = 0; i < 4; ++i) world.Step(0.05f);
    EXPECT_TRUE(world.Find<CMultiFlight>("Flight"));
    for (int i = 0; i < 4; ++i) world.Step(0.05f);
    EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
}

}  // namespace
}  // namespace mftest

// The circle multi-flight on loaded hierarchies with particle effects read
// from effect files: the loops for two points, the one-degree fallback of
// the tangent half-angle, the glow pulse, the trail swap at every point,
// mid-point copies pinned to their point, and a flight that outlives the
// last particles of its trail, marker and mid-point copies.

#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightTestClasses.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace mftest {
namespace {

using namespace zk;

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
    // Seconds each effect's particles live; the trails emit for a minute,
    // the mid-point effect for midDuration seconds.
    float mainLife = 0.3f;
    float markerLife = 0.3f;
    float glowLife = 100.0f;
    float midLife = 0.3f;
    float midDuration = 60.0f;
};

// The effect file for one emitter, named after its timings: the effect
// registry keeps what it read for the whole run.
std::string CircleEffectFile(MultiFlightWorld& world, const std::string& stem, float duration, float life) {
    const std::string name = "circle-" + stem + "-" + std::to_string(static_cast<int>(duration * 1000.0f)) + "-" +
                             std::to_string(static_cast<int>(life * 1000.0f));
    return world.WriteEffect(name, {MfEmitter(duration, life)});
}

std::shared_ptr<CParticleEffect2D> AddCircleEffect(MultiFlightWorld& world, const std::string& name,
                                                   const std::shared_ptr<CRttiClass>& parent, float duration,
                                                   float life) {
    const auto effect = world.Add<CParticleEffect2D>(name, parent);
    EXPECT_TRUE(world.Set(effect, "Effect File", CircleEffectFile(world, name, duration, life)));
    return effect;
}

// "P0".., a circle flight "Flight" whose particle effects "Main", "Marker",
// "Glow" and "Mid" (a template under "Fx") read effect files of the game
// folder.
std::shared_ptr<CCurveCircleMultiFlight> LoadCircle(MultiFlightWorld& world, const SCircleSetup& setup) {
    for (size_t i = 0; i < setup.points.size(); ++i)
        world.Add<CHierarchyObject2D>("P" + std::to_string(i))->SetPosition(setup.points[i]);
    const auto flight = world.Add<CCurveCircleMultiFlight>("Flight");
    world.Set(flight, "Movement Speed", setup.speed);
    world.Link(flight, "Main FX", AddCircleEffect(world, "Main", flight, 60.0f, setup.mainLife));
    if (setup.marker)
        world.Link(flight, "Marker FX", AddCircleEffect(world, "Marker", flight, 60.0f, setup.markerLife));
    world.Link(flight, "Glow FX", AddCircleEffect(world, "Glow", flight, 60.0f, setup.glowLife));
    if (setup.midPoint)
        world.Link(
            flight, "Mid Point FX",
            AddCircleEffect(world, "Mid", world.Add<CHierarchyObject2D>("Fx"), setup.midDuration, setup.midLife));
    EXPECT_TRUE(world.Load());
    const auto loaded = world.Find<CCurveCircleMultiFlight>("Flight");
    for (const char* name : {"Main", "Marker", "Glow", "Mid"})
        if (const auto effect = world.Find<CParticleEffect2D>(name)) {
            EXPECT_TRUE(effect->GetEffectInstance()) << name;
            EXPECT_FALSE(effect->IsPlaying()) << name;
        }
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
    // The end stops every effect's emission; their particles play out.
    for (const char* name : {"Main", "Marker", "Glow"}) {
        const auto effect = world.Find<CParticleEffect2D>(name);
        ASSERT_TRUE(effect) << name;
        EXPECT_TRUE(effect->IsPlaying()) << name;
        EXPECT_FALSE(effect->IsEmitting()) << name;
    }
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
    const auto glow = world.Find<CParticleEffect2D>("Glow");
    const auto main = world.Find<CParticleEffect2D>("Main");
    const auto marker = world.Find<CParticleEffect2D>("Marker");
    ASSERT_TRUE(glow && main && marker);
    ASSERT_TRUE(flight->Play());
    world.Step(0.01f);
    // The start plays the trail and the (still invisible) glow, not the marker.
    EXPECT_TRUE(main->IsEmitting());
    EXPECT_TRUE(glow->IsEmitting());
    EXPECT_FALSE(marker->IsPlaying());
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

// Steps until the flight's progress passes the time; false when it never does.
bool CircleStepPast(MultiFlightWorld& world, const CCurveCircleMultiFlight& flight, float time) {
    for (int i = 0; i < 400; ++i) {
        const float before = flight.GetProgress();
        world.Step(0.02f);
        if (before < time && flight.GetProgress() >= time) return true;
    }
    return false;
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
        const auto main = world.Find<CParticleEffect2D>("Main");
        const auto markerFx = world.Find<CParticleEffect2D>("Marker");
        const auto templateFx = world.Find<CParticleEffect2D>("Mid");
        ASSERT_TRUE(main && templateFx && static_cast<bool>(markerFx) == marker);
        ASSERT_TRUE(flight->Play());
        ASSERT_EQ(flight->GetArrivalTimes().size(), 2u);
        ASSERT_EQ(flight->GetDepartureTimes().size(), 2u);
        ASSERT_TRUE(CircleStepPast(world, *flight, flight->GetArrivalTimes()[0]));
        // On the point the marker takes over; the trail's particles live on.
        EXPECT_EQ(main->IsEmitting(), !marker);
        EXPECT_TRUE(main->IsPlaying());
        EXPECT_TRUE(main->HasLiveParticles());
        if (marker) {
            EXPECT_TRUE(markerFx->IsEmitting());
        }
        // "Mid Point FX Delay" 0: the copy is made in the arrival's frame,
        // playing its own effect, on the reached point; the template rests.
        ASSERT_EQ(flight->GetMidPointEffects().size(), 1u);
        const auto copy = flight->GetMidPointEffects()[0].lock();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy, templateFx);
        EXPECT_EQ(copy->GetParent(), world.Find<CHierarchyObject2D>("Fx")->GetObjectSelf());
        EXPECT_EQ(copy->GetEffectFile(), templateFx->GetEffectFile());
        EXPECT_TRUE(copy->GetEffectInstance());
        EXPECT_TRUE(copy->IsEmitting());
        EXPECT_FALSE(templateFx->IsPlaying());
        world.Find<CHierarchyObject2D>("P1")->SetPosition(vec2{310, 0});
        world.Step(0.02f);
        EXPECT_EQ(copy->GetPositionAbsolute(), (vec2{310, 0}));
        EXPECT_TRUE(copy->HasLiveParticles());
        // Leaving the point swaps back.
        ASSERT_TRUE(CircleStepPast(world, *flight, flight->GetDepartureTimes()[0]));
        EXPECT_TRUE(main->IsEmitting());
        if (marker) {
            EXPECT_FALSE(markerFx->IsEmitting());
            EXPECT_TRUE(markerFx->IsPlaying());
        }
        // The last point makes no copy.
        ASSERT_TRUE(CircleStepPast(world, *flight, flight->GetArrivalTimes()[1]));
        world.Step(0.02f);
        EXPECT_EQ(flight->GetMidPointEffects().size(), 1u);
    }
}

TEST(CircleMultiFlight, TheFlightWaitsForTrailMarkerAndMidPointParticlesButNotTheGlow) {
    MultiFlightWorld world;
    SCircleSetup setup;
    setup.points = {{0, 0}, {300, 0}, {300, 300}};
    setup.midPoint = true;
    setup.speed = "5000";
    setup.mainLife = 0.3f;
    setup.markerLife = 0.5f;
    setup.midDuration = 0.2f;
    setup.midLife = 1.0f;
    const auto flight = LoadCircle(world, setup);
    const auto main = world.Find<CParticleEffect2D>("Main");
    const auto marker = world.Find<CParticleEffect2D>("Marker");
    const auto glow = world.Find<CParticleEffect2D>("Glow");
    ASSERT_TRUE(main && marker && glow);
    ASSERT_TRUE(flight->Play());
    std::shared_ptr<CParticleEffect2D> copy;
    int finishedAt = -1, lastStopAt = -1, goneAt = -1;
    bool glowPlaysAtTheEnd = false;
    bool copyPlaysAtTheFinish = false;
    for (int step = 0; step < 400 && goneAt < 0; ++step) {
        world.Step(0.05f);
        if (!world.Find<CMultiFlight>("Flight")) {
            goneAt = step;
            break;
        }
        if (!copy && !flight->GetMidPointEffects().empty()) copy = flight->GetMidPointEffects()[0].lock();
        if (finishedAt < 0 && flight->IsFinished()) {
            finishedAt = step;
            copyPlaysAtTheFinish = copy && copy->IsPlaying();
            // A glow that plays on (its particles live 100 s) must not hold
            // the flight.
            glow->StartEmitters();
        }
        const bool awaited = main->IsPlaying() || marker->IsPlaying() || (copy && copy->IsPlaying());
        if (awaited) lastStopAt = -1;
        if (!awaited && lastStopAt < 0) lastStopAt = step;
        glowPlaysAtTheEnd = glow->IsPlaying();
    }
    ASSERT_GE(finishedAt, 0);
    ASSERT_TRUE(copy);
    ASSERT_GE(goneAt, 0) << "the flight never went";
    // The mid-point copy (0.2 s of emission, 1 s particles) outlives the
    // trails, and the flight stays past its end until it is done.
    EXPECT_TRUE(copyPlaysAtTheFinish);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_GT(goneAt, finishedAt + 2);
    if (lastStopAt >= 0) {
        EXPECT_LE(goneAt, lastStopAt + 1);
    }
    // The glow (100 s particles) still plays in the flight's last frame: it
    // is not waited for.
    EXPECT_TRUE(glowPlaysAtTheEnd);
}

TEST(CircleMultiFlight, EffectFieldsNamingOtherObjectsAreSkipped) {
    MultiFlightWorld world;
    world.Add<CHierarchyObject2D>("P0")->SetPosition(vec2{0, 0});
    world.Add<CHierarchyObject2D>("P1")->SetPosition(vec2{300, 0});
    world.Add<CHierarchyObject2D>("P2")->SetPosition(vec2{300, 300});
    const auto flight = world.Add<CCurveCircleMultiFlight>("Flight");
    world.Set(flight, "Movement Speed", "5000");
    // A plain 2D object in the effect fields (as an older file may hold):
    // the flight neither fades, starts nor copies it, nor waits for it.
    const auto plain = world.Add<CHierarchyObject2D>("Plain");
    for (const char* field : {"Main FX", "Marker FX", "Glow FX", "Mid Point FX"})
        ASSERT_TRUE(world.Link(flight, field, plain)) << field;
    TestSupport::LogCapture log;
    ASSERT_TRUE(world.Load());
    const auto loaded = world.Find<CCurveCircleMultiFlight>("Flight");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->SetReferencePoints({world.Find<CHierarchyObject2D>("P0"), world.Find<CHierarchyObject2D>("P1"),
                                            world.Find<CHierarchyObject2D>("P2")}));
    ASSERT_TRUE(loaded->Play());
    bool arrived = false;
    for (int i = 0; i < 100 && world.Find<CMultiFlight>("Flight"); ++i) {
        world.Step(0.05f);
        arrived = arrived || loaded->GetProgress() >= loaded->GetArrivalTimes().at(0);
    }
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
    EXPECT_FLOAT_EQ(world.Find<CHierarchyObject2D>("Plain")->GetColor().a, 1.0f);
    EXPECT_EQ(world.Find<CHierarchyObject2D>("Plain")->GetParent(), world.Loaded()->GetRoot());
    EXPECT_EQ(CHierarchyObject::From(world.Loaded()->GetRoot())->GetChildCount(), 4u) << "no copy of the plain object";
    for (const char kind : {'e', 'w'})
        for (const std::string& message : log.Messages(kind)) ADD_FAILURE() << kind << ": " << message;
}

}  // namespace
}  // namespace mftest

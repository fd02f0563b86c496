// Flights of a 2D object loaded from a hierarchy file, stepped by the loaded
// hierarchy's update, with its "OnFlightUpdate" and "OnFlightFinished" heard
// by reflected functions: the step that reaches the end, one long step,
// refused and zero-length starts for every path, and the shapes of the
// sine, half-circle and arc paths with their speed-based durations.

#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Tests/Core/Objects/Flights/FlightTestClasses.h"
#include "Tests/Core/Objects/Flights/FlightWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace flighttest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

constexpr float kObjPi = 3.14159265358979f;
const std::string kUpdate = "Bird.OnFlightUpdate";
const std::string kFinished = "Bird.OnFlightFinished";

::testing::AssertionResult Near(const vec2& actual, const vec2& expected, float tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
                                         << expected.y << ")";
}

float Distance(const vec2& a, const vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct SShape {
    const char* name;
    std::function<std::shared_ptr<CObject2DFlight>()> make;
};

std::shared_ptr<CObject2DFlight> Arc(const vec2& centre) {
    auto flight = std::make_shared<CObject2DCurveFlight>();
    flight->SetCentre(centre);
    return flight;
}

const std::vector<SShape>& AllShapes() {
    static const std::vector<SShape> shapes = {
        {"straight", [] { return std::make_shared<CObject2DFlight>(); }},
        {"sine", [] { return std::make_shared<CObject2DSinFlight>(10.0f, 2); }},
        {"half circle", [] { return std::make_shared<CObject2DCurveFlight>(); }},
        {"arc",
         [] {
             return Arc(vec2{-20.0f, 10.0f});
         }},
    };
    return shapes;
}

// A bird at (5, 5) under the root of a loaded hierarchy, its two flight
// events heard in firing order.
class ObjectFlights : public ::testing::Test {
protected:
    void SetUp() override {
        world.Add<CFlightBird>("Bird")->SetPosition(vec2{5.0f, 5.0f});
        ASSERT_TRUE(world.Load());
        bird = world.Find<CFlightBird>("Bird");
        ASSERT_TRUE(bird);
        ASSERT_EQ(bird->GetPosition(), (vec2{5.0f, 5.0f}));
        ASSERT_TRUE(log.Listen(bird, {"OnFlightUpdate", "OnFlightFinished"}));
        bird->journal = &log.Heard();
    }
    // Back to the start, nothing heard, no landing.
    void Reset() {
        bird->FinishFlight();
        bird->SetPosition(vec2{5.0f, 5.0f});
        bird->landings.clear();
        bird->linesAtLanding.clear();
        log.Clear();
    }
    std::shared_ptr<CObject2DFlight> Fly(const SShape& shape, const vec2& from, const vec2& to, float value,
                                         int32_t type) {
        std::shared_ptr<CObject2DFlight> flight = shape.make();
        EXPECT_TRUE(bird->FlyTo(from, to, value, false, type, flight));
        return flight;
    }

    FlightWorld world;
    projecttest::TriggerLog log;
    std::shared_ptr<CFlightBird> bird;
};

TEST_F(ObjectFlights, TheStepThatReachesTheDurationEndsOnTheEndPointWithoutAnUpdate) {
    const vec2 to{80.0f, -40.0f};
    for (const SShape& shape : AllShapes()) {
        SCOPED_TRACE(shape.name);
        Reset();
        std::shared_ptr<CObject2DFlight> flight = Fly(shape, vec2{0.0f, 0.0f}, to, 1.0f, 0);
        // The start point only starts the path: nothing moves before a step.
        EXPECT_EQ(bird->GetPosition(), (vec2{5.0f, 5.0f}));
        for (int i = 1; i <= 3; ++i) {
            world.Step(0.25f);
            vec2 onPath;
            ASSERT_TRUE(flight->GetPositionAt(0.25f * static_cast<float>(i), onPath));
            EXPECT_EQ(bird->GetPosition(), onPath) << "step " << i;
            EXPECT_EQ(log.Heard(), Lines(static_cast<size_t>(i), kUpdate));
            EXPECT_TRUE(bird->IsFlying());
        }
        world.Step(0.25f);
        EXPECT_EQ(bird->GetPosition(), to);
        EXPECT_EQ(log.Heard(), (Lines{kUpdate, kUpdate, kUpdate, kFinished}));
        // The hook ran once, on the end point, after the trigger.
        EXPECT_EQ(bird->landings, std::vector<vec2>{to});
        EXPECT_EQ(bird->linesAtLanding, std::vector<size_t>{4});
        EXPECT_FALSE(bird->IsFlying());
        EXPECT_FALSE(bird->GetFlight());
        world.Step(0.25f);
        EXPECT_EQ(log.Heard().size(), 4u);
    }
}

TEST_F(ObjectFlights, OneLongStepGoesStraightToTheEnd) {
    const vec2 to{-30.0f, 60.0f};
    for (const SShape& shape : AllShapes()) {
        SCOPED_TRACE(shape.name);
        Reset();
        Fly(shape, vec2{10.0f, 10.0f}, to, 2.0f, 0);
        world.Step(7.5f);
        EXPECT_EQ(bird->GetPosition(), to);
        EXPECT_EQ(log.Heard(), Lines{kFinished});
        EXPECT_EQ(bird->landings, std::vector<vec2>{to});
    }
}

TEST_F(ObjectFlights, UnevenStepsEndExactlyOnTheEndPoint) {
    // The arc's end lies off its radius (the start's, about 58 around
    // (-20, 10)): the last step jumps onto the end point.
    const vec2 from{30.0f, 40.0f};
    const vec2 to{-7.3f, 12.9f};
    for (const SShape& shape : AllShapes()) {
        SCOPED_TRACE(shape.name);
        Reset();
        Fly(shape, from, to, 1.0f, 0);
        int steps = 0;
        while (bird->IsFlying() && steps < 10) {
            world.Step(0.3f);
            ++steps;
        }
        EXPECT_EQ(steps, 4);
        EXPECT_EQ(bird->GetPosition(), to);
        EXPECT_EQ(log.Heard(), (Lines{kUpdate, kUpdate, kUpdate, kFinished}));
    }
}

TEST_F(ObjectFlights, RefusedAndZeroLengthStartsOfEveryPath) {
    struct SStartCase {
        const char* name;
        vec2 from;
        vec2 to;
        float value;
        int32_t type;
        vec2 after;  // zero-length flights place the bird at once; refusals leave it
    };
    const SStartCase cases[] = {
        {"by duration, 0 s", {0, 0}, {40, 30}, 0.0f, 0, {40, 30}},
        {"by duration, negative", {0, 0}, {40, 30}, -2.0f, 0, {40, 30}},
        {"by speed, speed 0", {0, 0}, {40, 30}, 0.0f, 1, {5, 5}},
        {"by speed, negative speed", {0, 0}, {40, 30}, -10.0f, 1, {5, 5}},
        {"type 2", {0, 0}, {40, 30}, 1.0f, 2, {5, 5}},
        {"type -1", {0, 0}, {40, 30}, 1.0f, -1, {5, 5}},
    };
    for (const SShape& shape : AllShapes()) {
        for (const SStartCase& c : cases) {
            SCOPED_TRACE(std::string(shape.name) + ", " + c.name);
            Reset();
            EXPECT_FALSE(bird->FlyTo(c.from, c.to, c.value, false, c.type, shape.make()));
            EXPECT_FALSE(bird->GetFlight());
            EXPECT_FALSE(bird->IsFlying());
            float remaining = -1.0f;
            EXPECT_FALSE(bird->IsBusy(remaining));
            EXPECT_EQ(bird->GetPosition(), c.after);
            world.Step(1.0f);
            EXPECT_EQ(bird->GetPosition(), c.after);
            EXPECT_TRUE(log.Heard().empty());
            EXPECT_TRUE(bird->landings.empty());
        }
    }
}

TEST_F(ObjectFlights, ByTheSpeedAFlightWithoutLengthIsPlacedAtOnceAndRefused) {
    // The sine wave is no exception only because its length estimate counts
    // the amplitude: see the next test.
    const SShape shapes[] = {AllShapes()[0], AllShapes()[2], {"arc", [] { return Arc(vec2{0.0f, 0.0f}); }}};
    for (const SShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Reset();
        EXPECT_FALSE(bird->FlyTo(vec2{40, 30}, vec2{40, 30}, 10.0f, false, 1, shape.make()));
        EXPECT_EQ(bird->GetPosition(), (vec2{40, 30}));
        EXPECT_FALSE(bird->GetFlight());
        world.Step(1.0f);
        EXPECT_TRUE(log.Heard().empty());
        EXPECT_TRUE(bird->landings.empty());
    }
}

TEST_F(ObjectFlights, AFlightWithoutLengthRunsItsTimeInPlace) {
    struct SInPlaceCase {
        SShape shape;
        float value;
        int32_t type;
        float duration;
    };
    const SInPlaceCase cases[] = {
        {AllShapes()[0], 1.0f, 0, 1.0f},
        {AllShapes()[1], 1.0f, 0, 1.0f},
        {AllShapes()[2], 1.0f, 0, 1.0f},
        // Amplitude 10, 2 half waves at 10 units per second: 2·√2 s, no offset.
        {AllShapes()[1], 10.0f, 1, 2.0f * std::sqrt(2.0f)},
    };
    const vec2 point{40.0f, 30.0f};
    for (const SInPlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.shape.name) + (c.type == 0 ? " by duration" : " by speed"));
        Reset();
        std::shared_ptr<CObject2DFlight> flight = Fly(c.shape, point, point, c.value, c.type);
        EXPECT_NEAR(flight->GetDuration(), c.duration, 1e-5f);
        const float step = c.duration / 4.0f + 1e-4f;
        for (int i = 1; i <= 3; ++i) {
            world.Step(step);
            EXPECT_EQ(bird->GetPosition(), point) << "step " << i;
        }
        world.Step(step);
        EXPECT_EQ(bird->GetPosition(), point);
        EXPECT_EQ(log.Heard(), (Lines{kUpdate, kUpdate, kUpdate, kFinished}));
    }
}

TEST_F(ObjectFlights, ASineWithoutRepetitionsIsTheStraightLine) {
    const vec2 from{0.0f, 0.0f};
    const vec2 to{100.0f, 40.0f};
    Fly({"sine", [] { return std::make_shared<CObject2DSinFlight>(25.0f, 0); }}, from, to, 1.0f, 0);
    float elapsed = 0.0f;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.2f);
        elapsed += 0.2f;
        EXPECT_EQ(bird->GetPosition(), (vec2{from.x + (to.x - from.x) * elapsed, from.y + (to.y - from.y) * elapsed}));
    }
    // By speed, its duration is the straight line's.
    CObject2DFlight straight;
    CObject2DSinFlight flat(25.0f, 0);
    ASSERT_TRUE(straight.Start(bird, from, to, 20.0f, false, 1));
    ASSERT_TRUE(flat.Start(bird, from, to, 20.0f, false, 1));
    EXPECT_EQ(flat.GetDuration(), straight.GetDuration());
    EXPECT_NEAR(straight.GetDuration(), std::sqrt(100.0f * 100.0f + 40.0f * 40.0f) / 20.0f, 1e-6f);
}

TEST_F(ObjectFlights, TheSineSwingsUpFirstToTheRightAndANegativeAmplitudeTheOtherWay) {
    struct SWaveCase {
        float amplitude;
        vec2 expected[3];  // at t = 0.25, 0.5, 0.75
    };
    // Two half waves of 10 over (0, 0) -> (100, 0): y grows downwards, so
    // the normal (d.y, -d.x) / L points up.
    const SWaveCase cases[] = {
        {10.0f, {{25.0f, -10.0f}, {50.0f, 0.0f}, {75.0f, 10.0f}}},
        {-10.0f, {{25.0f, 10.0f}, {50.0f, 0.0f}, {75.0f, -10.0f}}},
    };
    for (const SWaveCase& c : cases) {
        SCOPED_TRACE(c.amplitude);
        Reset();
        const float amplitude = c.amplitude;
        Fly({"sine", [amplitude] { return std::make_shared<CObject2DSinFlight>(amplitude, 2); }}, vec2{0, 0},
            vec2{100, 0}, 1.0f, 0);
        for (const vec2& expected : c.expected) {
            world.Step(0.25f);
            EXPECT_TRUE(Near(bird->GetPosition(), expected, 1e-4f));
        }
        world.Step(0.25f);
        EXPECT_EQ(bird->GetPosition(), (vec2{100, 0}));
    }
    // By speed both last (L + |A|·n·√2) / v.
    CObject2DSinFlight up(10.0f, 2);
    CObject2DSinFlight down(-10.0f, 2);
    ASSERT_TRUE(up.Start(bird, vec2{0, 0}, vec2{100, 0}, 50.0f, false, 1));
    ASSERT_TRUE(down.Start(bird, vec2{0, 0}, vec2{100, 0}, 50.0f, false, 1));
    EXPECT_NEAR(up.GetDuration(), (100.0 + 10.0 * 2.0 * std::sqrt(2.0)) / 50.0, 1e-5);
    EXPECT_EQ(down.GetDuration(), up.GetDuration());
}

TEST_F(ObjectFlights, AHalfCircleOfLengthLAtSpeedVLastsPiLOverTwoV) {
    struct SHalfCircleCase {
        vec2 from;
        vec2 to;
        float speed;
    };
    const SHalfCircleCase cases[] = {
        {{0, 0}, {100, 0}, 50.0f},
        {{10, 20}, {40, 60}, 25.0f},
        {{-300, 7}, {-300, -93}, 0.5f},
    };
    for (const SHalfCircleCase& c : cases) {
        CObject2DCurveFlight flight;
        ASSERT_TRUE(flight.Start(bird, c.from, c.to, c.speed, false, 1));
        const float length = Distance(c.from, c.to);
        EXPECT_NEAR(flight.GetDuration(), kObjPi * length / (2.0f * c.speed), 1e-5f * flight.GetDuration());
    }
    // The path: a half circle over (0, 0) -> (100, 0) through (50, -50).
    Fly(AllShapes()[2], vec2{0, 0}, vec2{100, 0}, 1.0f, 0);
    const float side = 50.0f * std::sqrt(0.5f);
    const vec2 expected[] = {{50.0f - side, -side}, {50.0f, -50.0f}, {50.0f + side, -side}};
    for (const vec2& point : expected) {
        world.Step(0.25f);
        EXPECT_TRUE(Near(bird->GetPosition(), point, 1e-3f));
        EXPECT_NEAR(Distance(bird->GetPosition(), vec2{50, 0}), 50.0f, 1e-3f);
    }
}

TEST_F(ObjectFlights, AnArcAroundACentreTakesTheShorterWayAndExactlyPiIsNotWrapped) {
    const float degree = kObjPi / 180.0f;
    auto onCircle = [](float angle) { return vec2{100.0f * std::cos(angle), 100.0f * std::sin(angle)}; };
    struct SArcCase {
        const char* name;
        vec2 from;
        vec2 to;
        vec2 middle;  // the bird at t = 0.5
        float sweep;  // |angle difference| after the wrap
    };
    const SArcCase cases[] = {
        {"10 to 80 degrees", onCircle(10 * degree), onCircle(80 * degree), onCircle(45 * degree), 70 * degree},
        {"170 to -170 degrees goes through 180",
         onCircle(170 * degree),
         onCircle(-170 * degree),
         {-100, 0},
         20 * degree},
        {"-170 to 170 degrees goes through 180",
         onCircle(-170 * degree),
         onCircle(170 * degree),
         {-100, 0},
         20 * degree},
        // atan2 gives 0 and +π: the raw differences +π and −π both stand, so
        // each way turns through +90 degrees (down on screen).
        {"0 to 180 degrees", {100, 0}, {-100, 0}, {0, 100}, kObjPi},
        {"180 to 0 degrees", {-100, 0}, {100, 0}, {0, 100}, kObjPi},
        // The radius stays the start's.
        {"to a point at another radius", {100, 0}, {0, 50}, onCircle(45 * degree), 90 * degree},
    };
    for (const SArcCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Fly({"arc", [] { return Arc(vec2{0, 0}); }}, c.from, c.to, 1.0f, 0);
        world.Step(0.5f);
        EXPECT_TRUE(Near(bird->GetPosition(), c.middle, 1e-2f));
        world.Step(0.5f);
        EXPECT_EQ(bird->GetPosition(), c.to);
        EXPECT_EQ(bird->landings.size(), 1u);

        auto bySpeed = std::static_pointer_cast<CObject2DCurveFlight>(Arc(vec2{0, 0}));
        ASSERT_TRUE(bySpeed->Start(bird, c.from, c.to, 10.0f, false, 1));
        EXPECT_NEAR(bySpeed->GetDuration(), c.sweep * 100.0f / 10.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace flighttest

// Flights: starting by time or by speed, the refused starts, stepping through
// the hierarchy's update with the events and the arrival hook, replacing,
// finishing, fast-forward and absolute flights under a moving parent.

#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Tests/Core/HierarchyAndObjects/Object2DTestClasses.h"

#include <limits>

namespace obj2dtest {
namespace {

class Object2DFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = MakeHierarchy("Flights");
        bird = Sprite(*map, "Bird", nullptr);
        bird->SetPosition(vec2{5, 5});
        Listen(*map, bird, "OnFlightUpdate");
        Listen(*map, bird, "OnFlightFinished");
        Journal().clear();
    }
    void TearDown() override { map->Finalize(); }
    void Step(float seconds) { map->UpdateHierarchy(map->GetRoot(), seconds); }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : Journal())
            if (line.find(" heard") != std::string::npos || line.find(" arrived") != std::string::npos)
                events.push_back(line);
        return events;
    }

    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CTestSprite> bird;
};

TEST_F(Object2DFlightTest, RefusedStartsAndZeroLengthFlights) {
    struct StartCase {
        const char* name;
        vec2 start;
        vec2 end;
        float timeOrSpeed;
        int32_t mode;
        vec2 positionAfter;  // zero-length flights place the object at once
    };
    const StartCase cases[] = {
        {"by time, zero seconds", {0, 0}, {40, 30}, 0.0f, 0, {40, 30}},
        {"by time, negative seconds", {0, 0}, {40, 30}, -1.0f, 0, {40, 30}},
        // A flight that could never arrive: treated as one of no length.
        {"by time, NaN seconds", {0, 0}, {40, 30}, std::numeric_limits<float>::quiet_NaN(), 0, {40, 30}},
        {"by speed, NaN speed", {0, 0}, {40, 30}, std::numeric_limits<float>::quiet_NaN(), 1, {5, 5}},
        {"by speed, speed zero", {0, 0}, {40, 30}, 0.0f, 1, {5, 5}},
        {"by speed, negative speed", {0, 0}, {40, 30}, -10.0f, 1, {5, 5}},
        {"by speed, start equals end", {40, 30}, {40, 30}, 10.0f, 1, {40, 30}},
        {"unknown mode", {0, 0}, {40, 30}, 1.0f, 2, {5, 5}},
        {"negative mode", {0, 0}, {40, 30}, 1.0f, -1, {5, 5}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        bird->SetPosition(vec2{5, 5});
        Journal().clear();
        EXPECT_FALSE(bird->FlyTo(c.start, c.end, c.timeOrSpeed, false, c.mode));
        EXPECT_FALSE(bird->IsFlying());
        EXPECT_FALSE(bird->GetFlight());
        float remaining = -1.0f;
        EXPECT_FALSE(bird->IsBusy(remaining));
        EXPECT_EQ(bird->GetPosition(), c.positionAfter);
        EXPECT_TRUE(Events().empty());
    }
}

TEST_F(Object2DFlightTest, StepsFireUpdatesThenArriveExactlyOnce) {
    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{100, 40}, 1.0f, false, CHierarchyObject2D::kFlightByTime));
    // The start point is only the path's start: no jump before the first step.
    EXPECT_EQ(bird->GetPosition(), (vec2{5, 5}));
    float remaining = 0.0f;
    ASSERT_TRUE(bird->IsBusy(remaining));
    EXPECT_FLOAT_EQ(remaining, 1.0f);

    const vec2 expected[] = {{25, 10}, {50, 20}, {75, 30}};
    for (int i = 0; i < 3; ++i) {
        Step(0.25f);
        EXPECT_TRUE(PointsNear(bird->GetPosition(), expected[i], 1e-5f));
        EXPECT_EQ(Heard("OnFlightUpdate"), i + 1);
        EXPECT_TRUE(bird->IsFlying());
    }
    EXPECT_TRUE(bird->IsBusy(remaining));
    EXPECT_NEAR(remaining, 0.25f, 1e-6f);
    Step(0.25f);
    EXPECT_EQ(bird->GetPosition(), (vec2{100, 40}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnFlightUpdate heard", "OnFlightUpdate heard",
                                                  "OnFlightUpdate heard", "OnFlightFinished heard", "Bird arrived"}));
    EXPECT_FALSE(bird->IsFlying());
    EXPECT_FALSE(bird->GetFlight());  // the update dropped it
    Step(0.25f);
    EXPECT_EQ(Heard("OnFlightFinished"), 1);
    // The matrix followed the last placement within the same update.
    EXPECT_FALSE(bird->IsTransformationDirty());
    EXPECT_EQ(bird->LocalToGlobal(vec2{0, 0}, true), (vec2{100, 40}));
}

TEST_F(Object2DFlightTest, SpeedGivesTheDuration) {
    // 50 pixels at 20 pixels per second: 2.5 seconds.
    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{30, 40}, 20.0f, false, CHierarchyObject2D::kFlightBySpeed));
    EXPECT_FLOAT_EQ(bird->GetFlight()->GetDuration(), 2.5f);
    Step(1.0f);
    EXPECT_TRUE(PointsNear(bird->GetPosition(), vec2{12, 16}, 1e-5f));
    Step(1.0f);
    EXPECT_TRUE(bird->IsFlying());
    Step(1.0f);
    EXPECT_EQ(bird->GetPosition(), (vec2{30, 40}));
    EXPECT_FALSE(bird->IsFlying());
}

TEST_F(Object2DFlightTest, NewFlightReplacesTheRunningOneWithoutItsFinish) {
    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{100, 0}, 1.0f, false, 0));
    Step(0.5f);
    std::shared_ptr<CObject2DFlight> first = bird->GetFlight();
    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{0, 100}, 1.0f, false, 0));
    EXPECT_NE(bird->GetFlight(), first);
    Step(1.0f);
    EXPECT_EQ(bird->GetPosition(), (vec2{0, 100}));
    EXPECT_EQ(Heard("OnFlightFinished"), 1);
    EXPECT_EQ(Journal().back(), "Bird arrived");
}

TEST_F(Object2DFlightTest, FastForwardAndFinishEndAtOnce) {
    bird->FastForward();  // not flying: nothing
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(bird->GetPosition(), (vec2{5, 5}));

    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{-60, 80}, 10.0f, false, 0));
    Step(1.0f);
    bird->FastForward();
    EXPECT_EQ(bird->GetPosition(), (vec2{-60, 80}));
    EXPECT_FALSE(bird->IsFlying());
    EXPECT_EQ(Heard("OnFlightFinished"), 1);
    Step(20.0f);
    EXPECT_EQ(Heard("OnFlightFinished"), 1);

    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{7, 7}, 10.0f, false, 0));
    bird->FinishFlight();
    EXPECT_EQ(bird->GetPosition(), (vec2{7, 7}));
    EXPECT_EQ(Heard("OnFlightFinished"), 2);
    bird->FinishFlight();
    EXPECT_EQ(Heard("OnFlightFinished"), 2);
}

TEST_F(Object2DFlightTest, ArrivalMayStartTheNextFlight) {
    int legs = 0;
    bird->onArrival = [&] {
        if (++legs < 3) bird->FlyTo(bird->GetPosition(), bird->GetPosition() + vec2{10, 0}, 1.0f, false, 0);
    };
    ASSERT_TRUE(bird->FlyTo(vec2{0, 0}, vec2{10, 0}, 1.0f, false, 0));
    bird->FastForward();  // ends the first leg; the hook starts the second
    EXPECT_TRUE(bird->IsFlying());
    Step(1.0f);  // the second leg arrives by stepping and starts the third
    EXPECT_TRUE(bird->IsFlying());
    EXPECT_EQ(bird->GetPosition(), (vec2{20, 0}));
    Step(1.0f);
    EXPECT_FALSE(bird->IsFlying());
    EXPECT_EQ(bird->GetPosition(), (vec2{30, 0}));
    EXPECT_EQ(legs, 3);
}

TEST_F(Object2DFlightTest, AbsoluteFlightEndsOnTheScenePointUnderAMovingParent) {
    auto carrier = Sprite(*map, "Carrier", nullptr);
    carrier->SetRotation(0.5f);
    auto passenger = Sprite(*map, "Passenger", carrier);
    ASSERT_TRUE(passenger->FlyTo(vec2{0, 0}, vec2{300, 200}, 1.0f, true, 0));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(passenger->IsFlying());
        carrier->Move(vec2{17, -9});
        carrier->Rotate(0.1f);
        Step(0.25f);
    }
    EXPECT_FALSE(passenger->IsFlying());
    EXPECT_TRUE(PointsNear(passenger->GetPositionAbsolute(), vec2{300, 200}, 1e-4f));

    // A parent-frame flight ends at the local point instead.
    ASSERT_TRUE(passenger->FlyTo(vec2{0, 0}, vec2{10, 10}, 1.0f, false, 0));
    carrier->Move(vec2{50, 50});
    Step(2.0f);
    EXPECT_EQ(passenger->GetPosition(), (vec2{10, 10}));
}

TEST_F(Object2DFlightTest, FlightOfADestroyedObjectDoesNothing) {
    auto flight = std::make_shared<CObject2DFlight>();
    {
        auto moth = Sprite(*map, "Moth", nullptr);
        ASSERT_TRUE(moth->FlyTo(vec2{0, 0}, vec2{10, 0}, 1.0f, false, 0, flight));
        EXPECT_EQ(moth->GetFlight(), flight);
        map->DestroyObject(moth);
    }
    flight->Update(0.5f);
    EXPECT_EQ(flight->GetElapsed(), 0.0f);
    flight->Finish();
    EXPECT_FALSE(flight->IsRunning());
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace obj2dtest

// The step of the spring physics, through real hierarchy updates of loaded
// files: one 1/60 s step per update with a positive time step, springs seen
// from either end, one-step and constant forces, sleeping at the speed
// threshold, and what missing nodes, expired joints and owners do.

#include "Tests/Core/Objects/Physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace physicstest {
namespace {

using zk::vec2;

constexpr float kStepOf60 = 1.0f / 60.0f;

// The documented spring step for a body alone on one spring to a fixed end, in
// the same float operations: the reference the engine's steps are held to.
struct SReferenceBody {
    vec2 position;
    vec2 velocity;
};

void ReferenceSpringStep(SReferenceBody& body, vec2 fixedEnd, bool bodyIsNodeB, float k, float b, float x0,
                         float inverseMass) {
    const vec2 a = bodyIsNodeB ? fixedEnd : body.position;
    const vec2 bEnd = bodyIsNodeB ? body.position : fixedEnd;
    const vec2 d{bEnd.x - a.x, bEnd.y - a.y};
    const float squared = d.x * d.x + d.y * d.y;
    const float length = static_cast<float>(std::sqrt(static_cast<double>(squared)));
    const vec2 u = squared != 0.0f ? vec2{d.x / length, d.y / length} : d;
    const float s = body.velocity.x * u.x + body.velocity.y * u.y;
    const float acceleration = -(length - x0) * (k * inverseMass) - b * s;
    const vec2 w = bodyIsNodeB ? vec2{-u.x, -u.y} : u;
    body.position = vec2{body.position.x + w.x * (s * kStepOf60), body.position.y + w.y * (s * kStepOf60)};
    body.velocity =
        vec2{body.velocity.x + w.x * (acceleration * kStepOf60), body.velocity.y + w.y * (acceleration * kStepOf60)};
}

void ExpectNear(vec2 actual, vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
}

// The spring k = 2, b = 1, x0 = 0 between a ball at (0, 0) and a fixed
// object at (6, 8), 10 units away along u = (0.6, 0.8).
TEST(SpringStep, TheFirstStepLeavesThePositionAndSetsTheVelocityToMinusTwentySixtiethsAlongTheSpring) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map file");
        PhysicsWorld world;
        auto ball = world.AddBall("Ball", {0.0f, 0.0f});
        auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
        world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 0.0f);
        ASSERT_TRUE(world.Load(twin));
        auto body = world.BodyOf("Ball");
        ASSERT_TRUE(body);
        ASSERT_EQ(body->GetJoints().size(), 1u);
        world.Step(kStepOf60);
        EXPECT_EQ(world.Find<zk::CPhysicsObject2D>("Ball")->GetPositionAbsolute(), (vec2{0.0f, 0.0f}));
        EXPECT_FLOAT_EQ(body->GetVelocity().x, 0.6f * (-20.0f / 60.0f));
        EXPECT_FLOAT_EQ(body->GetVelocity().y, 0.8f * (-20.0f / 60.0f));
    }
}

TEST(SpringStep, LaterStepsFollowTheSpringOneAfterAnotherFromEitherEnd) {
    for (const bool atNodeB : {false, true}) {
        SCOPED_TRACE(atNodeB ? "the body is Node B" : "the body is Node A");
        PhysicsWorld world;
        auto ball = world.AddBall("Ball", {0.0f, 0.0f});
        auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
        if (atNodeB)
            world.AddSpring("Spring", anchor, ball, 2.0f, 1.0f, 4.0f);
        else
            world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 4.0f);
        ASSERT_TRUE(world.Load());
        auto object = world.Find<zk::CPhysicsObject2D>("Ball");
        auto body = world.BodyOf("Ball");
        ASSERT_TRUE(object && body);
        SReferenceBody reference{{0.0f, 0.0f}, {0.0f, 0.0f}};
        for (int step = 1; step <= 5; ++step) {
            world.Step(kStepOf60);
            ReferenceSpringStep(reference, {6.0f, 8.0f}, atNodeB, 2.0f, 1.0f, 4.0f, 1.0f);
            SCOPED_TRACE(step);
            ExpectNear(object->GetPositionAbsolute(), reference.position, "position");
            ExpectNear(body->GetVelocity(), reference.velocity, "velocity");
            // Seen from Node B, u points from the anchor to the body and the
            // push is along -u: the first step pulls away from the anchor
            // from either end, a = -(10 - 4) * 2.
            if (step == 1) ExpectNear(body->GetVelocity(), {0.6f * (-12.0f / 60.0f), 0.8f * (-12.0f / 60.0f)}, "first");
        }
    }
}

TEST(SpringStep, TwoEndsInOnePlaceChangeNeitherPositionNorVelocity) {
    PhysicsWorld world;
    auto ball = world.AddBall("Ball", {5.0f, 5.0f});
    auto anchor = world.AddFixed("Anchor", {5.0f, 5.0f});
    world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 3.0f);
    ASSERT_TRUE(world.Load());
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(body);
    body->SetVelocity(vec2{1.0f, 2.0f});
    world.Step(kStepOf60);
    EXPECT_EQ(world.Find<zk::CPhysicsObject2D>("Ball")->GetPositionAbsolute(), (vec2{5.0f, 5.0f}));
    EXPECT_EQ(body->GetVelocity(), (vec2{1.0f, 2.0f}));
}

TEST(SpringForces, AConstantForceMovesOneSixtiethTimesOneSixtiethAfterTheSecondStep) {
    PhysicsWorld world;
    world.AddBall("Ball", {0.0f, 0.0f});
    ASSERT_TRUE(world.Load());
    auto object = world.Find<zk::CPhysicsObject2D>("Ball");
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(object && body);
    object->AddConstantForce(vec2{1.0f, 0.0f});
    world.Step(kStepOf60);
    EXPECT_EQ(object->GetPositionAbsolute(), (vec2{0.0f, 0.0f}));
    EXPECT_EQ(body->GetVelocity(), (vec2{kStepOf60, 0.0f}));
    world.Step(kStepOf60);
    EXPECT_EQ(object->GetPositionAbsolute(), (vec2{kStepOf60 * kStepOf60, 0.0f}));
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 2.0f * kStepOf60);
    EXPECT_EQ(body->GetConstantForces().size(), 1u) << "kept for the life of the body";
}

TEST(SpringForces, AppliedForceCountsForExactlyOneStep) {
    PhysicsWorld world;
    world.AddBall("Ball", {0.0f, 0.0f});
    ASSERT_TRUE(world.Load());
    auto object = world.Find<zk::CPhysicsObject2D>("Ball");
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(object && body);
    object->ApplyForce(vec2{0.0f, 3.0f});
    EXPECT_EQ(body->GetOneStepForces().size(), 1u);
    world.Step(kStepOf60);
    EXPECT_TRUE(body->GetOneStepForces().empty());
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 3.0f * kStepOf60);
    // Without a force entry the velocity no longer moves a body that has
    // no spring: the second step leaves both as they are.
    world.Step(kStepOf60);
    EXPECT_EQ(object->GetPositionAbsolute(), (vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 3.0f * kStepOf60);
    EXPECT_TRUE(body->IsAwake());
}

// A speed squared of exactly 1e-6: x*x + y*y rounds to 1e-6f for this pair.
constexpr float kThresholdX = 0x1.0624dcp-10f;
constexpr float kThresholdY = 0x1.6a09d6p-22f;

TEST(SpringSleep, ASpeedSquaredOfExactlyTheThresholdStaysAwakeOneBelowSleeps) {
    ASSERT_EQ(kThresholdX * kThresholdX + kThresholdY * kThresholdY, zk::CPhysicsBodyPoint2D::kSleepSpeedSquared);
    ASSERT_LT(kThresholdX * kThresholdX, zk::CPhysicsBodyPoint2D::kSleepSpeedSquared);
    PhysicsWorld world;
    world.AddBall("Ball", {0.0f, 0.0f});
    ASSERT_TRUE(world.Load());
    auto object = world.Find<zk::CPhysicsObject2D>("Ball");
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(object && body);
    ASSERT_TRUE(body->IsAwake()) << "woken by its load";
    body->SetVelocity(vec2{kThresholdX, kThresholdY});
    world.Step(kStepOf60);
    EXPECT_TRUE(body->IsAwake()) << "exactly 1e-6 is not below it";
    body->SetVelocity(vec2{kThresholdX, 0.0f});
    world.Step(kStepOf60);
    EXPECT_FALSE(body->IsAwake());

    // Asleep, a body is not stepped; a force wakes it, and once it sleeps
    // again even a velocity and its constant force do not move it.
    body->SetVelocity(vec2{30.0f, 0.0f});
    object->AddConstantForce(vec2{0.0f, 0.0f});
    EXPECT_TRUE(body->IsAwake()) << "a new force wakes it";
    world.Step(kStepOf60);
    EXPECT_FLOAT_EQ(object->GetPositionAbsolute().x, 30.0f * kStepOf60);
    body->SetVelocity(vec2{0.0f, 0.0f});
    world.Step(kStepOf60);
    ASSERT_FALSE(body->IsAwake());
    body->SetVelocity(vec2{30.0f, 0.0f});
    world.Step(kStepOf60);
    EXPECT_EQ(body->GetVelocity(), (vec2{30.0f, 0.0f}));
    EXPECT_FLOAT_EQ(object->GetPositionAbsolute().x, 30.0f * kStepOf60);
    EXPECT_FALSE(body->IsAwake());
    // A drag's end wakes it (and does not move the object).
    object->DragEnd(nullptr);
    EXPECT_TRUE(body->IsAwake());
    EXPECT_FLOAT_EQ(object->GetPositionAbsolute().x, 30.0f * kStepOf60);
}

// Updates of the time step for one second of play (or a few frames).
struct SRateCase {
    const char* what;
    float timeStep;
    int updates;
    float distance;
};

const SRateCase kSpringRateCases[] = {
    {"60 updates a second", 1.0f / 60.0f, 60, 60.0f},
    {"30 updates a second", 1.0f / 30.0f, 30, 30.0f},
    {"two half-second updates", 0.5f, 2, 2.0f},
    {"updates of 0 s", 0.0f, 10, 0.0f},
    {"updates of NaN s", std::numeric_limits<float>::quiet_NaN(), 10, 0.0f},
    {"an update of -1 s", -1.0f, 1, 0.0f},
};

TEST(SpringRate, EveryUpdateWithAPositiveStepAdvancesExactlyOneSixtiethOfASecond) {
    float at60 = 0.0f;
    float at30 = 0.0f;
    for (const SRateCase& c : kSpringRateCases) {
        SCOPED_TRACE(c.what);
        PhysicsWorld world;
        world.AddBall("Ball", {0.0f, 0.0f});
        ASSERT_TRUE(world.Load());
        auto object = world.Find<zk::CPhysicsObject2D>("Ball");
        auto body = world.BodyOf("Ball");
        ASSERT_TRUE(object && body);
        // 60 units a second; a force entry of no strength lets the velocity
        // move a body that has no spring.
        body->SetVelocity(vec2{60.0f, 0.0f});
        object->AddConstantForce(vec2{0.0f, 0.0f});
        for (int i = 0; i < c.updates; ++i) world.Step(c.timeStep);
        const float moved = object->GetPositionAbsolute().x;
        EXPECT_NEAR(moved, c.distance, 1e-3f);
        if (c.updates == 60) at60 = moved;
        if (c.updates == 30) at30 = moved;
    }
    EXPECT_NEAR(at30, at60 / 2.0f, 1e-4f) << "30 updates a second move half as far as 60";
}

TEST(SpringEnds, AMissingEndIsStoodInForByTheJointsOwnPosition) {
    // The joint stands at (6, 8); its Node B names nothing, or names an
    // object destroyed before the first step.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "Node B destroyed" : "Node B never set");
        PhysicsWorld world;
        auto ball = world.AddBall("Ball", {0.0f, 0.0f});
        auto gone = destroyed ? world.AddFixed("Gone", {100.0f, 0.0f}) : nullptr;
        auto spring = world.AddSpring("Spring", ball, gone, 2.0f, 1.0f, 0.0f);
        spring->SetPosition(vec2{6.0f, 8.0f});
        ASSERT_TRUE(world.Load());
        if (destroyed) {
            auto loadedGone = world.Find<zk::CHierarchyObject2D>("Gone");
            ASSERT_TRUE(loadedGone);
            world.Loaded()->DestroyObject(loadedGone->GetObjectSelf());
            ASSERT_FALSE(world.Find<zk::CHierarchyObject2D>("Gone"));
        }
        auto body = world.BodyOf("Ball");
        ASSERT_TRUE(body);
        ASSERT_EQ(body->GetJoints().size(), 1u);
        world.Step(kStepOf60);
        EXPECT_FLOAT_EQ(body->GetVelocity().x, 0.6f * (-20.0f / 60.0f));
        EXPECT_FLOAT_EQ(body->GetVelocity().y, 0.8f * (-20.0f / 60.0f));
    }
}

TEST(SpringEnds, AnExpiredJointIsPassedOverAndStaysListed) {
    PhysicsWorld world;
    auto ball = world.AddBall("Ball", {0.0f, 0.0f});
    auto anchor = world.AddFixed("Anchor", {6.0f, 8.0f});
    world.AddSpring("Spring", ball, anchor, 2.0f, 1.0f, 0.0f);
    ASSERT_TRUE(world.Load());
    auto body = world.BodyOf("Ball");
    ASSERT_TRUE(body);
    world.Loaded()->DestroyObject(world.Find<zk::CSpringJoint2D>("Spring")->GetObjectSelf());
    body->SetVelocity(vec2{0.5f, 0.0f});
    world.Step(kStepOf60);
    ASSERT_EQ(body->GetJoints().size(), 1u);
    EXPECT_TRUE(body->GetJoints()[0].expired());
    EXPECT_EQ(body->GetVelocity(), (vec2{0.5f, 0.0f}));
    EXPECT_EQ(world.Find<zk::CPhysicsObject2D>("Ball")->GetPositionAbsolute(), (vec2{0.0f, 0.0f}));
}

TEST(SpringEnds, ABodyWhoseOwnerIsGoneDoesNothingAndStaysAwake) {
    PhysicsWorld world;
    world.AddBall("Ball", {0.0f, 0.0f});
    world.AddFixed("Other", {1.0f, 1.0f});
    ASSERT_TRUE(world.Load());
    auto body = world.BodyOf("Ball");
    auto other = world.Find<zk::CHierarchyObject2D>("Other");
    ASSERT_TRUE(body && other);
    body->SetOwner(other);
    body->AddConstantForce(vec2{1.0f, 0.0f});
    world.Loaded()->DestroyObject(other->GetObjectSelf());
    other.reset();
    ASSERT_FALSE(body->GetOwner());
    world.Step(kStepOf60);
    EXPECT_EQ(body->GetVelocity(), (vec2{0.0f, 0.0f}));
    EXPECT_TRUE(body->IsAwake());
}

TEST(SpringEnds, APhysicsObjectWithoutBodyOnlyUpdatesThePanel) {
    PhysicsWorld world;
    world.Add<zk::CPhysicsObject2D>("Bare");
    ASSERT_TRUE(world.Load());
    auto bare = world.Find<zk::CPhysicsObject2D>("Bare");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->GetPhysicsBody());
    bare->ApplyForce(vec2{1.0f, 0.0f});
    bare->AddConstantForce(vec2{1.0f, 0.0f});
    bare->DragEnd(nullptr);
    world.Step(kStepOf60);
    EXPECT_EQ(bare->GetPositionAbsolute(), (vec2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace physicstest

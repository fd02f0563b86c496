// The fly-to actions and the flight animation on hierarchies written by the
// engine's writer (XML and binary twin) and loaded back: actions fired from
// an object's event list fly their target on the scene or in its parent's
// frame, the outcomes of refused and zero-length flights, the sine action,
// CFlight::StartAnimation with its landing connection, the error lines of
// the real logger, and the registered classes.

#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/Objects/Flights/FlightTestClasses.h"
#include "Tests/Core/Objects/Flights/FlightWorld.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace flighttest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;

::testing::AssertionResult Close(const vec2& actual, const vec2& expected, float tolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
                                         << expected.y << ")";
}

vec2 Midway(const vec2& a, const vec2& b) { return vec2{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f}; }

struct SFlyFields {
    std::string type = "0";
    std::string value = "1";
    bool absolute = true;
};

// A fly-to object of the class (an action under "Launcher"'s "OnGo", or an
// animation under the root) flying "Bird" to "Nest".
template <class T>
std::shared_ptr<T> AddFlyTo(FlightWorld& world, const std::string& name, const SFlyFields& fields,
                            const HierarchyObjectPtr& parent = nullptr) {
    std::shared_ptr<T> flyTo = world.Add<T>(name, parent);
    EXPECT_TRUE(flyTo);
    EXPECT_TRUE(world.Set(flyTo, "Type", fields.type));
    EXPECT_TRUE(world.Set(flyTo, "Type Value", fields.value));
    EXPECT_TRUE(world.Set(flyTo, "Absolute Flight", fields.absolute ? "true" : "false"));
    return flyTo;
}

// "Bird" and "Nest" side by side under the root, and "Launcher".
struct SFlatScene {
    std::shared_ptr<CFlightBird> bird;
    std::shared_ptr<CHierarchyObject2D> nest;
    std::shared_ptr<CFlightBird> launcher;
};

SFlatScene AddFlatScene(FlightWorld& world, const vec2& birdAt, const vec2& nestAt) {
    SFlatScene scene;
    scene.bird = world.Add<CFlightBird>("Bird");
    scene.bird->SetPosition(birdAt);
    scene.nest = world.Add<CHierarchyObject2D>("Nest");
    scene.nest->SetPosition(nestAt);
    scene.launcher = world.Add<CFlightBird>("Launcher");
    return scene;
}

TEST(FlyToActions, FlyTheTargetToTheEndObjectOnTheSceneOrInTheParentFrame) {
    for (const bool twin : {false, true}) {
        for (const bool absolute : {true, false}) {
            SCOPED_TRACE(std::string(twin ? "binary twin" : "XML") + (absolute ? ", absolute" : ", parent frame"));
            FlightWorld world;
            // Bird and nest under different rotated and scaled parents; the
            // bird's parent frame is measured from a pivot off its corner.
            auto left = world.Add<CHierarchyObject2D>("Left");
            left->SetPivot(vec2{20, 10});
            left->SetPosition(vec2{100, 50});
            left->SetRotation(0.3f);
            left->SetScale(vec2{2, 2});
            auto writtenBird = world.Add<CFlightBird>("Bird", left);
            writtenBird->SetPosition(vec2{10, 20});
            auto right = world.Add<CHierarchyObject2D>("Right");
            right->SetPosition(vec2{400, 300});
            right->SetRotation(-0.5f);
            auto writtenNest = world.Add<CHierarchyObject2D>("Nest", right);
            writtenNest->SetPosition(vec2{30, -10});
            auto launcher = world.Add<CFlightBird>("Launcher");
            auto action = AddFlyTo<CFlyToAction>(world, "OnGo_Fly", {"0", "2", absolute}, launcher);
            ASSERT_TRUE(world.Link(action, "Target Object2D", writtenBird));
            ASSERT_TRUE(world.Link(action, "End Position Object2D", writtenNest));
            ASSERT_TRUE(world.Load(twin));

            auto bird = world.Find<CFlightBird>("Bird");
            auto nest = world.Find<CHierarchyObject2D>("Nest");
            auto fly = world.Find<CFlyToAction>("OnGo_Fly");
            ASSERT_TRUE(bird && nest && fly);
            projecttest::TriggerLog log;
            ASSERT_TRUE(log.Listen(fly, {"OnFired"}));
            ASSERT_TRUE(log.Listen(bird, {"OnFlightFinished"}));
            const vec2 startLocal = bird->GetPosition();
            const vec2 startOnScene = bird->GetPositionAbsolute();
            const vec2 endOnScene = nest->GetPositionAbsolute();
            const vec2 endLocal = bird->GlobalToParent(endOnScene, false);

            EXPECT_TRUE(world.Find<CFlightBird>("Launcher")->Go());
            EXPECT_EQ(log.Heard(), Lines{"OnGo_Fly.OnFired"});
            std::shared_ptr<CObject2DFlight> flight = bird->GetFlight();
            ASSERT_TRUE(flight);
            EXPECT_EQ(flight->IsAbsolute(), absolute);
            EXPECT_EQ(flight->GetFrom(), absolute ? startOnScene : startLocal);
            EXPECT_EQ(flight->GetTo(), absolute ? endOnScene : endLocal);
            EXPECT_FLOAT_EQ(flight->GetDuration(), 2.0f);
            // The end point was read at the firing: moving the nest now does
            // not steer the flight.
            nest->Move(vec2{500, 500});

            world.Step(1.0f);
            if (absolute)
                EXPECT_TRUE(Close(bird->GetPositionAbsolute(), Midway(startOnScene, endOnScene), 1e-3f));
            else
                EXPECT_TRUE(Close(bird->GetPosition(), Midway(startLocal, endLocal), 1e-3f));
            world.Step(1.0f);
            EXPECT_TRUE(Close(bird->GetPositionAbsolute(), endOnScene, 1e-3f));
            EXPECT_FALSE(bird->GetFlight());
            EXPECT_EQ(bird->landings.size(), 1u);
            EXPECT_EQ(log.Heard(), (Lines{"OnGo_Fly.OnFired", "Bird.OnFlightFinished"}));
        }
    }
}

TEST(FlyToActions, RefusedAndZeroLengthFlightsStillAnswerTrueWithoutALogLine) {
    struct SOutcomeCase {
        const char* name;
        vec2 nestAt;
        SFlyFields fields;
        vec2 birdAfter;
        bool flying;
    };
    const SOutcomeCase cases[] = {
        {"by speed to where the bird is", {10, 10}, {"1", "50"}, {10, 10}, false},
        {"by duration 0 jumps", {70, 90}, {"0", "0"}, {70, 90}, false},
        {"type 2 is refused", {70, 90}, {"2", "1"}, {10, 10}, false},
        {"speed 0 is refused", {70, 90}, {"1", "0"}, {10, 10}, false},
        {"a negative speed is refused", {70, 90}, {"1", "-5"}, {10, 10}, false},
        {"by speed, 100 units at 50 a second", {70, 90}, {"1", "50"}, {10, 10}, true},
    };
    for (const SOutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlightWorld world;
        SFlatScene scene = AddFlatScene(world, vec2{10, 10}, c.nestAt);
        auto action = AddFlyTo<CFlyToAction>(world, "OnGo_Fly", c.fields, scene.launcher);
        ASSERT_TRUE(world.Link(action, "Target Object2D", scene.bird));
        ASSERT_TRUE(world.Link(action, "End Position Object2D", scene.nest));
        ASSERT_TRUE(world.Load());
        auto bird = world.Find<CFlightBird>("Bird");
        projecttest::TriggerLog log;
        ASSERT_TRUE(log.Listen(world.Find<CFlyToAction>("OnGo_Fly"), {"OnFired"}));
        ASSERT_TRUE(log.Listen(bird, {"OnFlightFinished"}));
        TestSupport::LogCapture capture;

        EXPECT_TRUE(world.Find<CFlightBird>("Launcher")->Go());
        EXPECT_EQ(bird->GetPosition(), c.birdAfter);
        EXPECT_EQ(bird->IsFlying(), c.flying);
        EXPECT_EQ(static_cast<bool>(bird->GetFlight()), c.flying);
        if (c.flying) EXPECT_FLOAT_EQ(bird->GetFlight()->GetDuration(), 2.0f);
        EXPECT_EQ(log.Heard(), Lines{"OnGo_Fly.OnFired"});
        EXPECT_TRUE(capture.Messages('e').empty());
        EXPECT_TRUE(capture.Messages('w').empty());
        EXPECT_TRUE(bird->landings.empty());
    }
}

TEST(FlyToActions, FiringAgainWhileTheTargetFliesStartsANewFlightFromWhereItIs) {
    FlightWorld world;
    SFlatScene scene = AddFlatScene(world, vec2{0, 0}, vec2{100, 0});
    auto action = AddFlyTo<CFlyToAction>(world, "OnGo_Fly", {"0", "1"}, scene.launcher);
    ASSERT_TRUE(world.Link(action, "Target Object2D", scene.bird));
    ASSERT_TRUE(world.Link(action, "End Position Object2D", scene.nest));
    ASSERT_TRUE(world.Load());
    auto bird = world.Find<CFlightBird>("Bird");
    auto launcher = world.Find<CFlightBird>("Launcher");
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(bird, {"OnFlightFinished"}));

    ASSERT_TRUE(launcher->Go());
    std::shared_ptr<CObject2DFlight> first = bird->GetFlight();
    world.Step(0.5f);
    ASSERT_TRUE(launcher->Go());
    ASSERT_NE(bird->GetFlight(), first);
    EXPECT_EQ(bird->GetFlight()->GetFrom(), (vec2{50, 0}));
    EXPECT_TRUE(log.Heard().empty()) << "the first flight is dropped silently";
    world.Step(0.5f);
    EXPECT_EQ(bird->GetPosition(), (vec2{75, 0}));
    world.Step(0.5f);
    EXPECT_EQ(bird->GetPosition(), (vec2{100, 0}));
    EXPECT_EQ(log.Heard(), Lines{"Bird.OnFlightFinished"});
}

TEST(FlyToActions, TheSineActionFliesAWaveOfItsAmplitudeAndRepetitions) {
    struct SSineCase {
        const char* amplitude;
        const char* repetitions;
        bool logged;
        vec2 atQuarter;  // (0, 0) -> (100, 0) in 1 s
    };
    const SSineCase cases[] = {
        {"20", "2", false, {25.0f, -20.0f}},
        // Logged, then built as it is: a straight line, or a mirrored wave.
        {"20", "0", true, {25.0f, 0.0f}},
        {"20", "-1", true, {25.0f, 20.0f * std::sqrt(0.5f)}},
    };
    for (const bool twin : {false, true}) {
        for (const SSineCase& c : cases) {
            SCOPED_TRACE(std::string(twin ? "twin, " : "XML, ") + c.repetitions + " repetitions");
            FlightWorld world;
            SFlatScene scene = AddFlatScene(world, vec2{0, 0}, vec2{100, 0});
            auto action = AddFlyTo<CFlyToSinAction>(world, "OnGo_Wave", {"0", "1"}, scene.launcher);
            ASSERT_TRUE(world.Set(action, "Amplitude", c.amplitude));
            ASSERT_TRUE(world.Set(action, "Repetitions", c.repetitions));
            ASSERT_TRUE(world.Link(action, "Target Object2D", scene.bird));
            ASSERT_TRUE(world.Link(action, "End Position Object2D", scene.nest));
            ASSERT_TRUE(world.Load(twin));
            auto bird = world.Find<CFlightBird>("Bird");
            auto wave = world.Find<CFlyToSinAction>("OnGo_Wave");
            TestSupport::LogCapture capture;

            EXPECT_TRUE(world.Find<CFlightBird>("Launcher")->Go());
            auto flight = std::dynamic_pointer_cast<CObject2DSinFlight>(bird->GetFlight());
            ASSERT_TRUE(flight);
            EXPECT_FLOAT_EQ(flight->GetAmplitude(), 20.0f);
            EXPECT_EQ(flight->GetRepetitions(), std::stoi(c.repetitions));
            world.Step(0.25f);
            EXPECT_TRUE(Close(bird->GetPosition(), c.atQuarter, 1e-4f));
            world.Step(0.75f);
            EXPECT_EQ(bird->GetPosition(), (vec2{100, 0}));

            const std::vector<TestSupport::CapturedLogEntry> entries = capture.Entries();
            ASSERT_EQ(entries.size(), c.logged ? 1u : 0u);
            if (c.logged) {
                EXPECT_EQ(entries[0].kind, 'e');
                EXPECT_EQ(entries[0].message, "Repetitions can not be lower than 1! " + wave->GetPath());
                EXPECT_NE(entries[0].function.find("zk::CFlyToSinAction::CreateFlightObject"), std::string::npos);
            }
        }
    }
}

TEST(FlightAnimation, StartAnimationFliesTheTargetAndConnectsItsLandingToTheReceiver) {
    struct SReceiverCase {
        const char* name;
        bool receiver;
        const char* function;
        int heard;
    };
    const SReceiverCase cases[] = {
        {"receiver and function", true, "Landed", 1},
        {"receiver without a function name", true, "", 0},
        {"function name without a receiver", false, "Landed", 0},
    };
    for (const SReceiverCase& c : cases) {
        SCOPED_TRACE(c.name);
        FlightWorld world;
        SFlatScene scene = AddFlatScene(world, vec2{0, 0}, vec2{100, 0});
        world.Add<CHierarchyObject2D>("Perch")->SetPosition(vec2{0, 100});
        world.Add<CFlightReceiver>("Receiver");
        auto swoop = AddFlyTo<CFlight>(world, "Swoop", {"0", "1"});
        ASSERT_TRUE(world.Link(swoop, "Target Object2D", scene.bird));
        ASSERT_TRUE(world.Link(swoop, "End Position Object2D", scene.nest));
        ASSERT_TRUE(world.Load(true));
        auto bird = world.Find<CFlightBird>("Bird");
        auto receiver = world.Find<CFlightReceiver>("Receiver");
        auto flight = world.Find<CFlight>("Swoop");
        ASSERT_TRUE(bird && receiver && flight);

        EXPECT_TRUE(flight->StartAnimation(c.receiver ? receiver : nullptr, c.function));
        world.Step(0.5f);
        EXPECT_EQ(bird->GetPosition(), (vec2{50, 0}));
        world.Step(0.5f);
        EXPECT_EQ(bird->GetPosition(), (vec2{100, 0}));
        EXPECT_EQ(receiver->heard, c.heard);

        // A new end object; the connection made before stays on the target.
        flight->SetEndPosition(world.Find<CHierarchyObject2D>("Perch"));
        EXPECT_TRUE(flight->StartAnimation(nullptr, ""));
        world.Step(1.0f);
        EXPECT_EQ(bird->GetPosition(), (vec2{0, 100}));
        EXPECT_EQ(receiver->heard, 2 * c.heard);
        EXPECT_EQ(bird->landings.size(), 2u);
    }
}

TEST(FlyToErrors, AMissingTargetEndObjectOrFlightIsLoggedAndLeavesTheTargetAlone) {
    struct SErrorCase {
        const char* what;
        const char* className;
        bool animation;
        bool linkTarget;
        bool linkEnd;
        bool destroyTarget;
        const char* message;
        const char* file;
        const char* function;
    };
    const char* const kActions = "Core/Source/Objects/FlyToActions.cpp";
    const char* const kFlight = "Core/Source/Objects/Flight.cpp";
    const char* const kFire = "zk::CFlyToAction::DoFireAction";
    const char* const kStart = "zk::CFlight::StartAnimation";
    const SErrorCase cases[] = {
        {"action without target", "CFlyToAction", false, false, true, false, "No Target object in action ", kActions,
         kFire},
        {"action whose target is gone", "CFlyToAction", false, true, true, true, "No Target object in action ",
         kActions, kFire},
        {"action without end object", "CFlyToAction", false, true, false, false, "No EndPos object in action ",
         kActions, kFire},
        {"action without flight", "CFlightlessFlyToAction", false, true, true, false,
         "Failed to create flight object in action ", kActions, kFire},
        {"animation without target", "CFlight", true, false, true, false, "No Target object in action ", kFlight,
         kStart},
        {"animation without end object", "CFlight", true, true, false, false, "No EndPos object in action ", kFlight,
         kStart},
        {"animation without flight", "CFlightlessFlight", true, true, true, false,
         "Failed to create flight object in action ", kFlight, kStart},
    };
    for (const SErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        FlightWorld world;
        SFlatScene scene = AddFlatScene(world, vec2{10, 10}, vec2{70, 90});
        world.Add<CFlightReceiver>("Receiver");
        std::shared_ptr<CRttiClass> flyTo =
            world.AddClass(c.className, c.animation ? "Swoop" : "OnGo_Fly", c.animation ? nullptr : scene.launcher);
        ASSERT_TRUE(flyTo);
        if (c.linkTarget) ASSERT_TRUE(world.Link(flyTo, "Target Object2D", scene.bird));
        if (c.linkEnd) ASSERT_TRUE(world.Link(flyTo, "End Position Object2D", scene.nest));
        ASSERT_TRUE(world.Load());
        auto bird = world.Find<CFlightBird>("Bird");
        ASSERT_TRUE(bird);
        if (c.destroyTarget) {
            world.Loaded()->DestroyObject(bird->GetObjectSelf());
            bird.reset();
        }
        auto loaded = rtti_pointer_cast<CHierarchyObject>(
            CHierarchyObject::From(projecttest::FindNamed(world.Loaded(), c.animation ? "Swoop" : "OnGo_Fly"))
                ->GetSelf());
        ASSERT_TRUE(loaded);
        projecttest::TriggerLog log;
        if (!c.animation) ASSERT_TRUE(log.Listen(loaded, {"OnFired"}));
        TestSupport::LogCapture capture;

        if (c.animation)
            EXPECT_FALSE(
                rtti_pointer_cast<CFlight>(loaded)->StartAnimation(world.Find<CFlightReceiver>("Receiver"), "Landed"));
        else
            EXPECT_FALSE(world.Find<CFlightBird>("Launcher")->Go());

        const std::vector<TestSupport::CapturedLogEntry> entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].kind, 'e');
        EXPECT_EQ(entries[0].message, c.message + loaded->GetPath());
        const std::string file = entries[0].file;
        EXPECT_EQ(file.substr(file.size() - std::min(file.size(), std::string(c.file).size())), c.file);
        EXPECT_NE(entries[0].function.find(c.function), std::string::npos) << entries[0].function;
        EXPECT_TRUE(log.Heard().empty());
        if (bird) {
            EXPECT_EQ(bird->GetPosition(), (vec2{10, 10}));
            EXPECT_FALSE(bird->GetFlight());
            world.Step(1.0f);
            EXPECT_EQ(bird->GetPosition(), (vec2{10, 10}));
        }
    }
}

TEST(FlyToRegistration, TheThreeClassesRegisterTheirFieldsInOrderWithTheirDefaults) {
    const Lines flyToFields = {"Target Object2D", "End Position Object2D", "Type", "Type Value", "Absolute Flight"};
    struct SClassCase {
        const char* name;
        const char* base;
        Lines own;
    };
    const SClassCase classes[] = {
        {"CFlyToAction", "CActionLogic", flyToFields},
        {"CFlight", "CHierarchyObject", flyToFields},
        {"CFlyToSinAction", "CFlyToAction", {"Amplitude", "Repetitions"}},
    };
    std::vector<int32_t> flyToTypeCodes;
    for (const SClassCase& c : classes) {
        SCOPED_TRACE(c.name);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(c.name, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.base);
        EXPECT_EQ(type->GetClassFlags(), 0u);
        Lines own;
        std::vector<int32_t> codes;
        for (const FieldPtr& field : type->GetOwnFields()) {
            own.push_back(field->GetFullName());
            codes.push_back(field->GetTypeCode());
            EXPECT_EQ(field->GetDescription(), "") << field->GetName();
        }
        EXPECT_EQ(own, c.own);
        // The action and the animation register the same table.
        if (c.own == flyToFields) {
            if (flyToTypeCodes.empty())
                flyToTypeCodes = codes;
            else
                EXPECT_EQ(codes, flyToTypeCodes);
        }

        std::shared_ptr<CRttiClass> fresh;
        type->CreateInstance(fresh, MORL_GUID(), "Fresh");
        ASSERT_TRUE(fresh);
        auto read = [&](const char* field) { return fresh->FindProperty(field, ""); };
        if (c.own == flyToFields) {
            MORL_GUID target;
            read("Target Object2D")->GetGuid(target);
            EXPECT_EQ(target, MORL_GUID());
            int32_t typeValue = -1;
            read("Type")->GetInt32(typeValue);
            EXPECT_EQ(typeValue, 0);
            float value = 0.0f;
            read("Type Value")->GetFloat(value);
            EXPECT_EQ(value, 1.0f);
            bool absolute = false;
            read("Absolute Flight")->GetBool(absolute);
            EXPECT_TRUE(absolute);
        } else {
            float amplitude = 0.0f;
            read("Amplitude")->GetFloat(amplitude);
            EXPECT_EQ(amplitude, 10.0f);
            int32_t repetitions = 0;
            read("Repetitions")->GetInt32(repetitions);
            EXPECT_EQ(repetitions, 1);
        }
    }
}

TEST(FlyToRegistration, EachClassComesBackFromItsFilesAsItWasMade) {
    for (const char* name : {"CFlyToAction", "CFlyToSinAction", "CFlight"}) actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace flighttest

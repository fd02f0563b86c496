// The waver, fader, impulse and cloth actions on the played game: what each
// hands its real target, what the target then does over real frames, and
// the answers for targets that are missing.

#include "Core/Source/GameObjects/Actions/Scene/ForceImpulseAction.h"
#include "Core/Source/GameObjects/Visual/Cloth2D.h"
#include "Core/Source/GameObjects/Visual/Wavers.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Physics/PhysicsBodyPoint2D.h"
#include "Core/Source/Physics/PhysicsObject2D.h"
#include "Core/Source/Widgets/Fader.h"
#include "Tests/Core/GameObjects/Actions/Scene/SceneActWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace sceneacttest {
namespace {

using projecttest::TriggerLog;
using Heard = std::vector<std::string>;

// --- Wavers ---

SceneActGame::Lay WaverLayout() {
    return [](SceneActMap& map) {
        auto lamp = map.Add("CHierarchyObject2D", "Lamp");
        auto waver =
            map.Add("CWaver", "Waver", nullptr, {{"Amplitude", "2"}, {"Frequency", "1"}, {"Affect.X", "true"}});
        auto list = map.Add("CHierarchyObject", "Objects", waver);
        map.Link(map.Add("CWaverElement", "E", list), "Object", lamp);
        map.Link(map.Add("CTriggerWaverAction", "Retune", nullptr,
                         {{"Change Amplitude", "true"},
                          {"Change Frequency", "true"},
                          {"Amplitude", "6"},
                          {"Frequency", "3"},
                          {"Change Time", "0.5"},
                          {"Change Delay", "0.25"}}),
                 "Waver", waver);
        map.Link(map.Add("CTriggerWaverAction", "AmplitudeOnly", nullptr,
                         {{"Change Amplitude", "true"}, {"Frequency", "9"}, {"Amplitude", "4"}, {"Change Time", "1"}}),
                 "Waver", waver);
        map.Link(map.Add("CTriggerWaverAction", "Calm", nullptr,
                         {{"Activate", "false"}, {"Clear waver changes", "true"}, {"Amplitude", "5"}}),
                 "Waver", waver);
        map.Add("CTriggerWaverAction", "NoWaver");
    };
}

TEST(WaverActionTest, QueuesTheChangeTheWaverThenPlaysThrough) {
    SceneActGame game(WaverLayout());
    ASSERT_TRUE(game.Entered());
    auto waver = game.In<zk::CWaver>("Waver");
    ASSERT_TRUE(waver);
    ASSERT_EQ(waver->GetElements().size(), 1u);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Retune"), {"OnFired"}));
    waver->SetActive(false);

    EXPECT_TRUE(game.Fire("Retune"));
    EXPECT_EQ(heard.Heard(), (Heard{"Retune.OnFired"}));
    EXPECT_TRUE(waver->IsActive());
    ASSERT_EQ(waver->GetChanges().size(), 1u);
    const zk::SWaverChange& change = waver->GetChanges()[0];
    EXPECT_EQ(change.Kind, zk::SWaverChange::kFrequency | zk::SWaverChange::kAmplitude);
    EXPECT_EQ(change.TargetAmplitude, 6.0f);
    EXPECT_EQ(change.TargetFrequency, 3.0f);
    EXPECT_EQ(change.Remaining, 0.5f);
    EXPECT_EQ(change.DelayOrDuration, 0.25f);

    game.Frames(30);
    EXPECT_TRUE(waver->GetChanges().empty());
    EXPECT_FLOAT_EQ(waver->GetAmplitude(), 6.0f);
    EXPECT_FLOAT_EQ(waver->GetFrequency(), 3.0f);
}

TEST(WaverActionTest, AnAmplitudeChangeCarriesNoFrequency) {
    SceneActGame game(WaverLayout());
    ASSERT_TRUE(game.Entered());
    auto waver = game.In<zk::CWaver>("Waver");
    EXPECT_TRUE(game.Fire("AmplitudeOnly"));
    ASSERT_EQ(waver->GetChanges().size(), 1u);
    EXPECT_EQ(waver->GetChanges()[0].Kind, zk::SWaverChange::kAmplitude);
    EXPECT_EQ(waver->GetChanges()[0].TargetAmplitude, 4.0f);
    EXPECT_EQ(waver->GetChanges()[0].TargetFrequency, 0.0f);
    EXPECT_EQ(waver->GetChanges()[0].DelayOrDuration, 0.0f);
    game.Frames(30);
    EXPECT_FLOAT_EQ(waver->GetAmplitude(), 4.0f);
    EXPECT_FLOAT_EQ(waver->GetFrequency(), 1.0f) << "the frequency is left alone";
}

TEST(WaverActionTest, WithoutAChangeOnlyTheSwitchAndTheClearingHappen) {
    SceneActGame game(WaverLayout());
    ASSERT_TRUE(game.Entered());
    auto waver = game.In<zk::CWaver>("Waver");
    EXPECT_TRUE(game.Fire("Retune"));
    EXPECT_TRUE(game.Fire("AmplitudeOnly"));
    ASSERT_EQ(waver->GetChanges().size(), 2u);
    EXPECT_TRUE(game.Fire("Calm"));
    EXPECT_FALSE(waver->IsActive());
    EXPECT_TRUE(waver->GetChanges().empty()) << "cleared, and nothing new queued";
    EXPECT_EQ(waver->GetAmplitude(), 2.0f);
    EXPECT_FALSE(game.Fire("NoWaver"));
}

// --- Faders ---

SceneActGame::Lay FaderLayout() {
    return [](SceneActMap& map) {
        auto candle = map.Add("CFader", "Candle", nullptr, {{"Frequency", "1"}});
        map.Link(map.Add("CTriggerFaderAction", "Dim", nullptr,
                         {{"Set Fade", "true"},
                          {"Minimum Fade", "0.2"},
                          {"Maximum Fade", "0.4"},
                          {"Set Damping", "true"},
                          {"Damping Time", "100"}}),
                 "Fader", candle);
        map.Link(map.Add("CTriggerFaderAction", "SwitchOff", nullptr,
                         {{"Activate", "false"}, {"Minimum Fade", "0.9"}, {"Damping Time", "3"}}),
                 "Fader", candle);
        map.Add("CTriggerFaderAction", "NoFader");
    };
}

TEST(FaderActionTest, SetsTheRangeAndDampingThatTheFaderThenFollows) {
    SceneActGame game(FaderLayout());
    ASSERT_TRUE(game.Entered());
    auto candle = game.In<zk::CFader>("Candle");
    ASSERT_TRUE(candle);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Dim"), {"OnFired"}));
    candle->SetActive(false);
    EXPECT_TRUE(game.Fire("Dim"));
    EXPECT_EQ(heard.Heard(), (Heard{"Dim.OnFired"}));
    EXPECT_TRUE(candle->IsActive());
    EXPECT_FLOAT_EQ(candle->GetMinFade(), 0.2f);
    EXPECT_FLOAT_EQ(candle->GetMaxFade(), 0.4f);
    EXPECT_FLOAT_EQ(candle->GetDampingTime(), 100.0f);
    for (int frame = 0; frame < 20; ++frame) {
        game.Frames(1, 0.05);
        EXPECT_GE(candle->GetColor().a, 0.2f - 1e-4f) << frame;
        EXPECT_LE(candle->GetColor().a, 0.4f + 1e-4f) << frame;
    }

    // Switched off, without "Set Fade" or "Set Damping": the range and the
    // damping stay and the alpha stands still.
    EXPECT_TRUE(game.Fire("SwitchOff"));
    EXPECT_FALSE(candle->IsActive());
    EXPECT_FLOAT_EQ(candle->GetMinFade(), 0.2f);
    EXPECT_FLOAT_EQ(candle->GetDampingTime(), 100.0f);
    const float still = candle->GetColor().a;
    game.Frames(5);
    EXPECT_EQ(candle->GetColor().a, still);
    EXPECT_FALSE(game.Fire("NoFader"));
}

// --- Impulses ---

SceneActGame::Lay ImpulseLayout() {
    return [](SceneActMap& map) {
        auto ball = map.Add("CPhysicsObject2D", "Ball", nullptr, {{"Transformation.Position", "100:100"}});
        map.Add("CPhysicsBodyPoint2D", "PhysicsBody_Point", ball);
        map.Link(map.Add("CForceImpulseAction", "Push", nullptr, {{"Direction", "3:4"}, {"Value", "10"}}), "Target",
                 ball);
        map.Link(map.Add("CForceImpulseAction", "Still", nullptr), "Target", ball);
        map.Link(map.Add("CForceImpulseAction", "Random", nullptr,
                         {{"Randomize value", "true"},
                          {"Min value", "100"},
                          {"Max value", "400"},
                          {"Randomize direction", "true"},
                          {"Direction", "7:7"}}),
                 "Target", ball);
        map.Link(
            map.Add("CForceImpulseAction", "Fixed", nullptr,
                    {{"Randomize value", "true"}, {"Min value", "250"}, {"Max value", "250"}, {"Direction", "0:-2"}}),
            "Target", ball);
        map.Add("CForceImpulseAction", "NoTarget");
    };
}

std::string ImpulseLine(float x, float y) {
    char line[128];
    std::snprintf(line, sizeof(line), "ForceImpulseAction FIRED! [%f, %f]", static_cast<double>(x),
                  static_cast<double>(y));
    return line;
}

TEST(ForceImpulseActionTest, PushesTheBodyByDirectionTimesValue) {
    SceneActGame game(ImpulseLayout());
    ASSERT_TRUE(game.Entered());
    auto ball = game.In<zk::CPhysicsObject2D>("Ball");
    auto body = game.In<zk::CPhysicsBodyPoint2D>("PhysicsBody_Point");
    ASSERT_TRUE(ball && body);
    ASSERT_EQ(ball->GetPhysicsBody(), body);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Push"), {"OnFired"}));
    game.Frames(1);
    const zk::vec2 start = ball->GetPositionAbsolute();
    game.log.Clear();

    EXPECT_TRUE(game.Fire("Push"));
    EXPECT_EQ(heard.Heard(), (Heard{"Push.OnFired"}));
    EXPECT_EQ(game.log.Messages('m'), (std::vector<std::string>{ImpulseLine(6.0f, 8.0f)}));
    ASSERT_EQ(body->GetOneStepForces().size(), 1u);
    EXPECT_FLOAT_EQ(body->GetOneStepForces()[0].x, 6.0f);
    EXPECT_FLOAT_EQ(body->GetOneStepForces()[0].y, 8.0f);
    EXPECT_TRUE(body->IsAwake());

    // One fixed step of 1/60 s: the velocity takes the push (mass 1); the
    // ball has not moved yet.
    game.Frames(1);
    const float step = zk::CPhysicsObject2D::kStep;
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 6.0f * step);
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 8.0f * step);
    EXPECT_EQ(ball->GetPositionAbsolute(), start);
    EXPECT_TRUE(body->GetOneStepForces().empty()) << "the push lasts one step";
    // A second push: the ball moves by the velocity of the first, and the
    // velocity doubles.
    EXPECT_TRUE(game.Fire("Push"));
    game.Frames(1);
    EXPECT_NEAR(ball->GetPositionAbsolute().x, start.x + 6.0f * step * step, 1e-4f);
    EXPECT_NEAR(ball->GetPositionAbsolute().y, start.y + 8.0f * step * step, 1e-4f);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 12.0f * step);
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 16.0f * step);
}

TEST(ForceImpulseActionTest, TheDefaultZeroDirectionIsStillAppliedAndLogged) {
    SceneActGame game(ImpulseLayout());
    ASSERT_TRUE(game.Entered());
    auto body = game.In<zk::CPhysicsBodyPoint2D>("PhysicsBody_Point");
    game.log.Clear();
    EXPECT_TRUE(game.Fire("Still"));
    EXPECT_EQ(game.log.Messages('m'), (std::vector<std::string>{ImpulseLine(0.0f, 0.0f)}));
    ASSERT_EQ(body->GetOneStepForces().size(), 1u);
    EXPECT_EQ(body->GetOneStepForces()[0], (zk::vec2{0.0f, 0.0f}));
    EXPECT_FALSE(game.Fire("NoTarget"));
    EXPECT_EQ(game.log.Messages('m').size(), 1u) << "nothing logged without a target";
}

TEST(ForceImpulseActionTest, RandomSizeAndDirectionComeFromTheSeededSource) {
    SceneActGame game(ImpulseLayout());
    ASSERT_TRUE(game.Entered());
    auto body = game.In<zk::CPhysicsBodyPoint2D>("PhysicsBody_Point");
    for (const uint32_t seed : {1u, 4711u, 90210u}) {
        SCOPED_TRACE(seed);
        zk::Random reference(seed);
        const float size = 100.0f + 300.0f * static_cast<float>(reference.Next()) / 32768.0f;
        const float angle = static_cast<float>(reference.Next()) / 32768.0f * 6.28318530717958647692f;
        const zk::vec2 expected{std::cos(angle) * size, std::sin(angle) * size};
        zk::SRand(seed);
        EXPECT_TRUE(game.Fire("Random"));
        ASSERT_FALSE(body->GetOneStepForces().empty());
        const zk::vec2 pushed = body->GetOneStepForces().back();
        EXPECT_NEAR(pushed.x, expected.x, 1e-3f);
        EXPECT_NEAR(pushed.y, expected.y, 1e-3f);
        EXPECT_NEAR(std::sqrt(pushed.x * pushed.x + pushed.y * pushed.y), size, 1e-3f);
        game.Frames(1);
    }
    // Equal bounds always give that size, along the normalised direction.
    for (const uint32_t seed : {3u, 77u}) {
        zk::SRand(seed);
        EXPECT_TRUE(game.Fire("Fixed"));
        ASSERT_FALSE(body->GetOneStepForces().empty());
        EXPECT_EQ(body->GetOneStepForces().back(), (zk::vec2{0.0f, -250.0f}));
        game.Frames(1);
    }
}

// --- Cloths ---

TEST(ChangeClothParamsTest, TheClothTakesTheNewPointsAndMovesOnFromWhereItStood) {
    const std::string description = "0,0; 10; 2; 0; 0; 0; 0\\n1,0; 5; 1; 0; 0; 0; 0";
    SceneActGame game([&](SceneActMap& map) {
        auto flag = map.Add("CCloth2D", "Flag", nullptr, {{"Width", "200"}, {"Height", "100"}});
        map.Link(map.Add("CChangeClothParams", "Ripple", nullptr, {{"Points Description Relative", description}}),
                 "Target", flag);
        map.Add("CChangeClothParams", "NoCloth");
    });
    ASSERT_TRUE(game.Entered());
    auto cloth = game.In<zk::CCloth2D>("Flag");
    ASSERT_TRUE(cloth);
    ASSERT_FALSE(cloth->GetCurrentPositions().empty());
    game.Frames(4);
    const std::vector<zk::vec2> before = cloth->GetCurrentPositions();
    const float time = cloth->GetAnimationTime();
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CHierarchyObject>("Ripple"), {"OnFired"}));
    game.log.Clear();

    EXPECT_TRUE(game.Fire("Ripple"));
    EXPECT_EQ(heard.Heard(), (Heard{"Ripple.OnFired"}));
    EXPECT_EQ(game.log.Messages('m'), (std::vector<std::string>{"CChangeClothParams::DoFireAction"}));
    EXPECT_EQ(cloth->GetRelativeDescription(), description);
    EXPECT_TRUE(cloth->IsIncremental());
    game.Frames(1);
    const float now = cloth->GetAnimationTime();
    ASSERT_GT(now, time);
    EXPECT_NEAR(cloth->GetCurrentPositions()[0].x, before[0].x + (std::sin(2.0f * now) - std::sin(2.0f * time)) * 10.0f,
                1e-3f)
        << "from where it stood, with the new waves";
    EXPECT_FALSE(game.Fire("NoCloth"));
    EXPECT_EQ(game.log.Messages('m').size(), 1u);
}

}  // namespace
}  // namespace sceneacttest

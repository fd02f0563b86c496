// The hint effects' own operations on the real game: the temporary parent
// under the HUD's parent, effects played in place and their followers,
// flights (their keys, time, speed and floor, the scenario-ex check, a
// scenario without length), multi-flights, the hops of the use-object cue
// with their delays, stopping, and the frame's upkeep.

#include "Tests/Core/GameObjects/HintSystem/HintEffectsWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hetest {
namespace {

using zk::vec2;

size_t HeCount(const HeWorld& world, const std::string& text) {
    size_t count = 0;
    for (const auto& entry : world.kit.Log().Entries()) count += entry.message.find(text) != std::string::npos;
    return count;
}

float HeDistance(const vec2& a, const vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::shared_ptr<zk::CHierarchyObject2D> HeAnimated(zk::CScenario& clone) {
    std::shared_ptr<zk::CTrack> track = clone.GetTrack(0);
    return track ? mgkit::As<zk::CHierarchyObject2D>(track->GetObject()) : nullptr;
}

void HeExpectNear(const vec2& actual, const vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST(HeTempParent, ClonesGoUnderTheHudsParentWhichIsMadeAgainWhenDestroyed) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    EXPECT_FALSE(world.TempParent()) << "made on demand only";
    auto clone = world.Effects().ShowEffect(world.Object("AEScenario"), world.Object("Door"));
    ASSERT_TRUE(clone);
    std::shared_ptr<zk::CHierarchyObject> parent = world.TempParent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->GetClassName(), "CHierarchyObject2D");
    EXPECT_EQ(zk::CHierarchyObject::From(clone->GetParent()), parent.get());
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    ASSERT_TRUE(hud);
    EXPECT_EQ(zk::CHierarchyObject::From(parent->GetParent()), zk::CHierarchyObject::From(hud->GetParent()));
    EXPECT_EQ(world.Effects().GetTempObjectsParent(), parent) << "kept while it lives";

    parent->GetOwnerHierarchy()->DestroyObject(parent->GetObjectSelf());
    world.Advance(0.05f);
    EXPECT_FALSE(world.TempParent());
    auto again = world.Effects().ShowEffect(world.Object("AEScenario"), world.Object("Door"));
    ASSERT_TRUE(again);
    std::shared_ptr<zk::CHierarchyObject> made = world.TempParent();
    ASSERT_TRUE(made);
    EXPECT_EQ(zk::CHierarchyObject::From(again->GetParent()), made.get());
}

TEST(HeTempParent, AParentOfThatNameUnderTheHudsParentIsTaken) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    ASSERT_TRUE(hud);
    zk::CHierarchyObject* host = zk::CHierarchyObject::From(hud->GetParent());
    ASSERT_TRUE(host);
    auto placed = mgkit::As<zk::CHierarchyObject>(host->CreateChild("CHierarchyObject2D", "HintTempObjectsParent"));
    ASSERT_TRUE(placed);
    EXPECT_EQ(world.Effects().GetTempObjectsParent(), placed);
    int named = 0;
    for (zk::CHierarchyObject* child : host->GetChildren()) named += child->GetName() == "HintTempObjectsParent";
    EXPECT_EQ(named, 1);
}

TEST(HeTempParent, WithoutAHudNoEffectIsCreatedButFlightsInTheScenesStillRun) {
    HeWorld world(HeOptions{.hud = false});
    ASSERT_TRUE(world.Start(true));
    ASSERT_FALSE(zk::GetActiveHUD());
    EXPECT_FALSE(world.Effects().GetTempObjectsParent());
    EXPECT_FALSE(world.Effects().ShowEffect(world.Object("AEScenario"), world.Object("Door")));
    EXPECT_FLOAT_EQ(world.Effects().ShowScenarioEx(world.Object("AEScenario"), world.Object("Door"),
                                                   world.Object("HintStart"), 0.0f),
                    0.0f);
    EXPECT_FALSE(world.Effects().HasDelayedPlays());
    EXPECT_FALSE(
        world.Effects().InvokeMultiFlightAtPoints(world.Get<zk::CMultiFlight>("AEFlight"), {vec2{1, 1}, vec2{2, 2}}));
    EXPECT_TRUE(world.Effects().InvokeMultiFlight(world.Get<zk::CMultiFlight>("AEFlight"),
                                                  {world.Object("HintStart"), world.Object("Door")}))
        << "a multi-flight lives in its own scene";
}

TEST(HeInPlace, AScenarioCloneFollowsItsTargetAndGoesAtItsEnd) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    auto clone = mgkit::As<zk::CScenario>(
        world.Effects().ShowEffect(world.Object("AEScenario"), world.Object("Door"))->GetObjectSelf());
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->IsPlaying());
    EXPECT_TRUE(clone->IsAutoDelete());
    std::shared_ptr<zk::CHierarchyObject2D> fx = HeAnimated(*clone);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->GetName(), "AEScenarioFx");
    EXPECT_NE(fx, world.Get<zk::CHierarchyObject2D>("AEScenarioFx")) << "the clone animates its own panel";
    HeExpectNear(fx->GetPositionAbsolute(), world.At("Door"), "on the target at once");
    HeExpectNear(FirstKey(*clone), vec2{0, 0}, "an effect in place keeps its keys");

    auto door = world.Get<zk::CHierarchyObject2D>("Door");
    door->SetPosition(vec2{700, 250});
    world.Effects().Update(0.0f);
    HeExpectNear(fx->GetPositionAbsolute(), vec2{700, 250}, "the follower");

    const std::weak_ptr<zk::CScenario> watched = clone;
    clone.reset();
    fx.reset();
    world.Advance(1.2f);
    EXPECT_TRUE(watched.expired()) << "an auto-deleting clone goes at its end";
    world.Effects().Update(0.0f);
    EXPECT_TRUE(world.Clones().empty());
}

TEST(HeInPlace, AParticleCloneStartsOnItsTargetAndAnythingElseGivesNothing) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    auto clone = mgkit::As<zk::CParticleEffect2D>(
        world.Effects().ShowEffect(world.Object("Sparkles"), world.Object("Coin"))->GetObjectSelf());
    ASSERT_TRUE(clone);
    ASSERT_TRUE(clone->GetEffectInstance()) << "the clone plays the template's effect file";
    EXPECT_TRUE(clone->IsEmitting());
    EXPECT_NE(clone->GetBoolFields() & zk::CParticleEffect2D::kAutoDeleteBit, 0u);
    HeExpectNear(clone->GetPositionAbsolute(), world.At("Coin"), "the particle clone");

    EXPECT_FALSE(world.Effects().ShowEffect(world.Object("Door"), world.Object("Coin"))) << "no effect object";
    EXPECT_FALSE(world.Effects().ShowEffect(nullptr, world.Object("Coin")));
    EXPECT_FALSE(world.Effects().ShowEffect(world.Object("AEFlight"), world.Object("Coin")));
}

TEST(HeInPlace, TheGlimmerCloneLivesNextToItsObject) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Effects().ShowGlimmering(world.Get<zk::CWidget>("Door"));
    EXPECT_TRUE(world.Clones().empty());
    std::shared_ptr<zk::CBaseScene2D> room = world.Room();
    auto clones = projecttest::ChildrenAs<zk::CScenario>(*room);
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_EQ(clones[0]->GetName(), "GlimmerScenario");
    EXPECT_TRUE(clones[0]->IsPlaying());
    ASSERT_TRUE(HeAnimated(*clones[0]));
    HeExpectNear(HeAnimated(*clones[0])->GetPositionAbsolute(), world.At("Door"), "the glimmer");
}

TEST(HeFlight, KeysRunFromTheSourceToTheTargetAndFollowThem) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    const float arrival =
        world.Effects().ShowScenarioEx(world.Object("AEScenario"), world.Object("Door"), world.Object("Coin"), 0.0f);
    auto clones = world.ClonesOf("AEScenario");
    ASSERT_EQ(clones.size(), 1u);
    zk::CScenario& clone = *clones[0];
    EXPECT_TRUE(clone.IsPlaying());
    EXPECT_TRUE(clone.IsAutoDelete());
    HeExpectNear(FirstKey(clone), world.At("Coin"), "start");
    HeExpectNear(LastKey(clone), world.At("Door"), "end");
    const float time = HeDistance(world.At("Coin"), world.At("Door")) / kHeSpeed;
    EXPECT_NEAR(arrival, time, 1e-3f);
    EXPECT_NEAR(clone.ComputeDuration(), time, 1e-3f);

    world.Get<zk::CHierarchyObject2D>("Door")->SetPosition(vec2{820, 260});
    world.Get<zk::CHierarchyObject2D>("Coin")->SetPosition(vec2{310, 320});
    world.Effects().Update(0.0f);
    HeExpectNear(FirstKey(clone), vec2{310, 320}, "the start follows the source");
    HeExpectNear(LastKey(clone), vec2{820, 260}, "the end follows the target");
}

// Flight times: the distance over the speed in screen units, never below
// "Floating Hint Effect Min Time"; a speed of 1 or less counts as 1.
TEST(HeFlight, TheTimeIsTheDistanceOverTheSpeedWithAFloor) {
    struct Row {
        const char* source;
        const char* target;
        float speed;
        float viewScale;  // the room's view size over the screen's
        const char* why;
    } rows[] = {
        {"HintStart", "Door", 100.0f, 1.0f, "a long flight"},
        {"Coin", "LampObject", 100.0f, 1.0f, "a short flight above the floor"},
        {"Door", "Door", 100.0f, 1.0f, "no distance: the floor"},
        {"Coin", "Door", 40000.0f, 1.0f, "very fast: the floor"},
        {"HintStart", "Coin", 0.5f, 1.0f, "a speed below 1 counts as 1"},
        {"HintStart", "Coin", -20.0f, 1.0f, "the speed is the converted vector's length"},
        {"HintStart", "Door", 100.0f, 2.0f, "a widened view: speed and distance both halve"},
        {"HintStart", "Door", 1.6f, 2.0f, "a speed converting to 0.8 counts as 1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        HeWorld world;
        ASSERT_TRUE(world.Start());
        world.Room()->ZoomToRect(zk::SViewRect{0, 0, 1024 * row.viewScale, 768 * row.viewScale},
                                 vec2{1024 * row.viewScale, 768 * row.viewScale}, 0.0f, 1);
        world.Effects().m_FloatingHintEffectSpeed = row.speed;
        const float arrival = world.Effects().ShowScenarioEx(world.Object("AEScenario"), world.Object(row.target),
                                                             world.Object(row.source), 0.5f);
        const float screenSpeed = std::max(std::fabs(row.speed) / row.viewScale, 1.0f);
        const float expected =
            std::max(HeDistance(world.At(row.source), world.At(row.target)) / screenSpeed, kHeMinTime);
        EXPECT_NEAR(arrival, 0.5f + expected, 1e-3f * std::max(1.0f, expected));
        auto clones = world.ClonesOf("AEScenario");
        ASSERT_EQ(clones.size(), 1u);
        EXPECT_NEAR(clones[0]->ComputeDuration(), expected, 1e-3f * std::max(1.0f, expected));
        EXPECT_FALSE(clones[0]->IsPlaying()) << "it waits for its delay";
        EXPECT_TRUE(world.Effects().HasDelayedPlays());
    }
}

TEST(HeFlight, AScenarioWhoseKeysAllSitAtZeroPlaysUnscaled) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    const float arrival = world.Effects().ShowScenarioEx(world.Object("FlatScenario"), world.Object("Door"),
                                                         world.Object("HintStart"), 0.75f);
    EXPECT_FLOAT_EQ(arrival, 0.75f) << "the delay alone";
    auto clones = world.ClonesOf("FlatScenario");
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_FLOAT_EQ(KeyTime(*clones[0], 0), 0.0f);
    EXPECT_FLOAT_EQ(KeyTime(*clones[0], 1), 0.0f);
    EXPECT_TRUE(std::isfinite(clones[0]->ComputeDuration()));
    HeExpectNear(LastKey(*clones[0]), world.At("Door"), "still aimed at the target");
    EXPECT_FALSE(world.kit.Log().Contains("Can't set the duration")) << "no rescaling was tried";
    world.Effects().Update(0.8f);
    EXPECT_TRUE(clones[0]->IsPlaying()) << "played after its delay";
}

TEST(HeFlight, AFlightEffectThatIsNoScenarioExIsReportedAndStillFlies) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    auto plain = world.Object("PlainScenario");
    const float arrival = world.Effects().ShowScenarioEx(plain, world.Object("Door"), world.Object("HintStart"), 0.0f);
    EXPECT_TRUE(world.kit.Log().Has(
        'e', "HintEffects trying to show hint using ShowScenarioEx but scenario referenced is of invalid type: " +
                 plain->GetPath() + " - should be of type ScenarioEx!"));
    EXPECT_GT(arrival, kHeMinTime);
    auto clones = world.ClonesOf("PlainScenario");
    ASSERT_EQ(clones.size(), 1u);
    HeExpectNear(LastKey(*clones[0]), world.At("Door"), "the plain scenario flies");

    const size_t reported = HeCount(world, "should be of type ScenarioEx");
    world.Effects().ShowScenarioEx(world.Object("AEScenario"), world.Object("Door"), world.Object("HintStart"), 0.0f);
    EXPECT_EQ(HeCount(world, "should be of type ScenarioEx"), reported) << "a scenario-ex is fine";
}

TEST(HeFlight, WithoutFloatingEffectsAFlightPlaysInPlace) {
    HeWorld world(HeOptions{.floating = false});
    ASSERT_TRUE(world.Start(true));
    const float arrival =
        world.Effects().ShowScenarioEx(world.Object("AEScenario"), world.Object("Door"), world.Object("Coin"), 2.0f);
    EXPECT_FLOAT_EQ(arrival, 0.0f);
    EXPECT_FALSE(world.Effects().HasDelayedPlays()) << "no delay in place";
    auto clones = world.ClonesOf("AEScenario");
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_TRUE(clones[0]->IsPlaying());
    HeExpectNear(FirstKey(*clones[0]), vec2{0, 0}, "keys as authored");
    ASSERT_TRUE(HeAnimated(*clones[0]));
    HeExpectNear(HeAnimated(*clones[0])->GetPositionAbsolute(), world.At("Door"), "on the target");
    EXPECT_FALSE(world.Effects().InvokeMultiFlight(world.Get<zk::CMultiFlight>("AEFlight"),
                                                   {world.Object("Coin"), world.Object("Door")}));
    EXPECT_FALSE(
        world.Effects().InvokeMultiFlightAtPoints(world.Get<zk::CMultiFlight>("AEFlight"), {vec2{1, 1}, vec2{2, 2}}));
    EXPECT_TRUE(world.Flights().empty());
}

TEST(HeMultiFlight, ACloneFliesThroughTheObjectsInTheFirstSceneOnTop) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    auto clone = world.Effects().InvokeMultiFlight(world.Get<zk::CMultiFlight>("ItemFlight"),
                                                   {world.Object("HintStart"), world.Object("Coin"), nullptr});
    ASSERT_TRUE(clone);
    EXPECT_EQ(zk::CHierarchyObject::From(clone->GetParent()), world.Room().get());
    EXPECT_TRUE(clone->IsPlaying());
    EXPECT_EQ(clone->GetReferenceObjectCount(), 3u) << "every entry passed, an empty one too";
    HeExpectNear(clone->GetReferencePoints()[1], world.At("Coin"), "the second point");
    EXPECT_EQ(clone->GetRenderLayer(), zk::CHintEffects::kFlightRenderLayer);
    EXPECT_EQ(world.Flights().size(), 1u);
    EXPECT_TRUE(world.Clones().empty());
}

TEST(HeMultiFlight, FewerThanTwoReferencesWarnAndStartNothing) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    EXPECT_FALSE(world.Effects().InvokeMultiFlight(world.Get<zk::CMultiFlight>("AEFlight"), {world.Object("Door")}));
    EXPECT_EQ(world.kit.Log().Count("MultiFlight must have at least 2 reference objects to fly around!"), 1u);
    EXPECT_FALSE(world.Effects().InvokeMultiFlight(nullptr, {world.Object("Door"), world.Object("Coin")}));
    EXPECT_TRUE(world.Flights().empty());
}

TEST(HeMultiFlight, PointsFlyUnderTheTemporaryParent) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    const std::vector<vec2> points{{100, 100}, {400, 100}, {400, 400}};
    auto clone = world.Effects().InvokeMultiFlightAtPoints(world.Get<zk::CMultiFlight>("AEFlight"), points);
    ASSERT_TRUE(clone);
    EXPECT_EQ(zk::CHierarchyObject::From(clone->GetParent()), world.TempParent().get());
    EXPECT_EQ(clone->GetReferencePoints(), points);
    EXPECT_EQ(clone->GetRenderLayer(), zk::CHintEffects::kFlightRenderLayer);
    world.Effects().ShowHintEffects(points);
    EXPECT_EQ(world.Flights().size(), 2u) << "the hint system's points cue flies too";
    EXPECT_TRUE(world.ClonesOf("AEScenario").empty());
}

// Three objects without a usable multi-flight: three hops, the second
// when the first arrives (t1), the third after 2 t1 + t2.
TEST(HeHops, ThreeObjectsHopAtZeroT1AndTwiceT1PlusT2) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Effects().PlayHintEffect(std::vector<std::shared_ptr<zk::CHierarchyObject>>{
        world.Object("Coin"), nullptr, world.Object("LampObject"), world.Object("Door")});
    auto hops = world.ClonesOf("AEScenario");
    ASSERT_EQ(hops.size(), 3u) << "an empty entry is passed over";
    const float t1 = HeDistance(vec2{0, 0}, world.At("Coin")) / kHeSpeed;
    const float t2 = HeDistance(world.At("Coin"), world.At("LampObject")) / kHeSpeed;
    HeExpectNear(FirstKey(*hops[0]), vec2{0, 0}, "the first hop keeps its authored start");
    HeExpectNear(FirstKey(*hops[1]), world.At("Coin"), "the second starts at the first object");
    HeExpectNear(FirstKey(*hops[2]), world.At("LampObject"), "the third at the second");
    HeExpectNear(LastKey(*hops[2]), world.At("Door"), "and ends at the third");
    EXPECT_NEAR(KeyTime(*hops[0], 1), t1, 1e-3f);
    EXPECT_NEAR(KeyTime(*hops[1], 1), t2, 1e-3f);
    EXPECT_TRUE(hops[0]->IsPlaying());
    EXPECT_FALSE(hops[1]->IsPlaying());

    const float step = 0.01f;
    world.Effects().Update(t1 - step);
    EXPECT_FALSE(hops[1]->IsPlaying());
    world.Effects().Update(2 * step);
    EXPECT_TRUE(hops[1]->IsPlaying()) << "the second hop starts when the first arrives";
    EXPECT_FALSE(hops[2]->IsPlaying());
    world.Effects().Update(t2);  // t1 + t2 + step
    EXPECT_FALSE(hops[2]->IsPlaying()) << "the third hop does not start at t1 + t2";
    world.Effects().Update(t1 - 2 * step);  // 2 t1 + t2 - step
    EXPECT_FALSE(hops[2]->IsPlaying());
    world.Effects().Update(2 * step);
    EXPECT_TRUE(hops[2]->IsPlaying()) << "the third hop starts after 2 t1 + t2";
    EXPECT_FALSE(world.Effects().HasDelayedPlays());
}

TEST(HeHops, FromTheButtonTheFirstHopStartsAtTheHintButton) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    auto button = world.kit.HudPart<zk::CWidget>(mgkit::hud::kMenuButton);
    ASSERT_TRUE(button);
    world.hints->m_HintButton = button;
    world.hints->PlayHintEffect({world.Object("Coin"), world.Object("Door")}, true);
    auto hops = world.ClonesOf("AEScenario");
    ASSERT_EQ(hops.size(), 2u);
    HeExpectNear(FirstKey(*hops[0]), button->GetPositionAbsolute(), "from the button");
    HeExpectNear(LastKey(*hops[0]), world.At("Coin"), "to the first object");
    HeExpectNear(FirstKey(*hops[1]), world.At("Coin"), "then on");

    world.hints->PlayHintEffect({world.Object("Door")}, false);
    auto more = world.ClonesOf("AEScenario");
    ASSERT_EQ(more.size(), 3u);
    HeExpectNear(FirstKey(*more[2]), vec2{0, 0}, "without the button: the authored start");
}

TEST(HeHops, AUsableMultiFlightRunsThroughTheObjectsOnly) {
    HeWorld world;
    ASSERT_TRUE(world.Start(true));
    world.hints->m_HintButton = world.kit.HudPart<zk::CWidget>(mgkit::hud::kMenuButton);
    world.hints->PlayHintEffect({world.Object("Coin"), world.Object("Door")}, true);
    auto flights = world.Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->GetReferenceObjectCount(), 2u) << "the button is no point of the flight";
    HeExpectNear(flights[0]->GetReferencePoints()[0], world.At("Coin"), "the first object");
    EXPECT_TRUE(world.Clones().empty());
}

TEST(HeHops, PointsHopFromTheAuthoredStartThenFromPointToPoint) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    const std::vector<vec2> points{{100, 100}, {400, 100}, {400, 400}};
    world.hints->ShowHintEffects(points);
    auto hops = world.ClonesOf("AEScenario");
    ASSERT_EQ(hops.size(), 3u);
    HeExpectNear(FirstKey(*hops[0]), vec2{0, 0}, "authored start moved by the HUD's position");
    HeExpectNear(LastKey(*hops[0]), points[0], "first point");
    HeExpectNear(FirstKey(*hops[1]), points[0], "from the first point");
    HeExpectNear(LastKey(*hops[1]), points[1], "to the second");
    HeExpectNear(FirstKey(*hops[2]), points[1], "from the second point");
    HeExpectNear(LastKey(*hops[2]), points[2], "to the third");
    const float t1 = HeDistance(vec2{0, 0}, points[0]) / kHeSpeed;
    world.Effects().Update(t1 + 0.01f);
    EXPECT_TRUE(hops[1]->IsPlaying());
    EXPECT_FALSE(hops[2]->IsPlaying());
}

TEST(HeStop, StoppingDropsWaitingHopsStopsRunningClonesAndFinishesTheRest) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Effects().PlayHintEffect({world.Object("Coin"), world.Object("LampObject"), world.Object("Door")});
    world.Effects().ShowEffect(world.Object("Sparkles"), world.Object("Coin"));
    auto hops = world.ClonesOf("AEScenario");
    ASSERT_EQ(hops.size(), 3u);
    auto sparkles = projecttest::ChildrenAs<zk::CParticleEffect2D>(*world.TempParent());
    ASSERT_EQ(sparkles.size(), 1u);
    ASSERT_TRUE(world.Effects().HasDelayedPlays());
    const std::weak_ptr<zk::CScenario> waiting = hops[1];
    std::shared_ptr<zk::CHierarchyObject2D> runningFx = HeAnimated(*hops[0]);
    ASSERT_TRUE(runningFx);

    world.hints->StopHintEffects();
    EXPECT_FALSE(world.Effects().HasDelayedPlays()) << "the waiting hops are dropped";
    EXPECT_FALSE(hops[0]->IsPlaying()) << "the running hop is stopped";
    EXPECT_FALSE(sparkles[0]->IsEmitting());
    auto widget = mgkit::As<zk::CWidget>(runningFx->GetObjectSelf());
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->IsForceColor());
    EXPECT_TRUE(widget->IsFading()) << "its widget fades out";
    hops[1].reset();
    hops[2].reset();
    world.Advance(0.05f);
    EXPECT_TRUE(waiting.expired()) << "a waiting clone ran to its end and went";
    EXPECT_EQ(world.ClonesOf("AEScenario").size(), 1u);
    world.Effects().Update(100.0f);
    EXPECT_FALSE(hops[0]->IsPlaying()) << "a dropped hop never plays";
}

TEST(HeStop, WithoutATemporaryParentNothingHappens) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.hints->StopHintEffects();
    EXPECT_FALSE(world.TempParent());
    world.Effects().ShowGlimmering(world.Get<zk::CWidget>("Door"));
    world.hints->StopHintEffects();
    auto glimmers = projecttest::ChildrenAs<zk::CScenario>(*world.Room());
    ASSERT_EQ(glimmers.size(), 1u);
    EXPECT_TRUE(glimmers[0]->IsPlaying()) << "a glimmer lives beside its object, not under the parent";
}

TEST(HeUpdate, BindingsAndFollowersOfObjectsThatAreGoneAreDropped) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Effects().ShowScenarioEx(world.Object("AEScenario"), world.Object("Coin"), world.Object("HintStart"), 0.0f);
    world.Effects().ShowEffect(world.Object("ItemScenario"), world.Object("Coin"));
    auto coin = world.Object("Coin");
    coin->GetOwnerHierarchy()->DestroyObject(coin->GetObjectSelf());
    coin.reset();
    world.Advance(0.05f);
    auto flight = world.ClonesOf("AEScenario");
    ASSERT_EQ(flight.size(), 1u);
    const vec2 end = LastKey(*flight[0]);
    world.Effects().Update(0.0f);
    HeExpectNear(LastKey(*flight[0]), end, "a key whose object is gone stays");
    world.Get<zk::CHierarchyObject2D>("HintStart")->SetPosition(vec2{60, 690});
    world.Effects().Update(0.0f);
    HeExpectNear(FirstKey(*flight[0]), vec2{60, 690}, "the other binding still works");
}

TEST(HeUpdate, FastForwardingPlaysEveryDelayedPlayAtOnce) {
    HeWorld world;
    ASSERT_TRUE(world.Start());
    world.Effects().PlayHintEffect({world.Object("Coin"), world.Object("LampObject"), world.Object("Door")});
    ASSERT_TRUE(world.Effects().HasDelayedPlays());
    world.Effects().Update(3.4028235e38f);
    EXPECT_FALSE(world.Effects().HasDelayedPlays());
    for (const auto& hop : world.ClonesOf("AEScenario")) EXPECT_TRUE(hop->IsPlaying());
}

}  // namespace
}  // namespace hetest

// The plain multi-flight on hierarchies written by the engine's writer (XML
// and binary twin) and loaded back: start, end and self-destruction in one
// update, the half-unit move threshold, dependent objects keeping a finished
// flight alive, local coordinates, the icon panel, fast-forward, the old
// field name, and Play without reference points.

#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightTestClasses.h"
#include "Tests/Core/Objects/MultiFlights/MultiFlightWorld.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace mftest {
namespace {

using namespace zk;
using Lines = std::vector<std::string>;
using Points = std::vector<std::weak_ptr<CHierarchyObject2D>>;

::testing::AssertionResult MfNear(const vec2& actual, const vec2& expected, float tolerance = 0.01f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
                                         << expected.y << ")";
}

// "From" and "To" with markers "StartMark" and "EndMark" and a flight of the
// class that names the markers.
template <class T>
std::shared_ptr<T> AddPlainScene(MultiFlightWorld& world, const std::string& flightName = "Flight") {
    world.Add<CHierarchyObject2D>("From")->SetPosition(vec2{100, 50});
    world.Add<CHierarchyObject2D>("To")->SetPosition(vec2{300, 200});
    const auto start = world.Add<CWidget>("StartMark");
    const auto end = world.Add<CWidget>("EndMark");
    const auto flight = world.Add<T>(flightName);
    EXPECT_TRUE(world.AddItem(flight, "Start Pos Markers", start));
    EXPECT_TRUE(world.AddItem(flight, "End Pos Markers", end));
    return flight;
}

Points FromTo(MultiFlightWorld& world) {
    return Points{world.Find<CHierarchyObject2D>("From"), world.Find<CHierarchyObject2D>("To")};
}

TEST(MultiFlight, StartsEndsAndDestroysItselfInOneUpdate) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "XML");
        MultiFlightWorld world;
        AddPlainScene<CMultiFlight>(world);
        ASSERT_TRUE(world.Load(twin));
        std::shared_ptr<CMultiFlight> flight = world.Find<CMultiFlight>("Flight");
        ASSERT_TRUE(flight);
        projecttest::TriggerLog log;
        ASSERT_TRUE(log.Listen(flight, {"OnStart", "OnEnd"}));

        EXPECT_FALSE(flight->SetReferencePoints(Points{world.Find<CHierarchyObject2D>("From")}));
        EXPECT_TRUE(flight->GetReferencePoints().empty());
        ASSERT_TRUE(flight->SetReferencePoints(FromTo(world)));
        ASSERT_TRUE(flight->Play());
        EXPECT_EQ(log.Heard(), (Lines{"Flight.OnStart"}));
        EXPECT_TRUE(MfNear(flight->GetPositionAbsolute(), vec2{100, 50}));
        float remaining = 0.0f;
        EXPECT_TRUE(flight->IsBusy(remaining));
        // A multi-flight plays once.
        EXPECT_FALSE(flight->Play());
        EXPECT_EQ(log.Heard().size(), 1u);

        const std::weak_ptr<CMultiFlight> watch = flight;
        flight.reset();
        world.Step(0.1f);
        EXPECT_EQ(log.Heard(), (Lines{"Flight.OnStart", "Flight.OnEnd"}));
        EXPECT_TRUE(MfNear(world.Find<CWidget>("StartMark")->GetPositionAbsolute(), vec2{100, 50}));
        EXPECT_TRUE(MfNear(world.Find<CWidget>("EndMark")->GetPositionAbsolute(), vec2{300, 200}));
        EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
        EXPECT_TRUE(watch.expired());
    }
}

TEST(MultiFlight, OnlyMovesOfMoreThanHalfAUnitReportTheMovedPoint) {
    MultiFlightWorld world;
    AddPlainScene<CMfProbeFlight>(world);
    ASSERT_TRUE(world.Load());
    const auto flight = world.Find<CMfProbeFlight>("Flight");
    const auto to = world.Find<CHierarchyObject2D>("To");
    ASSERT_TRUE(flight->SetReferencePoints(FromTo(world)));
    EXPECT_EQ(flight->m_Changes, (std::vector<int32_t>{2}));
    ASSERT_TRUE(flight->Play());
    struct SMoveCase {
        float dx;
        std::vector<int32_t> changes;
    };
    const SMoveCase cases[] = {{0.5f, {}}, {0.6f, {2}}, {0.0f, {}}, {-3.0f, {2}}};
    float x = 300.0f;
    for (const SMoveCase& c : cases) {
        SCOPED_TRACE(c.dx);
        flight->m_Changes.clear();
        x += c.dx;
        to->SetPosition(vec2{x, 200});
        world.Step(0.1f);
        EXPECT_EQ(flight->m_Changes, c.changes);
        // Either way the point follows the object.
        EXPECT_TRUE(MfNear(flight->GetReferencePoints()[1], vec2{x, 200}, 1e-4f));
        EXPECT_TRUE(MfNear(world.Find<CWidget>("EndMark")->GetPositionAbsolute(), vec2{x, 200}, 1e-4f));
    }
    // The first point moving reports index 1.
    flight->m_Changes.clear();
    world.Find<CHierarchyObject2D>("From")->SetPosition(vec2{90, 50});
    world.Step(0.1f);
    EXPECT_EQ(flight->m_Changes, (std::vector<int32_t>{1}));
}

TEST(MultiFlight, DependentObjectsThatStillPlayKeepAFinishedFlight) {
    MultiFlightWorld world;
    const auto written = AddPlainScene<CMultiFlight>(world);
    const auto scenario = world.Add<CScenario>("Leg");
    ASSERT_TRUE(world.Set(scenario, "Force scenario time", "true"));
    ASSERT_TRUE(world.Set(scenario, "Forced scenario time", "5"));
    const auto effect = world.Add<CParticleEffect2D>("Trail");
    ASSERT_TRUE(world.Set(effect, "Effect File", world.WriteEffect("dependent-trail", {MfEmitter(60.0f, 0.3f)})));
    ASSERT_TRUE(world.AddItem(written, "Dependent Objects", scenario));
    ASSERT_TRUE(world.AddItem(written, "Dependent Objects", effect));
    // Other classes count as done.
    ASSERT_TRUE(world.AddItem(written, "Dependent Objects", world.Add<CHierarchyObject2D>("Plain")));
    ASSERT_TRUE(world.Load(true));
    const auto flight = world.Find<CMultiFlight>("Flight");
    const auto leg = world.Find<CScenario>("Leg");
    const auto trail = world.Find<CParticleEffect2D>("Trail");
    ASSERT_TRUE(flight && leg && trail);
    ASSERT_TRUE(trail->GetEffectInstance());
    leg->Play();
    trail->Play();
    ASSERT_TRUE(leg->IsPlaying());
    ASSERT_TRUE(flight->SetReferencePoints(FromTo(world)));
    ASSERT_TRUE(flight->Play());
    world.Step(0.1f);
    EXPECT_TRUE(flight->IsFinished());
    EXPECT_TRUE(world.Find<CMultiFlight>("Flight"));
    // Finished: no longer busy, and it stays until the last dependent stops.
    float remaining = 0.0f;
    EXPECT_FALSE(flight->IsBusy(remaining));
    leg->Stop();
    world.Step(0.1f);
    EXPECT_TRUE(world.Find<CMultiFlight>("Flight")) << "the effect still plays";
    trail->Stop();
    EXPECT_TRUE(world.Find<CMultiFlight>("Flight")) << "destroyed only by an update";
    world.Step(0.1f);
    EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
}

TEST(MultiFlight, LocalCoordinatesMoveTheLostPointsWithTheFlight) {
    struct SCoordinateCase {
        bool local;
        vec2 endMarkAfterMove;
    };
    // The holder moves by (50, 0) after "To" is gone.
    const SCoordinateCase cases[] = {{true, {350, 200}}, {false, {300, 200}}};
    for (const SCoordinateCase& c : cases) {
        SCOPED_TRACE(c.local ? "local" : "scene");
        MultiFlightWorld world;
        world.Add<CHierarchyObject2D>("From")->SetPosition(vec2{100, 50});
        world.Add<CHierarchyObject2D>("To")->SetPosition(vec2{300, 200});
        const auto holder = world.Add<CHierarchyObject2D>("Holder");
        holder->SetPosition(vec2{10, 10});
        const auto end = world.Add<CWidget>("EndMark");
        const auto written = world.Add<CMfProbeFlight>("Flight", holder);
        ASSERT_TRUE(world.AddItem(written, "End Pos Markers", end));
        ASSERT_TRUE(world.Set(written, "Use local coordinates", c.local ? "true" : "false"));
        ASSERT_TRUE(world.Load());
        const auto flight = world.Find<CMfProbeFlight>("Flight");
        ASSERT_TRUE(flight->SetReferencePoints(FromTo(world)));
        EXPECT_EQ(flight->GetCoordinateMode(), c.local ? 1 : 0);
        ASSERT_TRUE(flight->Play());
        EXPECT_TRUE(MfNear(flight->GetPositionAbsolute(), vec2{100, 50}));
        world.Step(0.1f);
        EXPECT_TRUE(MfNear(world.Find<CWidget>("EndMark")->GetPositionAbsolute(), vec2{300, 200}));
        world.Loaded()->DestroyObject(world.Find<CHierarchyObject2D>("To")->GetObjectSelf());
        world.Find<CHierarchyObject2D>("Holder")->SetPosition(vec2{60, 10});
        world.Step(0.1f);
        EXPECT_TRUE(MfNear(world.Find<CWidget>("EndMark")->GetPositionAbsolute(), c.endMarkAfterMove));
    }
}

TEST(MultiFlight, FixedPointsIconPanelAndFastForward) {
    MultiFlightWorld world;
    const auto written = AddPlainScene<CMfProbeFlight>(world);
    const auto icon = world.Add<CPanel>("Icon", written);
    ASSERT_TRUE(world.Link(written, "Reference Icon Panel", icon));
    world.Add<CMfProbeFlight>("Bare");
    ASSERT_TRUE(world.Load(true));
    const auto flight = world.Find<CMfProbeFlight>("Flight");
    const auto panel = world.Find<CPanel>("Icon");
    panel->SetPosition(vec2{7, 8});
    EXPECT_TRUE(flight->SetReferenceIcon("Items/key.png"));
    EXPECT_EQ(panel->GetTextureName(), "Items/key.png");
    EXPECT_TRUE(flight->SetReferenceIconSize(64, 32));
    EXPECT_FLOAT_EQ(panel->GetWidth(), 64);
    EXPECT_FLOAT_EQ(panel->GetHeight(), 32);
    EXPECT_EQ(panel->GetPosition(), (vec2{7, 8}));
    const auto bare = world.Find<CMfProbeFlight>("Bare");
    EXPECT_FALSE(bare->SetReferenceIcon("Items/key.png"));
    EXPECT_FALSE(bare->SetReferenceIconSize(64, 32));

    EXPECT_FALSE(flight->SetReferencePoints(std::vector<vec2>{vec2{1, 2}}));
    ASSERT_TRUE(flight->SetReferencePoints(std::vector<vec2>{vec2{5, 6}, vec2{70, 80}}));
    EXPECT_EQ(flight->m_Changes, (std::vector<int32_t>{2}));
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(flight, {"OnStart", "OnEnd"}));
    ASSERT_TRUE(flight->Play());
    world.Step(0.1f);
    EXPECT_TRUE(MfNear(world.Find<CWidget>("EndMark")->GetPositionAbsolute(), vec2{70, 80}));
    // Fast-forward ends a playing flight at once: "OnEnd", then it is gone
    // without waiting for anything.
    flight->FastForward();
    EXPECT_EQ(log.Heard(), (Lines{"Flight.OnStart", "Flight.OnEnd"}));
    EXPECT_FALSE(flight->IsFinished());
    EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
}

TEST(MultiFlight, FilesNamingTheDependentScenariosLoadThemAsDependentObjects) {
    MultiFlightWorld world;
    const auto written = AddPlainScene<CMultiFlight>(world);
    const auto scenario = world.Add<CScenario>("Leg");
    ASSERT_TRUE(world.Set(scenario, "Force scenario time", "true"));
    ASSERT_TRUE(world.Set(scenario, "Forced scenario time", "5"));
    ASSERT_TRUE(world.AddItem(written, "Dependent Objects", scenario));
    bool renamed = false;
    ASSERT_TRUE(world.Load(false, [&renamed](std::string& text) {
        const size_t at = text.find("Dependent Objects");
        if (at == std::string::npos) return;
        text.replace(at, 17, "Dependent Scenarios");
        renamed = true;
    }));
    ASSERT_TRUE(renamed);
    const auto flight = world.Find<CMultiFlight>("Flight");
    const auto leg = world.Find<CScenario>("Leg");
    leg->Play();
    ASSERT_TRUE(flight->SetReferencePoints(FromTo(world)));
    ASSERT_TRUE(flight->Play());
    world.Step(0.1f);
    EXPECT_TRUE(world.Find<CMultiFlight>("Flight")) << "the scenario loaded as a dependent object keeps it";
    leg->Stop();
    world.Step(0.1f);
    EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
}

TEST(MultiFlight, PlayWithoutReferencePointsLogsTheErrorAndEndsOnItsFirstUpdate) {
    MultiFlightWorld world;
    AddPlainScene<CMultiFlight>(world);
    ASSERT_TRUE(world.Load());
    auto flight = world.Find<CMultiFlight>("Flight");
    flight->SetPosition(vec2{33, 44});
    projecttest::TriggerLog log;
    ASSERT_TRUE(log.Listen(flight, {"OnStart", "OnEnd"}));
    TestSupport::LogCapture capture;
    ASSERT_TRUE(flight->Play());
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, 'e');
    EXPECT_EQ(entries[0].message, "No reference points specified in CMultiFlight");
    EXPECT_EQ(entries[0].function, "zk::CMultiFlight::Play");
    EXPECT_EQ(entries[0].file, "Core/Source/Objects/MultiFlight");
    EXPECT_TRUE(flight->IsPlaying());
    EXPECT_EQ(log.Heard(), (Lines{"Flight.OnStart"}));
    flight.reset();
    world.Step(0.1f);
    EXPECT_EQ(log.Heard(), (Lines{"Flight.OnStart", "Flight.OnEnd"}));
    EXPECT_FALSE(world.Find<CMultiFlight>("Flight"));
    // Nothing was placed.
    EXPECT_EQ(world.Find<CWidget>("EndMark")->GetPosition(), (vec2{0, 0}));
}

// Each class's own fields in registration order, with their descriptions.
TEST(MultiFlightClasses, OwnFieldsInOrderWithTheirDescriptions) {
    struct SClassFields {
        ClassTypeInfoPtr type;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const std::string timeText = "Time after OnStart to call OnStartTime event";
    const SClassFields classes[] = {
        {CMultiFlight::GetStaticTypeInfo(),
         {{"Start Pos Markers", "Objects placed on first reference position"},
          {"End Pos Markers", "Objects placed on last reference position"},
          {"Dependent Objects", "Flight will not be destroyed if any of this object is playing"},
          {"Reference Icon Panel", "Holder of reference icon set from code"},
          {"Use local coordinates",
           "Set this if flight should be using local coordinates e.g. is placed on location rather than on HUD. <br "
           "/> Should be set for 'hint' flights."},
          {"Events.OnStart", ""},
          {"Events.OnEnd", ""}}},
        {CCurveMultiFlight::GetStaticTypeInfo(),
         {{"Movement Speed", "Movement speed in px/s"},
          {"Start Time", timeText},
          {"End Time", "Time before OnEnd to call OnEndTime event"},
          {"Events.OnStartTime", ""},
          {"Events.OnEndTime", ""}}},
        {CCurveCircleMultiFlight::GetStaticTypeInfo(),
         {{"Middle Circle Radius", "Radius of middle circles"},
          {"Last Circle Radius", "Radius of last circles"},
          {"Deviation Angle", "Deviation angle of lines between circles"},
          {"Tangent Multiplier", "Multiplier of tangents between circles"},
          {"Glow Time", timeText},
          {"Glow Delay", timeText},
          {"Mid Point FX Delay", timeText},
          {"Main FX", "Particle launched after OnStartTime"},
          {"Marker FX", "Particle to exchange Main Particle after entering marker"},
          {"Glow FX", "Particle faded in after reaching reference point"},
          {"Mid Point FX", "Particle launched after reaching not last reference point"}}},
        {CAnimationTemplate::GetStaticTypeInfo(),
         {{"Scenario", "Optional animation scenario."},
          {"End event source",
           "Reference to object whose end of animation should trigger ending of this animation. Optional when "
           "scenario is specified."},
          {"Hook", "Optional reference to object inside animation under which cloned animated object should be placed"},
          {"End flight", "Optional reference to flight which should have end position set by animation invoker"},
          {"Events.OnStart", ""},
          {"Anim Obj", ""}}},
        {CTransition::GetStaticTypeInfo(),
         {{"End event source",
           "Obligatory reference to object whose end of animation should trigger ending of this transition"},
          {"From Hook",
           "Optional reference to object inside animation under which cloned source object should be placed"},
          {"To Hook",
           "Optional reference to object inside animation under which cloned target object should be placed"},
          {"Events.OnStart", ""}}},
    };
    for (const SClassFields& c : classes) {
        ASSERT_TRUE(c.type);
        SCOPED_TRACE(c.type->GetName());
        std::vector<std::pair<std::string, std::string>> own;
        for (const FieldPtr& field : c.type->GetOwnFields())
            own.emplace_back(field->GetFullName(), field->GetDescription());
        EXPECT_EQ(own, c.fields);
    }
}

TEST(MultiFlightClasses, DefaultValues) {
    MultiFlightWorld world;
    world.Add<CCurveScenarioMultiFlight>("Scenario");
    world.Add<CCurveCircleMultiFlight>("Circle");
    world.Add<CMultiFlight>("Plain");
    ASSERT_TRUE(world.Load(true));
    struct SDefault {
        const char* object;
        const char* field;
        float value;
    };
    const SDefault defaults[] = {
        {"Scenario", "Movement Speed", 650.0f},
        {"Scenario", "Start Time", 0.0f},
        {"Scenario", "End Time", 0.0f},
        {"Scenario", "Exit Deviation Angle", 0.5f},
        {"Scenario", "Entry Deviation Angle", -0.5f},
        {"Scenario", "Tangent Multiplier", 1.3f},
        {"Scenario", "Reference Point Wait Duration", 0.5f},
        {"Circle", "Middle Circle Radius", 40.0f},
        {"Circle", "Last Circle Radius", 60.0f},
        {"Circle", "Deviation Angle", 0.5f},
        {"Circle", "Tangent Multiplier", 1.3f},
        {"Circle", "Glow Time", 0.5f},
        {"Circle", "Glow Delay", 0.0f},
        {"Circle", "Mid Point FX Delay", 0.0f},
    };
    for (const SDefault& d : defaults) {
        SCOPED_TRACE(std::string(d.object) + " " + d.field);
        const auto property = world.Find<CMultiFlight>(d.object)->FindProperty(d.field, "");
        ASSERT_TRUE(property);
        EXPECT_FLOAT_EQ(property->GetFloat(), d.value);
    }
    EXPECT_TRUE(world.Find<CMultiFlight>("Scenario")->FindProperty("Smooth Move", "")->GetBool());
    EXPECT_FALSE(world.Find<CMultiFlight>("Plain")->FindProperty("Use local coordinates", "")->GetBool());
    EXPECT_FALSE(world.Find<CMultiFlight>("Plain")->IsPlaying());
}

TEST(MultiFlightClasses, DefaultsSurviveTheWriterAndLoaderInBothForms) {
    for (const char* name : {"CMultiFlight", "CCurveMultiFlight", "CCurveScenarioMultiFlight",
                             "CCurveCircleMultiFlight", "CAnimationTemplate", "CTransition"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

}  // namespace
}  // namespace mftest

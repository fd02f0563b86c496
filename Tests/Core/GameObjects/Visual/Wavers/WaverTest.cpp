// Wavers on hierarchies written by the engine's writer and loaded back: the
// waving function against values computed here from the seeded random
// source, the change queue frame by frame, fast-forward, the edit clamps,
// and the one-time conversion of a rotation amplitude across two loads.

#include "Core/Source/GameObjects/Visual/Wavers.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace wavertest {
namespace {

using namespace zk;

template <class T>
std::shared_ptr<T> HeldAs(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

// The random phase the waver draws: 0..32767 as a fraction of a turn.
double PhaseFrom(int drawn) { return drawn / 32768.0 * 2.0 * 3.14159265; }

TEST(WaverWave, EvaluateMatchesTheFormulaAtFixedPhases) {
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    auto waver = HeldAs<CWaver>(map->CreateObject("CWaver", "Waver", map->GetRoot()));
    ASSERT_TRUE(waver);
    waver->SetWaveShape(2.0f, 0.5f, 1.0f, 0.25f, 1.0f / 1.75f, 0.125f);
    SRand(4711);
    const double p1 = PhaseFrom(Rand());
    const double p2 = PhaseFrom(Rand());
    SRand(4711);
    waver->OnLoad();
    EXPECT_NEAR(waver->GetFirstPhase(), p1, 1e-5);
    EXPECT_NEAR(waver->GetSecondPhase(), p2, 1e-5);
    const struct {
        float t;
        float amplitude;
    } cases[] = {{0.0f, 2.0f}, {0.125f, 2.0f}, {0.5f, 2.0f}, {0.75f, 1.0f}, {1.3f, 3.0f}, {-2.2f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const double angle = (0.25 + c.t) * 3.14159265 * 2.0;
        const double s = 0.5 * std::sin(0.5 * angle + p1) + std::sin(angle) + 0.25 * std::sin(0.33333 * angle + p2);
        EXPECT_NEAR(waver->Evaluate(c.t, c.amplitude), s / 1.75 * c.amplitude + 0.125, 2e-5);
    }
    map->Finalize();
}

TEST(WaverWave, EditsClampRandomizeAndRecomputeTheMultiplier) {
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    auto waver = HeldAs<CWaver2>(map->CreateObject("CWaver2", "Waver", map->GetRoot()));
    ASSERT_TRUE(waver);
    EXPECT_EQ(waver->GetAmplitudeMultiplier(), 0.0f) << "a new waver does not move until edited";
    const FieldPtr randomize = waver->GetClassTypeInfo()->FindField("Randomize");
    const FieldPtr amplitude = waver->GetClassTypeInfo()->FindField("Amplitude");
    ASSERT_TRUE(randomize && amplitude);
    const struct {
        float randomize;
        float stored;
    } cases[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.randomize);
        waver->SetWaveShape(1.0f, c.randomize, 1.0f, 0.0f, 0.0f, 0.0f);
        waver->OnPropertyChange(randomize);
        EXPECT_EQ(waver->GetRandomize(), c.stored);
        EXPECT_FLOAT_EQ(waver->GetAmplitudeMultiplier(), 1.0f / (c.stored * c.stored + c.stored + 1.0f));
    }
    waver->SetWaveShape(1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    waver->OnPropertyChange(amplitude);
    EXPECT_FLOAT_EQ(waver->GetAmplitudeMultiplier(), 1.0f / 3.0f);
    map->Finalize();
}

// A waver "Waver" driving one element "E" that names the 2D object "Lamp",
// written and loaded back.
struct SWaverMap {
    actiontest::ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CWaver> waver;
    std::shared_ptr<CHierarchyObject2D> lamp;

    explicit SWaverMap(const std::map<std::string, std::string>& fields, bool withElement = true) {
        auto lampObject = world.Add("CHierarchyObject2D", "Lamp");
        EXPECT_TRUE(world.Set(lampObject, "Transformation.Position", "10:20"));
        auto waverObject = world.Add("CWaver", "Waver");
        for (const auto& [name, text] : fields) EXPECT_TRUE(world.Set(waverObject, name, text)) << name;
        if (withElement) {
            auto list = world.Add("CHierarchyObject", "Objects", waverObject);
            auto element = world.Add("CWaverElement", "E", list);
            EXPECT_TRUE(world.Link(element, "Object", lampObject));
        }
        map = world.SaveAndLoad("waver.morlmap");
        EXPECT_TRUE(map);
        waver = world.FindAs<CWaver>("Waver");
        lamp = world.FindAs<CHierarchyObject2D>("Lamp");
    }
};

TEST(WaverQueue, AChangeWaitsItsDelayThenEasesOverItsDuration) {
    SWaverMap m({{"Amplitude", "2"}, {"Frequency", "1"}, {"Affect.X", "true"}});
    ASSERT_TRUE(m.waver && m.lamp);
    ASSERT_EQ(m.waver->GetElements().size(), 1u);
    m.waver->AddChange(4.0f, 3.0f, 10.0f, SWaverChange::kFrequency | SWaverChange::kAmplitude, 2.0f);
    float remaining = 100.0f;
    EXPECT_TRUE(m.waver->IsBusy(remaining));
    EXPECT_EQ(remaining, 2.0f) << "the delay is the queue's time";
    const struct {
        float at;
        float amplitude;
        float frequency;
        size_t queued;
    } rows[] = {{1.0f, 2.0f, 1.0f, 1}, {2.0f, 2.0f, 1.0f, 1}, {3.0f, 4.0f, 1.5f, 1},
                {4.0f, 6.0f, 2.0f, 1}, {5.0f, 8.0f, 2.5f, 1}, {6.0f, 10.0f, 3.0f, 0}};
    float now = 0.0f;
    for (const auto& row : rows) {
        while (now < row.at - 1e-4f) {
            m.map->Update(0.5f);
            now += 0.5f;
        }
        SCOPED_TRACE(row.at);
        EXPECT_NEAR(m.waver->GetAmplitude(), row.amplitude, 1e-4f);
        EXPECT_NEAR(m.waver->GetFrequency(), row.frequency, 1e-4f);
        EXPECT_EQ(m.waver->GetChanges().size(), row.queued);
    }
    remaining = 100.0f;
    EXPECT_FALSE(m.waver->IsBusy(remaining));
    EXPECT_EQ(remaining, 100.0f);
    // The element moved the lamp along x from its saved resting place.
    EXPECT_FLOAT_EQ(m.lamp->GetPosition().x, 10.0f + m.waver->GetLastOutput());
    EXPECT_EQ(m.lamp->GetPosition().y, 20.0f);
}

TEST(WaverQueue, FastForwardSetsTheTargetsAndEmptiesTheQueue) {
    SWaverMap m({{"Amplitude", "2"}, {"Frequency", "1"}, {"Affect.Y", "true"}});
    ASSERT_TRUE(m.waver);
    m.waver->AddChange(4.0f, 3.0f, 10.0f, SWaverChange::kAmplitude, 2.0f);
    m.waver->AddChange(1.0f, 5.0f, 0.0f, SWaverChange::kFrequency, 0.5f);
    m.map->Update(1.0f);
    ASSERT_EQ(m.waver->GetChanges().size(), 2u);
    m.waver->FastForward();
    EXPECT_TRUE(m.waver->GetChanges().empty());
    EXPECT_EQ(m.waver->GetAmplitude(), 10.0f);
    EXPECT_EQ(m.waver->GetFrequency(), 5.0f);
    float remaining = 100.0f;
    EXPECT_FALSE(m.waver->IsBusy(remaining));
}

TEST(WaverQueue, AnAutoChangeIsQueuedOnceOnLoadAndWithoutElementsTheQueueStands) {
    SWaverMap m({{"Amplitude", "1"},
                 {"Frequency", "2"},
                 {"Auto Change Time", "3"},
                 {"New Frequency", "4"},
                 {"New Amplitude", "5"}},
                false);
    ASSERT_TRUE(m.waver);
    ASSERT_EQ(m.waver->GetChanges().size(), 1u);
    const SWaverChange& change = m.waver->GetChanges()[0];
    EXPECT_EQ(change.Remaining, 3.0f);
    EXPECT_EQ(change.DelayOrDuration, 3.0f);
    EXPECT_EQ(change.Kind, SWaverChange::kFrequency | SWaverChange::kAmplitude);
    m.waver->OnLoad();
    EXPECT_EQ(m.waver->GetChanges().size(), 1u) << "only the first load queues it";
    for (int i = 0; i < 10; ++i) m.map->Update(1.0f);
    EXPECT_FLOAT_EQ(m.waver->GetWaveTime(), 20.0f) << "the wave time runs";
    EXPECT_EQ(m.waver->GetChanges().size(), 1u) << "but the queue waits for elements";
    EXPECT_EQ(m.waver->GetAmplitude(), 1.0f);
}

TEST(WaverElement, ARestStateSavedOnceSurvivesAMovedTargetAcrossASaveAndLoad) {
    SWaverMap m({{"Amplitude", "2"}, {"Frequency", "1"}, {"Affect.X", "true"}, {"Affect.Y", "true"}});
    ASSERT_TRUE(m.waver && m.lamp);
    auto element = m.world.FindAs<CWaverElement>("E");
    ASSERT_TRUE(element);
    EXPECT_TRUE(element->IsTargetSaved());
    EXPECT_EQ(element->GetSavedPos(), (vec2{10.0f, 20.0f}));
    // The scene data moves the lamp; the element keeps its first rest state.
    m.lamp->SetPosition(vec2{50.0f, 60.0f});
    ASSERT_TRUE(m.world.Loaded()->Save("moved.morlmap", m.world.Game()));
    std::shared_ptr<CHierarchy> again = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(again->Load(m.world.Game() + "/moved.morlmap", true));
    auto reloaded = projecttest::FindAs<CWaverElement>(again, "E");
    auto lamp = projecttest::FindAs<CHierarchyObject2D>(again, "Lamp");
    auto waver = projecttest::FindAs<CWaver>(again, "Waver");
    ASSERT_TRUE(reloaded && lamp && waver);
    EXPECT_EQ(reloaded->GetSavedPos(), (vec2{10.0f, 20.0f}));
    EXPECT_EQ(lamp->GetPosition(), (vec2{50.0f, 60.0f}));
    again->Update(0.1f);
    EXPECT_FLOAT_EQ(lamp->GetPosition().x, 10.0f + waver->GetLastOutput());
    EXPECT_FLOAT_EQ(lamp->GetPosition().y, 20.0f + waver->GetLastOutput());
    again->Finalize();
}

TEST(WaverElement, ElementsThatNoLongerExistLetTheQueueRunAndMoveNothing) {
    SWaverMap m({{"Amplitude", "2"}, {"Frequency", "1"}, {"Affect.X", "true"}});
    ASSERT_TRUE(m.waver && m.lamp);
    auto element = m.world.FindAs<CWaverElement>("E");
    ASSERT_TRUE(element);
    m.waver->AddChange(1.0f, 2.0f, 4.0f, SWaverChange::kAmplitude, 0.0f);
    m.map->DestroyObject(element->GetObjectSelf());
    element.reset();
    ASSERT_EQ(m.waver->GetElements().size(), 1u);
    EXPECT_TRUE(m.waver->GetElements()[0].expired());
    m.map->Update(0.5f);
    m.map->Update(0.5f);
    EXPECT_EQ(m.lamp->GetPosition(), (vec2{10.0f, 20.0f})) << "no element is left to move it";
    EXPECT_NEAR(m.waver->GetAmplitude(), 3.0f, 1e-5f) << "the queue still runs";
}

TEST(WaverRotation, TheRadianAmplitudeIsConvertedOnceAcrossTwoLoads) {
    actiontest::ActionWorld world;
    auto waverObject = world.Add("CWaver", "Waver");
    ASSERT_TRUE(world.Set(waverObject, "Amplitude", "0.5"));
    ASSERT_TRUE(world.Set(waverObject, "Affect.Rotation", "true"));
    // Data made before the conversion existed: the bit is clear.
    auto built = HeldAs<CWaver>(waverObject);
    ASSERT_TRUE(built);
    built->SetBoolFields(built->GetBoolFields() & ~CWaverBase::kRotationFixedBit);
    ASSERT_TRUE(world.SaveAndLoad("first.morlmap"));
    auto first = world.FindAs<CWaver>("Waver");
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->GetAmplitude(), 0.5f / 3.14f * 180.0f);
    EXPECT_TRUE(first->IsRotationFixed());

    // The loaded map saved again and read back keeps the degrees.
    const std::string second = world.Game() + "/second.morlmap";
    ASSERT_TRUE(world.Loaded()->Save("second.morlmap", world.Game()));
    std::shared_ptr<CHierarchy> again = CMorl::Morl()->CreateHierarchy(false, false);
    ASSERT_TRUE(again->Load(second, true));
    auto reloaded = projecttest::FindAs<CWaver>(again, "Waver");
    ASSERT_TRUE(reloaded);
    // The text form rounds; a second conversion would give about 1642.
    EXPECT_NEAR(reloaded->GetAmplitude(), 0.5f / 3.14f * 180.0f, 1e-3f);
    again->Finalize();
}

TEST(WaverRotation, WithAnotherPropertyAffectedNothingIsConverted) {
    actiontest::ActionWorld other;
    auto mixed = other.Add("CWaver", "Waver");
    ASSERT_TRUE(other.Set(mixed, "Amplitude", "0.5"));
    ASSERT_TRUE(other.Set(mixed, "Affect.Rotation", "true"));
    ASSERT_TRUE(other.Set(mixed, "Affect.X", "true"));
    auto mixedHeld = HeldAs<CWaver>(mixed);
    mixedHeld->SetBoolFields(mixedHeld->GetBoolFields() & ~CWaverBase::kRotationFixedBit);
    ASSERT_TRUE(other.SaveAndLoad("mixed.morlmap"));
    EXPECT_FLOAT_EQ(other.FindAs<CWaver>("Waver")->GetAmplitude(), 0.5f);
}

TEST(WaverTwo, CapturesRestStatesAndReturnsTargetsOnFastForward) {
    actiontest::ActionWorld world;
    auto lamp = world.Add("CHierarchyObject2D", "Lamp");
    ASSERT_TRUE(world.Set(lamp, "Width", "40"));
    auto waverObject = world.Add("CWaver2", "Waver");
    ASSERT_TRUE(world.Set(waverObject, "Amplitude", "3"));
    ASSERT_TRUE(world.Set(waverObject, "Frequency", "0.5"));
    ASSERT_TRUE(world.Set(waverObject, "Affect.Width", "true"));
    ASSERT_TRUE(world.SaveAndLoad("waver2.morlmap"));
    auto waver = world.FindAs<CWaver2>("Waver");
    auto target = world.FindAs<CHierarchyObject2D>("Lamp");
    ASSERT_TRUE(waver && target);
    waver->GetObjectsList().push_back(reference_ptr<CHierarchyObject2D>());
    waver->GetObjectsList().back() = std::static_pointer_cast<CRttiClass>(target);
    waver->OnLoad();
    ASSERT_EQ(waver->GetRestStates().size(), 1u);
    EXPECT_EQ(waver->GetRestStates()[0].Width, 40.0f);
    world.Loaded()->Update(0.3f);
    EXPECT_TRUE(waver->IsApplied());
    EXPECT_FLOAT_EQ(target->GetWidth(), 40.0f + waver->GetLastOutput());
    float remaining = 100.0f;
    EXPECT_TRUE(waver->IsBusy(remaining)) << "an applied waver holds up the game";
    waver->FastForward();
    EXPECT_FALSE(waver->IsApplied());
    EXPECT_EQ(target->GetWidth(), 40.0f);
}

}  // namespace
}  // namespace wavertest

namespace wavertest {
namespace {

// Every visual class of this family and its neighbours through the registry:
// created by name, written (map file and binary twin), read back unchanged.
// CWaver is not among them: its load marks "Rotation Fixed" on purpose (the
// rotation tests above follow it across two loads).
TEST(VisualClassRoundTrip, EveryFieldComesBackAsTheConstructorLeftIt) {
    for (const char* name : {"CWaver2", "CWaverElement", "CWaverBase", "CClipWindow", "CClipWindow2", "CClipWindow3",
                             "CBlurGenerator", "CSuddenZoom", "CMovablePanel"})
        actiontest::ExpectClassRoundTrip(name);
}

}  // namespace
}  // namespace wavertest

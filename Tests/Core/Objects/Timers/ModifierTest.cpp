// Property modifiers driving fields of real 2D objects: made by the scene
// graph (CreateModifier) or loaded with their map, started directly or
// through their bound methods, run frame by frame, fast-forwarded; the
// rotate and scale animations built on them; and a scene-graph timer that
// calls a real reflected function.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Modifier.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Objects/Timers/TimerTestObjects.h"
#include "Tests/Core/Objects/Timers/TimerWorld.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace timerstest {
namespace {

using namespace zk;
using Journal = std::vector<std::string>;

void ExpectVec2(const vec2& actual, const vec2& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
}

// A map with the dial "Dial" (rotation 0, scale 1, caption "dial", white);
// the probe "Probe" is made in the loaded map.
struct SDialMap {
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CTimerDial> dial;
    std::shared_ptr<CTimerProbe> probe;
};

SDialMap LoadDial(TimerWorld& world, bool editor = false) {
    world.Make("CTimerDial", "Dial");
    SDialMap loaded;
    loaded.map = world.Load(EMapForm::Xml, editor);
    loaded.dial = Find<CTimerDial>(loaded.map, "Dial");
    loaded.probe = As<CTimerProbe>(loaded.map->CreateObject("CTimerProbe", "Probe", loaded.map->GetRoot()));
    EXPECT_TRUE(loaded.dial && loaded.probe);
    return loaded;
}

std::shared_ptr<CModifier> Drive(SDialMap& loaded, const std::string& field, const std::string& group,
                                 const vec2& start, const vec2& end, float duration) {
    std::shared_ptr<CModifier> modifier = loaded.dial->CreateModifier("drive", duration);
    EXPECT_TRUE(modifier);
    if (!modifier) return modifier;
    EXPECT_TRUE(loaded.probe->Listen(*modifier));
    modifier->SetTarget(loaded.dial->GetSelf(), field, group);
    modifier->SetStartValue(start);
    modifier->SetEndValue(end);
    return modifier;
}

TEST(Modifier, DrivesAFloatFieldFromItsStartToItsEndValue) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    std::shared_ptr<CModifier> modifier = Drive(loaded, "Rotation", "Transformation", {2, 9}, {4, 9}, 1.0f);
    ASSERT_TRUE(modifier);
    modifier->StartTimer();
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 2.0f) << "the start value applies at once";
    world.Frame(loaded.map, 0.25f);
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 2.5f);
    world.Frames(loaded.map, 0.25f, 2);
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 3.5f);
    world.Frame(loaded.map, 0.25f);
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 4.0f);
    // A modifier reports through the property, not through "OnUpdated".
    EXPECT_EQ(loaded.probe->journal, (Journal{"OnStart", "OnTimer"}));
    EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty()) << "removed after the frame it ran out in";
}

struct SModifierCase {
    const char* what;
    const char* field;
    const char* group;
    vec2 start;
    vec2 end;
    std::vector<float> frames;
};

TEST(Modifier, WritesFloatAndVec2FieldsClampedAndLeavesOtherKindsAlone) {
    const SModifierCase cases[] = {
        {"vec2 halfway", "Position", "Transformation", {0, 0}, {10, 20}, {0.5f}},
        {"vec2 overshoot", "Scale", "Transformation", {1, 1}, {3, 5}, {1.7f}},
        {"float overshoot", "Rotation", "Transformation", {1, 0}, {2, 0}, {0.6f, 0.9f}},
        {"text field", "Caption", "", {1, 1}, {2, 2}, {0.5f, 0.5f}},
        {"colour field", "Color", "", {0, 0}, {1, 1}, {0.5f, 0.5f}},
        {"no such field", "Nothing", "", {0, 0}, {1, 1}, {0.5f, 0.5f}},
        {"wrong group", "Rotation", "", {5, 5}, {6, 6}, {0.5f, 0.5f}},
    };
    for (const SModifierCase& c : cases) {
        SCOPED_TRACE(c.what);
        TimerWorld world;
        SDialMap loaded = LoadDial(world);
        std::shared_ptr<CModifier> modifier = Drive(loaded, c.field, c.group, c.start, c.end, 1.0f);
        ASSERT_TRUE(modifier);
        modifier->StartTimer();
        float elapsed = 0.0f;
        for (float step : c.frames) {
            world.Frame(loaded.map, step);
            elapsed += step;
        }
        const float t = std::min(elapsed, 1.0f);
        const vec2 expected{c.start.x + (c.end.x - c.start.x) * t, c.start.y + (c.end.y - c.start.y) * t};
        const std::string field = c.field;
        if (field == "Position") ExpectVec2(loaded.dial->GetPosition(), expected);
        if (field == "Scale") ExpectVec2(loaded.dial->GetScale(), expected);
        if (field == "Rotation" && *c.group) EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), expected.x);
        if (field == "Rotation" && !*c.group) EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 0.0f);
        if (field == "Caption") EXPECT_EQ(loaded.dial->m_Caption, "dial");
        if (field == "Color") EXPECT_EQ(loaded.dial->GetColor(), color());
        EXPECT_EQ(loaded.probe->Count("OnTimer"), elapsed >= 1.0f ? 1 : 0);
    }
}

// Every value written stays between the start and the end value: the frame
// that overshoots writes the end, and a run lengthened by "Interval Var"
// holds the start until its remaining time is within the interval.
TEST(Modifier, EveryWrittenValueIsClampedToTheRun) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    std::shared_ptr<CModifier> overshoot = Drive(loaded, "Rotation", "Transformation", {1, 0}, {2, 0}, 1.0f);
    ASSERT_TRUE(overshoot);
    overshoot->StartTimer();
    world.Frame(loaded.map, 0.5f);
    world.Frame(loaded.map, 1.5f);
    // (A write of the value the field holds is not reported.)
    EXPECT_EQ(loaded.dial->rotations, (std::vector<float>{1.0f, 1.5f, 2.0f}));

    loaded.dial->rotations.clear();
    std::shared_ptr<CModifier> lengthened = Drive(loaded, "Rotation", "Transformation", {1, 0}, {2, 0}, 1.0f);
    ASSERT_TRUE(lengthened && lengthened->FindProperty("Interval Var", "")->SetFloat(1.0f));
    SRand(90001);
    lengthened->StartTimer();
    ASSERT_GT(lengthened->GetTimeLeft(), 1.25f);
    world.Frame(loaded.map, 0.125f);
    EXPECT_EQ(loaded.dial->rotations, std::vector<float>{1.0f});
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 1.0f);
}

TEST(Modifier, AnEmptyOrVanishedTargetRunsAndFiresWritingNothing) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    std::shared_ptr<CModifier> empty = loaded.dial->CreateModifier("empty", 1.0f);
    ASSERT_TRUE(empty && loaded.probe->Listen(*empty));
    empty->SetTarget(nullptr, "Rotation", "Transformation");
    empty->SetEndValue(5.0f);
    empty->StartTimer();

    auto gone = As<CTimerDial>(loaded.map->CreateObject("CTimerDial", "Gone", loaded.map->GetRoot()));
    std::shared_ptr<CModifier> orphan = loaded.dial->CreateModifier("orphan", 1.0f);
    ASSERT_TRUE(orphan && loaded.probe->Listen(*orphan));
    orphan->SetTarget(gone->GetSelf(), "Rotation", "Transformation");
    orphan->SetEndValue(5.0f);
    orphan->StartTimer();
    loaded.map->DestroyObject(gone->GetObjectSelf());
    gone.reset();

    world.Frames(loaded.map, 0.5f, 2);
    EXPECT_EQ(loaded.probe->Count("OnTimer"), 2);
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 0.0f);
}

TEST(Modifier, FastForwardWritesTheEndValueFiresAndRemovesIt) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    std::shared_ptr<CModifier> modifier = Drive(loaded, "Rotation", "Transformation", {2, 9}, {4, 9}, 1.0f);
    ASSERT_TRUE(modifier);
    modifier->StartTimer();
    world.Frame(loaded.map, 0.25f);
    loaded.probe->Clear();
    float left = 0.0f;
    EXPECT_TRUE(modifier->IsBusy(left));
    modifier->FastForward();
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 4.0f);
    EXPECT_EQ(loaded.probe->journal, Journal{"OnTimer"});
    EXPECT_FALSE(modifier->IsActive());
    world.Project().Update(0.0f);
    EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty());
}

void SetVec2(const HierarchyObjectPtr& object, const char* field, const vec2& value) {
    CHierarchyObject* object2 = CHierarchyObject::From(object);
    std::shared_ptr<CRttiClass> held = object2 ? object2->GetSelf() : nullptr;
    std::shared_ptr<IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    ASSERT_TRUE(property && property->SetVec2(value)) << field;
}

// A running modifier saved with its map, and two call actions that reach its
// bound methods, which run the modifier's own start.
TEST(Modifier, ALoadedModifierFindsItsTargetAndItsBoundMethodsRunItsOwnStart) {
    for (EMapForm form : {EMapForm::Xml, EMapForm::Binary}) {
        SCOPED_TRACE(form == EMapForm::Xml ? "XML" : "binary");
        TimerWorld world;
        HierarchyObjectPtr dial = world.Make("CTimerDial", "Dial");
        HierarchyObjectPtr spin = world.Make("CModifier", "Timers_spin", dial);
        world.Refer(spin, "Target", dial);
        SetVec2(spin, "Start value", {2, 0});
        SetVec2(spin, "End value", {4, 0});
        world.Set(spin, "Prop name", "Rotation");
        world.Set(spin, "Prop group", "Transformation");
        world.Set(spin, "Timer", "1");
        world.Store(spin, "Active", "true");
        world.Store(spin, "Auto Delete", "true");
        for (const char* method : {"StartTimer", "StopTimer"}) {
            HierarchyObjectPtr call = world.Make("CCallFunctionAction", std::string("Call") + method);
            world.Refer(call, "Object", spin);
            world.Store(call, "Function", method);
        }
        std::shared_ptr<CHierarchy> map = world.Load(form);
        auto loadedDial = Find<CTimerDial>(map, "Dial");
        auto modifier = Find<CModifier>(map, "Timers_spin");
        ASSERT_TRUE(loadedDial && modifier);
        EXPECT_EQ(modifier->GetTarget(), loadedDial);
        ExpectVec2(modifier->GetEndValue(), {4, 0});
        world.Frame(map, 0.5f);
        EXPECT_FLOAT_EQ(loadedDial->GetRotation(), 3.0f);

        ASSERT_TRUE(Find<CActionLogic>(map, "CallStartTimer")->FireAction());
        EXPECT_FLOAT_EQ(loadedDial->GetRotation(), 2.0f) << "the modifier's start applied the start value";
        EXPECT_FLOAT_EQ(modifier->GetTimeLeft(), 1.0f);
        ASSERT_TRUE(Find<CActionLogic>(map, "CallStopTimer")->FireAction());
        EXPECT_FALSE(modifier->IsActive());
        world.Frame(map, 2.0f);
        EXPECT_FLOAT_EQ(loadedDial->GetRotation(), 2.0f);
    }
}

// The wrap of the rotate animation, as written: w(x) = frac((x + pi) / 2pi) x
// 2pi - pi, start = w(current), end = start + w(w(target) - start).
float WrappedForTest(float angle) {
    const float turns = (angle + 3.1415927f) / 6.2831855f;
    return (turns - std::floor(turns)) * 6.2831855f - 3.1415927f;
}

struct SRotateCase {
    float from;
    float to;
    float roughEnd;
};

TEST(Object2DAnimations, RotateToTurnsTheShortWayRound) {
    const SRotateCase cases[] = {
        {3.0f, -3.0f, 3.2832f}, {-3.0f, 3.0f, -3.2832f},  {0.0f, 1.0f, 1.0f},
        {0.0f, 7.0f, 0.7168f},  {1.0f, 7.2831855f, 1.0f}, {0.5f, -2.5f, -2.5f},
    };
    for (const SRotateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        TimerWorld world;
        SDialMap loaded = LoadDial(world);
        loaded.dial->SetRotation(c.from);
        loaded.dial->RotateTo(c.to, 1.0f);
        auto modifier = As<CModifier>(loaded.dial->FindChild("Timers_rotator"));
        ASSERT_TRUE(modifier);
        const float start = WrappedForTest(c.from);
        const float end = start + WrappedForTest(WrappedForTest(c.to) - start);
        EXPECT_FLOAT_EQ(modifier->GetStartValue().x, start);
        EXPECT_FLOAT_EQ(modifier->GetEndValue().x, end);
        EXPECT_NEAR(end, c.roughEnd, 1e-4);
        EXPECT_EQ(modifier->GetPropName(), "Rotation");
        EXPECT_EQ(modifier->GetPropGroup(), "Transformation");
        EXPECT_FLOAT_EQ(modifier->GetInterval(), 1.0f);
        EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), start);
        world.Frame(loaded.map, 0.5f);
        EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), start + (end - start) * 0.5f);
        world.Frame(loaded.map, 0.5f);
        EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), end);
        EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty());
    }
}

TEST(Object2DAnimations, RotateToWithoutATimeRunsOneMillisecondAndANewOneReplacesIt) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    loaded.dial->RotateTo(1.0f, 5.0f);
    world.Frame(loaded.map, 1.0f);
    loaded.dial->RotateTo(-1.0f, 0.0f);
    // The first is stopped and handed over; the second has the numbered name
    // while the first is still there.
    EXPECT_EQ(ChildNamesOf(*loaded.dial), (Journal{"Timers_rotator", "Timers_rotator_1"}));
    auto first = As<CModifier>(loaded.dial->FindChild("Timers_rotator"));
    auto second = As<CModifier>(loaded.dial->FindChild("Timers_rotator_1"));
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FLOAT_EQ(second->GetInterval(), 0.001f);
    world.Project().Update(0.0f);
    EXPECT_EQ(ChildNamesOf(*loaded.dial), Journal{"Timers_rotator_1"});
    world.Frame(loaded.map, 0.001f);
    EXPECT_NEAR(loaded.dial->GetRotation(), -1.0f, 1e-6);
    EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty());
}

TEST(Object2DAnimations, ScaleToMovesBothComponentsWithoutWrapping) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    loaded.dial->SetScale({1, 1});
    loaded.dial->ScaleTo({2, 7}, 1.0f);
    auto modifier = As<CModifier>(loaded.dial->FindChild("Timers_scaler"));
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->GetPropName(), "Scale");
    EXPECT_EQ(modifier->GetPropGroup(), "Transformation");
    world.Frame(loaded.map, 0.5f);
    ExpectVec2(loaded.dial->GetScale(), {1.5f, 4.0f});
    world.Frame(loaded.map, 0.5f);
    ExpectVec2(loaded.dial->GetScale(), {2.0f, 7.0f});
    EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty());
}

TEST(Object2DAnimations, InAnEditorHierarchyRotateAndScaleDoNothing) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world, true);
    loaded.dial->RotateTo(2.0f, 1.0f);
    loaded.dial->ScaleTo({3, 3}, 1.0f);
    EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty());
    EXPECT_FLOAT_EQ(loaded.dial->GetRotation(), 0.0f);
    ExpectVec2(loaded.dial->GetScale(), {1, 1});
}

// The scene graph's timer calls a real function of the engine's 2D object:
// "Hide" when the time is up; and a progress function of another object on
// every step.
TEST(SceneGraphTimers, ATimerCallsAReflectedFunctionOfTheObject) {
    TimerWorld world;
    SDialMap loaded = LoadDial(world);
    ASSERT_TRUE(loaded.dial->IsVisibleLocal());
    ASSERT_TRUE(loaded.dial->SetTimer("hide", "Hide", 0.5f, true, false, false));
    ASSERT_TRUE(loaded.dial->DoSetTimer("watch", loaded.probe->GetSelf(), "Updated", 0.5f, true, true, false));
    world.Frame(loaded.map, 0.25f);
    EXPECT_TRUE(loaded.dial->IsVisibleLocal());
    world.Frame(loaded.map, 0.25f);
    EXPECT_FALSE(loaded.dial->IsVisibleLocal());
    EXPECT_EQ(loaded.probe->progress, (std::vector<float>{0.5f, 1.0f, 1.0f}));
    EXPECT_TRUE(ChildNamesOf(*loaded.dial).empty());
}

}  // namespace
}  // namespace timerstest

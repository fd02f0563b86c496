// Keyed value actions on a real 2D object: each action sits under a track
// naming the object's property, the hierarchy is saved by the engine's
// writer (map or binary twin) and loaded back, and the loaded actions run
// through real hierarchy updates.

#include "Core/Source/GameObjects/Actions/ReflectedMethodCall.h"
#include "Core/Source/Objects/QuaternionBlend.h"
#include "Tests/Core/Objects/Elements/ElementsTestClasses.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace elementstest {
namespace {

// The scene and its actions, found again by name after each reload.
class KeyedActionTest : public ::testing::TestWithParam<const char*> {
protected:
    template <class A>
    std::shared_ptr<A> AddAction(const char* className, const std::string& name, const std::string& property,
                                 float duration, float offset = 0.0f) {
        std::shared_ptr<CTrack> track = scene.AddTrack(name + "Track", property);
        auto action = scene.Add<A>(className, name, track->GetObjectSelf());
        FieldOf(action, "Duration")->SetFloat(duration);
        FieldOf(action, "Time Offset")->SetFloat(offset);
        scene.Listen(action);
        return action;
    }
    // Saves, reloads and finds the action again.
    template <class A>
    std::shared_ptr<A> Reload(const std::string& name) {
        scene.SaveAndReload(GetParam(), folder);
        HierarchyObjectPtr track = scene.hierarchy->GetRoot()->FindChild(name + "Track");
        HierarchyObjectPtr action = track ? track->FindChild(name) : HierarchyObjectPtr();
        return action ? rtti_pointer_cast<A>(CHierarchyObject::From(action)->GetSelf()) : std::shared_ptr<A>();
    }

    ZarnelTest::TempFolder folder;
    SElementsScene scene;
};

TEST_P(KeyedActionTest, RelativeMoveEndsAtTheStartPlusTheOffset) {
    scene.target->SetPosition(vec2{5, 5});
    auto move = AddAction<CActionVec2>("CActionVec2", "Move", "Transformation.Position", 1.0f);
    FieldOf(move, "Position")->SetVec2(vec2{10, 0});
    FieldOf(move, "Relative Move")->SetBool(true);
    move = Reload<CActionVec2>("Move");
    ASSERT_TRUE(move);
    ASSERT_TRUE(move->Start());
    EXPECT_EQ(move->GetTargetName(), "Position");
    scene.Step(0.5f);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{10, 5}));
    scene.Step(0.5f);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{15, 5}));
    EXPECT_EQ(FieldOf(move, "Position")->GetVec2(), (vec2{15, 5}));
    EXPECT_FALSE(move->IsPlaying());
    EXPECT_EQ(scene.target->m_Finished, 1);
}

TEST_P(KeyedActionTest, SineMoveEasesOut) {
    auto move = AddAction<CActionVec2Sin>("CActionVec2Sin", "Ease", "Transformation.Position", 2.0f);
    FieldOf(move, "Position")->SetVec2(vec2{100, -40});
    move = Reload<CActionVec2Sin>("Ease");
    ASSERT_TRUE(move && move->Start());
    scene.Step(1.0f);
    const vec2 at = scene.target->GetPosition();
    EXPECT_FLOAT_EQ(at.x, 70.710678f);
    EXPECT_FLOAT_EQ(at.y, -28.284271f);
    scene.Step(1.0f);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{100, -40}));
}

TEST_P(KeyedActionTest, BoolActionSwitchesFromHalfItsDuration) {
    auto flag = AddAction<CActionBool>("CActionBool", "Light", "Lit", 1.0f);
    FieldOf(flag, "State")->SetBool(true);
    auto counter = AddAction<CActionBool>("CActionBool", "Counter", "Count", 1.0f);
    FieldOf(counter, "State")->SetBool(true);
    flag = Reload<CActionBool>("Light");
    ASSERT_TRUE(flag && flag->Start());
    HierarchyObjectPtr counterObject = scene.hierarchy->GetRoot()->FindChild("CounterTrack")->FindChild("Counter");
    counter = rtti_pointer_cast<CActionBool>(CHierarchyObject::From(counterObject)->GetSelf());
    ASSERT_TRUE(counter && counter->Start());  // integer targets are accepted
    const int changesBefore = scene.target->m_Changes;
    scene.Step(0.25f);
    EXPECT_FALSE(scene.target->m_Lit);
    EXPECT_EQ(scene.target->m_Changes, changesBefore);  // nothing written before half way
    scene.Step(0.25f);
    EXPECT_TRUE(scene.target->m_Lit);
    EXPECT_EQ(scene.target->m_Count, 1);
    // From half way on, every update writes the state again.
    scene.target->m_Lit = false;
    scene.Step(0.25f);
    EXPECT_TRUE(scene.target->m_Lit);
    scene.target->m_Lit = false;
    scene.Step(0.25f);
    EXPECT_TRUE(scene.target->m_Lit);
    EXPECT_EQ(scene.target->m_Finished, 2);
}

TEST_P(KeyedActionTest, FinishedFiresOnceThroughPauseAndResume) {
    auto fade = AddAction<CActionFloat>("CActionFloat", "Fade", "Width", 1.0f);
    FieldOf(fade, "Position")->SetFloat(10.0f);
    fade = Reload<CActionFloat>("Fade");
    ASSERT_TRUE(fade && fade->Start());
    scene.Step(0.5f);
    EXPECT_FLOAT_EQ(scene.target->GetWidth(), 5.0f);
    fade->Pause(true);
    scene.Step(1.0f);  // paused: time and value stand still
    EXPECT_FLOAT_EQ(fade->GetPlayingTime(), 0.5f);
    EXPECT_FLOAT_EQ(scene.target->GetWidth(), 5.0f);
    fade->Pause(false);
    EXPECT_TRUE(fade->IsPlaying());
    scene.Step(0.75f);
    EXPECT_EQ(scene.target->GetWidth(), 10.0f);
    EXPECT_EQ(scene.target->m_Finished, 1);
    // Resuming a finished action leaves it finished.
    fade->Pause(false);
    EXPECT_FALSE(fade->IsPlaying());
    scene.target->SetWidth(3.0f);
    scene.Step(1.0f);
    EXPECT_EQ(scene.target->GetWidth(), 3.0f);
    EXPECT_EQ(scene.target->m_Finished, 1);
    EXPECT_FLOAT_EQ(fade->GetPlayingTime(), 1.25f);  // the time stays past the end
}

TEST_P(KeyedActionTest, GameSavedMidActionResumesFromThePropertyAtLoad) {
    auto grow = AddAction<CActionFloat>("CActionFloat", "Grow", "Width", 1.0f);
    FieldOf(grow, "Position")->SetFloat(10.0f);
    ASSERT_TRUE(grow->Start());
    scene.Step(0.5f);
    ASSERT_FLOAT_EQ(scene.target->GetWidth(), 5.0f);
    grow = Reload<CActionFloat>("Grow");
    ASSERT_TRUE(grow);
    EXPECT_TRUE(grow->IsPlaying());
    EXPECT_FLOAT_EQ(grow->GetPlayingTime(), 0.5f);
    EXPECT_FALSE(FieldOf(grow, "Initialized")->GetBool());
    // From 5 (the value at load) to 10: at 0.75 s, 8.75 (7.5 had it kept 0).
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(scene.target->GetWidth(), 8.75f);
    EXPECT_FLOAT_EQ(FieldOf(grow, "StartPosition")->GetFloat(), 5.0f);
    scene.Step(0.25f);
    EXPECT_EQ(scene.target->GetWidth(), 10.0f);
    EXPECT_EQ(scene.target->m_Finished, 1);
}

TEST_P(KeyedActionTest, ActionsWithoutAPropertyToDriveDoNotStart) {
    auto nowhere = AddAction<CActionFloat>("CActionFloat", "Nowhere", "Transformation.Nothing", 1.0f);
    auto unnamed = AddAction<CActionFloat>("CActionFloat", "Unnamed", "", 1.0f);
    auto loose = scene.Add<CActionFloat>("CActionFloat", "Loose", scene.hierarchy->GetRoot());
    // A playing action whose property is renamed away before the save.
    auto renamed = AddAction<CActionFloat>("CActionFloat", "Renamed", "Width", 1.0f);
    ASSERT_TRUE(renamed->Start());
    FieldOf(renamed->GetTrack(), "Property")->SetString("Widths");
    EXPECT_FALSE(loose->Start());
    EXPECT_FALSE(loose->GetTrack());
    scene.SaveAndReload(GetParam(), folder);
    for (const char* name : {"Nowhere", "Unnamed", "Renamed"}) {
        SCOPED_TRACE(name);
        HierarchyObjectPtr track = scene.hierarchy->GetRoot()->FindChild(std::string(name) + "Track");
        auto action = rtti_pointer_cast<CAction>(CHierarchyObject::From(track->FindChild(name))->GetSelf());
        ASSERT_TRUE(action);
        EXPECT_FALSE(action->IsPlaying());  // "Renamed": stopped by its load
        EXPECT_FALSE(action->Start());
        EXPECT_FALSE(action->IsPlaying());
        EXPECT_EQ(action->GetTargetName(), "");
        EXPECT_TRUE(action->GetTrack());
    }
    const float width = scene.target->GetWidth();
    scene.Step(2.0f);
    EXPECT_EQ(scene.target->GetWidth(), width);
    EXPECT_EQ(scene.target->m_Finished, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, KeyedActionTest, ::testing::Values("map", "twin"));

// The cases below run on a hierarchy built in memory: quaternion fields
// have no stored form, and the timing cases need no file.
class KeyedActionRun : public ::testing::Test {
protected:
    template <class A>
    std::shared_ptr<A> AddAction(const char* className, const std::string& property, float duration,
                                 float offset = 0.0f) {
        std::shared_ptr<CTrack> track = scene.AddTrack(std::string(className) + "Track", property);
        auto action = scene.Add<A>(className, className, track->GetObjectSelf());
        action->SetDuration(duration);
        action->SetTimeOffset(offset);
        scene.Listen(action);
        return action;
    }
    SElementsScene scene;
};

TEST_F(KeyedActionRun, RegistersItsFieldsWithTheirDefaults) {
    auto action = AddAction<CActionColor>("CActionColor", "Color", 0.0f);
    EXPECT_TRUE(action->IsAction());
    EXPECT_FALSE(action->IsKey());
    EXPECT_EQ(FieldOf(action, "Duration")->GetDescription(), "Duration of the action.");
    EXPECT_EQ(FieldOf(action, "Time Offset")->GetDescription(),
              "Delay of the action in relation to the start of the scenario.");
    EXPECT_TRUE(FieldOf(action, "Time Offset")->HasFlags(kFieldMarked));
    EXPECT_TRUE(FieldOf(action, "Playing Time")->HasFlags(kFieldFlag1));
    EXPECT_TRUE(FieldOf(action, "Playing")->HasFlags(kFieldFlag1));
    EXPECT_FALSE(FieldOf(action, "Playing")->GetBool());
    EXPECT_EQ(FieldOf(action, "Color")->GetColor(), (color{1, 1, 1, 1}));
    EXPECT_EQ(FieldOf(action, "Start Color")->GetFlags() & 0xC01u, 0xC01u);
    EXPECT_EQ(FieldOf(action, "Initialized")->GetFlags() & 0xC01u, 0xC01u);
    EXPECT_TRUE(action->FindTrigger(std::string("OnFinished")));
    auto move = AddAction<CActionVec2>("CActionVec2", "Transformation.Position", 0.0f);
    const char* expectedOrder[] = {"Position", "Relative Move", "StartPosition", "Initialized"};
    const ClassTypeInfoPtr type = CActionVec2::GetStaticTypeInfo();
    int found = 0;
    for (int32_t i = 0; i < move->GetPropertyCount(); ++i) {
        std::shared_ptr<IProperty> property = move->GetProperty(i);
        if (property->GetField()->GetOwner() != type) continue;
        ASSERT_LT(found, 4);
        EXPECT_EQ(property->GetName(), expectedOrder[found++]);
    }
    EXPECT_EQ(found, 4);
    EXPECT_TRUE(move->FindFunction("ResetInitState"));
    auto quaternionAction = AddAction<CActionQuaternion>("CActionQuaternion", "Turn", 0.0f);
    EXPECT_EQ(FieldOf(quaternionAction, "Rotation")->GetDescription(),
              "Target rotation in degrees to be set by the action.");
}

TEST_F(KeyedActionRun, ZeroDurationFinishesInTheFirstUpdate) {
    auto now = AddAction<CActionFloat>("CActionFloat", "Width", 0.0f);
    now->SetTarget(7.0f);
    ASSERT_TRUE(now->Start());
    scene.Step(0.016f);
    EXPECT_EQ(scene.target->GetWidth(), 7.0f);
    EXPECT_EQ(scene.target->m_Finished, 1);
    EXPECT_FALSE(now->IsPlaying());
}

TEST_F(KeyedActionRun, NothingIsWrittenDuringTheDelayAndTheEndIsExact) {
    auto late = AddAction<CActionVec3>("CActionVec3", "Depth", 1.0f, 2.0f);
    FieldOf(late, "Position")->SetVec3(vec3{4, 8, 12});
    scene.target->m_Depth = vec3{2, 2, 2};
    ASSERT_TRUE(late->Start());
    const int changes = scene.target->m_Changes;
    scene.Step(1.0f);
    scene.Step(0.999f);
    EXPECT_EQ(scene.target->m_Changes, changes);
    EXPECT_EQ(scene.target->m_Depth, (vec3{2, 2, 2}));
    scene.Step(0.501f);  // 2.5 s: half way
    EXPECT_EQ(scene.target->m_Depth, (vec3{3, 5, 7}));
    scene.Step(5.0f);  // far beyond the end: exactly the target
    EXPECT_EQ(scene.target->m_Depth, (vec3{4, 8, 12}));
    EXPECT_EQ(scene.target->m_Finished, 1);
}

TEST_F(KeyedActionRun, ColourAndQuaternionActionsBlendFromTheirStart) {
    auto tint = AddAction<CActionColor>("CActionColor", "Color", 1.0f);
    FieldOf(tint, "Color")->SetColor(color{0, 0.5f, 1, 0});
    auto turn = AddAction<CActionQuaternion>("CActionQuaternion", "Turn", 1.0f);
    const float half = std::sqrt(0.5f);
    FieldOf(turn, "Rotation")->SetQuaternion(quaternion{0, 0, half, half});
    ASSERT_TRUE(tint->Start());
    ASSERT_TRUE(turn->Start());
    scene.Step(0.25f);
    EXPECT_EQ(scene.target->GetColor(), (color{0.75f, 0.875f, 1, 0.75f}));
    scene.Step(0.25f);
    EXPECT_EQ(scene.target->m_Turn, Slerp(quaternion{}, quaternion{0, 0, half, half}, 0.5f));
    EXPECT_NEAR(scene.target->m_Turn.z, 0.38268343f, 1e-6f);
    EXPECT_NEAR(scene.target->m_Turn.w, 0.92387953f, 1e-6f);
}

TEST_F(KeyedActionRun, SeekingWritesWithoutFinishing) {
    auto grow = AddAction<CActionFloat>("CActionFloat", "Width", 2.0f, 1.0f);
    grow->SetTarget(8.0f);
    grow->SetPlayingTime(2.0f);  // not playing: only the time moves
    EXPECT_EQ(grow->GetPlayingTime(), 2.0f);
    EXPECT_EQ(scene.target->GetWidth(), 0.0f);
    ASSERT_TRUE(grow->Start());
    EXPECT_EQ(grow->GetPlayingTime(), 0.0f);
    grow->SetPlayingTime(0.5f);  // inside the delay
    EXPECT_EQ(scene.target->GetWidth(), 0.0f);
    grow->SetPlayingTime(2.0f);
    EXPECT_EQ(scene.target->GetWidth(), 4.0f);
    grow->SetPlayingTime(10.0f);
    EXPECT_EQ(scene.target->GetWidth(), 8.0f);
    EXPECT_TRUE(grow->IsPlaying());
    EXPECT_EQ(scene.target->m_Finished, 0);
    scene.Step(0.1f);
    EXPECT_EQ(scene.target->m_Finished, 1);
}

TEST_F(KeyedActionRun, ReplaysReuseTheStartUntilResetForEveryType) {
    scene.target->SetWidth(2.0f);
    auto grow = AddAction<CActionFloat>("CActionFloat", "Width", 1.0f);
    grow->SetTarget(4.0f);
    auto depth = AddAction<CActionVec3>("CActionVec3", "Depth", 1.0f);
    FieldOf(depth, "Position")->SetVec3(vec3{4, 4, 4});
    auto light = AddAction<CActionBool>("CActionBool", "Lit", 1.0f);
    FieldOf(light, "State")->SetBool(true);
    const std::vector<std::shared_ptr<CAction>> actions{
        grow,
        depth,
        light,
        AddAction<CActionColor>("CActionColor", "Color", 1.0f),
        AddAction<CActionQuaternion>("CActionQuaternion", "Turn", 1.0f),
        AddAction<CActionVec2>("CActionVec2", "Transformation.Position", 1.0f),
        AddAction<CActionVec2Sin>("CActionVec2Sin", "Transformation.Pivot", 1.0f),
    };
    for (const auto& action : actions) ASSERT_TRUE(action->Start());
    scene.Step(1.0f);
    EXPECT_EQ(scene.target->GetWidth(), 4.0f);
    for (const auto& action : actions) EXPECT_TRUE(FieldOf(action, "Initialized")->GetBool()) << action->GetClassName();
    // Played again without a reset: from the start captured first.
    scene.target->SetWidth(100.0f);
    ASSERT_TRUE(grow->Start());
    scene.Step(0.5f);
    EXPECT_EQ(scene.target->GetWidth(), 3.0f);
    scene.Step(0.5f);
    // After a reset each action captures the property's value anew.
    scene.target->SetWidth(0.0f);
    scene.target->m_Depth = vec3{0, 0, 0};
    scene.target->m_Lit = false;
    for (const auto& action : actions) {
        action->ResetInitState();
        EXPECT_FALSE(FieldOf(action, "Initialized")->GetBool()) << action->GetClassName();
    }
    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(actions[i]->Start());
    scene.Step(0.5f);
    EXPECT_EQ(scene.target->GetWidth(), 2.0f);
    EXPECT_EQ(scene.target->m_Depth, (vec3{2, 2, 2}));
    EXPECT_TRUE(FieldOf(light, "Initialized")->GetBool());
    EXPECT_FALSE(FieldOf(light, "StartPosition")->GetBool());
}

TEST_F(KeyedActionRun, RelativeMovesAddEachNewStartAgain) {
    scene.target->SetPosition(vec2{5, 5});
    auto move = AddAction<CActionVec2>("CActionVec2", "Transformation.Position", 1.0f);
    move->SetTarget(vec2{10, 0});
    FieldOf(move, "Relative Move")->SetBool(true);
    ASSERT_TRUE(move->Start());
    scene.Step(1.0f);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{15, 5}));
    // The reflected reset, as a connection or the console calls it.
    EXPECT_TRUE(CallReflectedWithSender(move, "ResetInitState", std::shared_ptr<CRttiClass>()));
    ASSERT_TRUE(move->Start());
    scene.Step(1.0f);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{30, 10}));
}

TEST_F(KeyedActionRun, WrongValueKindsAreNeverWritten) {
    auto wrong = AddAction<CActionFloat>("CActionFloat", "Transformation.Position", 1.0f);
    wrong->SetTarget(50.0f);
    scene.target->SetPosition(vec2{1, 2});
    EXPECT_TRUE(wrong->Start());  // the property exists
    scene.Step(2.0f);
    EXPECT_EQ(scene.target->GetPosition(), (vec2{1, 2}));
    EXPECT_EQ(scene.target->m_Finished, 1);  // time and events run on
    EXPECT_FALSE(FieldOf(wrong, "Initialized")->GetBool());
}

TEST_F(KeyedActionRun, SettersGoThroughTheProperties) {
    auto action = AddAction<CActionFloat>("CActionFloat", "Width", 1.0f);
    action->SetDuration(2.5f);
    action->SetTimeOffset(0.75f);
    EXPECT_EQ(action->GetDuration(), 2.5f);
    EXPECT_EQ(action->GetTimeOffset(), 0.75f);
    EXPECT_EQ(FieldOf(action, "Duration")->GetFloat(), 2.5f);
    EXPECT_EQ(FieldOf(action, "Time Offset")->GetFloat(), 0.75f);
    EXPECT_EQ(action->GetTrack()->GetName(), "CActionFloatTrack");
}

TEST(KeyedActionTools, ToolHierarchiesRunTimeButWriteNothing) {
    SElementsScene scene(true);
    std::shared_ptr<CTrack> track = scene.AddTrack("Track", "Width");
    auto grow = scene.Add<CActionFloat>("CActionFloat", "Grow", track->GetObjectSelf());
    grow->SetDuration(1.0f);
    grow->SetTarget(9.0f);
    scene.Listen(grow);
    ASSERT_TRUE(grow->Start());
    scene.Step(0.5f);
    scene.Step(0.5f);
    EXPECT_EQ(scene.target->GetWidth(), 0.0f);
    EXPECT_FALSE(grow->IsPlaying());
    EXPECT_EQ(scene.target->m_Finished, 1);
}

}  // namespace
}  // namespace elementstest

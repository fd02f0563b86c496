// The lock pick solved by its skip (the state validation the base's hint
// hook runs), its registration, and its answers to missing parts.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStageHintHook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace iptest {
namespace {

using Stages = std::vector<int>;

const std::vector<std::string> kIpSolveTriggers = {"Minigame started", "Minigame stopped", "Minigame finished",
                                                   "Minigame skipped"};

// Stage 1 ends through one move of the pointer; the next stage is active
// after its end delay.
void IpOpenFirstStage(IpWorld& world) {
    world.Press(world.At(1, 0.0f));
    world.MoveTo(world.At(1, -0.6f));
    world.Release(world.At(1, -0.6f));
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 1.0f));
}

// The skip as the hint system gives it: the base's "__HintHook" runs the
// state validation (Skip, then Finish).
void IpSkipThroughTheHook(IpWorld& world) {
    std::shared_ptr<zk::CHintLogicObjectHook> hook = world.LockPick()->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_FALSE(hook->CheckUseHint()) << "the lock pick offers no hint of its own";
    EXPECT_TRUE(hook->ExecuteHint());
}

SIpOptions IpSkipOptions() {
    SIpOptions options;
    options.stages[2].rotation = 2.0f;
    options.stages[2].target = 1.0f;
    options.stages[2].clickTime = 0.3f;
    return options;
}

TEST(IpSkip, AtStageTwoOfThreeFinishesAtOnceAndTheStagesSolveThemselves) {
    IpWorld world(IpSkipOptions());
    ASSERT_TRUE(world.Start());
    world.kit.ListenTo(world.LockPick(), kIpSolveTriggers);
    world.Launch();
    IpOpenFirstStage(world);
    IpSkipThroughTheHook(world);
    EXPECT_TRUE(world.LockPick()->IsSolving());
    EXPECT_TRUE(world.LockPick()->IsFinished()) << "finished before the stages have turned";
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished LockPick"), 1u);
    EXPECT_EQ(world.ActiveStages(), Stages{2});
    world.kit.Advance(0.1f);
    EXPECT_EQ(world.ActiveStages(), Stages{2}) << "turning over \"Click Rotation Time\"";
    EXPECT_GT(world.Rotation(2), -1.0f);
    EXPECT_LT(world.Rotation(2), -0.1f);
    world.kit.Advance(0.12f);
    EXPECT_TRUE(world.ActiveStages().empty());
    EXPECT_NEAR(world.Rotation(2), 0.0f, 1e-5f);
    // Stage 3 after the end delay, solved in turn over its own time.
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{3}; }, 0.5f));
    world.kit.Advance(0.15f);
    EXPECT_EQ(world.ActiveStages(), Stages{3});
    EXPECT_GT(world.Rotation(3), 1.1f);
    EXPECT_LT(world.Rotation(3), 1.9f);
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages().empty(); }, 0.5f));
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(3), 1.0f, 1e-5f);
    EXPECT_EQ(mgkit::Journal::Count("trigger Minigame finished LockPick"), 1u);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(world.HasHook(i)) << i;
}

TEST(IpSkip, BetweenTwoStagesFinishesAtOnceAndEveryLaterStageSolvesItself) {
    IpWorld world(IpSkipOptions());
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.Press(world.At(1, 0.0f));
    world.MoveTo(world.At(1, -0.6f));
    ASSERT_TRUE(world.ActiveStages().empty()) << "stage 1 in its end delay";
    IpSkipThroughTheHook(world);
    EXPECT_TRUE(world.LockPick()->IsFinished());
    world.Release(world.At(1, -0.6f));
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 0.5f));
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{3}; }, 0.5f));
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages().empty(); }, 0.5f));
    world.kit.Advance(0.2f);
    EXPECT_NEAR(world.Rotation(2), 0.0f, 1e-5f);
    EXPECT_NEAR(world.Rotation(3), 1.0f, 1e-5f);
}

TEST(IpSkip, WithoutStagesTheLockPickOnlyRunsAndItsSkipFinishesIt) {
    SIpOptions options;
    options.stages.clear();
    IpWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Launch();
    EXPECT_TRUE(world.LockPick()->IsActive());
    world.kit.Advance(0.5f);
    EXPECT_TRUE(world.LockPick()->IsActive());
    world.LockPick()->Skip();
    EXPECT_TRUE(world.LockPick()->IsFinished());
}

TEST(IpMissing, AStageWithoutElementEndsAtItsActivation) {
    SIpOptions options;
    options.stages.resize(2);
    options.stages[0].element = false;
    IpWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Launch();
    EXPECT_TRUE(world.ActiveStages().empty());
    EXPECT_FALSE(world.HasHook(1));
    EXPECT_TRUE(world.Area(1)->IsNoInput());
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.ActiveStages() == Stages{2}; }, 0.5f));
}

TEST(IpMissing, AStageWithoutDragAreaTakesNoInputButItsSolveStillTurnsIt) {
    SIpOptions options;
    options.stages.resize(1);
    options.stages[0].area = false;
    IpWorld world(options);
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.ClickArea(1);
    world.Press(world.At(1, 0.0f));
    world.MoveTo(world.At(1, -0.6f));
    world.Release(world.At(1, -0.6f));
    world.kit.Advance(0.3f);
    EXPECT_NEAR(world.Rotation(1), -1.0f, 1e-5f) << "nothing connects the piece to the stage";
    EXPECT_EQ(world.ActiveStages(), Stages{1});
    world.Stage(1)->SolveStage();
    ASSERT_TRUE(world.kit.RunUntil([&] { return world.LockPick()->IsFinished(); }, 1.0f));
    EXPECT_NEAR(world.Rotation(1), 0.0f, 1e-5f);
}

TEST(IpMissing, EntriesThatAreNoStagesAreLeftOutAndAStageOutsideALockPickLeadsNowhere) {
    IpWorld world;
    ASSERT_TRUE(mgkit::AddPanel(world.Written(), "Stages_bogus", {0, 0}, {10, 10}));
    auto stray =
        mgkit::MakeAs<zk::CInteractiveLockPickStage>(world.kit.RoomScene(), "CInteractiveLockPickStage", "StrayStage");
    ASSERT_TRUE(stray);
    ASSERT_TRUE(world.Start());
    std::shared_ptr<zk::CInteractiveLockPickStage> loadedStray =
        world.kit.Find<zk::CInteractiveLockPickStage>("StrayStage");
    ASSERT_TRUE(loadedStray);
    const zk::CInteractiveLockPick::StageList stages = world.LockPick()->CollectStages();
    ASSERT_EQ(stages.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stages[static_cast<size_t>(i)], world.Stage(i + 1));
    // Without an element it is in target: it ends, and its end leads nowhere.
    loadedStray->ActivateStage();
    world.kit.Advance(0.3f);
    EXPECT_FALSE(loadedStray->IsStageActive());
    EXPECT_TRUE(world.ActiveStages().empty()) << "the lock pick was never launched";
    EXPECT_FALSE(world.LockPick()->IsActive());
}

TEST(IpMissing, ResetIsNotSupported) {
    IpWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.LockPick()->Reset();
    EXPECT_EQ(world.kit.Log().Count("Reset function not implemented in this object LockPick"), 1u);
    EXPECT_EQ(world.ActiveStages(), Stages{1});
}

TEST(IpDeclaration, TheThreeClassesRegisterTheirFieldsEventsAndMethods) {
    using zk::kFieldAngle;
    using zk::kFieldDropDown;
    using zk::kFieldFlag1;
    using zk::kFieldResourceName;
    actiontest::ExpectDeclaredFields({
        {"CInteractiveLockPick", {{"Solving", kFieldFlag1, ""}, {"Stages", kFieldDropDown, ""}}},
        {"CInteractiveLockPickStage",
         {
             {"Drag Area", 0, ""},
             {"Rotated Element", 0, ""},
             {"Target Angle", kFieldAngle, ""},
             {"Target Angle Delta", kFieldAngle, ""},
             {"Click Angle", kFieldAngle, ""},
             {"Click Rotation Time", 0, ""},
             {"Latch Scenario", 0, ""},
             {"Rotate Sound", kFieldResourceName, ""},
             {"Rotate Sound Length", 0, ""},
             {"Stage Active", kFieldFlag1, ""},
             {"Events.OnDragStart", kFieldDropDown, ""},
             {"Events.OnDragEnd", kFieldDropDown, ""},
             {"Events.OnClick", kFieldDropDown, ""},
         }},
        {"CInteractiveLockPickStageHintHook", {}},
    });
    zk::ClassTypeInfoPtr stage = zk::CRTTISystem::FindType("CInteractiveLockPickStage", false);
    ASSERT_TRUE(stage);
    for (const char* angle : {"Target Angle", "Target Angle Delta", "Click Angle"}) {
        zk::FieldPtr field = stage->FindField(angle);
        ASSERT_TRUE(field) << angle;
        EXPECT_EQ(field->GetPrecision(), 0) << angle;
        EXPECT_EQ(field->GetStep(), 1.0f) << angle;
    }
    std::vector<std::string> methods;
    for (const auto& function : stage->GetOwnFunctions()) methods.push_back(function->GetName());
    EXPECT_EQ(methods,
              (std::vector<std::string>{"DragStart", "DragUpdate", "DragEnd", "DragMoveStop", "Click", "StageEnded",
                                        "ClickAnimEnd", "SolveStageEnd", "PlayDragRotateSound"}));
    const std::pair<const char*, const char*> bases[] = {
        {"CInteractiveLockPick", "CBaseInteractiveObject"},
        {"CInteractiveLockPickStage", "CHierarchyObject"},
        {"CInteractiveLockPickStageHintHook", "CHintLogicObjectHook"},
    };
    for (const auto& [name, base] : bases) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type && type->GetBaseClass()) << name;
        EXPECT_EQ(type->GetBaseClass()->GetName(), base) << name;
    }
}

TEST(IpDeclaration, AFreshStageHasTheDocumentedDefaults) {
    SIpOptions options;
    options.stages.clear();
    IpWorld world(options);
    ASSERT_TRUE(mgkit::MakeAs<zk::CInteractiveLockPickStage>(world.Written(), "CInteractiveLockPickStage", "Stages_1"));
    ASSERT_TRUE(world.Start());
    ASSERT_TRUE(world.Stage(1));
    zk::CInteractiveLockPickStage& stage = *world.Stage(1);
    EXPECT_FALSE(stage.m_DragArea.lock());
    EXPECT_FALSE(stage.m_RotatedElement.lock());
    EXPECT_EQ(stage.m_TargetAngle, 0.0f);
    EXPECT_FLOAT_EQ(stage.m_TargetAngleDelta, kIpPi / 6.0f);
    EXPECT_FLOAT_EQ(stage.m_ClickAngle, kIpPi / 12.0f);
    EXPECT_EQ(stage.m_ClickRotationTime, 0.2f);
    EXPECT_EQ(stage.m_RotateSound, "");
    EXPECT_EQ(stage.m_RotateSoundLength, 0.5f);
    EXPECT_FALSE(stage.m_StageActive);
    EXPECT_FALSE(stage.IsDragging() || stage.IsMoved() || stage.IsSoundRunning());
    EXPECT_FALSE(world.LockPick()->m_Solving);
    EXPECT_FALSE(world.LockPick()->HasHintToShow());
}

TEST(IpDeclaration, TheWrapBringsAnglesIntoMinusPiToPi) {
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f},
        {-0.4f, -0.4f},
        {kIpPi, -kIpPi},
        {-kIpPi, -kIpPi},
        {4.0f, 4.0f - 2.0f * kIpPi},
        {-7.0f, -7.0f + 2.0f * kIpPi},
    };
    for (const auto& [angle, wrapped] : cases) {
        const float result = zk::CInteractiveLockPickStage::WrapAngle(angle);
        EXPECT_NEAR(result, wrapped, 1e-5f) << angle;
        EXPECT_GE(result, -kIpPi) << angle;
        EXPECT_LT(result, kIpPi) << angle;
    }
}

}  // namespace
}  // namespace iptest

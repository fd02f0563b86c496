// The rope's hint hook through the real hint system: the search finds the
// rope as a use-object hint, the project's fast-forward performs it (the
// rope attaches and takes no more input), and the hook answers false once
// the rope is inactive; a rope whose target is hidden, takes no input or
// is missing, or whose "Hint" is off, gives no hint.

#include "Tests/Core/GameObjects/Rope/RopeGame.h"

#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Rope/RopeHintHook.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ropetest {
namespace {

using HintList = std::vector<std::shared_ptr<zk::SHintData>>;
using RopeHintLog = ::ZK_NS::TestSupport::LogCapture;

// The search's use-hook record of the rope's hook, or empty.
std::shared_ptr<zk::SHintData> RopeRecord(RopeGame& game) {
    HintList found;
    std::shared_ptr<zk::CHintSystem> hints = game.Hints();
    if (!hints || !hints->SearchHintForFastForward(found)) return nullptr;
    std::shared_ptr<zk::CRopeHintHook> hook = game.Rope()->GetHintHook();
    for (const std::shared_ptr<zk::SHintData>& record : found)
        if (record && record->kind == zk::SHintData::HookUse && record->hook == hook) return record;
    return nullptr;
}

TEST(RopeHint, TheFastForwardAttachesTheRopeThroughItsHookAndSwitchesItsInputOff) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    ASSERT_EQ(zk::CHintSystem::GetInstance(), game.Hints());
    auto rope = game.Rope();
    auto hook = rope->GetHintHook();
    ASSERT_TRUE(hook);
    EXPECT_TRUE(hook->CheckUseHint());
    EXPECT_TRUE(hook->ShowUseHint());
    RopeHintLog log;
    std::shared_ptr<zk::SHintData> record = RopeRecord(game);
    ASSERT_TRUE(record) << "a use-object hint through the hook";
    EXPECT_EQ(log.Count("Found Hint Use Object: Hose"), 1u);
    game.project->ExecuteFastForwardStep(record);
    EXPECT_EQ(projecttest::LogNotes(log), (std::vector<std::string>{"rope attached"}));
    EXPECT_TRUE(rope->IsNoInput());
    EXPECT_FALSE(rope->IsEnabled());
    EXPECT_FALSE(rope->IsActive());
    // An inactive rope: the hook answers false to every question.
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_FALSE(hook->ExecuteHint());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_FALSE(rope->Attach());
    EXPECT_FALSE(RopeRecord(game)) << "nothing left to hint";
    EXPECT_EQ(projecttest::LogNotes(log).size(), 1u);
}

struct SUnavailableCase {
    const char* name;
    std::function<void(RopeGame&)> spoil;
};

class RopeHintUnavailable : public ::testing::TestWithParam<SUnavailableCase> {};

TEST_P(RopeHintUnavailable, GivesNoHintAndTheHookAnswersFalse) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    GetParam().spoil(game);
    auto rope = game.Rope();
    EXPECT_FALSE(rope->IsHintAvailable());
    EXPECT_FALSE(rope->GetHintHook()->CheckUseHint());
    EXPECT_FALSE(RopeRecord(game));
    EXPECT_TRUE(rope->IsActive()) << "the rope itself still plays";
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, RopeHintUnavailable,
    ::testing::Values(SUnavailableCase{"TargetHidden", [](RopeGame& g) { g.Socket()->SetVisible(false); }},
                      SUnavailableCase{"TargetTakesNoInput", [](RopeGame& g) { g.Socket()->SetNoInput(true); }},
                      SUnavailableCase{"HintOff", [](RopeGame& g) { g.Rope()->m_Hint = false; }},
                      SUnavailableCase{"NoTarget", [](RopeGame& g) { g.Rope()->m_TargetWidget.reset(); }}),
    [](const ::testing::TestParamInfo<SUnavailableCase>& info) { return std::string(info.param.name); });

// A disabled target: a plain widget still takes the rope, a game object
// counts only while it is active.
struct STargetKindCase {
    const char* name;
    bool gameObject;
    bool disabled;
    bool available;
};

class RopeHintTargetKind : public ::testing::TestWithParam<STargetKindCase> {};

TEST_P(RopeHintTargetKind, AGameObjectTargetMustBeActive) {
    const STargetKindCase& c = GetParam();
    SRopeLayout layout;
    layout.socketIsGameObject = c.gameObject;
    RopeGame game(layout);
    ASSERT_TRUE(game.entered);
    ASSERT_EQ(static_cast<bool>(zk::rtti_pointer_cast<zk::CGameObject>(game.Socket())), c.gameObject);
    if (c.disabled) game.Socket()->SetEnabled(false);
    EXPECT_EQ(game.Rope()->IsHintAvailable(), c.available);
    EXPECT_EQ(game.Rope()->GetHintHook()->CheckUseHint(), c.available);
    EXPECT_EQ(static_cast<bool>(RopeRecord(game)), c.available);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RopeHintTargetKind,
    ::testing::Values(STargetKindCase{"Widget", false, false, true},
                      STargetKindCase{"DisabledWidget", false, true, true},
                      STargetKindCase{"GameObject", true, false, true},
                      STargetKindCase{"DisabledGameObject", true, true, false}),
    [](const ::testing::TestParamInfo<STargetKindCase>& info) { return std::string(info.param.name); });

TEST(RopeHint, AHookWithoutItsRopeAnswersFalseAndNamesItself) {
    RopeGame game;
    ASSERT_TRUE(game.entered);
    auto hook = game.Rope()->GetHintHook();
    ASSERT_TRUE(hook);
    hook->m_Target.reset();
    EXPECT_EQ(hook->GetHookName(), "HintHook");
    EXPECT_EQ(hook->GetHookPath(), hook->GetPath());
    EXPECT_FALSE(hook->CheckUseHint());
    EXPECT_FALSE(hook->ExecuteHint());
    EXPECT_FALSE(hook->ShowUseHint());
    EXPECT_TRUE(game.Rope()->IsActive());
}

}  // namespace
}  // namespace ropetest

// The bound methods and typed triggers of the action and object classes as
// the registry holds them after start-up: every method of the classes below
// with its signature text, argument count, const mark and flags, no method
// more, and their triggers with their event signatures.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Transition.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionTypes.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bindtest {
namespace {

using namespace zk;

struct SMethodRow {
    const char* className;
    const char* name;
    const char* signature;
    uint32_t count;
    bool isConst;
    uint32_t flags;
};

// A method whose only parameter is the call information counts as
// parameterless; enumerations are described by the int type.
const SMethodRow kBindingMethodRows[] = {
    {"CDecZoomCounterAction", "ExecuteDecrement", "0.void ExecuteDecrement()", 0, false, 0},
    {"CDecZoomCounterAction", "ExecuteFakeDecrement", "0.void ExecuteFakeDecrement()", 0, false, 0},
    {"CMoveHLSpotAction", "OnFlightUpdate", "0.void OnFlightUpdate()", 0, false, 0},
    {"CMoveHLSpotAction", "OnFlightEnd", "0.void OnFlightEnd()", 0, false, 0},
    {"CPlayCursorAnimationAction", "ShowCursor", "0.void ShowCursor()", 0, false, 0},
    {"CPlayGameAction", "OnContentDialogHide", "0.void OnContentDialogHide()", 0, false, 0},
    {"CPlayGameAction", "OnDifficultyAccepted", "0.void OnDifficultyAccepted()", 0, false, 0},
    {"CPlayGameAction", "OnDifficultyCanceled", "0.void OnDifficultyCanceled()", 0, false, 0},
    {"CPlayGameAction", "OnDifficultyDialogHide", "0.void OnDifficultyDialogHide()", 0, false, 0},
    {"CPlayGameAction", "OnSelectedSE", "0.void OnSelectedSE()", 0, false, 0},
    {"CPlayGameAction", "OnSelectedCE", "0.void OnSelectedCE()", 0, false, 0},
    {"CPlayGameAction", "OnContentDialogHiden", "0.void OnContentDialogHiden()", 0, false, 0},
    {"CPlayGameAction", "OnDifficultyDialogHiden", "0.void OnDifficultyDialogHiden()", 0, false, 0},
    {"CPlayGameContentAction", "OnDifficultyAccepted", "0.void OnDifficultyAccepted()", 0, false, 0},
    {"CPlayGameContentAction", "OnDifficultyDialogHiden", "0.void OnDifficultyDialogHiden()", 0, false, 0},
    {"CAnimationTemplate", "AnimationEnd", "0.void AnimationEnd()", 0, false, 0},
    {"CBaseScene2D", "SetShaderMod", "0.void SetShaderMod(0.int32)", 1, false, kFunctionTextCallable},
    {"CBaseScene2D", "GetShaderMod", "0.int32 GetShaderMod()", 0, true, kFunctionTextCallable},
    // The scene base's own window handler (the derived scenes override it).
    {"CBaseScene2D", "OnWindowChanged", "0.void OnWindowChanged(6.vec2i)", 1, false, 0},
    {"CDockObject2D", "OnWindowChanged", "0.void OnWindowChanged(6.vec2i)", 1, false, 0},
    {"CHierarchySwitcher", "SwitchToTarget", "0.void SwitchToTarget()", 0, false, 0},
    // Answers whether the switcher was active (the switch action reads it).
    {"CHierarchySwitcher", "SetSwitchOnSaveFlag", "0.bool SetSwitchOnSaveFlag()", 0, false, 0},
    {"CHierarchySwitcher", "DoSwitchTarget", "0.void DoSwitchTarget()", 0, false, 0},
    {"CNonWideScene2D", "OnWindowChanged", "0.void OnWindowChanged(6.vec2i)", 1, false, 0},
    {"CScenario", "Play", "0.void Play()", 0, false, 0},
    {"CScenario", "PlayBackward", "0.void PlayBackward()", 0, false, 0},
    {"CScenario", "PlayForward", "0.void PlayForward()", 0, false, 0},
    {"CScenario", "ChangeDirection", "0.void ChangeDirection()", 0, false, 0},
    {"CScenario", "Pause", "0.void Pause()", 0, false, 0},
    {"CScenario", "Unpause", "0.void Unpause()", 0, false, 0},
    {"CScenario", "Rewind", "0.void Rewind()", 0, false, 0},
    {"CScenario", "Stop", "0.void Stop()", 0, false, 0},
    {"CScenario", "Replay", "0.void Replay()", 0, false, 0},
    {"CSplashScreen", "OnSplashFadeInFinished", "0.void OnSplashFadeInFinished()", 0, false, 0},
    {"CSplashScreen", "OnSplashFadeOutFinished", "0.void OnSplashFadeOutFinished()", 0, false, 0},
    {"CTapIndicator", "OnTargetEnd", "0.void OnTargetEnd()", 0, false, 0},
    {"CTextureOverlay", "FadeTest", "0.void FadeTest()", 0, false, 0},
    {"CTimer", "StartTimer", "0.void StartTimer()", 0, false, 0},
    {"CTimer", "StopTimer", "0.void StopTimer()", 0, false, 0},
    {"CTransition", "AnimationEnd", "0.void AnimationEnd()", 0, false, 0},
    {"CWideScene2D", "OnWindowChanged", "0.void OnWindowChanged(6.vec2i)", 1, false, 0},
};

ClassTypeInfoPtr BindingClass(const std::string& name) {
    const ClassTypeInfoPtr type = CRTTISystem::FindType(name, false);
    EXPECT_TRUE(type && type->IsRegistered()) << name;
    return type;
}

TEST(BindingMethodTable, EveryMethodOfTheClassesWithItsSignatureTextAndFlags) {
    std::map<std::string, std::set<std::string>> listed;
    for (const SMethodRow& row : kBindingMethodRows) {
        SCOPED_TRACE(std::string(row.className) + "::" + row.name);
        listed[row.className].insert(row.name);
        const ClassTypeInfoPtr type = BindingClass(row.className);
        ASSERT_TRUE(type);
        const auto own = type->GetOwnFunctionMap().find(row.name);
        ASSERT_NE(own, type->GetOwnFunctionMap().end());
        const FunctionDefPtr& method = own->second;
        EXPECT_EQ(method->GetIdentity(), row.signature);
        EXPECT_EQ(type->FindFunctionByIdentity(row.signature), method);
        EXPECT_EQ(method->GetArgumentCount(), row.count);
        EXPECT_EQ(method->GetFunctionType()->GetArgumentCount(), row.count);
        EXPECT_EQ(method->IsConst(), row.isConst);
        EXPECT_EQ(method->GetFlags(), row.flags);
        EXPECT_FALSE(method->IsStatic());
        EXPECT_TRUE(method->IsInitialized());
        EXPECT_EQ(method->GetScopeClass(), type);
        // Initialised once at registration: a second InitDef answers at
        // once, logs nothing and keeps the text.
        zk::TestSupport::LogCapture log;
        EXPECT_TRUE(method->InitDef());
        EXPECT_TRUE(log.Empty());
        EXPECT_EQ(method->GetIdentity(), row.signature);
        EXPECT_EQ(method->GetNextOverload(), nullptr);
    }
    // No class declares a method the table does not list.
    for (const auto& [className, names] : listed) {
        SCOPED_TRACE(className);
        std::set<std::string> declared;
        for (const FunctionDefPtr& method : BindingClass(className)->GetOwnFunctions())
            declared.insert(method->GetName());
        EXPECT_EQ(declared, names);
    }
}

TEST(BindingMethodTable, TriggersOfTheClassesWithTheirEventSignatures) {
    const std::shared_ptr<CFunctionType> none = GetSignatureOf<void (*)()>();
    struct STriggerRow {
        const char* className;
        std::vector<std::pair<const char*, std::shared_ptr<CFunctionType>>> triggers;
    };
    const STriggerRow rows[] = {
        {"CTimer",
         {{"OnStart", none}, {"OnStop", none}, {"OnTimer", none}, {"OnUpdated", GetSignatureOf<void (*)(float)>()}}},
        {"CAnimationTemplate", {{"OnEnd", GetSignatureOf<void (*)(std::shared_ptr<CAnimationTemplate>)>()}}},
        {"CTransition", {{"OnEnd", GetSignatureOf<void (*)(std::shared_ptr<CTransition>)>()}}},
        {"CActionLogic", {{"OnFired", none}}},
        {"CScenario", {{"OnEnd", none}, {"OnLoop", none}}},
        {"CHierarchySwitcher", {{"AfterEnterTarget", none}, {"OnMove", none}}},
        {"CMultiFlight", {{"OnStart", none}, {"OnEnd", none}}},
    };
    for (const STriggerRow& row : rows) {
        SCOPED_TRACE(row.className);
        const ClassTypeInfoPtr type = BindingClass(row.className);
        ASSERT_TRUE(type);
        ASSERT_EQ(type->GetOwnTriggers().size(), row.triggers.size());
        for (const auto& [name, signature] : row.triggers) {
            SCOPED_TRACE(name);
            const auto own = type->GetOwnTriggerMap().find(name);
            ASSERT_NE(own, type->GetOwnTriggerMap().end());
            ASSERT_TRUE(signature);
            EXPECT_EQ(own->second->GetFunctionType(), signature);
        }
    }
    // The three typed signatures are three types, none the parameterless one.
    const std::shared_ptr<CFunctionType> typed[] = {GetSignatureOf<void (*)(float)>(),
                                                    GetSignatureOf<void (*)(std::shared_ptr<CAnimationTemplate>)>(),
                                                    GetSignatureOf<void (*)(std::shared_ptr<CTransition>)>()};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(typed[i]->GetArgumentCount(), 1u);
        EXPECT_FALSE(typed[i]->IsEqual(none));
        for (size_t j = i + 1; j < 3; ++j) EXPECT_FALSE(typed[i]->IsEqual(typed[j]));
    }
}

}  // namespace
}  // namespace bindtest

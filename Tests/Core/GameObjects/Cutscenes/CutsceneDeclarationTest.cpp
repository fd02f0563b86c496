// The registry's view of the cut-scene classes: the invokers' and the skip
// switch action's own fields in declaration order with their editor flags,
// the constructor's defaults, the invoker's triggers and registered
// functions, and the looped invoker adding nothing of its own.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvokerLooped.h"
#include "Core/Source/GameObjects/Cutscenes/EnableCutsceneSkipAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Game/DeclaredClass.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cutscenetest {
namespace {

using actiontest::SDeclaredClass;
using zk::kFieldDropDown;
using zk::kFieldFlag1;
using zk::kFieldNamedValues;

TEST(CutsceneDeclaration, TheClassesDeclareTheirFieldsInOrderWithTheirFlags) {
    const char* const noText = "";
    actiontest::ExpectDeclaredFields({
        {"CCutsceneInvoker",
         {{"Scenarios", kFieldDropDown, noText},
          {"Step Forward On Scenario End", 0, noText},
          {"Step Forward On Click", 0, noText},
          {"Show blackbars", 0, noText},
          {"Hide blackbars", kFieldNamedValues, noText},
          {"Delayed Start", 0, "Cutscene will be started after end of 'Show Blackbars' scenario"},
          {"Show skip", 0, noText},
          {"Custom skip button", 0, noText},
          {"Skip Auto Save", 0, noText},
          {"Perform Unzoom", 0,
           "If set to true, any zoom (e.g. pinch) will be reseted before start of cutscene, this zoom is not "
           "restored after end. Zooming will be blocked during cutscene"},
          {"Skip on back button", 0, noText},
          {"Cutscene zoom rectangle", 0, noText},
          {"Steps count", kFieldFlag1, noText},
          {"Original Parent", kFieldFlag1, noText},
          {"Already played", kFieldFlag1, noText},
          {"Events.OnStepForward", kFieldDropDown, noText},
          {"Events.OnSkip", kFieldDropDown, noText},
          {"Events.OnFinished", kFieldDropDown, noText},
          {"Events.OnScenarioPlay", kFieldDropDown, noText},
          {"Events.OnScenarioEnd", kFieldDropDown, noText},
          {"Events.OnCutscenePlay", kFieldDropDown, noText}}},
        {"CCutsceneInvokerLooped", {}},
        {"CEnableCutsceneSkipAction", {{"Cutscene", 0, noText}, {"Enable", 0, noText}}},
    });
}

TEST(CutsceneDeclaration, TheDropDownsListTheStepActionsAndEveryAction) {
    const zk::ClassTypeInfoPtr& type = zk::CCutsceneInvoker::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    for (const char* name : {"Scenarios", "Events.OnFinished", "Hide blackbars"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<zk::CClassField> field = type->FindField(name);
        ASSERT_TRUE(field);
        if (std::string(name) == "Hide blackbars")
            EXPECT_FALSE(field->GetDropDownProvider()) << "named values with an empty provider";
        else
            ASSERT_TRUE(field->GetDropDownProvider());
    }
}

TEST(CutsceneDeclaration, TheInvokerDeclaresItsTriggersAndFunctionsInOrder) {
    const zk::ClassTypeInfoPtr& type = zk::CCutsceneInvoker::GetStaticTypeInfo();
    const zk::ClassTypeInfoPtr& looped = zk::CCutsceneInvokerLooped::GetStaticTypeInfo();
    ASSERT_TRUE(type && looped);
    actiontest::ExpectOwnTriggersAndFunctions(
        type, {"OnCutscenePlay", "OnFinished"},
        {"ScenarioFinished", "SkipCutscene", "PlayCutscene", "DoStop", "DoStart"});
    std::vector<uint32_t> flags;
    for (const auto& function : type->GetOwnFunctions()) flags.push_back(function->GetFlags());
    EXPECT_EQ(flags, (std::vector<uint32_t>{0, 2, 2, 2, 2}));
    actiontest::ExpectOwnTriggersAndFunctions(looped, {}, {});
    EXPECT_EQ(looped->GetTriggers().size(), type->GetTriggers().size()) << "the looped invoker adds none";
    EXPECT_EQ(looped->GetFunctions().size(), type->GetFunctions().size());
}

TEST(CutsceneDeclaration, TheConstructorsSetTheDefaults) {
    zk::CCutsceneInvoker invoker;
    EXPECT_TRUE(invoker.m_StepForwardOnScenarioEnd);
    EXPECT_TRUE(invoker.m_StepForwardOnClick);
    EXPECT_TRUE(invoker.m_ShowBlackbars);
    EXPECT_EQ(invoker.m_HideBlackbars, 0);
    EXPECT_FALSE(invoker.m_DelayedStart);
    EXPECT_TRUE(invoker.m_ShowSkip);
    EXPECT_FALSE(invoker.m_SkipAutoSave);
    EXPECT_TRUE(invoker.m_PerformUnzoom);
    EXPECT_TRUE(invoker.m_SkipOnBackButton);
    EXPECT_EQ(invoker.m_StepsCount, 1u);
    EXPECT_FALSE(invoker.m_AlreadyPlayed);
    EXPECT_FALSE(invoker.IsPlaying());
    zk::CEnableCutsceneSkipAction action;
    EXPECT_TRUE(action.m_Enable);
    EXPECT_TRUE(action.m_Cutscene.IsEmpty());
}

}  // namespace
}  // namespace cutscenetest

// The declarations hierarchy files and the editor rely on: each class's own
// fields in order, with their full names, editor flags, precision and
// descriptions, and the play actions' handlers by name.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gfatest {
namespace {

TEST(GameFlowDeclarations, FieldsInOrderWithTheirNamesFlagsAndDescriptions) {
    const char* const kResources = "When selected, the game will load resources in fast forward mode.";
    const std::vector<actiontest::SDeclaredClass> rows = {
        {"CFastForwardAction", {{"With Resources", 0, kResources}, {"Stop Conditions", 0x80, ""}}},
        {"COpenURLAction", {{"URL", 0, ""}, {"Internal Browser", 0, ""}}},
        {"CSetDifficultyAction", {{"Difficulty", 0x40, ""}}},
        {"CSetDifficultyLevelAction", {{"Difficulty Level", 0x40, ""}}},
        {"CPushGameProgressAction", {{"Overall Progress", 0, ""}}},
        {"CUnlockGameContentAction", {{"Game Content Name", 0x40, ""}}},
        {"CPlayGameAction",
         {{"Loading Screens.New Game SE", 0x1, ""},
          {"Loading Screens.New Game CE", 0x1, ""},
          {"Loading Screens.From Save SE", 0x1, ""},
          {"Loading Screens.From Save CE", 0x1, ""}}},
        {"CPlayGameContentAction", {{"Game Content Name", 0x40, ""}, {"Mode", 0x40, ""}}},
        {"CCheckExtrasUnlockedAction", {}},
        {"CCheckBonusChapterUnlockedAction", {}},
    };
    actiontest::ExpectDeclaredFields(rows);
    zk::ClassTypeInfoPtr progress = zk::CRTTISystem::FindType("CPushGameProgressAction", false);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->FindField("Overall Progress")->GetPrecision(), 1);
}

TEST(GameFlowDeclarations, ThePlayActionsHandlersAreReflected) {
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {"CPlayGameAction",
         {"OnContentDialogHide", "OnContentDialogHiden", "OnDifficultyAccepted", "OnDifficultyCanceled",
          "OnDifficultyDialogHide", "OnDifficultyDialogHiden", "OnSelectedSE", "OnSelectedCE"}},
        {"CPlayGameContentAction", {"OnDifficultyAccepted", "OnDifficultyDialogHiden"}},
        {"CPlayGameContentDialog", {"OnSEClick", "OnCEClick"}},
    };
    for (const auto& [name, functions] : rows) {
        SCOPED_TRACE(name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type);
        for (const char* function : functions) EXPECT_TRUE(type->FindFunction(function, nullptr)) << function;
    }
}

}  // namespace
}  // namespace gfatest

// The declarations hierarchy files and the editor rely on: each class's own
// fields in order, with their full names, editor flags, precision and
// descriptions, and the play actions' handlers by name.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gfatest {
namespace {

struct FieldRow {
    const char* fullName;
    uint32_t flags;  // editor flags the field must carry
    const char* description;
};

struct ClassRow {
    const char* name;
    std::vector<FieldRow> fields;  // the class's own, in order
};

TEST(GameFlowDeclarations, FieldsInOrderWithTheirNamesFlagsAndDescriptions) {
    const char* const kResources = "When selected, the game will load resources in fast forward mode.";
    const std::vector<ClassRow> rows = {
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
    for (const ClassRow& row : rows) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        std::vector<std::string> own;
        for (const auto& field : type->GetOwnFields()) own.push_back(field->GetFullName());
        std::vector<std::string> expected;
        for (const FieldRow& field : row.fields) expected.push_back(field.fullName);
        EXPECT_EQ(own, expected);
        for (const FieldRow& field : row.fields) {
            zk::FieldPtr found = type->FindField(field.fullName);
            ASSERT_TRUE(found) << field.fullName;
            EXPECT_EQ(found->GetFlags() & field.flags, field.flags) << field.fullName;
            EXPECT_EQ(found->GetDescription(), field.description) << field.fullName;
        }
    }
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

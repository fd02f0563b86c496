// What hierarchy files and the editor rely on: each dialog's own fields in
// order under their full names (spaces kept) with their descriptions, the
// handlers other objects connect to by name, and the level dialog offered
// as deprecated in the class lists.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace levelcontenttest {
namespace {

TEST(LevelContentDeclarations, FieldsInOrderWithTheirNamesAndDescriptions) {
    const char* const kSelection = "This field accepts Checkbox and ToggleButton objects";
    const char* const kCustom =
        " Custom widget used to select given difficulty level instead of checkbox. \n Checkbox should ignore input if "
        "this object is set";
    const char* const kLabels =
        "Level description labels. If widget is connected to this field it will be shown/hidden automatically "
        "according to selected difficulty level.";
    const std::vector<actiontest::SDeclaredClass> rows = {
        {"CDifficultyLevelDialog",
         {{"OK Widget", 0, ""},
          {"Cancel Widget", 0, ""},
          {" Casual Checkbox", 0, kSelection},
          {"Advanced Checkbox", 0, kSelection},
          {"Expert Checkbox", 0, kSelection},
          {"Custom Input Widgets. Casual ", 0, kCustom},
          {"Custom Input Widgets.Advanced ", 0, kCustom},
          {"Custom Input Widgets.Expert ", 0, kCustom},
          {"Description Labels. Casual ", 0, kLabels},
          {"Description Labels.Advanced ", 0, kLabels},
          {"Description Labels.Expert ", 0, kLabels},
          {"Events.OnAcceptInGame", zk::kFieldDropDown, ""},
          {"Events.OnAcceptBeforeGameStart", zk::kFieldDropDown, ""}}},
        {"CPlayGameContentDialog", {{"SE Widget", 0, ""}, {"CE Widget", 0, ""}}},
        {"CPlayingModeDialog", {{"OK Widget", 0, ""}, {"Cancel Widget", 0, ""}}},
        {"CBonusChapterUnlockedDialog", {{"Bonus Chapter Loading Screen", 0, ""}}},
        {"CExtrasUnlockedDialog", {{"Bonus Chapter Loading Screen", 0, ""}}},
        {"CCollectibleDialog", {{"Pausing game", 0, "When selected dialog will pause game when shown"}}},
    };
    actiontest::ExpectDeclaredFields(rows);
}

TEST(LevelContentDeclarations, BasesAndHandlersByName) {
    struct Row {
        const char* name;
        const char* base;
        std::vector<const char*> functions;
    };
    const Row rows[] = {
        {"CDifficultyLevelDialog",
         "CDialog",
         {"OnOKClick", "OnCancelClick", "OnCasualClick", "OnAdvancedClick", "OnExpertClick", "OnCasualChecked",
          "OnAdvancedChecked", "OnExpertChecked"}},
        {"CPlayGameContentDialog", "CDialog", {"OnSEClick", "OnCEClick"}},
        {"CPlayingModeDialog", "CDialog", {"OnCancelClick", "OnOKClick"}},
        {"CBonusChapterUnlockedDialog", "CQuestionDialog", {"OnCancelClick", "OnOKClick"}},
        {"CExtrasUnlockedDialog", "CQuestionDialog", {"OnCancelClick", "OnOKClick"}},
        {"CCollectibleDialog", "CDialog", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), row.base);
        EXPECT_EQ(type->GetClassFlags(), row.name == std::string("CDifficultyLevelDialog") ? zk::kClassDeprecated : 0u);
        for (const char* function : row.functions) EXPECT_TRUE(type->FindFunction(function, nullptr)) << function;
    }
}

TEST(LevelContentDeclarations, TheClassListsOfferTheLevelDialogAsDeprecated) {
    std::shared_ptr<zk::CDropDownList> list = zk::CreateClassDropDownList("CDialog");
    ASSERT_TRUE(list);
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list->GetCount(); ++i) labels.push_back(list->GetLabel(i));
    auto has = [&](const std::string& label) { return std::find(labels.begin(), labels.end(), label) != labels.end(); };
    EXPECT_TRUE(has("CDifficultyLevelDialog [DEPRECATED]"));
    EXPECT_FALSE(has("CDifficultyLevelDialog"));
    for (const char* name : {"CPlayingModeDialog", "CCollectibleDialog", "CBonusChapterUnlockedDialog",
                             "CExtrasUnlockedDialog", "CPlayGameContentDialog"})
        EXPECT_TRUE(has(name)) << name;
}

}  // namespace
}  // namespace levelcontenttest

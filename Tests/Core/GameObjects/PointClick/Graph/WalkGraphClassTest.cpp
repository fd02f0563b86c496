// The walk graph's classes as the reflection system registers them: field
// names in order, their editor flags, file filters and drop-downs, and the
// triggers and functions each class declares of its own.

#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace graphtest {
namespace {

using Names = std::vector<std::string>;

Names OwnFieldNames(const zk::ClassTypeInfoPtr& type) {
    Names names;
    for (const zk::FieldPtr& field : type->GetOwnFields()) names.push_back(field->GetName());
    return names;
}

struct SClassRow {
    const char* name;
    const char* base;
    Names fields;  // own fields, names in registration order
    Names triggers;
    Names functions;
};

void PrintTo(const SClassRow& row, std::ostream* out) { *out << row.name; }

const Names kCharacterNode{"Target Character", "Target Node"};

const SClassRow kClassRows[] = {
    {"CGraph", "CHierarchyObject", {}, {}, {}},
    {"CGraphNode", "CWidget", {"Active", "Character Scale", "OnEnter", "OnLeave"}, {"OnEnter", "OnLeave"}, {}},
    {"CGraphConnection",
     "CHierarchyObject",
     {"Start Node", "End Node", "Active", "Bidirectional", "Custom Distance", "Animation", "Custom Animation"},
     {},
     {}},
    {"CGraphCharacter",
     "CPanel",
     {"Graph", "Movement Speed", "Forward Animation", "Backward Animation", "Left Animation", "Right Animation",
      "Forward Left Animation", "Forward Right Animation", "Backward Left Animation", "Backward Right Animation",
      "Idle Animation"},
     {"OnMoveEnded"},
     {}},
    {"CInvokeActionInNode", "CActionLogic", {"Target Character", "Target Node", "Actions"}, {}, {"OnActionEnded"}},
    {"CMoveCharacterToNodeAction", "CActionLogic", kCharacterNode, {}, {}},
    {"CIsCharacterInNodeCondition", "CCondition", kCharacterNode, {}, {}},
    {"CPlayCharacterAnimationAction", "CActionLogic", {"Target Character", "Target Node", "Animation"}, {}, {}},
    {"CActivateGraphNodeAction", "CActionLogic", {"Target Node"}, {}, {}},
    {"CDeactivateGraphNodeAction", "CActionLogic", {"Target Node"}, {}, {}},
    {"CActivateGraphConnectionAction", "CActionLogic", {"Target Connection"}, {}, {}},
    {"CDeactivateGraphConnectionAction", "CActionLogic", {"Target Connection"}, {}, {}},
};

class WalkGraphClasses : public ::testing::TestWithParam<SClassRow> {};

TEST_P(WalkGraphClasses, RegisterTheirFieldsTriggersAndFunctionsInOrder) {
    const SClassRow& row = GetParam();
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(row.name, false);
    ASSERT_TRUE(type) << row.name;
    const zk::ClassTypeInfoPtr base = zk::CRTTISystem::FindType(row.base, false);
    ASSERT_TRUE(base) << row.base;
    EXPECT_EQ(type->GetBaseClass(), base);
    EXPECT_EQ(OwnFieldNames(type), row.fields);
    for (const zk::FieldPtr& field : type->GetOwnFields()) EXPECT_EQ(field->GetDescription(), "") << field->GetName();
    actiontest::ExpectOwnTriggersAndFunctions(type, row.triggers, row.functions);
}

INSTANTIATE_TEST_SUITE_P(Tables, WalkGraphClasses, ::testing::ValuesIn(kClassRows),
                         [](const ::testing::TestParamInfo<SClassRow>& info) { return info.param.name; });

zk::FieldPtr OwnField(const char* className, const std::string& name) {
    const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    if (!type) return nullptr;
    for (const zk::FieldPtr& field : type->GetOwnFields())
        if (field->GetName() == name) return field;
    return nullptr;
}

TEST(WalkGraphClassFlags, EventEntriesAndActionsListActionClasses) {
    for (const char* event : {"OnEnter", "OnLeave"}) {
        const zk::FieldPtr field = OwnField("CGraphNode", event);
        ASSERT_TRUE(field) << event;
        EXPECT_TRUE(field->HasFlags(zk::kFieldDropDown)) << event;
        EXPECT_EQ(field->GetDropDownProvider(), &zk::ActionClassDropDownProvider) << event;
    }
    const zk::FieldPtr actions = OwnField("CInvokeActionInNode", "Actions");
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->HasFlags(zk::kFieldDropDown));
    EXPECT_EQ(actions->GetDropDownProvider(), &zk::ActionClassDropDownProvider);
}

TEST(WalkGraphClassFlags, TheAnimationIsChosenFromNamedValuesWithoutAProvider) {
    const zk::FieldPtr animation = OwnField("CGraphConnection", "Animation");
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->HasFlags(zk::kFieldNamedValues));
    EXPECT_EQ(animation->GetDropDownProvider(), nullptr);
}

TEST(WalkGraphClassFlags, TheCharactersAnimationsAreImageFileNames) {
    const zk::FieldPtr speed = OwnField("CGraphCharacter", "Movement Speed");
    ASSERT_TRUE(speed);
    EXPECT_FALSE(speed->HasFlags(zk::kFieldResourceName));
    for (int value = 0; value < 8; ++value) {
        const std::string name = zk::EGraphCharacterAnimation::ToString(value) + " Animation";
        const zk::FieldPtr field = OwnField("CGraphCharacter", name);
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->HasFlags(zk::kFieldResourceName)) << name;
        EXPECT_FALSE(field->GetFileFilter().empty()) << name;
        EXPECT_EQ(field->GetFileFilter(), OwnField("CGraphCharacter", "Idle Animation")->GetFileFilter()) << name;
    }
    EXPECT_TRUE(OwnField("CGraphCharacter", "Idle Animation")->HasFlags(zk::kFieldResourceName));
}

}  // namespace
}  // namespace graphtest

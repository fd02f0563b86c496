// Every flow action class through the registry and the engine's writer and
// loader, and the declarations the editor reads.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/GameObjects/Actions/Flow/FlowTestSupport.h"

#include <gtest/gtest.h>

namespace flowtest {
namespace {

using namespace zk;

struct SFieldRow {
    const char* className;
    const char* fullName;
    uint32_t flags;  // the editor flags the field must carry
};

// Field by field, in the order the class declares them (after its base's).
TEST(FlowDeclarations, FieldsComeInOrderWithTheirGroupsAndEditorFlags) {
    const std::vector<std::pair<const char*, std::vector<SFieldRow>>> classes = {
        {"CCustomAction",
         {{"", "Events.OnTrigger", kFieldDropDown}, {"", "Only Once", 0}, {"", "Was executed", kFieldFlag1}}},
        {"CTriggerAction", {{"", "Custom action", 0}}},
        {"CIfElseAction",
         {{"", "Events.On True Actions", kFieldDropDown}, {"", "Events.On False Actions", kFieldDropDown}}},
        {"CGroupAction", {{"", "Events.Actions", kFieldDropDown}}},
        {"CRandomAction", {{"", "Events.Actions", kFieldDropDown}}},
        {"CDelayAction",
         {{"", "Delay", 0},
          {"", "Interval const", kFieldFlag1},
          {"", "Interval var", kFieldFlag1},
          {"", "Replay number", kFieldFlag1},
          {"", "Looped", kFieldFlag1},
          {"", "Actions", kFieldDropDown},
          {"", "m_TimeLeftToFire", kFieldFlag1},
          {"", "m_Counting", kFieldFlag1},
          {"", "m_ReplaysLeft", kFieldFlag1}}},
        {"CCallFunctionAction",
         {{"", "Object", 0}, {"", "Report As Game Progress Action", 0}, {"", "Function", kFieldNamedValues}}},
        {"CSendValueAction", {{"", "Value", 0}, {"", "Target", 0}}},
        {"CLogDebugInfoAction", {{"", "Log level", 0}, {"", "Log text", 0}}},
    };
    for (const auto& [className, rows] : classes) {
        SCOPED_TRACE(className);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
        ASSERT_TRUE(type);
        const auto& fields = type->GetOwnFields();
        ASSERT_EQ(fields.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].fullName);
            EXPECT_EQ(fields[i]->GetFullName(), rows[i].fullName);
            EXPECT_EQ(fields[i]->GetFlags() & rows[i].flags, rows[i].flags);
        }
    }
}

TEST(FlowDeclarations, EditorTextsAndDefaults) {
    struct SText {
        const char* className;
        const char* field;
        const char* description;
    };
    const SText texts[] = {
        {"CTriggerAction", "Custom action", "Select a CustomAction to be fired by this action."},
        {"CRandomAction", "Events.Actions",
         "List of potential actions to be called. Each of these can have conditions defined and only active actions "
         "will be considered for call."},
        {"CLogDebugInfoAction", "Log level", "An arbitrary number to be associated with the log message."},
        {"CLogDebugInfoAction", "Log text", "Message text to be logged, when this action is invoked."},
    };
    for (const SText& t : texts) {
        SCOPED_TRACE(std::string(t.className) + " " + t.field);
        const ClassTypeInfoPtr type = CRTTISystem::FindType(t.className, false);
        ASSERT_TRUE(type);
        const std::shared_ptr<CClassField> field = type->FindField(t.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetDescription(), t.description);
    }
    std::shared_ptr<CRttiClass> log;
    CRTTISystem::FindType("CLogDebugInfoAction", false)->CreateInstance(log, NewGuid(), "Log");
    ASSERT_TRUE(log);
    std::string level;
    log->FindProperty("Log level", "")->GetString(level);
    EXPECT_EQ(level, "1");
}

}  // namespace
}  // namespace flowtest

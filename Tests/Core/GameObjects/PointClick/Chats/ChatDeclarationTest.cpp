// The registry's view of the chat classes: their bases, their own fields in
// declaration order with the constructor's defaults, descriptions and flags,
// their triggers and registered methods; values through the engine's writer
// and reader; the registry round trip of each class.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatdecltest {
namespace {

using namespace zk;
using Strings = std::vector<std::string>;

// Event entries: an action drop-down without storage.
constexpr uint32_t kEventFlags = kFieldMarked | kFieldDropDown | kFieldNotStored;

struct SChatField {
    std::string name;
    std::string defaultText;
    std::string description;
    uint32_t flags = 0;
};

struct SChatDeclaration {
    const char* className;
    const char* baseName;
    std::vector<SChatField> fields;
    Strings triggers;
    Strings functions;
    projecttest::FieldTexts values;  // differ from the defaults
};

const std::vector<SChatDeclaration>& ChatDeclarations() {
    static const std::vector<SChatDeclaration> cases = {
        {"CChat",
         "CHierarchyObject",
         {{"Starting State", "", ""}, {"Events.OnStart", "", "", kEventFlags}, {"Events.OnEnd", "", "", kEventFlags}},
         {"OnStart", "OnEnd"},
         {},
         {}},
        {"CChatState",
         "CHierarchyObject",
         {{"Header Text", "", ""},
          {"Options", "", "", kFieldMarked},
          {"Reached", "0", "", kFieldFlag1},
          {"Events.OnShow", "", "", kEventFlags},
          {"Events.OnFirstShow", "", "", kEventFlags}},
         {"OnShow", "OnFirstShow"},
         {},
         {{"Header Text", "chat.header"}, {"Reached", "1"}}},
        {"CChatOption",
         "CHierarchyObject",
         {{"All conditions must be true", "0", "Indicates that all of the conditions must be true to fire the action.",
           kFieldNoBinary},
          {"Conditions", "", "", kEventFlags},
          {"Text", "", "", kFieldDisplayedText},
          {"Next State", "", ""}},
         {},
         {},
         {{"Text", "chat.option"}, {"All conditions must be true", "1"}}},
        {"CChatPanel",
         "CPanel",
         {{"Header Label", "", ""},
          {"Option Labels", "", "", kFieldMarked},
          {"Events.OnStartChat", "", "", kEventFlags},
          {"Events.OnEndChat", "", "", kEventFlags}},
         {"OnStartChat", "OnEndChat"},
         {"OnOptionLabelClicked"},
         {}},
        {"CInvokeChatAction", "CActionLogic", {{"Target Chat", "", ""}}, {}, {}, {}},
        {"CIsChatStateReachedCondition", "CCondition", {{"Target State", "", ""}}, {}, {}, {}},
    };
    return cases;
}

TEST(ChatDeclaration, OwnFieldsTriggersAndMethodsFollowTheBase) {
    for (const SChatDeclaration& c : ChatDeclarations()) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.baseName);
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "probe");
        ASSERT_TRUE(object);
        const size_t first = type->GetBaseClass()->GetFieldCount();
        ASSERT_EQ(type->GetFieldCount() - first, c.fields.size());
        for (size_t i = 0; i < c.fields.size(); ++i) {
            FieldPtr field = type->GetField(first + i);
            const SChatField& expected = c.fields[i];
            EXPECT_EQ(field->GetFullName(), expected.name);
            std::string text;
            field->ToString(object.get(), text);
            // An empty reference prints as the null identity.
            if (text == MORL_GUID::ToString(MORL_GUID())) text.clear();
            EXPECT_EQ(text, expected.defaultText) << expected.name;
            EXPECT_EQ(field->GetDescription(), expected.description) << expected.name;
            EXPECT_EQ(field->GetFlags(), expected.flags) << expected.name;
        }
        Strings triggers;
        for (const auto& trigger : type->GetOwnTriggers()) triggers.push_back(trigger->GetName());
        EXPECT_EQ(triggers, c.triggers);
        Strings functions;
        for (const auto& function : type->GetOwnFunctions()) functions.push_back(function->GetName());
        EXPECT_EQ(functions, c.functions);
    }
}

TEST(ChatDeclaration, ValuesComeBackThroughTheMapFile) {
    for (const SChatDeclaration& c : ChatDeclarations()) {
        if (c.values.empty()) continue;
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        projecttest::ExpectTextFieldsComeBack(type, c.values);
    }
}

TEST(ChatDeclaration, RegistryRoundTrip) {
    for (const SChatDeclaration& c : ChatDeclarations()) {
        // The panel hides itself and clears its alpha when it loads, so its
        // visibility and colour cannot come back as written.
        if (std::string(c.className) == "CChatPanel") continue;
        SCOPED_TRACE(c.className);
        actiontest::ExpectClassRoundTrip(c.className);
    }
}

}  // namespace
}  // namespace chatdecltest

// The registry's view of the object-state actions and the least forms they
// reach: declared fields in order with the constructor's defaults, created
// by class name, and their values through the engine's writer and reader
// (XML and binary twin).

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/FieldRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace objectstatetest {
namespace {

using namespace zk;

struct SDeclarationCase {
    const char* className;
    const char* baseName;
    // Own fields in declaration order, with the text of each default.
    std::vector<std::pair<std::string, std::string>> defaults;
    // Values that differ from the defaults, for the file round trip.
    projecttest::FieldTexts values;
};

const std::vector<SDeclarationCase>& Cases() {
    static const std::vector<SDeclarationCase> cases = {
        {"CShowAction",
         "CActionLogic",
         {{"Target", ""}, {"Do fade", "false"}, {"Set alpha to one", "false"}, {"Fade time", "1"}},
         {{"Do fade", "true"}, {"Set alpha to one", "true"}, {"Fade time", "0.25"}}},
        {"CHideAction",
         "CActionLogic",
         {{"Target", ""}, {"Do fade", "false"}, {"Fade time", "1"}},
         {{"Do fade", "true"}, {"Fade time", "2.5"}}},
        {"CActivateAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CDeactivateAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CSwitchAction",
         "CActionLogic",
         {{"Target", ""}, {"Allow Switch On Save", "false"}},
         {{"Allow Switch On Save", "true"}}},
        {"CSetStateAction",
         "CActionLogic",
         {{"Target", ""}, {"Resize after change", "true"}, {"State", "Default"}},
         {{"Resize after change", "false"}, {"State", "Open"}}},
        {"CSetSwitchTargetAction", "CActionLogic", {{"Switcher", ""}, {"New Target", ""}}, {}},
        {"CToggleButtonAction", "CActionLogic", {{"Button", ""}, {"Operation type", "0"}}, {{"Operation type", "2"}}},
        {"CResetRadioGroupAction", "CActionLogic", {{"RadioGroup", ""}}, {}},
        {"CMoveObjectAction", "CActionLogic", {{"Target", ""}, {"Moves Count", "1"}}, {{"Moves Count", "-2147483648"}}},
        {"CDestroyMorlObjectAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CSolveAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CActiveElement",
         "CGameObject",
         {{"States", ""},
          {"Default Texture", ""},
          {"Def Tex Width", "10"},
          {"Def Tex Height", "10"},
          {"m_CurState", "Default"}},
         {{"Default Texture", "door.png"}, {"Def Tex Width", "64"}, {"m_CurState", "Open"}}},
        {"CActiveElementState",
         "CHierarchyObject",
         {{"State Name", ""}, {"State Image", ""}, {"m_Width", "10"}, {"m_Height", "10"}, {"SizeOk", "true"}},
         {{"State Name", "Open"}, {"m_Width", "12"}, {"SizeOk", "false"}}},
        {"CZoomSwitcher", "CGameObject", {{"OnCloseUp", ""}, {"Target", ""}}, {}},
        {"CHOItemBase",
         "CPanel",
         {{"Item active", "true"}, {"Item found", "false"}, {"InstanceOwner", ""}},
         {{"Item active", "false"}, {"Item found", "true"}}},
        {"CHOGameItem",
         "CPanel",
         {{"Is active", "true"}, {"Found", "false"}, {"Instance", ""}},
         {{"Is active", "false"}, {"Found", "true"}}},
    };
    return cases;
}

// The text of a field, empty for list, reference and plain fields whose
// default is "nothing".
std::string DefaultText(const CClassField& field, const CRttiClass& object) {
    std::string text;
    field.ToString(&object, text);
    return text;
}

TEST(ObjectStateDeclarationTest, FieldsAndDefaultsAreDeclaredInOrder) {
    for (const SDeclarationCase& c : Cases()) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.baseName);
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "probe");
        ASSERT_TRUE(object);
        std::vector<std::pair<std::string, std::string>> declared;
        for (size_t i = 0; i < type->GetFieldCount(); ++i) {
            FieldPtr field = type->GetField(i);
            std::string text = DefaultText(*field, *object);
            // An empty reference or list prints as nothing or as the null
            // identity; both count as "nothing".
            if (text.find_first_not_of("0:") == std::string::npos) text.clear();
            declared.emplace_back(field->GetName(), text);
        }
        EXPECT_EQ(declared, c.defaults);
    }
}

TEST(ObjectStateDeclarationTest, ValuesComeBackThroughTheMapFile) {
    for (const SDeclarationCase& c : Cases()) {
        if (c.values.empty()) continue;
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        projecttest::ExpectTextFieldsComeBack(type, c.values);
    }
}

}  // namespace
}  // namespace objectstatetest

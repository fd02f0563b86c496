// The registry's view of the object-state actions and the least forms they
// reach: declared fields in order with the constructor's defaults, created
// by class name, and their values through the engine's writer and reader
// (XML and binary twin).

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Support/Game/ActionWorld.h"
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

const std::vector<SDeclarationCase>& DeclarationCases() {
    static const std::vector<SDeclarationCase> cases = {
        {"CShowAction",
         "CActionLogic",
         {{"Target", ""}, {"Do fade", "0"}, {"Set alpha to one", "0"}, {"Fade time", "1"}},
         {{"Do fade", "1"}, {"Set alpha to one", "1"}, {"Fade time", "0.25"}}},
        {"CHideAction",
         "CActionLogic",
         {{"Target", ""}, {"Do fade", "0"}, {"Fade time", "1"}},
         {{"Do fade", "1"}, {"Fade time", "2.5"}}},
        {"CActivateAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CDeactivateAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CSwitchAction",
         "CActionLogic",
         {{"Target", ""}, {"Allow Switch On Save", "0"}},
         {{"Allow Switch On Save", "1"}}},
        {"CSetStateAction",
         "CActionLogic",
         {{"Target", ""}, {"Resize after change", "1"}, {"State", "Default"}},
         {{"Resize after change", "0"}, {"State", "Open"}}},
        {"CSetSwitchTargetAction", "CActionLogic", {{"Switcher", ""}, {"New Target", ""}}, {}},
        {"CToggleButtonAction", "CActionLogic", {{"Button", ""}, {"Operation type", "0"}}, {{"Operation type", "2"}}},
        {"CResetRadioGroupAction", "CActionLogic", {{"RadioGroup", ""}}, {}},
        {"CMoveObjectAction", "CActionLogic", {{"Target", ""}, {"Moves Count", "1"}}, {{"Moves Count", "-2147483648"}}},
        {"CDestroyMorlObjectAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CSolveAction", "CActionLogic", {{"Target", ""}}, {}},
        {"CActiveElement",
         "CGameObject",
         {{"OnUse", ""},
          {"OnUseNoGPA", ""},
          {"OnUseItem", ""},
          {"OnSwipeLeft", ""},
          {"OnSwipeRight", ""},
          {"OnSwipeUp", ""},
          {"OnSwipeDown", ""},
          {"States", ""},
          {"Default Texture", ""},
          {"Def Tex Width", "10"},
          {"Def Tex Height", "10"},
          {"m_CurState", "Default"},
          {"GPAction Hint", ""},
          {"Hint text on switcher", ""},
          {"Cursor Type", "9"},
          {"Custom Use Cursor", ""},
          {"Cursor Context", ""},
          {"Minimum Swipe Size", "10"}},
         {{"Default Texture", "door.png"}, {"Def Tex Width", "64"}, {"m_CurState", "Open"}}},
        {"CActiveElementState",
         "CHierarchyObject",
         {{"State Name", ""}, {"State Image", ""}, {"m_Width", "10"}, {"m_Height", "10"}, {"SizeOk", "1"}},
         {{"State Name", "Open"}, {"m_Width", "12"}, {"SizeOk", "0"}}},
        {"CZoomSwitcher",
         "CGameObject",
         {{"Conditions", ""},
          {"OnCloseUp", ""},
          {"OnTargetExpired", ""},
          {"Cursor Type", "7"},
          {"Target", ""},
          {"Hint Image", ""},
          {"Turn off glimmering after visit", "0"}},
         {{"Cursor Type", "11"}, {"Hint Image", "hint.png"}, {"Turn off glimmering after visit", "1"}}},
        {"CHOItemBase",
         "CPanel",
         {{"Item active", "1"},
          {"Item found", "0"},
          {"Item in inventory", "0"},
          {"Item difficulty", "0"},
          {"Hint image", ""},
          {"InstanceOwner", ""},
          {"Item priority", "0"},
          {"OnHoSceneStarted", ""},
          {"On HO Item Found", ""}},
         {{"Item active", "0"},
          {"Item found", "1"},
          {"Item in inventory", "1"},
          {"Item difficulty", "2"},
          {"Hint image", "hint.png"},
          {"Item priority", "7"}}},
        {"CHOGameItem",
         "CPanel",
         {{"Name", ""},
          {"Icon", ""},
          {"Shadow", ""},
          {"Is active", "1"},
          {"Difficulty", "0"},
          {"Intersecting objects", ""},
          {"Pick Fx Hitmap", ""},
          {"Found", "0"},
          {"Game", ""},
          {"Instance", ""},
          {"Idx", "-1"},
          {"Backgr Idx", "-1"},
          {"List placement tl", "0:0"},
          {"List placement br", "0:0"},
          {"Linked to sim", "0"},
          {"Hint", ""},
          {"Custom Pick Animation", ""},
          {"Pick Logic Delay", "0"},
          {"OnRemovedFromGame", ""},
          {"OnAddedToScene", ""},
          {"OnAddedToGame", ""},
          {"OnAddedToList", ""},
          {"OnFound", ""}},
         {{"Is active", "0"}, {"Found", "1"}, {"Name", "key_item"}, {"Difficulty", "2"}, {"Idx", "4"}}},
    };
    return cases;
}

// The text of a field as the writer stores it (bools as 1 and 0).
std::string DefaultText(const CClassField& field, const CRttiClass& object) {
    std::string text;
    field.ToString(&object, text);
    return text;
}

TEST(ObjectStateDeclarationTest, FieldsAndDefaultsAreDeclaredInOrder) {
    for (const SDeclarationCase& c : DeclarationCases()) {
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        ASSERT_TRUE(type->GetBaseClass());
        EXPECT_EQ(type->GetBaseClass()->GetName(), c.baseName);
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, MORL_GUID(), "probe");
        ASSERT_TRUE(object);
        std::vector<std::pair<std::string, std::string>> declared;
        // The base's fields come first; the class's own follow.
        for (size_t i = type->GetBaseClass()->GetFieldCount(); i < type->GetFieldCount(); ++i) {
            FieldPtr field = type->GetField(i);
            std::string text = DefaultText(*field, *object);
            // An empty reference prints as the null identity: "nothing".
            if (text == MORL_GUID::ToString(MORL_GUID())) text.clear();
            declared.emplace_back(field->GetName(), text);
        }
        EXPECT_EQ(declared, c.defaults);
    }
}

TEST(ObjectStateDeclarationTest, ValuesComeBackThroughTheMapFile) {
    for (const SDeclarationCase& c : DeclarationCases()) {
        if (c.values.empty()) continue;
        SCOPED_TRACE(c.className);
        ClassTypeInfoPtr type = CRTTISystem::FindType(c.className, false);
        ASSERT_TRUE(type);
        projecttest::ExpectTextFieldsComeBack(type, c.values);
    }
}

TEST(ObjectStateDeclarationTest, RegistryRoundTrip) {
    for (const SDeclarationCase& c : DeclarationCases()) {
        SCOPED_TRACE(c.className);
        // A loaded HO item turns deaf to input ("No Input") until its scene
        // starts, so it does not come back as written; HOItemTest follows
        // its flags and owner through the map file and its twin.
        if (std::string(c.className) == "CHOItemBase") continue;
        // A loaded HO game item without a hint makes its own, so "Hint" does
        // not come back as written either; the HO game tests follow it.
        if (std::string(c.className) == "CHOGameItem") continue;
        actiontest::ExpectClassRoundTrip(c.className);
    }
}

}  // namespace
}  // namespace objectstatetest

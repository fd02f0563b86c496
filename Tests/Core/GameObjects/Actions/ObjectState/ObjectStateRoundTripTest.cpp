// The registry's view of the object-state actions and the least forms they
// reach: declared fields in order by full name with the constructor's
// defaults, created by class name, and their values through the engine's
// writer and reader (XML and binary twin).

#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace objectstatetest {
namespace {

const std::vector<actiontest::SClassDeclaration>& DeclarationCases() {
    static const std::vector<actiontest::SClassDeclaration> cases = {
        {"CShowAction",
         "CActionLogic",
         {{"Target", ""}, {"Do fade", "0"}, {"Set alpha to one", "0"}, {"Fade time", "1"}},
         {},
         {},
         {{"Do fade", "1"}, {"Set alpha to one", "1"}, {"Fade time", "0.25"}}},
        {"CHideAction",
         "CActionLogic",
         {{"Target", ""}, {"Do fade", "0"}, {"Fade time", "1"}},
         {},
         {},
         {{"Do fade", "1"}, {"Fade time", "2.5"}}},
        {"CActivateAction", "CActionLogic", {{"Target", ""}}, {}, {}, {}},
        {"CDeactivateAction", "CActionLogic", {{"Target", ""}}, {}, {}, {}},
        {"CSwitchAction",
         "CActionLogic",
         {{"Target", ""}, {"Allow Switch On Save", "0"}},
         {},
         {},
         {{"Allow Switch On Save", "1"}}},
        {"CSetStateAction",
         "CActionLogic",
         {{"Target", ""}, {"Resize after change", "1"}, {"State", "Default"}},
         {},
         {},
         {{"Resize after change", "0"}, {"State", "Open"}}},
        {"CSetSwitchTargetAction", "CActionLogic", {{"Switcher", ""}, {"New Target", ""}}, {}, {}, {}},
        {"CToggleButtonAction",
         "CActionLogic",
         {{"Button", ""}, {"Operation type", "0"}},
         {},
         {},
         {{"Operation type", "2"}}},
        {"CResetRadioGroupAction", "CActionLogic", {{"RadioGroup", ""}}, {}, {}, {}},
        {"CMoveObjectAction",
         "CActionLogic",
         {{"Target", ""}, {"Moves Count", "1"}},
         {},
         {},
         {{"Moves Count", "-2147483648"}}},
        {"CDestroyMorlObjectAction", "CActionLogic", {{"Target", ""}}, {}, {}, {}},
        {"CSolveAction", "CActionLogic", {{"Target", ""}}, {}, {}, {}},
        {"CActiveElement",
         "CGameObject",
         {{"Events.OnUse", ""},
          {"Events.OnUseNoGPA", ""},
          {"Events.OnUseItem", ""},
          {"Events.OnSwipeLeft", ""},
          {"Events.OnSwipeRight", ""},
          {"Events.OnSwipeUp", ""},
          {"Events.OnSwipeDown", ""},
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
         {},
         {},
         {{"Default Texture", "door.png"}, {"Def Tex Width", "64"}, {"m_CurState", "Open"}}},
        {"CActiveElementState",
         "CHierarchyObject",
         {{"State Name", ""}, {"State Image", ""}, {"m_Width", "10"}, {"m_Height", "10"}, {"SizeOk", "1"}},
         {},
         {},
         {{"State Name", "Open"}, {"m_Width", "12"}, {"SizeOk", "0"}}},
        {"CZoomSwitcher",
         "CGameObject",
         {{"Conditions", ""},
          {"Events.OnCloseUp", ""},
          {"Events.OnTargetExpired", ""},
          {"Cursor Type", "7"},
          {"Target", ""},
          {"Hint Image", ""},
          {"Turn off glimmering after visit", "0"}},
         {},
         {},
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
          {"Events.OnHoSceneStarted", ""},
          {"Events.On HO Item Found", ""}},
         {},
         {},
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
          {"Events.OnRemovedFromGame", ""},
          {"Events.OnAddedToScene", ""},
          {"Events.OnAddedToGame", ""},
          {"Events.OnAddedToList", ""},
          {"Events.OnFound", ""}},
         {},
         {},
         {{"Is active", "0"}, {"Found", "1"}, {"Name", "key_item"}, {"Difficulty", "2"}, {"Idx", "4"}}},
    };
    return cases;
}

TEST(ObjectStateDeclarationTest, FieldsAndDefaultsAreDeclaredInOrder) {
    actiontest::ExpectClassDeclarations(DeclarationCases(), actiontest::kCheckNamesAndDefaults);
}

TEST(ObjectStateDeclarationTest, ValuesComeBackThroughTheMapFile) {
    actiontest::ExpectValuesComeBack(DeclarationCases());
}

TEST(ObjectStateDeclarationTest, RegistryRoundTrip) {
    // A loaded HO item turns deaf to input ("No Input") until its scene
    // starts, so it does not come back as written; HOItemTest follows its
    // flags and owner through the map file and its twin. A loaded HO game
    // item without a hint makes its own, so "Hint" does not come back as
    // written either; the HO game tests follow it.
    actiontest::ExpectRoundTrips(DeclarationCases(), {"CHOItemBase", "CHOGameItem"});
}

}  // namespace
}  // namespace objectstatetest

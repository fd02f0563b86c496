// The registry's view of the chat classes: their bases, their own fields in
// declaration order with the constructor's defaults, descriptions and flags,
// their triggers and registered methods; values through the engine's writer
// and reader; the registry round trip of each class.

#include "Core/Source/RTTI/ClassField.h"
#include "Tests/Support/Game/DeclaredClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatdecltest {
namespace {

using namespace zk;

// Event entries: an action drop-down without storage.
constexpr uint32_t kEventFlags = kFieldMarked | kFieldDropDown | kFieldNotStored;

const std::vector<actiontest::SClassDeclaration>& ChatDeclarations() {
    static const std::vector<actiontest::SClassDeclaration> cases = {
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
    actiontest::ExpectClassDeclarations(ChatDeclarations());
}

TEST(ChatDeclaration, ValuesComeBackThroughTheMapFile) { actiontest::ExpectValuesComeBack(ChatDeclarations()); }

TEST(ChatDeclaration, RegistryRoundTrip) {
    // The panel hides itself and clears its alpha when it loads, so its
    // visibility and colour cannot come back as written.
    actiontest::ExpectRoundTrips(ChatDeclarations(), {"CChatPanel"});
}

}  // namespace
}  // namespace chatdecltest

// The gamepad classes as the reflection registry holds them: each with its
// base and class flags, what the class lists for designers offer (base
// classes left out, deprecated ones marked) and the pickers' fields.

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gamepadtest {
namespace {

using namespace zk;

struct GamepadRegisteredClass {
    const char* name;
    const char* base;
    uint32_t flags;
};

// Controllers, actions, selectors, definitions and vibration objects.
const GamepadRegisteredClass kGamepadClasses[] = {
    {"CAcceptOwnerGamepadInputAction", "CGamepadInputAction", 8},
    {"CAllTriggersReleasedGamepadInputAction", "CCancelOwnerGamepadInputAction", 0},
    {"CCancelOwnerGamepadInputAction", "CGamepadInputAction", 8},
    {"CClassGlobalGamepadInput", "CHierarchyObject", 8},
    {"CGamepadInput", "CHierarchyObject", 0},
    {"CGamepadInputAction", "CHierarchyObject", 8},
    {"CGamepadSelector", "CGamepadInput", 4},
    {"CGamepadSnapCursor", "CGamepadSelector", 0},
    {"CGamepadVibrateAction", "CActionLogic", 0},
    {"CGamepadVibrator", "CHierarchyObject", 0},
    {"CHighlightGamepadInputAction", "CActionLogic", 0},
    {"CHoldGamepadInputAction", "CGamepadInputAction", 8},
    {"CMahjongShuffleGamepadInputAction", "CWidgetGamepadInputAction", 0},
    {"CPairGamepadButtons", "CHierarchyObject", 8},
    {"CPickNextGamepadInputAction", "CGamepadInputAction", 0},
    {"CProject_GamepadInput", "CHierarchyObject", 2 | kClassMarkFields},  // a project class marks its fields
    {"CSubmenuWidgetGamepadInputAction", "CWidgetGamepadInputAction", 0x108},
    {"CTriggerReleasedGamepadInputAction", "CCancelOwnerGamepadInputAction", 0},
    {"CWidgetGamepadInputAction", "CGamepadInputAction", 8},
    // Pickers.
    {"CBackSwitcherGamepadPicker", "CGamepadPicker", 0},
    {"CGamepadMultiPicker", "CGamepadSelector", 0},
    {"CGamepadPicker", "CGamepadSelector", 0},
    // Cursors, the grid snap cursor and the drag actions.
    {"CGamepadCursor", "CGamepadSelector", 0},
    {"CGamepadCursorFollowWidgetInput", "CGamepadSelector", 0},
    {"CGamepadGridSnapCursor", "CGamepadSnapCursor", 0},
    {"CRotateDragGamepadInputAction", "CSimulationDragGamepadInputAction", 0},
    {"CSimulationDragGamepadInputAction", "CGamepadInputAction", 0xc},
    {"CSpringDragGamepadInputAction", "CSimulationDragGamepadInputAction", 8},
};

TEST(GamepadRegistration, EveryClassHasItsBaseAndFlags) {
    for (const GamepadRegisteredClass& expected : kGamepadClasses) {
        ClassTypeInfoPtr type = CRTTISystem::FindType(expected.name, true);
        ASSERT_TRUE(type) << expected.name;
        ASSERT_TRUE(type->GetBaseClass()) << expected.name;
        EXPECT_EQ(type->GetBaseClass()->GetName(), expected.base) << expected.name;
        EXPECT_EQ(type->GetClassFlags(), expected.flags) << expected.name;
    }
}

std::vector<std::string> GamepadClassLabels(const CDropDownList& list) {
    std::vector<std::string> labels;
    for (int32_t i = 0; i < list.GetCount(); ++i) labels.push_back(list.GetLabel(i));
    return labels;
}

bool HasGamepadClassLabel(const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST(GamepadRegistration, ClassListsLeaveOutBaseClassesAndMarkTheDeprecatedSubmenuAction) {
    const std::vector<std::string> controllers = GamepadClassLabels(*CreateClassDropDownList("CGamepadInput"));
    EXPECT_FALSE(HasGamepadClassLabel(controllers, "CGamepadSelector"));
    for (const char* picker : {"CGamepadPicker", "CBackSwitcherGamepadPicker", "CGamepadMultiPicker", "CGamepadInput"})
        EXPECT_TRUE(HasGamepadClassLabel(controllers, picker)) << picker;
    const std::vector<std::string> actions = GamepadClassLabels(*CreateClassDropDownList("CGamepadInputAction"));
    EXPECT_TRUE(HasGamepadClassLabel(actions, "CSubmenuWidgetGamepadInputAction [DEPRECATED]"));
    EXPECT_FALSE(HasGamepadClassLabel(actions, "CSubmenuWidgetGamepadInputAction"));
    EXPECT_TRUE(HasGamepadClassLabel(actions, "CPickNextGamepadInputAction"));
}

TEST(GamepadRegistration, ThePickersDeclareTheirFieldsAndMethods) {
    struct Expected {
        const char* type;
        std::vector<const char*> fields;
    };
    const Expected expected[] = {
        {"CGamepadPicker", {"Cursor Widget", "Context Label", "Target", "Select Action Enabled"}},
        {"CBackSwitcherGamepadPicker", {"Target", "Select Action Enabled"}},
        {"CGamepadMultiPicker", {"Cursor Widget", "Targets", "Scrolling"}},
    };
    for (const Expected& e : expected) {
        ClassTypeInfoPtr type = CRTTISystem::FindType(e.type, true);
        ASSERT_TRUE(type) << e.type;
        for (const char* field : e.fields) EXPECT_TRUE(type->FindField(field)) << e.type << " " << field;
    }
    EXPECT_EQ(CRTTISystem::FindType("CGamepadMultiPicker", true)->GetOwnFields().size(), 2u);
    EXPECT_EQ(CRTTISystem::FindType("CBackSwitcherGamepadPicker", true)->GetOwnFields().size(), 0u);
    EXPECT_TRUE(CRTTISystem::FindType("CGamepadPicker", true)->GetFunctionMap().count("RefreshActionsAndCursor"));
    EXPECT_TRUE(
        CRTTISystem::FindType("CBackSwitcherGamepadPicker", true)->GetFunctionMap().count("RefreshBackSwitcher"));
}

}  // namespace
}  // namespace gamepadtest

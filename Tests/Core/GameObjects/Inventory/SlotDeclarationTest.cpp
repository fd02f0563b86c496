// The declarations hierarchy files and connections rely on for the slots,
// the movable panel and the object flight action: each class's own fields
// in order with their state flag, the triggers, and the registered methods
// with their argument counts.

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Visual/ObjectFlightAction.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>

namespace projecttest {
namespace {

TEST(SlotDeclarations, FieldsInOrderWithTheirStateFlag) {
    const std::vector<actiontest::SDeclaredClass> rows = {
        {"CMovablePanel", {{"m_FinalPos", zk::kFieldFlag1, ""}}},
        {"CSlotBase", {{"m_DisplayPanel", zk::kFieldFlag1, ""}}},
        {"CInventorySlot",
         {{"m_ContentFlight", zk::kFieldFlag1, ""}, {"Item", zk::kFieldFlag1, ""}, {"Counter Offset", 0, ""}}},
        {"CObjectFlightAction",
         {{"Target Object", 0, ""},
          {"Destination Object", 0, ""},
          {"Destination Pos", 0, ""},
          {"Destination Shift", 0, ""},
          {"Destroy on finish", 0, ""},
          {"Flight Speed", 0, ""},
          {"Delay", 0, ""},
          {"Absolute mode", 0, ""},
          {"m_Flying", zk::kFieldFlag1, ""},
          {"m_SavedPos", zk::kFieldFlag1, ""}}},
    };
    actiontest::ExpectDeclaredFields(rows, zk::kFieldFlag1);
}

TEST(SlotDeclarations, TriggersAndRegisteredMethods) {
    const zk::ClassTypeInfoPtr slot = zk::CInventorySlot::GetStaticTypeInfo();
    const zk::ClassTypeInfoPtr action = zk::CObjectFlightAction::GetStaticTypeInfo();
    EXPECT_TRUE(slot->FindTriggerDef("OnSelectItem"));
    EXPECT_TRUE(action->FindTriggerDef("OnFinished"));
    struct MethodRow {
        zk::ClassTypeInfoPtr type;
        const char* name;
        size_t arguments;
    };
    const MethodRow methods[] = {{slot, "UseOnObject", 1},
                                 {slot, "UseObject", 1},
                                 {action, "Stop", 0},
                                 {action, "KillSelf", 0},
                                 {action, "Finish", 0}};
    for (const MethodRow& m : methods) {
        SCOPED_TRACE(m.name);
        std::shared_ptr<zk::CFunctionDef> function = m.type->FindFunction(m.name, nullptr);
        ASSERT_TRUE(function);
        EXPECT_EQ(function->GetArgumentCount(), m.arguments);
    }
}

}  // namespace
}  // namespace projecttest

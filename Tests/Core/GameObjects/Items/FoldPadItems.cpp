#include "Tests/Core/GameObjects/Items/FoldPadItems.h"

#include "Tests/Support/Gamepad/GamepadScene.h"

#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

#include <memory>

namespace foldtest {
namespace {

zk::CItemV2Appearance* FoldPadLook(zk::CHierarchy& h, zk::CHierarchyObject* definition, const std::string& name) {
    auto* look = gamepadtest::AddAs<zk::CItemV2Appearance>(h, "CItemV2Appearance", name, definition);
    if (!look) return nullptr;
    look->SetWidth(40.0f);
    look->SetHeight(40.0f);
    look->SetVisible(false);
    look->SetNoInput(true);
    return look;
}

bool FoldPadPreset(zk::CHierarchy& h, zk::CHierarchyObject* definition, const std::string& name, int kind) {
    zk::CItemV2Appearance* look = FoldPadLook(h, definition, name + "Look");
    auto* preset =
        gamepadtest::AddAs<zk::CHierarchyObject>(h, "CItemAppearancePreset", "Appearances_" + name, definition);
    if (!look || !preset) return false;
    FoldPadSet(*preset, "AppearanceState", std::to_string(kind));
    FoldPadSet(*preset, "Appearance", zk::MORL_GUID::ToString(*look->GetGuid()));
    return true;
}

}  // namespace

void FoldPadSet(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, "");
    EXPECT_TRUE(property && property->SetString(text)) << object.GetName() << ": " << field;
}

zk::CItemV2Def* FoldPadDefinition(zk::CHierarchy& h, zk::CHierarchyObject* scene, const std::string& name,
                                  const std::string& item) {
    auto* definition = gamepadtest::AddAs<zk::CItemV2Def>(h, "CItemV2Def", name, scene);
    if (!definition) return nullptr;
    FoldPadSet(*definition, "Item Name", item);
    zk::CItemV2Appearance* look = FoldPadLook(h, definition, "PadLook");
    if (!look) return nullptr;
    FoldPadSet(*definition, "Default Appearance", zk::MORL_GUID::ToString(*look->GetGuid()));
    if (!FoldPadPreset(h, definition, "PadHeld", zk::CItemV2Widget::kHeldAppearance)) return nullptr;
    if (!FoldPadPreset(h, definition, "PadSlot", zk::CItemV2Widget::kSlotAppearance)) return nullptr;
    return definition;
}

}  // namespace foldtest

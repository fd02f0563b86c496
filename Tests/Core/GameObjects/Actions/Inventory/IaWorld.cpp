#include "Tests/Core/GameObjects/Actions/Inventory/IaWorld.h"

#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

namespace iatest {

namespace {

constexpr int kIaDesignerSlots = 10;

std::shared_ptr<zk::CRttiClass> Held(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? held->GetSelf() : nullptr;
}

void LayOut(projecttest::MapGameLayout& layout, const IaGame::Lay& lay) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = file.Add<zk::CInventory>("Inventory", scene);
    auto panel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    inventory->m_ItemPanel = panel;
    panel->m_ItemSlot = file.Add<zk::CPanel>("ItemSlot", panel);
    // The designer's slots: the bar takes items only into slots it holds.
    for (int i = 0; i < kIaDesignerSlots; ++i)
        file.Add<zk::CInventorySlot>("BarSlot" + std::to_string(i), inventory)->SetPosition(zk::vec2{80.0f * i, 0.0f});
    IaMap map(file, scene);
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap");
}

}  // namespace

zk::HierarchyObjectPtr IaMap::Add(const std::string& className, const std::string& name,
                                  const zk::HierarchyObjectPtr& parent, const FieldValues& fields) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
    EXPECT_TRUE(type) << className;
    if (!type) return nullptr;
    zk::HierarchyObjectPtr object = m_File.Get()->CreateObject(type, name, parent ? parent : m_Scene);
    for (const auto& [field, value] : fields) Set(object, field, value);
    return object;
}

void IaMap::Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::CRttiClass> held = Held(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
}

void IaMap::Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
    std::shared_ptr<zk::CRttiClass> held = Held(target);
    ASSERT_TRUE(held) << field;
    Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
}

void IaMap::LinkList(const zk::HierarchyObjectPtr& object, const std::string& field, size_t count,
                     const std::map<size_t, zk::HierarchyObjectPtr>& targets) {
    std::shared_ptr<zk::CRttiClass> held = Held(object);
    std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
    ASSERT_TRUE(property && property->IsList()) << field;
    ASSERT_TRUE(property->Resize(count)) << field;
    for (const auto& [index, target] : targets) {
        std::shared_ptr<zk::CRttiClass> linked = Held(target);
        ASSERT_TRUE(linked) << field << "[" << index << "]";
        EXPECT_TRUE(property->SetItemGuid(index, *linked->GetGuid())) << field << "[" << index << "]";
    }
}

zk::HierarchyObjectPtr IaMap::Log(const std::string& name, const zk::HierarchyObjectPtr& parent,
                                  const std::string& text) {
    return Add("CLogDebugInfoAction", name, parent, {{"Log text", text}});
}

IaGame::IaGame(const Lay& lay) : m_Game([lay](projecttest::MapGameLayout& layout) { LayOut(layout, lay); }) {
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
    log.Clear();
}

bool IaGame::FireAction(const std::string& name) {
    std::shared_ptr<zk::CActionLogic> action = In<zk::CActionLogic>(name);
    return action && action->FireAction();
}

bool IaGame::Fire(const std::string& owner, const std::string& event) {
    std::shared_ptr<zk::CHierarchyObject> object = In<zk::CHierarchyObject>(owner);
    return object && object->FireActions(event);
}

std::vector<std::string> IaGame::Errors() const {
    std::vector<std::string> errors = m_Errors;
    for (const std::string& error : LoggedErrors()) errors.push_back(error);
    return errors;
}

std::vector<std::string> IaGame::LoggedErrors() const {
    // The item in hand redraws the item cursor layer; the cursor service then
    // shows the game's "Default" cursor again, which has no image in the test
    // game folder.
    std::vector<std::string> errors;
    for (const std::string& error : log.Messages('e'))
        if (error != "Failed to load cursor image: Default" && error != "Failed to ser cursor: Default")
            errors.push_back(error);
    return errors;
}

std::vector<std::string> IaGame::TakeNotes() {
    std::vector<std::string> notes = projecttest::LogNotes(log);
    for (const std::string& error : LoggedErrors()) m_Errors.push_back(error);
    log.Clear();
    return notes;
}

}  // namespace iatest

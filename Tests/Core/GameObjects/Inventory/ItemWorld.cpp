#include "Tests/Core/GameObjects/Inventory/ItemWorld.h"

#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace itemtest {

ZK_RTTI_IMPLEMENT(CItemHolderProbe, CGameObject, 0)

bool CItemHolderProbe::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareFunction(type, "ItemFlightEnd", &CItemHolderProbe::ItemFlightEnd);
    zk::DeclareFunction(type, "ItemReturnedToMap", &CItemHolderProbe::ItemReturnedToMap);
    return true;
}

void CItemHolderProbe::ItemFlightEnd(std::shared_ptr<zk::CItem> item) {
    calls.push_back("ItemFlightEnd " + (item ? item->GetName() : std::string("(none)")));
}

void CItemHolderProbe::ItemReturnedToMap(std::shared_ptr<zk::CItem> item) {
    calls.push_back("ItemReturnedToMap " + (item ? item->GetName() : std::string("(none)")));
}

namespace {

void LayOutItemLevel(projecttest::MapGameLayout& layout, const ItemGame::Lay& lay, ItemGameOptions options) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    projecttest::FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    auto inventory = file.Add<zk::CInventory>("Inventory", scene);
    if (options.itemPanel) {
        auto panel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
        inventory->m_ItemPanel = panel;
        panel->m_ItemSlot = file.Add<zk::CPanel>("ItemSlot", panel);
    }
    if (options.designerSlots) {
        file.Add<zk::CInventorySlot>("Slot1", inventory);
        file.Add<zk::CInventorySlot>("Slot2", inventory);
    }
    ItemMap map{file, scene, inventory};
    if (lay) lay(map);
    file.Save(layout.folder, "level1.morlmap");
}

}  // namespace

void ItemMap::Note(const std::string& name, const zk::HierarchyObjectPtr& parent, const std::string& text) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CLogDebugInfoAction", false);
    ASSERT_TRUE(type);
    zk::HierarchyObjectPtr made = file.Get()->CreateObject(type, name, parent);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    ASSERT_TRUE(object);
    std::shared_ptr<zk::IProperty> property = object->FindProperty("Log text", "");
    ASSERT_TRUE(property && property->SetString(text));
}

ItemGame::ItemGame(const Lay& lay, ItemGameOptions options)
    : m_Game([lay, options](projecttest::MapGameLayout& layout) { LayOutItemLevel(layout, lay, options); }) {
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
}

std::vector<std::string> ItemGame::TakeNotes() {
    std::vector<std::string> notes = projecttest::LogNotes(log);
    log.Clear();
    return notes;
}

}  // namespace itemtest

#include "Core/Source/GameObjects/Inventory.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Item.h"
#include "Core/Source/GameObjects/NewObjectPanel.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CInventory, CPanel, 0)

bool CInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventory> fields(type);
    fields.Field("Item panel", &CInventory::m_ItemPanel);
    DeclareTrigger<void (*)()>(type, "OnGrabItemToHand");
    DeclareTrigger<void (*)()>(type, "OnItemUseEnd");
    DeclareFunction(type, "DropSelected", &CInventory::DropSelected);
    return true;
}

namespace {}  // namespace

std::shared_ptr<CInventory> CInventory::GetInstance() { return FindProjectInstance<CInventory>(); }

void CInventory::Initialize(CHierarchy* hierarchy) {
    CPanel::Initialize(hierarchy);
    // The live inventory is the project's (the bar lives in the HUD).
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(hierarchy)) {
        std::shared_ptr<CInventory> self = rtti_pointer_cast<CInventory>(GetSelf());
        registry->Register(self);
        registry->Register<IInventoryItemUse>(self);
    }
}

void CInventory::Uninitialize() {
    m_ItemInHand.reset();
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw())) {
        registry->Unregister<CInventory>(this);
        registry->Unregister<IInventoryItemUse>(this);
    }
    CPanel::Uninitialize();
}

void CInventory::GrabItemToHand(const std::shared_ptr<CItem>& item) {
    m_ItemInHand = item;
    LogMessage(__FILE__, __LINE__, "zk::CInventory::GrabItemToHand", 0, "Grabbing item %s",
               item ? item->GetName().c_str() : "");
    FireTrigger("OnGrabItemToHand");
}

void CInventory::DropItemInHand(bool, bool) {
    std::shared_ptr<CItem> item = m_ItemInHand.lock();
    if (!item) return;
    m_ItemInHand.reset();
    FireTrigger("OnItemUseEnd");
    FireActions("OnItemDrop");
    item->FireActions("OnItemDrop");
}

bool CInventory::UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) {
    if (!item || !target) return false;
    target->UseOnObject(item);
    return true;
}

std::shared_ptr<CNewObjectPanel> CInventory::GetItemPanel() const {
    std::shared_ptr<CHierarchyObject> panel = m_ItemPanel.lock();
    return panel ? rtti_pointer_cast<CNewObjectPanel>(panel->GetSelf()) : nullptr;
}

}  // namespace zk

#include "Core/Source/GameObjects/Inventory.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Item.h"
#include "Core/Source/GameObjects/NewObjectPanel.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInventory, CInventoryBase, 0)

bool CInventory::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CInventory> fields(type);
    fields.Field("Item panel", &CInventory::m_ItemPanel);
    fields.Field("Property Player Can Drop Item", &CInventory::m_PlayerCanDropItem, kFieldFlag1);
    DeclareTrigger<void (*)()>(type, "OnGrabItemToHand");
    DeclareTrigger<void (*)()>(type, "OnItemUseEnd");
    DeclareFunction(type, "DropSelected", &CInventory::DropSelected);
    return true;
}

std::shared_ptr<CInventory> CInventory::GetInstance() { return FindProjectInstance<CInventory>(); }

void CInventory::Initialize(CHierarchy* hierarchy) {
    CInventoryBase::Initialize(hierarchy);
    // The live inventory is the project's (the bar lives in the HUD).
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(hierarchy)) {
        std::shared_ptr<CInventory> self = rtti_pointer_cast<CInventory>(GetSelf());
        registry->Register(self);
        registry->Register<IInventoryItemUse>(self);
    }
}

void CInventory::Uninitialize() {
    m_ItemInHand.reset();
    m_Items.clear();
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw())) {
        registry->Unregister<CInventory>(this);
        registry->Unregister<IInventoryItemUse>(this);
    }
    CInventoryBase::Uninitialize();
}

bool CInventory::InsertItem(const std::shared_ptr<CItem>& item) { return AddItem(item); }

bool CInventory::AddItem(const std::shared_ptr<CItem>& item) {
    if (!item || HoldsItem(item)) return false;
    m_Items.push_back(item);
    item->SetObjectState(EItemObjectState::InInventory);
    return true;
}

std::vector<std::shared_ptr<CItem>> CInventory::CollectItems() const {
    std::vector<std::shared_ptr<CItem>> items;
    for (const auto& entry : m_Items)
        if (std::shared_ptr<CItem> item = entry.lock()) items.push_back(std::move(item));
    return items;
}

bool CInventory::HoldsItem(const std::shared_ptr<CItem>& item) const {
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [&](const std::weak_ptr<CItem>& entry) { return entry.lock() == item; });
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

void CInventory::OnItemReleased() {
    if (m_PlayerCanDropItem && !m_KeepItemInHand) DropSelected();
}

void CInventory::ReleaseItemFromHand(const std::shared_ptr<CItem>& item) {
    if (!item) return;
    if (m_ItemInHand.lock() == item) {
        m_ItemInHand.reset();
        FireTrigger("OnItemUseEnd");
    }
    std::erase_if(m_Items, [&](const std::weak_ptr<CItem>& entry) { return entry.lock() == item; });
}

void CInventory::SetAutoHiding(bool enabled) {
    m_CanBeClosed = enabled;
    if (enabled || m_OpenProgress >= 1.0f) return;
    m_Speed = m_OpenSpeed;
    m_Animating = true;
    m_Counter = false;
    m_TimeToHide = 0.0f;
}

void CInventory::SetInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world) {
    m_World = world;
    ZK_LOG_MESSAGE(0, "Inventory World set to %s", world ? world->GetName().c_str() : "Default");
}

bool CInventory::UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) {
    if (!item || !target) return false;
    // Restored rather than cleared: a use may start another one.
    const bool wasInProgress = m_ItemUseInProgress;
    m_ItemUseInProgress = true;
    target->UseOnObject(item);
    m_ItemUseInProgress = wasInProgress;
    return true;
}

std::shared_ptr<CNewObjectPanel> CInventory::GetItemPanel() const {
    std::shared_ptr<CHierarchyObject> panel = m_ItemPanel.lock();
    return panel ? rtti_pointer_cast<CNewObjectPanel>(panel->GetSelf()) : nullptr;
}

}  // namespace zk

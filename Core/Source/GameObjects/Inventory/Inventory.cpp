#include "Core/Source/GameObjects/Inventory/Inventory.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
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
    m_SourceSlot.reset();
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw())) {
        registry->Unregister<CInventory>(this);
        registry->Unregister<IInventoryItemUse>(this);
    }
    CInventoryBase::Uninitialize();
}

bool CInventory::InsertItem(const std::shared_ptr<CItem>& item) { return AddItem(item); }

bool CInventory::AddItem(const std::shared_ptr<CItem>& item) {
    if (!item || HoldsItem(item)) return false;
    std::shared_ptr<CInventorySlot> slot = FindOrCreateEmptySlot();
    return slot && slot->PutItem(item);
}

void CInventory::CollectItems(std::vector<std::shared_ptr<CItem>>& items) {
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
        if (auto inventorySlot = rtti_pointer_cast<CInventorySlot>(slot))
            if (std::shared_ptr<CItem> item = inventorySlot->GetSlotItem()) items.push_back(std::move(item));
    if (std::shared_ptr<CItem> inHand = GetItemInHand(); inHand && !inHand->IsCollectable()) items.push_back(inHand);
}

std::shared_ptr<CInventorySlot> CInventory::FindSlotOf(const std::shared_ptr<CItem>& item) {
    if (!item) return nullptr;
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
        if (auto inventorySlot = rtti_pointer_cast<CInventorySlot>(slot))
            if (inventorySlot->GetSlotItem() == item) return inventorySlot;
    return nullptr;
}

std::shared_ptr<CInventorySlot> CInventory::FindOrCreateEmptySlot() {
    SortSlots();
    for (const std::shared_ptr<CSlotBase>& slot : m_Slots)
        if (auto inventorySlot = rtti_pointer_cast<CInventorySlot>(slot))
            if (!inventorySlot->HasItem()) return inventorySlot;
    std::shared_ptr<CHierarchyObject> made = CreateSlot();
    return made ? rtti_pointer_cast<CInventorySlot>(made) : nullptr;
}

void CInventory::UpdateAllCompItemIndicators() {}
bool CInventory::IsAnySlotItemFlying() { return false; }
void CInventory::HideItemNameLabel() {}
void CInventory::OnCreate(bool loading) { CInventoryBase::OnCreate(loading); }
void CInventory::OnLoad() { CInventoryBase::OnLoad(); }
void CInventory::DeclareTriggers() { CInventoryBase::DeclareTriggers(); }
void CInventory::EnterLocation() { CInventoryBase::EnterLocation(); }
void CInventory::Update(float timeStep) { CInventoryBase::Update(timeStep); }
void CInventory::FastForward() {
    CInventoryBase::FastForward();
    if (GetItemInHand()) DropItemInHand(false, false);
}
bool CInventory::IsBusy(float& remainingTime) { return CInventoryBase::IsBusy(remainingTime); }
void CInventory::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CInventoryBase::GatherFontTexts(out);
}
bool CInventory::GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                                 std::string& extraChars) {
    return CInventoryBase::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}
bool CInventory::CanAutoHide() { return CInventoryBase::CanAutoHide() && !GetSourceSlot(); }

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
    if (std::shared_ptr<CInventorySlot> slot = item->GetOwnerSlot()) slot->RemoveItem(true);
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

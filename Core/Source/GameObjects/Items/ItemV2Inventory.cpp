#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Inventory, CWidget, 0)

bool CItemV2Inventory::DeclareFields(const ClassTypeInfoPtr&) { return true; }

std::shared_ptr<CItemV2Inventory> CItemV2Inventory::GetInstance(int kind) {
    return kind == 0 ? FindProjectInstance<CItemV2Inventory>() : nullptr;
}

void CItemV2Inventory::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(hierarchy))
        registry->Register(rtti_pointer_cast<CItemV2Inventory>(GetSelf()));
}

void CItemV2Inventory::Uninitialize() {
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw()))
        registry->Unregister<CItemV2Inventory>(this);
    CWidget::Uninitialize();
}

bool CItemV2Inventory::AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    if (!item || item->GetOwner()) return false;
    for (const std::shared_ptr<CItemV2Owner>& slot : GetSlots())
        if (!slot->HasItemInstance() && slot->InsertItem(item, animate)) return true;
    return false;
}

std::shared_ptr<CItemV2Owner> CItemV2Inventory::FindSlotByDefinition(const std::shared_ptr<CItemV2Def>& definition) {
    if (!definition) return nullptr;
    for (const std::shared_ptr<CItemV2Owner>& slot : GetSlots())
        if (slot->GetItemDefinition() == definition) return slot;
    return nullptr;
}

std::vector<std::shared_ptr<CItemV2Owner>> CItemV2Inventory::GetSlots() {
    std::vector<std::shared_ptr<CItemV2Owner>> slots;
    for (CHierarchyObject* child : GetChildren())
        if (auto slot = rtti_pointer_cast<CItemV2Owner>(child->GetSelf())) slots.push_back(std::move(slot));
    return slots;
}

}  // namespace zk

namespace zk {

bool CItemV2Inventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& /*item*/) { return false; }

}  // namespace zk

// The item inventory in its least form: registered with its project by kind,
// its slots are the item owners among its children, and adding an item puts
// it into the first slot that takes it.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2Inventory, CWidget, 0)

bool CItemV2Inventory::DeclareFields(const ClassTypeInfoPtr&) { return true; }

namespace {

// The inventory kinds a definition's items go to.
constexpr int kItemInventoryPlainKind = 0;
constexpr int kItemInventoryIHOSKind = 1;
constexpr int kItemInventoryToolKind = 2;

}  // namespace

std::shared_ptr<CItemV2Inventory> CItemV2Inventory::GetInstance(int kind) {
    switch (kind) {
        case kItemInventoryPlainKind:
            return FindProjectInstance<CItemV2Inventory>();
        case kItemInventoryIHOSKind:
            return CIHOSInventory::GetRegistered();
        case kItemInventoryToolKind:
            return FindProjectInstance<CToolInventory>();
        default:
            return nullptr;
    }
}

// A tool inventory registers as the tool kind, any other as the plain one
// (the IHOS inventory keeps a list of its own).
void CItemV2Inventory::Initialize(CHierarchy* hierarchy) {
    CWidget::Initialize(hierarchy);
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(hierarchy);
    if (!registry) return;
    if (std::shared_ptr<CToolInventory> tools = rtti_pointer_cast<CToolInventory>(GetSelf()))
        registry->Register(tools);
    else
        registry->Register(rtti_pointer_cast<CItemV2Inventory>(GetSelf()));
}

void CItemV2Inventory::Uninitialize() {
    if (std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(GetHierarchyRaw())) {
        if (CToolInventory* tools = dynamic_cast<CToolInventory*>(this))
            registry->Unregister<CToolInventory>(tools);
        else
            registry->Unregister<CItemV2Inventory>(this);
    }
    CWidget::Uninitialize();
}

bool CItemV2Inventory::AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    if (!item) return false;
    for (const std::shared_ptr<CItemV2Owner>& slot : GetSlots()) {
        if (!slot->CanAcceptItem(item, false, true)) continue;
        if (std::shared_ptr<CItemV2Owner> owner = item->GetOwner())
            return owner->TransferItem(item, slot, animate, false);
        return slot->InsertItem(item, animate);
    }
    return false;
}

bool CItemV2Inventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item) return false;
    for (const std::shared_ptr<CItemV2Owner>& slot : GetSlots())
        if (slot->CanAcceptItem(item, false, true)) return true;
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

// The item inventory's slot: the owner protocol with inventory looks and
// drag-and-grab items, items dropped on it taken in, and every item event
// passed on to the inventory with the slot.

#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"

#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemV2InvSlot, CItemV2Owner, 0)

namespace {

// The mechanics sounds of items leaving and reaching an inventory slot.
constexpr char kInvSlotPickSound[] = "Item_Pick_from_Inventory";
constexpr char kInvSlotArrivalSound[] = "Item_Putting_in_Inventory";

}  // namespace

bool CItemV2InvSlot::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemV2InvSlot;
    FieldTable<C> fields(type);
    fields.Field("Inventory", &C::m_Inventory);
    return true;
}

void CItemV2InvSlot::SetInventory(const std::shared_ptr<CItemV2Inventory>& inventory) { m_Inventory = inventory; }

std::shared_ptr<CItemV2Inventory> CItemV2InvSlot::GetInventory() { return m_Inventory.lock(); }

std::shared_ptr<CItemV2InvSlot> CItemV2InvSlot::Self() { return rtti_pointer_cast<CItemV2InvSlot>(GetSelf()); }

bool CItemV2InvSlot::AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& item) {
    return CanAcceptItem(item, false, true);
}

bool CItemV2InvSlot::UseItem(const std::shared_ptr<CWidget>& item) {
    std::shared_ptr<CItemV2Widget> widget = rtti_pointer_cast<CItemV2Widget>(item);
    std::shared_ptr<CItemV2Instance> instance = widget ? widget->GetInstance() : nullptr;
    if (!instance || !AcceptsItemUse(instance)) return false;
    if (instance == GetItemInstance()) {
        instance->MarkUsed();
        return true;
    }
    if (std::shared_ptr<CItemV2Owner> owner = instance->GetOwner())
        return owner->TransferItem(instance, Self(), true, false);
    return InsertItem(instance, true);
}

bool CItemV2InvSlot::InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    if (!CItemV2Owner::InsertItem(item, animate)) return false;
    // Items in an inventory are dragged or grabbed out, not clicked.
    if (std::shared_ptr<CItemV2Widget> widget = GetItemWidget()) {
        widget->SetAllowClick(false);
        widget->SetAllowDrag(true);
        widget->SetAllowGrab(true);
    }
    return true;
}

void CItemV2InvSlot::OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2Owner::OnItemWidgetPicked(widget);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemWidgetPicked(Self(), widget);
    if (widget) PlayMechanicsSound(kInvSlotPickSound);
}

void CItemV2InvSlot::OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2Owner::OnItemWidgetDropped(widget);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemWidgetDropped(Self(), widget);
}

void CItemV2InvSlot::OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2Owner::OnItemWidgetClicked(widget);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemWidgetClicked(Self(), widget);
}

void CItemV2InvSlot::OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) {
    CItemV2Owner::OnItemUsed(widget, success, gameProgression);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory())
        inventory->OnItemUsed(Self(), widget, success, gameProgression);
}

void CItemV2InvSlot::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2Owner::OnItemWidgetAnimationEnd(widget);
    std::shared_ptr<CItemV2Inventory> inventory = GetInventory();
    if (inventory) inventory->OnItemWidgetAnimationEnd(Self(), widget);
    if (!widget) return;
    if (inventory) inventory->OnItemArrived(widget->GetInstance());
    PlayMechanicsSound(kInvSlotArrivalSound);
}

void CItemV2InvSlot::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& widget) {
    CItemV2Owner::OnItemWidgetAnimationStart(widget);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory())
        inventory->OnItemWidgetAnimationStart(Self(), widget);
}

void CItemV2InvSlot::OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) {
    CItemV2Owner::OnItemDestroyed(item);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemDestroyed(Self(), item);
}

void CItemV2InvSlot::OnItemTransfered(const std::shared_ptr<CItemV2Instance>& item) {
    CItemV2Owner::OnItemTransfered(item);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemTransfered(Self(), item);
}

void CItemV2InvSlot::OnItemInserted(const std::shared_ptr<CItemV2Instance>& item) {
    CItemV2Owner::OnItemInserted(item);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemInserted(Self(), item);
}

void CItemV2InvSlot::OnItemChanged(const std::shared_ptr<CItemV2Instance>& item) {
    CItemV2Owner::OnItemChanged(item);
    if (std::shared_ptr<CItemV2Inventory> inventory = GetInventory()) inventory->OnItemChanged(Self(), item);
}

}  // namespace zk

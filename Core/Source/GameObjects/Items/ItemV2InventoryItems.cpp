// What the item inventory does with items: the relays of its slots' events
// to its handlers, finding, accepting, adding and listing items through its
// slot layout, and the gamepad's navigation over the layout's slots.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"

#include <string>

namespace zk {

namespace {

// Calls every handler in list order. The list is walked by index with its
// length read on every step, and each handler is held for its call, so a
// handler that changes the list does not pull it from under the walk.
template <class Call>
void RelayToItemV2InventoryHandlers(const std::vector<std::shared_ptr<CInventoryEventHandler>>& handlers,
                                    const Call& call) {
    for (size_t i = 0; i < handlers.size(); ++i) {
        std::shared_ptr<CInventoryEventHandler> handler = handlers[i];
        if (handler) call(*handler);
    }
}

void MakeActiveGamepadInventory(const std::shared_ptr<CItemV2Owner>& slot) {
    if (std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance())
        gamepad->SetActiveInventory(slot);
}

}  // namespace

// --- Relays ---

void CItemV2Inventory::OnItemWidgetPicked(const std::shared_ptr<CItemV2InvSlot>& slot,
                                          const std::shared_ptr<CItemV2Widget>& widget) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers,
                                   [&](CInventoryEventHandler& h) { h.OnItemWidgetPicked(self, slot, widget); });
}

void CItemV2Inventory::OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2InvSlot>& slot,
                                                const std::shared_ptr<CItemV2Widget>& widget) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers,
                                   [&](CInventoryEventHandler& h) { h.OnItemWidgetAnimationEnd(self, slot, widget); });
}

void CItemV2Inventory::OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2InvSlot>& slot,
                                                  const std::shared_ptr<CItemV2Widget>& widget) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(
        m_Handlers, [&](CInventoryEventHandler& h) { h.OnItemWidgetAnimationStart(self, slot, widget); });
}

void CItemV2Inventory::OnItemWidgetDropped(const std::shared_ptr<CItemV2InvSlot>& slot,
                                           const std::shared_ptr<CItemV2Widget>& widget) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers,
                                   [&](CInventoryEventHandler& h) { h.OnItemWidgetDropped(self, slot, widget); });
}

void CItemV2Inventory::OnItemWidgetClicked(const std::shared_ptr<CItemV2InvSlot>& slot,
                                           const std::shared_ptr<CItemV2Widget>& widget) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers,
                                   [&](CInventoryEventHandler& h) { h.OnItemWidgetClicked(self, slot, widget); });
}

void CItemV2Inventory::OnItemUsed(const std::shared_ptr<CItemV2InvSlot>& slot,
                                  const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(
        m_Handlers, [&](CInventoryEventHandler& h) { h.OnItemUsed(self, slot, widget, success, gameProgression); });
}

void CItemV2Inventory::OnItemDestroyed(const std::shared_ptr<CItemV2InvSlot>& slot,
                                       const std::shared_ptr<CItemV2Instance>& item) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers, [&](CInventoryEventHandler& h) { h.OnItemDestroyed(self, slot, item); });
}

void CItemV2Inventory::OnItemTransfered(const std::shared_ptr<CItemV2InvSlot>& slot,
                                        const std::shared_ptr<CItemV2Instance>& item) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers,
                                   [&](CInventoryEventHandler& h) { h.OnItemTransfered(self, slot, item); });
}

void CItemV2Inventory::OnItemInserted(const std::shared_ptr<CItemV2InvSlot>& slot,
                                      const std::shared_ptr<CItemV2Instance>& item) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers, [&](CInventoryEventHandler& h) { h.OnItemInserted(self, slot, item); });
}

void CItemV2Inventory::OnItemChanged(const std::shared_ptr<CItemV2InvSlot>& slot,
                                     const std::shared_ptr<CItemV2Instance>& item) {
    const std::shared_ptr<CItemV2Inventory> self = InventorySelf();
    RelayToItemV2InventoryHandlers(m_Handlers, [&](CInventoryEventHandler& h) { h.OnItemChanged(self, slot, item); });
}

// --- Items ---

// An empty slot holds no definition: asking for none finds no slot.
std::shared_ptr<CItemV2Owner> CItemV2Inventory::FindSlotByDefinition(const std::shared_ptr<CItemV2Def>& definition) {
    if (!m_Initialized || !definition) return nullptr;
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout) return nullptr;
    for (const reference_ptr<CItemV2Owner>& entry : layout->GetSlots()) {
        std::shared_ptr<CItemV2Owner> slot = entry.lock();
        if (slot && slot->GetItemDefinition() == definition) return slot;
    }
    return nullptr;
}

// The lock refuses every item; an inventory still without its layout's
// "Initialized" may answer yes.
bool CItemV2Inventory::CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item) {
    if (!item || m_Locked) return false;
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout) return false;
    for (const reference_ptr<CItemV2Owner>& entry : layout->GetSlots()) {
        std::shared_ptr<CItemV2Owner> slot = entry.lock();
        if (slot && slot->CanAcceptItem(item, false, true)) return true;
    }
    return false;
}

// The slots are tried in order: the item's own slot only marks it used
// (nothing moves, nothing is reported); an owned item is moved from its
// owner, an ownerless one inserted, and the first slot that takes it ends
// the walk with a report.
bool CItemV2Inventory::AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    if (!m_Initialized || !item || m_Locked) return false;
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout) return false;
    const CItemInvSlotsLayout::SlotList slots = layout->GetSlots();
    const std::shared_ptr<CItemV2Owner> owner = item->GetOwner();
    for (const reference_ptr<CItemV2Owner>& entry : slots) {
        std::shared_ptr<CItemV2Owner> slot = entry.lock();
        if (!slot) continue;
        if (slot == owner) {
            item->MarkUsed();
            return true;
        }
        const bool taken = owner ? owner->TransferItem(item, slot, animate, false) : slot->InsertItem(item, animate);
        if (!taken) continue;
        ReportCollected(item);
        return true;
    }
    return false;
}

void CItemV2Inventory::ReportCollected(const std::shared_ptr<CItemV2Instance>& item) {
    std::shared_ptr<IEventReporter> reporter = GetEventReporter();
    if (!reporter) return;
    std::shared_ptr<CItemV2Def> definition = item->GetDefinition();
    const std::string itemName = definition ? definition->GetName() : std::string();
    const std::string hierarchyName = GetHierarchyRaw() ? GetHierarchyRaw()->GetName() : std::string();
    reporter->ReportItemCollect(itemName, hierarchyName);
}

bool CItemV2Inventory::CollectItems(std::vector<std::shared_ptr<CItemV2Instance>>& items) {
    if (!m_Initialized) return false;
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    return layout && layout->CollectItems(items);
}

// --- Gamepad ---

void CItemV2Inventory::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout) return;
    actions.push_back(EGamepadInputAction::Select);
    actions.push_back(EGamepadInputAction::Deselect);
    layout->GetSupportedGamepadActions(actions);
}

bool CItemV2Inventory::OnGamepadAction(int32_t action) {
    switch (action) {
        case EGamepadInputAction::Select:
        case EGamepadInputAction::Deselect:
            return PassActionToCurrentSlot(action);
        case EGamepadInputAction::SlideLeft:
        case EGamepadInputAction::SlideRight:
            return SlideToSlot(action);
        case EGamepadInputAction::Pick:
            return true;
        default:
            return false;
    }
}

bool CItemV2Inventory::PassActionToCurrentSlot(int32_t action) {
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout) return false;
    std::shared_ptr<CItemV2Owner> previous;
    std::shared_ptr<CItemV2Owner> slot = layout->NavigateSlots(action, previous);
    if (!slot || !slot->HasItemInstance()) return false;
    std::shared_ptr<CItemV2Widget> widget = slot->GetItemWidget();
    if (!widget) return false;
    if (action == EGamepadInputAction::Select) MakeActiveGamepadInventory(slot);
    return widget->OnGamepadAction(action);
}

bool CItemV2Inventory::SlideToSlot(int32_t action) {
    std::shared_ptr<CItemInvSlotsLayout> layout = GetSlotLayout();
    if (!layout) return false;
    std::shared_ptr<CItemV2Owner> previous;
    std::shared_ptr<CItemV2Owner> slot = layout->NavigateSlots(action, previous);
    if (!slot || !slot->HasItemInstance()) return false;
    std::shared_ptr<CItemV2Widget> widget = slot->GetItemWidget();
    if (!widget) return false;
    if (std::shared_ptr<CItemV2Widget> left = previous ? previous->GetItemWidget() : nullptr)
        left->OnGamepadAction(EGamepadInputAction::Deselect);
    MakeActiveGamepadInventory(slot);
    return widget->OnGamepadAction(EGamepadInputAction::Select);
}

}  // namespace zk

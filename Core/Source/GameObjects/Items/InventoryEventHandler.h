#pragma once
// CInventoryEventHandler: receives the item events an item inventory relays
// from its slots, each with the relaying inventory and the reporting slot
// first. The base ignores them all; the open logic is one handler.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>

namespace zk {

class CItemV2Instance;
class CItemV2Inventory;
class CItemV2InvSlot;
class CItemV2Widget;

class CInventoryEventHandler : public CHierarchyObject {
    ZK_RTTI_CLASS(CInventoryEventHandler)

public:
    using InventoryPtr = std::shared_ptr<CItemV2Inventory>;
    using SlotPtr = std::shared_ptr<CItemV2InvSlot>;
    using WidgetPtr = std::shared_ptr<CItemV2Widget>;
    using ItemPtr = std::shared_ptr<CItemV2Instance>;

    CInventoryEventHandler() = default;

    // --- Own operations, in their order ---
    virtual void OnItemWidgetPicked(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {}
    virtual void OnItemWidgetAnimationEnd(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {}
    virtual void OnItemWidgetAnimationStart(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {}
    virtual void OnItemWidgetDropped(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {}
    virtual void OnItemWidgetClicked(const InventoryPtr&, const SlotPtr&, const WidgetPtr&) {}
    virtual void OnItemUsed(const InventoryPtr&, const SlotPtr&, const WidgetPtr&, bool /*success*/,
                            bool /*gameProgression*/) {}
    virtual void OnItemDestroyed(const InventoryPtr&, const SlotPtr&, const ItemPtr&) {}
    virtual void OnItemTransfered(const InventoryPtr&, const SlotPtr&, const ItemPtr&) {}
    virtual void OnItemInserted(const InventoryPtr&, const SlotPtr&, const ItemPtr&) {}
    virtual void OnItemChanged(const InventoryPtr&, const SlotPtr&, const ItemPtr&) {}
};

}  // namespace zk

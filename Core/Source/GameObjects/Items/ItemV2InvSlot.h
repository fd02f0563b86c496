#pragma once
// CItemV2InvSlot: a slot of an item inventory. Its items are dragged and
// grabbed rather than clicked and show their inventory look; it takes items
// the player drops on it and passes every item event of the owner protocol
// on to its inventory.

#include "Core/Source/GameObjects/Items/ItemV2Owner.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItemV2Inventory;

class CItemV2InvSlot : public CItemV2Owner {
    ZK_RTTI_CLASS(CItemV2InvSlot)

public:
    static constexpr int32_t kInventoryAppearance = 2;

    CItemV2InvSlot() noexcept = default;

    // Its own item is marked used; another is moved in (flying) when the
    // slot takes it.
    bool UseItem(const std::shared_ptr<CWidget>& item) override;
    void OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) override;
    void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) override;
    void OnItemTransfered(const std::shared_ptr<CItemV2Instance>& item) override;
    void OnItemInserted(const std::shared_ptr<CItemV2Instance>& item) override;
    void OnItemChanged(const std::shared_ptr<CItemV2Instance>& item) override;
    // Empty, or holding this very item; its present owner does not matter.
    bool AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& item) override;
    // The owner's insert, then the widget is draggable and grabbable, not
    // clickable.
    bool InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) override;
    int32_t GetAppearanceKind() override { return kInventoryAppearance; }

    virtual void SetInventory(const std::shared_ptr<CItemV2Inventory>& inventory);
    std::shared_ptr<CItemV2Inventory> GetInventory();

private:
    // The slot as the inventory's notifications name it.
    std::shared_ptr<CItemV2InvSlot> Self();

    reference_ptr<CItemV2Inventory> m_Inventory;  // "Inventory"
};

}  // namespace zk

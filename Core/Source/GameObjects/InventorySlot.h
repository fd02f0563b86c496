#pragma once
// CInventorySlot: one slot of the inventory bar. This form keeps the item it
// holds and the action-indicator refresh mark that its update spends; the
// display, the counter and the slot's input come with the rest of the class.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItem;

class CInventorySlot : public CPanel {
    ZK_RTTI_CLASS(CInventorySlot)

public:
    CInventorySlot() noexcept = default;

    // Spends the refresh mark: several requests within a frame refresh once.
    void Update(float timeStep) override;

    // The item the slot holds. Named apart from the widget's GetItem (the
    // item widget a widget stands for), which it would otherwise hide.
    std::shared_ptr<CItem> GetSlotItem() const;
    void SetItem(const std::shared_ptr<CItem>& item);
    void ScheduleActionIndicatorRefresh() { m_RefreshActionIndicator = true; }
    bool IsActionIndicatorRefreshScheduled() const { return m_RefreshActionIndicator; }
    // Refreshes the composite-item action indicator of the held item.
    virtual void UpdateCompItemIndicator() {}

private:
    reference_ptr<CItem> m_Item;  // "Item"
    bool m_RefreshActionIndicator = false;
};

}  // namespace zk

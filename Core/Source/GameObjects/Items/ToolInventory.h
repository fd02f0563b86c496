#pragma once
// CToolInventory: the item inventory of tools (kind 2). It generates no
// slots: the designer places one tool slot per tool and lists them in "Tool
// Slots"; the first load builds the tool layout over that list and hands
// every tool slot the inventory.

#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"

#include <vector>

namespace zk {

class CToolItemSlot;

class CToolInventory : public CItemV2Inventory {
    ZK_RTTI_CLASS(CToolInventory)

public:
    CToolInventory() noexcept : CItemV2Inventory(kToolKind) {}

    // Builds "__SlotLayout" and marks the inventory initialized.
    void SetupLayout() override;
    bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item) override;
    bool AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) override;

    // --- Own operations ---
    // "Tool Slots", as owners (the tool layout's slot list).
    virtual const std::vector<reference_ptr<CItemV2Owner>>& GetToolSlots();

    std::vector<reference_ptr<CToolItemSlot>> m_ToolSlots;  // "Tool Slots"

private:
    std::vector<reference_ptr<CItemV2Owner>> m_ToolSlotOwners;
};

}  // namespace zk

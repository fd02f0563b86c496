#pragma once
// CIHOSItemSlot: a slot of an interactive hidden-object scene's list,
// reserved for one listed item: it takes only an IHOS item of its
// "Definition", shows that item's help image while it waits, counts any
// IHOS item dropped on it as used, and flies items at the IHOS inventory's
// speeds. It forgets the item once it leaves or is gone.

#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"

#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CIHOSItemDef;
class CItemV2Appearance;

class CIHOSItemSlot : public CItemV2InvSlot {
    ZK_RTTI_CLASS(CIHOSItemSlot)

public:
    CIHOSItemSlot() noexcept = default;

    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    // Any IHOS item dropped here is marked used.
    bool UseItem(const std::shared_ptr<CWidget>& item) override;
    void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) override;
    // The held item gone: definition and help image cleared, the IHOS
    // inventory refills its list.
    void OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) override;
    bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem,
                       bool ignoreItemOwner) override;
    bool CanInsertItem(const std::shared_ptr<CItemV2Instance>& item) override;
    bool AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& item) override;
    bool Redefine(const std::shared_ptr<CItemV2Def>& definition) override;
    bool InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) override;
    bool TransferItem(const std::shared_ptr<CItemV2Instance>& item, const std::shared_ptr<CItemV2Owner>& target,
                      bool animate, bool allowSwap) override;
    // The registered IHOS inventory's speeds (10 without one).
    float GetInsertFlightSpeed() override;
    float GetDropFlightSpeed() override;

    // --- Own operations ---
    // Removes the help image at once.
    virtual void RemoveHelpAppearance();

    // Stores the definition and shows a copy of its help look (kind 3, else
    // its default look) over the slot.
    void SetDefinition(const std::shared_ptr<CIHOSItemDef>& definition);
    std::shared_ptr<CIHOSItemDef> GetDefinition() const;
    std::shared_ptr<CItemV2Appearance> GetHelpAppearance() const;

    reference_ptr<CIHOSItemDef> m_Definition;            // "Definition"
    reference_ptr<CItemV2Appearance> m_HelpAppearance;  // "Help Appearance"
};

}  // namespace zk

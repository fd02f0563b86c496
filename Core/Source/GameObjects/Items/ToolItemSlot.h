#pragma once
// CToolItemSlot: a slot of the tool inventory, reserved for one tool: it
// takes only an item of its "Definition", can keep the tool hidden while it
// rests there, and can mark the tool used after a use that fired no
// game-progression action. It forgets the tool once it leaves or is gone.

#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"

#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CToolItemDef;

class CToolItemSlot : public CItemV2InvSlot {
    ZK_RTTI_CLASS(CToolItemSlot)

public:
    CToolItemSlot() noexcept = default;

    // Over an empty slot the tool's name shows in the HUD's cursor-context
    // label; leaving hides it.
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression) override;
    void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget) override;
    void OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item) override;
    // Only an item of "Definition".
    bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem,
                       bool ignoreItemOwner) override;
    // Only a tool definition; the old "Definition" is back when it fails.
    bool Redefine(const std::shared_ptr<CItemV2Def>& definition) override;
    bool InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) override;
    // A tool that leaves clears "Definition".
    bool TransferItem(const std::shared_ptr<CItemV2Instance>& item, const std::shared_ptr<CItemV2Owner>& target,
                      bool animate, bool allowSwap) override;

    std::shared_ptr<CToolItemDef> GetDefinition() const;

    reference_ptr<CToolItemDef> m_Definition;  // "Definition"
    bool m_HideIfNotPicked = false;            // "Hide If Not Picked"
    bool m_DropOnNonGPA = false;               // "Drop On Non GPA"
};

}  // namespace zk

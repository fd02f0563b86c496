#pragma once
// CSlotBase: one cell of an inventory bar: a movable panel with a display
// panel, the child image that shows what the cell holds. A slot belongs to
// the nearest bar above it: attached to a new parent it leaves its old
// bar's slot list and joins the list of the bar it now lies in.

#include "Core/Source/GameObjects/Visual/MovablePanel.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CInventoryBase;

class CSlotBase : public CMovablePanel {
    ZK_RTTI_CLASS(CSlotBase)

public:
    // The name of the display panel a slot makes for itself.
    static constexpr const char kDisplayPanelName[] = "__Slot_Display_Panel";

    CSlotBase() noexcept = default;

    // --- Operations added by the class, in their order ---
    bool HasItem() override { return false; }
    virtual std::shared_ptr<CPanel> GetDisplayPanel();
    // Gamepad selection of the slot (nothing in the base).
    virtual void Select() {}
    // The slot reset (nothing in the base).
    virtual void ResetSlotView() {}
    // Whether the slot's item is taken out of the bar (false in the base).
    virtual bool IsItemTaken() { return false; }
    // Shows the texture in the display panel at its size times the resource
    // set's factor; an empty name hides the panel.
    virtual void SetDisplayTexture(const std::string& textureName);

    // --- Inherited operations ---
    // Makes the display panel on the first entry (not in the editor).
    void EnterLocation() override;
    void SetParent(const HierarchyObjectPtr& parent) override;

    // The bar whose slot list holds the slot, or empty.
    std::shared_ptr<CInventoryBase> GetOwningBar() const { return m_Bar.lock(); }

    reference_ptr<CPanel> m_DisplayPanel;  // "m_DisplayPanel", a state field

private:
    std::weak_ptr<CInventoryBase> m_Bar;
};

}  // namespace zk

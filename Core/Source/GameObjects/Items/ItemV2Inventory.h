#pragma once
// CItemV2Inventory: the container widget of the second item system. It draws
// no items itself: its slot layout owns the inventory slots that hold them.
// Items enter through AddItem (the first slot that takes them, reported as
// collected); every item event a slot reports is relayed to the inventory's
// event handlers, in list order; gamepad navigation asks the layout for the
// current slot; and it can stretch between two scene objects. One live
// inventory of each kind is registered (0 plain items, 1 interactive
// hidden-object items, 2 tools), so definitions, actions, pickups and hints
// find it without holding a reference.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchyObject2D;
class CInventoryEventHandler;
class CItemInvSlotsLayout;
class CItemV2Def;
class CItemV2Instance;
class CItemV2InvSlot;
class CItemV2Owner;
class CItemV2Widget;
class CParticleEffect2D;

class CItemV2Inventory : public CWidget {
    ZK_RTTI_CLASS(CItemV2Inventory)

public:
    static constexpr unsigned kPlainKind = 0;
    static constexpr unsigned kIHOSKind = 1;
    static constexpr unsigned kToolKind = 2;

    CItemV2Inventory() noexcept = default;

    // The registered inventory of the kind; empty for a kind above 2, when
    // none is registered or it is gone.
    static std::shared_ptr<CItemV2Inventory> GetInstance(unsigned kind);
    // "Slot Template", made on first use: a 100 x 100 green panel
    // "_Slot_Template" under the inventory, out of sight; empty when it
    // cannot be made.
    std::shared_ptr<CWidget> GetSlotTemplate();

    // Registration: the first inventory of a kind wins; a second one logs
    // and stays unregistered.
    void OnCreate(bool loading) override;
    void Uninitialize() override;
    // Resolves the event handlers; the first load sets the layout up.
    void OnLoad() override;
    void EnterLocation() override;
    // Select, Deselect, then what the layout offers (Pick, SlideLeft,
    // SlideRight); nothing without a layout.
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    // The widget's gamepad-action slot: Select/Deselect go to the current
    // slot's item widget, slides move the current slot, Pick is taken.
    bool OnGamepadAction(int32_t action) override;

    // --- Own operations, in their order ---
    // A slot's item widget finished its flight into the slot.
    virtual void OnItemArrived(const std::shared_ptr<CItemV2Instance>& item);
    // Stretches the inventory between "Snap To Object Left" and "Right".
    virtual void SetupLayout();
    virtual void OnFirstEnter() {}
    // The relays: each handler in list order gets the event with this
    // inventory first.
    virtual void OnItemWidgetPicked(const std::shared_ptr<CItemV2InvSlot>& slot,
                                    const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2InvSlot>& slot,
                                          const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2InvSlot>& slot,
                                            const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetDropped(const std::shared_ptr<CItemV2InvSlot>& slot,
                                     const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetClicked(const std::shared_ptr<CItemV2InvSlot>& slot,
                                     const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemUsed(const std::shared_ptr<CItemV2InvSlot>& slot, const std::shared_ptr<CItemV2Widget>& widget,
                            bool success, bool gameProgression);
    virtual void OnItemDestroyed(const std::shared_ptr<CItemV2InvSlot>& slot,
                                 const std::shared_ptr<CItemV2Instance>& item);
    virtual void OnItemTransfered(const std::shared_ptr<CItemV2InvSlot>& slot,
                                  const std::shared_ptr<CItemV2Instance>& item);
    virtual void OnItemInserted(const std::shared_ptr<CItemV2InvSlot>& slot,
                                const std::shared_ptr<CItemV2Instance>& item);
    virtual void OnItemChanged(const std::shared_ptr<CItemV2InvSlot>& slot,
                               const std::shared_ptr<CItemV2Instance>& item);
    // The first slot of the layout whose held item has the definition.
    virtual std::shared_ptr<CItemV2Owner> FindSlotByDefinition(const std::shared_ptr<CItemV2Def>& definition);
    // Whether some slot would take the item (the lock counts, "Initialized"
    // does not).
    virtual bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item);
    // Puts the item in the first slot that takes it (moved from its owner or
    // inserted) and reports the collection; an item already in one of the
    // slots is marked used. False when none takes it.
    virtual bool AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate);
    virtual void SetLocked(bool locked) { m_Locked = locked; }
    virtual void SetNotFullyOpen(bool notFullyOpen) { m_NotFullyOpen = notFullyOpen; }
    // Appends the held item of every slot, in slot order; true when any.
    virtual bool CollectItems(std::vector<std::shared_ptr<CItemV2Instance>>& items);
    virtual std::shared_ptr<CParticleEffect2D> GetItemFlyFXTemplate();
    // "Initialized" (the object's own lifecycle flag stays the const form).
    using CWidget::IsInitialized;
    virtual bool IsInitialized() { return m_Initialized; }
    virtual bool IsLocked() { return m_Locked; }
    virtual bool IsNotFullyOpen() { return m_NotFullyOpen; }

    // "Slot Layout", resolved.
    std::shared_ptr<CItemInvSlotsLayout> GetSlotLayout() const;
    unsigned GetKind() const { return m_Kind; }
    const std::vector<std::shared_ptr<CInventoryEventHandler>>& GetEventHandlers() const { return m_Handlers; }

    reference_ptr<CWidget> m_SlotTemplate;                                   // "Slot Template"
    reference_ptr<CParticleEffect2D> m_ItemFlyFXTemplate;                    // "Item Fly FX Template"
    std::vector<reference_ptr<CInventoryEventHandler>> m_EventHandlersList;  // "Event Handlers List"
    bool m_Initialized = false;                                              // "Initialized"
    bool m_FirstEnter = true;                                                // "FirstEnter"
    bool m_FirstLoad = true;                                                 // "FirstLoad"
    reference_ptr<CItemInvSlotsLayout> m_SlotLayout;                         // "Slot Layout"
    reference_ptr<CHierarchyObject2D> m_SnapToObjectLeft;                    // "Snap To Object Left"
    reference_ptr<CHierarchyObject2D> m_SnapToObjectRight;                   // "Snap To Object Right"

protected:
    // The subclasses fix their kind in their constructors.
    explicit CItemV2Inventory(unsigned kind) noexcept : m_Kind(kind) {}
    std::shared_ptr<CItemV2Inventory> InventorySelf();

private:
    // Hands the item-collected event of the item to the game's reporter.
    void ReportCollected(const std::shared_ptr<CItemV2Instance>& item);
    // The gamepad's Select / Deselect on the current slot's item widget.
    bool PassActionToCurrentSlot(int32_t action);
    // The gamepad's slides: the current slot moves to the next one holding
    // an item in that direction.
    bool SlideToSlot(int32_t action);

    unsigned m_Kind = kPlainKind;
    std::vector<std::shared_ptr<CInventoryEventHandler>> m_Handlers;
    bool m_Locked = false;
    bool m_NotFullyOpen = false;
};

}  // namespace zk

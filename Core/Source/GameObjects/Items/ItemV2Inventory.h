#pragma once
// CItemV2Inventory: an inventory of the second item system, registered with
// its project by kind: the inventory of plain items (kind 0), or of tools
// (kind 2) for a tool inventory; the IHOS inventory (kind 1) keeps a list of
// its own. This form takes its slots from the item owners among its
// children, in child order, adds an item to the first slot that takes it
// (moving it from its owner, or inserting an ownerless one), finds a slot by
// the held item's definition and answers for each kind; the slots' item
// notifications reach it and go no further. Layouts, locking, the fly effect
// template and the event handlers come with the rest of the class.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <vector>

namespace zk {

class CItemV2Def;
class CItemV2Instance;
class CItemV2InvSlot;
class CItemV2Owner;
class CItemV2Widget;
class CParticleEffect2D;

class CItemV2Inventory : public CWidget {
    ZK_RTTI_CLASS(CItemV2Inventory)

public:
    CItemV2Inventory() noexcept = default;

    // The inventory registered for the kind (0 plain items, 1 hidden-object
    // items, 2 tools); empty without one and for any other kind.
    static std::shared_ptr<CItemV2Inventory> GetInstance(int kind);
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

    // The item goes into the first slot that takes it: moved there from its
    // owner (no swap), or inserted when it has none; false when none does.
    virtual bool AddItem(const std::shared_ptr<CItemV2Instance>& item, bool animate);
    // Whether some slot would take the item, whoever holds it now.
    virtual bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item);
    virtual std::shared_ptr<CParticleEffect2D> GetItemFlyFXTemplate() { return nullptr; }

    // What the slots report of their items (first argument: the slot).
    virtual void OnItemWidgetPicked(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Widget>&) {}
    virtual void OnItemWidgetDropped(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Widget>&) {}
    virtual void OnItemWidgetClicked(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Widget>&) {}
    virtual void OnItemUsed(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Widget>&,
                            bool /*success*/, bool /*gameProgression*/) {}
    virtual void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2InvSlot>&,
                                          const std::shared_ptr<CItemV2Widget>&) {}
    virtual void OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2InvSlot>&,
                                            const std::shared_ptr<CItemV2Widget>&) {}
    virtual void OnItemDestroyed(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Instance>&) {}
    virtual void OnItemTransfered(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Instance>&) {}
    virtual void OnItemInserted(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Instance>&) {}
    virtual void OnItemChanged(const std::shared_ptr<CItemV2InvSlot>&, const std::shared_ptr<CItemV2Instance>&) {}
    // An item landed in one of the slots.
    virtual void OnItemArrived(const std::shared_ptr<CItemV2Instance>&) {}
    // The first slot whose held item has the definition.
    virtual std::shared_ptr<CItemV2Owner> FindSlotByDefinition(const std::shared_ptr<CItemV2Def>& definition);
    std::vector<std::shared_ptr<CItemV2Owner>> GetSlots();
};

}  // namespace zk

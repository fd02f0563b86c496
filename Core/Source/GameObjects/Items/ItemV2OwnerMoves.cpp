// The moves of the item protocol: an owner takes an item in, hands it to
// another owner (swapping when allowed) or to the item's inventory, and
// gives the held item another definition.

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"

namespace zk {

namespace {

// Item sounds stay silent while it lives.
class CItemV2SoundSilence {
public:
    CItemV2SoundSilence() { CItemV2Def::RaiseSoundSuppression(); }
    ~CItemV2SoundSilence() { CItemV2Def::LowerSoundSuppression(); }
    CItemV2SoundSilence(const CItemV2SoundSilence&) = delete;
    CItemV2SoundSilence& operator=(const CItemV2SoundSilence&) = delete;
};

}  // namespace

std::shared_ptr<CItemV2Owner> CItemV2Owner::GetOwnerSelf() { return rtti_pointer_cast<CItemV2Owner>(GetSelf()); }

void CItemV2Owner::ForgetItem() {
    m_ItemInstance.reset();
    m_ItemWidget.reset();
}

void CItemV2Owner::Hold(const std::shared_ptr<CItemV2Instance>& item, const std::shared_ptr<CItemV2Widget>& widget) {
    m_ItemInstance = item;
    if (widget)
        m_ItemWidget = widget;
    else
        m_ItemWidget.reset();
    item->SetOwner(GetOwnerSelf());
}

bool CItemV2Owner::InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate) {
    if (!CanInsertItem(item)) return false;
    const HierarchyObjectPtr self = GetObjectSelf();
    item->MoveTo(self);
    item->SetOwner(GetOwnerSelf());
    m_ItemInstance = item;
    FitToItem();
    std::shared_ptr<CItemV2Widget> widget = item->GetWidget(true);
    if (widget)
        m_ItemWidget = widget;
    else
        m_ItemWidget.reset();
    bool flight = false;
    if (widget) {
        std::shared_ptr<CItemV2Def> definition = item->GetDefinition();
        flight = animate && !(definition && definition->HasNoInsertAnimation());
        // The widget arrives from where it stands on the screen, turned as
        // it is there.
        const float rotation = widget->GetRotationAbsolute();
        widget->MoveTo(self, true);
        widget->SetRotationAbsolute(rotation);
        if (flight)
            widget->StartInsertFlight();
        else
            OnItemWidgetAnimationStart(widget);
        widget->SetAllowClick(true);
        widget->SetAllowDrag(false);
        widget->SetAllowGrab(false);
        widget->SetNoInput(!IsActive());
    }
    OnItemInserted(item);
    if (widget && !flight) OnItemWidgetAnimationEnd(widget);
    return true;
}

bool CItemV2Owner::TransferItem(const std::shared_ptr<CItemV2Instance>& item,
                                const std::shared_ptr<CItemV2Owner>& target, bool animate, bool allowSwap) {
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    if (!held || item != held || !target) return false;
    std::shared_ptr<CItemV2Instance> theirs = target->GetItemInstance();
    if (theirs && !allowSwap) return false;
    // Both sides are asked first, so a refusal changes nothing.
    if (!target->CanAcceptItem(item, true, true)) return false;
    if (theirs && !CanAcceptItem(theirs, true, true)) return false;
    std::shared_ptr<CItemV2Widget> widget = GetItemWidget();
    ForgetItem();
    item->SetOwner(nullptr);
    bool swapped = true;
    if (theirs) {
        // Only what plays during the swap itself is silenced.
        CItemV2SoundSilence silence;
        swapped = target->TransferItem(theirs, GetOwnerSelf(), animate, false);
    }
    if (!swapped) {
        Hold(item, widget);
        return false;
    }
    if (!target->InsertItem(item, animate)) {
        if (theirs) ReturnSwappedItem(theirs, target);
        Hold(item, widget);
        return false;
    }
    OnItemTransfered(item);
    return true;
}

// Undoes a swap whose second half failed: the target's former item, now
// held here, goes back into the target, silently; should the target refuse
// it, the target takes it back as it stands.
void CItemV2Owner::ReturnSwappedItem(const std::shared_ptr<CItemV2Instance>& theirs,
                                     const std::shared_ptr<CItemV2Owner>& target) {
    std::shared_ptr<CItemV2Widget> widget = theirs->GetWidget(false);
    if (theirs == GetItemInstance()) ForgetItem();
    theirs->SetOwner(nullptr);
    CItemV2SoundSilence silence;
    if (target->InsertItem(theirs, false)) return;
    const HierarchyObjectPtr home = target->GetObjectSelf();
    theirs->MoveTo(home);
    if (widget) widget->MoveTo(home, true);
    target->Hold(theirs, widget);
}

bool CItemV2Owner::TransferToInventory(bool animate) {
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    if (!held) return false;
    std::shared_ptr<CItemV2Inventory> inventory = held->GetInventory();
    if (!inventory) return false;
    const bool added = inventory->AddItem(held, animate);
    if (added) {
        PlayMechanicsSound("Item_Finding");
        FireActions("OnItemTransferedToInventory");
        FireActions("OnPick");
    }
    return added;
}

bool CItemV2Owner::Redefine(const std::shared_ptr<CItemV2Def>& definition) {
    std::shared_ptr<CItemV2Instance> held = GetItemInstance();
    if (!definition || !held) return false;
    std::shared_ptr<CItemV2Instance> temporary = definition->CreateInstance();
    if (!temporary) return false;
    if (!CanAcceptItem(temporary, true, false)) {
        DestroyItemV2Instance(temporary);
        return false;
    }
    held->SetOwner(nullptr);
    const bool swapped = temporary->SwapDefinitionWith(held);
    held->SetOwner(GetOwnerSelf());
    DestroyItemV2Instance(temporary);
    FireActions("OnItemRedefined");
    return swapped;
}

}  // namespace zk

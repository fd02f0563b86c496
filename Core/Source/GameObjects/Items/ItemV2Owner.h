#pragma once
// CItemV2Owner: the widget that holds one item of the second item system
// (its instance and its on-screen widget) and implements the protocol every
// place an item rests shares: inserting (with or without the insert
// flight), sizing to the item and docking its widget, handing it to another
// owner (optionally swapping) or to its inventory, giving it another
// definition, and reacting to what the player does with the widget. Every
// step is announced as an event of the owner.

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/Widgets/Widget.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CItemV2Instance;
class CItemV2Widget;

class CItemV2Owner : public CWidget {
    ZK_RTTI_CLASS(CItemV2Owner)

public:
    // "Used": a bit of the object flag word.
    static constexpr uint32_t kUsedBit = 0x800;

    CItemV2Owner() noexcept = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    bool HasItem() override;
    std::shared_ptr<CWidget> GetItem() override;
    // An item used on this owner: accepted only as AcceptsItemUse says.
    bool UseItem(const std::shared_ptr<CWidget>& item) override;

    // What the item's widget reports.
    virtual void OnItemWidgetPicked(const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetDropped(const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetClicked(const std::shared_ptr<CItemV2Widget>&) {}
    virtual void OnItemUsed(const std::shared_ptr<CItemV2Widget>& widget, bool success, bool gameProgression);
    // Docks the widget, plays the insert sound.
    virtual void OnItemWidgetAnimationEnd(const std::shared_ptr<CItemV2Widget>& widget);
    virtual void OnItemWidgetAnimationStart(const std::shared_ptr<CItemV2Widget>& widget);
    // The held item is gone.
    virtual void OnItemDestroyed(const std::shared_ptr<CItemV2Instance>& item);
    virtual void OnItemTransfered(const std::shared_ptr<CItemV2Instance>& item);
    virtual void OnItemInserted(const std::shared_ptr<CItemV2Instance>& item);
    virtual void OnItemChanged(const std::shared_ptr<CItemV2Instance>&) {}
    // A hint points at the held item (the hint effects hand it over after
    // showing it); the place decides what it shows. Nothing here.
    virtual void OnItemHinted(const std::shared_ptr<CItemV2Instance>&) {}

    // Refuses no item, another item while one is held and an item of
    // another owner, unless told to ignore them.
    virtual bool CanAcceptItem(const std::shared_ptr<CItemV2Instance>& item, bool ignoreHeldItem, bool ignoreItemOwner);
    virtual bool CanInsertItem(const std::shared_ptr<CItemV2Instance>& item);
    virtual bool IsClickable() { return IsVisibleAndActive(); }
    virtual bool CanCollect() { return false; }
    virtual bool AcceptsItemUse(const std::shared_ptr<CItemV2Instance>& item);
    virtual bool IsCollectable() { return false; }
    virtual bool IsUsed() { return (m_BoolFields & kUsedBit) != 0; }
    // Gives the held item another definition ("OnItemRedefined", also when
    // the swap fails).
    virtual bool Redefine(const std::shared_ptr<CItemV2Def>& definition);
    // Takes the item (under the owner, with its widget); false when refused.
    virtual bool InsertItem(const std::shared_ptr<CItemV2Instance>& item, bool animate);
    // Moves the held item to the target, swapping when allowed; false, with
    // both items where they were, when either side refuses.
    virtual bool TransferItem(const std::shared_ptr<CItemV2Instance>& item, const std::shared_ptr<CItemV2Owner>& target,
                              bool animate, bool allowSwap);
    virtual bool Collect(bool) { return false; }
    // Hands the held item to the inventory its definition names.
    virtual bool TransferToInventory(bool animate);
    virtual bool IsVisibleAndActive() { return IsActive() && IsVisible(); }
    virtual bool IsActive() { return m_Active; }
    // Whether the zoom content holding the owner is the one open.
    virtual bool IsInOpenZoom();
    // Stores the value and reports the change of "Active"; the current
    // value changes nothing.
    virtual void SetActive(bool active);
    virtual float GetInsertFlightSpeed() { return 10.0f; }
    virtual float GetDropFlightSpeed() { return 10.0f; }
    // Where the docked widget rests, relative to the owner's pivot.
    virtual vec2 GetDockPoint();
    virtual void RefreshItem() {}
    virtual std::shared_ptr<CItemV2Instance> GetItemInstance();
    virtual std::shared_ptr<CItemV2Widget> GetItemWidget();
    virtual std::shared_ptr<CItemV2Def> GetItemDefinition();
    virtual int32_t GetOverCursor() { return m_OverCursorName; }
    virtual bool GetShowCursorContext() { return m_ShowCursorContext; }
    virtual bool HasItemInstance() { return GetItemInstance() != nullptr; }
    // The appearance kind of a held item: 1 (inventory slots: 2).
    virtual int32_t GetAppearanceKind() { return 1; }
    virtual void MarkAsUsed() { m_BoolFields |= kUsedBit; }
    // Whether glimmering may point at the owner: never for plain owners and
    // slots (pickups answer by their pickability).
    virtual bool CanGlimmer() { return false; }
    // Sizes the owner to the look of its kind, the definition or "Default
    // Size", keeping its pivot.
    virtual void FitToItem();

    const vec2& GetDefaultSize() const { return m_DefaultSize; }
    // Whether the docked widget rests at the centre.
    bool IsForceDockInCenter() const { return m_ForceDockInCenter; }

protected:
    // Forgets the item's widget only (reserved slots let go of a widget
    // whose item is gone).
    void ClearItemWidget() { m_ItemWidget = reference_ptr<CItemV2Widget>(); }

private:
    void ResizeKeepingPivot(const vec2& size);
    // Puts the widget at rest in the owner (the docking without its sound
    // and event).
    void Dock(const std::shared_ptr<CItemV2Widget>& widget);
    std::shared_ptr<CItemV2Owner> GetOwnerSelf();
    // Clears "Item Instance" and "Item Widget".
    void ForgetItem();
    // Takes the item and its widget back as they stand (no move, no event).
    void Hold(const std::shared_ptr<CItemV2Instance>& item, const std::shared_ptr<CItemV2Widget>& widget);
    void ReturnSwappedItem(const std::shared_ptr<CItemV2Instance>& theirs, const std::shared_ptr<CItemV2Owner>& target);

    bool m_Active = true;                           // "Active"
    int32_t m_OverCursorName = 2;                   // "Over Cursor Name" (the hand)
    bool m_ShowCursorContext = true;                // "Show Cursor Context"
    bool m_ForceDockInCenter = true;                // "Force Dock In Center"
    reference_ptr<CItemV2Instance> m_ItemInstance;  // "Item Instance"
    reference_ptr<CItemV2Widget> m_ItemWidget;      // "Item Widget"
    vec2 m_DefaultSize{-1.0f, -1.0f};               // "Default Size"
};

}  // namespace zk

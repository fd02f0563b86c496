#pragma once
// CInventory: the game's inventory bar, one live instance reached through
// GetInstance. This form keeps the items it holds, the item in hand (the
// item the player holds) with taking it, letting it go and using it up,
// the player's drop switch, the auto-hiding switch, the inventory world and
// the bar's "Item panel", the panel that shows a newly found item. Slots,
// flights and the bar's layout come with the rest of the class.

#include "Core/Source/GameObjects/InventoryBase.h"
#include "Core/Source/GameObjects/InventoryItemUse.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <vector>

namespace zk {

class CInventoryWorldDefinition;
class CItem;
class CNewObjectPanel;

class CInventory : public CInventoryBase, public IInventoryItemUse {
    ZK_RTTI_CLASS(CInventory)

public:
    CInventory() noexcept = default;

    // The live bar, set while it is initialised; empty without one.
    static std::shared_ptr<CInventory> GetInstance();
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

    // Puts a scene item into the bar (its state becomes 1); false for no
    // item or one the bar holds already.
    virtual bool AddItem(const std::shared_ptr<CItem>& item);
    // A scene item put straight into the bar (the swap-static action), as
    // AddItem puts it; whether it went in.
    virtual bool InsertItem(const std::shared_ptr<CItem>& item);
    std::vector<std::shared_ptr<CItem>> CollectItems() const;
    bool HoldsItem(const std::shared_ptr<CItem>& item) const;

    std::shared_ptr<CItem> GetItemInHand() const { return m_ItemInHand.lock(); }
    // The player takes the item ("OnGrabItemToHand").
    void GrabItemToHand(const std::shared_ptr<CItem>& item);
    // Lets go of the item in hand: "OnItemUseEnd", then the bar's and the
    // item's "OnItemDrop" actions. Nothing without an item in hand.
    void DropItemInHand(bool withoutReturn, bool keepInput);
    // "DropSelected": dropped and sent back to its place.
    void DropSelected() { DropItemInHand(false, false); }
    // Dropped without a flight back (a dialog or a closing zoom takes over).
    void DropSelectedWithoutReturn() { DropItemInHand(true, false); }
    // The player let go of the item in hand over an object: dropped back
    // into the bar unless dropping is switched off.
    void OnItemReleased();
    // Takes the item out of the inventory for good: when it is in hand the
    // hand is emptied ("OnItemUseEnd"); then it leaves the bar. An empty
    // item does nothing.
    void ReleaseItemFromHand(const std::shared_ptr<CItem>& item);

    // "Property Player Can Drop Item".
    void SetItemDropEnabled(bool enabled) { m_PlayerCanDropItem = enabled; }
    bool IsItemDropEnabled() const { return m_PlayerCanDropItem; }
    // Stores "Can Be Closed"; switching it off slides a bar that is not
    // fully open open and drops the countdown.
    void SetAutoHiding(bool enabled);

    // Switches the active inventory world; empty is the default world.
    void SetInventoryWorld(const std::shared_ptr<CInventoryWorldDefinition>& world);
    std::shared_ptr<CInventoryWorldDefinition> GetInventoryWorld() const { return m_World.lock(); }

    std::shared_ptr<CNewObjectPanel> GetItemPanel() const;

    // The widget that shows the item in hand at the cursor, or empty.
    std::shared_ptr<CWidget> GetItemCursorWidget() const { return m_ItemCursorWidget.lock(); }
    void SetItemCursorWidget(const std::shared_ptr<CWidget>& widget) { m_ItemCursorWidget = widget; }
    // How the item in hand follows the cursor: 5 when idle (and after
    // construction); 0 to 4 while an item is dragged, grabbed or aimed.
    int GetItemCursorState() const { return m_ItemCursorState; }
    void SetItemCursorState(int state) { m_ItemCursorState = state; }
    // While set, a release does not drop the item in hand (a cursor
    // animation holds it until the animation ends).
    void SetKeepItemInHand(bool keep) { m_KeepItemInHand = keep; }
    bool IsKeepItemInHand() const { return m_KeepItemInHand; }
    // True while the item in hand is being used on an object.
    bool IsItemUseInProgress() const { return m_ItemUseInProgress; }

    // A game object's interaction with an item: the target's "UseOnObject"
    // with the item; false without either.
    bool UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) override;
    bool HasItemInHand() override { return GetItemInHand() != nullptr; }

    reference_ptr<CHierarchyObject> m_ItemPanel;  // "Item panel"

private:
    std::weak_ptr<CItem> m_ItemInHand;
    std::vector<std::weak_ptr<CItem>> m_Items;
    std::weak_ptr<CInventoryWorldDefinition> m_World;
    bool m_PlayerCanDropItem = true;  // "Property Player Can Drop Item"
    std::weak_ptr<CWidget> m_ItemCursorWidget;
    int m_ItemCursorState = 5;
    bool m_KeepItemInHand = false;
    bool m_ItemUseInProgress = false;
};

}  // namespace zk

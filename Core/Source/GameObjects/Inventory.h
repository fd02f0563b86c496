#pragma once
// CInventory: the game's inventory bar, one live instance reached through
// GetInstance. This form keeps the item in hand (the item the player holds)
// with taking it and letting it go, and the bar's "Item panel", the panel
// that shows a newly found item. Slots, flights and the bar's motion come
// with the rest of the class.

#include "Core/Source/GameObjects/InventoryItemUse.h"
#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CItem;
class CNewObjectPanel;

class CInventory : public CPanel, public IInventoryItemUse {
    ZK_RTTI_CLASS(CInventory)

public:
    CInventory() noexcept = default;

    // The live bar, set while it is initialised; empty without one.
    static std::shared_ptr<CInventory> GetInstance();
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;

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

    std::shared_ptr<CNewObjectPanel> GetItemPanel() const;

    // A game object's interaction with an item: the target's "UseOnObject"
    // with the item; false without either.
    bool UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) override;

    reference_ptr<CHierarchyObject> m_ItemPanel;  // "Item panel"

private:
    std::weak_ptr<CItem> m_ItemInHand;
};

}  // namespace zk

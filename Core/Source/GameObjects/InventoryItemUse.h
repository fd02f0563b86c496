#pragma once
// What the game floor asks of the inventory (a feature above it): use an
// item on a game object; the item the player holds and the item cursor's
// state (switchers and zoom widgets do nothing, or something else, then);
// the dwell times of a dragged item over a zoom's widgets; an item's
// "Collectable" flag and "Item Object"; holding the bar open while a
// composite item's zoom is open, and showing an item as a hint. The live
// inventory registers itself with its project's instance registry under
// this interface.

#include <cstdint>
#include <memory>

namespace zk {

class CGameObject;
class CHierarchyObject;
class CItem;
class CWidget;

class IInventoryItemUse {
public:
    virtual ~IInventoryItemUse() = default;
    // Whether the item was used on the target.
    virtual bool UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) = 0;
    virtual bool HasItemInHand() { return false; }
    virtual std::shared_ptr<CItem> GetItemInHand() const { return nullptr; }
    // The item cursor's state (2 or 3 while an item is dragged over targets).
    virtual int GetItemCursorState() const { return 0; }
    // "Item drag time over ZS to open" and "Bad item drag time over ZS to
    // open", in seconds.
    virtual float GetItemDragTimeOverZS() const { return 1.0f; }
    virtual float GetBadItemDragTimeOverZS() const { return 1.0f; }
    // The item's "Collectable" and its "Item Object" (empty when unset).
    virtual bool IsItemCollectable(const std::shared_ptr<CItem>& /*item*/) { return false; }
    virtual std::shared_ptr<CHierarchyObject> GetItemObjectOf(const std::shared_ptr<CItem>& /*item*/) { return nullptr; }
    // While set, the bar stays open whatever else holds.
    virtual void SetHoldOpen(bool /*hold*/) {}
    // Scrolls the bar to the item's slot, opens it and fires "OnHint".
    virtual void OnHint(const std::shared_ptr<CItem>& /*item*/) {}
};

}  // namespace zk

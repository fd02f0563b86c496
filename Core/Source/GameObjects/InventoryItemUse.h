#pragma once
// What a game object asks of the inventory (a feature above the game floor)
// when it is interacted with an item: use that item on it; and whether the
// player holds an item in hand (switchers do nothing then). The live
// inventory registers itself with its project's instance registry under this
// interface.

#include <memory>

namespace zk {

class CGameObject;
class CWidget;

class IInventoryItemUse {
public:
    virtual ~IInventoryItemUse() = default;
    // Whether the item was used on the target.
    virtual bool UseItemOnTarget(const std::shared_ptr<CWidget>& item, const std::shared_ptr<CGameObject>& target) = 0;
    virtual bool HasItemInHand() { return false; }
};

}  // namespace zk

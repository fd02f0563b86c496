#pragma once
// The item system's current item: the item being used on an object while
// that object's "OnUseItem" actions run, so that the actions can ask which
// item it is. The item system (a feature above the game floor) registers its
// slot with its project's instance registry under this interface; a use
// nested inside another use's actions replaces the item and clears it when
// it ends.

#include <memory>

namespace zk {

class CWidget;

class ICurrentItemSlot {
public:
    virtual ~ICurrentItemSlot() = default;
    // The item instance's begin-use: it becomes the current item.
    virtual void BeginItemUse(const std::shared_ptr<CWidget>& item) = 0;
    // Its end-use: the current item is cleared.
    virtual void EndItemUse(const std::shared_ptr<CWidget>& item) = 0;
};

}  // namespace zk

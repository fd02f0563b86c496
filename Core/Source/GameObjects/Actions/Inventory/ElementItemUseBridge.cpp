// The inventories' side of an active element's item use: the item in hand,
// the item action the gamepad offers on the element and performing it. Both
// item systems live above the game floor, so this wing installs it for the
// elements at start-up.

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"

#include <algorithm>

namespace zk {
namespace {

class CElementItemUseBridge : public IElementItemUse {
public:
    std::shared_ptr<CWidget> GetItemInHand() override {
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        return inventory ? std::static_pointer_cast<CWidget>(inventory->GetItemInHand()) : nullptr;
    }

    // The second item system builds no interactive hidden-object inventory
    // (kind 1) yet, so only the inventory bar offers item actions.
    void OfferItemActions(CActiveElement& element, std::vector<int32_t>& actions) override {
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        if (!inventory) return;
        const bool open = !inventory->IsFrozen() && element.HasCollectableItemForUse();
        if (!open && !inventory->GetItemInHand()) return;
        std::vector<std::shared_ptr<CItem>> items;
        inventory->CollectItems(items);
        actions.push_back(items.empty() ? EGamepadInputAction::UseItemEmptyInv : EGamepadInputAction::UseItem);
    }

    bool UseItemByGamepad(CActiveElement& element) override {
        std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
        if (!inventory) return false;
        std::shared_ptr<CItem> item = inventory->GetItemInHand();
        if (!item) {
            // The player picks the item next; the bar opens for it.
            m_GamepadUseTarget = rtti_pointer_cast<CActiveElement>(element.GetSelf());
            inventory->FireTrigger("OnGamepadUseItemAction");
            return false;
        }
        std::vector<std::shared_ptr<CRttiClass>> named;
        element.CollectItemsForUse(named);
        const bool good =
            std::find(named.begin(), named.end(), std::static_pointer_cast<CRttiClass>(item)) != named.end();
        inventory->FireActions(good ? "OnGamepadGoodItemUse" : "OnGamepadBadItemUse");
        element.UseOnObject(std::static_pointer_cast<CWidget>(item));
        return !inventory->GetItemInHand();
    }

    bool UseHeldItemV2(CActiveElement& element) override {
        std::shared_ptr<CWidget> held =
            rtti_pointer_cast<CWidget>(std::static_pointer_cast<CRttiClass>(CItemV2Instance::GetHeldInstance()));
        return held && element.UseItem(held);
    }

private:
    std::weak_ptr<CActiveElement> m_GamepadUseTarget;
};

const bool s_ElementItemUseInstalled = [] {
    static CElementItemUseBridge bridge;
    SetElementItemUse(&bridge);
    return true;
}();

}  // namespace
}  // namespace zk

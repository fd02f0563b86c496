#pragma once
// What active elements ask of the inventories (features above the game
// floor) when an item is used on them or the gamepad offers item actions:
// the item in hand, the item actions to offer and performing them. The item
// wings install one implementation at start-up; without it elements see no
// inventory.

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CActiveElement;
class CWidget;

// The gamepad input actions that elements, image buttons and item widgets
// offer.
namespace EGamepadInputAction {
enum TYPE : int32_t {
    Select = 1,
    Deselect = 2,
    Press = 3,
    SlideLeft = 4,
    SlideRight = 5,
    Pick = 11,
    Examine = 12,
    UseItem = 13,
    UseItemV2 = 17,
    Miss = 23,
    UseItemEmptyInv = 25,
    UseItemEmptyIhosInv = 26,
    Talk = 35,
};
}  // namespace EGamepadInputAction

class IElementItemUse {
public:
    virtual ~IElementItemUse() = default;
    // The item the player holds; empty without an inventory or an item.
    virtual std::shared_ptr<CWidget> GetItemInHand() = 0;
    // Appends the item action the gamepad offers on the element (UseItemV2,
    // UseItemEmptyIhosInv, UseItem or UseItemEmptyInv), or nothing.
    virtual void OfferItemActions(CActiveElement& element, std::vector<int32_t>& actions) = 0;
    // The gamepad's UseItem on the element: true when the hand is empty
    // afterwards.
    virtual bool UseItemByGamepad(CActiveElement& element) = 0;
    // The gamepad's UseItemV2: the held second-generation item used on it.
    virtual bool UseHeldItemV2(CActiveElement& element) = 0;
};

IElementItemUse* GetElementItemUse();
void SetElementItemUse(IElementItemUse* use);

}  // namespace zk

#pragma once
// CItemBox: a scene object into which the player puts items (a keyhole, a
// pedestal). This form keeps the name patterns, the inserted item, inserting
// an item and the drop switch of letting go over the box; taking items out,
// swapping, sounds and the display panel come with the rest of the class.

#include "Core/Source/GameObjects/GameObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CItem;

class CItemBox : public CGameObject {
    ZK_RTTI_CLASS(CItemBox)

public:
    CItemBox() noexcept = default;

    // False for no item or one that sits in another box (checked before
    // anything changes); otherwise the item leaves the inventory, the box
    // holds it and fires "OnItemInserted".
    virtual bool InsertItemToBox(const std::shared_ptr<CItem>& item, bool playSound);
    std::shared_ptr<CItem> GetInsertedItem() const;
    // True when an item is inserted and its name and "Good Item Pattern
    // Name" agree over the shorter one.
    bool HasGoodItem();

    // Letting go of the item in hand over the box: back into the inventory
    // unless dropping is switched off.
    void GrabEnd(SGrabGestureEventInfo* info) override;

private:
    std::string m_ItemPattern;            // "Item Pattern Name"
    std::string m_GoodItemPattern;        // "Good Item Pattern Name"
    reference_ptr<CItem> m_InsertedItem;  // "Inserted item"
};

}  // namespace zk

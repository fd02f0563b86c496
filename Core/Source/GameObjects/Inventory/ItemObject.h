#pragma once
// CItemObject: the picture of an inventory item lying on a location. This
// form keeps the item it stands for, the flight texture and picking the item
// up with its events; hints and dragging come with the rest of the class.

#include "Core/Source/GameObjects/GameObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CItem;

class CItemObject : public CGameObject {
    ZK_RTTI_CLASS(CItemObject)

public:
    CItemObject() noexcept = default;

    // The widget item hook: the item the object stands for.
    std::shared_ptr<CWidget> GetItem() override;
    bool HasItem() override { return GetInventoryItem() != nullptr; }
    // The same, as the inventory item.
    std::shared_ptr<CItem> GetInventoryItem();
    // "OnPickuping", the item's collect, then "OnPickup"; stops (false) when
    // the item refuses to be collected. An object without an item is picked
    // up all the same.
    virtual bool PickUp(bool instant);

private:
    reference_ptr<CItem> m_Item;  // "Item reference"
    std::string m_FlightTexture;  // "Flight item texture"
};

}  // namespace zk

#include "Core/Source/GameObjects/Inventory/ItemObject.h"

#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItemObject, CGameObject, 0)

bool CItemObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItemObject;
    FieldTable<C> fields(type);
    for (const char* event : {"OnPickuping", "OnPickup"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Field("Item reference", &C::m_Item);
    fields.Field("Flight item texture", &C::m_FlightTexture, kFieldResourceName);
    return true;
}

std::shared_ptr<CWidget> CItemObject::GetItem() { return GetInventoryItem(); }

std::shared_ptr<CItem> CItemObject::GetInventoryItem() { return m_Item.lock(); }

bool CItemObject::PickUp(bool instant) {
    FireActions("OnPickuping");
    if (std::shared_ptr<CItem> item = GetInventoryItem()) {
        SItemCollectRequest request;
        request.flags = instant ? SItemCollectRequest::kInstant : SItemCollectRequest::kShowOnItemPanel;
        request.objectToHide = rtti_pointer_cast<CHierarchyObject>(GetSelf());
        if (!m_FlightTexture.empty()) {
            request.flags |= SItemCollectRequest::kFlightTexture;
            request.text = m_FlightTexture;
        }
        if (!item->Collect(request)) return false;
    }
    FireActions("OnPickup");
    return true;
}

}  // namespace zk

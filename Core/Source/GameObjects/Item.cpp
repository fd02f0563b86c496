#include "Core/Source/GameObjects/Item.h"

#include "Core/Source/GameObjects/Inventory.h"
#include "Core/Source/GameObjects/InventorySlot.h"
#include "Core/Source/GameObjects/ItemCollectRequest.h"
#include "Core/Source/GameObjects/NewObjectPanel.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CItem, CGameObject, 0)

bool CItem::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CItem;
    FieldTable<C> fields(type);
    fields.Field("Collectable", &C::m_Collectable)
        .Description("Flag that indicates whether object can be in the inventory.");
    fields.Field("Item name", &C::m_ItemName);
    fields.Field("Item name (multiple instances)", &C::m_MultipleName);
    fields.Field("Type", &C::m_Type, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Object state", &C::m_ObjectState, kFieldFlag1);
    fields.Field("Owner Slot", &C::m_OwnerSlot, kFieldFlag1);
    fields.Field("Is Complete", &C::m_IsComplete, kFieldFlag1);
    fields.Field("Composite State", &C::m_CompositeState, kFieldFlag1);
    for (const char* event : {"OnPickedFromLocation", "OnItemDrop"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", "OnItemCompleted", kFieldDropDown)
        .DropDown(&ActionClassDropDownProvider)
        .Category("Composite Item")
        .Description("Is triggered when item of type Composite is completed");
    DeclareTrigger<void (*)()>(type, "OnPickedFromLocation");
    DeclareTrigger<void (*)()>(type, "OnItemCompleted");
    DeclareFunction(type, "ScheduleActionIndicatorUpdate", &C::ScheduleActionIndicatorUpdate);
    return true;
}

bool CItem::Collect(const SItemCollectRequest& request) {
    std::shared_ptr<CInventory> inventory = CInventory::GetInstance();
    if (!inventory || GetObjectState() == EItemObjectState::Gone) return false;
    if (!IsCollectable()) {
        if (auto hidden = rtti_pointer_cast<CHierarchyObject2D>(request.objectToHide)) hidden->SetVisible(false);
    } else if (!inventory->AddItem(rtti_pointer_cast<CItem>(GetSelf()))) {
        return false;
    }
    if (request.flags & SItemCollectRequest::kShowOnItemPanel) {
        if (std::shared_ptr<CNewObjectPanel> panel = inventory->GetItemPanel()) panel->ShowPanel();
    }
    FireTrigger("OnPickedFromLocation");
    FireActions("OnPickedFromLocation");
    return true;
}

bool CItem::IsComplete() { return GetType() != EItemType::Composite || m_IsComplete; }

void CItem::CompleteCompositeItem(bool notify) {
    if (m_IsComplete) return;
    m_IsComplete = true;
    if (notify) {
        FireTrigger("OnItemCompleted");
        FireActions("OnItemCompleted");
    }
    ScheduleActionIndicatorUpdate();
}

void CItem::SetCompositeState(uint32_t state) {
    if (GetType() != EItemType::Composite) return;
    m_CompositeState = state;
    ScheduleActionIndicatorUpdate();
}

void CItem::SetOwnerSlot(const std::shared_ptr<CHierarchyObject2D>& slot) { m_OwnerSlot = slot; }

std::shared_ptr<CInventorySlot> CItem::GetOwnerSlot() { return rtti_pointer_cast<CInventorySlot>(m_OwnerSlot.lock()); }

std::shared_ptr<CHierarchyObject2D> CItem::GetOwnerSlotObject() { return m_OwnerSlot.lock(); }

void CItem::ScheduleActionIndicatorUpdate() {
    if (std::shared_ptr<CInventorySlot> slot = GetOwnerSlot()) slot->ScheduleActionIndicatorRefresh();
}

}  // namespace zk

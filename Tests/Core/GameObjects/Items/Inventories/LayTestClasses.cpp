// Classes: CLayCountedIHOSInventory, CLayListedLayout, CLaySlotClearer
// The counted IHOS inventory, the listed layout and the slot clearer of the
// slot layout tests.

#include "Tests/Core/GameObjects/Items/Inventories/LayTestClasses.h"

#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace laytest {

ZK_RTTI_IMPLEMENT(CLayCountedIHOSInventory, zk::CIHOSInventory, 0)
ZK_RTTI_IMPLEMENT(CLayListedLayout, zk::CItemInvSlotsLayout, 0)
ZK_RTTI_IMPLEMENT(CLaySlotClearer, zk::CHierarchyObject, 0)

bool CLayCountedIHOSInventory::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CLayCountedIHOSInventory> fields(type);
    fields.Field("Lay Items Count", &CLayCountedIHOSInventory::m_LayItemsCount);
    return true;
}

bool CLayListedLayout::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CLayListedLayout> fields(type);
    fields.Field("Listed Slots", &CLayListedLayout::m_ListedSlots);
    return true;
}

bool CLaySlotClearer::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::FieldTable<CLaySlotClearer> fields(type);
    fields.Field("Layout", &CLaySlotClearer::m_Layout);
    return true;
}

void CLaySlotClearer::Update(float timeStep) {
    zk::CHierarchyObject::Update(timeStep);
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = m_Layout.lock();
    zk::CHierarchy* hierarchy = GetHierarchyRaw();
    if (!m_Armed || !layout || !hierarchy) return;
    m_Armed = false;
    std::vector<std::shared_ptr<zk::CItemV2Owner>> slots;
    zk::LockReferences(layout->m_Slots, slots);
    std::vector<zk::CHierarchyObject*> clones;
    for (const std::shared_ptr<zk::CItemV2Owner>& slot : slots) clones.push_back(slot->GetParentRaw());
    layout->ClearSlots();
    m_Cleared = true;
    const std::vector<zk::MORL_GUID>& queue = hierarchy->GetDestroyQueue();
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::shared_ptr<zk::CItemV2Owner>& slot = slots[i];
        const std::vector<zk::CHierarchyObject*>* children = clones[i] ? &clones[i]->GetChildren() : nullptr;
        if (children && std::find(children->begin(), children->end(), static_cast<zk::CHierarchyObject*>(slot.get())) ==
                            children->end())
            ++m_DetachedInWalk;
        if (std::find(queue.begin(), queue.end(), *slot->GetGuid()) != queue.end()) ++m_QueuedInWalk;
    }
}

}  // namespace laytest

// The assignment driver used when "Use old logic" is clear: the items of
// every instance of a hierarchy are chosen at once by the genetic search,
// with the required counts lowered while no layout fits, and handed to the
// instances that have none yet.

#include "Core/Source/GameObjects/HO/HOItemFindLogic.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

namespace {
constexpr const char* kNoHierarchySearch =
    "HO instance %s: 'Use old logic' is clear, but the hierarchy-wide item assignment is not available; the old "
    "logic chooses its items";
}  // namespace

void CHOItemFindLogic::AssignItemsToInstances(const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHOInstance> instance = object ? rtti_pointer_cast<CHOInstance>(object->GetSelf()) : nullptr;
    if (!instance || instance->m_ItemsAssigned) return;
    // The hierarchy-wide search is not part of this engine yet: the instance
    // gets the old logic's choice, stored as its items to collect so that
    // the inventory reads it back like an assignment.
    ZK_LOG_WARNING(0, kNoHierarchySearch, instance->GetPath().c_str());
    std::vector<std::weak_ptr<CHOItemBase>> chosen;
    AssignInstanceItems(instance, chosen);
    instance->m_ItemsToCollect.clear();
    for (const std::weak_ptr<CHOItemBase>& entry : chosen) {
        const std::shared_ptr<CHOItemBase> item = entry.lock();
        if (!item) continue;
        // As the assignment does: the instance owns what it was given, so
        // no other instance of the hierarchy is offered the same item.
        item->SetInstanceOwner(instance);
        instance->m_ItemsToCollect.emplace_back(item);
    }
    instance->m_ItemsAssigned = true;
}

}  // namespace zk

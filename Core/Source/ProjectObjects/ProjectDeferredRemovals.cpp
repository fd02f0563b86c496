#include "Core/Source/ProjectObjects/ProjectDeferredRemovals.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

void CProjectDeferredRemovals::Add(const std::weak_ptr<IHierarchyObject>& object) {
    if (!object.expired()) m_Objects.push_back(object);
}

void CProjectDeferredRemovals::DestroyAll() {
    // A queue: each removal is taken from the front, and removals requested
    // meanwhile are appended and handled in the same loop.
    while (!m_Objects.empty()) {
        HierarchyObjectPtr object = m_Objects.front().lock();
        m_Objects.pop_front();
        CHierarchyObject* held = CHierarchyObject::From(object);
        if (!held) continue;
        if (std::shared_ptr<CHierarchy> hierarchy = held->GetOwnerHierarchy()) hierarchy->DestroyObject(object);
    }
}

}  // namespace zk

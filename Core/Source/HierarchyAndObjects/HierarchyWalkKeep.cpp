#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"

#include <utility>

namespace zk {

void CHierarchy::KeepUntilWalkEnds(std::shared_ptr<CHierarchyObject> object, bool destroyed) {
    if (!m_InUpdate || !object) return;
    m_WalkKept.push_back({std::move(object), destroyed});
}

bool CHierarchy::WasDestroyedDuringWalk(const CHierarchyObject* object) const {
    ScopedLock lock(GetHierarchyStructureLock());
    for (const SKeptObject& kept : m_WalkKept)
        if (kept.destroyed && kept.object.get() == object) return true;
    return false;
}

void CHierarchy::HoldObject(const MORL_GUID& guid, const std::shared_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHierarchyObject>& entry = m_Objects[guid];
    if (entry != object) KeepUntilWalkEnds(std::move(entry), false);
    entry = object;
}

void CHierarchy::DropObject(const MORL_GUID& guid, bool destroyed) {
    auto it = m_Objects.find(guid);
    if (it == m_Objects.end()) return;
    KeepUntilWalkEnds(std::move(it->second), destroyed);
    m_Objects.erase(it);
}

void CHierarchy::ReleaseWalkKept() {
    // Released outside the lock's bookkeeping: a destructor may reach back
    // into the hierarchy.
    std::vector<SKeptObject> kept;
    {
        ScopedLock lock(GetHierarchyStructureLock());
        kept.swap(m_WalkKept);
    }
    kept.clear();
    ScopedLock lock(GetHierarchyStructureLock());
    // Keeps the grown capacity, so later walks that destroy objects do not
    // allocate for it again.
    if (m_WalkKept.empty()) m_WalkKept.swap(kept);
}

}  // namespace zk

#include "Core/Source/HierarchyAndObjects/HierarchyDestroyQueue.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "Core/Source/Services/EngineRoot.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

int DepthOf(const CHierarchyObject* object) {
    int depth = 0;
    for (const CHierarchyObject* o = object->GetParentRaw(); o; o = o->GetParentRaw()) ++depth;
    return depth;
}

}  // namespace

void CHierarchyDestroyQueue::RunUpdate(const HierarchyObjectPtr& root, float timeStep) {
    const bool outer = m_InUpdate;
    m_InUpdate = true;
    if (root) root->Update(timeStep);
    m_InUpdate = outer;
    if (outer) return;
    DestroyQueuedObjects();
    ReleaseKept();
}

bool CHierarchyDestroyQueue::Defer(const HierarchyObjectPtr& object, CHierarchyObject& target) {
    if (!m_InUpdate) return false;
    const MORL_GUID& guid = *target.GetGuid();
    if (std::find(m_Queue.begin(), m_Queue.end(), guid) == m_Queue.end()) {
        m_Hierarchy.DoRemoveChild(target.GetParent(), object);
        m_Queue.push_back(guid);
    }
    return true;
}

bool CHierarchyDestroyQueue::IsQueued(const MORL_GUID& guid) const {
    return m_InUpdate && std::find(m_Queue.begin(), m_Queue.end(), guid) != m_Queue.end();
}

void CHierarchyDestroyQueue::DestroyQueuedObjects() {
    ScopedLock lock(GetHierarchyStructureLock());
    if (m_Queue.empty()) return;
    std::vector<MORL_GUID> queue;
    queue.swap(m_Queue);
    struct SQueued {
        int depth;
        HierarchyObjectPtr object;
    };
    std::vector<SQueued> objects;
    objects.reserve(queue.size());
    for (const MORL_GUID& guid : queue) {
        HierarchyObjectPtr object = m_Hierarchy.FindObjectByGuid(guid);
        if (!object) object = zk::FindObjectByGuid(guid);
        if (CHierarchyObject* target = CHierarchyObject::From(object)) objects.push_back({DepthOf(target), object});
    }
    std::stable_sort(objects.begin(), objects.end(),
                     [](const SQueued& a, const SQueued& b) { return a.depth > b.depth; });
    for (const SQueued& entry : objects) {
        CHierarchyObject* target = CHierarchyObject::From(entry.object);
        if (m_Hierarchy.HoldsObject(*target->GetGuid())) {
            if (target->GetHierarchyRaw() == &m_Hierarchy) m_Hierarchy.DoDestroyObject(entry.object, true, true);
        } else if (std::shared_ptr<CHierarchy> owner = target->GetOwnerHierarchy()) {
            owner->DestroyObject(entry.object);
        }
    }
}

void CHierarchyDestroyQueue::Keep(std::shared_ptr<CHierarchyObject> object, bool destroyed) {
    if (!m_InUpdate || !object) return;
    m_Kept.push_back({std::move(object), destroyed});
}

bool CHierarchyDestroyQueue::WasDestroyedDuringWalk(const CHierarchyObject* object) const {
    ScopedLock lock(GetHierarchyStructureLock());
    for (const SKeptObject& kept : m_Kept)
        if (kept.destroyed && kept.object.get() == object) return true;
    return false;
}

void CHierarchyDestroyQueue::ReleaseKept() {
    // Released outside the lock's bookkeeping: a destructor may reach back
    // into the hierarchy.
    std::vector<SKeptObject> kept;
    {
        ScopedLock lock(GetHierarchyStructureLock());
        kept.swap(m_Kept);
    }
    kept.clear();
    ScopedLock lock(GetHierarchyStructureLock());
    // Keeps the grown capacity, so later walks that destroy objects do not
    // allocate for it again.
    if (m_Kept.empty()) m_Kept.swap(kept);
}

}  // namespace zk

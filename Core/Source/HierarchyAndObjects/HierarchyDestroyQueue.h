#pragma once
// CHierarchyDestroyQueue: destruction while an update walk runs. An object
// destroyed during the walk is detached at once and destroyed after the
// walk, deepest first; an object the hierarchy lets go of during the walk
// stays alive until it ends, so the walk can still step through it. The
// caller holds the structure lock unless a method says otherwise.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiClass.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyObject;

class CHierarchyDestroyQueue {
public:
    // inUpdate: the hierarchy's walk flag, which the queue sets.
    CHierarchyDestroyQueue(CHierarchy& hierarchy, bool& inUpdate) : m_Hierarchy(hierarchy), m_InUpdate(inUpdate) {}
    CHierarchyDestroyQueue(const CHierarchyDestroyQueue&) = delete;
    CHierarchyDestroyQueue& operator=(const CHierarchyDestroyQueue&) = delete;

    // Updates the root with the walk open; the outermost walk then destroys
    // what was queued and lets go of what it kept (takes the locks itself).
    void RunUpdate(const HierarchyObjectPtr& root, float timeStep);
    // While the walk runs: detaches the object and queues it once; false
    // (nothing done) when no walk runs.
    bool Defer(const HierarchyObjectPtr& object, CHierarchyObject& target);
    const std::vector<MORL_GUID>& GetQueue() const { return m_Queue; }
    // Whether the running walk queued the object of the identity.
    bool IsQueued(const MORL_GUID& guid) const;

    // Keeps the object until the running walk ends (nothing when none runs).
    void Keep(std::shared_ptr<CHierarchyObject> object, bool destroyed);
    // Whether the object was torn down during the running walk.
    bool WasDestroyedDuringWalk(const CHierarchyObject* object) const;

private:
    // Deepest first; objects another hierarchy holds by now go to it.
    void DestroyQueuedObjects();
    void ReleaseKept();

    struct SKeptObject {
        std::shared_ptr<CHierarchyObject> object;
        bool destroyed;
    };

    CHierarchy& m_Hierarchy;
    bool& m_InUpdate;
    std::vector<MORL_GUID> m_Queue;
    std::vector<SKeptObject> m_Kept;
};

}  // namespace zk

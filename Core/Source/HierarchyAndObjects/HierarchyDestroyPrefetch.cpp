#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Services/EngineRoot.h"

namespace zk {

void CHierarchy::PrefetchForDestroy(const std::vector<CHierarchyObject*>& children) const {
    // Three steps ahead: the object (for its identity), then the tables'
    // control bytes, then their entries, each loaded one child before it is
    // needed.
    const size_t count = children.size();
    if (count > 3) {
        __builtin_prefetch(children[3]);
        __builtin_prefetch(&children[3]->m_Guid);
    }
    if (count > 2) {
        const MORL_GUID& guid = children[2]->m_Guid;
        m_Objects.Prefetch(guid);
    }
    if (count > 1) {
        const MORL_GUID& guid = children[1]->m_Guid;
        m_Objects.PrefetchEntry(guid);
        PrefetchRegistryEntry(guid);
    }
}

}  // namespace zk

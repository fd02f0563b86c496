#pragma once
// Depth-first, pre-order walk of an object tree: the root, then each child
// followed by its whole subtree, children in their order. It holds weak
// references only, so objects destroyed during the walk are skipped together
// with their pending descendants.

#include "Core/Source/RTTI/RttiClass.h"

#include <memory>
#include <vector>

namespace zk {

class CHierarchyObjectIterator {
public:
    explicit CHierarchyObjectIterator(const HierarchyObjectPtr& root);
    CHierarchyObjectIterator(const CHierarchyObjectIterator&) = delete;
    CHierarchyObjectIterator& operator=(const CHierarchyObjectIterator&) = delete;

    // Empty when the walk is over or the current object died.
    HierarchyObjectPtr GetCurrent() const { return m_Current.lock(); }
    void Next();

private:
    void PushChildren(const HierarchyObjectPtr& object);

    std::weak_ptr<IHierarchyObject> m_Current;
    std::vector<std::weak_ptr<IHierarchyObject>> m_Pending;
};

}  // namespace zk

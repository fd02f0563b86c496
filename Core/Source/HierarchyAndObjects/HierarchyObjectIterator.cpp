#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

CHierarchyObjectIterator::CHierarchyObjectIterator(const HierarchyObjectPtr& root) : m_Current(root) {
    m_Pending.reserve(128);
    PushChildren(root);
}

void CHierarchyObjectIterator::PushChildren(const HierarchyObjectPtr& object) {
    CHierarchyObject* owner = CHierarchyObject::From(object);
    if (!owner) return;
    const std::vector<CHierarchyObject*>& children = owner->GetChildren();
    // Last child first, so that the first child is on top.
    for (size_t i = children.size(); i > 0; --i) m_Pending.push_back(children[i - 1]->GetObjectSelf());
}

void CHierarchyObjectIterator::Next() {
    while (!m_Pending.empty()) {
        std::weak_ptr<IHierarchyObject> top = std::move(m_Pending.back());
        m_Pending.pop_back();
        if (HierarchyObjectPtr object = top.lock()) {
            m_Current = object;
            PushChildren(object);
            return;
        }
    }
    m_Current.reset();
}

}  // namespace zk

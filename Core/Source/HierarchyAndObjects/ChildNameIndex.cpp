// The children's name index of a scene object: how many children bear each
// name, and the child when only one does. Made by the first FindChild on a
// long child list, it answers a free name (the check before every new child)
// without comparing the name with each sibling, and a taken one without a
// walk while the name is unique among them.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/SceneGraphState.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <unordered_map>

namespace zk {

struct SChildNameIndex {
    struct SEntry {
        uint32_t count = 0;
        // The child of the name while count is 1.
        CHierarchyObject* sole = nullptr;
    };
    std::unordered_map<std::string, SEntry> names;
};

namespace {

// Shorter lists are walked: a walk over a few names costs less than hashing.
constexpr size_t kIndexedChildCount = 32;

}  // namespace

CHierarchyObject::~CHierarchyObject() {
    // Whatever a walk kept a pointer to this object for is stale now.
    BumpTreeRevision();
    delete m_ChildNames;
}

void CHierarchyObject::SetName(const std::string& name) {
    if (name == m_Name) return;
    ChangeName(name);
}

void CHierarchyObject::ChangeName(const std::string& name) {
    // The parent's index moves the child from its old name to the new one,
    // so that naming each new child anew (as the item instances are) costs
    // no rebuild of the index over all its siblings.
    const bool indexed = m_Parent && m_Parent->m_ChildNames;
    if (indexed) m_Parent->UnindexChildName(this);
    m_Name = name;
    if (indexed) m_Parent->IndexChildName(this);
}

void CHierarchyObject::IndexChildName(CHierarchyObject* child) {
    SChildNameIndex::SEntry& entry = m_ChildNames->names[child->GetName()];
    entry.sole = ++entry.count == 1 ? child : nullptr;
}

void CHierarchyObject::UnindexChildName(CHierarchyObject* child) {
    auto found = m_ChildNames->names.find(child->GetName());
    if (found == m_ChildNames->names.end()) {
        DropChildNameIndex();
        return;
    }
    SChildNameIndex::SEntry& entry = found->second;
    if (--entry.count == 0) {
        m_ChildNames->names.erase(found);
        return;
    }
    if (entry.count > 1) return;
    // One child of the name is left: find it among the others.
    entry.sole = nullptr;
    for (CHierarchyObject* other : m_Children)
        if (other != child && other->GetName() == found->first) entry.sole = other;
}

void CHierarchyObject::DropChildNameIndex() {
    delete m_ChildNames;
    m_ChildNames = nullptr;
}

HierarchyObjectPtr CHierarchyObject::FindChild(const std::string& name) {
    if (!m_ChildNames && m_Children.size() >= kIndexedChildCount) {
        ScopedLock lock(GetChildListLock());
        if (!m_ChildNames) {
            m_ChildNames = new SChildNameIndex();
            m_ChildNames->names.reserve(m_Children.size());
            for (CHierarchyObject* child : m_Children) IndexChildName(child);
        }
    }
    if (m_ChildNames) {
        auto found = m_ChildNames->names.find(name);
        if (found == m_ChildNames->names.end()) return HierarchyObjectPtr();
        CHierarchyObject* sole = found->second.sole;
        if (sole && sole->GetName() == name) return sole->GetObjectSelf();
    }
    // Several children of the name: the first in the list answers.
    for (CHierarchyObject* child : m_Children)
        if (child->GetName() == name) return child->GetObjectSelf();
    return HierarchyObjectPtr();
}

}  // namespace zk

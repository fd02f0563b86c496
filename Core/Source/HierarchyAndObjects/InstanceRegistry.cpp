#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

namespace zk {

void CInstanceRegistry::Set(std::type_index kind, const std::shared_ptr<void>& object, std::shared_ptr<void> kept) {
    std::shared_ptr<void> previous;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        SEntry& entry = m_Entries[kind];
        previous = std::move(entry.kept);
        entry.object = object;
        entry.kept = std::move(kept);
    }
    // A kept object is released outside the lock: its destructor may ask
    // the project for others.
}

void CInstanceRegistry::Drop(std::type_index kind, const void* object) {
    std::shared_ptr<void> previous;
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        auto found = m_Entries.find(kind);
        if (found == m_Entries.end() || found->second.object.lock().get() != object) return;
        previous = std::move(found->second.kept);
        m_Entries.erase(found);
    }
}

std::shared_ptr<void> CInstanceRegistry::Get(std::type_index kind) const {
    std::lock_guard<std::mutex> guard(m_Lock);
    auto found = m_Entries.find(kind);
    return found == m_Entries.end() ? nullptr : found->second.object.lock();
}

namespace {

std::shared_ptr<CInstanceRegistry> RegistryOf(const std::shared_ptr<CHierarchyRoot>& project) {
    CInstanceRegistry* registry = project ? project->GetInstanceRegistry() : nullptr;
    return registry ? std::shared_ptr<CInstanceRegistry>(project, registry) : nullptr;
}

}  // namespace

std::shared_ptr<CInstanceRegistry> GetCurrentProjectRegistry() { return RegistryOf(GetCurrentProjectRoot()); }

std::shared_ptr<CInstanceRegistry> GetProjectRegistryOf(const CHierarchy* hierarchy) {
    CHierarchyObject* reached = hierarchy ? CHierarchyObject::From(hierarchy->GetProject()) : nullptr;
    return RegistryOf(reached ? rtti_pointer_cast<CHierarchyRoot>(reached->GetSelf()) : nullptr);
}

}  // namespace zk

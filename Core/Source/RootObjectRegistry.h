#pragma once
// The engine root's object registry: live reflected objects by their 20-byte
// identity. Look-ups take the read lock, changes the write lock, so loader
// threads may register while the main thread looks up; callers that make
// several changes as one hold the registry lock (GetRegistryLock) around
// them. The root delegates its registry role to it.

#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/GuidTable.h"
#include "Core/Source/Services/ObjectRegistry.h"

#include <memory>
#include <shared_mutex>

namespace zk {

class CRootObjectRegistry : public IObjectRegistry {
public:
    std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) override;
    // The null identity and the all-0xFF identity are never registered.
    void RegisterObject(const std::shared_ptr<CRttiClass>& object) override;
    void UnregisterObject(const std::shared_ptr<CRttiClass>& object) override;
    bool IsObjectRegistered(const MORL_GUID& id) const override;
    void ResetRegistryEntry(const MORL_GUID& id) override;
    void ReleaseUnusedEntry(const MORL_GUID& id) override;
    Mutex& GetRegistryLock() override { return m_RegistryLock; }
    void PrefetchEntry(const MORL_GUID& id) override;
    size_t GetRegisteredObjectCount() const;
    // Forgets every entry, under the registry lock.
    void Clear();

private:
    TGuidTable<std::weak_ptr<CRttiClass>> m_Objects;
    mutable std::shared_mutex m_ObjectsAccess;
    Mutex m_RegistryLock;
};

}  // namespace zk

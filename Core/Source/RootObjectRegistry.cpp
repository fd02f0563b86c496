#include "Core/Source/RootObjectRegistry.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/RegistryGeneration.h"
#include "Core/Source/Services/RegistryLookupCount.h"

#include <cstring>
#include <mutex>

namespace zk {
namespace {

bool IsRegistrableId(const MORL_GUID& id) {
    if (id.IsNull()) return false;
    static const uint8_t kDeleted[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return std::memcmp(&id, kDeleted, sizeof(kDeleted)) != 0;
}

// Counted per thread: every trigger call looks its target up, and a counter
// shared by the loader and the main thread would make them contend for it.
thread_local uint64_t t_ObjectLookups = 0;

}  // namespace

uint64_t GetObjectLookupCount() { return t_ObjectLookups; }

std::shared_ptr<CRttiClass> CRootObjectRegistry::FindObjectById(const MORL_GUID& id) {
    ++t_ObjectLookups;
    std::shared_lock<std::shared_mutex> access(m_ObjectsAccess);
    auto it = m_Objects.find(id);
    return it == m_Objects.end() ? std::shared_ptr<CRttiClass>() : it->second.lock();
}

void CRootObjectRegistry::RegisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (!object || !IsRegistrableId(*object->GetGuid())) return;
    std::unique_lock<std::shared_mutex> access(m_ObjectsAccess);
    m_Objects[*object->GetGuid()] = object;
    AdvanceRegistryGeneration();
}

void CRootObjectRegistry::UnregisterObject(const std::shared_ptr<CRttiClass>& object) {
    if (!object) return;
    std::unique_lock<std::shared_mutex> access(m_ObjectsAccess);
    m_Objects.erase(*object->GetGuid());
    AdvanceRegistryGeneration();
}

bool CRootObjectRegistry::IsObjectRegistered(const MORL_GUID& id) const {
    std::shared_lock<std::shared_mutex> access(m_ObjectsAccess);
    return m_Objects.count(id) != 0;
}

void CRootObjectRegistry::ResetRegistryEntry(const MORL_GUID& id) {
    if (!IsRegistrableId(id)) return;
    std::unique_lock<std::shared_mutex> access(m_ObjectsAccess);
    m_Objects[id].reset();
    AdvanceRegistryGeneration();
}

void CRootObjectRegistry::ReleaseUnusedEntry(const MORL_GUID& id) {
    std::unique_lock<std::shared_mutex> access(m_ObjectsAccess);
    auto it = m_Objects.find(id);
    if (it != m_Objects.end() && it->second.expired()) {
        m_Objects.erase(it);
        AdvanceRegistryGeneration();
    }
}

void CRootObjectRegistry::PrefetchEntry(const MORL_GUID& id) {
    std::shared_lock<std::shared_mutex> access(m_ObjectsAccess);
    m_Objects.PrefetchEntry(id);
}

size_t CRootObjectRegistry::GetRegisteredObjectCount() const {
    std::shared_lock<std::shared_mutex> access(m_ObjectsAccess);
    return m_Objects.size();
}

void CRootObjectRegistry::Clear() {
    ScopedLock lock(m_RegistryLock);
    std::unique_lock<std::shared_mutex> access(m_ObjectsAccess);
    m_Objects.clear();
    AdvanceRegistryGeneration();
}

}  // namespace zk

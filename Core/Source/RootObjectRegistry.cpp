#include "Core/Source/RootObjectRegistry.h"

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/Services/RegistryGeneration.h"
#include "Core/Source/Services/RegistryLookupCount.h"

#include <atomic>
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

// One count for the process: there is one root, and a relaxed increment
// costs a look-up nothing measurable.
std::atomic<uint64_t> g_ObjectLookups{0};

}  // namespace

uint64_t GetObjectLookupCount() { return g_ObjectLookups.load(std::memory_order_relaxed); }

std::shared_ptr<CRttiClass> CRootObjectRegistry::FindObjectById(const MORL_GUID& id) {
    g_ObjectLookups.fetch_add(1, std::memory_order_relaxed);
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

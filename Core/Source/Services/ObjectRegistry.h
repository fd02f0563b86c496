#pragma once
// The engine root's object registry: live reflected objects by their 20-byte
// identity, and the free functions that reach the registry of the process's
// root. Callers that may race hold the registry lock.

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <memory>

namespace zk {

class CRttiClass;
struct MORL_GUID;

class IObjectRegistry {
public:
    virtual ~IObjectRegistry() = default;
    virtual std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) = 0;
    virtual void RegisterObject(const std::shared_ptr<CRttiClass>& object) = 0;
    virtual void UnregisterObject(const std::shared_ptr<CRttiClass>& object) = 0;
    virtual bool IsObjectRegistered(const MORL_GUID& id) const = 0;
    virtual void ResetRegistryEntry(const MORL_GUID& id) = 0;
    virtual void ReleaseUnusedEntry(const MORL_GUID& id) = 0;
    virtual Mutex& GetRegistryLock() = 0;
    // A hint that the identity is about to be registered or unregistered:
    // starts loading the entry it holds or would take, so that the hierarchy
    // overlaps the registry's cache miss with its own work. Does nothing by
    // default.
    virtual void PrefetchEntry(const MORL_GUID&) {}
};

// The registry functions of the root; they do nothing while no root exists.
// The null identity and the all-0xFF identity are never registered.
void RegisterObject(const std::shared_ptr<CRttiClass>& object);
void UnregisterObject(const std::shared_ptr<CRttiClass>& object);
bool IsObjectRegistered(const MORL_GUID& id);
void ResetRegistryEntry(const MORL_GUID& id);
// Removes the entry of the identity when it holds no live object: a
// reservation made for an object that was never created.
void ReleaseUnusedRegistryEntry(const MORL_GUID& id);
// The registry's PrefetchEntry hint; no lock is needed around it.
void PrefetchRegistryEntry(const MORL_GUID& id);
void LockObjectRegistry();
void UnlockObjectRegistry();
// The live object registered under the identity, looked up under the
// registry lock; empty without a root.
std::shared_ptr<CRttiClass> FindRegisteredObject(const MORL_GUID& id);

}  // namespace zk

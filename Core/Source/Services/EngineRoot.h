#pragma once
// What the layers below the engine root may know of it: the root's interface,
// the editor listeners it dispatches to and its object registry. The root
// (Core/Source/Morl.h) implements these and installs itself in the service
// table; everyone else reaches it through GetEngineRoot.

#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CClassTypeInfo;
class CHierarchy;
class CRttiClass;
class IDropDownList;
class IHierarchyObject;
class ISchemaSelection;
class IStreamReader;
class IXMLNode;

// An editor attached to the engine: hears what happens to objects and the
// notifications meant for the person editing. The game registers none.
class IEditorModeListener {
public:
    virtual ~IEditorModeListener() = default;
    // severity: 0 information, 1 warning, 2 error.
    virtual void OnNotification(int32_t severity, const std::string& title, const std::string& text) = 0;
    virtual void OnObjectCreated(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectDestroying(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                                       const std::shared_ptr<IHierarchyObject>& parent,
                                       const std::shared_ptr<CHierarchy>& hierarchy) = 0;
    virtual void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) = 0;
};

// Passes every event to the live listeners, in the order they registered.
// Listeners are held weakly; without any, nothing happens. Listeners are
// registered and removed on the main thread while no hierarchy loads.
class CEditorModeDispatcher {
public:
    void AddListener(const std::shared_ptr<IEditorModeListener>& listener);
    void RemoveListener(const std::shared_ptr<IEditorModeListener>& listener);
    bool HasListeners() const { return !m_Listeners.empty(); }

    void Notify(int32_t severity, const std::string& title, const std::string& text);
    void OnObjectCreated(const std::shared_ptr<IHierarchyObject>& object);
    void OnObjectDestroying(const std::shared_ptr<IHierarchyObject>& object);
    void OnObjectParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                               const std::shared_ptr<IHierarchyObject>& parent,
                               const std::shared_ptr<CHierarchy>& hierarchy);
    void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object);
    void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object);
    void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object);

private:
    std::vector<std::shared_ptr<IEditorModeListener>> LiveListeners() const;

    std::vector<std::weak_ptr<IEditorModeListener>> m_Listeners;
};

class IMorl {
public:
    virtual ~IMorl() = default;
    // The live object registered under the identity (all 20 bytes), or
    // empty. No log line, no side effect.
    virtual std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) = 0;
    // Class look-up by name (legacy and short names as the registry allows).
    virtual std::shared_ptr<CClassTypeInfo> FindClassType(const std::string& name) = 0;
    // Editor objects: an empty drop-down list for a value type code (empty,
    // logged, for codes a list cannot hold) and an empty multi-object
    // selection.
    virtual std::shared_ptr<IDropDownList> CreateDropDownList(int32_t valueType) = 0;
    virtual std::shared_ptr<ISchemaSelection> CreateSchemaSelection() = 0;
    // A new, initialised hierarchy. editorMode: load editor-only objects and
    // prefer XML files; forceBinary: load binary twins even in editor mode.
    virtual std::shared_ptr<CHierarchy> CreateHierarchy(bool editorMode, bool forceBinary) = 0;
    virtual CEditorModeDispatcher& GetEditorModeDispatcher() = 0;
    // XML node trees: a new empty node, or one read from the reader (empty
    // when the text does not parse).
    virtual std::shared_ptr<IXMLNode> CreateXMLNode() = 0;
    virtual std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) = 0;
};

// The root's object registry: live reflected objects by their 20-byte
// identity. Callers that may race hold the registry lock.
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
};

// The root of this process, or null before it exists and after it is gone.
IMorl* GetEngineRoot();
// The same, logged when there is none.
IMorl* RequireEngineRoot();
// Installed by the root at construction, removed at destruction.
void SetEngineRoot(IMorl* root, IObjectRegistry* registry);

// The registry functions of the root; they do nothing while no root exists.
// The null identity and the all-0xFF identity are never registered.
void RegisterObject(const std::shared_ptr<CRttiClass>& object);
void UnregisterObject(const std::shared_ptr<CRttiClass>& object);
bool IsObjectRegistered(const MORL_GUID& id);
void ResetRegistryEntry(const MORL_GUID& id);
// Removes the entry of the identity when it holds no live object: a
// reservation made for an object that was never created.
void ReleaseUnusedRegistryEntry(const MORL_GUID& id);
void LockObjectRegistry();
void UnlockObjectRegistry();
// The live object registered under the identity, looked up under the
// registry lock; empty without a root.
std::shared_ptr<CRttiClass> FindRegisteredObject(const MORL_GUID& id);

}  // namespace zk

#pragma once
// The engine root and its object registry: live reflected objects by their
// 20-byte identity, which object references and stored callables use to find
// their targets again after saving, loading or reloading.

#include "Core/Source/RTTI/Guid.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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

class CMorl : public IMorl {
public:
    // The root of this process, or null (logged) before it exists.
    static IMorl* Morl();
    // The same without the log line, for code that also runs without a
    // root (objects made by tests, shut-down).
    static CMorl* Instance();

    CMorl();
    ~CMorl() override;
    CMorl(const CMorl&) = delete;
    CMorl& operator=(const CMorl&) = delete;

    // Registers every reflected class queued by static initialisation.
    bool Initialize();
    void Finalize();

    std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) override;
    std::shared_ptr<CClassTypeInfo> FindClassType(const std::string& name) override;
    std::shared_ptr<IDropDownList> CreateDropDownList(int32_t valueType) override;
    std::shared_ptr<ISchemaSelection> CreateSchemaSelection() override;
    std::shared_ptr<CHierarchy> CreateHierarchy(bool editorMode, bool forceBinary) override;
    CEditorModeDispatcher& GetEditorModeDispatcher() override { return m_EditorModeDispatcher; }
    std::shared_ptr<IXMLNode> CreateXMLNode() override;
    std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) override;
    // True once an editor listener has been registered.
    bool IsEditorMode() const { return m_EditorModeDispatcher.HasListeners(); }

    // The object registry; callers that may race hold the registry lock.
    void RegisterObject(const std::shared_ptr<CRttiClass>& object);
    void UnregisterObject(const std::shared_ptr<CRttiClass>& object);
    bool IsObjectRegistered(const MORL_GUID& id) const;
    void ResetRegistryEntry(const MORL_GUID& id);
    void ReleaseUnusedEntry(const MORL_GUID& id);
    Mutex& GetRegistryLock() { return m_registryLock; }

private:
    std::unordered_map<MORL_GUID, std::weak_ptr<CRttiClass>, GuidHasher> m_objects;
    Mutex m_registryLock;
    bool m_initialized = false;
    CEditorModeDispatcher m_EditorModeDispatcher;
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
void LockObjectRegistry();
void UnlockObjectRegistry();
// The live object registered under the identity, looked up under the
// registry lock; empty without a root.
std::shared_ptr<CRttiClass> FindRegisteredObject(const MORL_GUID& id);

// Data services: the option store and the file system of the running engine,
// made at start-up before the other data services (empty before that and
// after shut-down). Kept in FileSystem/MorlDataServices.cpp.
class IConfig;
class IFileSystem;
std::shared_ptr<IConfig> GetConfig();
std::shared_ptr<IFileSystem> GetFileSystem();
// Why start-up failed ("no_packs": an obligatory package is missing).
void SetInitFailureReason(const std::string& reason);
std::string GetInitFailureReason();

// Renderer: the renderer facade of the running engine, created at start-up
// through the renderer module's creation function (Core/Source/RendererFactory.h);
// empty when no renderer exists.
class IGfxRenderer;
std::shared_ptr<IGfxRenderer> GetRenderer();
// Text and data services
// The root's services for game data: the JSON store, the locale system, the
// curve manager and the background loader and saver. Each getter answers
// empty before its service is installed and after it is removed; the root
// installs them at start-up in its order and removes them at shut-down.
class IJSONManager;
class ILocaleSystem;
class ICurveManager;
class IIOManager;
class IMorlImageParser;
std::shared_ptr<IJSONManager> GetJSONManager();
std::shared_ptr<ILocaleSystem> GetLocaleSystem();
std::shared_ptr<ICurveManager> GetCurveManager();
std::shared_ptr<IIOManager> GetIOManager();
void SetJSONManager(const std::shared_ptr<IJSONManager>& service);
void SetLocaleSystem(const std::shared_ptr<ILocaleSystem>& service);
void SetCurveManager(const std::shared_ptr<ICurveManager>& service);
void SetIOManager(const std::shared_ptr<IIOManager>& service);
// A new animated-image parser for each call.
std::shared_ptr<IMorlImageParser> CreateImageParser();
// The file system's current language code; empty without a file system.
std::string GetLanguage();
// The current device's dictionary list (its "Dictionaries" value, names
// separated by ","); empty without a device.
std::string GetDeviceDictionaries();
void SetDeviceDictionaries(const std::string& list);
// Multi-language dictionaries: when enabled, the dictionaries of every
// listed language load together, each key suffixed with "_" and the language.
struct SMultiLanguageDictionaries {
    bool enabled = false;
    std::vector<std::string> languages;
};
SMultiLanguageDictionaries GetMultiLanguageDictionaries();
void SetMultiLanguageDictionaries(const SMultiLanguageDictionaries& setting);

// Player services: the profile manager of the running engine (empty before
// it is created and after shut-down). Kept in Profile/ProfileManager.cpp.
class IProfileManager;
std::shared_ptr<IProfileManager> GetProfileManager();

// Build services: the load information made at start-up, the device type
// the game runs on and the atlas manager. Kept in
// BuildSystem/BuildServices.cpp; empty before start-up and after shut-down.
class ILoadInfo;
class IMorlAtlasManager;
class IDeviceTypeInfo;
// onlyValid: empty unless the load information exists and is valid.
std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyValid);
std::shared_ptr<IMorlAtlasManager> GetAtlasManager();
std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo();
// Installs (or, with empty pointers, releases) what the getters hand out.
void SetBuildServices(std::shared_ptr<ILoadInfo> loadInfo, std::shared_ptr<IMorlAtlasManager> atlasManager);
void SetDeviceTypeInfo(std::shared_ptr<IDeviceTypeInfo> device);

}  // namespace zk

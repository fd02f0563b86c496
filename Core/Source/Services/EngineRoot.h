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
#include <unordered_set>
#include <vector>

namespace zk {

class CClassTypeInfo;
class CHierarchy;
class CRttiClass;
class CXMLSaxParser;
class CPortingManager;
class IAudioDevice;
class IBuildSystem;
class ICursor;
class IConfig;
class IDeviceTypeInfo;
class IDropDownList;
class IEventReporter;
class IFeaturePack;
class IFileSystem;
class IGfxFont;
class IGfxRenderer;
class IHierarchyObject;
class IInput;
class IIOManager;
class IObjectLibrary;
class IJSONManager;
class ILoadInfo;
class ILocaleSystem;
class IMorlAtlasManager;
class IMorlImageParser;
class IProfileManager;
class IProperty;
class IResourceInformationManager;
class ISchemaSelection;
class IStreamReader;
class IStreamWriter;
class ITextureInformationManager;
class IXMLNode;
class ICurveManager;
class CSoundManager;
class CMusicManager;
class IHost;
struct SFontDescription;

// An editor attached to the engine: hears what happens to the objects of the
// loaded hierarchies and the messages meant for the person editing. The game
// registers none.
class IEditorModeListner {
public:
    virtual ~IEditorModeListner() = default;
    // A hierarchy is about to destroy the object.
    virtual void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>& object) = 0;
    // The object was just added to a hierarchy.
    virtual void OnObjectAdded(const std::shared_ptr<IHierarchyObject>& object) = 0;
    // Game code set a property of the object by name.
    virtual void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>& object,
                                   const std::shared_ptr<IProperty>& property) = 0;
    // parent and hierarchy are empty when the object has no parent.
    virtual void OnParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                                 const std::shared_ptr<IHierarchyObject>& parent,
                                 const std::shared_ptr<CHierarchy>& hierarchy) = 0;
    virtual void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) = 0;
    virtual void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) = 0;
    // kind: 1 warning, 2 error.
    virtual void ShowMessage(int32_t kind, const std::string& title, const std::string& text) = 0;
};

// Fans every notification out to the live listeners in registration order.
// Listeners are held weakly; a listener may add or remove listeners from
// inside a notification. While muted, object notifications reach nobody;
// messages always go out. Main thread only.
class CEditorModeDispatcher : public IEditorModeListner {
public:
    // Adds the listener once (a second add of the same one changes nothing).
    void AddListener(const std::shared_ptr<IEditorModeListner>& listener);
    void RemoveListener(const std::shared_ptr<IEditorModeListner>& listener);
    bool HasListeners() const { return !m_Listeners.empty(); }
    void SetMuted(bool muted) { m_Muted = muted; }
    bool IsMuted() const { return m_Muted; }

    void OnObjectRemoved(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnObjectAdded(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnPropertyChanged(const std::shared_ptr<IHierarchyObject>& object,
                           const std::shared_ptr<IProperty>& property) override;
    void OnParentChanged(const std::shared_ptr<IHierarchyObject>& object,
                         const std::shared_ptr<IHierarchyObject>& parent,
                         const std::shared_ptr<CHierarchy>& hierarchy) override;
    void OnObjectMovedUp(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnObjectMovedDown(const std::shared_ptr<IHierarchyObject>& object) override;
    void OnObjectRenamed(const std::shared_ptr<IHierarchyObject>& object) override;
    void ShowMessage(int32_t kind, const std::string& title, const std::string& text) override;

private:
    void PurgeExpired();
    template <typename Call>
    void Dispatch(bool evenWhenMuted, const Call& call);

    std::vector<std::weak_ptr<IEditorModeListner>> m_Listeners;
    bool m_Muted = false;
};

// A component that takes external URLs (a link that opened the game).
class IUrlHandler {
public:
    virtual ~IUrlHandler() = default;
    // The handler's name for log lines.
    virtual const char* GetName() = 0;
    // Every handler hears every URL first.
    virtual void OnUrlReceived(const char* url) = 0;
    // True when the handler consumed the URL.
    virtual bool HandleUrl(const char* url) = 0;
};

// The localisation test: every language's texts shown side by side.
struct SLocalizationTestSettings {
    bool enabled = false;                // option "LOCALIZE_TEST"
    bool useAtlas = false;               // option "UseAtlas", read by the font set-up
    std::vector<std::string> languages;  // option "LOCALIZE_TEST_LANG"
};

// The engine root as everyone sees it. Services come back as copies of
// shared pointers that may be empty; callers test them.
class IMorl {
public:
    virtual ~IMorl() = default;
    // Reserved: does nothing.
    virtual void ReservedHook(void* argument) = 0;
    // A new, initialised hierarchy. editorMode: load editor-only objects and
    // prefer XML files; forceBinary: load binary twins even in editor mode.
    virtual std::shared_ptr<CHierarchy> CreateHierarchy(bool editorMode, bool forceBinary) = 0;
    // XML node trees: one read from the reader (empty when the text does not
    // parse) and a new empty one; a SAX parser opened on the reader (empty
    // when it cannot be opened).
    virtual std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) = 0;
    virtual std::shared_ptr<IXMLNode> CreateXMLNode() = 0;
    virtual std::shared_ptr<CXMLSaxParser> CreateXMLSaxParser(const std::shared_ptr<IStreamReader>& reader) = 0;

    virtual std::shared_ptr<IFileSystem> GetFileSystem() = 0;
    virtual std::shared_ptr<ILocaleSystem> GetLocaleSystem() = 0;
    virtual std::shared_ptr<IConfig> GetConfig() = 0;
    virtual std::shared_ptr<IEventReporter> GetEventReporter() = 0;
    // An empty drop-down list for a value type code (empty, logged, for
    // codes a list cannot hold) and an empty multi-object selection.
    virtual std::shared_ptr<IDropDownList> CreateDropDownList(int32_t valueType) = 0;
    // Class look-up by name (legacy and short names as the registry allows).
    virtual std::shared_ptr<CClassTypeInfo> FindClassType(const std::string& name) = 0;
    virtual std::shared_ptr<ISchemaSelection> CreateSchemaSelection() = 0;
    virtual std::shared_ptr<IMorlAtlasManager> GetAtlasManager() = 0;
    // The live object registered under the identity (all 20 bytes), or
    // empty. No log line, no side effect.
    virtual std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) = 0;
    virtual std::shared_ptr<IInput> GetInput() = 0;
    virtual std::shared_ptr<ICursor> GetCursor() = 0;
    virtual std::shared_ptr<ICurveManager> GetCurveManager() = 0;
    virtual std::shared_ptr<IIOManager> GetIOManager() = 0;
    virtual std::shared_ptr<ITextureInformationManager> GetTextureInformationManager() = 0;
    virtual std::shared_ptr<IResourceInformationManager> GetResourceInformationManager() = 0;
    // Reserved: always empty.
    virtual std::shared_ptr<void> GetReservedService() = 0;
    virtual std::shared_ptr<IProfileManager> GetProfileManager() = 0;

    // Regular expressions (compiled per call, case-sensitive). An invalid
    // pattern is logged once per call and gives false, no matches or the
    // unchanged text.
    virtual std::vector<std::string> RegexFindAll(const std::string& pattern, const std::string& text) = 0;
    virtual bool RegexMatch(const std::string& pattern, const std::string& text) = 0;
    virtual std::string RegexReplace(const std::string& pattern, const std::string& text,
                                     const std::string& replacement) = 0;

    // The host the engine was started with (not owned); null without one.
    virtual IHost* GetHost() = 0;
    virtual std::shared_ptr<CSoundManager> GetSoundManager() = 0;
    virtual std::shared_ptr<IMorlImageParser> CreateImageParser() = 0;
    // Every library of this engine is built into the program: loading one by
    // name does nothing; a built-in library is registered (kept in loading
    // order until shut-down).
    virtual void LoadExternalObjectsLibrary(std::string name) = 0;
    virtual void LoadExternalObjectsStaticLibrary(std::shared_ptr<IObjectLibrary> library) = 0;

    // The font registry: names in the registry's order (compared without
    // regard to ASCII case), copies of descriptions, removal, the generated
    // characters of a face, and the key text of a face.
    virtual std::vector<std::string> GetFontNames() = 0;
    virtual bool GetFontDescription(const std::string& name, SFontDescription& out) = 0;
    virtual bool RemoveFont(const std::string& name) = 0;
    virtual bool UpdateFont(const std::string& name, const SFontDescription& description) = 0;
    virtual bool AddFont(const std::string& name, const SFontDescription& description) = 0;
    virtual bool GetFontCharacters(const std::string& source, float genSize, float outlineSize,
                                   std::unordered_set<uint32_t>& out) = 0;
    virtual std::string MakeFontKey(const SFontDescription& description) = 0;
    // The renderer's font of that name; empty without renderer.
    virtual std::shared_ptr<IGfxFont> GetFont(const std::string& name) = 0;

    // The device the game runs on; GetPlatform is -1 without one.
    virtual void SetDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& device) = 0;
    virtual std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo() = 0;
    virtual int32_t GetPlatform() = 0;
    // 0 the system is suspending, 1 it is resuming: the renderer resets its
    // device before the next frame.
    virtual void OnOSPowerChange(int32_t state) = 0;
    // The renderer frees the buffers nobody references.
    virtual void FreeUnusedRenderResources() = 0;
    // The file system's current language; the empty text without one.
    virtual const std::string& GetLanguage() = 0;
    virtual std::shared_ptr<CPortingManager> GetPortingManager() = 0;

    // Editor listeners (adding one marks the engine as running in an
    // editor) and the muting of object notifications.
    virtual void AddEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) = 0;
    virtual void RemoveEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) = 0;
    virtual void SetEditorModeMuted(bool muted) = 0;
    virtual bool IsEditorModeMuted() = 0;
    virtual CEditorModeDispatcher* GetEditorModeDispatcher() = 0;

    virtual std::shared_ptr<IGfxRenderer> GetRenderer() = 0;
    virtual std::shared_ptr<IJSONManager> GetJSONManager() = 0;
    virtual bool IsRunningInEditor() = 0;
    virtual void SetFeaturePack(const std::shared_ptr<IFeaturePack>& featurePack) = 0;
    virtual std::shared_ptr<IFeaturePack> GetFeaturePack() = 0;
    // The renderer's size of the named image; false without renderer or
    // when either side is 0.
    virtual bool GetTextureSize(const std::string& name, int32_t& width, int32_t& height) = 0;

    // External URLs: handlers in registration order (a handler added twice
    // is asked twice), removal of every entry of a handler, and the offer of
    // a URL (true when a handler consumed it).
    virtual void AddUrlHandler(const std::shared_ptr<IUrlHandler>& handler) = 0;
    virtual void RemoveUrlHandler(const std::shared_ptr<IUrlHandler>& handler) = 0;
    virtual bool HandleUrl(const char* url) = 0;

    virtual std::shared_ptr<IBuildSystem> GetBuildSystem() = 0;
    // onlyWhenLoaded: empty unless the load information reports itself valid.
    virtual std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyWhenLoaded) = 0;
    virtual SLocalizationTestSettings* GetLocalizationTestSettings() = 0;
    virtual std::shared_ptr<IAudioDevice> GetAudioDevice() = 0;
    virtual std::shared_ptr<CMusicManager> GetMusicManager() = 0;
    virtual bool IsSimulatingDevice() = 0;
    virtual std::string GetSimulatedBuildName() = 0;
    // Width and height the host asked for; (0, 0) when it asked for none.
    virtual const int32_t* GetRequestedWindowSize() = 0;

    // Named flags (duplicates kept) and named values; nothing in the engine
    // reads them.
    virtual void AddNamedFlag(const char* text) = 0;
    virtual bool HasNamedFlag(const std::string& text) = 0;
    virtual bool IsHDEnabled() = 0;
    // The option "UseAtlas"; a missing option is written as false.
    virtual bool IsAtlasEnabled() = 0;
    virtual void SetNamedValue(const std::string& name, int32_t value) = 0;

    // Particle effects kept as hierarchies, and the files resources need.
    virtual std::shared_ptr<CHierarchy> CreateParticleEffect(const std::string& folder, const std::string& file,
                                                             int32_t mode) = 0;
    virtual std::shared_ptr<CHierarchy> LoadParticleEffectFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                                     int32_t option, bool flag) = 0;
    virtual std::shared_ptr<CHierarchy> LoadParticleEffect(const std::string& fileName, int32_t option, bool flag) = 0;
    virtual void SaveParticleEffectToStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                            const std::shared_ptr<IStreamWriter>& writer) = 0;
    virtual void SaveParticleEffect(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& folder,
                                    const std::string& fileName) = 0;
    virtual bool GetResourceDependencies(const std::string& path, std::vector<std::string>& out) = 0;
    // For a sound script path (extension exactly "snd"): the sound manager
    // appends the sample files the script uses, in the target device's file
    // names when forDevice is set; true whatever it appended. False for any
    // other path or without a sound manager.
    virtual bool GetSoundDependencies(const std::string& path, std::vector<std::string>& out, bool forDevice) = 0;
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
    // A hint that the identity is about to be registered or unregistered:
    // starts loading the entry it holds or would take, so that the hierarchy
    // overlaps the registry's cache miss with its own work. Does nothing by
    // default.
    virtual void PrefetchEntry(const MORL_GUID&) {}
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
// The registry's PrefetchEntry hint; no lock is needed around it.
void PrefetchRegistryEntry(const MORL_GUID& id);
void LockObjectRegistry();
void UnlockObjectRegistry();
// The live object registered under the identity, looked up under the
// registry lock; empty without a root.
std::shared_ptr<CRttiClass> FindRegisteredObject(const MORL_GUID& id);

}  // namespace zk

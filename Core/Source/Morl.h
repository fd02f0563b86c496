#pragma once
// The engine root: the one object that ties the engine together. It creates
// the services, hands each what it depends on and publishes them in the
// service table (Services/ServiceTable.h); it implements every role of its
// interface (Services/EngineRoot.h) and leaves the roles with state of their
// own to helpers: the object registry, the font registry, the URL handlers
// and the named settings. It keeps the editor listeners and the small state
// the host's start-up description gives it.

#include "Core/Source/FontDescription.h"
#include "Core/Source/FontRegistry.h"
#include "Core/Source/NamedSettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/GuidTable.h"
#include "Core/Source/RootObjectRegistry.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/HostDescription.h"
#include "Core/Source/Services/RootLink.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/UrlHandlerList.h"
#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zk {

class CEffectManager;
class CMorlStartup;
class CProject;
class CRenderWindow;

class CMorl : public IMorl, public IObjectRegistry {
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

    // What the root hands to the services and hierarchies it creates
    // (Services/RootLink.h); it answers null once this root is destroyed.
    TRootLink<IMorl> Link() const { return std::weak_ptr<IMorl>(m_Self); }

    // Takes the host and the settings of the description (the host is
    // registered with the kernel, the root written back into it), then
    // registers every reflected class queued by static initialisation.
    bool Initialize(HostDescription* description = nullptr);
    void Finalize();

    // The engine's start-up from a host's description, as CreateMorl runs
    // it: every service made and published in its order. The root, or null
    // when the file system cannot mount (GetInitFailureReason says why); a
    // second call answers the running root.
    static IMorl* StartUp(HostDescription* description);
    // The engine's shut-down, as DestroyMorl runs it: finalize callbacks,
    // services released in order, libraries unloaded, the root destroyed.
    static void ShutDown();
    // Whether the engine runs with low resources: mode 1 on, 0 decided by
    // the device's "LowResourcesResolution" against the screen (the
    // requested size, else the device's first display mode), else off.
    static bool DecideLowResources(int mode, const std::shared_ptr<IDeviceTypeInfo>& device,
                                   const int32_t requestedSize[2]);
    // The pre-read of the start-up project: the game's identity, with no
    // project object left alive. False when the file is not a project.
    struct SProjectIdentity {
        std::string gameName;
        std::string editionSuffix;
        std::string companyName;
    };
    bool ReadProjectIdentity(const std::string& projectName, SProjectIdentity& identity);
    // 0, 900 or 1080.
    int32_t GetHdTargetHeight() const { return m_HdTargetHeight; }

    // Activity and power: sound, music and the system cursor follow the
    // window focus; mute keys go to the audio device.
    void SetApplicationActive(bool active);
    void MuteAudio(int32_t key, float fadeTime);
    void UnmuteAudio(int32_t key, float fadeTime);

    // Font scripts.
    bool ReadFontDescription(const IXMLNode* element, float scale, SFontDescription& out);
    bool WriteFontDescription(IXMLNode* parent, const std::string& name, const SFontDescription& description);
    bool UpdateFontScriptGenSizes(const std::string& fileName, const std::string& targetFolder, float scale);
    void InitializeFonts(const std::string& scriptName, const std::string& language, float scale);
    bool LoadFontScriptFile(const std::string& fileName, const std::string& language, float scale, bool suffixNames,
                            bool suffixSources);
    // A font made at a size past the font limit (MAX_FONT_SIZE) is refused
    // with an error naming the script and is not defined.
    bool ParseFontNode(const IXMLNode* element, float scale, const std::string& nameSuffix,
                       const std::string& sourceSuffix, const std::string& scriptName = std::string());
    // Loads a project file (its binary twin when present) and hands back its
    // single project object, empty on failure.
    std::shared_ptr<CProject> LoadProject(const std::string& fileName, int32_t loadOption, bool create);
    // Writes the built-in option values over the option file's.
    void SetDefaultOptions();
    // Dots per inch: the simulated device's "DPI", else the input source's;
    // 96 without either.
    float GetDeviceDPI() override;

    void ReservedHook(void*) override {}
    std::shared_ptr<CHierarchy> CreateHierarchy(bool editorMode, bool forceBinary) override;
    std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader) override;
    std::shared_ptr<IXMLNode> CreateXMLNode() override;
    std::shared_ptr<CXMLSaxParser> CreateXMLSaxParser(const std::shared_ptr<IStreamReader>& reader) override;

    std::shared_ptr<IFileSystem> GetFileSystem() override;
    std::shared_ptr<ILocaleSystem> GetLocaleSystem() override;
    std::shared_ptr<IConfig> GetConfig() override;
    std::shared_ptr<IEventReporter> GetEventReporter() override;
    std::shared_ptr<IDropDownList> CreateDropDownList(int32_t valueType) override;
    std::shared_ptr<CClassTypeInfo> FindClassType(const std::string& name) override;
    std::shared_ptr<ISchemaSelection> CreateSchemaSelection() override;
    std::shared_ptr<IMorlAtlasManager> GetAtlasManager() override;
    std::shared_ptr<CRttiClass> FindObjectById(const MORL_GUID& id) override;
    std::shared_ptr<IInput> GetInput() override;
    std::shared_ptr<ICursor> GetCursor() override;
    std::shared_ptr<ICurveManager> GetCurveManager() override;
    std::shared_ptr<IIOManager> GetIOManager() override;
    std::shared_ptr<ITextureInformationManager> GetTextureInformationManager() override;
    std::shared_ptr<IResourceInformationManager> GetResourceInformationManager() override;
    std::shared_ptr<void> GetReservedService() override { return std::shared_ptr<void>(); }
    std::shared_ptr<IProfileManager> GetProfileManager() override;

    std::vector<std::string> RegexFindAll(const std::string& pattern, const std::string& text) override;
    bool RegexMatch(const std::string& pattern, const std::string& text) override;
    std::string RegexReplace(const std::string& pattern, const std::string& text,
                             const std::string& replacement) override;

    IHost* GetHost() override { return m_Host; }
    std::shared_ptr<CSoundManager> GetSoundManager() override;
    std::shared_ptr<IMorlImageParser> CreateImageParser() override;
    void LoadExternalObjectsLibrary(std::string) override {}
    void LoadExternalObjectsStaticLibrary(std::shared_ptr<IObjectLibrary> library) override;

    std::vector<std::string> GetFontNames() override;
    bool GetFontDescription(const std::string& name, SFontDescription& out) override;
    bool RemoveFont(const std::string& name) override;
    bool UpdateFont(const std::string& name, const SFontDescription& description) override;
    bool AddFont(const std::string& name, const SFontDescription& description) override;
    bool GetFontCharacters(const std::string& source, float genSize, float outlineSize,
                           std::unordered_set<uint32_t>& out) override;
    std::string MakeFontKey(const SFontDescription& description) override;
    std::shared_ptr<IGfxFont> GetFont(const std::string& name) override;
    // The 2D effect registry, made with the root's link on first request
    // (start-up asks in its order) and published in the service table.
    std::shared_ptr<CEffectManager> GetEffectManager();
    // The code points generated for a face (the font set-up records them).
    void SetFontCharacters(const SFontFaceKey& face, const std::unordered_set<uint32_t>& characters);
    const std::unordered_set<uint32_t>& GetCharacterSet() const { return m_FontRegistry.GetCharacterSet(); }

    void SetDeviceTypeInfo(const std::shared_ptr<IDeviceTypeInfo>& device) override;
    std::shared_ptr<IDeviceTypeInfo> GetDeviceTypeInfo() override;
    int32_t GetPlatform() override;
    void OnOSPowerChange(int32_t state) override;
    void FreeUnusedRenderResources() override;
    const std::string& GetLanguage() override;
    std::shared_ptr<CPortingManager> GetPortingManager() override;

    void AddEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) override;
    void RemoveEditorModeListener(const std::shared_ptr<IEditorModeListner>& listener) override;
    void SetEditorModeMuted(bool muted) override { m_EditorModeDispatcher.SetMuted(muted); }
    bool IsEditorModeMuted() override { return m_EditorModeDispatcher.IsMuted(); }
    CEditorModeDispatcher* GetEditorModeDispatcher() override { return &m_EditorModeDispatcher; }

    std::shared_ptr<IGfxRenderer> GetRenderer() override;
    std::shared_ptr<IJSONManager> GetJSONManager() override;
    bool IsRunningInEditor() override { return m_RunningInEditor; }
    void SetObjectCreationFlag(bool raised) override { m_ObjectCreationFlag = raised; }
    bool GetObjectCreationFlag() override { return m_ObjectCreationFlag; }
    // The pack is published in the service table, where the game's reports
    // reach it.
    void SetFeaturePack(const std::shared_ptr<IFeaturePack>& featurePack) override;
    std::shared_ptr<IFeaturePack> GetFeaturePack() override;
    bool GetTextureSize(const std::string& name, int32_t& width, int32_t& height) override;

    void AddUrlHandler(const std::shared_ptr<IUrlHandler>& handler) override;
    void RemoveUrlHandler(const std::shared_ptr<IUrlHandler>& handler) override;
    bool HandleUrl(const char* url) override;

    std::shared_ptr<IBuildSystem> GetBuildSystem() override;
    std::shared_ptr<ILoadInfo> GetLoadInfo(bool onlyWhenLoaded) override;
    SLocalizationTestSettings* GetLocalizationTestSettings() override { return &m_LocalizationTest; }
    std::shared_ptr<IAudioDevice> GetAudioDevice() override;
    std::shared_ptr<CMusicManager> GetMusicManager() override;
    bool IsSimulatingDevice() override { return m_SimulatingDevice; }
    std::string GetSimulatedBuildName() override { return m_SimulatedBuildName; }
    const int32_t* GetRequestedWindowSize() override { return m_RequestedWindowSize; }

    // Window settings (MorlWindow.cpp): the mode and client size the host
    // starts with, and the view set-up after every change of the host's
    // client area or window mode (project, input mapping, renderer).
    void GetPreferedWindowSettings(int32_t& mode, vec2i& size);
    void NotifyWindowModeChanged();
    void NotifyWindowSizeChanged();
    void ConfigureInputTransform(bool textureNeeded, const vec2i& textureSize, const vec2i& windowSize,
                                 bool fitToWindow);
    std::shared_ptr<CRenderWindow> CreateRenderWindow(uintptr_t windowValue) override;
    // The render windows made so far, in creation order.
    const std::vector<std::shared_ptr<CRenderWindow>>& GetRenderWindows() const { return m_RenderWindows; }

    void AddNamedFlag(const char* text) override;
    bool HasNamedFlag(const std::string& text) override;
    bool IsHDEnabled() override { return m_HdTargetHeight > 0; }
    bool IsAtlasEnabled() override;
    void SetNamedValue(const std::string& name, int32_t value) override;
    // The stored named value, 0 when none.
    int32_t GetNamedValue(const std::string& name) const;

    // The object registry. Look-ups take the registry's read lock, changes
    // its write lock, so loader threads may register while the main thread
    // looks up; callers that make several changes as one hold the registry
    // lock (GetRegistryLock) around them.
    void RegisterObject(const std::shared_ptr<CRttiClass>& object) override;
    void UnregisterObject(const std::shared_ptr<CRttiClass>& object) override;
    bool IsObjectRegistered(const MORL_GUID& id) const override;
    void ResetRegistryEntry(const MORL_GUID& id) override;
    void ReleaseUnusedEntry(const MORL_GUID& id) override;
    Mutex& GetRegistryLock() override { return m_Registry.GetRegistryLock(); }
    void PrefetchEntry(const MORL_GUID& id) override;
    size_t GetRegisteredObjectCount() const;

    // Particle effects edited as hierarchies (MorlParticles.cpp): the
    // hierarchy as XML text after its 32-bit length, then, in particle
    // effect mode 1, the curves of every emitter and particle object. The
    // readers refuse lengths and counts that the bytes left cannot hold.
    std::shared_ptr<CHierarchy> LoadParticleEffect(const std::string& fileName, int32_t option, bool flag) override;
    std::shared_ptr<CHierarchy> LoadParticleEffectFromStream(const std::shared_ptr<IStreamReader>& reader,
                                                             int32_t option, bool flag) override;
    void SaveParticleEffectToStream(const std::shared_ptr<CHierarchy>& hierarchy,
                                    const std::shared_ptr<IStreamWriter>& writer) override;
    void SaveParticleEffect(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& folder,
                            const std::string& fileName) override;
    // Appends the object when its class is an emitter or particle class (not
    // the system), then walks its children in order.
    static void CollectParticleObjects(std::vector<std::shared_ptr<IHierarchyObject>>& out,
                                       const std::shared_ptr<IHierarchyObject>& object);
    // A hierarchy holding one particle system in the mode, written as
    // folder/file (MorlResourceDeps.cpp); empty and unwritten without a folder.
    std::shared_ptr<CHierarchy> CreateParticleEffect(const std::string& folder, const std::string& file,
                                                     int32_t mode) override;
    // The files a resource needs: frame textures of animated images, emitter
    // textures of effects, the movie file of movie references.
    bool GetResourceDependencies(const std::string& path, std::vector<std::string>& out) override;
    // The sample files of a sound definition (".snd"), through the sound
    // manager; forDevice: in the file names of the target device.
    bool GetSoundDependencies(const std::string& path, std::vector<std::string>& out, bool forDevice) override;
    // The movie a reference stands for (MorlMovies.h).
    bool ResolveMovieFile(const std::string& reference, std::string& out, int selector) override;

private:
    // The start-up steps fill the root's start-up state.
    friend class CMorlStartup;

    // Owns nothing: it only tells the links handed out that the root lives.
    std::shared_ptr<CMorl> m_Self{this, [](CMorl*) {}};
    // The roles with state of their own are kept by helpers.
    CRootObjectRegistry m_Registry;
    CFontRegistry m_FontRegistry;
    CUrlHandlerList m_UrlHandlers;
    CNamedSettings m_NamedSettings;
    bool m_Initialized = false;

    IHost* m_Host = nullptr;
    std::shared_ptr<IFeaturePack> m_FeaturePack;
    std::shared_ptr<CEffectManager> m_EffectManager;
    CEditorModeDispatcher m_EditorModeDispatcher;
    bool m_RunningInEditor = false;
    bool m_ObjectCreationFlag = false;
    bool m_SimulatingDevice = false;
    std::string m_SimulatedBuildName;
    int32_t m_RequestedWindowSize[2] = {0, 0};
    SLocalizationTestSettings m_LocalizationTest;
    int32_t m_HdTargetHeight = 0;
    // Kept until the root is destroyed.
    std::vector<std::shared_ptr<CRenderWindow>> m_RenderWindows;
    // Class name -> objects not yet freed, reported when the root goes.
    std::map<std::string, int32_t> m_LiveObjects;
    void ReportUnfreedObjects();
    // Copies what the root keeps of a host's description (the host, the
    // editor and simulation flags, the requested window size) and writes the
    // root back into it.
    void TakeDescription(HostDescription& description);
    void LoadLocalizationTestFonts(const std::string& scriptName);
    // The default character set anew: the loaded dictionaries' code points
    // and the printable Latin ranges.
    void RebuildCharacterSet();
};

// Platform questions about the current device (false without a root or a
// device).
bool IsPlatform(int32_t platform);
bool IsPCOrMacPlatform();
bool IsMobilePlatform();
bool IsDurangoPlatform();

}  // namespace zk

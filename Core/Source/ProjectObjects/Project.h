#pragma once
// CProject: the root object of the project hierarchy and the hub of the game
// flow. It carries the settings the editor sets, creates and owns the
// hierarchies its tree of nodes names, keeps the current map and the game
// contents, runs the frame and closes everything at shut-down.
//
// Bodies: Project.cpp (object, fields, getters), ProjectLoading.cpp,
// ProjectStartUp.cpp (start-up hierarchy and closing), ProjectFrame.cpp,
// ProjectDump.cpp. Main thread only, except the content loading that runs on
// a task thread (ProjectLoading.cpp says what it may touch).

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Threading/AsyncTask.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CHierarchy;
class CHierarchyBinder;
class CProject_StructureHierarchy;
class CProject_TypedHUD;
class CSaveIndicator;
class CZoomScene;
class IHierarchy;
struct SEventCallInfo;

class CProject : public CHierarchyRoot {
    ZK_RTTI_CLASS(CProject)

public:
    // The content kind that stands for "the kind of the current content".
    static constexpr int kCurrentContentKind = 5;
    // Native resolutions by "Native Resolution".
    static constexpr uint32_t kNativeResolutionCount = 3;

    CProject() noexcept;
    ~CProject() override;

    // Object chain.
    void Initialize(CHierarchy* hierarchy) override;
    void OnLoad() override;
    void Uninitialize() override;
    void Update(float timeStep) override;
    HierarchyObjectPtr FindObjectAt(const vec2& position, bool force, bool& hit) override;

    // Operations the project adds.
    virtual void OnGameContentChanging(const std::shared_ptr<CProject_GameContent>& previous,
                                       const std::shared_ptr<CProject_GameContent>& next);
    virtual void LoadProject();
    virtual std::shared_ptr<IHierarchy> LoadStartUpHierarchy();
    virtual bool SetStartUpHierarchy(const std::string& name);
    virtual std::shared_ptr<IHierarchy> GetCurrentHierarchy();
    virtual void SetHierarchyLoadFlag(bool flag) { m_HierarchyLoadFlag = flag; }
    virtual bool IsFastForwarding() { return m_FastForwardRunning; }
    virtual bool IsInMainMenu() { return m_InMainMenu; }

    // The dialog stack of a hierarchy of the project changed: the first
    // dialog opened fires "OnOpenDialog"; the last one gone, "OnHideDialog".
    virtual void OnShowDialog(bool firstDialog);
    virtual void OnHideDialog(bool stackEmpty);

    // Loading (ProjectLoading.cpp).
    void DoLoadProject();
    void AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy);
    void AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    // The template of the name with the content kind's suffix, then the
    // suffixes of the kinds below, then the bare name.
    virtual HierarchyObjectPtr FindTemplate(const std::string& templateName, int kind);
    HierarchyObjectPtr FindTemplate(const std::string& templateName);
    std::string GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy);
    // Whether the content loading task is still held; the main thread takes
    // its results over once it has ended (see ProjectLoading.cpp).
    bool IsContentLoading() const { return m_AsyncLoadingTask != nullptr; }
    // Takes the results over when the task has ended (wait: block until it
    // has). Main thread only.
    void FinishContentLoading(bool wait);
    std::shared_ptr<CHierarchy> GetDialogHierarchy(int contentType) const;
    std::shared_ptr<CHierarchy> GetTemplatesHierarchy() const { return m_TemplatesHierarchy; }

    // Start-up and closing (ProjectStartUp.cpp), with the map operations
    // they call.
    void Close(bool skipSurveyPage);
    void SetCurrentHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    std::shared_ptr<CHierarchy> GetHierarchyForNode(const CProject_Hierarchy* node) const;
    // A new hierarchy linked to the project and the node, sharing the
    // project's identity space; nothing loaded.
    std::shared_ptr<CHierarchy> CreateNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node) {
        return NewLinkedHierarchy(node);
    }
    static bool IsGameContentNode(CHierarchyObject* node);
    static std::shared_ptr<CProject_GameContent> FindGameContentOfNode(CHierarchyObject* node);
    void CollectHierarchyNodes(std::vector<std::shared_ptr<CProject_Hierarchy>>& out);
    // The hierarchy's cursor object for the engine's cursor, when it has one.
    void CreateCursorObject(const std::shared_ptr<IHierarchy>& hierarchy);
    void ReleaseCursorObject();
    // Collects the current map's switchers.
    void FindSwitchers();
    EProjectSceneKind GetCurrentNodeKind();

    // Frame (ProjectFrame.cpp).
    void UpdateProject(double elapsedSeconds);
    int64_t RenderProject();
    static void PaintWindow();
    void QueryRenderToBitmap();
    bool UpdateInGameMenu(float step);
    void UpdatePointerAreaCursor();
    // Raised when the application gains focus: the next frame resets input.
    static void RequestInputReset();
    void NotifyOnFadeOutEnd(const SEventCallInfo& info);
    void OnInGameMenuDialogHide(const SEventCallInfo& info);
    void DoSwitchMap();

    // Typed HUD nodes register while loaded.
    void RegisterTypedHUD(const std::shared_ptr<CProject_TypedHUD>& hud);
    void UnregisterTypedHUD(const CProject_TypedHUD* hud);
    size_t GetTypedHUDCount() const { return m_TypedHUDs.size(); }

    // Game contents.
    void GetGameContents(std::vector<std::shared_ptr<CProject_GameContent>>& out);
    // Every live content (a list the profiles walk).
    std::vector<std::shared_ptr<CProject_GameContent>> GetGameContents();
    int GetGameContentsCount();
    std::shared_ptr<CProject_GameContent> FindGameContentByName(const std::string& name);
    void FinishCurrentGameContent();
    // A content made outside any project file (players' tools and tests).
    void AddGameContent(std::shared_ptr<CProject_GameContent> content);

    // Dump (ProjectDump.cpp).
    void CreateHierarchyDump(const std::string& fileName, std::shared_ptr<IHierarchy> hierarchy);
    void CreateHierarchyDumps();

    // Getters other subsystems read.
    static const float* GetNativeResolution();
    static float GetScreenScrollSpeed();
    std::string GetGameName() const { return m_GameName; }
    std::string GetCompanyName() const { return m_CompanyName; }
    std::string GetEditionName() const { return m_Survey ? "Survey" : "CE"; }
    virtual int GetGameContentKind() const;
    bool IsSwitchingMap() const { return m_IsSwitchingMap; }
    float GetDefaultGamma() const { return m_DefaultGamma; }
    float GetDefaultSoundVolume() const { return m_DefaultSoundVolume; }
    std::shared_ptr<CProject_GameContent> GetGameContent() const { return m_CurrentGameContent; }
    std::shared_ptr<CProject_GameContent> GetMainGameContent() const { return m_MainGameContent.lock(); }
    int GetGameTime() const;
    float GetMinClipAspect() const { return m_MinClipAspect; }
    float GetMaxStretchAspect() const { return m_MaxStretchAspect; }
    bool GetOverrideSceneDeformation() const { return m_OverrideSceneDeformation; }
    const std::string& GetReportingAppId() const { return m_ReportingAppId; }
    int GetTrackedUsers() const { return static_cast<int>(m_TrackedUsers); }
    std::pair<int, int> GetReportingPeriod() const {
        return {static_cast<int>(m_ReportingPeriodLow), static_cast<int>(m_ReportingPeriodHigh)};
    }
    const std::string& GetVersion() const { return m_Version; }
    float GetGameSpeed() const { return m_GameSpeed; }
    void SetGameSpeed(float speed) { m_GameSpeed = speed; }
    bool IsInGameMenuActive() const { return m_InGameMenuActive; }
    void HideTopDialog();
    // Deferred removal: the object leaves its hierarchy at the end of the
    // frame (or of the project's own update), oldest first.
    void AddDeferredObject(const std::weak_ptr<IHierarchyObject>& object);
    void PassObject(const HierarchyObjectPtr& object) { AddDeferredObject(object); }
    void DestroyPassedObjects();
    size_t GetPassedObjectCount() const { return m_DeferredRemovals.size(); }
    bool IsCheatProfileName(const std::string& name) const;

    // Run-time state tests and later subsystems read.
    std::shared_ptr<CHierarchy> GetStructureHierarchy() const { return m_StructureHierarchy; }
    std::shared_ptr<CHierarchyBinder> GetHierarchyBinder() const { return m_HierarchyBinder; }
    std::shared_ptr<CProject_Hierarchy> GetCurrentNode() const { return m_CurrentNode; }
    std::shared_ptr<CProject_Hierarchy> GetMainMenuNode() const { return m_MainMenuNode.lock(); }
    const std::map<MORL_GUID, SProjectHierarchyEntry>& GetNodeHierarchies() const { return m_NodeHierarchies; }
    bool AreSavesDisabled() const { return m_SavesDisabled; }
    bool IsStartUpOverridden() const { return m_StartUpOverridden; }
    bool IsGameLoaded() const { return m_GameLoaded; }
    void SetInBackground(bool inBackground) { m_InBackground = inBackground; }
    float GetRenderToBitmapCountdown() const { return m_RenderToBitmapCountdown; }
    int GetNativeWidth() const { return m_NativeWidth; }
    int GetNativeHeight() const { return m_NativeHeight; }
    uint32_t GetNativeResolutionIndex() const { return m_NativeResolution; }
    int64_t GetUpdateDuration() const { return m_UpdateDuration; }
    int64_t GetRenderDuration() const { return m_RenderDuration; }

    // The project file's hierarchy, held by the project from loading until
    // Close releases it (the hierarchy in turn owns the project object).
    void KeepOwnHierarchy(std::shared_ptr<CHierarchy> hierarchy) { m_OwnHierarchy = std::move(hierarchy); }

    // The content kind tools and tests force (no content current).
    void SetGameContentKind(int kind) { m_ForcedContentKind = kind; }
    // Set the current content without entering it.
    void SetGameContent(std::shared_ptr<CProject_GameContent> content) { m_CurrentGameContent = std::move(content); }
    // Kept for the template hierarchies registered per content kind.
    void SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy);

    std::shared_ptr<CDifficultySettings> GetDifficultySettings() const { return m_DifficultySettings; }
    void SetDifficultySettings(std::shared_ptr<CDifficultySettings> settings) {
        m_DifficultySettings = std::move(settings);
    }

    // Reflected fields.
    reference_ptr<CProject_StructureHierarchy> m_StructureHierarchyNode;  // "Structure Hierarchy"
    reference_ptr<CProject_Hierarchy> m_StartUpHierarchy;                 // "StartUp Hierarchy"
    reference_ptr<CZoomScene> m_CommonZoomScene;                          // "Common ZoomScene"
    bool m_Survey = false;                                                // "Survey"
    uint32_t m_NativeResolution = 1;                                      // "Native Resolution"
    float m_MinClipAspect = 1.25f;                                        // "Min Clip Aspect"
    float m_MaxStretchAspect = 1000.0f;                                   // "Max Stretch Aspect"
    std::string m_GameName = "UNKNOWN_GAME_NAME";                         // "Game name"
    std::string m_CompanyName = "Orrery Works";                           // "Company name"
    std::string m_Version = "0.1";                                        // "Version"
    bool m_OverrideSceneDeformation = false;                              // "Override Scene Deformation"
    // "Auto-Login Credentials": Credentials::Type values, tried in order.
    std::vector<int32_t> m_AutoLoginCredentials;
    std::string m_InGameMenuClassName = "CInGameMenuDialog";  // "In Game Menu Class Name"
    float m_ScreenScrollSpeed = 300.0f;                        // "Screen scroll speed"
    // "Cheat Profile Name": a player of this name gets the cheat commands
    // (only where cheats are allowed at all).
    std::string m_CheatProfileName;
    float m_DefaultSoundVolume = 0.7f;  // "Default sound volume"
    bool m_EnableEventReporting = false;  // "Enable Event Reporting"
    uint32_t m_TrackedUsers = 0;          // "Tracked Users"
    uint32_t m_ReportingPeriodLow = 0;    // "Reporting Period Low"
    uint32_t m_ReportingPeriodHigh = 0;   // "Reporting Period High"
    std::string m_ReportingAppId;         // "Reporting App ID"
    std::vector<MORL_GUID> m_ExternReferences;  // "Extern References"
    reference_ptr<CSaveIndicator> m_SaveIndicator;  // "Save Indicator"

    float m_DefaultGamma = 1.0f;

private:
    struct SContentLoadResult;
    void CreateNodeHierarchies();
    std::shared_ptr<CHierarchy> NewLinkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node);
    void LoadNodeNow(SProjectHierarchyEntry& entry);
    void SetUpStructureHierarchy();
    void RunContentLoading(SContentLoadResult& result, bool async);
    void DestroyDeferredObjects();
    void EnterStartNode(const std::shared_ptr<CProject_Hierarchy>& node);

    std::shared_ptr<CHierarchy> m_OwnHierarchy;
    // Current map.
    std::shared_ptr<CProject_Hierarchy> m_CurrentNode;
    std::shared_ptr<IHierarchy> m_CurrentHierarchy;
    std::shared_ptr<CHierarchy> m_StructureHierarchy;
    std::shared_ptr<CHierarchyBinder> m_HierarchyBinder;
    // The hierarchies the project creates, keyed by the node's identity so
    // that load and finalisation follow the same order on every run.
    std::map<MORL_GUID, SProjectHierarchyEntry> m_NodeHierarchies;
    std::map<MORL_GUID, std::weak_ptr<CProject_Hierarchy>> m_EntryNodes;
    std::vector<std::weak_ptr<CProject_GameContent>> m_GameContents;
    // Contents added from outside a project file live as long as the project.
    std::vector<std::shared_ptr<CProject_GameContent>> m_AddedContents;
    std::weak_ptr<CProject_GameContent> m_MainGameContent;
    std::shared_ptr<CProject_GameContent> m_CurrentGameContent;
    std::map<int, std::shared_ptr<CHierarchy>> m_DialogHierarchies;
    std::shared_ptr<CHierarchy> m_TemplatesHierarchy;
    std::map<int, std::weak_ptr<CHierarchy>> m_KindTemplates;
    std::weak_ptr<CProject_Hierarchy> m_MainMenuNode;
    std::vector<std::weak_ptr<CProject_TypedHUD>> m_TypedHUDs;
    std::vector<std::weak_ptr<IHierarchyObject>> m_Switchers;
    std::weak_ptr<CHierarchyObject> m_CursorObject;
    std::shared_ptr<IAsyncTask> m_AsyncLoadingTask;
    // Written by the task, taken over by the main thread once it has ended.
    std::shared_ptr<SContentLoadResult> m_PendingLoad;
    std::atomic<bool> m_ContentLoadingDone{false};
    std::shared_ptr<CDifficultySettings> m_DifficultySettings;

    bool m_HierarchyLoadFlag = false;
    bool m_StartUpOverridden = false;
    bool m_SavesDisabled = false;
    bool m_GameLoaded = false;
    bool m_InBackground = false;
    bool m_InMainMenu = false;
    bool m_IsSwitchingMap = false;
    bool m_FastForwardRunning = false;
    bool m_Closed = false;
    float m_RenderToBitmapCountdown = 2.0f;
    int m_NativeWidth = 0;
    int m_NativeHeight = 0;
    int m_ForcedContentKind = CProject_GameContent::kNoContentKind;

    // Frame state.
    float m_GameSpeed = 1.0f;
    bool m_InGameMenuActive = false;
    bool m_PointerInGameArea = false;
    int m_ParticleCount = 0;
    std::deque<std::weak_ptr<IHierarchyObject>> m_DeferredRemovals;
    int64_t m_UpdateDuration = 0;
    int64_t m_RenderDuration = 0;
    int64_t m_SceneUpdateDuration = 0;
    uint64_t m_PreRenderDuration = 0;
    uint64_t m_DrawDuration = 0;
    int64_t m_RendererCounter = 0;
};

// The project of this process: set by the project's Initialize, empty before
// and after it is gone.
std::shared_ptr<CProject> GetCurrentProject();
// The current project's native resolution in whole pixels; 1024 x 768
// without a project.
std::pair<int, int> GetProjectScreenSize();

// The project of the object's hierarchy when it is a CProject.
std::shared_ptr<CProject> FindOwningProject(const CHierarchyObject& object);

// Hands the object to its hierarchy's PassToProject: the project destroys it
// after its update (without a project the hierarchy destroys it itself).
void HandToProjectForDestruction(CHierarchyObject& object);

}  // namespace zk

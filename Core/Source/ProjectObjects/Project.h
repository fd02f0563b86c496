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
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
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
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CFaderScenario;
class CDialog;
class CHierarchy;
class CHierarchyBinder;
class CProject_DifficultySettings;
class CProject_Achievements;
class CHierarchySwitcher;
class CProject_StructureHierarchy;
class CProject_TapSettings;
class CTutorialGroup;
class CProject_TypedHUD;
class CSaveIndicator;
struct SHintAction;
class CZoomScene;
class IGfxChart2D;
class IHierarchy;
struct SEventCallInfo;

class CProject : public CHierarchyRoot {
    ZK_RTTI_CLASS(CProject)

public:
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
    std::shared_ptr<IHierarchy> GetCurrentHierarchy() override;
    virtual void SetHierarchyLoadFlag(bool flag) { hierarchyLoadFlag = flag; }
    virtual bool IsFastForwarding() { return fastForwardRunning; }
    virtual bool IsInMainMenu() { return inMainMenu; }

    // The dialog stack of a hierarchy of the project changed: the first
    // dialog opened fires "OnOpenDialog"; the last one gone, "OnHideDialog".
    void OnShowDialog(bool firstDialog) override;
    // ProjectDialogHidden.cpp.
    void OnDialogHidden(bool lastDialog) override;
    // The comment being spoken stops when a map of the project is left.
    void OnLocationLeft(CHierarchy& hierarchy) override;
    // Scene objects' game events go to the achievements.
    void ReportAchievementEvent(const SAchievementEventInfo& info) override;
    // The game's one-of-a-kind feature objects (the loaded diary, the live
    // inventory).
    CInstanceRegistry* GetInstanceRegistry() override { return &m_InstanceRegistry; }

    // Loading (ProjectLoading.cpp).
    void DoLoadProject();
    void AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy);
    void AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    // The template of the name with the content kind's suffix, then the
    // suffixes of the kinds below, then the bare name.
    HierarchyObjectPtr FindTemplate(const std::string& templateName, int kind) override;
    HierarchyObjectPtr FindTemplate(const std::string& templateName);
    std::string GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy);
    // Whether the content loading task is still held; the main thread takes
    // its results over once it has ended (see ProjectLoading.cpp).
    bool IsContentLoading() const { return asyncLoadingTask != nullptr; }
    // Takes the results over when the task has ended (wait: block until it
    // has). Main thread only.
    void FinishContentLoading(bool wait);
    std::shared_ptr<CHierarchy> GetDialogHierarchy(int contentType) const;
    std::shared_ptr<CHierarchy> GetTemplatesHierarchy() const { return templatesHierarchy; }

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
    // Reflected "NotifyOnFadeOutEnd": the sender is the fader that ended.
    void NotifyOnFadeOutEnd(const SEventCallInfo& info);
    void OnInGameMenuDialogHide(const SEventCallInfo& info);
    void DoSwitchMap();

    // Map switching (ProjectMapSwitching.cpp, ProjectSwitchRequests.cpp),
    // faders (ProjectFaders.cpp), the HUD and zooms across switches
    // (ProjectHudAndZooms.cpp).
    struct SMapSwitchRequest {
        bool useFader = false;
        std::weak_ptr<CHierarchySwitcher> switcher;
        std::shared_ptr<CProject_Hierarchy> target;
        bool switchOnSave = false;
        bool newGameRequested = false;
    };
    bool GetActiveSwitcher(SMapSwitchRequest& request, bool dropWithoutContent, bool clearActive);
    void RefreshSwitchers();
    void DoFindBackHierarchy();
    void UpdateBackSwitchers();
    void RequestSwitchTo(const std::shared_ptr<CProject_Hierarchy>& node, bool useFader);
    void RequestCheatSwitch(const std::shared_ptr<CProject_Hierarchy>& node);
    void RequestMainMenu() { mainMenuRequested = true; }
    bool IsSwitchToOtherContent(CProject_Hierarchy* current, CProject_Hierarchy* target) const;
    void UnloadCurrentGame();
    void ReleaseCursorObject(const std::shared_ptr<IHierarchy>& hierarchy);
    static HierarchyObjectPtr FindTopScene(const std::shared_ptr<IHierarchy>& hierarchy);
    void RecreateMarkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node);
    void MarkHierarchyForReload(const std::shared_ptr<CProject_Hierarchy>& node);
    const SMapSwitchRequest& GetPendingSwitch() const { return m_PendingSwitch; }
    std::vector<std::shared_ptr<CHierarchySwitcher>> GetSwitchers() const;
    std::shared_ptr<CProject_Hierarchy> GetBackHierarchy() const { return backHierarchy; }
    std::shared_ptr<CHierarchyObject> GetCursorObject() const { return cursorObject.lock(); }
    bool IsHardwareKeysReady() const { return hardwareKeysReady; }
    void SetFadersDisabled(bool disabled) { fadersDisabled = disabled; }
    bool AreFadersDisabled() const { return fadersDisabled; }
    bool SetHardwareKeysReady() {
        hardwareKeysReady = true;
        return true;
    }
    void RequestAutoSave();
    bool IsAutoSaveRequested() const { return autoSaveRequested; }

    void RegisterFader(const std::shared_ptr<CFaderScenario>& fader);
    void UnregisterFader(CFaderScenario& fader);
    std::shared_ptr<CFaderScenario> GetFader(int direction, int kind) const;
    float GetFaderDuration(int direction, int kind) const;
    void PlayFader(int direction, const std::shared_ptr<CProject_Hierarchy>& node);
    // Direct form of the reflected "NotifyOnFadeOutEnd" (fader may be empty).
    void NotifyOnFadeOutEnd(const std::shared_ptr<CFaderScenario>& fader);
    bool IsWaitingForFadeOut() const { return waitingForFadeOut; }
    void HighlightSwitchers(bool force);

    void MoveHUDAndInGameMenu(bool loadIfMissing, bool moveZooms);
    void EnsureEventTrackingSession(const std::shared_ptr<CHierarchy>& hierarchy);
    void DoMoveZoomsOnHUD();
    HierarchyObjectPtr DoRemoveZooms(bool removeAll);
    std::shared_ptr<CZoomScene> GetZoomScene(const std::shared_ptr<CProject_Hierarchy>& node);

    // Fast-forward (ProjectFastForward.cpp): the game plays itself by
    // taking the hint system's next action each frame.
    bool FastForward(std::shared_ptr<CHierarchyObject> target, bool withResources);
    virtual void InvokeNextFastForwardStep();
    void StopFastForward();
    bool DoFastForwardStep();
    void ExecuteFastForwardStep(std::shared_ptr<SHintAction> action);
    void FastForwardReport();
    void FastForwardBeforeSaveGame(int extraModes);
    // The step-limited run of the cheat.
    void StartStepLimitedFastForward(int steps);
    int GetFastForwardStep() const { return fastForwardStep; }
    int GetFastForwardIdleSteps() const { return fastForwardIdleSteps; }
    bool IsFastForwardWithResources() const { return fastForwardWithResources; }

    // Typed HUD nodes register while loaded.
    void RegisterTypedHUD(const std::shared_ptr<CProject_TypedHUD>& hud);
    void UnregisterTypedHUD(const CProject_TypedHUD* hud);
    size_t GetTypedHUDCount() const { return typedHUDs.size(); }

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
    int GetGameContentKind() const override;
    bool IsSwitchingMap() const { return isSwitchingMap; }
    float GetDefaultGamma() const { return defaultGamma; }
    float GetDefaultSoundVolume() const { return m_DefaultSoundVolume; }
    std::shared_ptr<CProject_GameContent> GetGameContent() const { return currentGameContent; }
    std::shared_ptr<CProject_GameContent> GetMainGameContent() const { return mainGameContent.lock(); }
    int GetGameTime() const;
    float GetMinClipAspect() const { return m_MinClipAspect; }
    float GetMaxStretchAspect() const { return m_MaxStretchAspect; }
    bool GetOverrideSceneDeformation() const override { return m_OverrideSceneDeformation; }
    const std::string& GetReportingAppId() const { return m_ReportingAppId; }
    int GetTrackedUsers() const { return static_cast<int>(m_TrackedUsers); }
    std::pair<int, int> GetReportingPeriod() const {
        return {static_cast<int>(m_ReportingPeriodLow), static_cast<int>(m_ReportingPeriodHigh)};
    }
    const std::string& GetVersion() const { return m_Version; }
    float GetGameSpeed() const { return gameSpeed; }
    void SetGameSpeed(float speed) { gameSpeed = speed; }
    bool IsInGameMenuActive() const override { return inGameMenuActive; }
    void HideTopDialog();
    // Deferred removal: the object leaves its hierarchy at the end of the
    // frame (or of the project's own update), oldest first.
    void AddDeferredObject(const std::weak_ptr<IHierarchyObject>& object);
    void PassObject(const HierarchyObjectPtr& object) override { AddDeferredObject(object); }
    void DestroyPassedObjects();
    size_t GetPassedObjectCount() const { return deferredRemovals.size(); }
    bool IsCheatProfileName(const std::string& name) const;

    // Run-time state tests and later subsystems read.
    std::shared_ptr<CHierarchy> GetStructureHierarchy() const { return structureHierarchy; }
    std::shared_ptr<CHierarchyBinder> GetHierarchyBinder() const { return hierarchyBinder; }
    std::shared_ptr<CProject_Hierarchy> GetCurrentNode() const { return currentNode; }
    std::shared_ptr<CProject_Hierarchy> GetMainMenuNode() const { return mainMenuNode.lock(); }
    const std::map<MORL_GUID, SProjectHierarchyEntry>& GetNodeHierarchies() const { return nodeHierarchies; }
    bool AreSavesDisabled() const { return savesDisabled; }
    bool IsStartUpOverridden() const { return startUpOverridden; }
    bool IsGameLoaded() const { return gameLoaded; }
    void SetInBackground(bool background) { inBackground = background; }
    float GetRenderToBitmapCountdown() const { return renderToBitmapCountdown; }
    int GetNativeWidth() const override { return nativeWidth; }
    int GetNativeHeight() const override { return nativeHeight; }
    uint32_t GetNativeResolutionIndex() const override { return m_NativeResolution; }
    int64_t GetUpdateDuration() const { return updateDuration; }
    int64_t GetRenderDuration() const { return renderDuration; }

    // The project file's hierarchy, held by the project from loading until
    // Close releases it (the hierarchy in turn owns the project object).
    void KeepOwnHierarchy(std::shared_ptr<CHierarchy> hierarchy) { m_OwnHierarchy = std::move(hierarchy); }

    // The content kind tools and tests force (no content current).
    void SetGameContentKind(int kind) { m_ForcedContentKind = kind; }
    // Set the current content without entering it.
    void SetGameContent(std::shared_ptr<CProject_GameContent> content) { currentGameContent = std::move(content); }
    // Kept for the template hierarchies registered per content kind.
    void SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy);

    // Settings objects, queries and nodes around the game
    // (ProjectSettingsRegistry.cpp, ProjectQueries.cpp).
    // The first live settings object registered is kept; a second one is
    // refused with an error while the first lives.
    void RegisterDifficultySettings(const std::shared_ptr<CProject_DifficultySettings>& settings);
    std::shared_ptr<CProject_DifficultySettings> GetDifficultySettings() const {
        return m_DifficultySettingsRef.lock();
    }
    void RegisterTapSettings(const std::shared_ptr<CProject_TapSettings>& settings);
    std::shared_ptr<CProject_TapSettings> GetTapSettings() const { return m_TapSettingsRef.lock(); }
    // The tutorial group of that exact name from the difficulty settings.
    std::shared_ptr<CTutorialGroup> FindTutorialGroup(const std::string& name) const;
    // Runs a console line against the project; nothing without one loaded.
    void ExecuteCommandLine(const char* line);

    // Saving and loading games, the working thread and the achievements
    // (ProjectSaving.cpp, ProjectGameLoading.cpp, ProjectCutSceneWorkingThread.cpp,
    // ProjectAchievements.cpp).
    bool SaveCurrentGame(bool deferred);
    // "Save_" + content name as a file-name token + the profile's two-digit
    // number ("_bak" added for the backup); empty for a profile without one.
    std::string GetSaveName(const std::string& contentName, bool backup);
    // Asks the frame for a switch to the node unless a switch is pending.
    void ScheduleSwitch(std::shared_ptr<CProject_Hierarchy> node);
    std::shared_ptr<CProject_Hierarchy> GetScheduledSwitch() const {
        return scheduledRequested ? scheduledNode.lock() : nullptr;
    }
    void ReturnToMainMenu();
    bool IsMainMenuRequested() const { return mainMenuRequested; }
    uint32_t GetPlayTimeAtLastSave() const { return playTimeAtLastSave; }
    // The achievements node registers itself when it is loaded with the
    // project (empty without one).
    std::shared_ptr<CProject_Achievements> GetAchievements() const { return m_Achievements.lock(); }
    void SetAchievements(const std::shared_ptr<CProject_Achievements>& achievements) { m_Achievements = achievements; }
    // Whether a working-thread job holds the map switches back.
    bool IsWorkingThreadBusy();
    // Closing: the save of the game being left and its unloading.
    void SaveAndUnloadOnClose();
    // An achievement event of category Level about the current node.
    void NotifyLevelEvent(int32_t event);
    // A game event goes to the participants (the achievements queue it).
    void SendGameEvent(const SAchievementEventInfo& info);
    // The participants handle their queued game events now.
    void ProcessGameEvents();

    // Around the game: focus, background and window changes
    // (ProjectBackground.cpp, ProjectWindowChanged.cpp); the in-game menu,
    // dialogs, keys and taps (ProjectInGameMenu.cpp, ProjectHardwareKeys.cpp,
    // ProjectTaps.cpp); the cheats (ProjectCheats.cpp).
    void OnApplicationFocus(bool focused);
    void EnterBackground(bool showMenu);
    void EnterForeground(bool showMenu);
    virtual bool SaveGameProgressOnEnterBackground(int extraModes);
    virtual void SaveProgress();
    void NotifyWindowChanged(const vec2i& size);
    bool IsInBackground() const { return inBackground; }
    size_t GetSavedPermanentDialogCount() const { return savedPermanentDialogs.size(); }
    int GetBackgroundSaveMinPlayTime() const { return backgroundSaveMinPlayTime; }
    bool ShowInGameMenuDialog(bool noFade);
    HierarchyObjectPtr FindInGameMenuDialog();
    HierarchyObjectPtr FindContentObjectOfClass(const std::string& className);
    void ShowBadScreenSizeDialog();
    void OnDialogShown(bool firstDialog);
    bool IsInGameMenuDialogShown() const { return inGameMenuDialogShown; }
    void OnKeyDown(int32_t key, int32_t modifiers, bool handled) override;
    void OnTextInput(int32_t character, bool handled) override;
    void OnTap(const std::shared_ptr<CWidget>& object, const vec2& position) override;
    void OnGestureStart(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    virtual void HandleHardwareKey(int32_t key, int32_t modifiers, bool handled);
    void HandleGesture(int32_t kind, const std::shared_ptr<CWidget>& object, const vec2& position);
    bool ShowTapIndicator(const std::string& eventName, const vec2& position);
    void ClearSwitcherHighlights(const std::shared_ptr<CHierarchyObject>& except);
    bool IsAnySwitcherHighlighted();
    bool IsCurrentNodeHOGame();
    int GetMissTapCount() const { return missTapCount; }
    void ExecuteCheats();
    virtual bool JumpToCheatLocation(const std::string& cheat);
    std::shared_ptr<IGfxChart2D> GetPerformanceChart() const { return performanceChart; }
    std::shared_ptr<CProject_Hierarchy> GetCheatNode() const { return cheatNode.lock(); }
    // The project hears every key, tap and the one-two-three gesture from
    // loading until closing.
    void ListenToInput(bool listen);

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
    float m_ScreenScrollSpeed = 300.0f;                       // "Screen scroll speed"
    // "Cheat Profile Name": a player of this name gets the cheat commands
    // (only where cheats are allowed at all).
    std::string m_CheatProfileName;
    float m_DefaultSoundVolume = 0.7f;              // "Default sound volume"
    bool m_EnableEventReporting = false;            // "Enable Event Reporting"
    uint32_t m_TrackedUsers = 0;                    // "Tracked Users"
    uint32_t m_ReportingPeriodLow = 0;              // "Reporting Period Low"
    uint32_t m_ReportingPeriodHigh = 0;             // "Reporting Period High"
    std::string m_ReportingAppId;                   // "Reporting App ID"
    std::vector<MORL_GUID> m_ExternReferences;      // "Extern References"
    reference_ptr<CSaveIndicator> m_SaveIndicator;  // "Save Indicator"

    float defaultGamma = 1.0f;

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
    CInstanceRegistry m_InstanceRegistry;

    // Map switching, faders, HUD and zooms.
    void PickMapSwitch();
    void CloseOpenedZoomFor(const std::shared_ptr<CProject_Hierarchy>& target);
    void SwitchPerContentState(const std::shared_ptr<CProject_Hierarchy>& previous,
                               std::shared_ptr<CProject_Hierarchy>& target,
                               const std::shared_ptr<CHierarchySwitcher>& switcher, bool forceNewGame);
    void EnterSwitchTarget(const std::shared_ptr<CProject_Hierarchy>& target,
                           const std::shared_ptr<CHierarchySwitcher>& switcher,
                           const std::shared_ptr<CProject_Chapter>& chapter);
    SMapSwitchRequest m_PendingSwitch;
    reference_ptr<CProject_Hierarchy> requestedNode;
    bool requestedNodeFader = false;
    reference_ptr<CProject_Hierarchy> cheatNode;
    bool mainMenuRequested = false;
    bool scheduledRequested = false;
    std::weak_ptr<CProject_Hierarchy> scheduledNode;
    std::vector<std::weak_ptr<CHierarchySwitcher>> switchers;
    std::shared_ptr<CProject_Hierarchy> backHierarchy;
    std::shared_ptr<CProject_Hierarchy> extrasReturnNode;
    std::shared_ptr<CProject_Hierarchy> extrasSwitchTarget;
    std::shared_ptr<CProject_Hierarchy> extrasLeftNode;
    std::shared_ptr<CProject_Chapter> currentChapter;
    std::weak_ptr<CHierarchyObject> cursorObject;
    bool openedFromGameMenu = false;
    bool showMenuAfterFadeIn = false;
    bool autoSaveRequested = false;
    bool fadersDisabled = false;
    bool hardwareKeysReady = false;
    bool waitingForFadeOut = false;
    bool fastForwardWithResources = true;
    std::weak_ptr<CFaderScenario> fadeInFaders[4];
    std::weak_ptr<CFaderScenario> fadeOutFaders[4];
    // Fast-forward state.
    bool fastForwardSingleStep = false;
    bool fastForwardStepLimited = false;
    int fastForwardIdleSteps = 0;
    int fastForwardStep = 0;
    int fastForwardStepLimit = 0;
    std::weak_ptr<CHierarchyObject> fastForwardTarget;
    int ffFirstStep = 0;
    int ffLastStep = 0;
    int ffCollectedObjects = 0;
    int ffActiveElements = 0;
    int ffMinigames = 0;
    int ffHOs = 0;
    int ffSwitchers = 0;
    int ffZooms = 0;
    int ffHintsOnMap = 0;
    int ffOther = 0;
    int ffSkipped = 0;
    // Maps loaded on the content task register their faders from there.
    mutable std::mutex m_FaderLock;
    // Current map.
    std::shared_ptr<CProject_Hierarchy> currentNode;
    std::shared_ptr<IHierarchy> currentHierarchy;
    std::shared_ptr<CHierarchy> structureHierarchy;
    std::shared_ptr<CHierarchyBinder> hierarchyBinder;
    // The hierarchies the project creates, keyed by the node's identity so
    // that load and finalisation follow the same order on every run.
    std::map<MORL_GUID, SProjectHierarchyEntry> nodeHierarchies;
    std::map<MORL_GUID, std::weak_ptr<CProject_Hierarchy>> m_EntryNodes;
    std::vector<std::weak_ptr<CProject_GameContent>> gameContents;
    // Contents added from outside a project file live as long as the project.
    std::vector<std::shared_ptr<CProject_GameContent>> m_AddedContents;
    std::weak_ptr<CProject_GameContent> mainGameContent;
    std::shared_ptr<CProject_GameContent> currentGameContent;
    std::map<int, std::shared_ptr<CHierarchy>> dialogHierarchies;
    std::shared_ptr<CHierarchy> templatesHierarchy;
    std::map<int, std::weak_ptr<CHierarchy>> m_KindTemplates;
    std::weak_ptr<CProject_Hierarchy> mainMenuNode;
    std::weak_ptr<CProject_Achievements> m_Achievements;
    std::vector<std::weak_ptr<CProject_TypedHUD>> typedHUDs;
    std::shared_ptr<IAsyncTask> asyncLoadingTask;
    // The host's "Project Loading" activity; the Linux host returns no token.
    std::shared_ptr<void> loadingActivity;
    // Written by the task, taken over by the main thread once it has ended.
    std::shared_ptr<SContentLoadResult> m_PendingLoad;
    std::atomic<bool> m_ContentLoadingDone{false};
    std::weak_ptr<CProject_DifficultySettings> m_DifficultySettingsRef;
    std::weak_ptr<CProject_TapSettings> m_TapSettingsRef;

    bool hierarchyLoadFlag = false;
    bool startUpOverridden = false;
    bool savesDisabled = false;
    bool gameLoaded = false;
    bool inBackground = false;
    bool inMainMenu = false;
    bool isSwitchingMap = false;
    bool fastForwardRunning = false;
    bool m_Closed = false;
    float renderToBitmapCountdown = 2.0f;
    int nativeWidth = 0;
    int nativeHeight = 0;
    int m_ForcedContentKind = CProject_GameContent::kNoContentKind;

    // Play time when the game was last saved.
    uint32_t playTimeAtLastSave = 0;

    // Around the game.
    void FeedPerformanceChart();
    // Escape and the back key once no dialog took them: the participants'
    // back-key cases in their order; true when one took the key.
    bool HandleBackKeyCase(int32_t key, bool handled);
    std::vector<reference_ptr<CDialog>> savedPermanentDialogs;
    int backgroundSaveMinPlayTime = 30000;
    bool inGameMenuDialogShown = false;
    int missTapCount = 0;
    // The content whose play time playTimeAtLastSave is; another content
    // has no recent save.
    std::weak_ptr<CProject_GameContent> m_PlayTimeSaveContent;

    // Frame state.
    float gameSpeed = 1.0f;
    bool inGameMenuActive = false;
    bool pointerInGameArea = false;
    int particleCount = 0;
    // Present only while the performance chart cheat is on.
    std::shared_ptr<IGfxChart2D> performanceChart;
    std::deque<std::weak_ptr<IHierarchyObject>> deferredRemovals;
    int64_t updateDuration = 0;
    int64_t renderDuration = 0;
    int64_t sceneUpdateDuration = 0;
    uint64_t preRenderDuration = 0;
    uint64_t drawDuration = 0;
    int64_t rendererCounter = 0;
};

// The project of this process: set by the project's Initialize, empty before
// and after it is gone.
std::shared_ptr<CProject> GetCurrentProject();
// The host's Print Screen: the renderer captures its next frame. Always true.
bool RequestScreenshot();

// The project of the object's hierarchy when it is a CProject.
std::shared_ptr<CProject> FindOwningProject(const CHierarchyObject& object);

}  // namespace zk

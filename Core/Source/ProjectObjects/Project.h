#pragma once
// CProject: the root object of the project hierarchy and the hub of the game
// flow. It carries the settings the editor sets, keeps the current map and
// game content, runs the frame and closes everything at shut-down; the
// concerns around them are helpers it owns, each in the file of its name:
//
//   CProjectLoading         node hierarchies and the content loading task
//   CProjectSwitchRequests  where switches come from, the current switchers
//   CProjectMapSwitching    running a switch, the current node and chapter
//   CProjectFaders          the faders around a switch
//   CProjectFastForward     the game playing itself, the run before a save
//   CProjectBackground      focus, background and foreground
//   CProjectInGameMenu      the in-game menu and the project's dialogs
//   CProjectTaps            taps and gestures on the scene
//   CProjectFrameTiming     the frame's durations and the performance chart
//   CProjectDeferredRemovals  objects removed at the end of the frame
//
// The project's own bodies: Project.cpp (object, fields, contents),
// ProjectStartUp.cpp (start-up and closing), ProjectFrame.cpp, and the
// helpers' files, which also hold the project operations that hand over to
// them. Main thread only, except the content loading (ProjectLoading.h).

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitchRequest.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CFaderScenario;
class CHierarchy;
class CHierarchyBinder;
class CHierarchySwitcher;
class CProject_Achievements;
class CProject_DifficultySettings;
class CProject_StructureHierarchy;
class CProject_TapSettings;
class CProject_TypedHUD;
class CProjectBackground;
class CProjectDeferredRemovals;
class CProjectFaders;
class CProjectFastForward;
class CProjectFrameTiming;
class CProjectInGameMenu;
class CProjectLoading;
class CProjectMapSwitching;
class CProjectSwitchRequests;
class CProjectTaps;
class CSaveIndicator;
class CTutorialGroup;
class CZoomScene;
class IGfxChart2D;
class IHierarchy;
struct SEventCallInfo;
struct SHintData;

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
    virtual void SetHierarchyLoadFlag(bool flag);
    bool IsFastForwarding() override;
    virtual bool IsInMainMenu();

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

    // Loading (CProjectLoading).
    void DoLoadProject();
    void AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy);
    void AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    // The template of the name with the content kind's suffix, then the
    // suffixes of the kinds below, then the bare name.
    HierarchyObjectPtr FindTemplate(const std::string& templateName, int kind) override;
    HierarchyObjectPtr FindTemplate(const std::string& templateName);
    std::string GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy);
    // Whether the content loading task is still held; the main thread takes
    // its results over once it has ended.
    bool IsContentLoading() const;
    // Takes the results over when the task has ended (wait: block until it
    // has). Main thread only.
    void FinishContentLoading(bool wait);
    std::shared_ptr<CHierarchy> GetDialogHierarchy(int contentType) const;
    std::shared_ptr<CHierarchy> GetTemplatesHierarchy() const;

    // Start-up and closing (ProjectStartUp.cpp), with the map operations
    // they call.
    void Close(bool skipSurveyPage);
    void SetCurrentHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    std::shared_ptr<CHierarchy> GetHierarchyForNode(const CProject_Hierarchy* node) const;
    // A new hierarchy linked to the project and the node, sharing the
    // project's identity space; nothing loaded.
    std::shared_ptr<CHierarchy> CreateNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node);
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

    // Map switching (CProjectSwitchRequests, CProjectMapSwitching), faders
    // (CProjectFaders), the HUD and zooms across switches
    // (ProjectHudAndZooms.cpp).
    using SMapSwitchRequest = zk::SMapSwitchRequest;
    bool GetActiveSwitcher(SMapSwitchRequest& request, bool dropWithoutContent, bool clearActive);
    void RefreshSwitchers();
    void DoFindBackHierarchy();
    void UpdateBackSwitchers();
    void RequestSwitchTo(const std::shared_ptr<CProject_Hierarchy>& node, bool useFader);
    void RequestCheatSwitch(const std::shared_ptr<CProject_Hierarchy>& node);
    void RequestMainMenu();
    bool IsSwitchToOtherContent(CProject_Hierarchy* current, CProject_Hierarchy* target) const;
    void UnloadCurrentGame();
    void ReleaseCursorObject(const std::shared_ptr<IHierarchy>& hierarchy);
    static HierarchyObjectPtr FindTopScene(const std::shared_ptr<IHierarchy>& hierarchy);
    void RecreateMarkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node);
    void MarkHierarchyForReload(const std::shared_ptr<CProject_Hierarchy>& node);
    const SMapSwitchRequest& GetPendingSwitch() const;
    std::vector<std::shared_ptr<CHierarchySwitcher>> GetSwitchers() const;
    std::shared_ptr<CProject_Hierarchy> GetBackHierarchy() const;
    std::shared_ptr<CHierarchyObject> GetCursorObject() const;
    bool IsHardwareKeysReady() const;
    void SetFadersDisabled(bool disabled);
    bool AreFadersDisabled() const;
    bool SetHardwareKeysReady();
    void RequestAutoSave();
    // The request the console's "savegame" makes: the game is saved at the
    // next save point, unless saving is off for the project or its content.
    void RequestSaveGame();
    bool IsAutoSaveRequested() const;

    void RegisterFader(const std::shared_ptr<CFaderScenario>& fader);
    void UnregisterFader(CFaderScenario& fader);
    std::shared_ptr<CFaderScenario> GetFader(int direction, int kind) const;
    float GetFaderDuration(int direction, int kind) const;
    void PlayFader(int direction, const std::shared_ptr<CProject_Hierarchy>& node);
    // Direct form of the reflected "NotifyOnFadeOutEnd" (fader may be empty).
    void NotifyOnFadeOutEnd(const std::shared_ptr<CFaderScenario>& fader);
    bool IsWaitingForFadeOut() const;
    void HighlightSwitchers(bool force);

    void MoveHUDAndInGameMenu(bool loadIfMissing, bool moveZooms);
    void EnsureEventTrackingSession(const std::shared_ptr<CHierarchy>& hierarchy);
    void DoMoveZoomsOnHUD();
    HierarchyObjectPtr DoRemoveZooms(bool removeAll);
    std::shared_ptr<CZoomScene> GetZoomScene(const std::shared_ptr<CProject_Hierarchy>& node);

    // Fast-forward (CProjectFastForward): the game plays itself by taking
    // the hint system's next action each frame.
    bool FastForward(std::shared_ptr<CHierarchyObject> target, bool withResources);
    // The object chain's FastForward() stays callable beside this one.
    using CHierarchyRoot::FastForward;
    virtual void InvokeNextFastForwardStep();
    void StopFastForward();
    bool DoFastForwardStep();
    void ExecuteFastForwardStep(std::shared_ptr<SHintData> action);
    void FastForwardReport();
    void FastForwardBeforeSaveGame(int extraModes);
    // The step-limited run of the cheat.
    void StartStepLimitedFastForward(int steps);
    int GetFastForwardStep() const;
    int GetFastForwardIdleSteps() const;
    bool IsFastForwardWithResources() const;

    // Typed HUD nodes register while loaded.
    void RegisterTypedHUD(const std::shared_ptr<CProject_TypedHUD>& hud);
    void UnregisterTypedHUD(const CProject_TypedHUD* hud);
    size_t GetTypedHUDCount() const;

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
    // The game.json setting "is_ce" (true or 1) (ProjectStartUp.cpp).
    bool IsCE() const override;
    int GetGameContentKind() const override;
    bool IsSwitchingMap() const;
    float GetDefaultGamma() const { return defaultGamma; }
    float GetDefaultSoundVolume() const { return m_DefaultSoundVolume; }
    std::shared_ptr<CProject_GameContent> GetGameContent() const { return currentGameContent; }
    std::shared_ptr<CProject_GameContent> GetMainGameContent() const;
    int GetGameTime() const;
    float GetMinClipAspect() const { return m_MinClipAspect; }
    float GetMaxStretchAspect() const { return m_MaxStretchAspect; }
    bool GetOverrideSceneDeformation() const override { return m_OverrideSceneDeformation; }
    float GetItemScrollSpeed() const override { return m_ScreenScrollSpeed; }
    const std::string& GetReportingAppId() const { return m_ReportingAppId; }
    int GetTrackedUsers() const { return static_cast<int>(m_TrackedUsers); }
    std::pair<int, int> GetReportingPeriod() const;
    const std::string& GetVersion() const { return m_Version; }
    float GetGameSpeed() const { return gameSpeed; }
    void SetGameSpeed(float speed) { gameSpeed = speed; }
    bool IsInGameMenuActive() const override;
    void HideTopDialog();
    // Deferred removal: the object leaves its hierarchy at the end of the
    // frame (or of the project's own update), oldest first.
    void AddDeferredObject(const std::weak_ptr<IHierarchyObject>& object);
    void PassObject(const HierarchyObjectPtr& object) override { AddDeferredObject(object); }
    void DestroyPassedObjects();
    size_t GetPassedObjectCount() const;
    bool IsCheatProfileName(const std::string& name) const;

    // Run-time state tests and later subsystems read.
    std::shared_ptr<CHierarchy> GetStructureHierarchy() const { return structureHierarchy; }
    std::shared_ptr<CHierarchyBinder> GetHierarchyBinder() const { return hierarchyBinder; }
    std::shared_ptr<CProject_Hierarchy> GetCurrentNode() const;
    // Whether the current node lies inside a game content.
    bool IsInGameContent() const;
    std::shared_ptr<CProject_Hierarchy> GetMainMenuNode() const;
    const std::map<MORL_GUID, SProjectHierarchyEntry>& GetNodeHierarchies() const;
    bool AreSavesDisabled() const { return savesDisabled; }
    bool IsStartUpOverridden() const { return startUpOverridden; }
    bool IsGameLoaded() const;
    void SetInBackground(bool background);
    float GetRenderToBitmapCountdown() const;
    int GetNativeWidth() const override { return nativeWidth; }
    int GetNativeHeight() const override { return nativeHeight; }
    uint32_t GetNativeResolutionIndex() const override { return m_NativeResolution; }
    int64_t GetUpdateDuration() const;
    int64_t GetRenderDuration() const;

    // The project file's hierarchy, held by the project from loading until
    // Close releases it (the hierarchy in turn owns the project object).
    void KeepOwnHierarchy(std::shared_ptr<CHierarchy> hierarchy) { m_OwnHierarchy = std::move(hierarchy); }

    // The content kind tools and tests force (no content current).
    void SetGameContentKind(int kind) { m_ForcedContentKind = kind; }
    // Set the current content without entering it.
    void SetGameContent(std::shared_ptr<CProject_GameContent> content) { currentGameContent = std::move(content); }
    // Kept for the template hierarchies registered per content kind.
    void SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy);

    // Settings objects and queries around the game
    // (ProjectSettingsRegistry.cpp). The first live settings object
    // registered is kept; a second one is refused with an error while the
    // first lives.
    void RegisterDifficultySettings(const std::shared_ptr<CProject_DifficultySettings>& settings);
    std::shared_ptr<CProject_DifficultySettings> GetDifficultySettings() const;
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
    std::shared_ptr<CProject_Hierarchy> GetScheduledSwitch() const;
    void ReturnToMainMenu();
    bool IsMainMenuRequested() const;
    uint32_t GetPlayTimeAtLastSave() const;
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
    // (CProjectBackground, ProjectWindowChanged.cpp); the in-game menu,
    // dialogs, keys and taps (CProjectInGameMenu, ProjectHardwareKeys.cpp,
    // CProjectTaps); the cheats (ProjectCheats.cpp).
    void OnApplicationFocus(bool focused);
    void EnterBackground(bool showMenu);
    void EnterForeground(bool showMenu);
    virtual bool SaveGameProgressOnEnterBackground(int extraModes);
    virtual void SaveProgress();
    void NotifyWindowChanged(const vec2i& size);
    bool IsInBackground() const;
    size_t GetSavedPermanentDialogCount() const;
    int GetBackgroundSaveMinPlayTime() const;
    bool ShowInGameMenuDialog(bool noFade);
    HierarchyObjectPtr FindInGameMenuDialog();
    HierarchyObjectPtr FindContentObjectOfClass(const std::string& className) override;
    void ShowBadScreenSizeDialog();
    void OnDialogShown(bool firstDialog);
    bool IsInGameMenuDialogShown() const;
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
    int GetMissTapCount() const;
    void ExecuteCheats();
    virtual bool JumpToCheatLocation(const std::string& cheat);
    std::shared_ptr<IGfxChart2D> GetPerformanceChart() const;
    std::shared_ptr<CProject_Hierarchy> GetCheatNode() const;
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
    void SetUpStructureHierarchy();
    void EnterStartNode(const std::shared_ptr<CProject_Hierarchy>& node);
    void UpdateScene(float step);
    // Escape and the back key once no dialog took them: the participants'
    // back-key cases in their order; true when one took the key.
    bool HandleBackKeyCase(int32_t key, bool handled);

    std::shared_ptr<CHierarchy> m_OwnHierarchy;
    CInstanceRegistry m_InstanceRegistry;

    // The concerns' helpers, made with the project (the order of making:
    // each one's constructor takes the ones before it).
    std::unique_ptr<CProjectFrameTiming> m_FrameTiming;
    std::unique_ptr<CProjectDeferredRemovals> m_DeferredRemovals;
    std::unique_ptr<CProjectFaders> m_Faders;
    std::unique_ptr<CProjectLoading> m_Loading;
    std::unique_ptr<CProjectSwitchRequests> m_SwitchRequests;
    std::unique_ptr<CProjectMapSwitching> m_MapSwitching;
    std::unique_ptr<CProjectFastForward> m_FastForward;
    std::unique_ptr<CProjectBackground> m_Background;
    std::unique_ptr<CProjectInGameMenu> m_InGameMenu;
    std::unique_ptr<CProjectTaps> m_Taps;

    // The current map and game content.
    std::shared_ptr<IHierarchy> currentHierarchy;
    std::shared_ptr<CHierarchy> structureHierarchy;
    std::shared_ptr<CHierarchyBinder> hierarchyBinder;
    std::shared_ptr<CProject_GameContent> currentGameContent;
    int m_ForcedContentKind;

    // Registered nodes and settings objects.
    std::weak_ptr<CProject_Achievements> m_Achievements;
    std::weak_ptr<CProject_DifficultySettings> m_DifficultySettingsRef;
    std::weak_ptr<CProject_TapSettings> m_TapSettingsRef;

    bool startUpOverridden = false;
    bool savesDisabled = false;
    bool m_Closed = false;
    int nativeWidth = 0;
    int nativeHeight = 0;
    float gameSpeed = 1.0f;
    bool pointerInGameArea = false;
};

// The host's Print Screen: the renderer captures its next frame. Always true.
bool RequestScreenshot();

}  // namespace zk

#pragma once
// CProject_GameContent: one playable game of the project. Its subtree holds
// the nodes of that game's maps; at run time it keeps the table of those
// maps, measures the play time and remembers whether the game was finished.
// Saving, loading and unloading the game build on this.

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGameLoader;
class CHierarchy;
class CProject_CutSceneWorkingThread;
class IAsyncTask;
struct SEventCallInfo;
class CProject_HUD;
class CZoomScene;
class IHierarchy;

// A hierarchy the project or a content keeps for a node.
struct SProjectHierarchyEntry {
    bool reloadOnEnter = false;  // in a content's table: the entry is enabled
    std::shared_ptr<CHierarchy> hierarchy;
    std::string fileName;
    std::vector<std::string> links;
    bool loadPending = false;
    bool spare = false;
};

class CProject_GameContent : public CProject_Group {
    ZK_RTTI_CLASS(CProject_GameContent)
public:
    // Kinds ("Game Content Type").
    static constexpr int kKindSE = 0;
    static constexpr int kKindCE = 1;
    static constexpr int kKindExtras = 2;
    // The kind the project reports while no content is current.
    static constexpr int kNoContentKind = 4;

    CProject_GameContent() noexcept;
    explicit CProject_GameContent(const std::string& name);

    virtual bool IsStarted();
    virtual void MarkStarted();

    void OnLoad() override;
    void Update(float timeStep) override;

    // Fills the map table and the HUD node and file from the subtree.
    void CacheMaps();
    std::string GetContentName() const { return GetName(); }
    void GameStarted();
    void GameFinished();
    bool IsFinished() const { return m_GameFinished; }
    // "x.morlmap" -> "x.morlbin"; other names unchanged.
    std::string GetBinaryMapName(const std::string& name) const;
    void MigrateGameContent(int kind);
    // The file a hierarchy of the table was loaded from; empty when absent.
    std::string GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy) const;
    // The hierarchy the table keeps for the node (empty while not loaded).
    std::shared_ptr<CHierarchy> GetHierarchyForNode(const CProject_Hierarchy* node) const;

    // Loading-screen and start nodes, and the flags.
    std::shared_ptr<CProject_Hierarchy> GetStartupHierarchy() const { return m_StartupHierarchy.lock(); }
    std::shared_ptr<CProject_Hierarchy> GetNewGameLoadingScreen() const;
    std::shared_ptr<CProject_Hierarchy> GetFromSaveLoadingScreen() const;
    bool GetAllowAchievements() const { return m_AllowAchievements; }
    bool GetEnableTracking() const { return m_EnableTracking; }
    bool IsExtrasContent() const { return m_ExtrasContent; }
    bool IsMainContent() const { return m_MainContent; }
    bool IsSaveDisabled() const { return m_SaveDisabled; }
    int GetKind() const { return m_GameContentType; }
    bool IsMigrated() const { return m_GameContentMigrated; }

    // Play time.
    uint32_t GetPlayTime() const { return m_PlayTime; }
    void SetPlayTime(uint32_t milliseconds) { m_PlayTime = milliseconds; }
    void SetFocusTime(uint32_t ticks) { m_FocusTime = ticks; }
    void SetInactive(bool inactive) {
        m_Inactive = inactive;
        m_ApplicationActive = !inactive;
    }
    bool IsGameLoaded() const { return m_GameLoaded; }
    // The timed play report (ProjectGameContentPlayTimer.cpp): open while a
    // game is loaded, the application is active and no menu holds the game.
    void UpdatePlayTimer();
    bool IsPlayTimerRunning() const { return m_TimingFlag; }
    bool IsApplicationActive() const { return m_ApplicationActive; }
    // The jump by cheat text within this content's maps (ProjectCheats.cpp).
    std::shared_ptr<CProject_Hierarchy> ExecuteCheats(const std::string& cheat);
    void SetGameLoaded(bool loaded) { m_GameLoaded = loaded; }

    const std::map<MORL_GUID, SProjectHierarchyEntry>& GetCachedMaps() const { return m_CachedMaps; }
    std::shared_ptr<CProject_HUD> GetHUDNode() const { return m_HUDNode; }
    const std::string& GetHUDFileName() const { return m_HUDFileName; }

    // Saving (ProjectSaving.cpp): deferred only records the play time; the
    // package is written by the next save that is not deferred. False when
    // nothing was written (skipped or failed; the previous files stay).
    bool SaveGame(bool deferred);
    // The save job's body on a task thread: writes what the main thread
    // prepared when it started the job.
    bool SaveGame(std::shared_ptr<IAsyncTask> task);
    // Loading and unloading (ProjectGameLoading.cpp). LoadGame answers the
    // node where play starts (empty when none).
    std::shared_ptr<CProject_Hierarchy> LoadGame(bool useSave);
    // The load job's body on a task thread: only the maps are read there;
    // the rest of LoadGame runs when the poll sees the job finished.
    void LoadGame(std::shared_ptr<IAsyncTask> task, bool readSave);
    void UnloadGame();
    // Waits for this content's running load or save job.
    void WaitForAsyncTask();
    // (node name, zoom file) of the node's zoom children.
    using ZoomFileList = std::vector<std::pair<std::string, std::string>>;
    void CollectZoomFiles(const std::shared_ptr<CProject_Hierarchy>& node, ZoomFileList& out);
    void LoadLinks(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<CProject_Hierarchy>& node,
                   std::vector<std::string>& zoomFiles, CGameLoader* loader);
    void RegisterSavedZooms(const std::shared_ptr<CHierarchy>& hierarchy,
                            const std::shared_ptr<CProject_Hierarchy>& node, std::vector<std::string>& zoomFiles);
    void SetHUDHierarchy(std::shared_ptr<CHierarchy> hud) { m_HUDHierarchy = std::move(hud); }
    std::shared_ptr<CHierarchy> GetZoomsHierarchy() const { return m_ZoomsHierarchy; }
    HierarchyObjectPtr GetHUDSceneObject() const { return m_HUDSceneObject; }
    std::shared_ptr<CProject_Hierarchy> GetLastStartNode() const { return m_LastStartNode; }
    size_t GetZoomGroupCount() const { return m_ZoomGroups.size(); }
    // The cut-scene working thread's polls (ProjectCutSceneWorkingThread.cpp).
    void PollAsyncLoading(const SEventCallInfo& info);
    void PollAsyncSaving(const SEventCallInfo& info);
    float GetLoadProgress() const { return loadProgress.load(); }
    bool IsJobRunning() const;
    // Game time in milliseconds, as achievement events are stamped with it.
    uint32_t GetGameTime() const { return m_PlayTime; }

    // The HUD that travels from map to map (ProjectGameContentHud.cpp).
    // The name the HUD loads from: the saved copy when game loading set one,
    // else the HUD node's own file; empty: the content has no HUD.
    std::string GetHUDEntryName() const { return m_HUDEntryName.empty() ? m_HUDFileName : m_HUDEntryName; }
    void SetHUDEntryName(const std::string& name) { m_HUDEntryName = name; }
    void DoLoadHUD();
    std::shared_ptr<CHierarchyObject> GetHUDScene() const { return m_HUDScene.lock(); }
    void SetHUDScene(const std::shared_ptr<CHierarchyObject>& scene) { m_HUDScene = scene; }
    std::shared_ptr<CHierarchy> GetHUDHierarchy() const { return m_HUDHierarchy; }
    // Finalizes and releases the HUD's own hierarchy once the HUD moved out.
    void UnloadHUD();
    std::shared_ptr<CProject_Hierarchy> FindNodeOfHierarchy(const std::shared_ptr<IHierarchy>& hierarchy) const;
    std::shared_ptr<CZoomScene> GetZoomSceneForHierarchy(const std::shared_ptr<IHierarchy>& hierarchy) const;

    reference_ptr<CProject_CutSceneWorkingThread> m_NewGame;   // "New Game"
    reference_ptr<CProject_CutSceneWorkingThread> m_FromSave;  // "From Save"
    reference_ptr<CProject_Hierarchy> m_StartupHierarchy;      // "Startup Hierarchy"
    int32_t m_GameContentType = 0;                             // "Game Content Type"
    bool m_SaveDisabled = false;                               // "Save Disabled"
    bool m_MainContent = true;                                 // "Main Content"
    bool m_ExtrasContent = false;                              // "Extras Content"
    bool m_AllowAchievements = true;                           // "Allow Achievements"
    bool m_EnableTracking = true;                              // "Enable Tracking"
    bool m_GameContentMigrated = false;                        // "Game Content Migrated"

private:
    uint32_t m_PlayTime = 0;
    uint32_t m_FocusTime = 0;
    bool m_Inactive = false;
    bool m_ApplicationActive = true;
    bool m_GameLoaded = false;
    bool m_GameFinished = false;
    // Keyed by the node's identity: the order is the same on every run.
    std::map<MORL_GUID, SProjectHierarchyEntry> m_CachedMaps;
    std::map<MORL_GUID, std::weak_ptr<CProject_Hierarchy>> m_CachedNodes;
    std::shared_ptr<CProject_HUD> m_HUDNode;
    // The HUD across map switches.
    std::string m_HUDEntryName;
    std::shared_ptr<CHierarchy> m_HUDHierarchy;
    std::weak_ptr<CHierarchyObject> m_HUDScene;
    std::string m_HUDFileName;

    // Game loading and saving.
    struct SSaveJob;
    struct SLoadState;
    bool WriteSave(const SSaveJob& job);
    bool PrepareSave(bool deferred, SSaveJob& job);
    // Steps of a load that belong to the main thread: the play time from
    // the profile; false when the game is already loaded.
    bool BeginLoad();
    bool LoadMaps(bool useSave, SLoadState& state);
    void PrepareLoadNames(SLoadState& state);
    void FinishLoad(SLoadState& state);
    bool ReadSavedMaps(CGameLoader& loader, std::map<std::string, std::shared_ptr<CHierarchy>>& saved,
                       std::shared_ptr<CHierarchy>& zooms, SLoadState& state);
    void LoadFromBinarySave(std::map<std::string, std::shared_ptr<CHierarchy>>& saved,
                            std::shared_ptr<CHierarchy> zooms, SLoadState& state);
    void LoadFromMapFiles(SLoadState& state);
    void RestoreZooms(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<CProject_Hierarchy>& node,
                      SProjectHierarchyEntry& entry, SLoadState& state);
    void SearchHUDScene(const std::shared_ptr<CHierarchy>& hierarchy, const std::shared_ptr<CProject_Hierarchy>& node,
                        SLoadState& state);
    void LoadHUDFrom(const std::string& entryName, SLoadState& state);
    std::shared_ptr<CHierarchy> m_ZoomsHierarchy;
    HierarchyObjectPtr m_HUDSceneObject;
    std::shared_ptr<CProject_Hierarchy> m_LastStartNode;
    std::map<std::string, HierarchyObjectPtr> m_ZoomGroups;
    bool m_TimingFlag = false;
    // The working thread's jobs; what a job reads was prepared on the main
    // thread before it started, what it leaves is taken over by the poll.
    std::shared_ptr<IAsyncTask> loadTask;
    std::shared_ptr<IAsyncTask> saveTask;
    std::atomic<float> loadProgress{0.0f};
    std::shared_ptr<SSaveJob> m_PendingSave;
    std::shared_ptr<SLoadState> m_PendingLoad;
};

}  // namespace zk

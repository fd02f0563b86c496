#pragma once
// CProject_GameContent: one playable game of the project. Its subtree holds
// the nodes of that game's maps; at run time it keeps the table of those
// maps, measures the play time and remembers whether the game was finished.
// Saving, loading and unloading the game build on this.

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class CProject_CutSceneWorkingThread;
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
    void SetGameLoaded(bool loaded) { m_GameLoaded = loaded; }

    const std::map<MORL_GUID, SProjectHierarchyEntry>& GetCachedMaps() const { return m_CachedMaps; }
    std::shared_ptr<CProject_HUD> GetHUDNode() const { return m_HUDNode; }
    const std::string& GetHUDFileName() const { return m_HUDFileName; }

    // Bodies belong to the asynchronous load and save jobs; until those
    // exist the polls have nothing to look at.
    void PollAsyncLoading() {}
    void PollAsyncSaving() {}
    // Starts the content's game: its maps are loaded from their files (the
    // save is read by game loading proper, which builds on this).
    bool LoadGame(bool useSave);
    // Waits for this content's running load or save job.
    void WaitForAsyncTask() {}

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

    reference_ptr<CProject_CutSceneWorkingThread> m_NewGame;     // "New Game"
    reference_ptr<CProject_CutSceneWorkingThread> m_FromSave;    // "From Save"
    reference_ptr<CProject_Hierarchy> m_StartupHierarchy;        // "Startup Hierarchy"
    int32_t m_GameContentType = 0;                               // "Game Content Type"
    bool m_SaveDisabled = false;                                 // "Save Disabled"
    bool m_MainContent = true;                                   // "Main Content"
    bool m_ExtrasContent = false;                                // "Extras Content"
    bool m_AllowAchievements = true;                             // "Allow Achievements"
    bool m_EnableTracking = true;                                // "Enable Tracking"
    bool m_GameContentMigrated = false;                          // "Game Content Migrated"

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
};

}  // namespace zk

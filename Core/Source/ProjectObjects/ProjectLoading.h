#pragma once
// The hierarchies the project makes for the nodes outside the game contents
// and their loading: the few the start-up needs load at once, the rest, and
// the contents' map tables, on a task thread. Also what the loading yields:
// the dialogs and templates hierarchies, the main menu node and the list of
// game contents.
//
// The task works only on what the main thread handed it before it started
// (the hierarchies to load and the contents) and writes its results into a
// record of its own. The main thread takes the results over once the task
// has ended (Finish: the frame's check, the start-up's and closing's waits)
// and releases the task there; until then the registries here read as
// before the loading.

#include "Core/Source/RTTI/Guid.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHierarchy;
class CProject;
class CProject_GameContent;
class CProject_Hierarchy;
class IAsyncTask;
class IHierarchy;
class IHierarchyObject;
struct SProjectHierarchyEntry;

class CProjectLoading {
public:
    explicit CProjectLoading(CProject& project);
    ~CProjectLoading();
    // Blocks until a task still running has ended; its results stay pending.
    void WaitForTask();

    // A new hierarchy linked to the project and the node, sharing the
    // project's identity space; nothing loaded.
    std::shared_ptr<CHierarchy> NewLinkedHierarchy(const std::shared_ptr<CProject_Hierarchy>& node);
    void SetHierarchyLoadFlag(bool flag) { m_HierarchyLoadFlag = flag; }
    // One hierarchy per node of the project's tree; the ones the start-up
    // needs are loaded at once.
    void CreateNodeHierarchies();
    // Loads the rest, on a task thread when one starts (else at once).
    void StartContentLoading();
    // The body of the content loading (the task's, or the main thread's).
    void RunContentLoading();
    void Finish(bool wait);
    bool IsLoading() const { return m_Task != nullptr; }
    // A hierarchy the project made itself for the node.
    void AddNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node, std::shared_ptr<CHierarchy> hierarchy);

    const std::map<MORL_GUID, SProjectHierarchyEntry>& GetNodeHierarchies() const { return m_NodeHierarchies; }
    std::shared_ptr<CHierarchy> GetHierarchyForNode(const CProject_Hierarchy* node) const;
    std::string GetHierarchyFileName(const std::shared_ptr<IHierarchy>& hierarchy) const;
    void MarkForReload(const std::shared_ptr<CProject_Hierarchy>& node);
    void RecreateMarked(const std::shared_ptr<CProject_Hierarchy>& node);
    // The node whose cheat text is the one given; empty for none.
    std::shared_ptr<CProject_Hierarchy> FindNodeWithCheat(const std::string& cheat) const;
    // The main menu's textures are loaded once and released, so that the
    // first entry finds them warm.
    void WarmUpMainMenu();
    // Finalises every node hierarchy but the current one and forgets them.
    void FinalizeAll(const std::shared_ptr<CHierarchy>& current);
    void ForgetDialogsAndTemplates();

    void AddDialogHierarchy(int contentType, const std::shared_ptr<CHierarchy>& hierarchy);
    std::shared_ptr<CHierarchy> GetDialogHierarchy(int contentType) const;
    void AddTemplatesHierarchy(const std::shared_ptr<CHierarchy>& hierarchy);
    std::shared_ptr<CHierarchy> GetTemplatesHierarchy() const { return m_TemplatesHierarchy; }
    void SetTemplateHierarchy(int kind, const std::shared_ptr<CHierarchy>& hierarchy);
    bool HasTemplates() const { return m_TemplatesHierarchy || !m_KindTemplates.empty(); }
    std::shared_ptr<IHierarchyObject> FindTemplate(const std::string& templateName, int kind) const;

    std::shared_ptr<CProject_Hierarchy> GetMainMenuNode() const { return m_MainMenuNode.lock(); }
    const std::vector<std::weak_ptr<CProject_GameContent>>& GetContents() const { return m_Contents; }
    void AddContent(std::shared_ptr<CProject_GameContent> content);
    std::shared_ptr<CProject_GameContent> GetMainContent() const { return m_MainContent.lock(); }

private:
    struct SContentLoadResult;

    void LoadNodeNow(SProjectHierarchyEntry& entry);
    void CreateNodeHierarchy(const std::shared_ptr<CProject_Hierarchy>& node, bool loadAtOnce);
    std::shared_ptr<CProject_Hierarchy> EntryNode(const MORL_GUID& id) const;

    CProject& m_Project;
    bool m_HierarchyLoadFlag = false;
    // Keyed by the node's identity so that load and finalisation follow the
    // same order on every run.
    std::map<MORL_GUID, SProjectHierarchyEntry> m_NodeHierarchies;
    std::map<MORL_GUID, std::weak_ptr<CProject_Hierarchy>> m_EntryNodes;
    std::shared_ptr<IAsyncTask> m_Task;
    // Written by the task, taken over by the main thread once it has ended.
    std::shared_ptr<SContentLoadResult> m_Pending;
    std::atomic<bool> m_Done{false};
    std::map<int, std::shared_ptr<CHierarchy>> m_DialogHierarchies;
    std::shared_ptr<CHierarchy> m_TemplatesHierarchy;
    std::map<int, std::weak_ptr<CHierarchy>> m_KindTemplates;
    std::weak_ptr<CProject_Hierarchy> m_MainMenuNode;
    std::vector<std::weak_ptr<CProject_GameContent>> m_Contents;
    // Contents added from outside a project file live as long as the project.
    std::vector<std::shared_ptr<CProject_GameContent>> m_AddedContents;
    std::weak_ptr<CProject_GameContent> m_MainContent;
};

}  // namespace zk

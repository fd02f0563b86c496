// The console's requests to the project, expressed with what the project
// offers today: the level switch enters the node the way the start-up map is
// entered (the cheat jump takes it over once cheats exist); the save request
// is the project's auto-save request; the achievements wait for the
// achievement list of the container.

#include "Core/Source/CmdExecProjectBridge.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

bool SwitchConsoleMapByCheat(CProject& project, const std::string& cheat) {
    std::vector<std::shared_ptr<CProject_Hierarchy>> nodes;
    project.CollectHierarchyNodes(nodes);
    for (const std::shared_ptr<CProject_Hierarchy>& node : nodes) {
        if (!node || node->m_Cheat != cheat) continue;
        if (auto previous = std::dynamic_pointer_cast<CHierarchy>(project.GetCurrentHierarchy())) previous->UnloadResources();
        if (!project.SetStartUpHierarchy(node->GetPath())) return false;
        project.LoadStartUpHierarchy();
        project.FindSwitchers();
        return project.GetCurrentNode() == node;
    }
    return false;
}

void RequestConsoleSave(CProject& project) {
    if (project.AreSavesDisabled()) return;
    std::shared_ptr<CProject_GameContent> content = project.GetGameContent();
    if (!content || content->IsSaveDisabled()) return;
    // The save happens at the project's next save point.
    project.RequestAutoSave();
}

void SimulateBackgroundAndResume(CProject& project) {
    project.SetInBackground(true);
    project.SetInBackground(false);
}

bool IsConsoleAutomaticRun(CProject&) { return false; }

bool GetConsoleAchievements(CProject&, std::vector<SConsoleAchievement>& out) {
    out.clear();
    return false;
}

}  // namespace zk

// The console's requests to the project, expressed with what the project
// offers today: the level switch enters the node the way the start-up map is
// entered; the save request and the achievements wait for the project's own
// operations (the project keeps no save request or achievements list yet).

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
    LogWarning(__FILE__, __LINE__, "zk::exec::savegame", 0, "savegame: the project takes no save request yet");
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

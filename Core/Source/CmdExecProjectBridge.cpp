// The console's requests to the project: the level switch is the project's
// cheat jump (the frame after it switches); the save request
// is the project's auto-save request; the achievements wait for the
// achievement list of the container.

#include "Core/Source/CmdExecProjectBridge.h"

#include "Core/Source/ProjectObjects/Project.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

bool SwitchConsoleMapByCheat(CProject& project, const std::string& cheat) { return project.JumpToCheatLocation(cheat); }

void RequestConsoleSave(CProject& project) { project.RequestSaveGame(); }

void SimulateBackgroundAndResume(CProject& project) {
    project.EnterBackground(true);
    project.EnterForeground(true);
}

bool IsConsoleAutomaticRun(CProject&) { return false; }

}  // namespace zk

// The console context: the project of the last line and the ways the
// commands find their objects.

#include "Core/Source/CmdExec.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Console/CmdLine.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"

namespace zk {
namespace {

std::weak_ptr<CProject>& ConsoleProjectSlot() {
    static std::weak_ptr<CProject> project;
    return project;
}

}  // namespace

std::shared_ptr<CProject> GetConsoleProject() {
    if (std::shared_ptr<CProject> project = ConsoleProjectSlot().lock()) return project;
    // A line the project runs itself (the in-game console's, a script's)
    // acts on that project.
    return rtti_pointer_cast<CProject>(CRttiCmdLine::GetCaller());
}

void SetConsoleProject(const std::shared_ptr<CProject>& project) { ConsoleProjectSlot() = project; }

void ExecuteConsoleLine(const std::string& line, const std::shared_ptr<CProject>& project) {
    if (!project) return;
    SetConsoleProject(project);
    CRttiCmdLine::ExecuteCommand(line, project);
}

IMorl* GetConsoleCore() {
    std::shared_ptr<CProject> project = GetConsoleProject();
    return project ? project->GetCore() : nullptr;
}

std::shared_ptr<CHierarchyObject> GetCurrentHierarchyObject() {
    return std::dynamic_pointer_cast<CHierarchyObject>(exec::GetCurrentObject());
}

std::shared_ptr<CHierarchyObject> GetConsoleDefaultObject() {
    std::shared_ptr<CProject> project = GetConsoleProject();
    if (!project) return nullptr;
    std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(project->GetCurrentHierarchy());
    if (!map || !map->HasRoot()) return nullptr;
    return std::dynamic_pointer_cast<CHierarchyObject>(map->GetRoot());
}

std::shared_ptr<CHierarchy> HierarchyOf(CHierarchyObject& object) {
    return std::dynamic_pointer_cast<CHierarchy>(object.GetHierarchy());
}

}  // namespace zk

#include "Tests/Support/Game/ProjectGame.h"

namespace projecttest {

ProjectGame::~ProjectGame() {
    if (project) project->Close(true);
}

bool ProjectGame::Open() {
    world.Start();
    project = world.LoadProject();
    if (!project) return false;
    project->LoadProject();
    project->FinishContentLoading(true);
    return true;
}

std::shared_ptr<zk::CHierarchy> ProjectGame::Current() const {
    return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
}

std::string ProjectGame::CurrentNodeName() const {
    auto node = project->GetCurrentNode();
    return node ? node->GetName() : std::string("(none)");
}

}  // namespace projecttest

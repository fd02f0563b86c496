#include "Tests/Support/Game/ProjectGame.h"

#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <vector>

namespace projecttest {

ProjectGame::ProjectGame() = default;

ProjectGame::~ProjectGame() { Close(); }

void ProjectGame::Close() {
    if (project) project->Close(true);
    project.reset();
}

bool ProjectGame::UseFileRenderer(int width, int height) {
    m_Window = std::make_unique<ZarnelTest::FixedSizeHost>(width, height);
    return ZarnelTest::UseNullRendererOverEngineFiles(m_Window.get(), zk::CMorl::Instance());
}

bool ProjectGame::EnterStartUp(bool toolHierarchy) {
    project = zk::LoadProjectFile("project.morlproject", false, toolHierarchy);
    if (!project) return false;
    project->LoadProject();
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    return true;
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

std::shared_ptr<zk::CProject_Hierarchy> ProjectGame::Node(const std::string& name) const {
    if (!project) return nullptr;
    std::vector<std::shared_ptr<zk::CProject_Hierarchy>> nodes;
    project->CollectHierarchyNodes(nodes);
    for (const auto& node : nodes)
        if (node->GetName() == name) return node;
    return nullptr;
}

}  // namespace projecttest

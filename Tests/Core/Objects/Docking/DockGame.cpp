// The docking tests' game: the project and map files, the start and frames.

#include "Tests/Core/Objects/Docking/DockGame.h"

#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/RTTI/Property.h"

namespace docktest {

bool SetField(const std::shared_ptr<zk::CRttiClass>& object, const std::string& group, const std::string& name,
              const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object ? object->FindProperty(name, group) : nullptr;
    return property && property->SetString(text);
}

std::shared_ptr<zk::CRttiClass> AddDesignScene(projecttest::FileBuilder& map, const std::string& name) {
    std::shared_ptr<zk::CNonWideScene2D> scene = map.Add<zk::CNonWideScene2D>(name);
    SetField(scene, "Visible rect", "Top left", "0:0");
    SetField(scene, "Visible rect", "Bottom right", "1024:768");
    return scene;
}

DockGame::DockGame(const SDockGameSetup& setup, const MapBuilder& build) {
    {
        projecttest::ProjectBuilder file;
        file.MainMenu("menu.morlmap");
        file.project->m_NativeResolution = setup.nativeResolution;
        file.SaveProject(world.Game());
        projecttest::FileBuilder map;
        build(map);
        map.Save(world.Game(), "menu.morlmap", setup.twin);
    }
    world.Start();
    project = zk::LoadProjectFile("project.morlproject", false, false);
    if (!project) return;
    project->LoadProject();
    // The window has its size before the first map loads, as in a game
    // started in a window of that size.
    project->NotifyWindowChanged(setup.window);
    project->FinishContentLoading(true);
    project->LoadStartUpHierarchy();
    m_Started = Current() != nullptr;
}

DockGame::~DockGame() {
    if (m_Editor) m_Editor->Finalize();
}

void DockGame::Frame() {
    std::shared_ptr<zk::CHierarchy> map = Current();
    if (!map) return;
    map->Update(1.0f / 60.0f);
    map->PreRender();
}

std::shared_ptr<zk::CHierarchy> DockGame::LoadForEditor() {
    if (m_Editor) m_Editor->Finalize();
    m_Editor = zk::CMorl::Morl()->CreateHierarchy(true, false);
    if (!m_Editor->Load(world.Game() + "/menu.morlmap", true)) {
        m_Editor->Finalize();
        m_Editor.reset();
    }
    return m_Editor;
}

}  // namespace docktest

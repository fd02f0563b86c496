#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectFileLoader.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/FixedSizeHost.h"
#include "Tests/Support/Game/GameServices.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace projecttest {

namespace {

std::shared_ptr<zk::IGfxRenderer> CreateNullRenderer(const zk::SRendererSetup& setup) {
    zk::SRendererSetup nullSetup = setup;
    nullSetup.type = zk::kRendererNull;
    nullSetup.backEnd.clear();
    return zk::CGfxRenderer::Create(nullSetup);
}

}  // namespace

FileBuilder::FileBuilder() : m_Hierarchy(zk::CMorl::Morl()->CreateHierarchy(false, false)) {}

FileBuilder::~FileBuilder() { m_Hierarchy->Finalize(); }

void FileBuilder::Save(const std::string& folder, const std::string& name, bool twin) {
    ASSERT_TRUE(m_Hierarchy->Save(name, folder)) << name;
    if (twin) {
        const std::string binary = zk::CHierarchy::GetBinaryFileName(folder + "/" + name);
        ASSERT_FALSE(binary.empty()) << name;
        ASSERT_TRUE(m_Hierarchy->SaveToStream(binary)) << binary;
    }
}

ProjectBuilder::ProjectBuilder() {
    zk::HierarchyObjectPtr made = Get()->CreateObject(zk::CProject::GetStaticTypeInfo(), "Project", nullptr);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    project = object ? zk::rtti_pointer_cast<zk::CProject>(object->GetSelf()) : nullptr;
}

std::shared_ptr<zk::CProject_Hierarchy> ProjectBuilder::MainMenu(const std::string& fileName) {
    auto menu = Node<zk::CProject_Hierarchy>("MainMenu", fileName);
    if (!menu || !project) return menu;
    menu->m_IsMainMenu = true;
    project->m_StartUpHierarchy = menu;
    return menu;
}

std::shared_ptr<zk::CProject_GameContent> ProjectBuilder::Content() {
    auto content = Add<zk::CProject_GameContent>("Content_SE");
    if (content) content->m_GameContentMigrated = true;
    return content;
}

void ProjectBuilder::SaveProject(const std::string& folder, bool twin) {
    ASSERT_TRUE(project);
    ASSERT_TRUE(Get()->Save("project.morlproject", folder));
    if (twin) {
        ASSERT_TRUE(Get()->SaveToStream(folder + "/project.morlbinproj"));
    }
}

ProjectWorld::ProjectWorld(const std::map<std::string, std::string>& options, const std::string& gameJson)
    : m_Folder("zarnel-project"), m_Host(std::make_unique<ZarnelTest::FixedSizeHost>(1280, 768)) {
    // The data home is read once per process: every world shares one.
    static ZarnelTest::TempFolder dataHome("zarnel-project-data");
    m_DataHome = dataHome.Root();
    setenv("XDG_DATA_HOME", m_DataHome.c_str(), 1);
    m_Folder.MakeFolder("Game");
    std::string text = "<?xml version=\"1.0\"?>\n<CONFIG>\n";
    std::map<std::string, std::string> all = {{"USE_SAVE", "1"}};
    for (const auto& [name, value] : options) all[name] = value;
    for (const auto& [name, value] : all) text += "  <OPTION NAME=\"" + name + "\">" + value + "</OPTION>\n";
    text += "  <OPTION NAME=\"FileSystem\">\n    <OPTION NAME=\"NoPacks\">1</OPTION>\n";
    text += "    <OPTION NAME=\"RootPaths\">" + Game() + "</OPTION>\n  </OPTION>\n</CONFIG>\n";
    m_Folder.Write("game.morl", text);
    m_Folder.Write("Game/game.json", gameJson);
}

ProjectWorld::ProjectWorld(const Existing& existing)
    : m_Folder("zarnel-project"),
      m_Host(std::make_unique<ZarnelTest::FixedSizeHost>(1280, 768)),
      m_ExistingRoot(existing.root) {
    m_DataHome = existing.dataHome;
    setenv("XDG_DATA_HOME", m_DataHome.c_str(), 1);
}

void ProjectWorld::WriteMap(const std::string& name, const std::vector<std::string>& probes, bool twin) {
    FileBuilder map;
    int value = 0;
    for (const std::string& probe : probes) {
        auto made = map.Add<CFrameProbe>(probe);
        if (made) made->m_Value = value++;
    }
    map.Save(Game(), name, twin);
}

void ProjectWorld::Start() {
    auto config = std::make_shared<zk::CConfig>((Root() + "/game").c_str());
    fileSystem = std::make_shared<zk::CFileSystem>(config);
    zk::SetDataServices(config, fileSystem);
    m_Started = true;
    ASSERT_TRUE(fileSystem->Initialize(false, false));
    zk::SetRendererFactory(&CreateNullRenderer);
    const GameServicesSetup setup{Game() + "/game.json", m_Host.get(), nullptr, Root()};
    ASSERT_TRUE(StartGameServices(setup, input));
}

std::shared_ptr<zk::CProject> ProjectWorld::LoadProject(const std::string& name) {
    return zk::LoadProjectFile(name, false, false);
}

std::string ProjectWorld::ProfilesFolder() const {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    return manager ? zk::ResolvePath(manager->GetProfilesFolder()) : std::string();
}

ProjectWorld::~ProjectWorld() {
    if (!m_Started) return;
    StopGameServices(input);
    zk::SetDataServices(nullptr, nullptr);
    fileSystem.reset();
}

zk::HierarchyObjectPtr FindNamed(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    if (!hierarchy) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    hierarchy->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object))
            if (held->GetName() == name) return object;
    return nullptr;
}

}  // namespace projecttest

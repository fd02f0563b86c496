#include "Tests/Core/Root/Startup/GameFolderFixture.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace startuptest {
namespace {

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Workbook(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
        " <Worksheet ss:Name=\"Sheet1\">\n  <Table>\n";
    for (const auto& [key, text] : rows)
        xml += "   <Row><Cell><Data ss:Type=\"String\">" + key + "</Data></Cell><Cell><Data ss:Type=\"String\">" +
               text + "</Data></Cell></Row>\n";
    return xml + "  </Table>\n </Worksheet>\n</Workbook>\n";
}

std::shared_ptr<zk::CProject> AddProject(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name,
                                         const std::string& gameName, const zk::HierarchyObjectPtr& parent) {
    zk::HierarchyObjectPtr made = hierarchy->CreateObject(zk::CProject::GetStaticTypeInfo(), name, parent);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(made);
    std::shared_ptr<zk::CProject> project = object ? zk::rtti_pointer_cast<zk::CProject>(object->GetSelf()) : nullptr;
    if (project) project->GetPropertyByName("Game name")->SetString(gameName);
    return project;
}

// The hierarchy of one project (a second project under it when asked),
// saved as XML and as its binary twin; the two files' text read back.
void SaveProject(const std::string& folder, const std::string& gameName, bool second, std::string& xml,
                 std::string& twin) {
    zk::IMorl* root = zk::CMorl::Morl();
    ASSERT_TRUE(root);
    std::shared_ptr<zk::CHierarchy> hierarchy = root->CreateHierarchy(false, false);
    std::shared_ptr<zk::CProject> project = AddProject(hierarchy, "Project", gameName, nullptr);
    ASSERT_TRUE(project);
    project->GetPropertyByName("Company name")->SetString("Fixture Works");
    if (second) {
        ASSERT_TRUE(AddProject(hierarchy, "Inner", "InnerGame", hierarchy->GetRoot()));
    }
    ASSERT_TRUE(hierarchy->Save("p.morlproject", folder));
    ASSERT_TRUE(hierarchy->SaveToStream(folder + "/p.morlbinproj"));
    xml = Slurp(folder + "/p.morlproject");
    twin = Slurp(folder + "/p.morlbinproj");
    project.reset();
    hierarchy->Finalize();
}

ProjectTemplates MakeTemplates() {
    ProjectTemplates made;
    GameFolder folder({}, true, false);
    zk::IMorl* root = nullptr;
    zk::CreateMorl(&root, &folder.description);
    EXPECT_TRUE(root);
    if (!root) return made;
    std::string unused;
    SaveProject(folder.folder.Root(), "XmlGame", false, made.xml, unused);
    SaveProject(folder.folder.Root(), "TwinGame", false, unused, made.twin);
    SaveProject(folder.folder.Root(), "TwoGame", true, made.twoProjects, made.twoProjectsTwin);
    zk::DestroyMorl();
    return made;
}

}  // namespace

WindowHost::WindowHost() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    m_Video = true;
    m_Window = SDL_CreateWindow("startup", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
}

WindowHost::~WindowHost() {
    if (m_Window) SDL_DestroyWindow(static_cast<SDL_Window*>(m_Window));
    if (m_Video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string ReadLogFile() {
    for (const auto& entry : std::filesystem::directory_iterator("out"))
        if (entry.path().extension() == ".txt") return Slurp(entry.path());
    return {};
}

std::string LogSince(size_t mark) {
    const std::string all = ReadLogFile();
    return mark < all.size() ? all.substr(mark) : std::string();
}

bool InOrder(const std::string& text, const std::vector<std::string>& lines, std::string* missing) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line, at);
        if (found == std::string::npos) {
            if (missing) *missing = line;
            return false;
        }
        at = found + line.size();
    }
    return true;
}

const ProjectTemplates& Templates() {
    static const ProjectTemplates templates = MakeTemplates();
    return templates;
}

GameFolder::GameFolder(const std::map<std::string, std::string>& options, bool noPacks, bool withProject)
    : folder("zarnel-startup") {
    folder.MakeFolder("Game");
    std::string text = "<?xml version=\"1.0\"?>\n<CONFIG>\n";
    for (const auto& [name, value] : options) text += "  <OPTION NAME=\"" + name + "\">" + value + "</OPTION>\n";
    if (noPacks) text += "  <OPTION NAME=\"FileSystem\">\n    <OPTION NAME=\"NoPacks\">1</OPTION>\n  </OPTION>\n";
    text += "</CONFIG>\n";
    folder.Write("game.morl", text);
    optionBase = folder.Path("game");
    rootPaths = Game();

    WriteGameFile("text.xml", Workbook({{"GREETING", "Hello"},
                                        {"SPECIAL",
                                         "\xC5\x81\xC3\xB3"
                                         "d\xC5\xBA"}}));
    WriteGameFile("morl.morlfont",
                  "<fontscript>\n"
                  "  <font name=\"Console\" source=\"console.ttf\" size=\"10\"/>\n"
                  "</fontscript>\n");
    WriteGameFile("fonts.morlfont",
                  "<FontScript>\n"
                  "  <font name=\"Title\" source=\"title.ttf\" size=\"20\"/>\n"
                  "  <language name=\"EN\">\n"
                  "    <font name=\"Body\" source=\"body_en.ttf\" size=\"14\"/>\n"
                  "  </language>\n"
                  "</FontScript>\n");
    if (withProject) {
        const ProjectTemplates& templates = Templates();
        WriteGameFile("project.morlproject", templates.xml);
        WriteGameFile("project.morlbinproj", templates.twin);
    }

    description.host = &host;
    description.optionFileName = optionBase.c_str();
    description.deviceProfile = "windows";
    description.rendererType = "Null";
    description.fileSystemRootPaths = rootPaths.c_str();
    description.language = "en";
}

void StartedEngine::SetUp() {
    zk::IMorl* started = nullptr;
    zk::CreateMorl(&started, &game.description);
    ASSERT_TRUE(started);
    root = static_cast<zk::CMorl*>(started);
}

void StartedEngine::TearDown() { zk::DestroyMorl(); }

}  // namespace startuptest

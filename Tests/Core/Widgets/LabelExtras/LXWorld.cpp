#include "Tests/Core/Widgets/LabelExtras/LXWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

namespace labelextras {

namespace {

// The world's own dictionary: the texts the tests type and show.
std::vector<std::pair<std::string, std::string>> BaseDictionary() {
    return {{"TEN_CHARS", "abc defghi"}, {"DOTS", "..."}, {"PREFIX_KEY", "Wait"}};
}

}  // namespace

LXWorld::LXWorld(const LXWorldSetup& setup) {
    m_Description.host = &m_Host;
    m_Description.deviceProfile = setup.deviceProfile;
    m_Description.editorMode = setup.editor;
    m_Engine = std::make_unique<ZarnelTest::EngineRoot>(m_Description);
    // The device the start-up would choose from the profile's name.
    Root().SetDeviceTypeInfo(Root().GetPortingManager()->GetDeviceTypeInfoByName(setup.deviceProfile));

    folder.MakeFolder("Game");
    for (const char* face : {"DejaVuSansMono.ttf", "DejaVuSans.ttf"})
        folder.Write(std::string("Game/") + face, ZarnelTest::DejaVuFontFile(face));
    folder.Write("Game/fonts.morlfont", std::string("<fontscript>\n  <font name=\"") + kMonoFont +
                                            "\" source=\"DejaVuSansMono.ttf\" size=\"20\"/>\n  <font name=\"" +
                                            kSansFont + "\" source=\"DejaVuSans.ttf\" size=\"20\"/>\n</fontscript>\n");
    std::vector<std::pair<std::string, std::string>> rows = BaseDictionary();
    rows.insert(rows.end(), setup.dictionary.begin(), setup.dictionary.end());
    folder.Write("Game/text.xml", ZarnelTest::DictionaryWorkbook(rows));
    folder.Write("game.json", setup.gameJson);

    m_Config = std::make_shared<CConfig>(folder.Path("missing-options.ini").c_str());
    m_Config->SetString("FileSystem.RootPaths", folder.Path("Game"));
    m_Config->SetString("FileSystem.NoPacks", "1");
    m_Config->SetString("CURRENT_LANGUAGE", "en");
    auto json = std::make_shared<CJSONManager>(folder.Path("game.json"));
    m_Files = std::make_shared<CFileSystem>(
        m_Config, [json](const std::string& key, std::string& out) { return json->GetValue(key, out); });
    EXPECT_TRUE(m_Files->Initialize(false, false));
    SetDataServices(m_Config, m_Files);
    SetJSONManager(json);
    SetDeviceDictionaries("text.xml");
    std::shared_ptr<ILocaleSystem> locale = CreateLocaleSystem();
    EXPECT_TRUE(locale);
    SetLocaleSystem(locale);
    EXPECT_TRUE(Root().LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&m_Host, &Root()));
}

LXWorld::~LXWorld() {
    for (const std::shared_ptr<CHierarchy>& hierarchy : m_Hierarchies) hierarchy->Finalize();
    m_Hierarchies.clear();
    ReleaseRenderer();
    SetLocaleSystem(nullptr);
    SetDeviceDictionaries("");
    SetJSONManager(nullptr);
    SetDataServices(nullptr, nullptr);
    SetDeviceTypeInfo(nullptr);
    m_Files.reset();
    m_Engine.reset();
}

std::shared_ptr<CProject> LXWorld::MakeProject(const std::string& version) {
    std::shared_ptr<CHierarchy> hierarchy = Root().CreateHierarchy(false, false);
    Keep(hierarchy);
    auto project = As<CProject>(hierarchy->CreateObject(CProject::GetStaticTypeInfo(), "Project", nullptr));
    if (project) project->GetPropertyByName("Version")->SetString(version);
    return project;
}

std::shared_ptr<CHierarchy> LXWorld::NewMap(const std::shared_ptr<CProject>& project) {
    std::shared_ptr<CHierarchy> map = Root().CreateHierarchy(false, false);
    Keep(map);
    map->SetName("Labels");
    if (project) map->SetProject(project->GetObjectSelf());
    map->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", map->GetRoot());
    return map;
}

std::shared_ptr<CHierarchy> LXWorld::SaveAndLoad(const std::shared_ptr<CHierarchy>& map, const std::string& fileName,
                                                 const std::shared_ptr<CProject>& project) {
    const std::string path = folder.Path("Game/" + fileName);
    EXPECT_TRUE(map->Save(path, "")) << path;
    std::shared_ptr<CHierarchy> loaded = Root().CreateHierarchy(false, false);
    Keep(loaded);
    if (project) loaded->SetProject(project->GetObjectSelf());
    EXPECT_TRUE(loaded->Load(path, true)) << path;
    return loaded;
}

HierarchyObjectPtr SceneOf(const std::shared_ptr<CHierarchy>& map) {
    return map && map->GetRoot() ? map->GetRoot()->FindChild("Scene") : nullptr;
}

std::vector<std::string> LineTexts(const std::vector<std::shared_ptr<IGfxText2D>>& lines) {
    std::vector<std::string> texts;
    for (const std::shared_ptr<IGfxText2D>& line : lines) texts.push_back(line ? line->GetText() : "<none>");
    return texts;
}

}  // namespace labelextras

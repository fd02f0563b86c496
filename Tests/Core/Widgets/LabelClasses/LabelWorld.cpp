#include "Tests/Core/Widgets/LabelClasses/LabelWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

namespace labelclasses {

namespace {

const std::string kFontScript =
    "<fontscript>\n"
    "  <font name=\"Default\" source=\"DejaVuSansMono.ttf\" size=\"20\"/>\n"
    "  <font name=\"Sans\" source=\"DejaVuSans.ttf\" size=\"20\"/>\n"
    "</fontscript>\n";

}  // namespace

LabelWorld::LabelWorld(bool editorMode) {
    folder.Write("game.json", R"({"languages": "en", "title": {"EN": "Labels"}})");
    folder.Write("Game/text.xml", ZarnelTest::DictionaryWorkbook({{kGreetingKey, "Hello"},
                                                                  {kLongKey, "aaaa bbbb cccc dddd eeee ffff"},
                                                                  {kPercentKey, "100%s sure"},
                                                                  {"LC_TITLE", "$(json:title) game"}}));
    for (const char* face : {"DejaVuSansMono.ttf", "DejaVuSans.ttf"}) {
        const std::string bytes = ZarnelTest::DejaVuFontFile(face);
        EXPECT_FALSE(bytes.empty()) << face;
        folder.Write(std::string("Game/") + face, bytes);
    }
    folder.Write("Game/fonts.morlfont", kFontScript);
    folder.Write("Game/back.png", ZarnelTest::SolidPng(8, 8, 0xFF336699u));

    config = std::make_shared<CConfig>(folder.Path("missing-options.ini").c_str());
    config->SetString("FileSystem.RootPaths", folder.Path("Game"));
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("CURRENT_LANGUAGE", "en");
    json = std::make_shared<CJSONManager>(folder.Path("game.json"));
    std::shared_ptr<CJSONManager> store = json;
    files = std::make_shared<CFileSystem>(
        config, [store](const std::string& key, std::string& out) { return store->GetValue(key, out); });
    EXPECT_TRUE(files->Initialize(false, false));
    SetDataServices(config, files);
    SetJSONManager(json);
    locale = CreateLocaleSystem();
    EXPECT_TRUE(locale);
    if (locale) locale->LoadDictionaries("text.xml");
    SetLocaleSystem(locale);

    CMorl* root = static_cast<CMorl*>(CMorl::Morl());
    EXPECT_TRUE(root);
    if (root) EXPECT_TRUE(root->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&m_Host, root));

    map = NewMap("Labels", editorMode);
    scene = FindScene(map);
}

LabelWorld::~LabelWorld() {
    for (const std::shared_ptr<CHierarchy>& loaded : m_Loaded) loaded->Finalize();
    m_Loaded.clear();
    map->Finalize();
    scene.reset();
    map.reset();
    ReleaseRenderer();
    if (CMorl* root = static_cast<CMorl*>(CMorl::Morl()))
        for (const char* name : {"Default", "Sans"}) root->RemoveFont(name);
    SetLocaleSystem(nullptr);
    locale.reset();
    SetJSONManager(nullptr);
    SetDataServices(nullptr, nullptr);
    files.reset();
}

std::shared_ptr<CHierarchy> LabelWorld::NewMap(const std::string& name, bool editorMode) {
    std::shared_ptr<CHierarchy> made = ZarnelTest::MakeHierarchy(name, editorMode);
    EXPECT_TRUE(made->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", made->GetRoot()));
    return made;
}

std::string LabelWorld::Save(const std::shared_ptr<CHierarchy>& from, const std::string& file) {
    const std::string path = folder.Path("Game/" + file);
    EXPECT_TRUE(from->Save(path, "")) << path;
    files->Rescan(nullptr);
    return folder.Read("Game/" + file);
}

std::shared_ptr<CHierarchy> LabelWorld::Load(const std::string& file, bool editorMode) {
    std::shared_ptr<CHierarchy> loaded = ZarnelTest::MakeHierarchy(file, editorMode);
    m_Loaded.push_back(loaded);
    loaded->LoadResources();
    EXPECT_TRUE(loaded->Load(folder.Path("Game/" + file), true)) << file;
    return loaded;
}

void LabelWorld::Frames(const std::shared_ptr<CHierarchy>& map, int frames, float step) {
    for (int i = 0; i < frames; ++i) {
        map->Update(step);
        map->PreRender();
    }
}

float LabelWorld::MonoAdvance() {
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    std::shared_ptr<IGfxFont> font = renderer ? renderer->GetFont("Default") : nullptr;
    if (!font) return 0.0f;
    float top = 0.0f, bottom = 0.0f;
    return font->MeasureText("aaaaaaaaaa", top, bottom) / 10.0f;
}

void LabelWorld::Write(const std::string& name, const std::string& bytes) {
    folder.Write("Game/" + name, bytes);
    files->Rescan(nullptr);
}

HierarchyObjectPtr LabelWorld::FindScene(const std::shared_ptr<CHierarchy>& map) { return FindNamed(map, "Scene"); }

HierarchyObjectPtr LabelWorld::FindNamed(const std::shared_ptr<CHierarchy>& map, const std::string& name) {
    std::vector<HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object))
            if (held->GetName() == name) return object;
    return nullptr;
}

std::vector<std::string> LineTexts(CBaseLabel& label) {
    label.GetLineCount();
    std::vector<std::string> texts;
    for (const std::shared_ptr<IGfxText2D>& line : label.GetLines()) texts.push_back(line ? line->GetText() : "?");
    return texts;
}

}  // namespace labelclasses

#include "Tests/Core/Widgets/Labels/LabelWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Renderer/NullRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace labeltest {

ZK_RTTI_IMPLEMENT(CLBLabel, CBaseLabel, 0)

bool CLBLabel::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CLBLabel> fields(type);
    fields.Field(::zk::kCaptionField.c_str(), &CLBLabel::m_Caption, kFieldDisplayedText)
        .Description("Select a key from the dictionary to allow this object to display localized text.");
    fields.Bit("Translate text", &CLBLabel::m_BoolFields, kTranslateTextBit, kFieldFlag1);
    return true;
}

namespace {

const char* kFontScript =
    "<fontscript>\n"
    "  <font name=\"Mono\" source=\"DejaVuSansMono.ttf\" size=\"20\"/>\n"
    "  <font name=\"Sans\" source=\"DejaVuSans.ttf\" size=\"20\"/>\n"
    "  <font name=\"ScaledMono\" source=\"DejaVuSansMono.ttf\" size=\"20\" gensize=\"25\"/>\n"
    "</fontscript>\n";

HierarchyObjectPtr FindNamed(const HierarchyObjectPtr& object, const std::string& name) {
    if (!object) return nullptr;
    if (object->GetName() == name) return object;
    for (uint32_t i = 0; i < object->GetChildCount(); ++i)
        if (HierarchyObjectPtr found = FindNamed(object->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

void LabelWorld::WriteGameFiles(const DictionaryRows& dictionary) {
    for (const char* face : {"DejaVuSansMono.ttf", "DejaVuSans.ttf"})
        folder.Write(face, ZarnelTest::DejaVuFontFile(face));
    folder.Write("fonts.morlfont", kFontScript);
    folder.Write("text.xml", ZarnelTest::DictionaryWorkbook(dictionary));
    folder.Write("game.json", R"({"languages": "en", "title": {"EN": "Labels"}})");
}

LabelWorld::LabelWorld(const DictionaryRows& dictionary) {
    WriteGameFiles(dictionary);
    config = std::make_shared<CConfig>("/nonexistent-zarnel-folder/none");
    config->SetString("FileSystem.RootPaths", folder.Root());
    config->SetString("FileSystem.NoPacks", "1");
    config->SetString("CURRENT_LANGUAGE", "en");
    json = std::make_shared<CJSONManager>(folder.Path("game.json"));
    std::shared_ptr<CJSONManager> store = json;
    files = std::make_shared<CFileSystem>(
        config, [store](const std::string& key, std::string& out) { return store->GetValue(key, out); });
    EXPECT_TRUE(files->Initialize(false, false));
    SetDataServices(config, files);
    m_PreviousJson = GetJSONManager();
    SetJSONManager(json);
    m_PreviousLocale = GetLocaleSystem();
    locale = CreateLocaleSystem();
    locale->LoadDictionaries("text.xml");
    SetLocaleSystem(locale);
    auto* root = dynamic_cast<CMorl*>(CMorl::Morl());
    EXPECT_TRUE(root && root->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false));
    EXPECT_TRUE(ZarnelTest::UseNullRendererOverEngineFiles(&m_Host, CMorl::Morl()));
    map = ZarnelTest::MakeHierarchy("Labels");
    scene = map->CreateObject(CNonWideScene2D::GetStaticTypeInfo(), "Scene", map->GetRoot());
}

LabelWorld::~LabelWorld() {
    if (map) map->Finalize();
    scene.reset();
    map.reset();
    ReleaseRenderer();
    SetLocaleSystem(m_PreviousLocale);
    SetJSONManager(m_PreviousJson);
    SetDataServices(nullptr, nullptr);
    files.reset();
}

std::shared_ptr<CLBLabel> LabelWorld::AddLabel(const std::string& name, const std::string& font, float width,
                                               float height, EVerticalAlign::TYPE align) {
    auto label = As<CLBLabel>(map->CreateObject(CLBLabel::GetStaticTypeInfo(), name, scene));
    if (!label) return label;
    label->SetFont(font);
    label->SetWidth(width);
    label->SetHeight(height);
    label->SetVerticalAlign(align);
    return label;
}

std::shared_ptr<IGfxFont> LabelWorld::Font(const std::string& name) const { return CMorl::Morl()->GetFont(name); }

float LabelWorld::Width(const std::string& font, const std::string& text) const {
    std::shared_ptr<IGfxFont> face = Font(font);
    float top = 0.0f, bottom = 0.0f;
    return face ? face->MeasureText(text, top, bottom) : -1.0f;
}

void LabelWorld::SetDictionaryText(const std::string& key, const std::string& text) {
    locale->GetEditor()->SetKey(key, text);
}

bool LabelWorld::SaveAndReload(const std::string& fileName) {
    const std::string path = folder.Path(fileName);
    if (!map->Save(path, "")) return false;
    map->Finalize();
    map = ZarnelTest::MakeHierarchy("Labels");
    const bool loaded = map->Load(path, true);
    scene = FindNamed(map->GetRoot(), "Scene");
    return loaded && scene;
}

std::shared_ptr<CLBLabel> LabelWorld::Find(const std::string& name) const {
    return As<CLBLabel>(FindNamed(map->GetRoot(), name));
}

std::vector<std::string> LineTexts(const CBaseLabel& label) {
    std::vector<std::string> texts;
    for (const auto& line : label.GetLines()) texts.push_back(line->GetText());
    return texts;
}

}  // namespace labeltest

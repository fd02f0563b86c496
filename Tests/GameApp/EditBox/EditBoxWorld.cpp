#include "Tests/GameApp/EditBox/EditBoxWorld.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

namespace editboxtest {

namespace {

const char* const kFontScript =
    "<FONTSCRIPT>\n"
    "  <font name=\"Mono\" source=\"DejaVuSansMono.ttf\" size=\"20\"/>\n"
    "  <font name=\"Sans\" source=\"DejaVuSans.ttf\" size=\"20\"/>\n"
    "</FONTSCRIPT>\n";

std::string Dictionary() {
    std::string xml =
        "<?xml version=\"1.0\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
        " <Worksheet ss:Name=\"Sheet1\">\n  <Table>\n";
    for (const auto& [key, text] : {std::pair<const char*, const char*>{kDigitsKey, "0123456789"},
                                    std::pair<const char*, const char*>{kNoVowelsKey, "aeiou"}})
        xml += std::string("   <Row><Cell><Data ss:Type=\"String\">") + key +
               "</Data></Cell><Cell><Data ss:Type=\"String\">" + text + "</Data></Cell></Row>\n";
    xml += "  </Table>\n </Worksheet>\n</Workbook>\n";
    return xml;
}

void Place(const zk::HierarchyObjectPtr& object, const zk::vec2& position, float width, float height) {
    zk::CWidget* widget = zk::CWidget::From(object.get());
    if (!widget) return;
    widget->SetPosition(position);
    widget->SetWidth(width);
    widget->SetHeight(height);
}

zk::CHierarchyObject* FindNamed(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    std::vector<zk::HierarchyObjectPtr> all;
    if (hierarchy) hierarchy->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object))
            if (held->GetName() == name) return held;
    return nullptr;
}

}  // namespace

EBWorld::EBWorld(bool editor) : m_PreviousLocale(zk::GetLocaleSystem()) {
    if (!WriteGame()) return;
    m_Config = std::make_shared<zk::CConfig>(m_Folder.Path("missing-options.ini").c_str());
    m_Config->SetString("FileSystem.RootPaths", m_Folder.Path("Game"));
    m_Config->SetString("FileSystem.NoPacks", "1");
    m_Config->SetString("CURRENT_LANGUAGE", "en");
    m_Json = std::make_shared<zk::CJSONManager>(m_Folder.Path("game.json"));
    m_FileSystem = std::make_shared<zk::CFileSystem>(m_Config);
    if (!m_FileSystem->Initialize(false, false)) return;
    zk::SetDataServices(m_Config, m_FileSystem);
    zk::SetJSONManager(m_Json);
    std::shared_ptr<zk::ILocaleSystem> locale = zk::CreateLocaleSystem();
    if (!locale) return;
    locale->LoadDictionaries("text.xml");
    zk::SetLocaleSystem(locale);
    auto* root = dynamic_cast<zk::CMorl*>(zk::CMorl::Morl());
    if (!root || !root->LoadFontScriptFile("edit.morlfont", "en", 1.0f, false, false)) return;
    m_Renderer = std::make_unique<ZarnelTest::CEngineRendererScope>(m_FileSystem, ZarnelTest::SRendererWindow{}, root);
    if (!m_Renderer->IsCreated()) return;
    m_MapPath = m_Folder.Path("Game/edit.morlmap");
    if (!WriteMap(m_MapPath)) return;
    map = zk::CMorl::Morl()->CreateHierarchy(editor, false);
    m_Ready = map && map->Load(m_MapPath, true);
}

EBWorld::~EBWorld() {
    if (map && map->IsInitialized()) map->Finalize();
    map.reset();
    Dispatch();
    m_Renderer.reset();
    zk::CMorl::Morl()->RemoveFont("mono");
    zk::CMorl::Morl()->RemoveFont("sans");
    zk::SetLocaleSystem(m_PreviousLocale);
    zk::SetJSONManager(nullptr);
    zk::SetDataServices(nullptr, nullptr);
}

bool EBWorld::WriteGame() {
    if (!m_Folder.Made()) return false;
    m_Folder.Write("game.json", R"({"languages": "en"})");
    m_Folder.Write("Game/text.xml", Dictionary());
    m_Folder.Write("Game/edit.morlfont", kFontScript);
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSansMono.ttf"}) {
        const std::vector<uint8_t> bytes =
            ZarnelTest::ReadFileByteVector(std::string("/usr/share/fonts/truetype/dejavu/") + font);
        if (bytes.empty()) return false;
        m_Folder.Write(std::string("Game/") + font, bytes);
    }
    return true;
}

bool EBWorld::WriteMap(const std::string& path) {
    std::shared_ptr<zk::CHierarchy> written = zk::CMorl::Morl()->CreateHierarchy(false, false);
    written->SetName("edit");
    const zk::HierarchyObjectPtr root = written->GetRoot();
    const float rows[] = {10.0f, 100.0f};
    const char* dialogs[] = {"Lower", "Upper"};
    for (int i = 0; i < 2; ++i) {
        zk::HierarchyObjectPtr dialog = written->CreateObject("CDialog", dialogs[i], root);
        Place(dialog, {0.0f, 0.0f}, 800.0f, 600.0f);
        zk::HierarchyObjectPtr box = written->CreateObject("CEditBox", std::string(dialogs[i]) + "Box", dialog);
        Place(box, {10.0f, rows[i]}, 300.0f, 40.0f);
        written->CreateObject("CEBJournalAction", "OnAccept_1", box);
        written->CreateObject("CEBJournalAction", "OnCancel_1", box);
    }
    Place(written->CreateObject("CEditBox", "LooseBox", root), {10.0f, 200.0f}, 300.0f, 40.0f);
    const bool saved = written->Save(path, "");
    written->Finalize();
    return saved;
}

std::shared_ptr<zk::CEditBox> EBWorld::BoxIn(const std::shared_ptr<zk::CHierarchy>& in, const std::string& name) {
    zk::CHierarchyObject* object = FindNamed(in, name);
    return object ? zk::rtti_pointer_cast<zk::CEditBox>(object->GetSelf()) : nullptr;
}

std::shared_ptr<zk::CDialog> EBWorld::DialogIn(const std::shared_ptr<zk::CHierarchy>& in, const std::string& name) {
    zk::CHierarchyObject* object = FindNamed(in, name);
    return object ? zk::rtti_pointer_cast<zk::CDialog>(object->GetSelf()) : nullptr;
}

void EBWorld::ShowBothDialogsIn(const std::shared_ptr<zk::CHierarchy>& in) {
    in->ShowDialog(DialogIn(in, "Lower"), 0.0f);
    in->ShowDialog(DialogIn(in, "Upper"), 0.0f);
}

std::shared_ptr<zk::CHierarchy> EBWorld::LoadCopy() const {
    std::shared_ptr<zk::CHierarchy> copy = zk::CMorl::Morl()->CreateHierarchy(false, false);
    return copy && copy->Load(m_MapPath, true) ? copy : nullptr;
}

void EBWorld::Dispatch() { zk::DispatchPendingEvents(); }

}  // namespace editboxtest

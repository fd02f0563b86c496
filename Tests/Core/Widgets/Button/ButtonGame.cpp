#include "Tests/Core/Widgets/Button/ButtonGame.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/LabelWithBackground.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/GameFiles.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace buttontest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CBTRecordAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CBTDerivedButton, CButton, 0)

bool CBTDerivedButton::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CBTDerivedButton> fields(type);
    fields.Field("Extra", &CBTDerivedButton::m_Extra);
    return true;
}

namespace {

template <class T>
std::shared_ptr<T> AddButtonLike(projecttest::FileBuilder& map, const std::string& name,
                                 const HierarchyObjectPtr& parent, const vec2& position) {
    std::shared_ptr<T> made = map.Add<T>(name, parent);
    if (!made) return made;
    made->SetPosition(position);
    made->SetWidth(kButtonWidth);
    made->SetHeight(kButtonHeight);
    return made;
}

void AddMechanicsSounds(projecttest::ProjectBuilder& file, bool withEntries) {
    auto list = file.Add<CProject_MechanicsSounds>("MechanicsSounds");
    if (!withEntries) return;
    auto group = file.Add<CGroup>(CProject_MechanicsSounds::kListName, list);
    for (const auto& [name, wave] : {std::pair<std::string, std::string>{"Button_Over", "over.wav"},
                                     std::pair<std::string, std::string>{"Button_Click", "click.wav"}})
        if (auto sound = file.Add<CMechanicsSound>(name, group)) sound->m_SoundFile = wave;
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool CBTRecordAction::DoFireAction() {
    Journal().push_back("action " + GetName());
    return true;
}

void ButtonGame::WriteFiles(bool toolHierarchy) {
    using ZarnelTest::SolidPng;
    using ZarnelTest::WriteFileBytes;
    const std::string game = world.Game();
    WriteFileBytes(game + "/up.png", SolidPng(8, 8, 0xFF0000FFu));
    WriteFileBytes(game + "/over.png", SolidPng(8, 8, 0xFF00FF00u));
    WriteFileBytes(game + "/down.png", SolidPng(8, 8, 0xFFFF0000u));
    WriteFileBytes(game + "/button_down.png", SolidPng(8, 8, 0xFF808080u));
    WriteFileBytes(game + "/over.wav", audiotest::SquareWave(0.1f, 50, 12000));
    WriteFileBytes(game + "/click.wav", audiotest::SquareWave(0.2f, 50, 12000));
    const std::string font = ZarnelTest::DejaVuFontFile("DejaVuSans.ttf");
    ASSERT_FALSE(font.empty()) << "DejaVuSans.ttf";
    WriteFileBytes(game + "/DejaVuSans.ttf", font);
    WriteFileBytes(game + "/fonts.morlfont",
                   "<fontscript>\n  <font name=\"Caption\" source=\"DejaVuSans.ttf\" size=\"20\"/>\n</fontscript>\n");
    WriteFileBytes(game + "/text.xml",
                   ZarnelTest::DictionaryWorkbook({{kCaptionKey, kCaptionText}, {"MENU_HINT", "Starts a new game"}}));

    projecttest::ProjectBuilder file;
    file.MainMenu();
    AddMechanicsSounds(file, !toolHierarchy);
    file.Add<CProject_GamepadInput>("Gamepad");
    projecttest::FileBuilder menu;
    // Straight under the root: no scene rescales the coordinates.
    HierarchyObjectPtr scene = menu.Root();
    auto upOnly = AddButtonLike<CButton>(menu, "UpOnly", scene, {0, 0});
    SetField(*upOnly, "Texture Name (up)", "up.png");
    SetField(*upOnly, "Texture Name (down)", "button_down.png");
    SetField(*upOnly, "Plays mechanics sounds", "1");
    menu.Add<CBTRecordAction>("OnClick_1", upOnly);
    menu.Add<CBTRecordAction>("OnMouseEnter_1", upOnly);
    menu.Add<CBTRecordAction>("OnMouseLeave_1", upOnly);
    auto full = AddButtonLike<CButton>(menu, "Full", scene, {200, 0});
    SetField(*full, "Texture Name (up)", "up.png");
    SetField(*full, "Texture Name (down)", "down.png");
    SetField(*full, "Texture Name (over)", "over.png");
    menu.Add<CBTRecordAction>("OnClick_1", full);
    auto captioned = AddButtonLike<CButton>(menu, "Captioned", scene, {400, 0});
    SetField(*captioned, "Font Name", "Caption");
    SetField(*captioned, "Caption", kCaptionKey);
    auto cursored = AddButtonLike<CButton>(menu, "Cursored", scene, {0, 100});
    SetField(*cursored, "Cursor", "Hand");
    SetField(*cursored, "Cursor Context Text", "MENU_HINT");
    SetField(*cursored, "Cursor Context Color", "1:0.5:0.25:1");
    SetField(*cursored, "Cursor Context Background Texture", "over.png");
    auto dialog = menu.Add<CDialog>("Dialog", scene);
    dialog->SetPosition({600, 300});
    auto inDialog = AddButtonLike<CButton>(menu, "InDialog", dialog, {0, 0});
    SetField(*inDialog, "Cursor", "Hand");
    // The HUD stays out of the buttons' way, in the corner.
    auto hud = menu.Add<CHUD>("HUD", scene);
    hud->SetPosition({1200, 700});
    hud->SetWidth(10);
    hud->SetHeight(10);
    // Its cursor-context label, framed, so that a button's background shows.
    auto context = menu.Add<CLabelWithBackground>("ContextLabel", hud->GetObjectSelf());
    SetField(*context, "Font Name", "Context");
    SetField(*hud, "Cursor context label", MORL_GUID::ToString(*context->GetGuid()));
    menu.Save(game, "menu.morlmap");
    file.SaveProject(game);
}

ButtonGame::ButtonGame(bool toolHierarchy) {
    Journal().clear();
    WriteFiles(toolHierarchy);
    world.Start();
    EXPECT_TRUE(UseFileRenderer(1280, 768));
    EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem));
    CMorl::Instance()->LoadFontScriptFile("fonts.morlfont", "en", 1.0f, false, false);
    locale = CreateLocaleSystem();
    SetLocaleSystem(locale);
    if (locale) locale->LoadDictionaries("text.xml");
    world.input->SetLowLevelInputSource(m_Source);
    if (!EnterStartUp(toolHierarchy)) return;
    Frames(1);
    Journal().clear();
}

ButtonGame::~ButtonGame() {
    Close();
    SetLocaleSystem(nullptr);
}

std::shared_ptr<CButton> ButtonGame::Button(const std::string& name) const {
    return projecttest::FindAs<CButton>(Menu(), name);
}

std::shared_ptr<CHUD> ButtonGame::Hud() const { return projecttest::FindAs<CHUD>(Menu(), "HUD"); }

void ButtonGame::Frames(int count) {
    for (int i = 0; i < count; ++i) project->UpdateProject(1.0 / 60.0);
}

CLowLevelInput& ButtonGame::Low() { return *world.input->GetLowLevelInput(); }

void ButtonGame::PointTo(const vec2& position) {
    Low().MouseMove(position, 0);
    Frames(1);
}

}  // namespace buttontest

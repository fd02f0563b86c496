// Classes: CSWContextSwitcher
#include "Tests/Core/Objects/Switcher/SwitcherGame.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"

#include <gtest/gtest.h>

namespace switchertest {

using namespace zk;
using projecttest::FileBuilder;
using ZarnelTest::SetField;

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSWContextSwitcher, CLocationSwitcher, 0)
ZK_RTTI_IMPLEMENT(CSWActiveProbe, CHierarchyObject, 0)

bool CSWActiveProbe::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Note", &CSWActiveProbe::Note);
    return true;
}

void CSWActiveProbe::Note() {
    std::shared_ptr<CHierarchySwitcher> switcher = watched.lock();
    activeAtMove.push_back(switcher && switcher->GetActiveFlag());
}

ActiveWatch::ActiveWatch(const std::shared_ptr<CHierarchySwitcher>& switcher)
    : m_Own(CMorl::Morl()->CreateHierarchy(false, false)), m_Switcher(switcher) {
    CHierarchyObject* made =
        CHierarchyObject::From(m_Own->CreateObject(CSWActiveProbe::GetStaticTypeInfo(), "Probe", nullptr));
    m_Probe = made ? rtti_pointer_cast<CSWActiveProbe>(made->GetSelf()) : nullptr;
    if (!m_Probe || !switcher) return;
    m_Probe->watched = switcher;
    m_Connected = switcher->ConnectTriggerTo("OnMove", m_Probe, "Note");
}

ActiveWatch::~ActiveWatch() {
    if (std::shared_ptr<CHierarchySwitcher> switcher = m_Switcher.lock(); switcher && m_Connected)
        switcher->DisconnectTrigger("OnMove", m_Probe, "Note");
    m_Probe.reset();
    m_Own->Finalize();
}

namespace {

std::string IdOf(const CHierarchyObject& object) { return MORL_GUID::ToString(*object.GetGuid()); }

// A scenario whose one track animates the object's width from 0 to the
// given time.
std::shared_ptr<CScenario> AddTimeline(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                                       const HierarchyObjectPtr& animated, float seconds) {
    auto scenario = map.Add<CScenario>(name, parent);
    if (!scenario) return nullptr;
    auto track = map.Add<CTrack>("Width", scenario->GetObjectSelf());
    if (!track) return nullptr;
    if (CHierarchyObject* target = CHierarchyObject::From(animated)) track->SetObject(*target->GetGuid());
    track->SetProperty("Width", "");
    map.Add<CKeyBaseFloat>("K0", track->GetObjectSelf());
    if (auto last = map.Add<CKeyBaseFloat>("K1", track->GetObjectSelf())) last->SetTimeOffset(seconds);
    return scenario;
}

template <class T>
std::shared_ptr<T> AddSwitcher(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                               const std::shared_ptr<CProject_Hierarchy>& target, const vec2& position) {
    auto switcher = map.Add<T>(name, parent);
    if (!switcher) return nullptr;
    switcher->m_Target = target;
    switcher->SetPosition(position);
    switcher->SetWidth(100.0f);
    switcher->SetHeight(80.0f);
    return switcher;
}

void AddHud(FileBuilder& hudMap, const SwitcherGameOptions& options) {
    auto hudScene = hudMap.Add<CNonWideScene2D>("HUDScene");
    if (!options.hud) return;
    auto hud = hudMap.Add<CHUD>("HUD", hudScene);
    ASSERT_TRUE(hud);
    hud->SetPosition({0, 0});
    if (options.contextLabel) {
        auto label = hudMap.Add<CLabel>("ContextLabel", hud->GetObjectSelf());
        SetField(*label, "Font Name", "context");
        SetField(*hud, "Cursor context label", IdOf(*label));
    }
    auto hint = hudMap.Add<CScenario>("TouchHint", hud->GetObjectSelf());
    auto panel = hudMap.Add<CPanel>("HintPanel", hint->GetObjectSelf());
    panel->SetWidth(64.0f);
    panel->SetHeight(64.0f);
    auto label = hudMap.Add<CLabel>("HintLabel", panel->GetObjectSelf());
    SetField(*label, "Font Name", "hint");
    label->SetWidth(40.0f);
    label->SetHeight(20.0f);
    label->Hide();
    auto track = hudMap.Add<CTrack>("Alpha", hint->GetObjectSelf());
    track->SetObject(*panel->GetGuid());
    track->SetProperty("Width", "");
    hudMap.Add<CKeyBaseFloat>("K0", track->GetObjectSelf());
    if (auto last = hudMap.Add<CKeyBaseFloat>("K1", track->GetObjectSelf())) last->SetTimeOffset(0.5f);
    SetField(*hud, "Touch Device switcher scenario", IdOf(*hint));
    auto inventory = hudMap.Add<CInventory>("Inventory", hudScene);
    // The designer's slot: the bar takes items only into slots it holds.
    hudMap.Add<CInventorySlot>("InventorySlot", inventory->GetObjectSelf());
    hudMap.Add<CItem>("Key", inventory->GetObjectSelf());
}

}  // namespace

void SwitcherGame::WriteFiles(const SwitcherGameOptions& options) {
    const std::string game = world.Game();
    ZarnelTest::WriteFileBytes(game + "/switch.wav", audiotest::SquareWave(0.3f, 50, 12000));
    ZarnelTest::WriteFileBytes(game + "/switch.snd",
                               "<Sound><CSample><CSampleFile FileName=\"switch.wav\"/></CSample></Sound>");

    projecttest::ProjectBuilder file;
    // A 1024 x 768 screen: the scenes' coordinates are the screen's.
    SetField(*file.project, "Native Resolution", "0");
    auto menu = file.MainMenu();
    auto content = file.Content();
    auto level1 = file.Node<CProject_Location>("Level1", "level1.morlmap", content);
    auto level2 = file.Node<CProject_Location>("Level2", "level2.morlmap", content);
    file.Node<CProject_HUD>("HUD", "hud.morlmap", content);
    file.Add<CProject_GamepadInput>("Gamepad");
    content->m_StartupHierarchy = level1;
    if (options.tapSettings) {
        auto taps = file.Add<CProject_TapSettings>("Taps");
        taps->m_EnableTouchEffectsOnSwitchers = options.touchEffects;
        auto press = file.Add<CPanel>("PressScenario");
        press->SetWidth(30.0f);
        press->SetHeight(30.0f);
        AddTimeline(file, "PressPlay", press->GetObjectSelf(), press->GetObjectSelf(), 1.0f);
        SetField(*taps, "3DTouch Scenario", IdOf(*press));
    }

    FileBuilder menuMap;
    auto menuScene = menuMap.Add<CNonWideScene2D>("MenuScene");
    menuMap.Add<CHierarchySwitcher>("Play", menuScene)->m_Target = level1;
    menuMap.Save(game, "menu.morlmap");

    FileBuilder map1;
    auto scene1 = map1.Add<CNonWideScene2D>("Level1Scene");
    SetField(*scene1, "Visible rect.Bottom right", "1024:768");
    auto toLevel2 = AddSwitcher<CLocationSwitcher>(map1, "ToLevel2", scene1, level2, {100, 100});
    auto note = map1.Add<CLogDebugInfoAction>("OnMove_Note", toLevel2->GetObjectSelf());
    note->FindProperty("Log text", "")->SetString("ToLevel2 moves");
    AddSwitcher<CHierarchySwitcher>(map1, "Self", scene1, level1, {300, 100});
    auto blocked = AddSwitcher<CHierarchySwitcher>(map1, "Blocked", scene1, level2, {500, 100});
    map1.Add<CCondition>("Conditions_Never", blocked->GetObjectSelf());
    auto scripted = AddSwitcher<CHierarchySwitcher>(map1, "Scripted", scene1, level2, {700, 100});
    auto timeline = AddTimeline(map1, "SwitchScenario", scene1, scripted->GetObjectSelf(), 0.2f);
    SetField(*scripted, "On Switch Target Scenario", IdOf(*timeline));
    auto zoomer = AddSwitcher<CHierarchySwitcher>(map1, "Zoomer", scene1, level2, {600, 300});
    SetField(*zoomer, "Zooming On Switch.Enable", "1");
    SetField(*zoomer, "Zooming On Switch.Target Scale", std::to_string(options.targetScale));
    auto sounding = AddSwitcher<CHierarchySwitcher>(map1, "Sounding", scene1, level2, {100, 300});
    SetField(*sounding, "Switch sound", "switch.snd");
    AddSwitcher<CHierarchySwitcher>(map1, "NoTarget", scene1, nullptr, {300, 300});
    auto context = AddSwitcher<CSWContextSwitcher>(map1, "Context", scene1, level2, {100, 500});
    SetField(*context, "Cursor Context Text", "Go north");
    SetField(*context, "Hint Image", "hint.png");
    auto glow = AddTimeline(map1, "ContextGlow", scene1, nullptr, 1.0f);
    SetField(*context, "OnHighlightScenario", IdOf(*glow));
    if (options.fadeOutFader) {
        auto fader = map1.Add<CFaderScenario>("FadeOut", scene1);
        fader->m_Direction = CFaderScenario::kFadeOut;
        fader->m_Type = CFaderScenario::kOrdinaryMap;
        auto track = map1.Add<CTrack>("Alpha", fader->GetObjectSelf());
        map1.Add<CKeyBaseFloat>("K0", track->GetObjectSelf());
        map1.Add<CKeyBaseFloat>("K1", track->GetObjectSelf())->SetTimeOffset(0.3f);
    }
    map1.Save(game, "level1.morlmap");

    FileBuilder map2;
    auto scene2 = map2.Add<CNonWideScene2D>("Level2Scene");
    AddSwitcher<CHierarchySwitcher>(map2, "Back", scene2, level1, {100, 100});
    map2.Save(game, "level2.morlmap");

    FileBuilder hudMap;
    AddHud(hudMap, options);
    hudMap.Save(game, "hud.morlmap");
    file.SaveProject(game);
}

SwitcherGame::SwitcherGame(const SwitcherGameOptions& options) {
    source = std::make_shared<ZarnelTest::PointerInputSource>(vec2{1024, 768}, options.inputCapabilities);
    WriteFiles(options);
    world.Start();
    EXPECT_TRUE(GameAudioDevice::Open(world.fileSystem));
    world.input->SetLowLevelInputSource(source);
    if (!EnterStartUp()) return;
    Frames(1);
    if (auto play = Switcher("Play")) play->SwitchToTarget();
    Frames(2);
}

SwitcherGame::~SwitcherGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<CHierarchySwitcher> SwitcherGame::Switcher(const std::string& name) const {
    return projecttest::FindAs<CHierarchySwitcher>(Current(), name);
}

std::shared_ptr<CHUD> SwitcherGame::Hud() const { return projecttest::FindAs<CHUD>(Current(), "HUD"); }

void SwitcherGame::Frames(int count) {
    for (int i = 0; i < count; ++i) project->UpdateProject(1.0 / 60.0);
}

CLowLevelInput& SwitcherGame::Low() { return *world.input->GetLowLevelInput(); }

}  // namespace switchertest

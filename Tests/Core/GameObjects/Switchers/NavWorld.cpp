// The navigation switchers' game: its map files, laid out as a designer
// places switchers, and its start in the main menu.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExitGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ExtrasSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ForceNewGameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SkipIntroSwitcher.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

namespace navtest {

namespace {

using projecttest::FileBuilder;
using projecttest::IdOf;
using projecttest::MapGameLayout;
using ZarnelTest::SetField;

// The effect file of the HO switcher's sparkles: a new name for each game
// laid out, because the process's effect registry keeps what it loaded (or
// failed to load) under the name, and each game has a folder of its own.
std::string& NavSparkleFile() {
    static std::string name;
    return name;
}

void NameNavSparkleFile() {
    static int games = 0;
    NavSparkleFile() = "sparkle" + std::to_string(++games) + ".zarneleffect";
}

struct NavNodes {
    std::shared_ptr<zk::CProject_Hierarchy> menu, intro, credits, extras, level1, level2, hoRoom, puzzle;
};

template <class T>
std::shared_ptr<T> NavSwitcher(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& scene,
                               const std::shared_ptr<zk::CProject_Hierarchy>& target, const zk::vec2& at) {
    auto switcher = projecttest::AddPlaced<T>(map, name, scene, at, zk::vec2{100.0f, 80.0f});
    EXPECT_TRUE(switcher) << name;
    if (switcher && target) switcher->m_Target = target;
    return switcher;
}

// A scenario of the parent whose one track runs the target's width for the
// given time.
std::shared_ptr<zk::CScenario> NavTimeline(FileBuilder& map, const std::string& name,
                                           const zk::HierarchyObjectPtr& parent, zk::CHierarchyObject& target,
                                           float seconds) {
    auto scenario = map.Add<zk::CScenario>(name, parent);
    if (!scenario) return nullptr;
    auto track = map.Add<zk::CTrack>("Width", scenario->GetObjectSelf());
    track->SetObject(*target.GetGuid());
    track->SetProperty("Width", "");
    map.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
    map.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf())->SetTimeOffset(seconds);
    return scenario;
}

void NavNeverCondition(FileBuilder& map, zk::CHierarchyObject& owner) {
    EXPECT_TRUE(map.Add<zk::CCondition>("Conditions_Never", owner.GetObjectSelf()));
}

void WriteNavMenu(const std::string& folder, const NavNodes& nodes) {
    FileBuilder menu;
    auto scene = projecttest::AddShownScene(menu, "MenuScene");
    NavSwitcher<zk::CHierarchySwitcher>(menu, "Play", scene, nodes.level1, {100, 100});
    NavSwitcher<zk::CForceNewGameSwitcher>(menu, "NewGame", scene, nodes.level1, {300, 100});
    auto exit = NavSwitcher<zk::CExitGameSwitcher>(menu, "Exit", scene, nullptr, {500, 100});
    auto run = NavTimeline(menu, "ExitRun", scene, *exit, 0.2f);
    SetField(*exit, "On Switch Target Scenario", IdOf(*run));
    auto skip = NavSwitcher<zk::CSkipIntroSwitcher>(menu, "SkipIntro", scene, nullptr, {700, 100});
    skip->m_BaseTarget = nodes.intro;
    skip->m_SkipTarget = nodes.credits;
    menu.Save(folder, "menu.morlmap");
}

void WriteNavLevel1(const std::string& folder, const NavNodes& nodes, const NavWorldOptions& options) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Level1Scene");
    NavSwitcher<zk::CLocationSwitcher>(map, "ToLevel2", scene, nodes.level2, {100, 100});
    auto toHo = NavSwitcher<zk::CHOSwitcher>(map, "ToHo", scene, nodes.hoRoom, {300, 100});
    NavNeverCondition(map, *toHo);
    auto sparkles = projecttest::AddPlaced<zk::CParticleEffect2D>(map, "Sparkles", scene, {300, 100}, {10, 10});
    SetField(*sparkles, "Effect File", NavSparkleFile());
    toHo->m_Particle = sparkles;
    auto toPuzzle = NavSwitcher<zk::CMinigameSwitcher>(map, "ToPuzzle", scene, nodes.puzzle, {500, 100});
    NavNeverCondition(map, *toPuzzle);
    SetField(*toPuzzle, "Turn off glimmering after visit", "1");
    auto blocked = NavSwitcher<zk::CHierarchySwitcher>(map, "Blocked", scene, nodes.level2, {700, 100});
    NavNeverCondition(map, *blocked);
    auto toExtras = NavSwitcher<zk::CExtrasSwitcher>(map, "ToExtras", scene, nodes.extras, {100, 300});
    toExtras->m_ShowInGameMenuOnBack = options.extrasMenuOnBack;
    NavSwitcher<zk::CHierarchySwitcher>(map, "ToExtrasPlain", scene, nodes.extras, {700, 300});
    NavSwitcher<zk::CLocationSwitcher>(map, "ToMenu", scene, nodes.menu, {300, 300});
    NavSwitcher<zk::CBackSwitcher>(map, "LoneBack", scene, nullptr, {500, 300});
    projecttest::AddPlaced<zk::CPanel>(map, "Marker", scene, {900, 600}, {20, 20});
    if (options.fadeIn) {
        auto fader = map.Add<zk::CFaderScenario>("FadeIn", scene);
        fader->m_Direction = zk::CFaderScenario::kFadeIn;
        fader->m_Type = zk::CFaderScenario::kOrdinaryMap;
        auto track = map.Add<zk::CTrack>("Alpha", fader->GetObjectSelf());
        map.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
        map.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf())->SetTimeOffset(0.2f);
    }
    map.Save(folder, "level1.morlmap");
}

void WriteNavHoRoom(const std::string& folder, const NavNodes& nodes, const NavWorldOptions& options) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "RoomScene");
    for (const NavSimpleGame& game : options.simpleGames) {
        auto instance = map.Add<zk::CHOInstance>(game.name, scene);
        ASSERT_TRUE(instance) << game.name;
        instance->m_OrderNumber = game.order;
        instance->m_ExtrasInstance = game.extras;
        instance->m_LaunchOnEnter = game.launchOnEnter;
        // The HUD's pass starts no instance: only "LaunchOnEnter" counts.
        NavNeverCondition(map, *instance);
    }
    if (options.ihos) ASSERT_TRUE(map.Add<zk::CIHOSInstance>("Ihos", scene));
    if (options.hoGame) {
        auto game = map.Add<zk::CHOGame>("HoGame", scene);
        auto round = map.Add<zk::CHOGameInstance>("HoRound", game->GetObjectSelf());
        ASSERT_TRUE(game && round);
        if (options.hoGameCurrent) game->m_CurrentInstance = round;
    }
    NavSwitcher<zk::CLocationSwitcher>(map, "Leave", scene, nodes.level2, {100, 100});
    map.Save(folder, "horoom.morlmap");
}

void WriteNavHud(const std::string& folder) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "HUDScene");
    auto hud = map.Add<zk::CHUD>("HUD", scene);
    auto hint = map.Add<zk::CScenario>("TouchHint", hud->GetObjectSelf());
    auto panel = projecttest::AddPlaced<zk::CPanel>(map, "HintPanel", hint->GetObjectSelf(), {0, 0}, {64, 64});
    auto label = projecttest::AddPlaced<zk::CLabel>(map, "HintLabel", panel->GetObjectSelf(), {0, 0}, {40, 20});
    label->Hide();
    auto track = map.Add<zk::CTrack>("Alpha", hint->GetObjectSelf());
    track->SetObject(*panel->GetGuid());
    track->SetProperty("Width", "");
    map.Add<zk::CKeyBaseFloat>("K0", track->GetObjectSelf());
    map.Add<zk::CKeyBaseFloat>("K1", track->GetObjectSelf())->SetTimeOffset(0.5f);
    SetField(*hud, "Touch Device switcher scenario", IdOf(*hint));
    auto inventory = map.Add<zk::CInventory>("Inventory", scene);
    // The bar takes items only into the slots it holds.
    map.Add<zk::CInventorySlot>("InventorySlot", inventory->GetObjectSelf());
    map.Add<zk::CItem>("Key", inventory->GetObjectSelf());
    map.Save(folder, "hud.morlmap");
}

// One scene with a location switcher "Leave" (or "Back") to the target.
void WriteNavPlainMap(const std::string& folder, const std::string& fileName, const std::string& sceneName,
                      const std::string& switcher, const std::shared_ptr<zk::CProject_Hierarchy>& target) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, sceneName);
    NavSwitcher<zk::CLocationSwitcher>(map, switcher, scene, target, {100, 100});
    map.Save(folder, fileName);
}

void LayOutNavGame(MapGameLayout& layout, const NavWorldOptions& options) {
    NameNavSparkleFile();
    NavNodes nodes;
    nodes.menu = projecttest::FindAs<zk::CProject_Hierarchy>(layout.file.Get(), "MainMenu");
    nodes.intro = layout.file.Node<zk::CProject_Location>("Intro", "intro.morlmap");
    nodes.credits = layout.file.Node<zk::CProject_Location>("Credits", "credits.morlmap");
    auto extras = layout.file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");
    extras->m_CanEnterFromGame = true;
    nodes.extras = extras;
    layout.content->m_GameContentType = options.contentKind;
    nodes.level1 = layout.Location("Level1", "level1.morlmap");
    nodes.level2 = layout.Location("Level2", "level2.morlmap");
    nodes.hoRoom = layout.file.Node<zk::CProject_HOGame>("HoRoom", "horoom.morlmap", layout.content);
    nodes.puzzle = layout.file.Node<zk::CProject_MiniGame>("Puzzle", "puzzle.morlmap", layout.content);
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    layout.content->m_StartupHierarchy = nodes.level1;
    auto taps = layout.file.Add<zk::CProject_TapSettings>("Taps");
    taps->m_EnableTouchEffectsOnSwitchers = true;

    const std::string& folder = layout.folder;
    ZarnelTest::WriteFileBytes(folder + "/" + NavSparkleFile(), fxtest::SteadyEffectFile("spark.png", 60.0f, 0.5f));
    ZarnelTest::WriteFileBytes(folder + "/spark.png", ZarnelTest::SolidPng(4, 4, 0xFFFFFFFFu));
    WriteNavMenu(folder, nodes);
    WriteNavLevel1(folder, nodes, options);
    {
        FileBuilder map;
        auto scene = projecttest::AddShownScene(map, "Level2Scene");
        auto back = NavSwitcher<zk::CBackSwitcher>(map, "Back", scene, nullptr, {100, 100});
        back->m_CanBackToHO = options.canBackToHO;
        back->m_CanBackToMinigame = options.canBackToMinigame;
        map.Save(folder, "level2.morlmap");
    }
    WriteNavHoRoom(folder, nodes, options);
    WriteNavPlainMap(folder, "puzzle.morlmap", "PuzzleScene", "Leave", nodes.level2);
    WriteNavPlainMap(folder, "extras.morlmap", "ExtrasScene", "Back", nodes.level1);
    WriteNavPlainMap(folder, "intro.morlmap", "IntroScene", "Leave", nodes.menu);
    WriteNavPlainMap(folder, "credits.morlmap", "CreditsScene", "Leave", nodes.menu);
    WriteNavHud(folder);
}

}  // namespace

NavGame::NavGame(const NavWorldOptions& options)
    : MapGame([options](MapGameLayout& layout) { LayOutNavGame(layout, options); }) {
    const int capabilities = options.touch ? zk::CapabilityTouch : zk::CapabilityMouse | zk::CapabilityKeyboard;
    source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768}, capabilities);
    if (world.input) world.input->SetLowLevelInputSource(source);
    // The particles of the content's maps find their effects through it.
    if (zk::CMorl* root = zk::CMorl::Instance()) root->GetEffectManager();
    Frames(1);
}

NavGame::~NavGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHierarchySwitcher> NavGame::Switcher(const std::string& name) const {
    return In<zk::CHierarchySwitcher>(name);
}

std::shared_ptr<zk::CHierarchy> NavGame::MapOf(const std::string& node) const {
    std::shared_ptr<zk::CProject_Hierarchy> found = Node(node);
    return found && project ? project->GetHierarchyForNode(found.get()) : nullptr;
}

zk::vec2 NavGame::Middle(zk::CHierarchyObject2D& widget) {
    const zk::vec2 at = widget.GetPositionAbsolute();
    return zk::vec2{at.x + widget.GetWidth() * 0.5f, at.y + widget.GetHeight() * 0.5f};
}

}  // namespace navtest

// The travel map's game: its map files, laid out as a designer places a map
// in the HUD, and its start in the main menu.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Actions/HideAction.h"
#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Widgets/Panel.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace travelmap {

namespace {

using maptest::LowerCase;
using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

using Nodes = std::map<std::string, std::shared_ptr<zk::CProject_Location>>;

// Each location's neighbours, as its scene's switchers lead.
const std::map<std::string, std::vector<std::string>>& SceneWays() {
    static const std::map<std::string, std::vector<std::string>> ways = {
        {"A", {"B", "E"}}, {"B", {"A", "C"}}, {"C", {"B", "D"}}, {"D", {"C"}}, {"E", {"A", "F"}}, {"F", {"E"}},
    };
    return ways;
}

void WriteLocationFile(const std::string& folder, const std::string& letter, const Nodes& nodes) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, letter + "Scene");
    ASSERT_TRUE(file.Add<zk::CLocation>("Location" + letter, scene));
    std::vector<std::pair<std::string, std::shared_ptr<zk::CProject_Location>>> ways;
    for (const std::string& to : SceneWays().at(letter)) ways.emplace_back("To" + to, nodes.at(to));
    maptest::AddSwitcherRow(file, scene, ways, {100.0f, 660.0f}, 120.0f);
    auto lamp = AddPlaced<zk::CPanel>(file, "Lamp", scene, {960.0f, 360.0f}, {40.0f, 40.0f});
    auto lever = AddPlaced<zk::CActiveElement>(file, "Lever", scene, {960.0f, 300.0f}, {40.0f, 40.0f});
    ASSERT_TRUE(lamp && lever);
    lamp->SetVisible(false);
    lever->SetVisible(false);
    file.Add<zk::CShowAction>("OnUse_Lamp", lever->GetObjectSelf())->m_Target.emplace_back(lamp);
    file.Save(folder, LowerCase(letter) + ".morlmap");
}

void AddEventNotes(FileBuilder& file, zk::CHierarchyObject& owner, const std::map<std::string, std::string>& notes,
                   const std::string& prefix) {
    for (const auto& [event, note] : notes)
        projecttest::AddLogNote(file, event + "_note", owner.GetObjectSelf(), prefix + note);
}

std::shared_ptr<zk::CGameMapLocation> AddMapLocation(FileBuilder& file, const std::string& letter,
                                                     const zk::HierarchyObjectPtr& parent, const zk::vec2& at,
                                                     const Nodes& nodes) {
    auto location = AddPlaced<zk::CGameMapLocation>(file, "Map" + letter, parent, at, {80.0f, 60.0f});
    EXPECT_TRUE(location) << letter;
    if (!location) return nullptr;
    location->m_LocationReference = nodes.at(letter);
    location->SetTextureName("map_" + LowerCase(letter) + ".png");
    if (letter == "A" || letter == "B") location->m_OverTexture = "over_town.png";
    if (letter == "C" || letter == "D") location->m_OverTexture = "over_harbour.png";
    if (letter == "E") location->m_OverTexture = "over_e.png";
    location->m_ContextString = "Go to " + letter;
    AddEventNotes(file, *location, kLocationNotes, location->GetName() + " ");
    return location;
}

std::shared_ptr<zk::CGameMapConnector> AddConnector(FileBuilder& file, const std::string& name,
                                                    const zk::HierarchyObjectPtr& parent,
                                                    const std::shared_ptr<zk::CGameMapLocation>& start,
                                                    const std::shared_ptr<zk::CGameMapLocation>& end, bool oneWay) {
    auto connector = AddPlaced<zk::CGameMapConnector>(file, name, parent, {0.0f, 0.0f}, {10.0f, 10.0f});
    EXPECT_TRUE(connector) << name;
    if (!connector) return nullptr;
    if (start) connector->m_StartLocation = start;
    if (end) connector->m_EndLocation = end;
    connector->m_OneWayConnection = oneWay;
    return connector;
}

std::shared_ptr<zk::CGameMapMacroLocation> AddMacro(FileBuilder& file, const std::string& name,
                                                    const zk::HierarchyObjectPtr& parent, const zk::vec2& at,
                                                    const std::vector<std::shared_ptr<zk::CGameMapLocation>>& members,
                                                    const std::shared_ptr<zk::CGameMapLocation>& main) {
    auto macro = AddPlaced<zk::CGameMapMacroLocation>(file, name, parent, at, {80.0f, 60.0f});
    EXPECT_TRUE(macro) << name;
    if (!macro) return nullptr;
    macro->m_MainLocation = main;
    macro->m_OverNormalTexture = "macro_over.png";
    macro->m_ContextString = "Go to " + name;
    for (const auto& member : members) member->m_MacroLocation = macro;
    AddEventNotes(file, *macro, kLocationNotes, name + " ");
    return macro;
}

// Under the map: MapPanel with the locations, the sub-map, the
// macro-locations, the connectors and the travel button.
void AddMapContents(FileBuilder& file, zk::CGameMap& map, const Nodes& nodes,
                    const std::shared_ptr<zk::CLocationSwitcher>& travelSwitcher) {
    auto panel = AddPlaced<zk::CWidget>(file, "MapPanel", map.GetObjectSelf(), {0, 0}, {1024, 768});
    ASSERT_TRUE(panel);
    panel->SetVisible(false);
    const zk::HierarchyObjectPtr inPanel = panel->GetObjectSelf();
    std::map<std::string, std::shared_ptr<zk::CGameMapLocation>> at;
    float x = 100.0f;
    for (const char* letter : {"A", "B", "C", "D"}) {
        at[letter] = AddMapLocation(file, letter, inPanel, {x, 100.0f}, nodes);
        x += 200.0f;
    }
    auto subMap = AddPlaced<zk::CGameSubMap>(file, "SubMap", inPanel, {100, 400}, {600, 200});
    ASSERT_TRUE(subMap);
    at["E"] = AddMapLocation(file, "E", subMap->GetObjectSelf(), {0, 0}, nodes);
    at["F"] = AddMapLocation(file, "F", subMap->GetObjectSelf(), {200, 0}, nodes);
    AddMacro(file, "MacroTown", inPanel, {100, 250}, {at["A"], at["B"]}, at["A"]);
    AddMacro(file, "MacroHarbour", inPanel, {500, 250}, {at["C"], at["D"]}, at["D"]);
    AddConnector(file, "RoadAB", inPanel, at["A"], at["B"], false);
    AddConnector(file, "RoadBC", inPanel, at["B"], at["C"], false);
    AddConnector(file, "OneWayCD", inPanel, at["C"], at["D"], true);
    AddConnector(file, "RoadAE", inPanel, at["A"], at["E"], false);
    AddConnector(file, "RoadEF", inPanel, at["E"], at["F"], false);
    AddConnector(file, "SelfLoop", inPanel, at["A"], at["A"], false);
    AddConnector(file, "Dangling", inPanel, at["B"], nullptr, false);
    auto button = AddPlaced<zk::CWidget>(file, "TravelButton", inPanel, {850, 650}, {120, 60});
    ASSERT_TRUE(button);
    button->SetVisible(false);
    projecttest::AddCallAction(file, "OnClick_Travel", button->GetObjectSelf(), *travelSwitcher, "SwitchToTarget");
    map.m_TravelButtonReference = button;
}

// The map's own fields and events: showing shows MapPanel, the end of
// hiding hides it, and every event logs its note.
void SetUpMap(FileBuilder& file, zk::CGameMap& map, const TravelMapOptions& options) {
    map.m_ActionAvailableTexture = "marker_action.png";
    map.m_YouAreHereTexture = "marker_here.png";
    map.m_SubLocationAvailableTexture = "marker_sub.png";
    map.m_LocationLockedTexture = "marker_locked.png";
    map.m_LocationLockedSize = zk::vec2{20.0f, 20.0f};
    map.m_MapClickActionType = options.clickAction;
    map.m_MacroClickActionType = options.macroClickAction;
    map.m_TravelMethod = options.travelMethod;
    map.m_HideOnEnter = options.hideOnEnter;
    map.m_HideOnLoad = options.hideOnLoad;
    map.m_UseHints = options.useHints;
    map.m_MapVisible = options.shownInFile;
    std::shared_ptr<zk::CWidget> panel =
        projecttest::HeldAs<zk::CWidget>(projecttest::FindNamed(file.Get(), "MapPanel"));
    ASSERT_TRUE(panel);
    panel->SetVisible(options.shownInFile);
    auto show = file.Add<zk::CShowAction>("Show Start Action_Show", map.GetObjectSelf());
    auto hide = file.Add<zk::CHideAction>("Hide End Action_Hide", map.GetObjectSelf());
    ASSERT_TRUE(show && hide);
    show->m_Target.push_back(zk::reference_ptr<zk::CWidget>(panel->GetSelf()));
    hide->m_Target.push_back(zk::reference_ptr<zk::CWidget>(panel->GetSelf()));
    AddEventNotes(file, map, kMapNotes, "");
    if (options.fadeSeconds > 0.0f) {
        auto fade = file.Add<zk::CColorProgressControler>("MapFade", map.GetObjectSelf());
        ASSERT_TRUE(fade);
        fade->m_Time = options.fadeSeconds;
        fade->m_Start = zk::color{1.0f, 1.0f, 1.0f, 0.0f};
        fade->m_End = zk::color{1.0f, 1.0f, 1.0f, 1.0f};
        map.m_ProgressControler = fade;
        map.m_ProgressTarget = panel;
    }
}

void WriteHudFile(const std::string& folder, const Nodes& nodes, const TravelMapOptions& options) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "HUDScene");
    ASSERT_TRUE(file.Add<zk::CHUD>("HUD", scene));
    if (options.hintSystem) ASSERT_TRUE(file.Add<zk::CHintSystem>("HintSystem", scene));
    auto showMap = AddPlaced<zk::CWidget>(file, "ShowMapButton", scene, {900, 20}, {100, 60});
    ASSERT_TRUE(showMap);
    auto control = file.Add<zk::CControlMapAction>("OnClick_ShowMap", showMap->GetObjectSelf());
    ASSERT_TRUE(control);
    control->m_ControlType = zk::CControlMapAction::kShow;
    auto mainSwitcher = AddPlaced<zk::CLocationSwitcher>(file, "MainSwitcher", scene, {0, 0}, {1, 1});
    auto travelSwitcher = AddPlaced<zk::CLocationSwitcher>(file, "TravelSwitcher", scene, {0, 0}, {1, 1});
    ASSERT_TRUE(mainSwitcher && travelSwitcher);
    mainSwitcher->SetVisible(false);
    travelSwitcher->SetVisible(false);
    auto map = file.Add<zk::CGameMap>("Map", scene);
    ASSERT_TRUE(map);
    map->m_MainSwitcherReference = mainSwitcher;
    map->m_TravelSwitcherReference = travelSwitcher;
    map->m_ShowMapButton = showMap;
    AddMapContents(file, *map, nodes, travelSwitcher);
    SetUpMap(file, *map, options);
    file.Save(folder, "hud.morlmap");
}

void WritePictures(const std::string& folder) {
    std::vector<std::string> names = {"marker_action.png", "marker_here.png",  "marker_sub.png", "marker_locked.png",
                                      "over_town.png",     "over_harbour.png", "over_e.png",     "macro_over.png"};
    for (const char* letter : kLetters) names.push_back("map_" + LowerCase(letter) + ".png");
    for (const std::string& name : names)
        ZarnelTest::WriteFileBytes(folder + "/" + name, ZarnelTest::SolidPng(4, 4, 0xFF808080u));
}

void LayOutTravelMap(MapGameLayout& layout, const TravelMapOptions& options) {
    Nodes nodes;
    for (const char* letter : kLetters) nodes[letter] = layout.Location(letter, LowerCase(letter) + ".morlmap");
    layout.content->m_StartupHierarchy = nodes.at("A");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    for (const char* letter : kLetters) WriteLocationFile(layout.folder, letter, nodes);
    WriteHudFile(layout.folder, nodes, options);
    WritePictures(layout.folder);
}

}  // namespace

TravelMapGame::TravelMapGame(const TravelMapOptions& chosen)
    : MapGame([chosen](MapGameLayout& layout) { LayOutTravelMap(layout, chosen); }), options(chosen) {
    const int capabilities = options.touch ? zk::CapabilityTouch : zk::CapabilityMouse | zk::CapabilityKeyboard;
    source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768}, capabilities);
    if (world.input) world.input->SetLowLevelInputSource(source);
    Frames(1);
}

TravelMapGame::~TravelMapGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

zk::HierarchyObjectPtr TravelMapGame::FindInHud(const std::string& name) const {
    if (std::shared_ptr<zk::CHierarchy> current = Current())
        if (zk::HierarchyObjectPtr found = projecttest::FindNamed(current, name)) return found;
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    std::shared_ptr<zk::CHierarchy> hud = content ? content->GetHUDHierarchy() : nullptr;
    return hud ? projecttest::FindNamed(hud, name) : nullptr;
}

std::shared_ptr<zk::CGameMap> TravelMapGame::Map() const { return Hud<zk::CGameMap>("Map"); }

std::shared_ptr<zk::CGameMapLocation> TravelMapGame::Location(const std::string& letter) const {
    return Hud<zk::CGameMapLocation>("Map" + letter);
}

std::shared_ptr<zk::CGameMapMacroLocation> TravelMapGame::Macro(const std::string& name) const {
    return Hud<zk::CGameMapMacroLocation>(name);
}

std::shared_ptr<zk::CGameMapConnector> TravelMapGame::Connector(const std::string& name) const {
    return Hud<zk::CGameMapConnector>(name);
}

std::shared_ptr<zk::CGameSubMap> TravelMapGame::SubMap() const { return Hud<zk::CGameSubMap>("SubMap"); }
std::shared_ptr<zk::CWidget> TravelMapGame::MapPanel() const { return Hud<zk::CWidget>("MapPanel"); }

std::shared_ptr<zk::CLocationSwitcher> TravelMapGame::MainSwitcher() const {
    return Hud<zk::CLocationSwitcher>("MainSwitcher");
}

std::shared_ptr<zk::CLocationSwitcher> TravelMapGame::TravelSwitcher() const {
    return Hud<zk::CLocationSwitcher>("TravelSwitcher");
}

std::shared_ptr<zk::CWidget> TravelMapGame::TravelButton() const { return Hud<zk::CWidget>("TravelButton"); }
std::shared_ptr<zk::CWidget> TravelMapGame::ShowMapButton() const { return Hud<zk::CWidget>("ShowMapButton"); }

std::shared_ptr<zk::CHierarchy> TravelMapGame::LocationMap(const std::string& letter) const {
    std::shared_ptr<zk::CProject_Hierarchy> node = Node(letter);
    return node && project ? project->GetHierarchyForNode(node.get()) : nullptr;
}

std::shared_ptr<zk::CLocation> TravelMapGame::SceneLocation(const std::string& letter) const {
    std::shared_ptr<zk::CHierarchy> map = LocationMap(letter);
    return map ? projecttest::FindAs<zk::CLocation>(map, "Location" + letter) : nullptr;
}

std::shared_ptr<zk::CHierarchySwitcher> TravelMapGame::SceneSwitcher(const std::string& from,
                                                                     const std::string& to) const {
    std::shared_ptr<zk::CHierarchy> map = LocationMap(from);
    return map ? projecttest::FindAs<zk::CHierarchySwitcher>(map, "To" + to) : nullptr;
}

void TravelMapGame::GiveHints(const std::vector<std::string>& letters) const {
    for (const char* letter : kLetters) {
        std::shared_ptr<zk::CHierarchy> map = LocationMap(letter);
        std::shared_ptr<zk::CActiveElement> lever =
            map ? projecttest::FindAs<zk::CActiveElement>(map, "Lever") : nullptr;
        if (lever) lever->SetVisible(std::find(letters.begin(), letters.end(), letter) != letters.end());
    }
}

::testing::AssertionResult TravelMapGame::Go(const std::string& letter) { return Enter(letter); }

::testing::AssertionResult TravelMapGame::VisitThenBack(const std::string& away, const std::string& home) {
    if (auto there = Go(home); !there) return there;
    if (auto there = Go(away); !there) return there;
    return Go(home);
}

void TravelMapGame::ShowMap(bool immediate) {
    if (std::shared_ptr<zk::CGameMap> map = Map()) map->ShowMap(immediate);
    Frames(1);
}

void TravelMapGame::ClickShowMapButton() {
    if (std::shared_ptr<zk::CWidget> button = ShowMapButton()) ClickOn(*button);
}

void TravelMapGame::ClickOn(zk::CHierarchyObject2D& widget) {
    const zk::vec2 at = Middle(widget);
    if (options.touch)
        Tap(at);
    else
        Click(at);
}

// The services run on: only the project is read again.
bool TravelMapGame::Restart() { return ReopenProject(); }

zk::vec2 TravelMapGame::Middle(zk::CHierarchyObject2D& widget) { return maptest::MiddleOnScreen(widget); }

}  // namespace travelmap

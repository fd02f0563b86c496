#include "Tests/Core/GameObjects/Map/MLocWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace mloctest {

// The scene probe of the map-location tests (see MLocWorld.h).
class CMLocSceneProbe : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CMLocSceneProbe)
public:
    CMLocSceneProbe() = default;
    int32_t GetUseHintPriority() override { return 0; }
    bool CheckUseHint() override {
        std::shared_ptr<zk::CHierarchy> hierarchy = GetOwnerHierarchy();
        const std::string name = hierarchy ? hierarchy->GetName() : std::string("(none)");
        SMLocProbeJournal& journal = MLocProbes();
        journal.asked.push_back(name);
        journal.evaluationWhenAsked.push_back(zk::CGameMap::IsHintEvaluationEnabled());
        return std::find(journal.withHint.begin(), journal.withHint.end(), name) != journal.withHint.end();
    }
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CMLocSceneProbe, zk::CHintLogicObjectHook, 0)

using namespace zk;
using projecttest::AddLogNote;
using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::IdOf;
using ZarnelTest::SetField;

namespace {

using MLocNodes = std::map<std::string, std::shared_ptr<CProject_Location>>;

constexpr const char* kMLocLocationEvents[] = {"OnLocationClicked", "OnLocationClickedEx", "OnLocationZoomed",
                                               "OnLocationUnzoomed", "OnRemoveMeHideRequest"};

// A note for each event of the location: "<name> <event>".
void AddMLocEventNotes(FileBuilder& map, CHierarchyObject& location) {
    for (const char* event : kMLocLocationEvents)
        AddLogNote(map, std::string(event) + "_Note", location.GetObjectSelf(), location.GetName() + " " + event);
}

std::shared_ptr<CGameMapLocation> AddMLocLocation(FileBuilder& map, const std::string& name,
                                                  const HierarchyObjectPtr& parent, const vec2& at,
                                                  const std::shared_ptr<CProject_Location>& node) {
    auto location = AddPlaced<CGameMapLocation>(map, name, parent, at, vec2{120.0f, 80.0f});
    if (!location) return location;
    location->m_LocationReference = node;
    SetField(*location, "Texture Name", name + ".png");
    AddMLocEventNotes(map, *location);
    return location;
}

void AddMLocConnector(FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                      const std::shared_ptr<CGameMapLocation>& from, const std::shared_ptr<CGameMapLocation>& to,
                      bool oneWay) {
    auto connector = map.Add<CGameMapConnector>(name, parent);
    ASSERT_TRUE(connector) << name;
    connector->m_StartLocation = from;
    connector->m_EndLocation = to;
    connector->m_OneWayConnection = oneWay;
}

void SetMLocMapFields(CGameMap& map, const MLocOptions& options) {
    map.m_MapClickActionType = options.clickAction;
    map.m_TravelMethod = options.travelMethod;
    map.m_MouseOverFadeTime = options.fadeTime;
    map.m_MapCursorType = 2;
    map.m_LockedLocationCursorType = 11;
    map.m_LockedMacroLocationCursorType = 10;
    map.m_UseLocationLockedCursor = options.useLockedCursor;
    map.m_ShowOverEffectOnLockedLocations = options.overOnLocked;
}

void WriteMLocTravelMap(const std::string& folder, MLocNodes& nodes, const MLocOptions& options) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "MapScene");
    auto map = file.Add<CGameMap>("Map", scene->GetObjectSelf());
    ASSERT_TRUE(map);
    SetMLocMapFields(*map, options);
    const HierarchyObjectPtr under = map->GetObjectSelf();
    auto macro = AddPlaced<CGameMapMacroLocation>(file, "Macro", under, {700, 100}, {120, 80});
    SetField(*macro, "Texture Name", "macro.png");
    SetField(*macro, "Context String", "District");
    SetField(*macro, "Locked Context String", "Closed district");
    for (const char* state : {"Normal", "Grey", "Available", "Locked"})
        SetField(*macro, std::string("Over ") + state + " Texture", std::string("macro_over_") + state + ".png");
    AddMLocEventNotes(file, *macro);
    auto lonely = AddPlaced<CGameMapMacroLocation>(file, "Lonely", under, {850, 100}, {120, 80});
    AddMLocEventNotes(file, *lonely);

    auto a = AddMLocLocation(file, "LocA", under, {100, 100}, nodes["A"]);
    SetField(*a, "Over Texture", "a_over.png");
    SetField(*a, "Context String", "To A");
    auto shown = AddPlaced<CPanel>(file, "ShownOnA", under, {100, 600}, {50, 50});
    shown->SetVisible(false);
    auto hidden = AddPlaced<CPanel>(file, "HiddenOnA", under, {200, 600}, {50, 50});
    a->m_LinkedWidgets.emplace_back(shown);
    a->m_LinkedWidgetsHide.emplace_back(hidden);

    auto b = AddMLocLocation(file, "LocB", under, {300, 100}, nodes["B"]);
    for (const char* state : {"Normal", "Grey", "Over", "Locked"})
        SetField(*b, std::string(state) + " Texture", std::string("b_") + state + ".png");
    SetField(*b, "Context String", "To B");
    b->m_MacroLocation = macro;
    auto anchor = AddPlaced<CPanel>(file, "ContextAnchor", under, {300, 200}, {20, 20});
    b->m_ContextOffset = anchor;
    SetField(*macro, "Main Location", IdOf(*b));

    auto subMap = AddPlaced<CGameSubMap>(file, "SubMap", under, {0, 300}, {600, 200});
    auto c = AddMLocLocation(file, "LocC", subMap->GetObjectSelf(), {100, 50}, nodes["C"]);
    c->SetScale({2.0f, 2.0f});
    c->m_MacroLocation = macro;
    auto gone = AddMLocLocation(file, "LocGone", under, {700, 600}, nodes["Gone"]);

    AddMLocConnector(file, "AB", under, a, b, false);
    AddMLocConnector(file, "CA", under, c, a, true);
    AddMLocConnector(file, "AGone", under, a, gone, false);
    AddMLocLocation(file, "Loose", scene->GetObjectSelf(), {700, 500}, nodes["A"]);
    file.Save(folder, "map.morlmap");
}

void WriteMLocScene(const std::string& folder, const std::string& name, MLocNodes& nodes,
                    const std::vector<std::string>& leadsTo) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, name + "Scene");
    std::vector<std::pair<std::string, std::shared_ptr<CProject_Location>>> switchers;
    for (const std::string& target : leadsTo) switchers.emplace_back(name + "To" + target, nodes[target]);
    maptest::AddSwitcherRow(file, scene->GetObjectSelf(), switchers, {100.0f, 400.0f}, 200.0f);
    file.Add<CMLocSceneProbe>("Probe", scene->GetObjectSelf());
    if (name == "A") {
        // A travel map of the location's own: its location of A learns at
        // once that the player is there.
        auto own = file.Add<CGameMap>("AMap", scene->GetObjectSelf());
        AddMLocLocation(file, "HereA", own->GetObjectSelf(), {700, 100}, nodes["A"]);
    }
    file.Save(folder, maptest::LowerCase(name) + ".morlmap");
}

void WriteMLocHud(const std::string& folder, const MLocOptions& options) {
    FileBuilder file;
    auto scene = file.Add<CNonWideScene2D>("HUDScene");
    if (options.hud) {
        auto hud = file.Add<CHUD>("HUD", scene->GetObjectSelf());
        hud->SetPosition({0, 0});
        auto label = file.Add<CLabel>("ContextLabel", hud->GetObjectSelf());
        SetField(*label, "Font Name", "context");
        SetField(*hud, "Cursor context label", IdOf(*label));
    }
    if (options.hintSystem) file.Add<CHintSystem>("HintSystem", scene->GetObjectSelf());
    file.Save(folder, "hud.morlmap");
}

void LayOutMLoc(projecttest::MapGameLayout& layout, const MLocOptions& options) {
    SetField(*layout.file.project, "Native Resolution", "0");
    MLocNodes nodes;
    for (const char* name : {"Map", "A", "B", "C", "Gone"}) {
        nodes[name] = layout.Location(name, maptest::LowerCase(name) + ".morlmap");
    }
    layout.file.Node<CProject_HUD>("HUD", "hud.morlmap", layout.content);
    layout.content->m_StartupHierarchy = nodes["Map"];
    WriteMLocTravelMap(layout.folder, nodes, options);
    WriteMLocScene(layout.folder, "A", nodes, {"B", "C", "Map"});
    WriteMLocScene(layout.folder, "B", nodes, {"A", "Map"});
    WriteMLocScene(layout.folder, "C", nodes, {"A", "Map"});
    WriteMLocHud(layout.folder, options);
}

}  // namespace

SMLocProbeJournal& MLocProbes() {
    static SMLocProbeJournal journal;
    return journal;
}

MLocProbeScope::MLocProbeScope() : probes(MLocProbes()) { probes = SMLocProbeJournal{}; }
MLocProbeScope::~MLocProbeScope() { probes = SMLocProbeJournal{}; }

MLocWorld::MLocWorld(const MLocOptions& options)
    : MapGame([options](projecttest::MapGameLayout& layout) { LayOutMLoc(layout, options); }) {
    if (options.enterMap) EXPECT_TRUE(Enter("Map"));
}

std::shared_ptr<CHierarchy> MLocWorld::MapFile() const {
    std::shared_ptr<CProject_Hierarchy> node = Node("Map");
    return project && node ? project->GetHierarchyForNode(node.get()) : nullptr;
}

std::shared_ptr<CGameMap> MLocWorld::Map() const { return OnMap<CGameMap>("Map"); }

std::shared_ptr<CGameMapLocation> MLocWorld::Location(const std::string& name) const {
    return OnMap<CGameMapLocation>(name);
}

std::shared_ptr<CGameMapMacroLocation> MLocWorld::Macro(const std::string& name) const {
    return OnMap<CGameMapMacroLocation>(name);
}

std::shared_ptr<CGameSubMap> MLocWorld::SubMap() const { return OnMap<CGameSubMap>("SubMap"); }

std::shared_ptr<CHUD> MLocWorld::Hud() const { return GetActiveHUD(); }

vec2 MLocWorld::PointOn(const CGameMapLocationBase& location) const {
    // The middle of the widget's own rectangle on the screen, whatever its
    // pivot and scale.
    vec2 corners[4];
    const_cast<CGameMapLocationBase&>(location).GetGlobalBounds(corners);
    return vec2{(corners[0].x + corners[3].x) * 0.5f, (corners[0].y + corners[3].y) * 0.5f};
}

::testing::AssertionResult MLocWorld::Visit(const std::string& node) {
    ::testing::AssertionResult there = Enter(node);
    if (!there) return there;
    return Enter("Map");
}

::testing::AssertionResult MLocWorld::RemoveHintSystem() {
    std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
    std::shared_ptr<CHierarchy> owner = hints ? hints->GetOwnerHierarchy() : nullptr;
    if (!owner) return ::testing::AssertionFailure() << "no hint system is loaded";
    owner->DestroyObject(hints->GetObjectSelf());
    hints.reset();
    if (CHintSystem::GetInstance()) return ::testing::AssertionFailure() << "a hint system is still loaded";
    return ::testing::AssertionSuccess();
}

}  // namespace mloctest

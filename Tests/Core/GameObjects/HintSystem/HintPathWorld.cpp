// The hint path tests' game: its places written as a designer lays out
// locations, close-ups, HO rooms and puzzles, and the walk run as the search
// runs it.

#include "Tests/Core/GameObjects/HintSystem/HintPathWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace hptest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHpVisitProbe, zk::CGameObject, 0)

void CHpVisitProbe::FireUseActions() { Journal().push_back(GetName()); }

std::vector<std::string>& CHpVisitProbe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::string NameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string("(none)");
}

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;
using Nodes = std::map<std::string, std::shared_ptr<zk::CProject_Hierarchy>>;

std::string FileOf(const std::string& place) {
    std::string name = place;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + ".morlmap";
}

// A place's file being written: its scene, its zooms by name and the next
// free spot of the switcher row.
struct HpFile {
    FileBuilder& file;
    const Nodes& nodes;
    std::map<std::string, std::shared_ptr<zk::CZoomContent>> zooms;
    float x = 20.0f;
};

// "<owner>Probe", and with a hint "<owner>Lever" whose use shows the hidden
// "<owner>Secret".
void AddProbeAndHint(FileBuilder& file, const zk::HierarchyObjectPtr& parent, const std::string& owner, bool hint) {
    ASSERT_TRUE(AddPlaced<CHpVisitProbe>(file, owner + "Probe", parent, {900, 20}, {40, 40}));
    if (!hint) return;
    auto secret = AddPlaced<zk::CWidget>(file, owner + "Secret", parent, {900, 100}, {40, 40});
    auto lever = AddPlaced<zk::CActiveElement>(file, owner + "Lever", parent, {900, 200}, {60, 60});
    ASSERT_TRUE(secret && lever);
    secret->SetVisible(false);
    auto show = file.Add<zk::CShowAction>("OnUse_Show", lever->GetObjectSelf());
    ASSERT_TRUE(show);
    show->m_Target.push_back(zk::reference_ptr<zk::CWidget>(secret->GetSelf()));
}

template <class T>
std::shared_ptr<T> AddSwitcher(HpFile& at, const HpWay& way, const zk::HierarchyObjectPtr& parent) {
    auto switcher = AddPlaced<T>(at.file, way.name, parent, {at.x, 600.0f}, {100.0f, 80.0f});
    at.x += 110.0f;
    EXPECT_TRUE(switcher) << way.name;
    return switcher;
}

std::shared_ptr<zk::CProject_Hierarchy> NodeOf(const HpFile& at, const HpWay& way) {
    auto found = at.nodes.find(way.to);
    EXPECT_TRUE(found != at.nodes.end()) << way.name << " leads to the unknown place " << way.to;
    return found == at.nodes.end() ? nullptr : found->second;
}

std::shared_ptr<zk::CZoomContent> ZoomOf(const HpFile& at, const HpWay& way) {
    auto found = at.zooms.find(way.to);
    EXPECT_TRUE(found != at.zooms.end()) << way.name << " opens the unknown zoom " << way.to;
    return found == at.zooms.end() ? nullptr : found->second;
}

std::shared_ptr<zk::CGameObject> AddHierarchyWay(HpFile& at, const HpWay& way, const zk::HierarchyObjectPtr& parent) {
    std::shared_ptr<zk::CHierarchySwitcher> switcher;
    switch (way.kind) {
        case HpWayKind::Location:
            switcher = AddSwitcher<zk::CLocationSwitcher>(at, way, parent);
            break;
        case HpWayKind::Back:
            switcher = AddSwitcher<zk::CBackSwitcher>(at, way, parent);
            break;
        case HpWayKind::Plain:
            switcher = AddSwitcher<zk::CHierarchySwitcher>(at, way, parent);
            break;
        case HpWayKind::Minigame:
            switcher = AddSwitcher<zk::CMinigameSwitcher>(at, way, parent);
            break;
        case HpWayKind::Fullscreen:
            switcher = AddSwitcher<zk::CFullscreenZoomSwitcher>(at, way, parent);
            break;
        case HpWayKind::HO: {
            auto ho = AddSwitcher<zk::CHOSwitcher>(at, way, parent);
            if (ho && way.miniHo) ho->m_MiniHoZoom = ZoomOf(at, way);
            switcher = ho;
            break;
        }
        case HpWayKind::Zoom:
            break;
    }
    if (!switcher) return nullptr;
    if (!way.miniHo && !way.to.empty()) switcher->m_Target = NodeOf(at, way);
    // Location switchers are made with the flag set; the layout says.
    if (way.kind == HpWayKind::Location || way.kind == HpWayKind::Back)
        ZarnelTest::SetField(*switcher, "Is On Diary Map", way.onDiaryMap ? "1" : "0");
    return switcher;
}

void AddWays(HpFile& at, const std::vector<HpWay>& ways, const zk::HierarchyObjectPtr& parent) {
    for (const HpWay& way : ways) {
        std::shared_ptr<zk::CGameObject> made;
        if (way.kind == HpWayKind::Zoom) {
            auto zoomSwitcher = AddSwitcher<zk::CZoomSwitcher>(at, way, parent);
            if (zoomSwitcher) zoomSwitcher->m_Target = ZoomOf(at, way);
            made = zoomSwitcher;
        } else {
            made = AddHierarchyWay(at, way, parent);
        }
        if (made && !way.active) made->Deactivate();
    }
}

// The zoom's mini-HO game when an HO switcher names it as its "Mini Ho
// Zoom": a mini-HO scene launching with its zoom makes the switcher active.
void AddMiniHoGame(FileBuilder& file, const HpPlace& place, const std::string& zoom,
                   const std::shared_ptr<zk::CZoomContent>& content) {
    for (const HpWay& way : place.ways) {
        if (way.kind != HpWayKind::HO || !way.miniHo || way.to != zoom) continue;
        auto game = file.Add<zk::CHOInstance>(zoom + "Game", content->GetObjectSelf());
        ASSERT_TRUE(game);
        game->m_MiniHOInstance = true;
        game->m_LaunchOnEnter = true;
        // No start by the HUD's pass.
        ASSERT_TRUE(file.Add<zk::CCondition>("Conditions_Never", game->GetObjectSelf()));
        return;
    }
}

// The composite item of the bar and the zoom it is built in.
void AddBar(FileBuilder& file, HpFile& at, const zk::HierarchyObjectPtr& scene) {
    auto inventory = file.Add<zk::CInventory>("Inventory", scene);
    ASSERT_TRUE(inventory);
    inventory->m_InvUpTimeAfterHint = 4.5f;
    file.Add<zk::CInventorySlot>("Slot1", inventory->GetObjectSelf());
    file.Add<zk::CInventorySlot>("Slot2", inventory->GetObjectSelf());
    auto zoom = AddPlaced<zk::CZoomContent>(file, "VaseZoom", scene, {200, 100}, {600, 400});
    ASSERT_TRUE(zoom);
    zoom->SetVisible(false);
    AddProbeAndHint(file, zoom->GetObjectSelf(), "VaseZoom", true);
    at.zooms["VaseZoom"] = zoom;
    auto vase = file.Add<zk::CItem>("Vase", inventory->GetObjectSelf());
    ASSERT_TRUE(vase);
    vase->m_Type = static_cast<int32_t>(zk::EItemType::Composite);
    vase->m_TargetZoom = zoom;
    // An item made of parts without states would load as a plain one.
    for (const char* state : {"Broken vase", "Glued vase"}) {
        auto made = file.Add<zk::CCompositeItemState>(std::string("Composite Item States_") + state, vase);
        ASSERT_TRUE(made);
        made->m_StateName = state;
    }
}

void WritePlace(const std::string& folder, const HpPlace& place, const Nodes& nodes, bool bar) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, place.name + "Scene");
    ASSERT_TRUE(scene);
    const zk::HierarchyObjectPtr sceneSelf = scene->GetObjectSelf();
    HpFile at{file, nodes, {}};
    AddProbeAndHint(file, sceneSelf, place.name, place.hint);
    if (place.ihos) {
        auto ihos = file.Add<zk::CIHOSInstance>(place.name + "Ihos", sceneSelf);
        ASSERT_TRUE(ihos);
        ihos->m_IHOSEnabled = place.ihosEnabled;
        ihos->m_Finished = place.ihosFinished;
        // It starts by no one's pass but the test's.
        ihos->m_AutoStart = false;
    }
    for (const HpZoom& zoom : place.zooms) {
        auto content = AddPlaced<zk::CZoomContent>(file, zoom.name, sceneSelf, {200, 100}, {600, 400});
        ASSERT_TRUE(content);
        content->SetVisible(false);
        AddProbeAndHint(file, content->GetObjectSelf(), zoom.name, zoom.hint);
        AddMiniHoGame(file, place, zoom.name, content);
        at.zooms[zoom.name] = content;
    }
    if (bar) AddBar(file, at, sceneSelf);
    AddWays(at, place.ways, sceneSelf);
    for (const HpZoom& zoom : place.zooms) AddWays(at, zoom.ways, at.zooms[zoom.name]->GetObjectSelf());
    file.Save(folder, FileOf(place.name));
}

void LayOutPlaces(MapGameLayout& layout, const HpLayout& places) {
    Nodes nodes;
    for (const HpPlace& place : places.places) {
        const std::string file = FileOf(place.name);
        switch (place.node) {
            case HpNodeKind::Location:
                nodes[place.name] = layout.Location(place.name, file);
                break;
            case HpNodeKind::HOGame:
                nodes[place.name] = layout.file.Node<zk::CProject_HOGame>(place.name, file, layout.content);
                break;
            case HpNodeKind::Minigame:
                nodes[place.name] = layout.file.Node<zk::CProject_MiniGame>(place.name, file, layout.content);
                break;
        }
    }
    ASSERT_FALSE(places.places.empty());
    layout.content->m_StartupHierarchy = nodes.at(places.places.front().name);
    for (size_t i = 0; i < places.places.size(); ++i)
        WritePlace(layout.folder, places.places[i], nodes, places.bar && i == 0);
}

// Fake-fire mode on for the scope, as the search has it around the walk;
// off and reset afterwards.
class FakeFireScope {
public:
    FakeFireScope() {
        zk::CActionLogic::SetFakeFireMode(true);
        zk::CActionLogic::ResetFakeFireState();
    }
    ~FakeFireScope() {
        zk::CActionLogic::SetFakeFireMode(false);
        zk::CActionLogic::ResetFakeFireState();
    }
    FakeFireScope(const FakeFireScope&) = delete;
    FakeFireScope& operator=(const FakeFireScope&) = delete;
};

}  // namespace

HpGame::HpGame(const HpLayout& layout) : MapGame([layout](MapGameLayout& made) { LayOutPlaces(made, layout); }) {
    if (!project || layout.places.empty()) return;
    m_Ready = static_cast<bool>(Enter(layout.places.front().name));
}

HpGame::~HpGame() { Close(); }

std::shared_ptr<zk::CHierarchy> HpGame::MapOf(const std::string& place) const {
    std::shared_ptr<zk::CProject_Hierarchy> node = Node(place);
    return node && project ? project->GetHierarchyForNode(node.get()) : nullptr;
}

std::shared_ptr<zk::CHierarchyObject> HpGame::SceneOf(const std::string& place) const {
    std::shared_ptr<zk::CHierarchy> map = MapOf(place);
    zk::CHierarchyObject* root = map ? zk::CHierarchyObject::From(map->GetExistingRoot()) : nullptr;
    return root ? zk::rtti_pointer_cast<zk::CHierarchyObject>(root->GetSelf()) : nullptr;
}

std::shared_ptr<zk::CHierarchyObject> HpGame::Resolve(const std::string& where) const {
    const size_t slash = where.find('/');
    if (slash == std::string::npos) return SceneOf(where);
    return Get<zk::CZoomContent>(where.substr(0, slash), where.substr(slash + 1));
}

HpWalk HpGame::Walk(bool filterMapSwitchers, const std::string& excluded, bool logFound) {
    HpWalk walk;
    std::shared_ptr<zk::CHierarchy> current = Current();
    zk::CHierarchyObject* root = current ? zk::CHierarchyObject::From(current->GetExistingRoot()) : nullptr;
    if (!root) return walk;
    const std::shared_ptr<zk::CHierarchyObject> scene = zk::rtti_pointer_cast<zk::CHierarchyObject>(root->GetSelf());
    const std::shared_ptr<zk::CHierarchyObject> skipped = excluded.empty() ? nullptr : Resolve(excluded);
    zk::CPAHintLogic logic;
    logic.SetLogFoundHints(logFound);
    CHpVisitProbe::Journal().clear();
    zk::TestSupport::LogCapture log;
    {
        FakeFireScope fake;
        walk.found = logic.SearchHintOnLocationSwitchers(scene, filterMapSwitchers, skipped);
    }
    walk.results = logic.GetResults();
    walk.collections = logic.GetSceneCollectionCount();
    walk.visits = CHpVisitProbe::Journal();
    walk.lines = log.Messages('m');
    return walk;
}

bool HpGame::Search(bool followMapSwitchers, bool shuffle, zk::CPAHintLogic::HintList& results) {
    std::shared_ptr<zk::CHierarchy> current = Current();
    zk::CHierarchyObject* root = current ? zk::CHierarchyObject::From(current->GetExistingRoot()) : nullptr;
    if (!root) return false;
    zk::CPAHintLogic logic;
    return logic.SearchHint(zk::rtti_pointer_cast<zk::CHierarchyObject>(root->GetSelf()), followMapSwitchers, results,
                            shuffle, true, nullptr);
}

std::vector<std::string> HpGame::Switchers(const std::string& place, bool filterMapSwitchers, const std::string& zoom) {
    std::shared_ptr<zk::CHierarchyObject> scene = zoom.empty() ? SceneOf(place) : Resolve(place + "/" + zoom);
    std::vector<std::string> names;
    if (!scene) return names;
    zk::CPAHintLogic logic;
    std::vector<std::shared_ptr<zk::CSwitcherHolder>> entries;
    {
        FakeFireScope fake;
        logic.CollectSwitchers(scene, filterMapSwitchers, entries);
    }
    for (const std::shared_ptr<zk::CSwitcherHolder>& entry : entries)
        names.push_back(NameOf(entry->first ? entry->first : entry->second));
    return names;
}

}  // namespace hptest

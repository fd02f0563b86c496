// The hint effects' game: its room map with the hint system, the effect
// templates and the objects hints point at.

#include "Tests/Core/GameObjects/HintSystem/HintEffectsWorld.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/HO/HOItem.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Highlight/HighLight.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Switchers/MinigameSwitcher.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ZoomSetUp.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

namespace hetest {

namespace {

using zk::HierarchyObjectPtr;
using zk::vec2;

const char* const kHeScenarios[] = {"AE",         "Item",     "ItemInv", "HO",   "HOSwitcher",
                                    "MGSwitcher", "Location", "FlyTo",   "Zoom", "Glimmer"};
const char* const kHeFlights[] = {"AE",         "Item",     "ItemInv", "HOItem",    "HOSwitcher",
                                  "MGSwitcher", "Location", "Zoom",    "CloseZoom", "SwitchBack"};
const char* const kHePictures[] = {"fx.png", "location_fx.png", "hall_hint.png", "closeup_hint.png", "spark.png"};

// Each world plays its own effect file: the effect registry keeps a
// description per name for the process.
std::string HeNextSparkleFile() {
    static int worlds = 0;
    return "he_sparkles" + std::to_string(++worlds) + ".zarneleffect";
}

HierarchyObjectPtr HeHandle(zk::CHierarchyObject& object) { return object.GetObjectSelf(); }

template <class T>
std::shared_ptr<T> HePlace(projecttest::FileBuilder& map, const std::string& name, const HierarchyObjectPtr& parent,
                           const vec2& at, const vec2& size) {
    std::shared_ptr<T> made = projecttest::AddPlaced<T>(map, name, parent, at, size);
    EXPECT_TRUE(made) << name;
    return made;
}

// A position track of the scenario moving its panel through the keys
// (time, value).
void HeAddMove(projecttest::FileBuilder& map, zk::CScenario& scenario, zk::CHierarchyObject& panel,
               const std::vector<std::pair<float, vec2>>& keys) {
    auto track = map.Add<zk::CTrack>(scenario.GetName() + "Move", HeHandle(scenario));
    ASSERT_TRUE(track);
    track->SetObject(*panel.GetGuid());
    track->SetProperty("Position", "Transformation");
    int index = 0;
    for (const auto& [time, value] : keys) {
        auto key = map.Add<zk::CKeyVec2>("Key_" + std::to_string(index++), HeHandle(*track));
        ASSERT_TRUE(key);
        key->SetTimeOffset(time);
        key->SetBlendMode(1);
        key->SetPosition(value);
    }
}

template <class T>
void HeAddScenario(projecttest::FileBuilder& map, const HierarchyObjectPtr& parent, const std::string& name,
                   const std::string& texture, float end) {
    auto scenario = map.Add<T>(name, parent);
    ASSERT_TRUE(scenario) << name;
    auto panel = HePlace<zk::CPanel>(map, name + "Fx", HeHandle(*scenario), {0, 0}, {40, 40});
    ASSERT_TRUE(panel);
    panel->SetTextureName(texture);
    HeAddMove(map, *scenario, *panel, {{0.0f, vec2{0, 0}}, {end, vec2{0, 0}}});
}

void HeAddTemplates(projecttest::FileBuilder& map, const HierarchyObjectPtr& scene, const std::string& sparkles) {
    auto templates = map.Add<zk::CHierarchyObject2D>("Templates", scene);
    ASSERT_TRUE(templates);
    const HierarchyObjectPtr in = HeHandle(*templates);
    for (const char* name : kHeScenarios)
        HeAddScenario<zk::CScenarioEx>(map, in, std::string(name) + "Scenario",
                                       std::string(name) == "Location" ? "location_fx.png" : "fx.png", 1.0f);
    HeAddScenario<zk::CScenario>(map, in, "PlainScenario", "fx.png", 1.0f);
    HeAddScenario<zk::CScenarioEx>(map, in, "FlatScenario", "fx.png", 0.0f);
    auto particles = map.Add<zk::CParticleEffect2D>("Sparkles", in);
    ASSERT_TRUE(particles);
    mgkit::SetField(*particles, "Effect File", sparkles);
    for (const char* name : kHeFlights) {
        auto flight = map.Add<zk::CMultiFlight>(std::string(name) + "Flight", in);
        ASSERT_TRUE(flight) << name;
        const std::string flightName = std::string(name) + "Flight";
        if (flightName == "LocationFlight" || flightName == "ZoomFlight") {
            auto icon = HePlace<zk::CPanel>(map, flightName + "Icon", HeHandle(*flight), {0, 0}, {20, 20});
            ASSERT_TRUE(icon);
            icon->SetTextureName("fx.png");
            mgkit::SetReference(*flight, "Reference Icon Panel", *icon);
        }
    }
}

void HeAddSceneObjects(projecttest::FileBuilder& map, const HierarchyObjectPtr& scene) {
    HePlace<zk::CHierarchyObject2D>(map, "HintStart", scene, {50, 700}, {1, 1});
    for (const auto& [name, at] : {std::pair<const char*, vec2>{"Door", {800, 200}}, {"FarDoor", {1800, 1200}}}) {
        auto door = HePlace<zk::CActiveElement>(map, name, scene, at, {100, 100});
        ASSERT_TRUE(door);
        door->m_GPActionHint = "Open the door";
        door->m_SwitcherHint = "Behind the door";
    }
    auto coin = HePlace<zk::CItemObject>(map, "Coin", scene, {300, 300}, {50, 50});
    ASSERT_TRUE(coin);
    coin->m_PickUpHint = "Take the coin";
    coin->m_SwitcherHint = "A coin";
    auto lampObject = HePlace<zk::CItemObject>(map, "LampObject", scene, {200, 500}, {50, 50});
    auto slot = HePlace<zk::CInventorySlot>(map, "Slot", scene, {600, 650}, {64, 64});
    auto lamp = map.Add<zk::CItem>("Lamp", scene);
    auto rope = map.Add<zk::CItem>("Rope", scene);
    ASSERT_TRUE(lampObject && slot && lamp && rope);
    lamp->m_Collectable = false;
    rope->m_Collectable = false;
    mgkit::SetReference(*lamp, "Item Object", *lampObject);
    mgkit::SetReference(*rope, "Owner Slot", *slot);
    auto vase = HePlace<zk::CHOItem>(map, "Vase", scene, {400, 100}, {60, 60});
    ASSERT_TRUE(vase);
    vase->m_HintOffset = vec2{10, 20};
    auto hunt = map.Add<zk::CHOInstance>("Hunt", scene);
    ASSERT_TRUE(hunt);
    hunt->m_HintTextOnSwitcher = "Find the vase";
    auto played = map.Add<zk::CHOInstance>("Played", scene);
    auto replacement = HePlace<CHeHoGame>(map, "Replacement", scene, {100, 100}, {10, 10});
    ASSERT_TRUE(played && replacement);
    mgkit::SetReference(*played, "Ho Minigame", *replacement);
    auto toHall = HePlace<zk::CLocationSwitcher>(map, "ToHall", scene, {0, 300}, {80, 120});
    ASSERT_TRUE(toHall);
    mgkit::SetField(*toHall, "Hint Image", "hall_hint.png");
    mgkit::SetField(*toHall, "Cursor Context Text", "Go to the hall");
    HePlace<zk::CLocationSwitcher>(map, "ToCellar", scene, {0, 500}, {80, 120});
    HePlace<zk::CHOSwitcher>(map, "ToHO", scene, {900, 400}, {80, 80});
    HePlace<zk::CMinigameSwitcher>(map, "ToGame", scene, {900, 550}, {80, 80});
    auto closeup = HePlace<zk::CZoomSwitcher>(map, "Closeup", scene, {500, 400}, {80, 80});
    ASSERT_TRUE(closeup);
    closeup->m_HintImage = "closeup_hint.png";
    HePlace<zk::CBackSwitcher>(map, "Back", scene, {480, 0}, {64, 48});
    auto comment = HePlace<zk::CComment>(map, "Remark", scene, {200, 600}, {400, 80});
    auto label = HePlace<zk::CLabel>(map, "RemarkText", HeHandle(*comment), {0, 0}, {400, 80});
    ASSERT_TRUE(comment && label);
    mgkit::SetReference(*comment, "Comment Text Label", *label);
}

// The effects' settings as a designer sets them on the hint system: every
// scenario field on its template, the floating effect, its speed and time.
void HeSetEffectFields(projecttest::FileBuilder& map, zk::CHintSystem& hints, bool floating) {
    const std::pair<const char*, const char*> scenarios[] = {
        {"HO hint scenario", "HOScenario"},
        {"Item hint scenario", "ItemScenario"},
        {"Item in Inv hint scenario", "ItemInvScenario"},
        {"AE hint scenario", "AEScenario"},
        {"HO switcher hint scenario", "HOSwitcherScenario"},
        {"MG switcher hint scenario", "MGSwitcherScenario"},
        {"Location switcher hint scenario", "LocationScenario"},
        {"Fly to Location switcher scenario", "FlyToScenario"},
        {"Zoom switcher hint scenario", "ZoomScenario"},
        {"Glimmering scenario", "GlimmerScenario"},
    };
    for (const auto& [field, name] : scenarios) {
        auto object = projecttest::HeldAs<zk::CHierarchyObject>(projecttest::FindNamed(map.Get(), name));
        ASSERT_TRUE(object) << name;
        EXPECT_TRUE(mgkit::SetReference(hints, field, *object)) << field;
    }
    EXPECT_TRUE(mgkit::SetField(hints, "Floating Hint Effect", floating ? "1" : "0"));
    EXPECT_TRUE(mgkit::SetField(hints, "Floating Hint Effect Speed", std::to_string(kHeSpeed)));
    EXPECT_TRUE(mgkit::SetField(hints, "Floating Hint Effect Min Time", std::to_string(kHeMinTime)));
}

// The minigame, the item-v2 entries and the hook.
void HeAddPlayers(projecttest::FileBuilder& map, const HierarchyObjectPtr& scene) {
    auto puzzle = mgkit::AddTestMinigame(scene, "Puzzle", 2, {112, 184});
    ASSERT_TRUE(puzzle);
    mgkit::AddRecordActions(*puzzle, {"OnShowHint"});
    auto gem = map.Add<zk::CItemV2Instance>("Gem", scene);
    auto widget = HePlace<zk::CItemV2Widget>(map, "GemWidget", scene, {650, 300}, {50, 50});
    auto owner = HePlace<CHeOwner>(map, "GemOwner", scene, {650, 300}, {50, 50});
    ASSERT_TRUE(gem && widget && owner && map.Add<zk::CItemV2Instance>("Pebble", scene));
    mgkit::SetReference(*gem, "Widget", *widget);
    mgkit::SetReference(*gem, "Item Owner", *owner);
    ASSERT_TRUE(map.Add<CHeHook>("Hook", scene));
    HePlace<CHeProbe>(map, "Probe", scene, {1800, 200}, {40, 40});
    HePlace<CHeProbe>(map, "LostProbe", map.Root(), {100, 100}, {40, 40});
}

void HeAddZoom(projecttest::FileBuilder& map, const HierarchyObjectPtr& scene) {
    auto lens = HePlace<zk::CZoomContent>(map, "Lens", scene, {0, 0}, {1024, 768});
    auto zooms = map.Add<zk::CZoomScene>("Zooms", scene);
    ASSERT_TRUE(lens && zooms);
    lens->SetVisible(false);
    zooms->m_ZoomSceneMigratedFlag = true;
}

void HeAddSideScene(projecttest::FileBuilder& map) {
    auto side = projecttest::AddShownScene(map, "SideScene");
    ASSERT_TRUE(side);
    auto slot = HePlace<zk::CInventorySlot>(map, "SideSlot", HeHandle(*side), {300, 650}, {64, 64});
    auto knot = map.Add<zk::CItem>("Knot", HeHandle(*side));
    ASSERT_TRUE(slot && knot);
    knot->m_Collectable = false;
    mgkit::SetReference(*knot, "Owner Slot", *slot);
}

// The zone of 2048 x 1536 with a maximum zoom of 2; the view on the
// screen's part of it.
void HeWidenZone(zk::CBaseScene2D& scene) {
    mgkit::SetField(scene, "Zooming options.Max zoom", "1");
    mgkit::SetField(scene, "Zooming options.Max zoom factor", "2");
    scene.SetTemporaryZoomingRect(zk::SViewRect{0, 0, 2048, 1536}, 0.0f, false);
    scene.ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
}

mgkit::WorldOptions HeKitOptions(const std::string& sparkles, bool hud) {
    mgkit::WorldOptions options;
    options.hud = hud;
    // The pictures and the effect file go into the game folder with the maps.
    options.layout = [sparkles](projecttest::MapGameLayout& layout) {
        for (const char* picture : kHePictures)
            ZarnelTest::WriteFileBytes(layout.folder + "/" + picture, ZarnelTest::SolidPng(4, 4, 0xFF808080u));
        ZarnelTest::WriteFileBytes(layout.folder + "/" + sparkles, fxtest::SteadyEffectFile("spark.png", 60.0f, 0.5f));
    };
    return options;
}

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CHeHook, zk::CHintLogicObjectHook, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHeOwner, zk::CItemV2Owner, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHeProbe, zk::CPanel, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CHeHoGame, zk::CHoMinigameBase, 0)

void CHeHoGame::ShowHintEffect() { mgkit::Journal::Write("hogame", "hint", GetName()); }

void CHeProbe::OnContentChanged() { mgkit::Journal::Write("probe", "content-changed", GetName()); }

bool CHeHook::ShowItemHint(const std::shared_ptr<zk::CItem>& item) {
    mgkit::Journal::Write("hook", "item", item ? item->GetName() : "-");
    return true;
}

bool CHeHook::ShowItemV2Hint(const zk::HierarchyObjectPtr& entry) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(entry);
    mgkit::Journal::Write("hook", "item-v2", held ? held->GetName() : "-");
    return true;
}

bool CHeHook::ShowUseHint() {
    mgkit::Journal::Write("hook", "use", GetName());
    return true;
}

void CHeOwner::OnItemHinted(const std::shared_ptr<zk::CItemV2Instance>& item) {
    mgkit::Journal::Write("owner", "hinted", item ? item->GetName() : "-");
}

HeWorld::HeWorld(const HeOptions& options)
    : m_SparkleFile(HeNextSparkleFile()), m_Options(options), kit(HeKitOptions(m_SparkleFile, options.hud)) {
    LayOut();
}

HeWorld::~HeWorld() { hints.reset(); }

void HeWorld::LayOut() {
    projecttest::FileBuilder& map = kit.RoomFile();
    auto hintSystem = map.Add<zk::CHintSystem>("HintSystem");
    ASSERT_TRUE(hintSystem);
    HeAddTemplates(map, kit.RoomScene(), m_SparkleFile);
    HeSetEffectFields(map, *hintSystem, m_Options.floating);
    HeAddSceneObjects(map, kit.RoomScene());
    HeAddPlayers(map, kit.RoomScene());
    if (m_Options.gamepad) ASSERT_TRUE(map.Add<zk::CProject_GamepadInput>("Pad"));
    if (m_Options.zoom) HeAddZoom(map, kit.RoomScene());
    HeAddSideScene(map);
}

::testing::AssertionResult HeWorld::Start(bool withFlights) {
    if (::testing::AssertionResult started = kit.Start(); !started) return started;
    // The particle clones find their effect through the root's manager.
    if (zk::CMorl* root = zk::CMorl::Instance()) root->GetEffectManager();
    hints = kit.Find<zk::CHintSystem>("HintSystem");
    if (!hints) return ::testing::AssertionFailure() << "no hint system in the room";
    for (const auto& scene : {Room(), Side()}) {
        if (!scene) return ::testing::AssertionFailure() << "a scene is missing";
        HeWidenZone(*scene);
    }
    // The settings came from the file, through the hint system's fields.
    if (!Effects().m_AEHintScenario.lock() || Effects().m_FloatingHintEffect != m_Options.floating)
        return ::testing::AssertionFailure() << "the effects' fields were not loaded";
    UseFlights(withFlights);
    hints->m_HintStartMarker = kit.Find<zk::CHierarchyObject2D>("HintStart");
    // The highlight's request is the process's: an earlier game's is dropped.
    vec2 stale;
    TakeHighlightTarget(stale);
    return ::testing::AssertionSuccess();
}

void HeWorld::UseFlights(bool on) {
    zk::CHintEffects& effects = Effects();
    auto flight = [this, on](const std::string& name) {
        return on ? zk::reference_ptr<zk::CMultiFlight>(kit.Find<zk::CMultiFlight>(name + "Flight"))
                  : zk::reference_ptr<zk::CMultiFlight>();
    };
    effects.m_AEFlight = flight("AE");
    effects.m_ItemFlight = flight("Item");
    effects.m_ItemInInventoryFlight = flight("ItemInv");
    effects.m_HOItemFlight = flight("HOItem");
    effects.m_HOSwitcherFlight = flight("HOSwitcher");
    effects.m_MGSwitcherFlight = flight("MGSwitcher");
    effects.m_LocationSwitcherFlight = flight("Location");
    effects.m_ZoomSwitcherFlight = flight("Zoom");
    effects.m_CloseZoomScenario = flight("CloseZoom");
    effects.m_SwitchBackScenario = flight("SwitchBack");
}

::testing::AssertionResult HeWorld::OpenLens() {
    std::shared_ptr<zk::CZoomScene> zooms = Get<zk::CZoomScene>("Zooms");
    std::shared_ptr<zk::CHierarchyObject> lens = Object("Lens");
    if (!zooms || !lens) return ::testing::AssertionFailure() << "no zoom in this world";
    if (!zktest::ReadyZoomScene(zooms)) return ::testing::AssertionFailure() << "the zoom scene was not readied";
    // The frame's close button, as a designer puts it into the template.
    auto frame = mgkit::As<zk::CHierarchyObject>(projecttest::FindNamed(zooms->GetOwnerHierarchy(), "Zoom_Template"));
    if (!frame) return ::testing::AssertionFailure() << "no zoom template";
    auto close = mgkit::As<zk::CHierarchyObject2D>(frame->CreateChild("CZoomCloseButton", "LensClose"));
    if (!close) return ::testing::AssertionFailure() << "no close button";
    close->SetPosition(vec2{900, 40});
    close->SetWidth(60);
    close->SetHeight(60);
    zktest::OpenZoomAtOnce(zooms, lens->GetObjectSelf());
    kit.Frame();
    if (!zk::CZoomScene::GetOpenedZoomContent()) return ::testing::AssertionFailure() << "the zoom did not open";
    return ::testing::AssertionSuccess();
}

std::shared_ptr<zk::CHierarchyObject> HeWorld::Object(const std::string& name) const {
    return kit.Find<zk::CHierarchyObject>(name);
}

std::shared_ptr<zk::CBaseScene2D> HeWorld::Room() const { return kit.Find<zk::CBaseScene2D>("RoomScene"); }
std::shared_ptr<zk::CBaseScene2D> HeWorld::Side() const { return kit.Find<zk::CBaseScene2D>("SideScene"); }

vec2 HeWorld::At(const std::string& name) const {
    std::shared_ptr<zk::CHierarchyObject2D> object = kit.Find<zk::CHierarchyObject2D>(name);
    EXPECT_TRUE(object) << name;
    return object ? object->GetPositionAbsolute() : vec2{};
}

std::shared_ptr<zk::CHierarchyObject> HeWorld::TempParent() const {
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    zk::CHierarchyObject* host = hud ? zk::CHierarchyObject::From(hud->GetParent()) : nullptr;
    if (!host) host = hud.get();
    return host ? mgkit::As<zk::CHierarchyObject>(host->FindChild(zk::CHintEffects::kTempObjectsParentName)) : nullptr;
}

std::vector<std::shared_ptr<zk::CScenario>> HeWorld::Clones() const {
    std::shared_ptr<zk::CHierarchyObject> parent = TempParent();
    return parent ? projecttest::ChildrenAs<zk::CScenario>(*parent) : std::vector<std::shared_ptr<zk::CScenario>>{};
}

std::vector<std::shared_ptr<zk::CScenario>> HeWorld::ClonesOf(const std::string& templateName) const {
    std::vector<std::shared_ptr<zk::CScenario>> found;
    // The hierarchy numbers clones that share a parent: "<name>_1", ...
    for (const std::shared_ptr<zk::CScenario>& clone : Clones()) {
        const std::string& name = clone->GetName();
        const bool numbered = name.size() > templateName.size() + 1 && name.rfind(templateName + "_", 0) == 0 &&
                              name.find_first_not_of("0123456789", templateName.size() + 1) == std::string::npos;
        if (name == templateName || numbered) found.push_back(clone);
    }
    return found;
}

std::vector<std::shared_ptr<zk::CMultiFlight>> HeWorld::Flights() const {
    std::vector<std::shared_ptr<zk::CMultiFlight>> flights;
    for (const std::shared_ptr<zk::CHierarchyObject>& holder :
         {std::shared_ptr<zk::CHierarchyObject>(Room()), TempParent()})
        if (holder)
            for (const std::shared_ptr<zk::CMultiFlight>& flight : projecttest::ChildrenAs<zk::CMultiFlight>(*holder))
                flights.push_back(flight);
    return flights;
}

std::string HeWorld::CommentText() const {
    std::shared_ptr<zk::CComment> comment = kit.Find<zk::CComment>("Remark");
    if (!comment || !comment->IsShown() || !comment->GetTextLabel()) return "(none)";
    return comment->GetTextLabel()->GetCaption();
}

bool HeWorld::TakeHighlightTarget(vec2& point) { return zk::CHighLight::TakePendingFlashlightPoint(point); }

void HeWorld::Show(const std::shared_ptr<zk::SHintData>& record) {
    Show(std::vector<std::shared_ptr<zk::SHintData>>{record});
}

void HeWorld::Show(const std::vector<std::shared_ptr<zk::SHintData>>& records) {
    Effects().ShowFoundHint(records, StartMarker());
}

std::shared_ptr<zk::SHintData> HeWorld::Record(int kind) { return std::make_shared<zk::SHintData>(kind); }

vec2 FirstKey(zk::CScenario& clone) {
    vec2 value{-1, -1};
    if (std::shared_ptr<zk::CTrack> track = clone.GetTrack(0)) track->GetKeyVec2(0, value);
    return value;
}

vec2 LastKey(zk::CScenario& clone) {
    vec2 value{-1, -1};
    if (std::shared_ptr<zk::CTrack> track = clone.GetTrack(0)) track->GetKeyVec2(track->GetKeyCount() - 1, value);
    return value;
}

float KeyTime(zk::CScenario& clone, int key) {
    float time = -1.0f;
    if (std::shared_ptr<zk::CTrack> track = clone.GetTrack(0)) track->GetKeyTime(key, time);
    return time;
}

}  // namespace hetest

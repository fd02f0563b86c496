// The HO game of the flow tests: its maps, written by the engine's writer,
// and the journal that hears the game play.

#include "Tests/Core/GameObjects/HOGame/HOFlowWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/Core/GameObjects/HOGame/HOFlowProbe.h"
#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/AchievementEar.h"
#include "Tests/Support/Game/TriggerEar.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/EventReporter.h"
#include "Core/Source/GameObjects/Conditions/IsActiveCondition.h"
#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGame.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOManager.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

namespace projecttest {
namespace {

// The words the items are named by.
const char* const kHOFlowItemNames[6] = {"KEY", "CUP", "LAMP", "FAN", "BOOT", "COMB"};

int32_t g_hoFlowTick = 0;

int32_t HOFlowTick() { return g_hoFlowTick; }

// An instance's achievement event, as "<instance> <event>[/<attribute>]"
// (category "HiddenObject" is checked: anything else is written whole);
// empty for an event of anything but an instance.
std::string HOFlowAchievementLine(const zk::SAchievementEventInfo& info) {
    auto instance = zk::rtti_pointer_cast<zk::CHOGameInstance>(info.sender);
    if (!instance) return std::string();
    std::string line = instance->GetName() + " " + AchievementEventName(info.event);
    if (const std::string attribute = AchievementAttributeName(info.attribute); !attribute.empty())
        line += "/" + attribute;
    if (info.category != zk::EAchievementCategory::HiddenObject) line += " category " + std::to_string(info.category);
    if (info.object) line += " about another object";
    return line;
}

// The HO reports of the event reporter, by the instance's path.
class CHOFlowReporter : public zk::CEventReporter {
public:
    explicit CHOFlowReporter(std::shared_ptr<HOFlowLines> lines) : m_Lines(std::move(lines)) {}
    void ReportStartHO(const std::string& path) override { m_Lines->push_back("startho " + path); }
    void ReportFinishHO(const std::string& path, int32_t time) override {
        m_Lines->push_back("finishho " + path + " " + std::to_string(time));
    }
    void ReportHOMinigameUsed(const std::string& path, int32_t used) override {
        m_Lines->push_back("hominigameused " + path + (used ? " true" : " false"));
    }

private:
    std::shared_ptr<HOFlowLines> m_Lines;
};

struct SHOFlowReporterSwap {
    explicit SHOFlowReporterSwap(std::shared_ptr<HOFlowLines> lines)
        : previous(zk::GetEventReporter()), reporter(std::make_shared<CHOFlowReporter>(std::move(lines))) {
        zk::SetEventReporter(reporter);
    }
    ~SHOFlowReporterSwap() { zk::SetEventReporter(previous); }
    std::shared_ptr<zk::IEventReporter> previous;
    std::shared_ptr<CHOFlowReporter> reporter;
};

// An action of the object's event that calls the ear "<object>:<event>".
void HOFlowHear(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& event) {
    auto ear = map.Add<CTriggerEar>(object->GetName() + ":" + event, scene);
    AddCallAction(map, event + "_Hear", object->GetObjectSelf(), *ear, "Heard");
}

std::shared_ptr<zk::CHOGameInstance> AddHOFlowInstance(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                                       const std::string& name, const zk::HierarchyObjectPtr& parent,
                                                       const std::shared_ptr<zk::CHOGame>& game,
                                                       const std::vector<std::shared_ptr<zk::CHOGameItem>>& items,
                                                       const HOFlowOptions& options,
                                                       const std::shared_ptr<zk::CPanel>& gate) {
    auto instance = AddHOInstance(map, name, parent, options.autostart);
    instance->AssignItems(game, items);
    auto condition = map.Add<zk::CIsActiveCondition>("Conditions_Gate", instance->GetObjectSelf());
    ZarnelTest::SetField(*condition, "Target", zk::MORL_GUID::ToString(*gate->GetGuid()));
    for (const char* event : {"OnStart", "OnEnd"}) HOFlowHear(map, scene, instance, event);
    return instance;
}

void WriteHOFlowHud(MapGameLayout& layout, const HOFlowOptions& options) {
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder hud;
    auto scene = hud.Add<zk::CNonWideScene2D>("HUDScene");
    hud.Add<zk::CHUD>("Hud", scene);
    if (options.manager) {
        auto manager = hud.Add<zk::CHOManager>("Manager", scene);
        auto looks = hud.Add<zk::CHOMechanics>("Looks", manager->GetObjectSelf());
        auto label = hud.Add<zk::CLabel>("LookLabel", scene);
        label->SetFont("DejaVuSans");
        looks->m_ActiveAppearance.Presentation = zk::SHOAppearance::kLabel;
        looks->m_ActiveAppearance.LabelTemplate = label;
        looks->m_InactiveAppearance.Presentation = zk::SHOAppearance::kIcon;
        looks->m_InactiveAppearance.LabelTemplate = label;
        looks->m_InactiveAppearance.MultipleSeparator = "|";
        looks->m_FoundAppearance.Presentation = zk::SHOAppearance::kShadow;
    }
    hud.Save(layout.folder, "hud.morlmap");
}

void WriteHOFlowHall(MapGameLayout& layout, const HOFlowOptions& options) {
    FileBuilder hall;
    auto scene = AddShownScene(hall, "HallScene");
    auto list = AddPlaced<zk::CHOList>(hall, "List", scene, {0, 668}, {1024, 100});
    for (const char* event : {"OnGameActivated", "OnGameDeactivated"}) {
        HOFlowHear(hall, scene, list, event);
        // Designer's children of a list are templates: a fill keeps them.
        FindAs<zk::CHierarchyObject>(hall.Get(), std::string(event) + "_Hear")->SetTemplateFlag(true);
    }
    auto back = hall.Add<zk::CBackSwitcher>("Back", scene);
    auto rules = hall.Add<zk::CHOMechanics>("Rules", scene);
    if (options.defaultList) rules->m_DefaultHOList = list;
    if (options.backSwitcher) rules->m_BackSwitcher = back;
    auto backdrop = AddPlaced<zk::CHOBackground>(hall, "Backdrop", scene, {0, 0}, {1024, 668});
    std::vector<std::shared_ptr<zk::CHOGameItem>> items;
    for (int i = 0; i < 6; ++i) {
        auto item = AddHOItem(hall, "Item" + std::to_string(i), backdrop->GetObjectSelf(),
                              {100.0f + 150.0f * static_cast<float>(i), 300.0f}, {80, 80}, kHOFlowItemNames[i]);
        for (const char* event : {"OnAddedToGame", "OnFound"}) HOFlowHear(hall, scene, item, event);
        items.push_back(item);
    }
    auto gate = hall.Add<zk::CPanel>("Gate", scene);
    gate->SetNoInput(!options.gateOpen);
    auto game = AddHOGame(hall, "Game", scene, rules, {backdrop}, options.customList ? list : nullptr);
    game->m_ListLayoutRows = 1;
    game->m_ListLayoutCols = 3;
    game->m_ListLayoutItPerInst = 2;
    for (const char* event : {"OnStart", "OnEnd"}) HOFlowHear(hall, scene, game, event);
    AddHOFlowInstance(hall, scene, "A", game->GetObjectSelf(), game, {items[0], items[1]}, options, gate);
    AddHOFlowInstance(hall, scene, "B", game->GetObjectSelf(), game, {items[2], items[3]}, options, gate);
    auto later = hall.Add<zk::CHierarchyObject>("Later", game->GetObjectSelf());
    AddHOFlowInstance(hall, scene, "C", later->GetObjectSelf(), game, {items[4], items[5]}, options, gate);
    hall.Add<CHOFlowProbe>("Probe", scene);
    hall.Save(layout.folder, "hall.morlmap");
}

MapGame::Layout HOFlowLayout(const HOFlowOptions& options) {
    return [options](MapGameLayout& layout) {
        ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
        if (options.extras) layout.content->m_GameContentType = zk::CProject_GameContent::kKindExtras;
        layout.content->m_StartupHierarchy = layout.Location("Lobby", "lobby.morlmap");
        layout.Location("Hall", "hall.morlmap");
        FileBuilder lobby;
        lobby.Add<zk::CNonWideScene2D>("LobbyScene");
        lobby.Save(layout.folder, "lobby.morlmap");
        WriteHOFlowHall(layout, options);
        WriteHOFlowHud(layout, options);
    };
}

}  // namespace

// --- Journal ---

HOFlowJournal::HOFlowJournal()
    : m_Lines(std::make_shared<HOFlowLines>()),
      m_Triggers(std::make_unique<TriggerLog>(m_Lines)),
      m_Reporter(std::make_shared<SHOFlowReporterSwap>(m_Lines)),
      m_Achievements(std::make_unique<AchievementEar>(
          "HO flow test ear", [lines = m_Lines](const zk::SAchievementEventInfo& info) {
              if (std::string line = HOFlowAchievementLine(info); !line.empty()) lines->push_back(line);
          })) {}

HOFlowJournal::~HOFlowJournal() {
    m_Achievements.reset();
    m_Reporter.reset();
    m_Triggers.reset();
}

void HOFlowJournal::HearMap(const std::shared_ptr<zk::CHierarchy>& map) {
    if (!map) return;
    std::shared_ptr<zk::IHierarchyObjectCollection> ears = map->GetObjectsOfClass(CTriggerEar::GetStaticTypeInfo());
    for (int i = 0; ears && i < ears->GetCount(); ++i)
        if (auto ear = HeldAs<CTriggerEar>(ears->GetObject(i))) {
            ear->heardAs = ear->GetName();
            ear->journal = m_Lines;
        }
}

bool HOFlowJournal::HearTriggers(const std::shared_ptr<zk::CHierarchyObject>& source,
                                 const std::vector<std::string>& triggers) {
    return m_Triggers->Listen(source, triggers);
}

// --- Game ---

HOFlowGame::HOFlowGame(const HOFlowOptions& options) : MapGame(HOFlowLayout(options)) {
    if (world.input)
        world.input->SetLowLevelInputSource(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768}));
}

HOFlowGame::~HOFlowGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

std::shared_ptr<zk::CHierarchy> HOFlowGame::Hall() const {
    std::shared_ptr<zk::CProject_Hierarchy> node = Node("Hall");
    return project && node ? project->GetHierarchyForNode(node.get()) : nullptr;
}

std::shared_ptr<zk::CHierarchyObject> HOFlowGame::HallObject(const std::string& name) const {
    return FindAs<zk::CHierarchyObject>(Hall(), name);
}

std::shared_ptr<zk::CHOGame> HOFlowGame::Game() const { return FindAs<zk::CHOGame>(Hall(), "Game"); }

std::shared_ptr<zk::CHOGameInstance> HOFlowGame::Instance(const std::string& name) const {
    return FindAs<zk::CHOGameInstance>(Hall(), name);
}

std::shared_ptr<zk::CHOGameItem> HOFlowGame::Item(int index) const {
    return FindAs<zk::CHOGameItem>(Hall(), "Item" + std::to_string(index));
}

std::shared_ptr<zk::CHOList> HOFlowGame::List() const { return FindAs<zk::CHOList>(Hall(), "List"); }

std::shared_ptr<zk::CHOManager> HOFlowGame::Manager() const {
    // The HUD's objects go along with the player from map to map.
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    return FindAs<zk::CHOManager>(hud ? hud->GetOwnerHierarchy() : Current(), "Manager");
}

HOFlowLines HOFlowGame::InstanceNames() const {
    std::shared_ptr<zk::CHOGame> game = Game();
    return game ? HONames(game->CollectInstances()) : HOFlowLines{};
}

int HOFlowGame::ListEntries() const {
    std::shared_ptr<zk::CHOList> list = List();
    int entries = 0;
    for (uint32_t i = 0; list && i < list->GetChildCount(); ++i)
        if (zk::HierarchyObjectPtr child = list->GetChild(i); child && child->GetName().rfind("listitem_", 0) == 0)
            ++entries;
    return entries;
}

void HOFlowGame::SetGate(bool open) {
    if (auto gate = FindAs<zk::CPanel>(Hall(), "Gate")) gate->SetNoInput(!open);
}

// --- Clock and cheats ---

HOFlowClock::HOFlowClock(int32_t start) {
    g_hoFlowTick = start;
    zk::CHOGameInstance::SetTickSource(&HOFlowTick);
}

HOFlowClock::~HOFlowClock() { zk::CHOGameInstance::SetTickSource(nullptr); }

void HOFlowClock::Advance(int32_t milliseconds) { g_hoFlowTick += milliseconds; }

void HOFlowClock::Set(int32_t tick) { g_hoFlowTick = tick; }

HOFlowCheats::HOFlowCheats(bool enabled) { zk::SetCheatsEnabled(enabled); }

HOFlowCheats::~HOFlowCheats() { zk::SetCheatsEnabled(false); }

}  // namespace projecttest

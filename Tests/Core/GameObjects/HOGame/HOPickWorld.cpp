// The played HO game of the picking and punishment tests, and the ear that
// hears the achievement events the HO games send.

#include "Tests/Core/GameObjects/HOGame/HOPickWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/Core/GameObjects/HOGame/HOGameMapParts.h"
#include "Tests/Core/GameObjects/HOGame/HOPickClasses.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/AchievementEar.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOGameItem.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOListItem.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/GameObjects/HOGame/HOPunishSettings.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/Objects/Flight.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <cmath>
#include <set>

namespace projecttest {
namespace {

// An achievement event an HO game sent, as
// "<event>/<attribute>/<category>/<related object>"; empty for any other
// sender.
std::string HOPickAchievementLine(const zk::SAchievementEventInfo& info) {
    if (!zk::rtti_pointer_cast<zk::CHOGame>(info.sender)) return std::string();
    zk::CHierarchyObject* about = zk::CHierarchyObject::From(zk::rtti_pointer_cast<zk::CHierarchyObject>(info.object));
    return std::to_string(info.event) + "/" + std::to_string(info.attribute) + "/" + std::to_string(info.category) +
           "/" + (about ? about->GetName() : std::string("-"));
}

// A widget placed at the point with the size, taking input.
template <class T>
std::shared_ptr<T> HOPickPlaced(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                zk::vec2 at, zk::vec2 size) {
    auto made = AddPlaced<T>(map, name, parent, at, size);
    ZarnelTest::SetField(*made, "No Input", "0");
    return made;
}

// "<event>_Call" under the owner, calling the ear's "Note".
void HOPickCall(FileBuilder& map, const zk::HierarchyObjectPtr& owner, const std::string& event,
                const std::shared_ptr<CHOPickEar>& ear) {
    AddCallAction(map, event + "_Call", owner, *ear, "Note");
}

// An animation template ending with its own 0.2 s scenario.
void HOPickAnimation(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent) {
    auto animation = map.Add<zk::CAnimationTemplate>(name, parent);
    auto scenario = map.Add<zk::CScenario>("Run", animation);
    ZarnelTest::SetField(*scenario, "Force scenario time", "true");
    ZarnelTest::SetField(*scenario, "Forced scenario time", "0.2");
    ZarnelTest::SetField(*animation, "Scenario", zk::MORL_GUID::ToString(*scenario->GetGuid()));
    auto flight = map.Add<zk::CFlight>("Fly", animation);
    ZarnelTest::SetField(*animation, "End flight", zk::MORL_GUID::ToString(*flight->GetGuid()));
}

void HOPickLevel(const std::string& folder) {
    FileBuilder map;
    auto scene = AddShownScene(map, "Level1Scene");
    auto background = HOPickPlaced<zk::CHOBackground>(map, "Background", scene, {0, 0}, {600, 600});
    // A map built already: no overlaps to look for.
    ZarnelTest::SetField(*background, "Exclusion map", "0");
    for (const auto& [name, at] : {std::pair{"Cup", zk::vec2{100, 100}}, std::pair{"Key", zk::vec2{300, 100}},
                                   std::pair{"Ring", zk::vec2{100, 300}}}) {
        auto item = HOPickPlaced<zk::CHOGameItem>(map, name, background, at, {80, 80});
        item->m_Name = name;
    }
    HOPickPlaced<zk::CActiveElement>(map, "Door", background, {300, 300}, {80, 80});
    HOPickPlaced<zk::CPanel>(map, "Outside", scene, {700, 0}, {300, 600});
    map.Add<zk::CBackSwitcher>("Back", scene);
    auto list = HOPickPlaced<zk::CHOList>(map, "List", scene, {0, 650}, {600, 100});
    for (const char* entry : {"EntryCup", "EntryKey", "EntryRing"}) map.Add<zk::CHOListItem>(entry, list);
    list->m_CountLabel = map.Add<zk::CLabel>("Counter", scene);
    auto punish = map.Add<zk::CHOPunishSettings>("Punish", scene);
    auto ear = map.Add<CHOPickEar>("Ear", scene);
    auto mechanics = map.Add<zk::CHOMechanics>("Mechanics", scene);
    mechanics->m_PunishSettings = punish;
    mechanics->m_DefaultHOList = list;
    HOPickCall(map, mechanics, "OnPunish", ear);
    HOPickCall(map, mechanics, "OnPunishEnd", ear);
    HOPickAnimation(map, "PickAnim", scene);
    HOPickAnimation(map, "CustomAnim", scene);
    auto game = AddHOGame<CHOPickGame>(map, "Game", scene, mechanics, {background});
    for (const char* instance : {"Stage", "Stage2"}) AddHOInstance(map, instance, game, false);
    for (const char* event : {"OnItemFound", "OnPunish", "OnPunishEnd"}) HOPickCall(map, game, event, ear);
    auto other = AddHOGame(map, "OtherGame", scene, mechanics, {background});
    AddHOInstance(map, "OtherStage", other, false);
    map.Save(folder, "level1.morlmap");
}

void LayOutHOPick(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
    layout.file.Add<zk::CProject_TapSettings>("Taps");
    layout.content->m_StartupHierarchy =
        layout.file.Node<zk::CProject_HOGame>("Level1", "level1.morlmap", layout.content);

    FileBuilder templates;
    auto indicator = templates.Add<zk::CTapIndicator>("TapIndicator");
    // Never played: the copies stay until the test has counted them.
    indicator->m_EndEventSource = templates.Add<zk::CScenario>("Hold", indicator);
    templates.Save(layout.folder, "templates.morlmap");
    HOPickLevel(layout.folder);
}

}  // namespace

HOPickPlay::HOPickPlay() : MapGame(LayOutHOPick) {
    HOPickJournal().clear();
    m_AchievementEar =
        std::make_unique<AchievementEar>("HO picking test ear", [this](const zk::SAchievementEventInfo& info) {
            if (std::string line = HOPickAchievementLine(info); !line.empty()) m_Achievements.push_back(line);
        });
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    entered = Enter("Level1");
    std::shared_ptr<CHOPickGame> game = Game();
    std::shared_ptr<zk::CHOGameInstance> stage = Stage();
    std::shared_ptr<CHOPickEar> ear = In<CHOPickEar>("Ear");
    if (!entered || !game || !stage || !List() || !ear) {
        entered = false;
        return;
    }
    // The running instance as the game's start leaves it: the items assigned
    // and each on its list entry.
    stage->AssignItems(game, {Item("Cup"), Item("Key"), Item("Ring")});
    game->m_CurrentInstance = stage;
    game->m_CurrentList = List();
    for (const char* name : {"Cup", "Key", "Ring"}) {
        std::shared_ptr<zk::CHOListItem> entry = Entry(std::string("Entry") + name);
        entry->AddItem(Item(name));
        Item(name)->SetListItem(entry);
    }
    std::shared_ptr<zk::CWidgetsInputManager> input = world.input->GetWidgetsInputManager();
    input->RemoveInputListener(game);
    input->AddInputListener(game, std::set<int>{zk::EGestureType::Tap});
    for (const char* trigger : {"ItemFound", "ItemActivated", "ItemDeactivated"})
        game->ConnectTriggerTo(std::string("On") + trigger, ear, std::string("Heard") + trigger);
    HOPickJournal().clear();
    m_Achievements.clear();
}

HOPickPlay::~HOPickPlay() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
    m_AchievementEar.reset();
}

std::shared_ptr<CHOPickGame> HOPickPlay::Game() const { return In<CHOPickGame>("Game"); }
std::shared_ptr<zk::CHOGameItem> HOPickPlay::Item(const std::string& name) const { return In<zk::CHOGameItem>(name); }
std::shared_ptr<zk::CHOListItem> HOPickPlay::Entry(const std::string& name) const { return In<zk::CHOListItem>(name); }
std::shared_ptr<zk::CHOGameInstance> HOPickPlay::Stage() const { return In<zk::CHOGameInstance>("Stage"); }
std::shared_ptr<zk::CHOList> HOPickPlay::List() const { return In<zk::CHOList>("List"); }
std::shared_ptr<zk::CHOMechanics> HOPickPlay::Mechanics() const { return In<zk::CHOMechanics>("Mechanics"); }
std::shared_ptr<zk::CHOPunishSettings> HOPickPlay::Punish() const { return In<zk::CHOPunishSettings>("Punish"); }
std::shared_ptr<zk::CProject_TapSettings> HOPickPlay::Taps() const { return project->GetTapSettings(); }

void HOPickPlay::PickAsTheItemDoes(const std::string& name, bool automatic) {
    std::shared_ptr<zk::CHOGameItem> item = Item(name);
    item->m_Found = true;
    item->SetNoInput(true);
    Game()->OnItemPicked(item, automatic);
}

void HOPickPlay::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / kHOPickFrame)), kHOPickFrame); }

std::vector<std::string> HOPickPlay::Indicators() const {
    std::vector<std::string> found;
    zk::CHierarchyObject* top = zk::CHierarchyObject::From(zk::CProject::FindTopScene(Current()));
    if (!top) return found;
    for (const std::shared_ptr<zk::CTapIndicator>& indicator : ChildrenAs<zk::CTapIndicator>(*top)) {
        const zk::vec2 at = indicator->GetPositionAbsolute();
        found.push_back(indicator->GetName() + "@" + std::to_string(std::lround(at.x)) + "," +
                        std::to_string(std::lround(at.y)));
    }
    return found;
}

std::vector<std::string> HOPickPlay::Achievements() const { return m_Achievements; }

}  // namespace projecttest

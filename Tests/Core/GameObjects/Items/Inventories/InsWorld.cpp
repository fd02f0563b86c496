// The played game of the IHOS instance tests: the hall, the den with its
// scene and the HUD map laid out as a designer would, the recorder of the
// game events and the cheat profile.

#include "Tests/Core/GameObjects/Items/Inventories/InsWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ItemFlights.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/HO/StartIHOSInstanceAction.h"
#include "Core/Source/GameObjects/Conditions/CheckCustomCondition.h"
#include "Core/Source/GameObjects/Conditions/CustomCondition.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/Guid.h"

#include <gtest/gtest.h>

namespace instest {
namespace {

using projecttest::AddLogNote;
using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr char kInsSoundScript[] = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";

std::string InsIdOf(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

void AddInsNotes(FileBuilder& map, const zk::HierarchyObjectPtr& owner, const std::string& prefix,
                 const std::vector<const char*>& events) {
    for (const char* event : events) AddLogNote(map, std::string(event) + "_note", owner, prefix + "." + event);
}

void AddInsProjectParts(MapGameLayout& layout) {
    ZarnelTest::SetField(*layout.file.project, "Native Resolution", "0");
    layout.file.project->m_CheatProfileName = "Tester";
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    ZarnelTest::WriteFileBytes(layout.folder + "/IHOS_Finishing.snd", std::string(kInsSoundScript));
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    layout.file.Add<zk::CMechanicsSound>("IHOS_Finishing", list)->m_SoundFile = "IHOS_Finishing.snd";
    layout.file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
    FileBuilder templates;
    auto indicator = templates.Add<zk::CTapIndicator>("TapIndicator");
    // Never played: the copies stay until the test has counted them.
    indicator->m_EndEventSource = templates.Add<zk::CScenario>("Hold", indicator);
    templates.Save(layout.folder, "templates.morlmap");
    for (const char* picture : {"coin.png", "crown.png", "pickup.png"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + picture, ZarnelTest::SolidPng(8, 8, 0xFF20A0E0u));
}

void AddInsHud(MapGameLayout& layout, const SInsOptions& options) {
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    FileBuilder hudMap;
    auto scene = projecttest::AddShownScene(hudMap, "HUDScene");
    // In a corner, out of the way of the scene's clicks.
    AddPlaced<zk::CHUD>(hudMap, "HUD", scene, {1014, 0}, {10, 10});
    if (options.inventory) {
        auto inventory = AddPlaced<zk::CIHOSInventory>(hudMap, "IHOS Inventory", scene, {0, 640}, {1024, 128});
        ASSERT_TRUE(inventory);
        inventory->SetVisible(false);
        AddInsNotes(hudMap, inventory->GetObjectSelf(), "IHOS",
                    {"OnInstanceStart", "OnInstanceLeave", "OnInstanceFinish"});
    }
    hudMap.Save(layout.folder, "hud.morlmap");
}

std::shared_ptr<zk::CIHOSItemDef> AddInsDefinition(FileBuilder& map, const std::string& name) {
    auto definition = map.Add<zk::CIHOSItemDef>(name);
    EXPECT_TRUE(definition) << name;
    if (!definition) return definition;
    ZarnelTest::SetField(*definition, "Item Name", name);
    ZarnelTest::SetField(*definition, "Default Texture Name", name == "Crown" ? "crown.png" : "coin.png");
    ZarnelTest::SetField(*definition, "Listed", "1");
    return definition;
}

void AddInsPickup(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& shelf, float x,
                  const zk::CHierarchyObject& definition) {
    auto pickup = AddPlaced<zk::CItemV2Pickup>(map, name, shelf, {x, 200}, {80, 80});
    ASSERT_TRUE(pickup) << name;
    ZarnelTest::SetField(*pickup, "Texture Name", "pickup.png");
    ZarnelTest::SetField(*pickup, "Definition", InsIdOf(definition));
}

// The den; answers the scene's instance, which the hall's action names.
std::shared_ptr<zk::CIHOSInstance> WriteInsDen(MapGameLayout& layout, const SInsOptions& options) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "DenScene");
    auto coin = AddInsDefinition(map, "Coin");
    auto crown = AddInsDefinition(map, "Crown");
    auto shelf = AddPlaced<zk::CWidget>(map, "Shelf", scene, {0, 0}, {1024, 500});
    auto search = map.Add<zk::CIHOSInstance>("Search", scene);
    EXPECT_TRUE(coin && crown && shelf && search);
    if (!coin || !crown || !shelf || !search) return nullptr;
    AddInsPickup(map, "CoinPickup", shelf, 200, *coin);
    AddInsPickup(map, "CrownPickup", shelf, 600, *crown);
    ZarnelTest::SetField(*search, "Items Count", std::to_string(options.itemsCount));
    ZarnelTest::SetField(*search, "Auto Start", options.autoStart ? "1" : "0");
    ZarnelTest::SetField(*search, "Auto Leave", options.autoLeave ? "1" : "0");
    ZarnelTest::SetField(*search, "Final Item", InsIdOf(*crown));
    search->m_AdditionalItemsRoots.push_back(zk::reference_ptr<zk::CHierarchyObject>(shelf));
    AddInsNotes(map, search->GetObjectSelf(), "Search", {"OnStarted", "OnFinishing", "OnFinished"});
    if (options.conditioned) {
        auto ready = map.Add<zk::CCustomCondition>("Ready", scene);
        auto check = map.Add<zk::CCheckCustomCondition>("Conditions_Ready", search->GetObjectSelf());
        EXPECT_TRUE(ready && check);
        if (check) ZarnelTest::SetField(*check, "Target", InsIdOf(*ready));
    }
    if (options.backSwitcher) AddPlaced<zk::CBackSwitcher>(map, "Back", scene, {900, 520}, {100, 80});
    map.Save(layout.folder, "den.morlmap");
    return search;
}

void LayOutIns(MapGameLayout& layout, const SInsOptions& options) {
    AddInsProjectParts(layout);
    AddInsHud(layout, options);
    layout.content->m_StartupHierarchy = layout.Location("Hall", "hall.morlmap");
    layout.Location("Den", "den.morlmap");
    std::shared_ptr<zk::CIHOSInstance> search = WriteInsDen(layout, options);
    ASSERT_TRUE(search);
    FileBuilder hall;
    auto scene = projecttest::AddShownScene(hall, "HallScene");
    auto start = hall.Add<zk::CStartIHOSInstanceAction>("StartSearch", scene);
    ASSERT_TRUE(start);
    ZarnelTest::SetField(*start, "Instance", InsIdOf(*search));
    hall.Save(layout.folder, "hall.morlmap");
}

void UseInsProfile(const std::string& name) {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    if (!manager) return;
    std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
    if (!profile) profile = manager->CreateNewProfile(name, false);
    manager->SetActiveProfile(profile);
}

}  // namespace

InsGame::InsGame(SInsOptions options) : MapGame([options](MapGameLayout& layout) { LayOutIns(layout, options); }) {
    audio = GameAudioDevice::Open(world.fileSystem);
}

InsGame::~InsGame() { Close(); }

std::shared_ptr<zk::CHierarchy> InsGame::Map(const std::string& node) const {
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    std::shared_ptr<zk::CProject_Hierarchy> found = Node(node);
    if (content && found)
        if (std::shared_ptr<zk::CHierarchy> map = content->GetHierarchyForNode(found.get())) return map;
    return CurrentNodeName() == node ? Current() : nullptr;
}

std::shared_ptr<zk::CIHOSInstance> InsGame::Search() const {
    return projecttest::FindAs<zk::CIHOSInstance>(Map("Den"), "Search");
}

std::shared_ptr<zk::CIHOSInventory> InsGame::Inventory() const {
    return zk::rtti_pointer_cast<zk::CIHOSInventory>(
        zk::CItemV2Inventory::GetInstance(zk::CItemV2Inventory::kIHOSKind));
}

std::shared_ptr<zk::CItemV2Pickup> InsGame::Pickup(const std::string& name) const {
    return projecttest::FindAs<zk::CItemV2Pickup>(Map("Den"), name);
}

std::shared_ptr<zk::CCheckCustomCondition> InsGame::ReadyCheck() const {
    return projecttest::FindAs<zk::CCheckCustomCondition>(Map("Den"), "Conditions_Ready");
}

std::shared_ptr<zk::CStartIHOSInstanceAction> InsGame::HallStart() const {
    return projecttest::FindAs<zk::CStartIHOSInstanceAction>(Map("Hall"), "StartSearch");
}

void InsGame::ClickPickup(const std::string& name) {
    std::shared_ptr<zk::CItemV2Pickup> pickup = Pickup(name);
    ASSERT_TRUE(pickup) << name;
    Click(pickup->LocalToGlobal(zk::vec2{pickup->GetWidth() * 0.5f, pickup->GetHeight() * 0.5f}, true));
}

bool InsGame::FinishFlights(int maxFrames) { return projecttest::FinishItemFlights(*this, maxFrames, 0.1); }

InsLines InsGame::TakeNotes() {
    const InsLines all = projecttest::LogNotes(m_Log);
    InsLines fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(m_NotesTaken, all.size())), all.end());
    m_NotesTaken = all.size();
    return fresh;
}

InsLines InsGame::TakeEvents() {
    InsLines events = m_Reporter->events;
    m_Reporter->events.clear();
    return events;
}

size_t InsGame::TapIndicators() const {
    std::vector<std::shared_ptr<zk::CTapIndicator>> indicators;
    if (zk::CHierarchyObject* root = zk::CHierarchyObject::From(Current() ? Current()->GetRoot() : nullptr))
        root->CollectDescendants(indicators);
    return indicators.size();
}

InsCheatProfile::InsCheatProfile() { UseInsProfile("Tester"); }

InsCheatProfile::~InsCheatProfile() { projecttest::MapGame::UseRealProfile(); }

std::string CInsConsole::TakeCommand(bool clear) {
    std::string taken = command;
    if (clear) command.clear();
    return taken;
}

InsInstalledConsole::InsInstalledConsole() { zk::SetInGameConsole(console); }

InsInstalledConsole::~InsInstalledConsole() { zk::SetInGameConsole(nullptr); }

}  // namespace instest

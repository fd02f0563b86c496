// The played game of the IHOS scene tests: the hall, the study with its
// scene and the HUD with the list, laid out as a designer would, and the
// player's moves through the input queue.

#include "Tests/Core/GameObjects/Items/Inventories/ScnWorld.h"

#include "Core/Source/GameObjects/Switchers/BackSwitcher.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ItemFlights.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Actions/Inventory/DestroyItemV2Action.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Conditions/IsActiveCondition.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemAppearancePreset.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace scenetest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr char kScnStudyFile[] = "study.morlmap";
constexpr char kScnSoundScript[] = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
const char* const kScnMechanicsSounds[] = {"Item_Finding", "Item_Pick_from_Inventory", "Item_Putting_in_Inventory",
                                           "IHOS_Finishing"};
// Longer than the input's quick-drag time, so a released drag stays one.
constexpr std::chrono::milliseconds kScnDragPause{150};

std::string ScnGuidText(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

void AddScnSounds(MapGameLayout& layout) {
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    for (const char* name : kScnMechanicsSounds) {
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = std::string(name) + ".snd";
        ZarnelTest::WriteFileBytes(layout.folder + "/" + name + ".snd", std::string(kScnSoundScript));
    }
}

void AddScnPictures(const std::string& folder) {
    std::vector<std::string> pictures = {"pickup.png", "frame.png"};
    for (const std::string& item : kScnItems) {
        pictures.push_back(item + ".png");
        pictures.push_back("help_" + item + ".png");
    }
    for (const std::string& picture : pictures)
        ZarnelTest::WriteFileBytes(folder + "/" + picture, ZarnelTest::SolidPng(40, 40, 0xFF30A0D0u));
}

// A journal action under the owner for its event: "<owner>.<event>".
void AddScnJournal(FileBuilder& map, const std::shared_ptr<zk::CHierarchyObject>& owner, const std::string& event) {
    auto action = map.Add<CScnJournalAction>(event + "_journal", owner->GetObjectSelf());
    ASSERT_TRUE(action) << event;
    action->m_Entry = owner->GetName() + "." + event;
}

std::shared_ptr<zk::CIHOSItemDef> AddScnDefinition(FileBuilder& map, const std::string& name) {
    auto definition = map.Add<zk::CIHOSItemDef>(name);
    EXPECT_TRUE(definition) << name;
    if (!definition) return definition;
    ZarnelTest::SetField(*definition, "Item Name", name);
    ZarnelTest::SetField(*definition, "Default Texture Name", name + ".png");
    // The help picture the list shows while the slot waits.
    auto help = map.Add<zk::CItemAppearancePreset>("Appearances_Help", definition->GetObjectSelf());
    EXPECT_TRUE(help) << name;
    if (!help) return definition;
    ZarnelTest::SetField(*help, "AppearanceState", "3");
    ZarnelTest::SetField(*help, "TextureName", "help_" + name + ".png");
    return definition;
}

// The shelf with one pickup per definition; the definitions, in order.
std::vector<std::shared_ptr<zk::CIHOSItemDef>> AddScnShelf(FileBuilder& map,
                                                           const std::shared_ptr<zk::CWidget>& shelf) {
    std::vector<std::shared_ptr<zk::CIHOSItemDef>> definitions;
    for (size_t i = 0; i < kScnItems.size(); ++i) {
        std::shared_ptr<zk::CIHOSItemDef> definition = AddScnDefinition(map, kScnItems[i]);
        definitions.push_back(definition);
        const zk::vec2 at{20.0f + 180.0f * static_cast<float>(i), 60.0f};
        auto pickup = AddPlaced<zk::CItemV2Pickup>(map, "Pickup" + std::to_string(i + 1), shelf, at, {80, 80});
        EXPECT_TRUE(pickup && definition);
        if (!pickup || !definition) continue;
        ZarnelTest::SetField(*pickup, "Texture Name", "pickup.png");
        ZarnelTest::SetField(*pickup, "Definition", ScnGuidText(*definition));
    }
    return definitions;
}

void AddScnHunt(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const std::shared_ptr<zk::CWidget>& shelf,
                const std::shared_ptr<zk::CIHOSItemDef>& crown, const SScnOptions& options) {
    auto hunt = map.Add<zk::CIHOSInstance>("Hunt", scene);
    ASSERT_TRUE(hunt && crown);
    ZarnelTest::SetField(*hunt, "Items Count", std::to_string(options.itemsCount));
    ZarnelTest::SetField(*hunt, "Auto Start", options.autoStart ? "1" : "0");
    ZarnelTest::SetField(*hunt, "Auto Leave", options.autoLeave ? "1" : "0");
    ZarnelTest::SetField(*hunt, "Final Item", ScnGuidText(*crown));
    hunt->m_AdditionalItemsRoots.push_back(zk::reference_ptr<zk::CHierarchyObject>(shelf));
    // The scene may start while its shelf can be used.
    auto condition = map.Add<zk::CIsActiveCondition>("Conditions_ShelfActive", hunt->GetObjectSelf());
    ASSERT_TRUE(condition);
    ZarnelTest::SetField(*condition, "Target", ScnGuidText(*shelf));
    for (const char* event : {"OnStarted", "OnFinishing", "OnFinished"}) AddScnJournal(map, hunt, event);
}

void WriteScnStudy(MapGameLayout& layout, const SScnOptions& options) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "StudyScene");
    ASSERT_TRUE(scene);
    auto back = AddPlaced<zk::CBackSwitcher>(map, "Back", scene, {880, 40}, {100, 80});
    ASSERT_TRUE(back);
    AddScnJournal(map, back, "OnMove");
    auto shelf = AddPlaced<zk::CWidget>(map, "Shelf", scene, {40, 200}, {900, 200});
    ASSERT_TRUE(shelf);
    std::vector<std::shared_ptr<zk::CIHOSItemDef>> definitions = AddScnShelf(map, shelf);
    auto furnace = AddPlaced<zk::CActiveElement>(map, "Furnace", scene, {700, 430}, {160, 160});
    ASSERT_TRUE(furnace);
    ASSERT_TRUE(map.Add<zk::CDestroyItemV2Action>("OnUseItem_burn", furnace->GetObjectSelf()));
    AddScnHunt(map, scene, shelf, definitions.back(), options);
    map.Save(layout.folder, kScnStudyFile);
}

void WriteScnHall(MapGameLayout& layout, const std::shared_ptr<zk::CProject_Location>& study) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "HallScene");
    ASSERT_TRUE(scene);
    auto toStudy = AddPlaced<zk::CLocationSwitcher>(map, "ToStudy", scene, {100, 100}, {100, 80});
    ASSERT_TRUE(toStudy);
    toStudy->m_Target = study;
    map.Save(layout.folder, "hall.morlmap");
}

void WriteScnHud(MapGameLayout& layout, const SScnOptions& options) {
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "HUDScene");
    ASSERT_TRUE(scene);
    // The HUD covers nothing the player clicks.
    auto hud = AddPlaced<zk::CHUD>(map, "HUD", scene, {0, 0}, {0, 0});
    ASSERT_TRUE(hud);
    if (options.inventory) {
        auto list = AddPlaced<zk::CIHOSInventory>(map, "List", hud, {312, 650}, {400, 100});
        ASSERT_TRUE(list);
        auto frame = AddPlaced<zk::CPanel>(map, "SlotFrame", list, {-1000, -1000}, {80, 80});
        ASSERT_TRUE(frame);
        frame->SetTextureName("frame.png");
        ZarnelTest::SetField(*list, "Slot Template", ScnGuidText(*frame));
        for (const char* event : {"OnInstanceStart", "OnInstanceLeave", "OnInstanceFinish"})
            AddScnJournal(map, list, event);
    }
    map.Save(layout.folder, "hud.morlmap");
}

void LayOutScnGame(MapGameLayout& layout, const SScnOptions& options) {
    AddScnSounds(layout);
    AddScnPictures(layout.folder);
    if (options.cheatProfile) ZarnelTest::SetField(*layout.file.project, "Cheat Profile Name", "Alice");
    auto hall = layout.Location("Hall", "hall.morlmap");
    auto study = layout.Location("Study", kScnStudyFile);
    ASSERT_TRUE(layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content));
    layout.content->m_StartupHierarchy = hall;
    WriteScnHall(layout, study);
    WriteScnStudy(layout, options);
    WriteScnHud(layout, options);
}

}  // namespace

bool ScnHeard(const ScnLines& lines, const std::string& entry) {
    return std::find(lines.begin(), lines.end(), entry) != lines.end();
}

ScnGame::ScnGame(SScnOptions options) : MapGame([options](MapGameLayout& layout) { LayOutScnGame(layout, options); }) {
    ScnJournalLines()->clear();
    audio = GameAudioDevice::Open(world.fileSystem);
    source = std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768},
                                                              zk::CapabilityMouse | zk::CapabilityKeyboard);
    if (!project || !world.input) return;
    world.input->SetLowLevelInputSource(source);
    if (!UseFileRenderer(1024, 768)) return;
    m_Ready = Enter("Hall") && Hud() != nullptr;
}

ScnGame::~ScnGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
    // The cheat profile's mode goes with the game.
    zk::SetCheatsEnabled(false);
}

std::shared_ptr<zk::CHierarchy> ScnGame::StudyMap() const {
    if (CurrentNodeName() == "Study") return Current();
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content) return nullptr;
    for (const auto& [id, entry] : content->GetCachedMaps())
        if (entry.fileName == kScnStudyFile) return entry.hierarchy;
    return nullptr;
}

std::shared_ptr<zk::CIHOSInstance> ScnGame::Hunt() const {
    return projecttest::FindAs<zk::CIHOSInstance>(StudyMap(), "Hunt");
}

std::shared_ptr<zk::CIHOSInventory> ScnGame::List() const { return In<zk::CIHOSInventory>("List"); }

std::shared_ptr<zk::CHUD> ScnGame::Hud() const { return In<zk::CHUD>("HUD"); }

std::shared_ptr<zk::CItemV2Pickup> ScnGame::Pickup(int number) const {
    return projecttest::FindAs<zk::CItemV2Pickup>(StudyMap(), "Pickup" + std::to_string(number));
}

std::shared_ptr<zk::CIHOSItemDef> ScnGame::Definition(const std::string& name) const {
    return projecttest::FindAs<zk::CIHOSItemDef>(StudyMap(), name);
}

std::vector<std::shared_ptr<zk::CIHOSItemSlot>> ScnGame::SlotsOf(
    const std::shared_ptr<zk::CItemInvSlotsLayout>& layout) {
    std::vector<std::shared_ptr<zk::CIHOSItemSlot>> slots;
    if (!layout) return slots;
    for (const auto& entry : layout->GetSlots())
        slots.push_back(zk::rtti_pointer_cast<zk::CIHOSItemSlot>(entry.lock()));
    return slots;
}

std::vector<std::shared_ptr<zk::CIHOSItemSlot>> ScnGame::ListSlots() const {
    std::shared_ptr<zk::CIHOSInventory> list = List();
    return SlotsOf(list ? list->GetSlotLayout() : nullptr);
}

std::shared_ptr<zk::CIHOSItemSlot> ScnGame::ListSlot(int index) const {
    const std::vector<std::shared_ptr<zk::CIHOSItemSlot>> slots = ListSlots();
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? slots[static_cast<size_t>(index)] : nullptr;
}

ScnLines ScnGame::SlotStates(const std::vector<std::shared_ptr<zk::CIHOSItemSlot>>& slots) {
    ScnLines states;
    for (const auto& slot : slots) {
        if (!slot) {
            states.push_back("(gone)");
            continue;
        }
        std::shared_ptr<zk::CItemV2Instance> item = slot->GetItemInstance();
        std::shared_ptr<zk::CIHOSItemDef> waited = slot->GetDefinition();
        std::shared_ptr<zk::CItemV2Def> definition = item ? item->GetDefinition() : waited;
        states.push_back((definition ? definition->GetName() : std::string("-")) + (item ? "+" : ""));
    }
    return states;
}

zk::vec2 ScnGame::CentreOf(const std::shared_ptr<zk::CHierarchyObject2D>& object) {
    if (!object) return zk::vec2{-1.0f, -1.0f};
    return object->LocalToGlobal(zk::vec2{object->GetWidth() * 0.5f, object->GetHeight() * 0.5f}, true);
}

void ScnGame::ClickAt(const zk::vec2& at) {
    source->cursor = at;
    Click(at);
}

::testing::AssertionResult ScnGame::UseSwitcher(const std::string& switcher, const std::string& node) {
    std::shared_ptr<zk::CHierarchySwitcher> used = In<zk::CHierarchySwitcher>(switcher);
    if (!used) return ::testing::AssertionFailure() << "no switcher " << switcher << " in " << CurrentNodeName();
    ClickAt(CentreOf(used));
    for (int i = 0; i < 20 && CurrentNodeName() != node; ++i) Frames(1);
    if (CurrentNodeName() != node) return ::testing::AssertionFailure() << "the player is in " << CurrentNodeName();
    Frames(1);
    return ::testing::AssertionSuccess();
}

void ScnGame::Collect(int number) {
    ClickAt(CentreOf(Pickup(number)));
    SettleFlights();
}

bool ScnGame::SettleFlights(int maxFrames) {
    projecttest::FinishItemFlights(*this, maxFrames, 0.1);
    Frames(1);
    return !projecttest::ItemWidgetFlies(*this);
}

void ScnGame::DragSlotToFurnace(int slot) {
    std::shared_ptr<zk::CIHOSItemSlot> held = ListSlot(slot);
    if (!held) return;
    std::shared_ptr<zk::CItemV2Widget> widget = held->GetItemWidget();
    const zk::vec2 from = CentreOf(held);
    // The input hit-tests the drop at the dragged widget's pivot: the
    // pointer ends where that pivot lies on the furnace.
    std::shared_ptr<zk::CPortingManager> porting = zk::GetPortingManager();
    const zk::vec2 drag = porting ? porting->GetDragOffset() : zk::vec2{0.0f, 0.0f};
    const zk::vec2 hotspot = widget ? widget->GetCurrentHotspot() : zk::vec2{0.0f, 0.0f};
    const zk::vec2 furnace = CentreOf(In<zk::CActiveElement>("Furnace"));
    const zk::vec2 to{furnace.x - drag.x + hotspot.x, furnace.y - drag.y + hotspot.y};
    source->cursor = from;
    Low().MouseMove(from, 0);
    Frames(1);
    Low().MouseDown(from, 0, 0);
    Frames(1);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) {
        source->cursor = at;
        Low().MouseMove(at, 0);
        Frames(1);
    }
    std::this_thread::sleep_for(kScnDragPause);
    Low().MouseUp(to, 0, 0);
    Frames(1);
    SettleFlights();
}

void ScnGame::TypeKey(int key) { PressKey(key); }

ScnLines ScnGame::TakeJournal(std::vector<int>* times) {
    ScnLines lines;
    if (times) times->clear();
    for (const SScnJournalLine& line : *ScnJournalLines()) {
        lines.push_back(line.entry);
        if (times) times->push_back(line.gameTime);
    }
    ScnJournalLines()->clear();
    return lines;
}

ScnLines ScnGame::TakeReports() {
    ScnLines reports = reporter->events;
    reporter->events.clear();
    return reports;
}

std::string ScnGame::SaveFile() const {
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    if (!content) return std::string();
    return world.ProfilesFolder() + "/" + project->GetSaveName(content->GetContentName(), false) + ".mor";
}

bool ScnGame::Reopen() { return ReopenProject(); }

}  // namespace scenetest

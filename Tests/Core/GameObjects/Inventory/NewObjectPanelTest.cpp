// The inventory's item panel in a played game over real map files: an item
// collected with the item-panel flag is shown on the panel (its picture at
// its size in the item slot, its name, the fade-in and the opening sound),
// then "DropToInventory" flies it from the item slot into the bar; what the
// panel refuses, a bar that refuses the delivery, the cursor over the item
// area, the input filter while shown, the fast-forward, the old one-field-
// per-item files and a game saved with two items on the panel (map file and
// binary twin) that hands them to the bar on the next entry.

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/DeclaredFields.h"
#include "Tests/Support/Game/GameAudioDevice.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PlayedSounds.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Inventory/CompositeItemState.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemCollectRequest.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using zk::EItemObjectState;
using zk::SItemCollectRequest;
using zk::vec2;
using PanelLines66 = std::vector<std::string>;

constexpr float kPanelTol66 = 0.01f;
constexpr int kPanelItems66 = 3;
const char* const kPanelSounds66[] = {"Item_Finding_Window_Opening", "Item_Finding_Window_Closing"};

struct SPanelMap66 {
    // A bar without slots and without a slot to copy: it refuses every
    // item. Its spare slot "SpareSlot" lies beside it on the scene.
    bool slotlessBar = false;
    bool itemSlot = true;
    bool allowMultiple = true;
    // Items already listed in "Uncollected" in the file.
    std::vector<int> uncollected;
};

void AddPanelSounds66(MapGameLayout& layout) {
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    const std::string script = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    for (const char* name : kPanelSounds66) {
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = std::string(name) + ".snd";
        ZarnelTest::WriteFileBytes(layout.folder + "/" + name + ".snd", script);
    }
}

// A scenario that turns the marker from 0 to 100 in a second.
std::shared_ptr<zk::CScenario> AddPanelTurn66(FileBuilder& map, const std::string& name,
                                              const zk::HierarchyObjectPtr& scene,
                                              const std::shared_ptr<zk::CPanel>& marker) {
    auto scenario = map.Add<zk::CScenario>(name, scene);
    auto track = map.Add<zk::CTrack>("Rotation", scenario);
    track->SetObject(*marker->GetGuid());
    track->FindProperty("Property", "")->SetString("Transformation.Rotation");
    for (const auto& [time, value] : {std::pair<float, float>{0.0f, 0.0f}, {1.0f, 100.0f}}) {
        auto key = map.Add<zk::CKeyFloat>("Key_" + std::to_string(track->GetChildCount()), track);
        key->SetTimeOffset(time);
        key->SetBlendMode(1);
        key->FindProperty("Position", "")->SetFloat(value);
    }
    return scenario;
}

// A log action under the parent that writes the event's name when it fires.
void AddPanelNote66(FileBuilder& file, const zk::HierarchyObjectPtr& parent, const std::string& event,
                    const std::string& text) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CLogDebugInfoAction", false);
    ASSERT_TRUE(type);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(file.Get()->CreateObject(type, event + "_note", parent));
    ASSERT_TRUE(object);
    std::shared_ptr<zk::IProperty> property = object->FindProperty("Log text", "");
    ASSERT_TRUE(property && property->SetString(text));
}

// Level1Scene: the bar "Inventory" (flight root "FlightRoot"), the item
// panel "ItemPanel" at (100, 50) with its item slot "ItemSlot", its label
// "ItemName" (font "PanelFont66") and its scenarios "FadeIn" (turns
// "InMarker") and "FadeOut" (turns "OutMarker"); the items Item0 .. Item2
// (120 + 10k wide, 80 high, picture "Item<k>_panel.png", name "Name <k>")
// with notes under their flight events, the composite item "Vase" and the
// static item "Lamp".
void LayOutPanel66(MapGameLayout& layout, const SPanelMap66& setup) {
    AddPanelSounds66(layout);
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto flightRoot = map.Add<zk::CWidget>("FlightRoot", scene);
    std::shared_ptr<zk::CInventory> bar =
        setup.slotlessBar ? map.Add<zk::CInventory>("Inventory", scene) : AddInventoryBar(map, "Inventory", scene);
    ASSERT_TRUE(bar);
    if (setup.slotlessBar) map.Add<zk::CInventorySlot>("SpareSlot", scene);
    bar->m_ItemFlightRoot = flightRoot;
    bar->m_AverageSpeed = 600.0f;
    bar->m_PauseTime = 0.2f;
    bar->m_MinFlightTime = 0.0f;

    auto panel = map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    bar->m_ItemPanel = panel;
    panel->SetPosition(vec2{100.0f, 50.0f});
    panel->m_AllowMultipleObjects = setup.allowMultiple;
    if (setup.itemSlot) {
        auto slot = map.Add<zk::CPanel>("ItemSlot", panel);
        slot->SetPosition(vec2{300.0f, 250.0f});
        panel->m_ItemSlot = slot;
    }
    auto label = map.Add<zk::CLabel>("ItemName", panel);
    label->SetFont("PanelFont66");
    panel->m_ItemNameLabel = label;
    panel->m_FadeInScenario = AddPanelTurn66(map, "FadeIn", scene, map.Add<zk::CPanel>("InMarker", scene));
    panel->m_FadeOutScenario = AddPanelTurn66(map, "FadeOut", scene, map.Add<zk::CPanel>("OutMarker", scene));

    std::vector<std::shared_ptr<zk::CItem>> items;
    for (int i = 0; i < kPanelItems66; ++i) {
        const std::string name = "Item" + std::to_string(i);
        auto item = map.Add<zk::CItem>(name, scene);
        item->m_ItemName = "Name " + std::to_string(i);
        item->m_OnPanelImage = name + "_panel.png";
        item->m_IconImage = name + "_icon.png";
        item->SetWidth(120.0f + 10.0f * static_cast<float>(i));
        item->SetHeight(80.0f);
        item->SetColor(zk::color{1.0f, 0.5f, 0.25f * static_cast<float>(i), 1.0f});
        for (const char* event : {"OnFlightStart", "OnFlightEnd"})
            AddPanelNote66(map, item, event, event + (" " + name));
        items.push_back(item);
    }
    for (int index : setup.uncollected) panel->m_Uncollected.emplace_back(items[static_cast<size_t>(index)]);
    auto vase = map.Add<zk::CItem>("Vase", scene);
    vase->m_Type = static_cast<int32_t>(zk::EItemType::Composite);
    vase->m_ItemName = "Vase";
    int state = 0;
    for (const char* stateName : {"Broken vase", "Glued vase"}) {
        auto made = map.Add<zk::CCompositeItemState>("Composite Item States_" + std::to_string(state++), vase);
        made->m_StateName = stateName;
        made->m_StateTexture = std::string(stateName) + ".png";
    }
    map.Add<zk::CItem>("Lamp", scene)->m_Collectable = false;
    map.Save(layout.folder, "level1.morlmap");
}

// The panel's game entered at Level1, with the sounds heard and the notes of
// the items' flight events.
class PanelGame66 : private ZarnelTest::GameAudioDevice, public MapGame {
public:
    explicit PanelGame66(const SPanelMap66& setup = {})
        : MapGame([setup](MapGameLayout& layout) { LayOutPanel66(layout, setup); }) {
        Start();
    }
    explicit PanelGame66(const Layout& layout) : MapGame(layout) { Start(); }

    std::shared_ptr<zk::CItem> Item(int index) const { return In<zk::CItem>("Item" + std::to_string(index)); }
    std::shared_ptr<zk::CItem> ItemNamed(const std::string& name) const { return In<zk::CItem>(name); }
    std::vector<std::shared_ptr<zk::CItemFlight>> Flights() const {
        std::vector<std::shared_ptr<zk::CItemFlight>> flights;
        if (std::shared_ptr<zk::CWidget> root = In<zk::CWidget>("FlightRoot"))
            for (zk::CHierarchyObject* child : root->GetChildren())
                if (auto flight = zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf())) flights.push_back(flight);
        return flights;
    }
    bool FinishFlights() {
        for (int i = 0; i < 400 && !Flights().empty(); ++i) Frames(1, 0.05);
        return Flights().empty();
    }
    // The notes of the items' flight events since the last call.
    PanelLines66 TakeNotes() {
        PanelLines66 notes = projecttest::LogNotes(log);
        log.Clear();
        return notes;
    }
    // The items listed in "Uncollected", by name.
    PanelLines66 Uncollected() const {
        PanelLines66 names;
        for (const zk::reference_ptr<zk::CItem>& entry : panel->m_Uncollected)
            if (std::shared_ptr<zk::CItem> item = entry.lock()) names.push_back(item->GetName());
        return names;
    }
    PanelLines66 Pending() const {
        PanelLines66 names;
        for (const zk::CNewObjectPanel::SPendingEntry& entry : panel->GetPendingEntries())
            if (std::shared_ptr<zk::CItem> item = entry.item.lock()) names.push_back(item->GetName());
        return names;
    }
    void CallPanel(const std::string& method) {
        std::shared_ptr<zk::CFunctionDef> function = panel->FindFunction(method);
        ASSERT_TRUE(function) << method;
        function->Invoke(0, nullptr, panel.get());
    }
    std::shared_ptr<zk::CScenario> FadeIn() const { return In<zk::CScenario>("FadeIn"); }
    std::shared_ptr<zk::CScenario> FadeOut() const { return In<zk::CScenario>("FadeOut"); }

    zk::TestSupport::LogCapture log;
    ZarnelTest::PlayedSounds played;
    bool audio = false;
    bool entered = false;
    // The notes of the items' flight events while the game entered Level1.
    PanelLines66 entryNotes;
    std::shared_ptr<zk::CInventory> bar;
    std::shared_ptr<zk::CNewObjectPanel> panel;
    std::shared_ptr<zk::CPanel> itemSlot;

private:
    void Start() {
        audio = GameAudioDevice::Open(world.fileSystem);
        entered = static_cast<bool>(Enter("Level1"));
        bar = In<zk::CInventory>("Inventory");
        panel = In<zk::CNewObjectPanel>("ItemPanel");
        itemSlot = In<zk::CPanel>("ItemSlot");
        entered = entered && bar && panel;
        played.Clear();
        entryNotes = TakeNotes();
    }
};

SItemCollectRequest PanelRequest66(uint32_t flags = SItemCollectRequest::kShowOnItemPanel) {
    SItemCollectRequest request;
    request.flags = flags;
    return request;
}

// --- The class ---

TEST(NewObjectPanel66Class, DeclaresItsFieldsMethodsAndTriggersWithTheirDefaults) {
    actiontest::ExpectDeclaredFields(
        {{"CNewObjectPanel",
          {{"Item slot", 0, "Select the container which will serve as a slot for the Item."},
           {"Allow multiple objects", 0, "Indicates that the slot can contain more than one Item."},
           {"Item name label", 0, "Select the label for item name."},
           {"Fade In Scenario", 0, ""},
           {"Fade Out Scenario", 0, ""},
           {"Uncollected", zk::kFieldFlag1, ""}}}},
        zk::kFieldFlag1);
    const zk::ClassTypeInfoPtr type = zk::CNewObjectPanel::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->GetBaseClass(), zk::CPanel::GetStaticTypeInfo());
    for (const char* trigger : {"OnPanelShow", "OnPanelHide"}) EXPECT_TRUE(type->FindTriggerDef(trigger)) << trigger;
    const zk::CNewObjectPanel fresh;
    EXPECT_TRUE(fresh.m_AllowMultipleObjects);
    EXPECT_FALSE(fresh.m_ItemSlot.lock());
    EXPECT_TRUE(fresh.m_Uncollected.empty());
    EXPECT_FALSE(fresh.IsShown());
    EXPECT_FALSE(fresh.IsRestorePending());
    EXPECT_EQ(zk::FilterNewObjectPanel, 4);
    EXPECT_EQ(zk::CActiveWidgetsFilter::GetFilterName(zk::FilterNewObjectPanel), "UNKNOWN");

    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    for (const char* method : {"DropToInventory", "OnEnterItemArea", "OnLeaveItemArea"})
        EXPECT_TRUE(game.panel->FindFunction(method)) << method;
    std::string font;
    EXPECT_TRUE(game.panel->GetItemNameFont(font));
    EXPECT_EQ(font, "PanelFont66");
    game.panel->m_ItemNameLabel = nullptr;
    font = "untouched";
    EXPECT_FALSE(game.panel->GetItemNameFont(font));
    EXPECT_EQ(font, "untouched");
}

TEST(NewObjectPanel66Class, TheAddItemActionGathersTheItemsNameWithThePanelsFont) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    zk::CHierarchyObject* action = zk::CHierarchyObject::From(
        game.Current()->CreateObject("CAddItemAction", "AddItem66", game.In<zk::CHierarchyObject>("Level1Scene")));
    ASSERT_TRUE(action);
    std::shared_ptr<zk::IProperty> target = action->FindProperty("Target", "");
    ASSERT_TRUE(target && target->SetString(zk::MORL_GUID::ToString(*game.Item(1)->GetGuid())));
    using FontTexts66 = std::vector<std::pair<std::string, std::string>>;
    FontTexts66 texts;
    action->GatherFontTexts(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::make_pair(std::string("PanelFont66"), std::string("Name 1"))),
              texts.end());
    game.panel->m_ItemNameLabel = nullptr;
    FontTexts66 without;
    action->GatherFontTexts(without);
    EXPECT_EQ(
        std::count_if(without.begin(), without.end(), [](const auto& text) { return text.first == "PanelFont66"; }), 0)
        << "no label: no font";
}

// The project opened as the editor opens it: its start-up map, the main
// menu, holds an item panel.
class PanelToolGame66 : public ProjectGame {
public:
    PanelToolGame66() {
        {
            ProjectBuilder file;
            file.MainMenu();
            file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");  // its list empty
            FileBuilder menu;
            menu.Add<zk::CNewObjectPanel>("ItemPanel", menu.Root());
            menu.Save(world.Game(), "menu.morlmap");
            file.SaveProject(world.Game());
        }
        world.Start();
        started = EnterStartUp(true);
    }
    ~PanelToolGame66() { Close(); }
    bool started = false;
};

TEST(NewObjectPanel66Class, InTheEditorThePanelDeclaresItsTwoSounds) {
    PanelToolGame66 tools;
    ASSERT_TRUE(tools.started);
    ASSERT_TRUE(tools.Current() && tools.Current()->IsToolHierarchy());
    auto panel = FindAs<zk::CNewObjectPanel>(tools.Current(), "ItemPanel");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsRestorePending()) << "no restoration in the editor";
    zk::CHierarchyObject* list = zk::CHierarchyObject::From(tools.project->FindChild("MechanicsSounds"));
    ASSERT_TRUE(list);
    zk::CHierarchyObject* group = zk::CHierarchyObject::From(list->FindChild(zk::CProject_MechanicsSounds::kListName));
    ASSERT_TRUE(group);
    PanelLines66 names;
    for (zk::CHierarchyObject* entry : group->GetChildren()) names.push_back(entry->GetName());
    EXPECT_EQ(names, (PanelLines66{"Item_Finding_Window_Opening", "Item_Finding_Window_Closing"}));
}

// --- Showing and delivering ---

TEST(NewObjectPanel66Show, AFoundItemIsShownLargeThenDeliveredIntoTheBar) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(game.audio);
    ASSERT_TRUE(game.itemSlot);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.panel, {"OnPanelShow", "OnPanelHide"}));
    const vec2 slotAt = game.itemSlot->GetPositionAbsolute();

    // Two items found: each collect hands its item to the panel.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto item = game.Item(i);
        ASSERT_TRUE(item->Collect(PanelRequest66()));
        EXPECT_TRUE(game.panel->IsShown());
        EXPECT_EQ(game.itemSlot->GetTextureName(), "Item" + std::to_string(i) + "_panel.png");
        EXPECT_FLOAT_EQ(game.itemSlot->GetWidth(), item->GetWidth());
        EXPECT_FLOAT_EQ(game.itemSlot->GetHeight(), 80.0f);
        EXPECT_NEAR(game.itemSlot->GetPivot().x, item->GetWidth() / 2.0f, kPanelTol66);
        EXPECT_NEAR(game.itemSlot->GetPivot().y, 40.0f, kPanelTol66);
        EXPECT_NEAR(game.itemSlot->GetPositionAbsolute().x, slotAt.x, kPanelTol66) << "the slot stays put";
        EXPECT_NEAR(game.itemSlot->GetPositionAbsolute().y, slotAt.y, kPanelTol66);
        EXPECT_EQ(game.itemSlot->GetColor(), item->GetColor());
        EXPECT_EQ(game.In<zk::CLabel>("ItemName")->GetCaption(), "Name " + std::to_string(i));
        EXPECT_EQ(item->GetObjectState(), EItemObjectState::OnMap) << "not in the bar yet";
        EXPECT_FALSE(item->GetOwnerSlot());
    }
    EXPECT_TRUE(game.FadeIn()->IsPlaying());
    EXPECT_TRUE(game.Flights().empty());
    EXPECT_EQ(game.Pending(), (PanelLines66{"Item0", "Item1"}));
    EXPECT_EQ(game.Uncollected(), (PanelLines66{"Item0", "Item1"}));
    float remaining = 0.0f;
    EXPECT_TRUE(game.panel->IsBusy(remaining));
    EXPECT_EQ(heard.Heard(), (PanelLines66{"ItemPanel.OnPanelShow", "ItemPanel.OnPanelShow"}));
    EXPECT_EQ(game.played.Names(),
              (PanelLines66{"Item_Finding_Window_Opening.snd", "Item_Finding_Window_Opening.snd"}));

    heard.Clear();
    game.played.Clear();
    game.CallPanel("DropToInventory");
    EXPECT_FALSE(game.panel->IsShown());
    EXPECT_EQ(heard.Heard(), PanelLines66{"ItemPanel.OnPanelHide"});
    const std::vector<std::shared_ptr<zk::CItemFlight>> flights = game.Flights();
    ASSERT_EQ(flights.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto flight = std::find_if(flights.begin(), flights.end(),
                                         [&](const auto& made) { return made->GetItem() == game.Item(i); });
        ASSERT_NE(flight, flights.end());
        EXPECT_NEAR((*flight)->GetPositionAbsolute().x, slotAt.x, kPanelTol66) << "from the item slot";
        EXPECT_NEAR((*flight)->GetPositionAbsolute().y, slotAt.y, kPanelTol66);
    }
    EXPECT_TRUE(game.Pending().empty());
    EXPECT_TRUE(game.Uncollected().empty());
    EXPECT_EQ(game.itemSlot->GetTextureName(), "");
    EXPECT_FALSE(game.FadeIn()->IsPlaying()) << "finished at once";
    EXPECT_TRUE(game.FadeOut()->IsPlaying());
    EXPECT_FALSE(game.panel->IsBusy(remaining));
    EXPECT_EQ(game.played.Names(), PanelLines66{"Item_Finding_Window_Closing.snd"});

    game.TakeNotes();
    ASSERT_TRUE(game.FinishFlights());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(game.Item(i)->GetObjectState(), EItemObjectState::InInventory) << i;
        EXPECT_TRUE(game.Item(i)->GetOwnerSlot()) << i;
    }
    // Delivered in the order they were shown: the first into the first slot.
    game.bar->SortSlots();
    EXPECT_EQ(game.Item(0)->GetOwnerSlot(), game.bar->GetSlotAt(0));
    EXPECT_EQ(game.Item(1)->GetOwnerSlot(), game.bar->GetSlotAt(1));
    PanelLines66 ended = game.TakeNotes();
    std::sort(ended.begin(), ended.end());
    EXPECT_EQ(ended, (PanelLines66{"OnFlightEnd Item0", "OnFlightEnd Item1"}));
    EXPECT_EQ(heard.Heard(), PanelLines66{"ItemPanel.OnPanelHide"}) << "once";
}

TEST(NewObjectPanel66Show, WhatThePanelRefusesLeavesItAsItWas) {
    struct SRefusal66 {
        const char* what;
        SPanelMap66 setup;
        std::function<std::shared_ptr<zk::CItem>(PanelGame66&)> second;  // empty: the first alone
        const char* first;
        bool firstTaken;
        PanelLines66 pending;
    };
    const SRefusal66 rows[] = {
        {"the same item twice: one entry", {}, [](PanelGame66& g) { return g.Item(0); }, "Item0", true, {"Item0"}},
        {"a second item while one is shown, multiple objects off",
         {.allowMultiple = false},
         [](PanelGame66& g) { return g.Item(1); },
         "Item0",
         true,
         {"Item0"}},
        {"a second item with multiple objects on",
         {},
         [](PanelGame66& g) { return g.Item(1); },
         "Item0",
         true,
         {"Item0", "Item1"}},
        {"a static item", {}, nullptr, "Lamp", false, {}},
        {"no item slot", {.itemSlot = false}, nullptr, "Item0", false, {}},
        {"no item", {}, nullptr, "", false, {}},
    };
    for (const SRefusal66& row : rows) {
        SCOPED_TRACE(row.what);
        PanelGame66 game(row.setup);
        ASSERT_TRUE(game.entered);
        TriggerLog heard;
        ASSERT_TRUE(heard.Listen(game.panel, {"OnPanelShow"}));
        std::shared_ptr<zk::CItem> first = *row.first ? game.ItemNamed(row.first) : nullptr;
        EXPECT_EQ(game.panel->AddNewObject(first, PanelRequest66()), row.firstTaken);
        const bool secondTaken = row.second ? game.panel->AddNewObject(row.second(game), PanelRequest66()) : false;
        EXPECT_EQ(secondTaken, row.pending.size() == 2);
        EXPECT_EQ(game.Pending(), row.pending);
        EXPECT_EQ(game.Uncollected(), row.pending);
        EXPECT_EQ(game.panel->IsShown(), !row.pending.empty());
        EXPECT_EQ(heard.Heard().size(), row.pending.size());
        EXPECT_EQ(game.played.Names().size(), row.pending.size());
        if (!row.pending.empty())
            EXPECT_EQ(game.In<zk::CLabel>("ItemName")->GetCaption(), "Name " + std::to_string(row.pending.size() - 1))
                << "the label shows the last item taken";
    }
}

TEST(NewObjectPanel66Show, ACollectThePanelCannotShowGoesTheOrdinaryWayIntoTheBar) {
    // Without an item slot the panel refuses; the collect then flies the
    // item into the bar instead of losing it.
    PanelGame66 game(SPanelMap66{.itemSlot = false});
    ASSERT_TRUE(game.entered);
    auto item = game.Item(0);
    EXPECT_TRUE(item->Collect(PanelRequest66()));
    EXPECT_FALSE(game.panel->IsShown());
    EXPECT_TRUE(game.Uncollected().empty());
    ASSERT_EQ(game.Flights().size(), 1u);
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_EQ(item->GetObjectState(), EItemObjectState::InInventory);
    EXPECT_TRUE(item->GetOwnerSlot());
}

TEST(NewObjectPanel66Show, TheRequestsPictureACompositeRestartAndTheHandEmptied) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    SItemCollectRequest picture =
        PanelRequest66(SItemCollectRequest::kShowOnItemPanel | SItemCollectRequest::kFlightTexture);
    picture.text = "special66.png";
    ASSERT_TRUE(game.panel->AddNewObject(game.Item(0), picture));
    EXPECT_EQ(game.itemSlot->GetTextureName(), "special66.png");
    ASSERT_EQ(game.panel->GetPendingEntries().size(), 1u);
    EXPECT_EQ(game.panel->GetPendingEntries()[0].request.text, "special66.png") << "the entry keeps its request";

    auto vase = game.ItemNamed("Vase");
    vase->SetCompositeState(1);
    ASSERT_EQ(vase->GetCompositeState(), 1u);
    ASSERT_TRUE(game.panel->AddNewObject(vase, PanelRequest66()));
    EXPECT_EQ(vase->GetCompositeState(), 0u) << "restarts at its first state";
    EXPECT_EQ(game.In<zk::CLabel>("ItemName")->GetCaption(), "Broken vase") << "the first state's name";

    // A static item in hand is let go when an item is shown.
    auto lamp = game.ItemNamed("Lamp");
    ASSERT_TRUE(game.bar->GrabItemToHand(lamp));
    ASSERT_EQ(game.bar->GetItemInHand(), lamp);
    ASSERT_TRUE(game.panel->AddNewObject(game.Item(1), PanelRequest66()));
    EXPECT_FALSE(game.bar->GetItemInHand());
}

TEST(NewObjectPanel66Show, ARunningFadeOutIsFinishedBeforeTheFadeIn) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(game.panel->AddNewObject(game.Item(0), PanelRequest66()));
    game.panel->DropToInventory();
    game.Frames(4, 0.05);
    ASSERT_TRUE(game.FadeOut()->IsPlaying());
    const float halfway = game.In<zk::CPanel>("OutMarker")->GetRotation();
    ASSERT_LT(halfway, 100.0f);
    ASSERT_TRUE(game.panel->AddNewObject(game.Item(1), PanelRequest66()));
    EXPECT_FALSE(game.FadeOut()->IsPlaying());
    EXPECT_NEAR(game.In<zk::CPanel>("OutMarker")->GetRotation(), 100.0f, kPanelTol66) << "at its end";
    EXPECT_TRUE(game.FadeIn()->IsPlaying());
}

TEST(NewObjectPanel66Show, HidingWithNothingShownStopsBeforeTheFadeAndTheSound) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.panel, {"OnPanelHide"}));
    game.CallPanel("DropToInventory");
    EXPECT_EQ(heard.Heard(), PanelLines66{"ItemPanel.OnPanelHide"});
    EXPECT_FALSE(game.panel->IsShown());
    EXPECT_FALSE(game.FadeOut()->IsPlaying());
    EXPECT_TRUE(game.played.Names().empty());
}

// --- The item area and the input ---

TEST(NewObjectPanel66Input, TheHandOverTheItemAreaOnlyWhileItemsWait) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(cursor);
    const int layer = zk::CNewObjectPanel::kItemAreaCursorLayer;
    ASSERT_EQ(layer, 15);
    game.CallPanel("OnEnterItemArea");
    EXPECT_EQ(cursor->GetLayerCursor(layer), "") << "nothing waits: nothing asked";
    cursor->SetCursor(layer, "Busy");
    game.CallPanel("OnLeaveItemArea");
    EXPECT_EQ(cursor->GetLayerCursor(layer), "") << "cleared even with nothing waiting";

    ASSERT_TRUE(game.panel->AddNewObject(game.Item(0), PanelRequest66()));
    game.CallPanel("OnEnterItemArea");
    EXPECT_EQ(cursor->GetLayerCursor(layer), "Hand");
    game.CallPanel("OnLeaveItemArea");
    EXPECT_EQ(cursor->GetLayerCursor(layer), "");
    game.CallPanel("OnEnterItemArea");
    game.panel->DropToInventory();
    EXPECT_EQ(cursor->GetLayerCursor(layer), "") << "the delivery leaves the item area";
}

TEST(NewObjectPanel66Input, AShownPanelEnteredLetsInputReachTheSlotsUntilItHides) {
    PanelGame66 game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    zk::IActiveWidgetsFilter* filter =
        input && input->GetWidgetsInputManager() ? input->GetWidgetsInputManager()->GetActiveWidgetsFilter() : nullptr;
    ASSERT_TRUE(filter);
    ASSERT_EQ(filter->GetActiveFilterName(), "NO FILTER");
    game.panel->EnterLocation();
    EXPECT_EQ(filter->GetActiveFilterName(), "NO FILTER") << "hidden: no filter";
    ASSERT_TRUE(game.panel->AddNewObject(game.Item(0), PanelRequest66()));
    game.panel->EnterLocation();
    EXPECT_EQ(filter->GetActiveFilterName(), "UNKNOWN") << "the panel's kind has no name";
    EXPECT_TRUE(filter->IsWidgetActive(game.In<zk::CInventorySlot>("InventorySlot")));
    game.panel->DropToInventory();
    EXPECT_EQ(filter->GetActiveFilterName(), "NO FILTER");
}

// --- A bar that refuses ---

TEST(NewObjectPanel66Refusal, AnItemTheBarRefusesStaysOnThePanelForTheNextDelivery) {
    PanelGame66 game(SPanelMap66{.slotlessBar = true});
    ASSERT_TRUE(game.entered);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.Item(i)->Collect(PanelRequest66())) << i;
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.panel, {"OnPanelHide"}));

    game.panel->DropToInventory();
    EXPECT_EQ(heard.Heard(), PanelLines66{"ItemPanel.OnPanelHide"});
    EXPECT_FALSE(game.panel->IsShown());
    EXPECT_TRUE(game.Flights().empty());
    EXPECT_EQ(game.Pending(), (PanelLines66{"Item0", "Item1"})) << "the entries stay";
    EXPECT_EQ(game.Uncollected(), (PanelLines66{"Item0", "Item1"}));
    float remaining = 0.0f;
    EXPECT_TRUE(game.panel->IsBusy(remaining));

    // A fast-forward tries once; what the bar refuses then holds it up no
    // longer.
    game.log.Clear();
    game.Current()->FastForward(2);
    const PanelLines66 errors = game.log.Messages('e');
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("Fast-forward stopped") == 0; }),
              0);
    EXPECT_EQ(game.Pending(), (PanelLines66{"Item0", "Item1"}));
    EXPECT_TRUE(game.panel->IsBusy(remaining)) << "busy again once the fast-forward is over";

    // The bar gets one slot: the next delivery brings the first item, the
    // second stays.
    auto spare = game.In<zk::CInventorySlot>("SpareSlot");
    ASSERT_TRUE(spare && spare->MoveTo(game.bar->GetObjectSelf()));
    ASSERT_EQ(game.bar->GetSlots().size(), 1u);
    game.panel->DropToInventory();
    const std::vector<std::shared_ptr<zk::CItemFlight>> flights = game.Flights();
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0]->GetItem(), game.Item(0));
    EXPECT_EQ(game.Pending(), PanelLines66{"Item1"});
    EXPECT_EQ(game.Uncollected(), PanelLines66{"Item1"});
    ASSERT_TRUE(game.FinishFlights());
    EXPECT_EQ(game.Item(0)->GetOwnerSlot(), spare);
    EXPECT_EQ(game.Item(1)->GetObjectState(), EItemObjectState::OnMap);
}

// --- Fast-forward ---

TEST(NewObjectPanel66FastForward, TheLocationsFastForwardDeliversExceptWhenTheLocationIsLeft) {
    struct SFastForward66 {
        const char* what;
        int mode;
        bool delivered;
    };
    const SFastForward66 rows[] = {
        {"a fast-forward of the location", 2, true},
        {"the fast-forward of a location being left", 4, false},
        {"with the extras bit as well", 5, true},
    };
    for (const SFastForward66& row : rows) {
        SCOPED_TRACE(row.what);
        PanelGame66 game;
        ASSERT_TRUE(game.entered);
        ASSERT_TRUE(game.Item(0)->Collect(PanelRequest66()));
        game.played.Clear();
        game.TakeNotes();
        game.Current()->FastForward(row.mode);
        EXPECT_EQ(game.Pending().empty(), row.delivered);
        EXPECT_EQ(game.panel->IsShown(), !row.delivered);
        if (row.delivered) EXPECT_FALSE(game.panel->IsVisibleLocal());
        EXPECT_FLOAT_EQ(game.panel->GetColor().a, row.delivered ? 0.0f : 1.0f);
        EXPECT_TRUE(game.played.Names().empty()) << "a fast-forward is silent";
        if (row.delivered) {
            EXPECT_TRUE(game.Flights().empty()) << "the flight was finished as well";
            EXPECT_EQ(game.Item(0)->GetObjectState(), EItemObjectState::InInventory);
            EXPECT_EQ(game.TakeNotes(), (PanelLines66{"OnFlightStart Item0", "OnFlightEnd Item0"}));
        } else {
            EXPECT_EQ(game.Uncollected(), PanelLines66{"Item0"}) << "kept to be saved";
        }
    }
}

// --- Saved games and old files ---

// Level1 from a map file another game saved (and its twin beside it).
void LayOutSavedPanel66(MapGameLayout& layout, const std::string& saved, bool twin) {
    AddPanelSounds66(layout);
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    std::filesystem::copy_file(saved, layout.folder + "/level1.morlmap");
    if (twin)
        std::filesystem::copy_file(zk::CHierarchy::GetBinaryFileName(saved),
                                   zk::CHierarchy::GetBinaryFileName(layout.folder + "/level1.morlmap"));
}

TEST(NewObjectPanel66Saved, TwoItemsSavedOnThePanelReachTheBarOnTheNextEntryWithoutFlights) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "the binary twin" : "the map file");
        ZarnelTest::TempFolder saves("panel66");
        ASSERT_TRUE(saves.Made());
        const std::string saved = saves / "saved.morlmap";
        {
            PanelGame66 game;
            ASSERT_TRUE(game.entered);
            for (int i = 0; i < 2; ++i) ASSERT_TRUE(game.Item(i)->Collect(PanelRequest66())) << i;
            ASSERT_EQ(game.Uncollected(), (PanelLines66{"Item0", "Item1"}));
            // Saved while it shows (the fade-in would have made it visible).
            game.panel->SetVisible(true);
            ASSERT_TRUE(game.Current()->Save("saved.morlmap", saves.Root()));
            if (twin) ASSERT_TRUE(game.Current()->SaveToStream(zk::CHierarchy::GetBinaryFileName(saved)));
        }
        PanelGame66 again([&](MapGameLayout& layout) { LayOutSavedPanel66(layout, saved, twin); });
        ASSERT_TRUE(again.entered);
        EXPECT_TRUE(again.Uncollected().empty());
        EXPECT_FALSE(again.panel->IsRestorePending());
        EXPECT_FALSE(again.panel->IsVisibleLocal());
        EXPECT_FALSE(again.panel->IsShown());
        EXPECT_TRUE(again.Flights().empty()) << "no flights";
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(again.Item(i)->GetObjectState(), EItemObjectState::InInventory);
            EXPECT_TRUE(again.Item(i)->GetOwnerSlot());
            EXPECT_FALSE(again.Item(i)->IsFlying());
        }
        EXPECT_EQ(again.entryNotes, (PanelLines66{"OnFlightStart Item0", "OnFlightEnd Item0", "OnFlightStart Item1",
                                                  "OnFlightEnd Item1"}));
    }
}

TEST(NewObjectPanel66Saved, ItemsTheBarRefusesOnEntryStayForTheNextEntry) {
    PanelGame66 game(SPanelMap66{.slotlessBar = true, .uncollected = {0, 1}});
    ASSERT_TRUE(game.entered);
    EXPECT_EQ(game.Uncollected(), (PanelLines66{"Item0", "Item1"})) << "nothing lost";
    EXPECT_TRUE(game.panel->IsRestorePending());
    EXPECT_EQ(game.Item(0)->GetObjectState(), EItemObjectState::OnMap);
    EXPECT_TRUE(game.entryNotes.empty()) << "a refused item hears no flight events";

    auto spare = game.In<zk::CInventorySlot>("SpareSlot");
    ASSERT_TRUE(spare && spare->MoveTo(game.bar->GetObjectSelf()));
    game.TakeNotes();
    game.panel->EnterLocation();
    EXPECT_EQ(game.Uncollected(), PanelLines66{"Item1"});
    EXPECT_TRUE(game.panel->IsRestorePending());
    EXPECT_EQ(game.Item(0)->GetOwnerSlot(), spare);
    EXPECT_EQ(game.TakeNotes(), (PanelLines66{"OnFlightStart Item0", "OnFlightEnd Item0"}));
}

TEST(NewObjectPanel66Legacy, TheEightOldFieldsMapOntoUncollected) {
    zk::CNewObjectPanel panel;
    const zk::FieldPtr uncollected = zk::CNewObjectPanel::GetStaticTypeInfo()->FindField("Uncollected");
    ASSERT_TRUE(uncollected);
    for (int i = 0; i < 8; ++i) {
        bool whole = true;
        EXPECT_EQ(panel.FindLegacyField("Uncollected" + std::to_string(i), "", whole), uncollected) << i;
        EXPECT_FALSE(whole) << "each adds one element";
    }
    for (const auto& [name, group] : {std::pair<const char*, const char*>{"Uncollected8", ""},
                                      {"Uncollected", ""},
                                      {"Uncollected-1", ""},
                                      {"Uncollected03", ""},
                                      {"Uncollected3", "Events"}}) {
        bool whole = true;
        EXPECT_FALSE(panel.FindLegacyField(name, group, whole)) << name << " " << group;
    }
}

// Level1 written with Item2 in "Uncollected", the field stored under the
// given old name.
void LayOutLegacyPanel66(MapGameLayout& layout, const std::string& storedName) {
    LayOutPanel66(layout, SPanelMap66{.uncollected = {2}});
    const std::string path = layout.folder + "/level1.morlmap";
    std::string text = ZarnelTest::ReadFileBytes(path);
    const std::string from = "\"Uncollected\"";
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"" + storedName + "\"");
    ZarnelTest::WriteFileBytes(path, text);
}

TEST(NewObjectPanel66Legacy, AnOldFileOfUncollected3LoadsButUncollected8DoesNot) {
    for (const auto& [storedName, loaded] :
         {std::pair<const char*, bool>{"Uncollected3", true}, {"Uncollected8", false}}) {
        SCOPED_TRACE(storedName);
        const std::string name = storedName;
        PanelGame66 game([name](MapGameLayout& layout) { LayOutLegacyPanel66(layout, name); });
        ASSERT_TRUE(game.entered);
        // The entry hands what loaded straight to the bar.
        EXPECT_EQ(game.Item(2)->GetObjectState(), loaded ? EItemObjectState::InInventory : EItemObjectState::OnMap);
        EXPECT_EQ(static_cast<bool>(game.Item(2)->GetOwnerSlot()), loaded);
        EXPECT_TRUE(game.Uncollected().empty());
    }
}

}  // namespace
}  // namespace projecttest

// The played game of the inventory's flow tests: the bar laid out as a map
// file holds one, with its flight settings, effects and items.
#include "Tests/Core/GameObjects/Inventory/InventoryFlowWorld.h"

#include "Tests/Support/Effects/EffectFileWriter.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemFlightSupport.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <fstream>

namespace flowtest65 {
namespace {

constexpr char kFlowEffect65[] = "flow65.zarneleffect";

void WriteFlowEffect65(const std::string& folder) {
    std::ofstream(folder + "/" + kFlowEffect65, std::ios::binary) << fxtest::SteadyEffectFile("spark.png", 5.0f, 0.5f);
}

// A log action under the parent that writes the text when the event of
// its name's first part fires.
void AddFlowNote65(projecttest::FileBuilder& file, const zk::HierarchyObjectPtr& parent, const std::string& event) {
    zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType("CLogDebugInfoAction", false);
    ASSERT_TRUE(type);
    zk::CHierarchyObject* object = zk::CHierarchyObject::From(file.Get()->CreateObject(type, event + "_note", parent));
    ASSERT_TRUE(object);
    std::shared_ptr<zk::IProperty> property = object->FindProperty("Log text", "");
    ASSERT_TRUE(property && property->SetString(event));
}

void LayOutFlow65(projecttest::MapGameLayout& layout, const SFlowOptions& options) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    WriteFlowEffect65(layout.folder);
    projecttest::FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    auto flightRoot = map.Add<zk::CWidget>("FlightRoot", scene);
    auto pause = map.Add<zk::CWidget>("PausePoint", scene);
    pause->SetPosition(zk::vec2{400.0f, 300.0f});
    auto trail = map.Add<zk::CParticleEffect2D>("Trail", scene);
    trail->SetEffectFile(kFlowEffect65);
    auto dock = map.Add<zk::CParticleEffect2D>("DockFx", scene);
    dock->SetEffectFile(kFlowEffect65);
    auto panel = map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    panel->m_ItemSlot = map.Add<zk::CPanel>("ItemSlot", panel);
    if (options.bar) {
        std::shared_ptr<zk::CInventory> bar = projecttest::AddInventoryBar(map, "Inventory", scene);
        ASSERT_TRUE(bar);
        bar->m_ItemFlightRoot = flightRoot;
        bar->m_PausePosition = pause;
        bar->m_Particle = trail;
        bar->m_FlightEndParticle = dock;
        bar->m_AverageSpeed = 600.0f;
        bar->m_PauseTime = 0.2f;
        bar->m_MinFlightTime = 0.0f;
        // A slide moves the row by one slot of the designer's row.
        bar->m_SlotsDistance = 64.0f;
        AddFlowNote65(map, bar, "OnCollected");
    }
    std::shared_ptr<zk::CItem> first;
    for (int i = 0; i < options.items; ++i) {
        const std::string name = "Item" + std::to_string(i);
        auto item = map.Add<zk::CItem>(name, scene);
        if (!first) first = item;
        item->m_IconImage = name + "_icon.png";
        item->m_ItemName = name;
        item->SetPosition(zk::vec2{100.0f + 50.0f * static_cast<float>(i), 100.0f});
        for (const char* event : {"OnFlightStart", "OnFlightEnd", "OnPickedFromLocation"})
            AddFlowNote65(map, item, event);
    }
    if (options.items > 0) {
        auto object = map.Add<zk::CItemObject>("Item0Object", scene);
        object->SetPosition(zk::vec2{300.0f, 200.0f});
        // The collect flight starts turned as the object's "Start rotation",
        // which differs from the object's own.
        object->SetRotation(0.25f);
        object->m_StartRotation = 0.5f;
        std::shared_ptr<zk::IProperty> reference = object->FindProperty("Item reference", "");
        ASSERT_TRUE(reference && first && reference->SetString(zk::MORL_GUID::ToString(*first->GetGuid())));
        for (const char* event : {"OnPickuping", "OnPickup"}) AddFlowNote65(map, object, event);
    }
    map.Save(layout.folder, "level1.morlmap");
}

}  // namespace

FlowGame::FlowGame(SFlowOptions options)
    : m_Game([options](projecttest::MapGameLayout& layout) { LayOutFlow65(layout, options); }) {
    m_Entered = static_cast<bool>(m_Game.Enter("Level1"));
}

std::shared_ptr<zk::CItem> FlowGame::Item(int index) const { return In<zk::CItem>("Item" + std::to_string(index)); }

std::shared_ptr<zk::CInventory> FlowGame::Bar() const { return In<zk::CInventory>("Inventory"); }

std::shared_ptr<zk::CInventorySlot> FlowGame::Slot(int index) const {
    std::shared_ptr<zk::CInventory> bar = Bar();
    if (!bar) return nullptr;
    bar->SortSlots();
    return zk::rtti_pointer_cast<zk::CInventorySlot>(bar->GetSlotAt(index));
}

std::shared_ptr<zk::CItemFlight> FlowGame::Flight(const std::string& name) const {
    std::shared_ptr<zk::CWidget> root = In<zk::CWidget>("FlightRoot");
    zk::CHierarchyObject* found = root ? zk::CHierarchyObject::From(root->FindChild(name)) : nullptr;
    return found ? zk::rtti_pointer_cast<zk::CItemFlight>(found->GetSelf()) : nullptr;
}

int FlowGame::FlightCount() const {
    std::shared_ptr<zk::CWidget> root = In<zk::CWidget>("FlightRoot");
    int count = 0;
    if (root)
        for (zk::CHierarchyObject* child : root->GetChildren())
            if (zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf())) ++count;
    return count;
}

bool FlowGame::FinishFlights(int maxFrames) {
    for (int i = 0; i < maxFrames && FlightCount() > 0; ++i) m_Game.Frames(1, 0.05);
    return FlightCount() == 0;
}

std::vector<std::string> FlowGame::TakeNotes() {
    std::vector<std::string> notes = projecttest::LogNotes(log);
    log.Clear();
    return notes;
}

std::vector<std::string> DockParticlesOf(const std::shared_ptr<zk::CInventorySlot>& slot) {
    std::vector<std::string> names;
    if (!slot) return names;
    const std::string prefix = zk::kDockParticleNamePrefix;
    for (zk::CHierarchyObject* child : slot->GetChildren())
        if (child->GetName().rfind(prefix, 0) == 0) names.push_back(child->GetName());
    return names;
}

}  // namespace flowtest65

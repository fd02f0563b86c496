// The scene of the hand's cross-feature tests (see HandSceneWorld.h): the
// map is written here, the game entered and the bar stocked.

#include "Tests/Core/GameObjects/Inventory/HandSceneWorld.h"

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/PointerPaths.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventoryNames.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/InventoryWorldDefinition.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Inventory/ItemLogicSettings.h"
#include "Core/Source/GameObjects/Inventory/ItemObject.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

namespace handscene66 {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

const std::vector<std::string> kBoxEvents66 = {"Item Inserted", "Item Removed", "Unfit Item Clicked", "Item Returned",
                                               "OnCloseUp"};

class SceneMap66 {
public:
    SceneMap66(FileBuilder& file, zk::HierarchyObjectPtr scene) : m_File(file), m_Scene(std::move(scene)) {}

    zk::HierarchyObjectPtr Add(const std::string& className, const std::string& name,
                               const zk::HierarchyObjectPtr& parent = nullptr) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, false);
        EXPECT_TRUE(type) << className;
        return type ? m_File.Get()->CreateObject(type, name, parent ? parent : m_Scene) : nullptr;
    }
    void Set(const zk::HierarchyObjectPtr& object, const std::string& field, const std::string& text) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
        EXPECT_TRUE(property && property->SetString(text)) << field << " = " << text;
    }
    void Link(const zk::HierarchyObjectPtr& object, const std::string& field, const zk::HierarchyObjectPtr& target) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(target);
        ASSERT_TRUE(held) << field;
        Set(object, field, zk::MORL_GUID::ToString(*held->GetGuid()));
    }
    void LinkList(const zk::HierarchyObjectPtr& object, const std::string& field,
                  const zk::HierarchyObjectPtr& target) {
        zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
        std::shared_ptr<zk::IProperty> property = held ? held->FindProperty(field, "") : nullptr;
        ASSERT_TRUE(property && property->IsList() && property->Resize(1)) << field;
        EXPECT_TRUE(property->SetItemGuid(0, *zk::CHierarchyObject::From(target)->GetGuid())) << field;
    }
    void Note(const zk::HierarchyObjectPtr& owner, const std::string& event, const std::string& text) {
        Set(Add("CLogDebugInfoAction", event + "_note", owner), "Log text", text);
    }
    // A square widget of the class centred on the point.
    zk::HierarchyObjectPtr Square(const std::string& className, const std::string& name, const zk::vec2& centre,
                                  float side) {
        zk::HierarchyObjectPtr object = Add(className, name);
        auto widget = zk::rtti_pointer_cast<zk::CWidget>(zk::CHierarchyObject::From(object)->GetSelf());
        EXPECT_TRUE(widget) << name;
        if (!widget) return object;
        widget->SetWidth(side);
        widget->SetHeight(side);
        widget->SetPivot(zk::vec2{side / 2.0f, side / 2.0f});
        widget->SetPosition(centre);
        return object;
    }
    zk::HierarchyObjectPtr Item(const std::string& name, bool collectable) {
        zk::HierarchyObjectPtr item = Add("CItem", name);
        Set(item, "Item name", name);
        Set(item, "Item Box Icon Image", name + "_box.png");
        if (!collectable) Set(item, "Collectable", "false");
        for (const char* event : {"OnFlightEnd", "OnItemDrop", "OnReturnedToMap"})
            Note(item, event, name + " " + event);
        return item;
    }
    zk::HierarchyObjectPtr Box(const std::string& name, const std::string& pattern, const zk::vec2& centre) {
        zk::HierarchyObjectPtr box = Square("CItemBox", name, centre, 80.0f);
        Set(box, "Item Pattern Name", pattern);
        Set(box, "Insert Sound", "insert.wav");
        Set(box, "Take Sound", "take.wav");
        Set(box, "Swap Sound", "swap.wav");
        for (const std::string& event : kBoxEvents66) Note(box, event, name + " " + event);
        return box;
    }

private:
    FileBuilder& m_File;
    zk::HierarchyObjectPtr m_Scene;
};

void LayOutTemplates66(MapGameLayout& layout) {
    layout.file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
    layout.file.Add<zk::CProject_TapSettings>("Taps");
    FileBuilder templates;
    auto indicator = templates.Add<zk::CTapIndicator>("TapIndicator");
    SceneMap66 notes(templates, indicator);
    notes.Note(indicator, "OnPlay", "tap played");
    templates.Save(layout.folder, "templates.morlmap");
}

void LayOutScene66(MapGameLayout& layout) {
    for (const char* sound : {"insert.wav", "take.wav", "swap.wav"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + sound, audiotest::SquareWave(0.05f, 40, 9000));
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    LayOutTemplates66(layout);
    FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Level1Scene");
    std::shared_ptr<zk::CInventory> bar = projecttest::AddInventoryBar(file, "Inventory", scene);
    ASSERT_TRUE(bar);
    bar->m_ItemFlightRoot = file.Add<zk::CWidget>("FlightRoot", scene);
    bar->m_StaticItemFlightRoot = file.Add<zk::CWidget>("StaticRoot", scene);
    bar->m_ItemPanel = file.Add<zk::CNewObjectPanel>("ItemPanel", scene);
    bar->m_CanBeClosed = false;
    bar->m_AverageSpeed = 600.0f;
    bar->m_PauseTime = 0.1f;
    bar->m_MinFlightTime = 0.0f;
    SceneMap66 map(file, scene);
    zk::HierarchyObjectPtr badUse = map.Add("CCustomAction", "BadUse");
    map.Note(badUse, "OnTrigger", "bad");
    map.Link(map.Add("CHUD", "HUD"), "Bad Use Item Action", badUse);
    auto logic = file.Add<zk::CItemLogicSettings>("ItemLogic", scene);
    for (const char* world : {"Day", "Night"})
        file.Add<zk::CInventoryWorldDefinition>(zk::inv_names::kInventoryWorldsDefinitions + "_" + world, logic);

    zk::HierarchyObjectPtr key = map.Item("Key", true);
    zk::HierarchyObjectPtr statue = map.Item("Statue", false);
    zk::HierarchyObjectPtr gold = map.Item("Key_Gold", true);
    zk::HierarchyObjectPtr gemRed = map.Item("gem_red", true);
    map.Item("Ring", true);
    zk::HierarchyObjectPtr blue = map.Item("gem_blue", false);
    const struct {
        const char* object;
        zk::HierarchyObjectPtr item;
        zk::vec2 centre;
    } objects[] = {{"KeyObject", key, {150.0f, 150.0f}}, {"StatueObject", statue, {400.0f, 150.0f}}};
    for (const auto& o : objects) {
        zk::HierarchyObjectPtr object = map.Square("CItemObject", o.object, o.centre, 100.0f);
        map.Link(object, "Item reference", o.item);
        map.Note(object, "OnPickup", std::string(o.object) + " OnPickup");
    }
    zk::HierarchyObjectPtr door = map.Square("CActiveElement", "Door", zk::vec2{300.0f, 400.0f}, 100.0f);
    const struct {
        const char* text;
        zk::HierarchyObjectPtr item;
    } uses[] = {{"opened", gold}, {"placed", statue}};
    for (const auto& use : uses) {
        zk::HierarchyObjectPtr action = map.Add("CLogDebugInfoAction", std::string("OnUseItem_") + use.text, door);
        map.Set(action, "Log text", use.text);
        map.Link(map.Add("CItemPickedCondition", std::string("Conditions_") + use.text, action), "Item", use.item);
    }
    auto statueItem = zk::rtti_pointer_cast<zk::CItem>(zk::CHierarchyObject::From(statue)->GetSelf());
    statueItem->m_Targets.emplace_back(
        zk::rtti_pointer_cast<zk::CActiveElement>(zk::CHierarchyObject::From(door)->GetSelf()));
    // Each box also takes one item of the other's pattern, so the two can swap.
    zk::HierarchyObjectPtr keyBox = map.Box("KeyBox", "Key", zk::vec2{600.0f, 400.0f});
    zk::HierarchyObjectPtr gemBox = map.Box("GemBox", "gem", zk::vec2{800.0f, 400.0f});
    map.LinkList(keyBox, "Insertable Items", gemRed);
    // The key box is made as a map author fixes the nested insertion the
    // hand's drop asks of the box (the drop hands the item to its new holder).
    map.Set(keyBox, "Fix Double Insert", "true");
    map.LinkList(gemBox, "Insertable Items", gold);
    map.Link(gemBox, "Default Item", blue);
    file.Save(layout.folder, "level1.morlmap");
}

}  // namespace

SceneGame::SceneGame() : MapGame(LayOutScene66) {
    GameAudioDevice::Open(world.fileSystem);
    source = std::make_shared<ZarnelTest::PointerInputSource>(
        zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
    world.input->SetLowLevelInputSource(source);
    if (!Enter("Level1")) return;
    bar = In<zk::CInventory>("Inventory");
    key = In<zk::CItem>("Key");
    statue = In<zk::CItem>("Statue");
    gold = In<zk::CItem>("Key_Gold");
    gemRed = In<zk::CItem>("gem_red");
    ring = In<zk::CItem>("Ring");
    blue = In<zk::CItem>("gem_blue");
    keyObject = In<zk::CItemObject>("KeyObject");
    statueObject = In<zk::CItemObject>("StatueObject");
    keyBox = In<zk::CItemBox>("KeyBox");
    gemBox = In<zk::CItemBox>("GemBox");
    door = In<zk::CActiveElement>("Door");
    if (!bar || !key || !statue || !gold || !gemRed || !ring || !blue || !keyObject || !statueObject || !keyBox ||
        !gemBox || !door)
        return;
    bar->SetOpenFlag(true);
    bool stocked = true;
    for (const auto& item : {gold, gemRed, ring}) {
        std::shared_ptr<zk::CInventorySlot> slot = bar->FindOrCreateEmptySlot();
        stocked = stocked && slot && slot->PutItem(item);
    }
    Frames(1, kSceneFrame);
    Notes();
    played.Clear();
    m_Ready = stocked && played.IsListening();
}

SceneGame::~SceneGame() {
    Close();
    if (world.input) world.input->SetLowLevelInputSource(nullptr);
}

zk::vec2 SceneGame::At(const std::string& name) const {
    std::shared_ptr<zk::CWidget> widget = In<zk::CWidget>(name);
    return widget ? widget->LocalToGlobal(widget->GetPivot(), true) : zk::vec2{-1.0f, -1.0f};
}

zk::CLowLevelInput& SceneGame::Low() { return *world.input->GetLowLevelInput(); }

void SceneGame::MouseMove(const zk::vec2& at) {
    source->cursor = at;
    Low().MouseMove(at, 0);
    Frames(1, kSceneFrame);
}

void SceneGame::MouseDown(const zk::vec2& at) {
    Low().MouseDown(at, 0, 0);
    Frames(1, kSceneFrame);
}

void SceneGame::MouseUp(const zk::vec2& at) {
    Low().MouseUp(at, 0, 0);
    Frames(1, kSceneFrame);
}

void SceneGame::Click(const zk::vec2& at) {
    MouseMove(at);
    MouseDown(at);
    MouseUp(at);
}

void SceneGame::MouseDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    MouseMove(from);
    MouseDown(from);
    for (const zk::vec2& at : projecttest::MouseDragPath(from, to)) MouseMove(at);
    if (release) MouseUp(to);
}

void SceneGame::TouchDrag(const zk::vec2& from, const zk::vec2& to, bool release) {
    Low().TouchBegan(1, from, true, 0.1f);
    Frames(1, kSceneFrame);
    for (const zk::vec2& at : projecttest::EvenSteps(from, to)) {
        Low().TouchMoved(1, at, true, 0.1f);
        Frames(1, kSceneFrame);
    }
    if (!release) return;
    Low().TouchEnded(1, to, true, 0.1f);
    Frames(1, kSceneFrame);
}

std::vector<std::shared_ptr<zk::CItemFlight>> SceneGame::Flights() const {
    std::vector<std::shared_ptr<zk::CItemFlight>> flights;
    for (const char* name : {"FlightRoot", "StaticRoot"})
        if (std::shared_ptr<zk::CWidget> root = In<zk::CWidget>(name))
            for (zk::CHierarchyObject* child : root->GetChildren())
                if (auto flight = zk::rtti_pointer_cast<zk::CItemFlight>(child->GetSelf())) flights.push_back(flight);
    return flights;
}

bool SceneGame::FinishFlights(int maxFrames) {
    for (int i = 0; i < maxFrames && !Flights().empty(); ++i) Frames(1, kSceneFrame);
    return Flights().empty();
}

SceneLines SceneGame::Notes() {
    SceneLines notes = projecttest::LogNotes(log);
    log.Clear();
    return notes;
}

SceneLines SceneGame::Row(int count) const {
    bar->SortSlots();
    SceneLines row;
    for (int i = 0; i < count; ++i) {
        auto slot = zk::rtti_pointer_cast<zk::CInventorySlot>(bar->GetSlotAt(i));
        std::shared_ptr<zk::CItem> item = slot ? slot->GetSlotItem() : nullptr;
        row.push_back(item ? item->GetName() : "-");
    }
    return row;
}

std::shared_ptr<zk::CInventorySlot> SceneGame::SlotOf(const std::shared_ptr<zk::CItem>& item) const {
    return item ? item->GetOwnerSlot() : nullptr;
}

}  // namespace handscene66

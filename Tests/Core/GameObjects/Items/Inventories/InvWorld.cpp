// The played game of the item inventory tests: the room laid out as a
// designer would, its inventory, layout, slots and handlers written into
// the map file by the engine's writer.

#include "Tests/Core/GameObjects/Items/Inventories/InvWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

namespace invtest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

std::string InvGuidText(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

void AddInvDefinition(FileBuilder& map, const std::string& name, const std::string& itemName) {
    auto definition = map.Add<zk::CItemV2Def>(name);
    ASSERT_TRUE(definition) << name;
    ZarnelTest::SetField(*definition, "Item Name", itemName);
    ZarnelTest::SetField(*definition, "Default Texture Name", "item.png");
    ZarnelTest::SetField(*definition, "No Insert Animation", "1");
}

// The handlers, with one between them that is gone before the map is saved:
// its entry stays in the list and resolves to nothing.
void AddInvHandlers(FileBuilder& map, zk::CItemV2Inventory& bag) {
    for (const char* tag : {"A", "Gone", "B"}) {
        auto handler = map.Add<CInvRecordingHandler>(std::string("Handler") + tag);
        ASSERT_TRUE(handler) << tag;
        handler->m_Tag = tag;
        bag.m_EventHandlersList.emplace_back(handler);
    }
    zk::HierarchyObjectPtr gone = projecttest::FindNamed(map.Get(), "HandlerGone");
    ASSERT_TRUE(gone);
    map.Get()->DestroyObject(gone);
    ASSERT_FALSE(projecttest::FindNamed(map.Get(), "HandlerGone"));
}

void AddInvSlots(FileBuilder& map, zk::CItemV2Inventory& bag, int count) {
    auto layout = AddPlaced<zk::CItemInvSlotsLayout>(map, "Layout", bag.GetObjectSelf(), {0, 0}, {1024, 168});
    ASSERT_TRUE(layout);
    bag.m_SlotLayout = layout;
    for (int i = 0; i < count; ++i) {
        const zk::vec2 at{100.0f + 100.0f * static_cast<float>(i), 50.0f};
        auto slot = AddPlaced<zk::CItemV2InvSlot>(map, "Slot" + std::to_string(i), layout, at, {64, 64});
        ASSERT_TRUE(slot);
        slot->SetInventory(zk::rtti_pointer_cast<zk::CItemV2Inventory>(bag.GetSelf()));
        layout->m_Slots.emplace_back(slot);
    }
}

std::shared_ptr<zk::CPanel> AddInvMark(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& scene,
                                       float x) {
    auto mark = AddPlaced<zk::CPanel>(map, name, scene, {x, 560.0f}, {10, 10});
    EXPECT_TRUE(mark) << name;
    return mark;
}

// The tray that holds the bag, off the scene's origin, and the two marks.
std::shared_ptr<zk::CItemV2Inventory> AddInvSnappedBag(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                                       const SInvSnap& snap, bool probe) {
    auto tray = AddPlaced<zk::CPanel>(map, "Tray", scene, {40, 500}, {960, 260});
    auto left = AddInvMark(map, "LeftMark", scene, snap.leftX);
    auto right = AddInvMark(map, "RightMark", scene, snap.rightX);
    EXPECT_TRUE(tray && left && right);
    if (!tray || !left || !right) return nullptr;
    std::shared_ptr<zk::CItemV2Inventory> bag =
        probe ? std::shared_ptr<zk::CItemV2Inventory>(map.Add<CInvProbeInventory>("Bag", tray->GetObjectSelf()))
              : map.Add<zk::CItemV2Inventory>("Bag", tray->GetObjectSelf());
    if (!bag) return bag;
    bag->SetPivotInCenter(true);
    bag->SetWidth(snap.startWidth);
    bag->SetHeight(168.0f);
    bag->SetPosition(zk::vec2{0.0f, 100.0f});
    bag->m_SnapToObjectLeft = left;
    if (snap.bothMarks) bag->m_SnapToObjectRight = right;
    return bag;
}

std::shared_ptr<zk::CItemV2Inventory> AddInvBag(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                                const SInvWorldOptions& options) {
    std::shared_ptr<zk::CItemV2Inventory> bag;
    if (options.snap)
        bag = AddInvSnappedBag(map, scene, options.snapSetUp, options.probeBag);
    else if (options.probeBag)
        bag = AddPlaced<CInvProbeInventory>(map, "Bag", scene, {0, 600}, {1024, 168});
    else
        bag = AddPlaced<zk::CItemV2Inventory>(map, "Bag", scene, {0, 600}, {1024, 168});
    EXPECT_TRUE(bag);
    if (!bag) return bag;
    bag->m_Initialized = options.initialized;
    bag->m_FirstLoad = !options.firstLoadDone;
    bag->m_FirstEnter = !options.firstEnterDone;
    return bag;
}

void AddInvExtraInventories(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SInvWorldOptions& options) {
    for (const auto& [className, name] : options.extraInventories) {
        zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(className, true);
        ASSERT_TRUE(type) << className;
        ASSERT_TRUE(map.Get()->CreateObject(type, name, scene)) << name;
    }
}

void LayOutInvRoom(MapGameLayout& layout, const SInvWorldOptions& options) {
    for (const char* picture : {"pickup.png", "item.png"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + picture, ZarnelTest::SolidPng(8, 8, 0xFF20A0E0u));
    layout.Location("Room", "room.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Scene");
    ASSERT_TRUE(scene);
    AddInvDefinition(map, "Lamp", "Oil lamp");
    AddInvDefinition(map, "Key", "Brass key");
    std::shared_ptr<zk::CItemV2Inventory> bag = AddInvBag(map, scene, options);
    ASSERT_TRUE(bag);
    AddInvSlots(map, *bag, options.slots);
    AddInvHandlers(map, *bag);
    AddInvExtraInventories(map, scene, options);
    auto stand = AddPlaced<zk::CItemV2Slot>(map, "Stand", scene, {700, 300}, {64, 64});
    auto pickup = AddPlaced<zk::CItemV2Pickup>(map, "Pickup", scene, {400, 300}, {80, 80});
    ASSERT_TRUE(stand && pickup);
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map.Get(), "Lamp");
    ASSERT_TRUE(lamp);
    ZarnelTest::SetField(*pickup, "Texture Name", "pickup.png");
    ZarnelTest::SetField(*pickup, "Definition", InvGuidText(*lamp));
    map.Save(layout.folder, "room.morlmap");
}

}  // namespace

InvGame::InvGame(SInvWorldOptions options)
    : MapGame([options](MapGameLayout& layout) { LayOutInvRoom(layout, options); }) {
    InvJournal().clear();
    if (!options.deferEntry) entered = static_cast<bool>(Enter("Room"));
}

std::shared_ptr<zk::CItemV2Def> InvGame::Def(const std::string& name) const { return In<zk::CItemV2Def>(name); }

std::shared_ptr<zk::CItemV2Inventory> InvGame::Bag() const { return In<zk::CItemV2Inventory>("Bag"); }

std::shared_ptr<zk::CItemInvSlotsLayout> InvGame::Layout() const { return In<zk::CItemInvSlotsLayout>("Layout"); }

std::shared_ptr<zk::CItemV2InvSlot> InvGame::Slot(int index) const {
    return In<zk::CItemV2InvSlot>("Slot" + std::to_string(index));
}

std::shared_ptr<zk::CItemV2Slot> InvGame::Stand() const { return In<zk::CItemV2Slot>("Stand"); }

std::shared_ptr<zk::CItemV2Pickup> InvGame::Pickup() const { return In<zk::CItemV2Pickup>("Pickup"); }

std::shared_ptr<zk::CItemV2Instance> InvGame::NewItem(const std::string& definition) const {
    std::shared_ptr<zk::CItemV2Def> made = Def(definition);
    std::shared_ptr<zk::CItemV2Instance> item = made ? made->CreateInstance() : nullptr;
    EXPECT_TRUE(item) << "no " << definition << " made";
    if (item) EXPECT_TRUE(item->GetWidget(true)) << "no widget for the " << definition;
    return item;
}

std::shared_ptr<zk::CItemV2Instance> InvGame::Put(const std::string& definition,
                                                  const std::shared_ptr<zk::CItemV2Owner>& owner) const {
    std::shared_ptr<zk::CItemV2Instance> item = NewItem(definition);
    EXPECT_TRUE(item && owner && owner->InsertItem(item, false)) << definition;
    return item;
}

std::string InvGame::RoomName() const { return Current() ? Current()->GetName() : std::string(); }

InvLines InvGame::TakeJournal() {
    InvLines lines = InvJournal();
    InvJournal().clear();
    return lines;
}

zk::vec2 InvCentreOf(const std::shared_ptr<zk::CHierarchyObject2D>& object) {
    if (!object) return zk::vec2{-1.0f, -1.0f};
    return object->LocalToGlobal(zk::vec2{object->GetWidth() * 0.5f, object->GetHeight() * 0.5f}, true);
}

}  // namespace invtest

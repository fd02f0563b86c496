// The played game of the slot layout tests: the room laid out as a designer
// would, with the inventories, layouts and slots the tests walk.

#include "Tests/Core/GameObjects/Items/Inventories/LayWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

namespace laytest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr int kLaySlotCount = 4;

std::string LayGuidText(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

void AddLayGem(FileBuilder& map) {
    auto gem = map.Add<zk::CItemV2Def>("Gem");
    ASSERT_TRUE(gem);
    ZarnelTest::SetField(*gem, "Item Name", "Gem");
    ZarnelTest::SetField(*gem, "Default Texture Name", "gem.png");
    ZarnelTest::SetField(*gem, "No Insert Animation", "1");
}

std::shared_ptr<zk::CPanel> AddLayCell(FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
    auto cell = AddPlaced<zk::CPanel>(map, "Cell", scene, {-1000, -1000}, {80, 60});
    EXPECT_TRUE(cell);
    if (!cell) return cell;
    cell->SetTextureName("cell.png");
    EXPECT_TRUE(AddPlaced<zk::CPanel>(map, "Frame", cell, {0, 0}, {80, 60}));
    return cell;
}

// "Row" with its pivot at (200, 50) standing at (512, 650).
std::shared_ptr<zk::CIHOSInventory> AddLayRow(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                              const SLayWorldOptions& options) {
    std::shared_ptr<zk::CIHOSInventory> row =
        options.row == ELayRowKind::kCounted ? std::shared_ptr<zk::CIHOSInventory>(AddPlaced<CLayCountedIHOSInventory>(
                                                   map, "Row", scene, {}, {400, 100}))
                                             : AddPlaced<zk::CIHOSInventory>(map, "Row", scene, {}, {400, 100});
    EXPECT_TRUE(row);
    if (!row) return row;
    row->SetPivot(zk::vec2{200, 50});
    row->SetPosition(zk::vec2{512, 650});
    if (options.slotTemplate) row->m_SlotTemplate = AddLayCell(map, scene);
    return row;
}

// Inventory slots "<prefix>0" to "<prefix>3" under the parent.
std::vector<std::shared_ptr<zk::CItemV2InvSlot>> AddLaySlots(FileBuilder& map, const zk::HierarchyObjectPtr& parent,
                                                             const std::string& prefix) {
    std::vector<std::shared_ptr<zk::CItemV2InvSlot>> slots;
    for (int i = 0; i < kLaySlotCount; ++i) {
        const zk::vec2 at{100.0f * static_cast<float>(i), 8.0f};
        auto slot = AddPlaced<zk::CItemV2InvSlot>(map, prefix + std::to_string(i), parent, at, {64, 64});
        EXPECT_TRUE(slot);
        if (slot) slots.push_back(slot);
    }
    return slots;
}

void AddLayLayouts(FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                   const std::shared_ptr<zk::CHierarchyObject>& row) {
    auto strip = AddPlaced<zk::CItemInvSlotsLayout>(map, "Strip", scene, {100, 100}, {500, 80});
    ASSERT_TRUE(strip);
    std::vector<std::shared_ptr<zk::CItemV2InvSlot>> spots = AddLaySlots(map, strip, "Spot");
    ASSERT_EQ(spots.size(), static_cast<size_t>(kLaySlotCount));
    for (const auto& spot : spots) strip->m_Slots.emplace_back(spot);
    strip->m_Inventory = row;
    auto listed = AddPlaced<CLayListedLayout>(map, "Listed", scene, {100, 300}, {500, 80});
    ASSERT_TRUE(listed);
    for (const auto& mark : AddLaySlots(map, listed, "Mark")) listed->m_ListedSlots.emplace_back(mark);
    listed->m_Slots.emplace_back(spots.front());
}

void LayOutLayRoom(MapGameLayout& layout, const SLayWorldOptions& options) {
    for (const char* picture : {"gem.png", "cell.png"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + picture, ZarnelTest::SolidPng(8, 8, 0xFF40C080u));
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Scene");
    ASSERT_TRUE(scene);
    AddLayGem(map);
    std::shared_ptr<zk::CIHOSInventory> row = AddLayRow(map, scene, options);
    ASSERT_TRUE(row);
    ASSERT_TRUE(AddPlaced<zk::CItemV2Inventory>(map, "Bag", scene, {0, 0}, {300, 80}));
    AddLayLayouts(map, scene, row);
    ASSERT_TRUE(AddPlaced<zk::CItemV2Slot>(map, "Stand", scene, {800, 300}, {64, 64}));
    ASSERT_TRUE(map.Add<CLaySlotClearer>("Clearer", scene));
    if (options.row == ELayRowKind::kRealIHOS) {
        auto hunt = map.Add<zk::CIHOSInstance>("Hunt", scene);
        ASSERT_TRUE(hunt);
        ZarnelTest::SetField(*hunt, "Auto Start", "0");
        ZarnelTest::SetField(*hunt, "Items Count", std::to_string(options.huntItemsCount));
        ZarnelTest::SetField(*hunt, "Inventory", LayGuidText(*row));
    }
    map.Save(layout.folder, "room.morlmap");
}

}  // namespace

LayGame::LayGame(SLayWorldOptions options)
    : MapGame([options](MapGameLayout& layout) { LayOutLayRoom(layout, options); }) {
    entered = static_cast<bool>(Enter("Room"));
}

std::shared_ptr<zk::CIHOSInventory> LayGame::Row() const { return In<zk::CIHOSInventory>("Row"); }

std::shared_ptr<CLayCountedIHOSInventory> LayGame::Counted() const { return In<CLayCountedIHOSInventory>("Row"); }

std::shared_ptr<zk::CItemV2Inventory> LayGame::Bag() const { return In<zk::CItemV2Inventory>("Bag"); }

std::shared_ptr<zk::CWidget> LayGame::Cell() const { return In<zk::CWidget>("Cell"); }

std::shared_ptr<zk::CItemInvSlotsLayout> LayGame::Strip() const { return In<zk::CItemInvSlotsLayout>("Strip"); }

std::shared_ptr<CLayListedLayout> LayGame::Listed() const { return In<CLayListedLayout>("Listed"); }

std::shared_ptr<zk::CItemV2InvSlot> LayGame::Spot(int index) const {
    return In<zk::CItemV2InvSlot>("Spot" + std::to_string(index));
}

std::shared_ptr<zk::CItemV2InvSlot> LayGame::Mark(int index) const {
    return In<zk::CItemV2InvSlot>("Mark" + std::to_string(index));
}

std::shared_ptr<zk::CItemV2Slot> LayGame::Stand() const { return In<zk::CItemV2Slot>("Stand"); }

std::shared_ptr<CLaySlotClearer> LayGame::Clearer() const { return In<CLaySlotClearer>("Clearer"); }

std::shared_ptr<zk::CIHOSInstance> LayGame::Hunt() const { return In<zk::CIHOSInstance>("Hunt"); }

std::shared_ptr<zk::CItemV2Instance> LayGame::NewGem() const {
    std::shared_ptr<zk::CItemV2Def> gem = In<zk::CItemV2Def>("Gem");
    std::shared_ptr<zk::CItemV2Instance> item = gem ? gem->CreateInstance() : nullptr;
    EXPECT_TRUE(item) << "no gem made";
    if (item) EXPECT_TRUE(item->GetWidget(true)) << "no widget for the gem";
    return item;
}

std::shared_ptr<zk::CRttiClass> LayGame::NewLayoutOf(const zk::ClassTypeInfoPtr& type,
                                                     const zk::HierarchyObjectPtr& parent,
                                                     const std::string& name) const {
    std::shared_ptr<zk::CHierarchy> map = Current();
    if (!map || !parent) return nullptr;
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject(type, name, parent));
    return made ? made->GetSelf() : nullptr;
}

std::shared_ptr<zk::CIHOSSlotsLayout> LayGame::NewRowLayout() const {
    std::shared_ptr<zk::CIHOSInventory> row = Row();
    std::shared_ptr<zk::CIHOSSlotsLayout> layout =
        row ? NewLayout<zk::CIHOSSlotsLayout>(row->GetObjectSelf()) : nullptr;
    EXPECT_TRUE(layout) << "no layout under the row";
    if (!layout) return layout;
    EXPECT_TRUE(layout->SetInventory(row));
    layout->SetPosition(zk::vec2{0, 0});
    return layout;
}

bool LayGame::FillSlots(const std::vector<std::shared_ptr<zk::CItemV2InvSlot>>& slots, const std::vector<bool>& held) {
    bool all = slots.size() == held.size();
    for (size_t i = 0; i < slots.size() && i < held.size(); ++i) {
        if (!held[i]) continue;
        std::shared_ptr<zk::CItemV2Instance> gem = NewGem();
        all = gem && slots[i] && slots[i]->InsertItem(gem, false) && all;
    }
    return all;
}

std::vector<std::string> LayChildNames(const std::shared_ptr<zk::CHierarchyObject>& object) {
    std::vector<std::string> names;
    if (!object) return names;
    for (uint32_t i = 0; i < object->GetChildCount(); ++i)
        if (zk::CHierarchyObject* child = zk::CHierarchyObject::From(object->GetChild(i)))
            names.push_back(child->GetName());
    return names;
}

zk::vec2 LayPointIn(const std::shared_ptr<zk::CHierarchyObject2D>& frame,
                    const std::shared_ptr<zk::CHierarchyObject2D>& object, const zk::vec2& local) {
    if (!frame || !object) return zk::vec2{-1.0f, -1.0f};
    return frame->GlobalToLocal(object->LocalToGlobal(local, true), true);
}

}  // namespace laytest

// The played game of the slot and pickup tests: the room laid out as a
// designer would, with its sounds and the journal's listeners.

#include "Tests/Core/GameObjects/Items/SlotWorld.h"

#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/Audio/MechanicsSound.h"
#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/RTTI/Guid.h"

#include <gtest/gtest.h>

namespace slottest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

const char* const kSlotMechanicsSounds[] = {"Item_Finding", "Item_Static_Finding", "Item_Pick_from_Inventory",
                                            "Item_Putting_in_Inventory"};
const char* const kSlotOwnerEvents[] = {"OnItemWidgetPicked",
                                        "OnItemWidgetDropped",
                                        "OnItemInserted",
                                        "OnItemUsed",
                                        "OnItemUseFailed",
                                        "OnItemDestroyed",
                                        "OnItemTransfered",
                                        "OnItemTransferedToInventory",
                                        "OnItemWidgetAnimationStart",
                                        "OnItemWidgetAnimationEnd"};

constexpr char kSlotSoundScript[] = "<Sound><CSample><CSampleFile FileName=\"tone.wav\"/></CSample></Sound>";

void WriteSlotSound(const std::string& folder, const std::string& file) {
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(folder + "/" + file, std::string(kSlotSoundScript))) << file;
}

void AddSlotSounds(MapGameLayout& layout) {
    ZarnelTest::WriteFileBytes(layout.folder + "/tone.wav", audiotest::SquareWave(0.1f, 40, 9000));
    auto sounds = layout.file.Add<zk::CProject_MechanicsSounds>("MechanicsSounds");
    auto list = layout.file.Add<zk::CGroup>(zk::CProject_MechanicsSounds::kListName, sounds);
    for (const char* name : kSlotMechanicsSounds) {
        layout.file.Add<zk::CMechanicsSound>(name, list)->m_SoundFile = std::string(name) + ".snd";
        WriteSlotSound(layout.folder, std::string(name) + ".snd");
    }
    WriteSlotSound(layout.folder, "lamp_pick.snd");
    WriteSlotSound(layout.folder, "lamp_insert.snd");
}

// A journal action under the owner for each event: "<owner>.<event>".
void AddSlotJournal(FileBuilder& map, const std::shared_ptr<zk::CHierarchyObject>& owner) {
    for (const char* event : kSlotOwnerEvents) {
        auto action = map.Add<CSlotJournalAction>(std::string(event) + "_journal", owner);
        ASSERT_TRUE(action) << event;
        action->m_Entry = owner->GetName() + "." + event;
    }
    if (!zk::rtti_pointer_cast<zk::CItemV2Pickup>(owner->GetSelf())) return;
    auto pick = map.Add<CSlotJournalAction>("OnPick_journal", owner);
    ASSERT_TRUE(pick);
    pick->m_Entry = owner->GetName() + ".OnPick";
}

std::string SlotGuidText(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

std::shared_ptr<zk::CItemV2Def> AddSlotLamp(FileBuilder& map, const SSlotWorldOptions& options) {
    auto lamp = map.Add<zk::CItemV2Def>("Lamp");
    EXPECT_TRUE(lamp);
    if (!lamp) return lamp;
    ZarnelTest::SetField(*lamp, "Item Name", "Lamp");
    ZarnelTest::SetField(*lamp, "Pick Sound.Source", "lamp_pick.snd");
    ZarnelTest::SetField(*lamp, "Insert Sound.Source", "lamp_insert.snd");
    ZarnelTest::SetField(*lamp, "Default Texture Name", "lamp.png");
    if (!options.flights) ZarnelTest::SetField(*lamp, "No Insert Animation", "1");
    return lamp;
}

void AddSlotBag(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const SSlotWorldOptions& options) {
    std::shared_ptr<zk::CItemV2Inventory> bag =
        options.recordingBag ? AddPlaced<CSlotRecordingInventory>(map, "Bag", scene, {0, 600}, {1024, 168})
                             : AddPlaced<zk::CItemV2Inventory>(map, "Bag", scene, {0, 600}, {1024, 168});
    ASSERT_TRUE(bag);
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = migtest::MigAddSlotLayout(bag);
    ASSERT_TRUE(layout);
    for (int i = 0; i < options.slots; ++i) {
        const zk::vec2 at{100.0f + 100.0f * static_cast<float>(i), 50.0f};
        auto slot = AddPlaced<zk::CItemV2InvSlot>(map, "Slot" + std::to_string(i), bag, at, {64, 64});
        ASSERT_TRUE(slot);
        slot->SetInventory(bag);
        AddSlotJournal(map, slot);
        ASSERT_TRUE(migtest::MigListSlot(layout, slot));
    }
}

void LayOutSlotRoom(MapGameLayout& layout, const SSlotWorldOptions& options) {
    AddSlotSounds(layout);
    for (const char* picture : {"pickup.png", "lamp.png"})
        ZarnelTest::WriteFileBytes(layout.folder + "/" + picture, ZarnelTest::SolidPng(8, 8, 0xFF20A0E0u));
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Scene");
    std::shared_ptr<zk::CItemV2Def> lamp = AddSlotLamp(map, options);
    ASSERT_TRUE(scene && lamp);
    AddSlotBag(map, scene, options);
    auto pickup = AddPlaced<zk::CItemV2Pickup>(map, "Pickup", scene, {440, 340}, {80, 80});
    ASSERT_TRUE(pickup);
    ZarnelTest::SetField(*pickup, "Texture Name", "pickup.png");
    ZarnelTest::SetField(*pickup, "Definition", SlotGuidText(*lamp));
    ZarnelTest::SetField(*pickup, "Pickups Count", std::to_string(options.pickupsCount));
    ZarnelTest::SetField(*pickup, "Auto Fade Out", options.autoFadeOut ? "1" : "0");
    ZarnelTest::SetField(*pickup, "Show Item", options.showItem ? "1" : "0");
    AddSlotJournal(map, pickup);
    auto stand = AddPlaced<zk::CItemV2Slot>(map, "Stand", scene, {732, 332}, {64, 64});
    ASSERT_TRUE(stand);
    AddSlotJournal(map, stand);
    map.Save(layout.folder, "room.morlmap");
}

}  // namespace

SlotGame::SlotGame(SSlotWorldOptions options)
    : MapGame([options](MapGameLayout& layout) { LayOutSlotRoom(layout, options); }) {
    SlotJournal()->clear();
    audio = GameAudioDevice::Open(world.fileSystem);
    entered = static_cast<bool>(Enter("Room"));
    triggers.Listen(Pickup(), {"OnCollect"});
}

std::shared_ptr<zk::CItemV2Def> SlotGame::Lamp() const { return In<zk::CItemV2Def>("Lamp"); }

std::shared_ptr<zk::CItemV2Inventory> SlotGame::Bag() const { return In<zk::CItemV2Inventory>("Bag"); }

std::shared_ptr<zk::CItemV2InvSlot> SlotGame::Slot(int index) const {
    return In<zk::CItemV2InvSlot>("Slot" + std::to_string(index));
}

std::shared_ptr<zk::CItemV2Pickup> SlotGame::Pickup() const { return In<zk::CItemV2Pickup>("Pickup"); }

std::shared_ptr<zk::CItemV2Slot> SlotGame::Stand() const { return In<zk::CItemV2Slot>("Stand"); }

std::shared_ptr<zk::CItemV2Instance> SlotGame::NewLamp() const {
    std::shared_ptr<zk::CItemV2Def> lamp = Lamp();
    std::shared_ptr<zk::CItemV2Instance> item = lamp ? lamp->CreateInstance() : nullptr;
    EXPECT_TRUE(item) << "no lamp made";
    if (item) EXPECT_TRUE(item->GetWidget(true)) << "no widget for the lamp";
    return item;
}

zk::vec2 SlotGame::CentreOf(const std::shared_ptr<zk::CHierarchyObject2D>& object) {
    if (!object) return zk::vec2{-1.0f, -1.0f};
    return object->LocalToGlobal(zk::vec2{object->GetWidth() * 0.5f, object->GetHeight() * 0.5f}, true);
}

void SlotGame::ClickPickup() { Click(CentreOf(Pickup())); }

bool SlotGame::FinishFlights(int maxFrames) {
    auto flying = [this] {
        std::vector<std::shared_ptr<zk::CItemV2Widget>> widgets;
        if (zk::CHierarchyObject* root = zk::CHierarchyObject::From(Current() ? Current()->GetRoot() : nullptr))
            root->CollectDescendants(widgets);
        for (const auto& widget : widgets)
            if (widget->IsFlying()) return true;
        return false;
    };
    for (int i = 0; i < maxFrames && flying(); ++i) Frames(1, 0.25);
    return !flying();
}

SlotLines SlotGame::TakeJournal() {
    SlotLines lines = *SlotJournal();
    SlotJournal()->clear();
    return lines;
}

}  // namespace slottest

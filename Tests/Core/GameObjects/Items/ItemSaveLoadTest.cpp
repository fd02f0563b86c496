// Items in saved games: a garden with a pickup of three lamps, a bag of two
// slots and a plain owner. One lamp is collected into the bag and one put on
// the stand; the game is saved through the project into the player's save
// package, the project is closed and a new one opened over the same files
// loads the save. Every lamp sits in its owner again (the owner's "Item
// Instance" and "Item Widget" resolve to children of it, the lamp's "Item
// Owner" names it), the live item list holds the loaded lamps and nothing
// else, the pickup goes on with its count and "Used", and play goes on.

#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/GameContentWorld.h"
#include "Tests/Support/Game/MapParts.h"

#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/RTTI/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace slottest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::FindAs;

const char* const kSlotSaveOwners[] = {"Pickup", "Slot0", "Slot1", "Stand"};

// What the save must keep of one owner: the name of the lamp it holds
// ("" for none) and how the lamp is tied to it.
struct SSlotSaveHeld {
    std::string item;
    bool itemIsChild = false;
    bool widgetIsChild = false;
    bool widgetShowsItem = false;
    std::string ownerField;  // the lamp's "Item Owner" as text
    bool alive = false;
    std::string definition;
    friend bool operator==(const SSlotSaveHeld&, const SSlotSaveHeld&) = default;
};

std::ostream& operator<<(std::ostream& out, const SSlotSaveHeld& held) {
    return out << "{" << held.item << " child " << held.itemIsChild << " widget " << held.widgetIsChild << "/"
               << held.widgetShowsItem << " owner " << held.ownerField << " alive " << held.alive << " of "
               << held.definition << "}";
}

// garden.morlmap: the scene with the definition "Lamp", the bag "Bag" whose
// layout lists "Slot0" and "Slot1", the pickup "Pickup" of three lamps and the plain
// owner "Stand".
class SlotSaveGarden {
public:
    SlotSaveGarden() {
        WriteGarden();
        // The written map's objects are gone before the game loads it, so
        // the loaded bag is the one registered inventory of plain items.
        content.OpenAndLoadGame();
    }
    void WriteGarden() {
        FileBuilder garden;
        auto scene = garden.Add<zk::CNonWideScene2D>("Scene");
        auto lamp = garden.Add<zk::CItemV2Def>("Lamp");
        ZarnelTest::SetField(*lamp, "Item Name", "Lamp");
        ZarnelTest::SetField(*lamp, "No Insert Animation", "1");
        auto bag = AddPlaced<zk::CItemV2Inventory>(garden, "Bag", scene, {0, 600}, {1024, 168});
        std::shared_ptr<zk::CItemInvSlotsLayout> layout = migtest::MigAddSlotLayout(bag);
        for (int i = 0; i < 2; ++i) {
            const zk::vec2 at{100.0f + 100.0f * static_cast<float>(i), 50.0f};
            auto slot = AddPlaced<zk::CItemV2InvSlot>(garden, "Slot" + std::to_string(i), bag, at, {64, 64});
            slot->SetInventory(bag);
            EXPECT_TRUE(migtest::MigListSlot(layout, slot));
        }
        auto pickup = AddPlaced<zk::CItemV2Pickup>(garden, "Pickup", scene, {440, 340}, {80, 80});
        ZarnelTest::SetField(*pickup, "Definition", zk::MORL_GUID::ToString(*lamp->GetGuid()));
        ZarnelTest::SetField(*pickup, "Pickups Count", "3");
        AddPlaced<zk::CItemV2Slot>(garden, "Stand", scene, {732, 332}, {64, 64});
        garden.Save(content.world.Game(), "garden.morlmap");
    }
    ::testing::AssertionResult SaveAndReload() { return content.SaveAndReload(); }
    std::shared_ptr<zk::CHierarchy> Map() const { return content.Map("garden.morlmap"); }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return FindAs<T>(Map(), name);
    }

    std::map<std::string, SSlotSaveHeld> Held() const {
        std::map<std::string, SSlotSaveHeld> held;
        for (const char* name : kSlotSaveOwners) {
            std::shared_ptr<zk::CItemV2Owner> owner = Get<zk::CItemV2Owner>(name);
            if (!owner) continue;
            SSlotSaveHeld& state = held[name];
            std::shared_ptr<zk::CItemV2Instance> item = owner->GetItemInstance();
            if (!item) continue;
            state.item = item->GetName();
            state.itemIsChild = item->GetParentRaw() == owner.get();
            std::shared_ptr<zk::CItemV2Widget> widget = owner->GetItemWidget();
            state.widgetIsChild = widget && widget->GetParentRaw() == owner.get();
            state.widgetShowsItem = widget && widget->GetInstance() == item && item->GetWidget(false) == widget;
            state.ownerField = ZarnelTest::FieldText(*item, "Item Owner");
            state.alive = item->IsAlive();
            std::shared_ptr<zk::CItemV2Def> definition = item->GetDefinition();
            state.definition = definition ? definition->GetName() : "-";
        }
        return held;
    }

    // The lamps the owners hold, which the live list must hold too.
    std::vector<std::shared_ptr<zk::CItemV2Instance>> HeldLamps() const {
        std::vector<std::shared_ptr<zk::CItemV2Instance>> lamps;
        for (const char* name : kSlotSaveOwners)
            if (std::shared_ptr<zk::CItemV2Owner> owner = Get<zk::CItemV2Owner>(name))
                if (std::shared_ptr<zk::CItemV2Instance> item = owner->GetItemInstance()) lamps.push_back(item);
        return lamps;
    }

    projecttest::GameContentWorld content;
};

std::string SlotSaveGuidOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? zk::MORL_GUID::ToString(*object->GetGuid()) : std::string();
}

TEST(SlotSaveLoad, LampsComeBackInTheirOwnersAndThePickupGoesOnWhereItWas) {
    SlotSaveGarden garden;
    auto pickup = garden.Get<zk::CItemV2Pickup>("Pickup");
    auto stand = garden.Get<zk::CItemV2Slot>("Stand");
    auto lamp = garden.Get<zk::CItemV2Def>("Lamp");
    ASSERT_TRUE(pickup && stand && lamp && garden.Get<zk::CItemV2Inventory>("Bag"));
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), garden.Get<zk::CItemV2Inventory>("Bag"));
    pickup->RefreshItem();
    ASSERT_TRUE(pickup->HasItemInstance());
    ASSERT_TRUE(pickup->Collect(false));
    ASSERT_TRUE(stand->InsertItem(lamp->CreateInstance(), false));
    EXPECT_EQ(pickup->GetPickupsCount(), 1);
    EXPECT_TRUE(pickup->IsUsed());
    const std::map<std::string, SSlotSaveHeld> before = garden.Held();
    EXPECT_FALSE(before.at("Pickup").item.empty());
    EXPECT_FALSE(before.at("Slot0").item.empty());
    EXPECT_TRUE(before.at("Slot1").item.empty());
    EXPECT_FALSE(before.at("Stand").item.empty());
    std::map<std::string, std::string> ownerGuids;
    for (const char* name : kSlotSaveOwners) ownerGuids[name] = SlotSaveGuidOf(garden.Get<zk::CItemV2Owner>(name));

    ASSERT_TRUE(garden.SaveAndReload());
    pickup = garden.Get<zk::CItemV2Pickup>("Pickup");
    ASSERT_TRUE(pickup);
    // The bag comes back with its layout, its two slots in order, and
    // takes items again at once.
    std::shared_ptr<zk::CItemV2Inventory> bag = garden.Get<zk::CItemV2Inventory>("Bag");
    ASSERT_TRUE(bag);
    EXPECT_EQ(zk::CItemV2Inventory::GetInstance(0), bag);
    EXPECT_TRUE(bag->IsInitialized());
    EXPECT_FALSE(bag->m_FirstLoad) << "its first load was the new game's";
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = bag->GetSlotLayout();
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->GetParentRaw(), bag.get());
    EXPECT_EQ(layout->GetInventory(), bag);
    ASSERT_EQ(layout->GetSlots().size(), 2u);
    EXPECT_EQ(layout->GetSlots()[0].lock(), garden.Get<zk::CItemV2Owner>("Slot0"));
    EXPECT_EQ(layout->GetSlots()[1].lock(), garden.Get<zk::CItemV2Owner>("Slot1"));
    const std::map<std::string, SSlotSaveHeld> after = garden.Held();
    EXPECT_EQ(after, before);
    for (const char* name : kSlotSaveOwners) {
        SCOPED_TRACE(name);
        const SSlotSaveHeld& held = after.at(name);
        if (held.item.empty()) continue;
        EXPECT_TRUE(held.itemIsChild && held.widgetIsChild && held.widgetShowsItem && held.alive);
        EXPECT_EQ(held.ownerField, ownerGuids[name]) << "the lamp's \"Item Owner\" names its owner";
        EXPECT_EQ(held.definition, "Lamp");
    }
    const std::vector<std::shared_ptr<zk::CItemV2Instance>> lamps = garden.HeldLamps();
    const auto& live = zk::CItemV2Instance::GetLiveInstances();
    EXPECT_EQ(live.size(), lamps.size()) << "the loaded lamps, and none of the closed project's";
    for (const auto& item : lamps)
        EXPECT_EQ(std::count(live.begin(), live.end(), item), 1) << item->GetName() << " is live once";
    EXPECT_EQ(pickup->GetPickupsCount(), 1);
    EXPECT_TRUE(pickup->IsUsed());
    EXPECT_EQ(garden.Get<zk::CItemV2Def>("Lamp")->GetCreatedInstances(), 3);

    // Play goes on: the held lamp is collected into the free slot and the
    // last one spawns.
    std::shared_ptr<zk::CItemV2Instance> second = pickup->GetItemInstance();
    ASSERT_TRUE(second);
    ASSERT_TRUE(pickup->Collect(false));
    EXPECT_EQ(second->GetOwner(), garden.Get<zk::CItemV2InvSlot>("Slot1"));
    EXPECT_TRUE(pickup->HasItemInstance());
    EXPECT_EQ(pickup->GetPickupsCount(), 0);
}

TEST(SlotSaveLoad, AnEmptiedPickupStaysEmptyAfterLoading) {
    SlotSaveGarden garden;
    auto pickup = garden.Get<zk::CItemV2Pickup>("Pickup");
    ASSERT_TRUE(pickup);
    ZarnelTest::SetField(*pickup, "Pickups Count", "1");
    ZarnelTest::SetField(*pickup, "Auto Fade Out", "0");
    pickup->RefreshItem();
    ASSERT_TRUE(pickup->Collect(false));
    ASSERT_FALSE(pickup->HasItemInstance());
    ASSERT_TRUE(garden.SaveAndReload());
    pickup = garden.Get<zk::CItemV2Pickup>("Pickup");
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->GetPickupsCount(), 0);
    EXPECT_TRUE(pickup->IsUsed());
    EXPECT_FALSE(pickup->HasItemInstance());
    pickup->EnterLocation();
    EXPECT_FALSE(pickup->HasItemInstance()) << "no lamp left to spawn";
    EXPECT_EQ(garden.Held().at("Slot0").definition, "Lamp");
}

}  // namespace
}  // namespace slottest

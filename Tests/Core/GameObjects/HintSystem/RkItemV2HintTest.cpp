// The hint search with second-generation items on the hints' game: the
// entries the player holds (the three item inventories by kind, then the
// kept lists of the enabled IHOS instances), an entry used on an object of
// the scene, and a hook that takes an entry.
//
// A used entry is told to the project's current-item slot while the
// object's "OnUseItem" actions run. The slot here notes each entry used and
// makes it the held item for the duration, so that an action guarded by a
// held-item condition helps with one definition only.

#include "Tests/Support/Game/HintWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/CurrentItemSlot.h"
#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/PAHintLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemBox.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace rktest {

// A hook that takes every entry tried on it, but only the entry of the
// definition named by takes helps the game: for it, the hidden winch is
// used (its "OnUse" activates the hatch). Each try is noted with the
// entry's definition name, marked " stale" when the fake-fire flag was
// already set as the try began.
class CRkEntryHook : public zk::CHintLogicObjectHook {
    ZK_RTTI_CLASS(CRkEntryHook)
public:
    CRkEntryHook() = default;

    int32_t GetItemV2HintPriority() override { return itemV2Priority; }
    bool TryItemV2(const zk::HierarchyObjectPtr& entry) override {
        std::shared_ptr<zk::CItemV2Instance> item = projecttest::HeldAs<zk::CItemV2Instance>(entry);
        const std::string name = item ? item->GetItemName() : std::string("-");
        tries.push_back(name + (zk::CActionLogic::WasGameProgressionActionFired() ? " stale" : ""));
        if (std::shared_ptr<zk::CActiveElement> used = winch.lock(); used && item && name == takes)
            used->FireUseActions();
        return item != nullptr;
    }

    int32_t itemV2Priority = kDefaultItemV2HintPriority;
    std::string takes;
    std::weak_ptr<zk::CActiveElement> winch;
    std::vector<std::string> tries;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CRkEntryHook, zk::CHintLogicObjectHook, 0)

namespace {

using hintworld::Describe;
using hintworld::HintList;
using hintworld::HintWorld;
using hintworld::SHintWorldFiles;
using hintworld::SHintWorldOptions;
using projecttest::AddPlaced;
using projecttest::FileBuilder;
using Strings = std::vector<std::string>;

// The definitions of the world, their "Item Name" the same as their name.
const Strings kRkDefinitions = {"Saw", "Rope", "Nail", "Bolt", "Cord", "Pin", "Gem"};

// The current-item slot of the project: notes the definition name of each
// entry used on an object and makes it the held item while the use runs.
class CRkUsedEntries : public zk::ICurrentItemSlot {
public:
    void BeginItemUse(const std::shared_ptr<zk::CWidget>& item) override {
        std::shared_ptr<zk::CItemV2Widget> widget = zk::rtti_pointer_cast<zk::CItemV2Widget>(item);
        std::shared_ptr<zk::CItemV2Instance> entry = widget ? widget->GetInstance() : nullptr;
        used.push_back(entry ? entry->GetItemName() : std::string("-"));
        zk::CItemV2Instance::SetGrabbedInstance(entry);
    }
    void EndItemUse(const std::shared_ptr<zk::CWidget>&) override { zk::CItemV2Instance::SetGrabbedInstance(nullptr); }

    Strings used;
};

// What A holds besides the item inventories, the definitions and the IHOS
// instances (which are always there).
struct SRkParts {
    bool door = false;      // "Door": its "OnUseItem" activates "DoorOpen"
    std::string doorWants;  // that action's held-item condition (a definition)
    bool lever = false;     // the hints' Lever and Gate (a use hint)
    bool socket = false;    // "Socket", an item box taking Key*, and the item "Key"
    bool switcher = false;  // "ToVault", a zoom switcher opening "Vault"
    bool crate = false;     // "Crate", an active element without actions
    bool hook = false;      // "Hook" and the hidden "Winch" whose "OnUse" shows "Hatch"
};

// A hidden active element (no candidate of the search itself).
zk::HierarchyObjectPtr AddRkHidden(FileBuilder& file, const std::string& name, const zk::HierarchyObjectPtr& scene) {
    auto element = AddPlaced<zk::CActiveElement>(file, name, scene, {900, 50}, {50, 50});
    EXPECT_TRUE(element) << name;
    if (!element) return nullptr;
    element->SetVisible(false);
    return element->GetObjectSelf();
}

// An item inventory of the class with its own slot layout and slots,
// started ("Initialized", its first load done).
void AddRkInventory(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& className,
                    const std::string& name, int slots) {
    auto bag = projecttest::HeldAs<zk::CItemV2Inventory>(hintworld::AddNamed(file, className, name, scene));
    ASSERT_TRUE(bag) << name;
    bag->m_Initialized = true;
    bag->m_FirstLoad = false;
    auto layout = AddPlaced<zk::CItemInvSlotsLayout>(file, name + "Layout", bag->GetObjectSelf(), {0, 0}, {400, 80});
    ASSERT_TRUE(layout) << name;
    bag->m_SlotLayout = layout;
    for (int i = 0; i < slots; ++i) {
        const zk::vec2 at{10.0f + 70.0f * static_cast<float>(i), 8.0f};
        auto slot = AddPlaced<zk::CItemV2InvSlot>(file, name + "Slot" + std::to_string(i), layout->GetObjectSelf(), at,
                                                  {64, 64});
        ASSERT_TRUE(slot);
        slot->SetInventory(bag);
        layout->m_Slots.emplace_back(slot);
    }
}

// An IHOS instance that neither starts nor resumes by itself, and a list
// of one slot for it to keep ("<name>List", "<name>ListSlot").
void AddRkIhos(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& name) {
    auto instance = projecttest::HeldAs<zk::CIHOSInstance>(hintworld::AddNamed(file, "CIHOSInstance", name, scene));
    ASSERT_TRUE(instance) << name;
    instance->m_AutoStart = false;
    instance->m_IHOSEnabled = false;
    auto list = AddPlaced<zk::CItemInvSlotsLayout>(file, name + "List", scene, {600, 0}, {100, 80});
    ASSERT_TRUE(list);
    auto slot = AddPlaced<zk::CItemV2InvSlot>(file, name + "ListSlot", list->GetObjectSelf(), {8, 8}, {64, 64});
    ASSERT_TRUE(slot);
    list->m_Slots.emplace_back(slot);
}

void AddRkDoor(FileBuilder& file, const zk::HierarchyObjectPtr& scene, const std::string& wants) {
    auto door = AddPlaced<zk::CActiveElement>(file, "Door", scene, {500, 300}, {100, 100});
    ASSERT_TRUE(door);
    zk::HierarchyObjectPtr open = AddRkHidden(file, "DoorOpen", scene);
    hintworld::AddProgression(file, door->GetObjectSelf(), "OnUseItem", open);
    if (wants.empty()) return;
    zk::HierarchyObjectPtr action = projecttest::FindNamed(file.Get(), "OnUseItem_Progress");
    zk::HierarchyObjectPtr definition = projecttest::FindNamed(file.Get(), wants);
    zk::HierarchyObjectPtr condition =
        hintworld::AddNamed(file, "CIsItemPickedV2Condition", "Conditions_Holds" + wants, action);
    ASSERT_TRUE(action && definition && condition);
    ASSERT_TRUE(hintworld::LinkField(condition, "Item Definition", definition));
}

void AddRkVault(FileBuilder& file, const zk::HierarchyObjectPtr& scene) {
    auto vault = AddPlaced<zk::CZoomContent>(file, "Vault", scene, {0, 0}, {1024, 768});
    ASSERT_TRUE(vault);
    vault->SetVisible(false);
    auto opener = AddPlaced<zk::CZoomSwitcher>(file, "ToVault", scene, {700, 300}, {100, 100});
    ASSERT_TRUE(opener);
    opener->m_Target = vault;
    hintworld::AddProgression(file, opener->GetObjectSelf(), "OnCloseUp", AddRkHidden(file, "VaultLight", scene));
}

void AddRkParts(SHintWorldFiles& files, const SRkParts& parts) {
    FileBuilder& a = files.a;
    const zk::HierarchyObjectPtr& scene = files.aScene;
    for (const std::string& name : kRkDefinitions) {
        auto definition = a.Add<zk::CItemV2Def>(name, scene);
        ASSERT_TRUE(definition) << name;
        ASSERT_TRUE(hintworld::SetField(definition->GetObjectSelf(), "Item Name", name));
        ASSERT_TRUE(hintworld::SetField(definition->GetObjectSelf(), "No Insert Animation", "1"));
    }
    // Written in the reverse of their kinds: the search goes by kind.
    AddRkInventory(a, scene, "CToolInventory", "Tools", 2);
    AddRkInventory(a, scene, "CIHOSInventory", "List", 2);
    AddRkInventory(a, scene, "CItemV2Inventory", "Bag", 3);
    for (const char* name : {"HuntOne", "HuntOff", "HuntTwo"}) AddRkIhos(a, scene, name);
    if (parts.door) AddRkDoor(a, scene, parts.doorWants);
    if (parts.socket) {
        auto socket = AddPlaced<zk::CItemBox>(a, "Socket", scene, {300, 400}, {100, 100});
        ASSERT_TRUE(socket);
        socket->m_GoodItemPattern = "Key";
        ASSERT_TRUE(a.Add<zk::CItem>("Key", scene));
    }
    if (parts.switcher) AddRkVault(a, scene);
    if (parts.crate) ASSERT_TRUE(AddPlaced<zk::CActiveElement>(a, "Crate", scene, {100, 400}, {100, 100}));
    if (parts.hook) {
        zk::HierarchyObjectPtr winch = AddRkHidden(a, "Winch", scene);
        hintworld::AddProgression(a, winch, "OnUse", AddRkHidden(a, "Hatch", scene));
        ASSERT_TRUE(hintworld::AddNamed(a, "CRkEntryHook", "Hook", scene));
    }
}

SHintWorldOptions RkOptions(const SRkParts& parts) {
    SHintWorldOptions options;
    options.lever = parts.lever;
    options.closeup = options.switcherToB = options.hoZoom = options.minigame = options.ihos = false;
    options.extra = [parts](SHintWorldFiles& files) { AddRkParts(files, parts); };
    return options;
}

// The hints' game with the parts, entered at A, its current-item slot kept
// by the project.
class RkWorld {
public:
    explicit RkWorld(const SRkParts& parts) : world(RkOptions(parts)) {
        if (!world.Ready()) return;
        std::shared_ptr<zk::CInstanceRegistry> registry = zk::GetProjectRegistryOf(world.HierarchyA().get());
        if (!registry) return;
        registry->Keep<zk::ICurrentItemSlot>(usedEntries);
        if (std::shared_ptr<CRkEntryHook> made = world.In<CRkEntryHook>("Hook"))
            made->winch = world.In<zk::CActiveElement>("Winch");
        ready = true;
    }

    // A new entry of the definition, put into the slot without a flight.
    std::shared_ptr<zk::CItemV2Instance> Put(const std::string& definition, const std::string& slot) {
        std::shared_ptr<zk::CItemV2Def> made = world.In<zk::CItemV2Def>(definition);
        std::shared_ptr<zk::CItemV2InvSlot> owner = world.In<zk::CItemV2InvSlot>(slot);
        std::shared_ptr<zk::CItemV2Instance> entry = made ? made->CreateInstance() : nullptr;
        EXPECT_TRUE(entry && owner && owner->InsertItem(entry, false)) << definition << " into " << slot;
        return entry;
    }

    // The instance keeps its list holding an entry of the definition, and
    // is enabled or not.
    std::shared_ptr<zk::CItemV2Instance> Keep(const std::string& instance, const std::string& definition,
                                              bool enabled) {
        std::shared_ptr<zk::CItemV2Instance> entry = Put(definition, instance + "ListSlot");
        std::shared_ptr<zk::CIHOSInstance> hunt = world.In<zk::CIHOSInstance>(instance);
        std::shared_ptr<zk::CItemInvSlotsLayout> list = world.In<zk::CItemInvSlotsLayout>(instance + "List");
        EXPECT_TRUE(hunt && list && hunt->SuspendInstance(list)) << instance;
        if (hunt) hunt->m_IHOSEnabled = enabled;
        return entry;
    }

    std::shared_ptr<CRkEntryHook> Hook() const { return world.In<CRkEntryHook>("Hook"); }

    // The full search from A; the slot's notes start empty.
    bool Search(HintList& found) {
        usedEntries->used.clear();
        return world.Search(found);
    }

    HintWorld world;
    std::shared_ptr<CRkUsedEntries> usedEntries = std::make_shared<CRkUsedEntries>();
    bool ready = false;
};

// Nothing of the search stays behind: fake firing off and reset, the hand
// as it was, no entry held, the search's lists empty.
void ExpectRkNoTrace(const RkWorld& rk, const std::shared_ptr<zk::CItem>& held) {
    EXPECT_FALSE(zk::CActionLogic::IsFakeFireMode());
    EXPECT_FALSE(zk::CActionLogic::WasGameProgressionActionFired());
    EXPECT_EQ(rk.world.inventory->GetItemInHand(), held);
    EXPECT_FALSE(zk::CItemV2Instance::GetHeldInstance());
    EXPECT_TRUE(rk.world.Logic()->GetResults().empty());
}

bool RkShown(const RkWorld& rk, const std::string& name) {
    std::shared_ptr<zk::CActiveElement> element = rk.world.In<zk::CActiveElement>(name);
    return element && element->IsVisible();
}

// --- The entries the player holds ---

TEST(RkItemV2Entries, TheInventoriesByKindThenTheEnabledIhosInstancesInRegistrationOrder) {
    SRkParts parts;
    parts.crate = true;
    RkWorld rk(parts);
    ASSERT_TRUE(rk.ready);
    for (unsigned kind = 0; kind < 3; ++kind) ASSERT_TRUE(zk::CItemV2Inventory::GetInstance(kind)) << kind;
    rk.Put("Pin", "ToolsSlot0");
    rk.Put("Nail", "ListSlot1");
    rk.Put("Saw", "BagSlot0");
    rk.Put("Rope", "BagSlot2");
    rk.Keep("HuntOne", "Bolt", true);
    rk.Keep("HuntOff", "Gem", false);
    rk.Keep("HuntTwo", "Cord", true);

    // The crate takes nothing, so every entry is tried on it, in order.
    HintList found;
    EXPECT_FALSE(rk.Search(found));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(rk.usedEntries->used, (Strings{"Saw", "Rope", "Nail", "Pin", "Bolt", "Cord"}))
        << "kinds 0, 1, 2, then the enabled instances; the disabled one adds none";
    ExpectRkNoTrace(rk, nullptr);

    // Enabled, the other instance adds its entry in its registration place.
    rk.world.In<zk::CIHOSInstance>("HuntOff")->m_IHOSEnabled = true;
    EXPECT_FALSE(rk.Search(found));
    EXPECT_EQ(rk.usedEntries->used, (Strings{"Saw", "Rope", "Nail", "Pin", "Bolt", "Gem", "Cord"}));
}

// --- An entry used on an object ---

TEST(RkItemV2OnObject, AnEntryThatProgressesTheGameOnAnElementIsItsRecordAndLine) {
    SRkParts parts;
    parts.door = true;
    RkWorld rk(parts);
    ASSERT_TRUE(rk.ready);
    std::shared_ptr<zk::CItemV2Instance> rope = rk.Put("Rope", "BagSlot1");
    auto door = rk.world.In<zk::CActiveElement>("Door");
    ASSERT_TRUE(rope && door);

    zk::TestSupport::LogCapture log;
    HintList found;
    ASSERT_TRUE(rk.Search(found));
    EXPECT_EQ(Describe(found), Strings{"10:Door"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::UseItemV2OnObject);
    EXPECT_EQ(found[0]->object, door);
    EXPECT_EQ(found[0]->target, door);
    EXPECT_EQ(found[0]->itemV2, rope);
    EXPECT_FALSE(found[0]->item || found[0]->hook || found[0]->pickObject);
    EXPECT_EQ(log.Messages('m'), Strings{"Found Hint Item on Object: " + rope->GetName() + "(Rope) on Door"});
    EXPECT_EQ(rk.usedEntries->used, Strings{"Rope"});
    EXPECT_FALSE(RkShown(rk, "DoorOpen")) << "the use was only simulated";
    EXPECT_EQ(rope->GetOwner(), rk.world.In<zk::CItemV2InvSlot>("BagSlot1"));
    ExpectRkNoTrace(rk, nullptr);

    // The glimmering query names the door.
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    EXPECT_TRUE(rk.world.Logic()->CheckHintFor({door}, relevant));
    EXPECT_EQ(relevant, (std::vector<std::shared_ptr<zk::CHierarchyObject>>{door}));

    // Without entries the step has nothing to try.
    zk::DestroyItemV2Instance(rope);
    ASSERT_FALSE(rk.world.In<zk::CItemV2InvSlot>("BagSlot1")->GetItemInstance());
    found.clear();
    EXPECT_FALSE(rk.Search(found));
    EXPECT_TRUE(rk.usedEntries->used.empty());
}

TEST(RkItemV2OnObject, TheEntriesAreTriedInOrderAndTheFirstThatHelpsIsReported) {
    SRkParts parts;
    parts.door = true;
    parts.doorWants = "Rope";
    RkWorld rk(parts);
    ASSERT_TRUE(rk.ready);
    rk.Put("Saw", "BagSlot0");
    std::shared_ptr<zk::CItemV2Instance> rope = rk.Put("Rope", "ListSlot0");
    rk.Put("Rope", "ToolsSlot0");
    rk.Put("Nail", "ToolsSlot1");

    HintList found;
    ASSERT_TRUE(rk.Search(found));
    EXPECT_EQ(Describe(found), Strings{"10:Door"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->itemV2, rope) << "the first rope, of the kind-1 inventory";
    EXPECT_EQ(rk.usedEntries->used, (Strings{"Saw", "Rope"})) << "the saw does not help; the search ends at the rope";
    ExpectRkNoTrace(rk, nullptr);

    // In collect-all mode every helping entry is a record, in order.
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    rk.usedEntries->used.clear();
    EXPECT_TRUE(rk.world.Logic()->CheckHintFor({rk.world.In<zk::CActiveElement>("Door")}, relevant));
    EXPECT_EQ(relevant.size(), 2u) << "both ropes";
    EXPECT_EQ(rk.usedEntries->used, (Strings{"Saw", "Rope", "Rope", "Nail"}));
}

// A box ready for the item in hand takes the first entry at once; the
// step never puts an item in hand itself.
TEST(RkItemV2OnObject, ABoxReadyForTheItemInHandTakesTheFirstEntryWithoutASimulatedUse) {
    struct SRow {
        const char* name;
        bool keyInHand;
        Strings expected;
        Strings used;
    };
    for (const SRow& row : {SRow{"key in hand", true, {"10:Socket"}, {}},
                            SRow{"key in the bar", false, {"2:Socket"}, {"Saw", "Rope", "Saw", "Rope"}}}) {
        SCOPED_TRACE(row.name);
        SRkParts parts;
        parts.socket = true;
        RkWorld rk(parts);
        ASSERT_TRUE(rk.ready);
        std::shared_ptr<zk::CItemV2Instance> saw = rk.Put("Saw", "BagSlot0");
        rk.Put("Rope", "BagSlot1");
        auto key = rk.world.In<zk::CItem>("Key");
        auto socket = rk.world.In<zk::CItemBox>("Socket");
        ASSERT_TRUE(socket && rk.world.Stock(key));
        const std::shared_ptr<zk::CItem> held = row.keyInHand ? key : nullptr;
        rk.world.inventory->SetItemInHand(held);

        HintList found;
        ASSERT_TRUE(rk.Search(found));
        EXPECT_EQ(Describe(found), row.expected);
        ASSERT_EQ(found.size(), 1u);
        if (row.keyInHand) {
            EXPECT_EQ(found[0]->itemV2, saw);
            EXPECT_EQ(found[0]->object, socket);
            EXPECT_FALSE(found[0]->item);
        } else {
            EXPECT_EQ(found[0]->item, key);
            EXPECT_FALSE(found[0]->itemV2);
        }
        EXPECT_EQ(rk.usedEntries->used, row.used)
            << "a ready box is not simulated; else every entry is tried on the box, then on the key in the bar";
        EXPECT_FALSE(socket->GetInsertedItem());
        ExpectRkNoTrace(rk, held);
    }
}

TEST(RkItemV2OnObject, AZoomSwitcherIsNeverAsked) {
    SRkParts parts;
    parts.switcher = true;
    RkWorld rk(parts);
    ASSERT_TRUE(rk.ready);
    std::shared_ptr<zk::CItemV2Instance> rope = rk.Put("Rope", "BagSlot0");
    auto opener = rk.world.In<zk::CZoomSwitcher>("ToVault");
    ASSERT_TRUE(rope && opener && opener->IsActive());

    // Asked, the switcher would open its zoom with the entry: progress.
    zk::CActionLogic::SetFakeFireMode(true);
    zk::CActionLogic::ResetFakeFireState();
    EXPECT_TRUE(opener->UseItem(rope->GetWidget(false)));
    EXPECT_TRUE(zk::CActionLogic::WasGameProgressionActionFired());
    zk::CActionLogic::SetFakeFireMode(false);
    zk::CActionLogic::ResetFakeFireState();

    HintList found;
    EXPECT_FALSE(rk.Search(found));
    EXPECT_TRUE(found.empty());
    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    EXPECT_FALSE(rk.world.Logic()->CheckHintFor({opener}, relevant));
    EXPECT_TRUE(relevant.empty());
    EXPECT_FALSE(rk.world.In<zk::CZoomContent>("Vault")->IsVisible());
    ExpectRkNoTrace(rk, nullptr);
}

// --- A hook that takes an entry ---

TEST(RkItemV2Hook, TheEntryWhoseTryProgressesTheGameIsTheHooksRecordAndLine) {
    SRkParts parts;
    parts.hook = true;
    RkWorld rk(parts);
    ASSERT_TRUE(rk.ready);
    rk.Put("Saw", "BagSlot0");
    std::shared_ptr<zk::CItemV2Instance> rope = rk.Put("Rope", "BagSlot1");
    rk.Put("Nail", "BagSlot2");
    std::shared_ptr<CRkEntryHook> hook = rk.Hook();
    ASSERT_TRUE(hook && rope);
    hook->takes = "Rope";

    zk::TestSupport::LogCapture log;
    HintList found;
    ASSERT_TRUE(rk.Search(found));
    EXPECT_EQ(Describe(found), Strings{"12:Hook"});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->kind, zk::SHintData::HookItemV2);
    EXPECT_EQ(found[0]->hook, hook);
    EXPECT_EQ(found[0]->itemV2, rope) << "the hook took every entry; only the rope helped";
    EXPECT_EQ(found[0]->target, hook);
    EXPECT_FALSE(found[0]->item || found[0]->object);
    EXPECT_EQ(log.Messages('m'), Strings{"Found Hint Item on Object: " + rope->GetName() + "(Rope) on Hook"});
    EXPECT_EQ(hook->tries, (Strings{"Saw", "Rope"}));
    EXPECT_FALSE(RkShown(rk, "Hatch")) << "the winch was only simulated";
    ExpectRkNoTrace(rk, nullptr);
}

// Collect-all mode goes on after a helping entry: the next try must not
// see the flag the last one set.
TEST(RkItemV2Hook, TheFakeFireStateIsResetBeforeEachTry) {
    SRkParts parts;
    parts.hook = true;
    RkWorld rk(parts);
    ASSERT_TRUE(rk.ready);
    rk.Put("Saw", "BagSlot0");
    rk.Put("Rope", "BagSlot1");
    rk.Put("Nail", "ToolsSlot0");
    std::shared_ptr<CRkEntryHook> hook = rk.Hook();
    ASSERT_TRUE(hook);
    hook->takes = "Saw";

    std::vector<std::shared_ptr<zk::CHierarchyObject>> relevant;
    EXPECT_TRUE(rk.world.Logic()->CheckHintFor({hook}, relevant));
    EXPECT_EQ(hook->tries, (Strings{"Saw", "Rope", "Nail"}));
    EXPECT_EQ(relevant, (std::vector<std::shared_ptr<zk::CHierarchyObject>>{hook})) << "the saw alone";
    ExpectRkNoTrace(rk, nullptr);
}

// The hook's item-v2 question comes after the step of its priority: 0
// before every built-in step, 2 (its default) after the item-v2 step and
// before the item step, outside 0-4 never.
TEST(RkItemV2Hook, ItsPriorityPlacesItAmongTheBuiltInSteps) {
    struct SRow {
        int32_t priority;
        bool door;
        Strings expected;
        Strings tries;
    };
    const std::vector<SRow> rows = {
        {0, true, {"12:Hook"}, {"Rope"}},  {1, true, {"12:Hook"}, {"Rope"}}, {2, true, {"10:Door"}, {}},
        {2, false, {"12:Hook"}, {"Rope"}}, {3, false, {"2:Socket"}, {}},     {5, false, {"2:Socket"}, {}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE("priority " + std::to_string(row.priority) + (row.door ? " with the door" : ""));
        SRkParts parts;
        parts.hook = parts.lever = parts.socket = true;
        parts.door = row.door;
        RkWorld rk(parts);
        ASSERT_TRUE(rk.ready);
        rk.Put("Rope", "BagSlot0");
        ASSERT_TRUE(rk.world.Stock(rk.world.In<zk::CItem>("Key")));
        std::shared_ptr<CRkEntryHook> hook = rk.Hook();
        ASSERT_TRUE(hook);
        hook->takes = "Rope";
        hook->itemV2Priority = row.priority;

        HintList found;
        ASSERT_TRUE(rk.Search(found));
        EXPECT_EQ(Describe(found), row.expected);
        EXPECT_EQ(hook->tries, row.tries);
        ExpectRkNoTrace(rk, nullptr);
    }
}

}  // namespace
}  // namespace rktest

// The played game of the IHOS inventory tests: the room, the hall and the
// side hierarchy laid out as a designer would.

#include "Tests/Core/GameObjects/Items/Inventories/HinWorld.h"

#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/ItemFlights.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"

#include "Core/Source/GameObjects/Actions/HO/FinishIHOSInstanceAction.h"
#include "Core/Source/GameObjects/Items/AddToIHOSListAction.h"
#include "Core/Source/GameObjects/Items/ChangeIHOSListedStateAction.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <map>

namespace hintest {
namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;
using HinDefs = std::map<std::string, std::shared_ptr<zk::CItemV2Def>>;

const char* const kHinListedDefs[] = {"Gem", "Ring", "Coin", "Pearl"};

std::string HinGuidText(const zk::CHierarchyObject& object) { return zk::MORL_GUID::ToString(*object.GetGuid()); }

// A log note "<owner>.<event>" for each event of the owner.
void AddHinNotes(FileBuilder& map, const zk::HierarchyObjectPtr& owner, const std::vector<std::string>& events) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(owner);
    ASSERT_TRUE(held);
    for (const std::string& event : events)
        projecttest::AddLogNote(map, event + "_Note", owner, held->GetName() + "." + event);
}

HinDefs AddHinDefs(FileBuilder& map, const std::string& folder) {
    HinDefs defs;
    std::vector<std::string> names(std::begin(kHinListedDefs), std::end(kHinListedDefs));
    names.push_back("Key");
    for (const std::string& name : names) defs[name] = map.Add<zk::CIHOSItemDef>(name);
    defs["Lamp"] = map.Add<zk::CItemV2Def>("Lamp");
    for (const auto& [name, def] : defs) {
        EXPECT_TRUE(def) << name;
        if (!def) continue;
        const std::string picture = name + ".png";
        ZarnelTest::WriteFileBytes(folder + "/" + picture, ZarnelTest::SolidPng(8, 8, 0xFF3080C0u));
        ZarnelTest::SetField(*def, "Item Name", name);
        ZarnelTest::SetField(*def, "Default Texture Name", picture);
    }
    if (defs["Key"]) ZarnelTest::SetField(*defs["Key"], "Listed", "0");
    return defs;
}

void AddHinPickups(FileBuilder& map, const SHinWorldOptions& options, const HinDefs& defs,
                   const zk::HierarchyObjectPtr& hunt, const zk::HierarchyObjectPtr& shelf) {
    int index = 0;
    for (const SHinPickup& entry : options.pickups) {
        const zk::vec2 at{40.0f + 120.0f * static_cast<float>(index++ % 8), entry.onShelf ? 60.0f : 20.0f};
        auto pickup = AddPlaced<zk::CItemV2Pickup>(map, entry.name, entry.onShelf ? shelf : hunt, at, {80, 80});
        ASSERT_TRUE(pickup) << entry.name;
        auto def = defs.find(entry.definition);
        ASSERT_TRUE(def != defs.end() && def->second) << entry.definition;
        ZarnelTest::SetField(*pickup, "Definition", HinGuidText(*def->second));
        ZarnelTest::SetField(*pickup, "Pickups Count", "1");
    }
}

std::shared_ptr<zk::CIHOSInstance> AddHinInstance(FileBuilder& map, const std::string& name,
                                                  const zk::HierarchyObjectPtr& scene, int itemsCount) {
    auto instance = map.Add<zk::CIHOSInstance>(name, scene);
    EXPECT_TRUE(instance) << name;
    if (!instance) return instance;
    instance->m_ItemsCount = itemsCount;
    // The tests leave nothing to a back switcher: the finish completes at once.
    instance->m_AutoLeave = false;
    AddHinNotes(map, instance, {"OnStarted", "OnFinishing", "OnFinished"});
    return instance;
}

template <class T>
std::shared_ptr<T> AddHinAction(FileBuilder& map, const std::string& name, const zk::HierarchyObjectPtr& parent,
                                const std::shared_ptr<zk::CHierarchyObject>& target, const std::string& field) {
    auto action = map.Add<T>(name, parent);
    EXPECT_TRUE(action) << name;
    if (action && target) ZarnelTest::SetField(*action, field, HinGuidText(*target));
    return action;
}

void AddHinActions(FileBuilder& map, const zk::HierarchyObjectPtr& scene, const HinDefs& defs,
                   const std::shared_ptr<zk::CIHOSInventory>& list) {
    auto holder = map.Add<zk::CGroup>("Actions", scene);
    ASSERT_TRUE(holder);
    AddHinAction<zk::CFinishIHOSInstanceAction>(map, "FinishList", holder, list, "Instance");
    AddHinAction<zk::CAddToIHOSListAction>(map, "AddKey", holder, defs.at("Key"), "Definition");
    AddHinAction<zk::CAddToIHOSListAction>(map, "AddNothing", holder, nullptr, "Definition");
    auto unlist =
        AddHinAction<zk::CChangeIHOSListedStateAction>(map, "UnlistRing", holder, defs.at("Ring"), "Definition");
    if (unlist) ZarnelTest::SetField(*unlist, "Listed", "0");
    AddHinAction<zk::CChangeIHOSListedStateAction>(map, "ListKey", holder, defs.at("Key"), "Definition");
    AddHinAction<zk::CChangeIHOSListedStateAction>(map, "ChangeNothing", holder, nullptr, "Definition");
}

void LayOutHinRoom(MapGameLayout& layout, const SHinWorldOptions& options, HinDefs& defs) {
    layout.content->m_StartupHierarchy = layout.Location("Room", "room.morlmap");
    FileBuilder map;
    auto scene = projecttest::AddShownScene(map, "Scene");
    defs = AddHinDefs(map, layout.folder);
    ASSERT_TRUE(scene);
    auto list = AddPlaced<zk::CIHOSInventory>(map, "List", scene, {112, 650}, {800, 100});
    ASSERT_TRUE(list);
    AddHinNotes(map, list, {"OnInstanceStart", "OnInstanceLeave", "OnInstanceFinish"});
    auto hunt = AddHinInstance(map, "Hunt", scene, options.itemsCount);
    auto shelf = AddPlaced<zk::CWidget>(map, "Shelf", scene, {0, 300}, {1024, 200});
    auto other = AddHinInstance(map, "Other", scene, 2);
    ASSERT_TRUE(hunt && shelf && other);
    hunt->m_AutoStart = options.autoStart;
    other->m_AutoStart = false;
    hunt->m_AdditionalItemsRoots.resize(1);
    hunt->m_AdditionalItemsRoots[0] = shelf;
    other->m_AdditionalItemsRoots.resize(2);
    other->m_AdditionalItemsRoots[0] = hunt;
    other->m_AdditionalItemsRoots[1] = shelf;
    if (!options.finalItem.empty()) hunt->m_FinalItem = defs.at(options.finalItem);
    AddHinPickups(map, options, defs, hunt, shelf);
    AddHinActions(map, scene, defs, list);
    map.Save(layout.folder, "room.morlmap");
}

void LayOutHinSide(MapGameLayout& layout, const HinDefs& defs) {
    layout.Location("Hall", "hall.morlmap");
    FileBuilder hall;
    projecttest::AddShownScene(hall, "HallScene");
    hall.Save(layout.folder, "hall.morlmap");

    FileBuilder side;
    auto shell = side.Add<zk::CIHOSItemDef>("Shell");
    ASSERT_TRUE(shell);
    auto listKey =
        AddHinAction<zk::CChangeIHOSListedStateAction>(side, "SideListKey", nullptr, defs.at("Key"), "Definition");
    auto unlistShell =
        AddHinAction<zk::CChangeIHOSListedStateAction>(side, "SideUnlistShell", nullptr, shell, "Definition");
    ASSERT_TRUE(listKey && unlistShell);
    ZarnelTest::SetField(*unlistShell, "Listed", "0");
    side.Save(layout.folder, "side.morlmap");
}

}  // namespace

std::string HinNameOf(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? object->GetName() : std::string("-");
}

HinGame::HinGame(SHinWorldOptions options)
    : MapGame([options](MapGameLayout& layout) {
          HinDefs defs;
          LayOutHinRoom(layout, options, defs);
          if (defs.count("Key")) LayOutHinSide(layout, defs);
      }) {
    entered = static_cast<bool>(Enter("Room"));
}

HinGame::~HinGame() {
    if (m_Side) m_Side->Finalize();
}

std::shared_ptr<zk::CIHOSInventory> HinGame::List() const { return In<zk::CIHOSInventory>("List"); }

std::shared_ptr<zk::CIHOSInstance> HinGame::Hunt() const { return In<zk::CIHOSInstance>("Hunt"); }

std::shared_ptr<zk::CIHOSInstance> HinGame::Other() const { return In<zk::CIHOSInstance>("Other"); }

std::shared_ptr<zk::CIHOSItemDef> HinGame::IhosDef(const std::string& name) const { return In<zk::CIHOSItemDef>(name); }

std::shared_ptr<zk::CItemV2Def> HinGame::Def(const std::string& name) const { return In<zk::CItemV2Def>(name); }

std::shared_ptr<zk::CItemV2Pickup> HinGame::Pickup(const std::string& name) const {
    return In<zk::CItemV2Pickup>(name);
}

std::shared_ptr<zk::CItemV2Instance> HinGame::ItemOf(const std::string& pickup) const {
    std::shared_ptr<zk::CItemV2Pickup> found = Pickup(pickup);
    return found ? found->GetItemInstance() : nullptr;
}

bool HinGame::Assigned(const std::string& pickup) const {
    std::shared_ptr<zk::CIHOSItemInstance> item = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(ItemOf(pickup));
    return item && item->IsAssignedToSlot();
}

std::vector<std::shared_ptr<zk::CIHOSItemSlot>> HinGame::Slots() const {
    std::vector<std::shared_ptr<zk::CIHOSItemSlot>> slots;
    std::shared_ptr<zk::CIHOSInventory> list = List();
    std::shared_ptr<zk::CItemInvSlotsLayout> layout = list ? list->GetSlotLayout() : nullptr;
    if (!layout) return slots;
    for (const zk::reference_ptr<zk::CItemV2Owner>& entry : layout->GetSlots())
        if (auto slot = zk::rtti_pointer_cast<zk::CIHOSItemSlot>(entry.lock())) slots.push_back(slot);
    return slots;
}

std::vector<std::string> HinGame::SlotDefinitions() const {
    std::vector<std::string> names;
    for (const auto& slot : Slots()) names.push_back(HinNameOf(slot->GetDefinition()));
    return names;
}

bool HinGame::Fire(const std::string& action) const {
    std::shared_ptr<zk::CActionLogic> found = In<zk::CActionLogic>(action);
    EXPECT_TRUE(found) << action;
    return found && found->FireAction();
}

std::shared_ptr<zk::CHierarchy> HinGame::LoadSide() {
    if (m_Side) return m_Side;
    std::shared_ptr<zk::CHierarchy> side = zk::CMorl::Morl()->CreateHierarchy(false, false);
    if (!side->Load(world.Game() + "/side.morlmap", true)) {
        side->Finalize();
        return nullptr;
    }
    m_Side = side;
    return side;
}

bool HinGame::FinishFlights(int maxFrames) { return projecttest::FinishItemFlights(*this, maxFrames); }

}  // namespace hintest

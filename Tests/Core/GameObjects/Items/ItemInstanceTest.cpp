// Item instances of the second item system on maps written into a
// temporary game folder and loaded through the real loader (and played in
// the real project where an owner or the project's deferred removal takes
// part): the names made from GUIDs, the live list in creation order, the
// search for a live instance of a definition, the held item (grabbed before
// selected), the definition swap of a redefinition, the IHOS item's click
// and collect tests (collected into the list of a running IHOS scene), instances whose definition is gone, the owner's
// notifications, the widget made on demand, destruction step by step, and
// instances saved to a map file (and its binary twin) and loaded back.

#include "Tests/Core/GameObjects/Items/DefWorld.h"
#include "Tests/Support/Core/SceneEditing.h"

#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Owner.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace deftest {
namespace {

using DefInstances = std::vector<std::shared_ptr<zk::CItemV2Instance>>;
using DefNames = std::vector<std::string>;

std::shared_ptr<zk::CItemV2Instance> DefInstanceIn(const std::shared_ptr<zk::CHierarchy>& map,
                                                   const std::string& name) {
    return projecttest::FindAs<zk::CItemV2Instance>(map, name);
}

DefNames DefNamesOf(const DefInstances& instances) {
    DefNames names;
    for (const auto& instance : instances) names.push_back(instance->GetName());
    return names;
}

// --- Names ---

TEST(DefInstanceNames, TheFourGuidWordsFillTheNameInUpperCaseHexWithoutLeadingZeros) {
    struct SCase {
        uint32_t words[4];
        uint32_t tag;
        const char* suffix;
    };
    const std::vector<SCase> cases = {
        {{0x1A2B, 0x0, 0xFF, 0x10}, 0, "_1A2B_0_FF_10"},
        {{0xDEADBEEF, 0xFFFFFFFF, 0x1, 0x80000000}, 0, "_DEADBEEF_FFFFFFFF_1_80000000"},
        {{0xABC, 0x0F0, 0x7, 0x0}, 9, "_ABC_F0_7_0"},  // the tag word stays out
    };
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoadLamp().map;
    ASSERT_TRUE(map);
    zk::HierarchyObjectPtr root = map->GetRoot();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.suffix);
        zk::MORL_GUID guid = DefGuidOfWords(c.words);
        guid.tag = c.tag;
        auto instance = DefAs<zk::CItemV2Instance>(
            map->DoCreateObject(zk::CItemV2Instance::GetStaticTypeInfo(), guid, "Probe", root, false));
        ASSERT_TRUE(instance);
        ASSERT_EQ(*instance->GetGuid(), guid);
        EXPECT_EQ(zk::CItemV2Instance::NameFromGuid("__ItemV2Instance", *instance),
                  std::string("__ItemV2Instance") + c.suffix);
        EXPECT_EQ(zk::CItemV2Instance::NameFromGuid("__ItemV2Widget", *instance),
                  std::string("__ItemV2Widget") + c.suffix);
        zk::DestroyItemV2Instance(instance);
    }
}

TEST(DefInstanceNames, TheWidgetIsMadeOnceUnderItsInstanceAndNamedAfterItsOwnGuid) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp();
    ASSERT_TRUE(lamp);
    std::shared_ptr<zk::CItemV2Instance> item = lamp->CreateInstance();
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->GetWidget(false)) << "asking without create makes none";
    EXPECT_EQ(item->GetChildCount(), 0u);
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(true);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->GetParent(), item->GetObjectSelf());
    EXPECT_EQ(widget->GetName(), DefExpectedName("__ItemV2Widget", *widget));
    EXPECT_NE(widget->GetName().substr(15), item->GetName().substr(17)) << "its own GUID, not the item's";
    EXPECT_EQ(widget->GetInstance(), item) << "the widget bound itself to the item";
    EXPECT_EQ(item->GetWidget(true), widget) << "made once";
    EXPECT_EQ(item->GetWidget(false), widget);
    EXPECT_EQ(ZarnelTest::FieldText(*item, "Widget"), zk::MORL_GUID::ToString(*widget->GetGuid()));
}

// --- The live list and the search for a live instance ---

class DefLiveList : public DefItemState {};

TEST_F(DefLiveList, ItKeepsCreationOrderAndLosesEachInstanceThatGoes) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp();
    ASSERT_TRUE(lamp);
    DefInstances made;
    for (int i = 0; i < 4; ++i) made.push_back(lamp->CreateInstance());
    ASSERT_EQ(DefLiveIn(map), made);

    zk::DestroyItemV2Instance(made[1]);
    EXPECT_EQ(DefLiveIn(map), (DefInstances{made[0], made[2], made[3]})) << "the order of the rest is kept";
    // Destroyed through the hierarchy alone, an instance leaves the list as
    // it is uninitialised.
    map->DestroyObject(made[2]->GetObjectSelf());
    EXPECT_EQ(DefLiveIn(map), (DefInstances{made[0], made[3]}));
    std::shared_ptr<zk::CItemV2Instance> later = lamp->CreateInstance();
    EXPECT_EQ(DefLiveIn(map), (DefInstances{made[0], made[3], later}));

    const std::weak_ptr<zk::CItemV2Instance> first = made[0];
    made.clear();
    later.reset();
    files.Drop(map);
    EXPECT_TRUE(first.expired()) << "the list let go of the instances of the closed map";
    for (const auto& entry : zk::CItemV2Instance::GetLiveInstances()) EXPECT_NE(entry->GetHierarchyRaw(), map.get());
}

TEST_F(DefLiveList, FindAliveInstanceSkipsTheDeadAndAnswersTheEarliestMatch) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        zk::HierarchyObjectPtr lamp = lay.Add("CItemV2Def", "Lamp");
        zk::HierarchyObjectPtr torch = lay.Add("CItemV2Def", "Torch");
        lay.Add("CItemV2Def", "Unused");
        // Written first, on the list first, but not alive.
        zk::HierarchyObjectPtr dead = lay.Add("CItemV2Instance", "Dead", {{"IsAlive", "0"}}, lamp);
        lay.Link(dead, "Definition", lamp);
        for (const char* name : {"TorchOne", "LampOne", "LampTwo"}) {
            zk::HierarchyObjectPtr item = lay.Add("CItemV2Instance", name, {{"IsAlive", "1"}}, lay.Top());
            lay.Link(item, "Definition", std::string(name).rfind("Lamp", 0) == 0 ? lamp : torch);
        }
    });
    ASSERT_TRUE(map);
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    auto torch = projecttest::FindAs<zk::CItemV2Def>(map, "Torch");
    auto unused = projecttest::FindAs<zk::CItemV2Def>(map, "Unused");
    auto dead = DefInstanceIn(map, "Dead");
    auto lampOne = DefInstanceIn(map, "LampOne");
    auto lampTwo = DefInstanceIn(map, "LampTwo");
    ASSERT_TRUE(lamp && torch && unused && dead && lampOne && lampTwo);
    ASSERT_TRUE(DefIsLive(dead));
    ASSERT_EQ(dead->GetDefinition(), lamp);
    ASSERT_FALSE(dead->IsAlive());

    EXPECT_EQ(zk::CItemV2Instance::FindAliveInstance(lamp), lampOne);
    EXPECT_EQ(zk::CItemV2Instance::FindAliveInstance(torch), DefInstanceIn(map, "TorchOne"));
    EXPECT_FALSE(zk::CItemV2Instance::FindAliveInstance(unused));
    EXPECT_FALSE(zk::CItemV2Instance::FindAliveInstance(nullptr));
    zk::DestroyItemV2Instance(lampOne);
    EXPECT_EQ(zk::CItemV2Instance::FindAliveInstance(lamp), lampTwo);
}

// --- The held item ---

class DefHeld : public DefItemState {};

TEST_F(DefHeld, TheGrabbedItemIsHeldBeforeTheSelectedOneAndDeselectClearsWhicheverIsSelected) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp();
    ASSERT_TRUE(lamp);
    std::shared_ptr<zk::CItemV2Instance> a = lamp->CreateInstance();
    std::shared_ptr<zk::CItemV2Instance> b = lamp->CreateInstance();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(zk::CItemV2Instance::GetHeldInstance());

    a->Select();
    EXPECT_EQ(zk::CItemV2Instance::GetSelectedInstance(), a);
    EXPECT_EQ(zk::CItemV2Instance::GetHeldInstance(), a);
    zk::CItemV2Instance::SetGrabbedInstance(b);
    EXPECT_EQ(zk::CItemV2Instance::GetHeldInstance(), b) << "grabbed over selected";
    EXPECT_EQ(zk::CItemV2Instance::GetSelectedInstance(), a);
    b->Deselect();
    EXPECT_FALSE(zk::CItemV2Instance::GetSelectedInstance()) << "whichever instance deselects";
    EXPECT_EQ(zk::CItemV2Instance::GetHeldInstance(), b);
    zk::CItemV2Instance::SetGrabbedInstance(nullptr);
    EXPECT_FALSE(zk::CItemV2Instance::GetHeldInstance());
    b->Select();
    a->Select();
    EXPECT_EQ(zk::CItemV2Instance::GetHeldInstance(), a) << "one selection at a time";
}

TEST_F(DefHeld, DestroyingAnItemLetsGoOfTheReferencesThatNameItAndNoOther) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp();
    ASSERT_TRUE(lamp);
    std::shared_ptr<zk::CItemV2Instance> a = lamp->CreateInstance();
    std::shared_ptr<zk::CItemV2Instance> b = lamp->CreateInstance();
    std::shared_ptr<zk::CItemV2Instance> c = lamp->CreateInstance();
    a->Select();
    zk::CItemV2Instance::SetGrabbedInstance(a);
    zk::DestroyItemV2Instance(a);
    EXPECT_FALSE(zk::CItemV2Instance::GetSelectedInstance());
    EXPECT_FALSE(zk::CItemV2Instance::GetGrabbedInstance());

    b->Select();
    zk::CItemV2Instance::SetGrabbedInstance(c);
    zk::DestroyItemV2Instance(b);
    EXPECT_FALSE(zk::CItemV2Instance::GetSelectedInstance());
    EXPECT_EQ(zk::CItemV2Instance::GetGrabbedInstance(), c) << "another item's grab stays";
    zk::DestroyItemV2Instance(nullptr);
    EXPECT_EQ(zk::CItemV2Instance::GetHeldInstance(), c) << "an empty item is ignored";
}

// --- Swapping definitions ---

class DefSwap : public DefItemState {};

void DefLaySwap(DefMap& lay) {
    lay.Add("CItemV2Def", "Lamp", {{"Default Hotspot Offset", "1:2"}});
    lay.Add("CItemV2Def", "Torch", {{"Default Hotspot Offset", "3:4"}});
    lay.Add("CItemV2Owner", "Stand");
}

TEST_F(DefSwap, OnlyTwoOwnerlessLiveInstancesExchangeTheirDefinitions) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad(DefLaySwap);
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    auto torch = projecttest::FindAs<zk::CItemV2Def>(map, "Torch");
    auto stand = projecttest::FindAs<zk::CItemV2Owner>(map, "Stand");
    ASSERT_TRUE(lamp && torch && stand);
    std::shared_ptr<zk::CItemV2Instance> x = lamp->CreateInstance();
    std::shared_ptr<zk::CItemV2Instance> y = torch->CreateInstance();
    std::shared_ptr<zk::CItemV2Instance> unbound = lamp->CreateInstanceObject();
    ASSERT_TRUE(x && y && unbound);
    x->MarkUsed();
    const std::string xName = x->GetName();
    const std::string yName = y->GetName();

    struct SCase {
        const char* name;
        std::shared_ptr<zk::CItemV2Instance> self;
        std::shared_ptr<zk::CItemV2Instance> other;
        std::shared_ptr<zk::CItemV2Instance> owned;
    };
    const std::vector<SCase> refusals = {
        {"this one has an owner", x, y, x},
        {"the other has an owner", x, y, y},
        {"no other", x, nullptr, nullptr},
        {"the other is not alive", x, unbound, nullptr},
        {"this one is not alive", unbound, y, nullptr},
    };
    for (const SCase& c : refusals) {
        SCOPED_TRACE(c.name);
        if (c.owned) c.owned->SetOwner(stand);
        EXPECT_FALSE(c.self->SwapDefinitionWith(c.other));
        EXPECT_EQ(x->GetDefinition(), lamp);
        EXPECT_EQ(y->GetDefinition(), torch);
        if (c.owned) c.owned->SetOwner(nullptr);
    }

    EXPECT_TRUE(x->SwapDefinitionWith(y));
    EXPECT_EQ(x->GetDefinition(), torch);
    EXPECT_EQ(y->GetDefinition(), lamp);
    EXPECT_EQ(x->GetName(), xName) << "names stay";
    EXPECT_EQ(y->GetName(), yName);
    EXPECT_FALSE(x->GetOwner());
    EXPECT_TRUE(x->IsMarkedUsed()) << "the used mark stays";
    EXPECT_FALSE(y->IsMarkedUsed());
    EXPECT_EQ(x->GetParent(), lamp->GetObjectSelf()) << "the objects stay where they are";
    EXPECT_EQ(lamp->GetCreatedInstances(), 1);
    EXPECT_EQ(torch->GetCreatedInstances(), 1);
    EXPECT_EQ(x->GetItemName(), torch->GetItemName());
}

TEST_F(DefSwap, BothWidgetsShowTheOtherDefinitionsLookAfterASwap) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad(DefLaySwap);
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    auto torch = projecttest::FindAs<zk::CItemV2Def>(map, "Torch");
    ASSERT_TRUE(lamp && torch);
    std::shared_ptr<zk::CItemV2Instance> x = lamp->CreateInstance();
    std::shared_ptr<zk::CItemV2Instance> y = torch->CreateInstance();
    std::shared_ptr<zk::CItemV2Widget> xWidget = x->GetWidget(true);
    std::shared_ptr<zk::CItemV2Widget> yWidget = y->GetWidget(true);
    ASSERT_TRUE(xWidget && yWidget);
    ASSERT_TRUE(xWidget->GetAppearance() && yWidget->GetAppearance());
    EXPECT_EQ(xWidget->GetAppearance()->GetHotspotOffset(), (zk::vec2{1.0f, 2.0f}));
    ASSERT_TRUE(x->SwapDefinitionWith(y));
    ASSERT_TRUE(xWidget->GetAppearance() && yWidget->GetAppearance());
    EXPECT_EQ(xWidget->GetAppearance()->GetHotspotOffset(), (zk::vec2{3.0f, 4.0f})) << "the torch's look";
    EXPECT_EQ(yWidget->GetAppearance()->GetHotspotOffset(), (zk::vec2{1.0f, 2.0f})) << "the lamp's look";
    EXPECT_EQ(x->GetWidget(false), xWidget) << "the widgets stay";
}

// --- Click and collect tests ---

TEST(DefIhosItem, AnIhosItemIsClickableOnlyAliveInAnIhosItemSlot) {
    struct SCase {
        const char* owner;  // empty: none
        bool clickable;
    };
    const std::vector<SCase> cases = {{"", false},        {"Plain", false},   {"Slot", false},       {"Pickup", false},
                                      {"InvSlot", false}, {"IhosSlot", true}, {"IhosSlotKind", true}};
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        lay.Add("CIHOSItemDef", "Gem");
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CItemV2Owner", "Plain");
        lay.Add("CItemV2Slot", "Slot");
        lay.Add("CItemV2Pickup", "Pickup");
        lay.Add("CItemV2InvSlot", "InvSlot");
        lay.Add("CIHOSItemSlot", "IhosSlot");
        lay.Add("CIHOSItemSlot", "IhosSlotKind");
    });
    auto gem = projecttest::FindAs<zk::CItemV2Def>(map, "Gem");
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    ASSERT_TRUE(gem && lamp);
    std::shared_ptr<zk::CItemV2Instance> item = gem->CreateInstance();
    ASSERT_TRUE(zk::rtti_pointer_cast<zk::CIHOSItemInstance>(item));
    for (const SCase& c : cases) {
        SCOPED_TRACE(*c.owner ? c.owner : "no owner");
        std::shared_ptr<zk::CItemV2Owner> owner =
            *c.owner ? projecttest::FindAs<zk::CItemV2Owner>(map, c.owner) : nullptr;
        ASSERT_TRUE(owner || !*c.owner);
        item->SetOwner(owner);
        EXPECT_EQ(item->IsClickable(), c.clickable);
    }
    std::shared_ptr<zk::CItemV2Instance> unbound = gem->CreateInstanceObject();
    unbound->SetOwner(projecttest::FindAs<zk::CItemV2Owner>(map, "IhosSlot"));
    EXPECT_FALSE(unbound->IsClickable()) << "not alive";
    EXPECT_FALSE(unbound->CanCollect());
    EXPECT_FALSE(item->CanCollect()) << "no IHOS inventory takes it";

    // A plain item is clickable and collectable while alive, wherever it is.
    std::shared_ptr<zk::CItemV2Instance> plain = lamp->CreateInstance();
    plain->SetOwner(projecttest::FindAs<zk::CItemV2Owner>(map, "Plain"));
    EXPECT_TRUE(plain->IsClickable());
    EXPECT_TRUE(plain->CanCollect());
    std::shared_ptr<zk::CItemV2Instance> plainBare = lamp->CreateInstanceObject();
    EXPECT_FALSE(plainBare->IsClickable());
    EXPECT_FALSE(plainBare->CanCollect());
}

// The IHOS inventory's list is made when its scene starts on entering the
// location: one slot per "Items Count", the first waiting for the gem that
// lies in the scene's pickup; an item of another IHOS definition has no
// slot and is not collected.
TEST(DefIhosItem, AnIhosItemIsCollectedWhenTheIhosInventoryHasASlotForIt) {
    DefGame game([](DefMap& lay) {
        zk::HierarchyObjectPtr gem = lay.Add("CIHOSItemDef", "Gem");
        lay.Add("CIHOSItemDef", "Ruby");
        lay.Add("CIHOSInventory", "Finds", {{"Width", "400"}, {"Height", "100"}});
        zk::HierarchyObjectPtr search = lay.Add("CIHOSInstance", "Search", {{"Items Count", "2"}});
        zk::HierarchyObjectPtr pickup = lay.Add("CItemV2Pickup", "GemPickup", {{"Pickups Count", "1"}}, search);
        lay.Link(pickup, "Definition", gem);
    });
    ASSERT_TRUE(game.Entered());
    auto gem = game.Find<zk::CItemV2Def>("Gem");
    auto ruby = game.Find<zk::CItemV2Def>("Ruby");
    auto finds = game.Find<zk::CIHOSInventory>("Finds");
    auto search = game.Find<zk::CIHOSInstance>("Search");
    auto pickup = game.Find<zk::CItemV2Pickup>("GemPickup");
    ASSERT_TRUE(gem && ruby && finds && search && pickup);
    ASSERT_TRUE(search->IsRunning()) << "the scene started when its location was entered";
    std::shared_ptr<zk::CItemInvSlotsLayout> list = finds->GetSlotLayout();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetSlots().size(), 2u);
    auto waiting = zk::rtti_pointer_cast<zk::CIHOSItemSlot>(list->GetSlots()[0].lock());
    auto free = zk::rtti_pointer_cast<zk::CIHOSItemSlot>(list->GetSlots()[1].lock());
    ASSERT_TRUE(waiting && free);
    EXPECT_EQ(waiting->GetDefinition(), gem) << "the gem in the scene's pickup";
    EXPECT_FALSE(free->GetDefinition());

    std::shared_ptr<zk::CItemV2Instance> lying = pickup->GetItemInstance();
    ASSERT_TRUE(lying);
    EXPECT_EQ(lying->GetInventory(), finds);
    EXPECT_TRUE(lying->CanCollect());
    std::shared_ptr<zk::CItemV2Instance> item = gem->CreateInstance();
    ASSERT_TRUE(item);
    ASSERT_EQ(item->GetInventory(), finds);
    EXPECT_TRUE(item->CanCollect());
    EXPECT_EQ(item->CanCollect(), finds->CanAcceptItem(item));
    std::shared_ptr<zk::CItemV2Instance> other = ruby->CreateInstance();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->GetInventory(), finds);
    EXPECT_FALSE(other->CanCollect()) << "no slot waits for a ruby";
    EXPECT_FALSE(finds->CanAcceptItem(other));
}

// --- An instance whose definition is gone ---

TEST(DefOrphan, AnInstanceWhoseDefinitionIsGoneAnswersEmptyAndStillWorks) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        zk::HierarchyObjectPtr lost = lay.Add("CItemV2Instance", "Lost", {{"IsAlive", "1"}});
        // A definition of another map, or one deleted since.
        lay.Set(lost, "Definition", "1:2:3:4:5:6:7:8:9:10:11");
        lay.Add("CItemV2Instance", "Stray", {{"IsAlive", "1"}});
        lay.Add("CDefProbeOwner", "Stand");
    });
    ASSERT_TRUE(map);
    std::shared_ptr<zk::CItemV2Instance> lost = DefInstanceIn(map, "Lost");
    std::shared_ptr<zk::CItemV2Instance> stray = DefInstanceIn(map, "Stray");
    ASSERT_TRUE(lost && stray);
    EXPECT_TRUE(DefIsLive(lost)) << "loaded instances join the live list";
    EXPECT_FALSE(lost->GetDefinition());
    EXPECT_EQ(lost->GetItemName(), "");
    EXPECT_EQ(&lost->GetItemName(), &stray->GetItemName()) << "one process-wide empty name";
    EXPECT_FALSE(lost->GetInventory());
    EXPECT_FALSE(lost->GetHintTarget());
    EXPECT_TRUE(lost->IsAlive());
    EXPECT_TRUE(lost->SwapDefinitionWith(stray)) << "both alive and ownerless";
    EXPECT_FALSE(lost->GetDefinition());
    lost->NotifyOwnerChanged();
    auto stand = projecttest::FindAs<CDefProbeOwner>(map, "Stand");
    ASSERT_TRUE(stand);
    lost->SetOwner(stand);
    lost->NotifyOwnerChanged();
    EXPECT_EQ(stand->changed, DefInstances{lost});
    zk::DestroyItemV2Instance(lost);
    EXPECT_FALSE(DefIsLive(lost));
}

// --- Use, owner notifications and the hint target ---

TEST(DefUse, AnInstanceCannotBeUsedAndSaysSo) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CItemV2Owner", "Stand");
    });
    ASSERT_TRUE(lamp);
    std::shared_ptr<zk::CItemV2Instance> item = lamp->CreateInstance();
    zk::HierarchyObjectPtr target = projecttest::FindNamed(map, "Stand");
    files.log.Clear();
    EXPECT_FALSE(item->CanUse(target));
    EXPECT_FALSE(item->Use(target));
    EXPECT_FALSE(item->Use(nullptr));
    EXPECT_EQ(
        DefLinesOf(files.log, "Use is not implemented for CItemV2Instance class", 'e', "zk::CItemV2Instance::Use"), 2u)
        << "every use says so";
}

TEST(DefOwnerNotice, TheOwnerHearsOfItsItemsChangesAndAnEmptyOwnerClearsTheReference) {
    DefFiles files;
    std::shared_ptr<zk::CHierarchy> map = files.WriteAndLoad([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CDefProbeOwner", "Stand");
    });
    auto lamp = projecttest::FindAs<zk::CItemV2Def>(map, "Lamp");
    auto stand = projecttest::FindAs<CDefProbeOwner>(map, "Stand");
    ASSERT_TRUE(lamp && stand);
    std::shared_ptr<zk::CItemV2Instance> item = lamp->CreateInstance();
    item->NotifyOwnerChanged();
    EXPECT_TRUE(stand->changed.empty()) << "no owner, nobody told";
    item->SetOwner(stand);
    EXPECT_EQ(item->GetOwner(), stand);
    item->NotifyOwnerChanged();
    item->NotifyOwnerChanged();
    EXPECT_EQ(stand->changed, (DefInstances{item, item}));
    item->SetOwner(nullptr);
    EXPECT_FALSE(item->GetOwner());
    EXPECT_EQ(ZarnelTest::FieldText(*item, "Item Owner"), zk::MORL_GUID::ToString(zk::MORL_GUID()))
        << "the reference is empty again";
}

TEST(DefHintTarget, TheHintTargetIsTheWidgetsAndNoWidgetIsMadeForIt) {
    DefFiles files;
    auto [map, lamp] = files.WriteAndLoadLamp();
    ASSERT_TRUE(lamp);
    std::shared_ptr<zk::CItemV2Instance> item = lamp->CreateInstance();
    EXPECT_FALSE(item->GetHintTarget());
    EXPECT_FALSE(item->GetWidget(false)) << "asking for the hint target made no widget";
    EXPECT_EQ(item->GetChildCount(), 0u);
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(true);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(item->GetHintTarget());
    EXPECT_EQ(item->GetHintTarget(), widget->GetHintTarget());
}

// --- Destruction ---

class DefDestroy : public DefItemState {};

TEST_F(DefDestroy, TheItemDiesLetsGoOfItsReferencesTellsItsOwnerThenLeavesTheListAndTheMap) {
    DefGame game([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CDefProbeOwner", "Stand");
    });
    ASSERT_TRUE(game.Entered());
    auto lamp = game.Find<zk::CItemV2Def>("Lamp");
    auto stand = game.Find<CDefProbeOwner>("Stand");
    ASSERT_TRUE(lamp && stand);
    std::shared_ptr<zk::CItemV2Instance> item = lamp->CreateInstance();
    ASSERT_TRUE(item && stand->InsertItem(item, false));
    ASSERT_EQ(item->GetOwner(), stand);
    item->Select();
    zk::CItemV2Instance::SetGrabbedInstance(item);
    const zk::MORL_GUID guid = *item->GetGuid();
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    ASSERT_TRUE(map && map->FindObjectByGuid(guid));

    zk::DestroyItemV2Instance(item);
    ASSERT_EQ(stand->destroyed.size(), 1u) << "the owner heard of it once";
    const SDefDestroyNote& note = stand->destroyed[0];
    EXPECT_FALSE(note.alive) << "no longer alive when the owner hears";
    EXPECT_FALSE(note.selected) << "nor selected";
    EXPECT_FALSE(note.grabbed) << "nor grabbed";
    EXPECT_TRUE(note.live) << "still listed while the owner hears";
    EXPECT_FALSE(stand->GetItemInstance()) << "the owner let go of it";
    EXPECT_FALSE(item->IsAlive());
    EXPECT_FALSE(zk::CItemV2Instance::GetHeldInstance());
    EXPECT_FALSE(DefIsLive(item));
    EXPECT_FALSE(map->FindObjectByGuid(guid)) << "removed from the map at once";
    EXPECT_FALSE(item->GetParent());
}

TEST_F(DefDestroy, TheWidgetIsHandedToTheProjectAndGoneAfterTheFrame) {
    DefGame game([](DefMap& lay) {
        lay.Add("CItemV2Def", "Lamp");
        lay.Add("CItemV2Owner", "Stand");
    });
    ASSERT_TRUE(game.Entered());
    auto lamp = game.Find<zk::CItemV2Def>("Lamp");
    auto stand = game.Find<zk::CItemV2Owner>("Stand");
    ASSERT_TRUE(lamp && stand);
    std::shared_ptr<zk::CItemV2Instance> item = lamp->CreateInstance();
    ASSERT_TRUE(stand->InsertItem(item, false));
    std::weak_ptr<zk::CItemV2Widget> widget = item->GetWidget(false);
    ASSERT_FALSE(widget.expired());
    ASSERT_NE(widget.lock()->GetParent(), item->GetObjectSelf()) << "the owner docked it";
    zk::DestroyItemV2Instance(item);
    game.Frames(1);
    EXPECT_TRUE(widget.expired());
}

// --- Saved and loaded ---

class DefSaveLoad : public DefItemState {};

TEST_F(DefSaveLoad, InstancesComeBackWithTheirFieldsAndJoinTheLiveListInFileOrder) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "twin" : "XML");
        const std::string file = twin ? "savedTwin.morlmap" : "savedXml.morlmap";
        DefFiles files;
        DefNames written;
        files.Write(
            file,
            [&written](DefMap& lay) {
                auto key = DefAs<zk::CItemV2Def>(lay.Add("CItemV2Def", "Key", {{"Max Instances", "2"}}));
                auto gem = DefAs<zk::CItemV2Def>(lay.Add("CIHOSItemDef", "Gem", {{"Listed", "0"}}));
                auto stand = DefAs<zk::CItemV2Owner>(lay.Add("CItemV2Owner", "Stand"));
                ASSERT_TRUE(key && gem && stand);
                std::shared_ptr<zk::CItemV2Instance> resting = key->CreateInstance();
                std::shared_ptr<zk::CItemV2Instance> held = key->CreateInstance();
                auto found = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(gem->CreateInstance());
                ASSERT_TRUE(resting && held && found);
                held->MoveTo(stand->GetObjectSelf());
                held->SetOwner(stand);
                held->MarkUsed();
                found->SetAssignedToSlot(true);
                written = {resting->GetName(), found->GetName(), held->GetName()};
            },
            twin);
        ASSERT_EQ(written.size(), 3u);
        for (const auto& entry : zk::CItemV2Instance::GetLiveInstances())
            for (const std::string& name : written) EXPECT_NE(entry->GetName(), name) << "the written map is gone";

        std::shared_ptr<zk::CHierarchy> map = files.Load(file);
        ASSERT_TRUE(map);
        EXPECT_EQ(DefNamesOf(DefLiveIn(map)), written) << "the loaded instances, in file order";
        auto key = projecttest::FindAs<zk::CItemV2Def>(map, "Key");
        auto gem = projecttest::FindAs<zk::CIHOSItemDef>(map, "Gem");
        auto stand = projecttest::FindAs<zk::CItemV2Owner>(map, "Stand");
        auto resting = DefInstanceIn(map, written[0]);
        auto found = zk::rtti_pointer_cast<zk::CIHOSItemInstance>(DefInstanceIn(map, written[1]));
        auto held = DefInstanceIn(map, written[2]);
        ASSERT_TRUE(key && gem && stand && resting && found && held);
        EXPECT_EQ(resting->GetDefinition(), key);
        EXPECT_EQ(held->GetDefinition(), key);
        EXPECT_EQ(found->GetDefinition(), gem);
        for (const auto& instance : {resting, held, std::shared_ptr<zk::CItemV2Instance>(found)})
            EXPECT_TRUE(instance->IsAlive()) << instance->GetName();
        EXPECT_FALSE(resting->GetOwner());
        EXPECT_EQ(held->GetOwner(), stand);
        EXPECT_EQ(held->GetParent(), stand->GetObjectSelf());
        EXPECT_FALSE(held->IsMarkedUsed()) << "the used mark lives only while the game runs";
        EXPECT_TRUE(found->IsAssignedToSlot());
        EXPECT_FALSE(gem->IsListed());
        EXPECT_EQ(key->GetCreatedInstances(), 2);
        EXPECT_FALSE(key->CreateInstance()) << "the cap counts the instances made before the save";
        EXPECT_EQ(zk::CItemV2Instance::FindAliveInstance(key), resting);

        files.Drop(map);
        EXPECT_TRUE(DefLiveIn(map).empty());
    }
}

}  // namespace
}  // namespace deftest

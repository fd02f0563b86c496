// The IHOS inventory played in a real room: starting an instance (a new
// list generated and filled first come first served from the scene's
// pickups, or the kept list restored), the later fills, the definitions put
// straight on the list, the items it takes, finishing with its events in
// order, suspension on leaving (a failed one mended), and the two list
// actions; the log lines are read back from the engine log.

#include "Tests/Core/GameObjects/Items/Inventories/HinWorld.h"

#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Items/IHOSInstance.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/IHOSItemDef.h"
#include "Core/Source/GameObjects/Items/IHOSItemInstance.h"
#include "Core/Source/GameObjects/Items/IHOSItemSlot.h"
#include "Core/Source/GameObjects/Items/IHOSSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Guid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hintest {
namespace {

using zk::TestSupport::LogCapture;
using HinLines = std::vector<std::string>;

constexpr char kHinSource[] = "Core/Source/GameObjects/Items/IHOS";
// A five-slot list filled from the hunt's pickups: the four listed items
// and a free slot, and that slot once the key is listed.
const HinLines kHinFourOfFive{"Gem", "Ring", "Coin", "Pearl", "-"};
const HinLines kHinFiveWithKey{"Gem", "Ring", "Coin", "Pearl", "Key"};

std::string HinGuid(const std::shared_ptr<zk::CHierarchyObject>& object) {
    return object ? zk::MORL_GUID::ToString(*object->GetGuid()) : std::string("-");
}

// The inventory's own log lines, as "<kind> <function>: <message>".
HinLines HinInventoryLog(const LogCapture& log) {
    HinLines lines;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.file == kHinSource)
            lines.push_back(std::string(1, entry.kind) + " " + entry.function + ": " + entry.message);
    return lines;
}

std::string HinAssignedLine(const std::shared_ptr<zk::CItemV2Instance>& item) {
    return "w zk::CIHOSInventory::FillIHOSList: '" + HinNameOf(item) + "' item assigned to 'InvItemSlot' slot";
}

// Starts the instance as a start action or its location would, and checks
// that the inventory runs it.
::testing::AssertionResult HinStart(HinGame& game, const std::shared_ptr<zk::CIHOSInstance>& instance) {
    if (!instance || !game.List()) return ::testing::AssertionFailure() << "no instance or no inventory";
    if (!instance->DoStartInstance()) return ::testing::AssertionFailure() << "the start was refused";
    if (game.List()->GetCurrentInstance() != instance)
        return ::testing::AssertionFailure() << "the inventory runs " << HinNameOf(game.List()->GetCurrentInstance());
    return ::testing::AssertionSuccess();
}

// The identities of the list: the layout, then each slot with its definition
// and its item.
HinLines HinListIdentity(HinGame& game) {
    HinLines identity{HinGuid(game.List() ? game.List()->GetSlotLayout() : nullptr)};
    for (const auto& slot : game.Slots())
        identity.push_back(HinGuid(slot) + " " + HinNameOf(slot->GetDefinition()) + " " +
                           HinGuid(slot->GetItemInstance()));
    return identity;
}

// --- Starting ---

TEST(HinStart, ANewListGetsASlotPerItemFilledInPickupOrderAndLogged) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    auto hunt = game.Hunt();
    ASSERT_TRUE(list && hunt);
    EXPECT_TRUE(list->m_Initialized) << "the first load sets the layout up";
    EXPECT_FALSE(list->IsInitialized()) << "no instance runs";
    EXPECT_FALSE(list->m_FirstEnter);
    EXPECT_FALSE(list->IsVisible()) << "entered without an instance";
    EXPECT_EQ(list->GetItemsCount(), 0);

    LogCapture log;
    ASSERT_TRUE(HinStart(game, hunt));
    auto layout = list->GetSlotLayout();
    ASSERT_TRUE(layout);
    EXPECT_TRUE(zk::rtti_pointer_cast<zk::CIHOSSlotsLayout>(layout->GetSelf()));
    EXPECT_EQ(layout->GetName(), "__Layout");
    EXPECT_EQ(layout->GetParentRaw(), list.get());
    EXPECT_EQ(layout->GetInventory(), list);
    EXPECT_EQ(list->GetItemsCount(), 3);
    EXPECT_TRUE(list->IsInitialized());
    EXPECT_TRUE(list->IsVisible());
    // Gem, Ring and Coin come first (the lamp is plain, the key not listed);
    // Pearl waits.
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Ring", "Coin"}));
    for (const auto& slot : game.Slots()) EXPECT_TRUE(slot->IsActive()) << HinNameOf(slot->GetDefinition());
    for (const char* pickup : {"PickGem", "PickRing", "PickCoin"}) EXPECT_TRUE(game.Assigned(pickup)) << pickup;
    for (const char* pickup : {"PickPearl", "PickKey"}) EXPECT_FALSE(game.Assigned(pickup)) << pickup;

    const std::string start = "m zk::CIHOSInventory::StartInstance: ";
    EXPECT_EQ(
        HinInventoryLog(log),
        (HinLines{start + "Starting IHOS instance '" + hunt->GetPath() + "'...", start + "Creating new instance ...",
                  start + "Generating slots ...", start + "Filling slots ...",
                  "m zk::CIHOSInventory::FillIHOSList: Found 4 active IHOS items ...",
                  HinAssignedLine(game.ItemOf("PickGem")), HinAssignedLine(game.ItemOf("PickRing")),
                  HinAssignedLine(game.ItemOf("PickCoin"))}));
    EXPECT_EQ(projecttest::LogNotes(log), (HinLines{"List.OnInstanceStart", "Hunt.OnStarted"}));
}

TEST(HinStart, TheRunningInstanceStartsAgainUnchangedAndAnotherIsRefused) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    auto hunt = game.Hunt();
    auto other = game.Other();
    ASSERT_TRUE(list && hunt && other);
    ASSERT_TRUE(HinStart(game, hunt));
    const HinLines identity = HinListIdentity(game);
    const uint32_t children = list->GetChildCount();

    LogCapture log;
    EXPECT_TRUE(list->StartInstance(hunt));
    EXPECT_FALSE(list->StartInstance(other));
    EXPECT_FALSE(list->StartInstance(nullptr));
    EXPECT_EQ(list->GetCurrentInstance(), hunt);
    EXPECT_EQ(HinListIdentity(game), identity);
    EXPECT_EQ(list->GetChildCount(), children) << "no second layout";
    EXPECT_TRUE(HinInventoryLog(log).empty()) << "refusals and the repeat log nothing";
    EXPECT_TRUE(projecttest::LogNotes(log).empty());
    EXPECT_FALSE(other->GetSlotsLayout());
}

TEST(HinStart, NoItemsOrANegativeCountGiveAnEmptyListAndTheStartSucceeds) {
    for (int count : {0, -2}) {
        SCOPED_TRACE(count);
        HinGame game(SHinWorldOptions{.itemsCount = count});
        ASSERT_TRUE(game.entered);
        auto list = game.List();
        ASSERT_TRUE(list);
        LogCapture log;
        ASSERT_TRUE(HinStart(game, game.Hunt()));
        ASSERT_TRUE(list->GetSlotLayout());
        EXPECT_TRUE(list->GetSlotLayout()->GetSlots().empty());
        EXPECT_EQ(list->GetItemsCount(), count);
        EXPECT_TRUE(list->IsVisible());
        EXPECT_TRUE(log.Has('m', "Found 4 active IHOS items ..."));
        for (const char* pickup : {"PickGem", "PickRing", "PickCoin", "PickPearl"})
            EXPECT_FALSE(game.Assigned(pickup)) << pickup;
    }
}

TEST(HinStart, TheItemsCountIsTheRunningInstancesAndNoneWithoutOne) {
    HinGame game(SHinWorldOptions{.itemsCount = 5});
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetItemsCount(), 0);
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    EXPECT_EQ(list->GetItemsCount(), 5);
    EXPECT_EQ(game.Slots().size(), 5u);
    EXPECT_TRUE(game.Fire("FinishList"));
    EXPECT_EQ(list->GetItemsCount(), 0);
}

// --- Filling ---

TEST(HinFill, PlainItemsAndUnlistedDefinitionsContributeNothing) {
    HinGame game(SHinWorldOptions{
        .pickups = {{"PickLamp", "Lamp"}, {"PickKey", "Key"}, {"PickGem", "Gem"}, {"PickKey2", "Key", true}}});
    ASSERT_TRUE(game.entered);
    LogCapture log;
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "-", "-"}));
    EXPECT_TRUE(log.Has('m', "Found 1 active IHOS items ..."));
    // The free slots stay inactive until they get a definition.
    auto slots = game.Slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(slots[0]->IsActive());
    EXPECT_FALSE(slots[1]->IsActive());
    EXPECT_FALSE(slots[2]->IsActive());
    for (const char* pickup : {"PickKey", "PickKey2"}) EXPECT_FALSE(game.Assigned(pickup)) << pickup;
    EXPECT_TRUE(game.ItemOf("PickLamp")) << "the plain item is there and ignored";
}

TEST(HinFill, WaitingItemsTakeFreedSlotsAndAssignedItemsAreSkippedByEveryLaterFill) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    ASSERT_TRUE(list && HinStart(game, game.Hunt()));
    ASSERT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Ring", "Coin"}));

    // A slot frees: the waiting Pearl takes it, the rest stays.
    game.Slots()[1]->SetDefinition(nullptr);
    LogCapture log;
    list->FillIHOSList();
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Pearl", "Coin"}));
    EXPECT_TRUE(game.Assigned("PickPearl"));
    EXPECT_EQ(HinInventoryLog(log), (HinLines{"m zk::CIHOSInventory::FillIHOSList: Found 1 active IHOS items ...",
                                              HinAssignedLine(game.ItemOf("PickPearl"))}));

    // Every listed item has had a slot: freed slots stay free.
    game.Slots()[0]->SetDefinition(nullptr);
    game.Slots()[2]->SetDefinition(nullptr);
    log.Clear();
    list->FillIHOSList();
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"-", "Pearl", "-"}));
    EXPECT_TRUE(log.Has('m', "Found 0 active IHOS items ..."));

    // Another list over the same pickups skips them too.
    ASSERT_TRUE(game.Fire("FinishList"));
    game.Frames(1);
    game.IhosDef("Key")->SetListed(true);
    ASSERT_TRUE(HinStart(game, game.Other()));
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Key", "-"}));
}

TEST(HinFill, AFillWithoutAListOrAnInstanceDoesNothing) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    ASSERT_TRUE(list);
    LogCapture log;
    list->FillIHOSList();
    EXPECT_TRUE(HinInventoryLog(log).empty());
    EXPECT_FALSE(game.Assigned("PickGem"));
}

// --- Definitions put on the list ---

TEST(HinDefinitions, ADefinitionTakesTheFirstFreeSlotListedOrNot) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    auto key = game.IhosDef("Key");
    ASSERT_TRUE(list && key);
    EXPECT_FALSE(list->AddDefinitionToList(key)) << "no instance runs";
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    EXPECT_FALSE(list->AddDefinitionToList(key)) << "no slot is free";
    EXPECT_FALSE(list->AddDefinitionToList(nullptr));

    game.Slots()[1]->SetDefinition(nullptr);
    game.Slots()[1]->SetActive(false);
    const int32_t created = key->GetCreatedInstances();
    LogCapture log;
    EXPECT_TRUE(list->AddDefinitionToList(key));
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Key", "Coin"}));
    EXPECT_TRUE(game.Slots()[1]->IsActive());
    EXPECT_FALSE(key->IsListed());
    EXPECT_EQ(key->GetCreatedInstances(), created);
    EXPECT_FALSE(game.Assigned("PickKey"));
    EXPECT_EQ(
        HinInventoryLog(log),
        (HinLines{"w zk::CIHOSInventory::AddDefinitionToList: 'Key' item definition assigned to 'InvItemSlot' slot"}));
    EXPECT_FALSE(list->AddDefinitionToList(game.IhosDef("Pearl"))) << "full again";
}

// --- Items ---

TEST(HinItems, OnlyIHOSItemsAreAcceptedAndAdded) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    ASSERT_TRUE(list);
    auto lamp = game.ItemOf("PickLamp");
    auto gem = game.ItemOf("PickGem");
    ASSERT_TRUE(lamp && gem);
    EXPECT_FALSE(list->CanAcceptItem(gem)) << "no list yet";
    ASSERT_TRUE(HinStart(game, game.Hunt()));

    EXPECT_FALSE(list->CanAcceptItem(lamp));
    EXPECT_FALSE(list->AddItem(lamp, false));
    EXPECT_EQ(lamp->GetOwner(), game.Pickup("PickLamp"));
    EXPECT_FALSE(list->CanAcceptItem(nullptr));
    EXPECT_FALSE(list->AddItem(nullptr, false));

    EXPECT_TRUE(list->CanAcceptItem(gem));
    EXPECT_TRUE(list->AddItem(gem, false));
    EXPECT_EQ(gem->GetOwner(), game.Slots()[0]);
}

// --- Resuming ---

TEST(HinResume, AResumedInstanceGetsBackItsSlotsDefinitionsAndItemsWithoutAFill) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto hunt = game.Hunt();
    ASSERT_TRUE(hunt && HinStart(game, hunt));
    auto gem = game.ItemOf("PickGem");
    ASSERT_TRUE(gem && game.Pickup("PickGem")->Collect(false));
    ASSERT_TRUE(game.FinishFlights());
    ASSERT_EQ(game.Slots()[0]->GetItemInstance(), gem);
    // A slot frees while Pearl waits: only a fill would give it to her.
    game.Slots()[1]->SetDefinition(nullptr);
    const HinLines identity = HinListIdentity(game);
    const std::string layout = identity.front();

    LogCapture log;
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(HinGuid(hunt->GetSlotsLayout()), layout) << "the instance keeps the list";
    ASSERT_TRUE(hunt->GetSlotsLayout());
    EXPECT_EQ(hunt->GetSlotsLayout()->GetParentRaw(), hunt.get());
    EXPECT_FALSE(hunt->GetSlotsLayout()->IsVisible());
    EXPECT_TRUE(hunt->IsIHOSEnabled());

    ASSERT_TRUE(game.Enter("Room"));
    ASSERT_TRUE(game.List());
    EXPECT_EQ(game.List()->GetCurrentInstance(), game.Hunt());
    EXPECT_EQ(HinListIdentity(game), identity);
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "-", "Coin"}));
    EXPECT_TRUE(game.List()->IsVisible());
    EXPECT_TRUE(game.List()->GetSlotLayout()->IsVisible());
    EXPECT_FALSE(game.Hunt()->GetSlotsLayout()) << "the inventory took the list back";
    EXPECT_FALSE(game.Assigned("PickPearl"));
    EXPECT_EQ(HinGuid(game.Slots()[0]->GetItemInstance()), HinGuid(gem)) << "the collected gem is back in its slot";
    EXPECT_TRUE(log.Has('m', "Restoring old instance ..."));
    EXPECT_FALSE(log.Contains("Creating new instance")) << "the kept list is used";
    EXPECT_FALSE(log.Contains("active IHOS items")) << "no fill runs";
    EXPECT_EQ(projecttest::LogNotes(log), (HinLines{"List.OnInstanceLeave", "List.OnInstanceStart"}));
}

// --- Finishing ---

struct SHinFinishCase {
    const char* name;
    bool byFinalItem;
    HinLines notes;
};

TEST(HinFinish, TheInventorysFinishEventComesBeforeOrAfterTheInstancesByWhoFinishes) {
    const SHinFinishCase cases[] = {
        // The final item lands: the instance finishes and tells the
        // inventory early.
        {"final item", true, {"List.OnInstanceFinish", "Hunt.OnFinishing", "Hunt.OnFinished"}},
        // The finish action names the inventory: the instance's events fire
        // inside the inventory's finish.
        {"finish action", false, {"Hunt.OnFinishing", "Hunt.OnFinished", "List.OnInstanceFinish"}},
    };
    for (const SHinFinishCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        HinGame game(SHinWorldOptions{.finalItem = "Gem"});
        ASSERT_TRUE(game.entered);
        auto list = game.List();
        auto hunt = game.Hunt();
        ASSERT_TRUE(list && hunt && HinStart(game, hunt));
        auto layout = list->GetSlotLayout();
        ASSERT_TRUE(layout);
        const std::vector<std::shared_ptr<zk::CIHOSItemSlot>> slots = game.Slots();

        LogCapture log;
        if (entry.byFinalItem) {
            game.Click(game.Pickup("PickGem")->LocalToGlobal(zk::vec2{40.0f, 40.0f}, true));
            ASSERT_TRUE(game.FinishFlights());
        } else {
            ASSERT_TRUE(game.Fire("FinishList"));
        }
        EXPECT_EQ(projecttest::LogNotes(log), entry.notes);
        EXPECT_TRUE(hunt->IsFinished());
        EXPECT_FALSE(list->GetCurrentInstance());
        EXPECT_FALSE(list->GetSlotLayout());
        EXPECT_FALSE(list->IsVisible());
        EXPECT_FALSE(layout->GetInventory()) << "the layout let its slots go";
        EXPECT_TRUE(layout->GetSlots().empty());
        // The layout and its slots go at the end of the frame.
        game.Frames(1);
        EXPECT_FALSE(list->FindChild("__Layout"));
        for (const auto& slot : slots) EXPECT_FALSE(slot->GetHierarchyRaw()) << "slot removed";
        EXPECT_FALSE(list->IsInitialized());
        // Nothing left to finish.
        log.Clear();
        list->FinishCurrentInstance();
        EXPECT_TRUE(projecttest::LogNotes(log).empty());
    }
}

// --- Leaving and entering ---

TEST(HinLeave, AFailedSuspensionLogsTheErrorAndKeepsTheLatestList) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto hunt = game.Hunt();
    std::shared_ptr<zk::CHierarchy> room = game.Current();
    ASSERT_TRUE(hunt && room && HinStart(game, hunt));
    // The instance keeps an older list while the inventory runs it with a
    // newer one.
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(
        room->CreateObject(zk::CIHOSSlotsLayout::GetStaticTypeInfo(), "Stale", game.List()->GetParent()));
    auto stale = made ? zk::rtti_pointer_cast<zk::CItemInvSlotsLayout>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(stale && hunt->SuspendInstance(stale));
    ASSERT_EQ(hunt->GetSlotsLayout(), stale);
    // Progress on the newer list: Ring's slot frees for good.
    game.Slots()[1]->SetDefinition(nullptr);
    const HinLines latest = HinListIdentity(game);

    LogCapture log;
    ASSERT_TRUE(game.Enter("Hall"));
    EXPECT_EQ(HinInventoryLog(log),
              (HinLines{"e zk::CIHOSInventory::LeaveLocation: Error during leaving IHOS instance !"}));
    EXPECT_EQ(HinGuid(hunt->GetSlotsLayout()), latest.front()) << "the latest list is kept";
    EXPECT_EQ(hunt->GetSlotsLayout()->GetParentRaw(), hunt.get());
    EXPECT_FALSE(projecttest::FindNamed(room, "Stale")) << "the older list is gone";
    EXPECT_EQ(projecttest::LogNotes(log), (HinLines{"List.OnInstanceLeave"}));

    ASSERT_TRUE(game.Enter("Room"));
    EXPECT_EQ(HinListIdentity(game), latest);
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "-", "Coin"}));
}

TEST(HinLeave, TheInventoryShowsExactlyWhileAnInstanceRunsInIt) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    auto list = game.List();
    ASSERT_TRUE(list);
    // Without an instance, leaving and entering hide it.
    list->SetVisible(true);
    list->LeaveLocation();
    EXPECT_FALSE(list->IsVisible());
    list->SetVisible(true);
    list->EnterLocation();
    EXPECT_FALSE(list->IsVisible());

    ASSERT_TRUE(HinStart(game, game.Hunt()));
    list->SetVisible(false);
    list->EnterLocation();
    EXPECT_TRUE(list->IsVisible());
    // Leaving with an instance hands the list over and keeps the look.
    LogCapture log;
    list->LeaveLocation();
    EXPECT_TRUE(list->IsVisible());
    EXPECT_FALSE(list->GetCurrentInstance());
    EXPECT_FALSE(list->GetSlotLayout());
    EXPECT_TRUE(game.Hunt()->GetSlotsLayout());
    EXPECT_EQ(projecttest::LogNotes(log), (HinLines{"List.OnInstanceLeave"}));
    EXPECT_TRUE(HinInventoryLog(log).empty());
    list->EnterLocation();
    EXPECT_FALSE(list->IsVisible());
}

// --- The list actions ---

TEST(HinListActions, AddingNeedsARunningSceneAndADefinitionAndMarksNothing) {
    HinGame game(SHinWorldOptions{.itemsCount = 5});
    ASSERT_TRUE(game.entered);
    auto key = game.IhosDef("Key");
    ASSERT_TRUE(key);
    const int32_t created = key->GetCreatedInstances();
    EXPECT_FALSE(game.Fire("AddKey")) << "no scene runs";
    EXPECT_FALSE(game.List()->GetSlotLayout());

    ASSERT_TRUE(HinStart(game, game.Hunt()));
    ASSERT_EQ(game.SlotDefinitions(), kHinFourOfFive);
    EXPECT_FALSE(game.Fire("AddNothing"));
    EXPECT_EQ(game.SlotDefinitions(), kHinFourOfFive);
    EXPECT_TRUE(game.Fire("AddKey"));
    EXPECT_EQ(game.SlotDefinitions(), kHinFiveWithKey);
    EXPECT_FALSE(key->IsListed());
    EXPECT_FALSE(game.Assigned("PickKey"));
    EXPECT_EQ(key->GetCreatedInstances(), created);
    EXPECT_FALSE(game.Fire("AddKey")) << "no slot is free";

    ASSERT_TRUE(game.Fire("FinishList"));
    EXPECT_FALSE(game.Fire("AddKey")) << "the scene is over";
}

TEST(HinListActions, UnlistingLeavesTheSlotAndOnlyLaterFillsSkipTheItems) {
    HinGame game(SHinWorldOptions{.pickups = {{"PickGem", "Gem"},
                                              {"PickRing", "Ring"},
                                              {"PickCoin", "Coin"},
                                              {"PickRing2", "Ring", true},
                                              {"PickPearl", "Pearl", true}}});
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    ASSERT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Ring", "Coin"}));

    EXPECT_TRUE(game.Fire("UnlistRing"));
    EXPECT_FALSE(game.IhosDef("Ring")->IsListed());
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Ring", "Coin"}));
    // The second ring waits no more: the freed slot goes to Pearl.
    game.Slots()[0]->SetDefinition(nullptr);
    game.List()->FillIHOSList();
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Pearl", "Ring", "Coin"}));
    EXPECT_FALSE(game.Assigned("PickRing2"));
}

TEST(HinListActions, ListingRefillsTheListOfTheActionsOwnHierarchy) {
    HinGame game(SHinWorldOptions{.itemsCount = 5});
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    ASSERT_EQ(game.SlotDefinitions(), kHinFourOfFive);
    EXPECT_TRUE(game.Fire("ListKey"));
    EXPECT_TRUE(game.IhosDef("Key")->IsListed());
    EXPECT_EQ(game.SlotDefinitions(), kHinFiveWithKey);
    EXPECT_TRUE(game.Assigned("PickKey"));
}

TEST(HinListActions, AnotherHierarchysActionSetsTheFlagButRefillsNoListHere) {
    HinGame game(SHinWorldOptions{.itemsCount = 5});
    ASSERT_TRUE(game.entered);
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    std::shared_ptr<zk::CHierarchy> side = game.LoadSide();
    ASSERT_TRUE(side);
    auto listKey = projecttest::FindAs<zk::CActionLogic>(side, "SideListKey");
    auto unlistShell = projecttest::FindAs<zk::CActionLogic>(side, "SideUnlistShell");
    auto shell = projecttest::FindAs<zk::CIHOSItemDef>(side, "Shell");
    ASSERT_TRUE(listKey && unlistShell && shell);

    // A hierarchy without an IHOS inventory: the flag is set all the same.
    EXPECT_TRUE(unlistShell->FireAction());
    EXPECT_FALSE(shell->IsListed());
    // The room's key becomes listed, but the room's list is not refilled.
    EXPECT_TRUE(listKey->FireAction());
    EXPECT_TRUE(game.IhosDef("Key")->IsListed());
    EXPECT_EQ(game.SlotDefinitions(), kHinFourOfFive);
    // Its next fill picks the change up.
    game.List()->FillIHOSList();
    EXPECT_EQ(game.SlotDefinitions(), kHinFiveWithKey);
}

TEST(HinListActions, ChangingTheListedStateAnswersTrueWhateverHappens) {
    HinGame game;
    ASSERT_TRUE(game.entered);
    // No scene runs: nothing to refill.
    for (const char* action : {"ListKey", "UnlistRing", "ChangeNothing"}) EXPECT_TRUE(game.Fire(action)) << action;
    EXPECT_TRUE(game.IhosDef("Key")->IsListed());
    EXPECT_FALSE(game.IhosDef("Ring")->IsListed());
    EXPECT_FALSE(game.List()->GetSlotLayout());
    // A scene runs with a full list.
    ASSERT_TRUE(HinStart(game, game.Hunt()));
    ASSERT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Key", "Coin"}));
    for (const char* action : {"ChangeNothing", "ListKey"}) EXPECT_TRUE(game.Fire(action)) << action;
    EXPECT_EQ(game.SlotDefinitions(), (HinLines{"Gem", "Key", "Coin"}));
}

}  // namespace
}  // namespace hintest

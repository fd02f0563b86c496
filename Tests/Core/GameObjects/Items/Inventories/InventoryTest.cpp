// The plain item inventory played on real map files: one registered
// inventory per kind, the load and entry steps, handler resolution and the
// relays of slot events, adding items through the slot layout (moved from
// their owner or inserted, reported as collected), the stretch between the
// snap objects, the default slot template, and gamepad navigation from an
// SDL virtual controller.

#include "Tests/Core/GameObjects/Items/FoldPadItems.h"
#include "Tests/Core/GameObjects/Items/Inventories/InvWorld.h"
#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/Items/IHOSInventory.h"
#include "Core/Source/GameObjects/Items/ItemInvSlotsLayout.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Slot.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Items/ToolInventory.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using invtest::InvGame;
using invtest::InvLines;
using invtest::SInvWorldOptions;
using zk::CItemV2Inventory;

std::vector<std::string> InvNames(const std::vector<std::shared_ptr<zk::CInventoryEventHandler>>& handlers) {
    std::vector<std::string> names;
    for (const auto& handler : handlers) names.push_back(invtest::InvNameOf(handler));
    return names;
}

std::vector<std::string> InvRegistrationErrors(const projecttest::LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& message : log.Messages('e'))
        if (message.find("Attempt to register second singleton") != std::string::npos) found.push_back(message);
    return found;
}

// --- Registry ---

TEST(InvRegistry, OneInventoryOfEachKindAndNoneAboveTwo) {
    InvGame game({.extraInventories = {{"CIHOSInventory", "Ihos"}, {"CToolInventory", "Tools"}}});
    ASSERT_TRUE(game.entered);
    auto ihos = game.In<zk::CIHOSInventory>("Ihos");
    auto tools = game.In<zk::CToolInventory>("Tools");
    ASSERT_TRUE(game.Bag() && ihos && tools);
    EXPECT_EQ(game.Bag()->GetKind(), CItemV2Inventory::kPlainKind);
    EXPECT_EQ(ihos->GetKind(), CItemV2Inventory::kIHOSKind);
    EXPECT_EQ(tools->GetKind(), CItemV2Inventory::kToolKind);
    EXPECT_EQ(CItemV2Inventory::GetInstance(0), game.Bag());
    EXPECT_EQ(CItemV2Inventory::GetInstance(1), ihos);
    EXPECT_EQ(CItemV2Inventory::GetInstance(2), tools);
    for (unsigned kind : {3u, 4u, 100u, UINT_MAX}) EXPECT_FALSE(CItemV2Inventory::GetInstance(kind)) << kind;
}

TEST(InvRegistry, ASecondOfAKindLogsBothPathsAndTheFirstStays) {
    const struct {
        const char* className;
        unsigned kind;
    } cases[] = {{"CItemV2Inventory", 0}, {"CIHOSInventory", 1}, {"CToolInventory", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        const std::string first = c.kind == 0 ? "Bag" : "First";
        SInvWorldOptions options{.deferEntry = true};
        if (c.kind != 0) options.extraInventories.emplace_back(c.className, "First");
        options.extraInventories.emplace_back(c.className, "Second");
        InvGame game(options);
        projecttest::LogCapture log;
        ASSERT_TRUE(game.Enter("Room"));
        auto registered = game.In<CItemV2Inventory>(first);
        auto second = game.In<CItemV2Inventory>("Second");
        ASSERT_TRUE(registered && second);
        EXPECT_EQ(CItemV2Inventory::GetInstance(c.kind), registered);
        // The newcomer is asked on its creation, before it joins its parent:
        // its path is its name alone.
        const std::string expected = "Attempt to register second singleton for CItemV2Inventory, current : '" +
                                     registered->GetPath() + "' new : 'Second'";
        EXPECT_EQ(InvRegistrationErrors(log), std::vector<std::string>{expected});
        for (unsigned other = 0; other < 3; ++other)
            if (other != c.kind && other != 0) EXPECT_FALSE(CItemV2Inventory::GetInstance(other)) << other;
    }
}

TEST(InvRegistry, AfterTheRegisteredOneGoesItsKindIsEmptyUntilAnotherIsCreated) {
    InvGame game({.extraInventories = {{"CItemV2Inventory", "Pouch"}}});
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    std::shared_ptr<CItemV2Inventory> pouch = game.In<CItemV2Inventory>("Pouch");
    ASSERT_TRUE(bag && pouch);
    ASSERT_EQ(bag->GetEventHandlers().size(), 2u);
    game.Current()->DestroyObject(pouch->GetObjectSelf());
    EXPECT_EQ(CItemV2Inventory::GetInstance(0), bag) << "an unregistered one going leaves the entry alone";
    game.Current()->DestroyObject(bag->GetObjectSelf());
    EXPECT_FALSE(game.Bag()) << "destroyed";
    EXPECT_FALSE(CItemV2Inventory::GetInstance(0));
    EXPECT_TRUE(bag->GetEventHandlers().empty()) << "the uninitialized inventory lets its handlers go";
    auto scene = game.In<zk::CHierarchyObject>("Scene");
    ASSERT_TRUE(scene);
    zk::CHierarchyObject* sack = zk::CHierarchyObject::From(
        game.Current()->CreateObject(CItemV2Inventory::GetStaticTypeInfo(), "Sack", scene->GetObjectSelf()));
    ASSERT_TRUE(sack);
    EXPECT_EQ(CItemV2Inventory::GetInstance(0), zk::rtti_pointer_cast<CItemV2Inventory>(sack->GetSelf()));
}

// --- Load and entry ---

TEST(InvLifecycle, TheFirstLoadSetsTheLayoutUpAndTheFirstEntryCallsOnFirstEnterOnce) {
    const struct {
        const char* what;
        bool done;
        InvLines steps;
    } cases[] = {
        {"fresh data", false, {"Bag.SetupLayout", "Bag.OnFirstEnter"}},
        {"data saved after both", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InvGame game({.probeBag = true, .firstLoadDone = c.done, .firstEnterDone = c.done});
        ASSERT_TRUE(game.entered);
        std::shared_ptr<CItemV2Inventory> bag = game.Bag();
        ASSERT_TRUE(bag);
        EXPECT_EQ(game.TakeJournal(), c.steps);
        EXPECT_FALSE(bag->m_FirstLoad);
        EXPECT_FALSE(bag->m_FirstEnter);
        bag->OnLoad();
        bag->EnterLocation();
        EXPECT_EQ(game.TakeJournal(), InvLines{}) << "neither step comes again";
    }
}

TEST(InvLifecycle, HandlersResolveInListOrderSkippingTheOneThatIsGone) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->m_EventHandlersList.size(), 3u) << "the gone entry is kept in the data";
    EXPECT_FALSE(bag->m_EventHandlersList[1].lock());
    EXPECT_EQ(InvNames(bag->GetEventHandlers()), (std::vector<std::string>{"HandlerA", "HandlerB"}));
    bag->OnLoad();
    EXPECT_EQ(InvNames(bag->GetEventHandlers()), (std::vector<std::string>{"HandlerA", "HandlerB"}))
        << "rebuilt, not appended";
}

TEST(InvLifecycle, AResourceGatheringLoadStopsAfterTheWidgetsLoad) {
    InvGame game({.probeBag = true});
    ASSERT_TRUE(game.entered);
    game.TakeJournal();
    std::shared_ptr<zk::CHierarchy> tools = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ASSERT_TRUE(tools->Load(game.world.Game() + "/room.morlmap", true));
    auto bag = projecttest::FindAs<CItemV2Inventory>(tools, "Bag");
    ASSERT_TRUE(bag);
    EXPECT_TRUE(bag->GetEventHandlers().empty());
    EXPECT_TRUE(bag->m_FirstLoad) << "still to come";
    EXPECT_EQ(game.TakeJournal(), InvLines{}) << "no layout set-up";
    EXPECT_EQ(CItemV2Inventory::GetInstance(0), game.Bag()) << "the played bag stays registered";
    tools->Finalize();
}

// --- Adding ---

struct SInvAddCase {
    const char* what;
    SInvWorldOptions options;
    // Prepares the game; answers the item to add.
    std::function<std::shared_ptr<zk::CItemV2Instance>(InvGame&)> prepare;
    bool added;
    // The slot that holds the item afterwards; -1: none.
    int slot;
    bool reported;
    bool markedUsed;
};

std::shared_ptr<zk::CItemV2Instance> InvFillAll(InvGame& game) {
    for (int i = 0; i < 4; ++i) game.Put("Key", game.Slot(i));
    return game.NewItem("Lamp");
}

const SInvAddCase kInvAddCases[] = {
    {"ownerless: inserted into the first slot", {}, [](InvGame& g) { return g.NewItem("Lamp"); }, true, 0, true, false},
    {"ownerless: a full slot is passed over",
     {},
     [](InvGame& g) {
         g.Put("Key", g.Slot(0));
         return g.NewItem("Lamp");
     },
     true,
     1,
     true,
     false},
    {"held by a scene owner: moved out of it",
     {},
     [](InvGame& g) { return g.Put("Lamp", g.Stand()); },
     true,
     0,
     true,
     false},
    {"already in a slot: only marked used",
     {},
     [](InvGame& g) {
         g.Put("Key", g.Slot(0));
         return g.Put("Lamp", g.Slot(1));
     },
     true,
     1,
     false,
     true},
    {"every slot full", {}, InvFillAll, false, -1, false, false},
    {"locked",
     {},
     [](InvGame& g) {
         g.Bag()->SetLocked(true);
         return g.NewItem("Lamp");
     },
     false,
     -1,
     false,
     false},
    {"not initialized", {.initialized = false}, [](InvGame& g) { return g.NewItem("Lamp"); }, false, -1, false, false},
    {"no item", {}, [](InvGame&) { return std::shared_ptr<zk::CItemV2Instance>(); }, false, -1, false, false},
};

TEST(InvAdding, TheItemGoesIntoTheFirstSlotThatTakesItAndIsReportedOnce) {
    for (const SInvAddCase& c : kInvAddCases) {
        SCOPED_TRACE(c.what);
        InvGame game(c.options);
        ASSERT_TRUE(game.entered);
        std::shared_ptr<CItemV2Inventory> bag = game.Bag();
        ASSERT_TRUE(bag);
        std::shared_ptr<zk::CItemV2Instance> item = c.prepare(game);
        const std::shared_ptr<zk::CItemV2Owner> ownerBefore = item ? item->GetOwner() : nullptr;
        game.reports->events.clear();
        EXPECT_EQ(bag->AddItem(item, true), c.added);
        const std::vector<std::string> reports =
            c.reported ? std::vector<std::string>{"itemcollect|Lamp|" + game.RoomName()} : std::vector<std::string>{};
        EXPECT_EQ(game.reports->events, reports);
        if (!item) continue;
        EXPECT_EQ(item->IsMarkedUsed(), c.markedUsed);
        if (c.slot >= 0) {
            EXPECT_EQ(game.Slot(c.slot)->GetItemInstance(), item);
            EXPECT_EQ(item->GetOwner(), game.Slot(c.slot));
            ASSERT_TRUE(item->GetWidget(false));
            EXPECT_EQ(item->GetWidget(false)->GetParent(), game.Slot(c.slot)->GetObjectSelf());
        } else {
            EXPECT_EQ(item->GetOwner(), ownerBefore) << "nothing moved";
        }
        EXPECT_FALSE(game.Stand()->GetItemInstance()) << "the stand is left empty";
    }
}

TEST(InvAdding, WithoutAReporterTheItemIsStillAdded) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CItemV2Instance> item = game.NewItem("Lamp");
    zk::SetEventReporter(nullptr);
    EXPECT_TRUE(game.Bag()->AddItem(item, false));
    EXPECT_EQ(game.Slot(0)->GetItemInstance(), item);
    EXPECT_TRUE(game.reports->events.empty());
}

TEST(InvAdding, ACollectedPickupLandsInTheFirstFreeSlotAndIsReportedOnce) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<zk::CItemV2Instance> key = game.Put("Key", game.Slot(0));
    std::shared_ptr<zk::CItemV2Instance> lamp = game.Pickup()->GetItemInstance();
    ASSERT_TRUE(lamp) << "the pickup made its lamp on entry";
    game.reports->events.clear();
    game.Click(invtest::InvCentreOf(game.Pickup()));
    EXPECT_EQ(game.Slot(1)->GetItemInstance(), lamp);
    EXPECT_EQ(game.Slot(0)->GetItemInstance(), key);
    EXPECT_FALSE(game.Pickup()->GetItemInstance());
    EXPECT_EQ(game.reports->events, std::vector<std::string>{"itemcollect|Lamp|" + game.RoomName()});
}

TEST(InvAdding, CanAcceptItemIgnoresInitializedButNotTheLock) {
    const struct {
        const char* what;
        bool initialized;
        bool locked;
        bool full;
        bool accepted;
    } cases[] = {
        {"initialized", true, false, false, true},
        {"not initialized", false, false, false, true},
        {"not initialized, locked", false, true, false, false},
        {"locked", true, true, false, false},
        {"every slot full", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InvGame game({.initialized = c.initialized});
        ASSERT_TRUE(game.entered);
        std::shared_ptr<CItemV2Inventory> bag = game.Bag();
        std::shared_ptr<zk::CItemV2Instance> item = c.full ? InvFillAll(game) : game.Put("Lamp", game.Stand());
        bag->SetLocked(c.locked);
        EXPECT_EQ(bag->IsLocked(), c.locked);
        EXPECT_EQ(bag->CanAcceptItem(item), c.accepted);
        EXPECT_FALSE(bag->CanAcceptItem(nullptr));
        EXPECT_NE(item->GetOwner(), game.Slot(0)) << "asking moves nothing";
    }
}

TEST(InvFinding, SlotsAreFoundByTheHeldItemsDefinitionOnceInitialized) {
    for (bool initialized : {true, false}) {
        SCOPED_TRACE(initialized ? "initialized" : "not initialized");
        InvGame game({.initialized = initialized});
        ASSERT_TRUE(game.entered);
        std::shared_ptr<CItemV2Inventory> bag = game.Bag();
        std::shared_ptr<zk::CItemV2Instance> key = game.Put("Key", game.Slot(1));
        std::shared_ptr<zk::CItemV2Instance> lamp = game.Put("Lamp", game.Slot(3));
        EXPECT_EQ(bag->FindSlotByDefinition(game.Def("Key")),
                  initialized ? std::shared_ptr<zk::CItemV2Owner>(game.Slot(1)) : nullptr);
        EXPECT_EQ(bag->FindSlotByDefinition(game.Def("Lamp")),
                  initialized ? std::shared_ptr<zk::CItemV2Owner>(game.Slot(3)) : nullptr);
        EXPECT_FALSE(bag->FindSlotByDefinition(nullptr)) << "the empty slots hold no definition";
        std::vector<std::shared_ptr<zk::CItemV2Instance>> items;
        EXPECT_EQ(bag->CollectItems(items), initialized);
        EXPECT_EQ(items, initialized ? (std::vector<std::shared_ptr<zk::CItemV2Instance>>{key, lamp})
                                     : std::vector<std::shared_ptr<zk::CItemV2Instance>>{});
    }
}

TEST(InvFinding, AnEmptyLayoutCollectsNothing) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::vector<std::shared_ptr<zk::CItemV2Instance>> items;
    EXPECT_FALSE(game.Bag()->CollectItems(items));
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(game.Bag()->FindSlotByDefinition(game.Def("Lamp")));
}

TEST(InvFinding, WithoutItsLayoutTheInventoryTakesNothing) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    bag->m_SlotLayout = zk::reference_ptr<zk::CItemInvSlotsLayout>();
    std::shared_ptr<zk::CItemV2Instance> lamp = game.NewItem("Lamp");
    EXPECT_FALSE(bag->CanAcceptItem(lamp));
    EXPECT_FALSE(bag->AddItem(lamp, false));
    EXPECT_FALSE(lamp->GetOwner());
    EXPECT_FALSE(bag->FindSlotByDefinition(game.Def("Lamp")));
    EXPECT_TRUE(game.reports->events.empty());
}

// --- Relays ---

TEST(InvRelays, SlotEventsReachEveryHandlerInListOrder) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    game.TakeJournal();
    std::shared_ptr<zk::CItemV2InvSlot> slot = game.Slot(1);
    std::shared_ptr<zk::CItemV2Instance> lamp = game.Put("Lamp", slot);
    ASSERT_TRUE(lamp && lamp->GetWidget(false));
    const std::string w = lamp->GetWidget(false)->GetName();
    const std::string i = lamp->GetName();
    const auto both = [](const std::string& event, const std::string& rest) {
        return InvLines{"A." + event + "(Bag,Slot1," + rest + ")", "B." + event + "(Bag,Slot1," + rest + ")"};
    };
    InvLines insert = both("OnItemWidgetAnimationStart", w);
    for (const InvLines& more : {both("OnItemInserted", i), both("OnItemWidgetAnimationEnd", w)})
        insert.insert(insert.end(), more.begin(), more.end());
    EXPECT_EQ(game.TakeJournal(), insert) << "an insertion without flight";

    std::shared_ptr<zk::CItemV2Widget> widget = lamp->GetWidget(false);
    const struct {
        const char* what;
        std::function<void()> report;
        InvLines heard;
    } cases[] = {
        {"picked", [&] { slot->OnItemWidgetPicked(widget); }, both("OnItemWidgetPicked", w)},
        {"dropped", [&] { slot->OnItemWidgetDropped(widget); }, both("OnItemWidgetDropped", w)},
        {"clicked", [&] { slot->OnItemWidgetClicked(widget); }, both("OnItemWidgetClicked", w)},
        {"used well", [&] { slot->OnItemUsed(widget, true, false); }, both("OnItemUsed", w + ",1,0")},
        {"used badly", [&] { slot->OnItemUsed(widget, false, true); }, both("OnItemUsed", w + ",0,1")},
        {"animation start", [&] { slot->OnItemWidgetAnimationStart(widget); }, both("OnItemWidgetAnimationStart", w)},
        {"animation end", [&] { slot->OnItemWidgetAnimationEnd(widget); }, both("OnItemWidgetAnimationEnd", w)},
        {"transfered", [&] { slot->OnItemTransfered(lamp); }, both("OnItemTransfered", i)},
        {"inserted", [&] { slot->OnItemInserted(lamp); }, both("OnItemInserted", i)},
        {"changed", [&] { slot->OnItemChanged(lamp); }, both("OnItemChanged", i)},
        {"destroyed", [&] { slot->OnItemDestroyed(lamp); }, both("OnItemDestroyed", i)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.report();
        EXPECT_EQ(game.TakeJournal(), c.heard);
    }
}

// --- Snap ---

TEST(InvSnap, TheInventoryStretchesBetweenItsSnapObjects) {
    const struct {
        const char* what;
        invtest::SInvSnap snap;
        float width;
        // The bag's position in the tray afterwards (it starts at (0, 100)).
        zk::vec2 at;
        // The snap object its left edge lies on, if any.
        const char* edgeOn;
    } cases[] = {
        {"300.7 apart: 300 wide, the left edge on the left object", {}, 300.0f, {250.0f, 100.0f}, "LeftMark"},
        {"the objects crossed: the edge goes on the left one all the same",
         {.leftX = 440.7f, .rightX = 140.0f},
         300.0f,
         {550.7f, 100.0f},
         "LeftMark"},
        {"already 300 wide: the position stays", {.startWidth = 300.0f}, 300.0f, {0.0f, 100.0f}, nullptr},
        {"only one snap object: nothing", {.bothMarks = false}, 1024.0f, {0.0f, 100.0f}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InvGame game({.snap = true, .snapSetUp = c.snap});
        ASSERT_TRUE(game.entered);
        std::shared_ptr<CItemV2Inventory> bag = game.Bag();
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->GetWidth(), c.width);
        EXPECT_NEAR(bag->GetPosition().x, c.at.x, 1e-3f);
        EXPECT_EQ(bag->GetPosition().y, c.at.y);
        if (!c.edgeOn) continue;
        auto mark = game.In<zk::CHierarchyObject2D>(c.edgeOn);
        ASSERT_TRUE(mark);
        EXPECT_NEAR(bag->LocalToGlobal(zk::vec2{0.0f, 0.0f}, true).x, mark->GetPositionAbsolute().x, 1e-3f);
    }
}

TEST(InvSnap, WithoutATwoDimensionalParentNothingMoves) {
    InvGame game({.snap = true});
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    ASSERT_TRUE(bag);
    ASSERT_TRUE(bag->MoveTo(game.Current()->GetRoot(), false));
    bag->SetWidth(1024.0f);
    const zk::vec2 before = bag->GetPosition();
    bag->SetupLayout();
    EXPECT_EQ(bag->GetWidth(), 1024.0f);
    EXPECT_EQ(bag->GetPosition().x, before.x);
    EXPECT_EQ(bag->GetPosition().y, before.y);
}

// --- Slot template ---

int InvTemplateChildren(zk::CHierarchyObject& bag) {
    int count = 0;
    for (zk::CHierarchyObject* child : bag.GetChildren()) count += child->GetName() == "_Slot_Template" ? 1 : 0;
    return count;
}

TEST(InvSlotTemplate, MadeOnceAsAGreenSquareOutOfSight) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    ASSERT_EQ(InvTemplateChildren(*bag), 0);
    std::shared_ptr<zk::CWidget> made = bag->GetSlotTemplate();
    ASSERT_TRUE(made);
    auto panel = zk::rtti_pointer_cast<zk::CPanel>(made);
    ASSERT_TRUE(panel) << "a panel";
    EXPECT_EQ(panel->GetName(), "_Slot_Template");
    EXPECT_EQ(panel->GetParent(), bag->GetObjectSelf());
    EXPECT_EQ(panel->GetWidth(), 100.0f);
    EXPECT_EQ(panel->GetHeight(), 100.0f);
    EXPECT_EQ(panel->GetPivot().x, 50.0f) << "pivot in the centre";
    EXPECT_EQ(panel->GetPivot().y, 50.0f);
    EXPECT_TRUE(panel->IsNoInput());
    EXPECT_EQ(panel->GetTextureName(), "_whiteTex.png");
    EXPECT_TRUE((panel->GetColor() == zk::color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(panel->GetPosition().x, -1000.0f);
    EXPECT_EQ(panel->GetPosition().y, -1000.0f);
    EXPECT_EQ(bag->m_SlotTemplate.lock(), made) << "stored";
    EXPECT_EQ(bag->GetSlotTemplate(), made);
    EXPECT_EQ(InvTemplateChildren(*bag), 1) << "made once";
}

TEST(InvSlotTemplate, AGivenTemplateIsHandedOutAsItIs) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    bag->m_SlotTemplate = game.Stand();
    EXPECT_EQ(bag->GetSlotTemplate(), std::static_pointer_cast<zk::CWidget>(game.Stand()));
    EXPECT_EQ(InvTemplateChildren(*bag), 0);
}

// --- Run-time state ---

TEST(InvState, TheFlagsStartClearAndTheFlyEffectTemplateResolvesWhileItLives) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    EXPECT_FALSE(bag->IsLocked());
    EXPECT_FALSE(bag->IsNotFullyOpen());
    bag->SetNotFullyOpen(true);
    EXPECT_TRUE(bag->IsNotFullyOpen());
    EXPECT_FALSE(bag->IsLocked()) << "two flags";
    bag->SetLocked(true);
    bag->SetNotFullyOpen(false);
    EXPECT_TRUE(bag->IsLocked());
    EXPECT_FALSE(bag->IsNotFullyOpen());
    EXPECT_TRUE(bag->IsInitialized());
    EXPECT_TRUE(static_cast<const CItemV2Inventory&>(*bag).IsInitialized()) << "the object's own lifecycle flag";

    EXPECT_FALSE(bag->GetItemFlyFXTemplate()) << "unset";
    auto scene = game.In<zk::CHierarchyObject>("Scene");
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(
        game.Current()->CreateObject(zk::CParticleEffect2D::GetStaticTypeInfo(), "Sparkle", scene->GetObjectSelf()));
    ASSERT_TRUE(made);
    auto sparkle = zk::rtti_pointer_cast<zk::CParticleEffect2D>(made->GetSelf());
    bag->m_ItemFlyFXTemplate = sparkle;
    EXPECT_EQ(bag->GetItemFlyFXTemplate(), sparkle);
    game.Current()->DestroyObject(sparkle->GetObjectSelf());
    sparkle.reset();
    EXPECT_FALSE(bag->GetItemFlyFXTemplate()) << "gone";
}

// --- Gamepad ---

TEST(InvGamepad, WithoutALayoutNothingIsOfferedAndOnlyPickIsTaken) {
    InvGame game;
    ASSERT_TRUE(game.entered);
    std::shared_ptr<CItemV2Inventory> bag = game.Bag();
    game.Put("Lamp", game.Slot(0));
    bag->m_SlotLayout = zk::reference_ptr<zk::CItemInvSlotsLayout>();
    std::vector<int32_t> actions;
    bag->GetSupportedGamepadActions(actions);
    EXPECT_TRUE(actions.empty());
    const struct {
        int32_t action;
        bool taken;
    } cases[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {11, true}, {17, false}};
    for (const auto& c : cases) EXPECT_EQ(bag->OnGamepadAction(c.action), c.taken) << c.action;
}

// The pad scene: an inventory with four slots in its layout, a definition
// whose slot look and held look tell a selected item from one at rest, and
// a controller whose widget actions send the inventory A Select, B
// Deselect, X Pick, Y Press and the d-pad's left and right the slides.
constexpr int32_t kInvPadA = 1;
constexpr int32_t kInvPadB = 2;
constexpr int32_t kInvPadX = 3;
constexpr int32_t kInvPadY = 4;
constexpr int32_t kInvPadLeft = 7;
constexpr int32_t kInvPadRight = 8;

CItemV2Inventory* InvPadInventory(zk::CHierarchy& h, zk::CHierarchyObject* scene) {
    using gamepadtest::AddAs;
    auto* bag = AddAs<CItemV2Inventory>(h, "CItemV2Inventory", "PadBag", scene);
    if (!bag) return nullptr;
    bag->SetWidth(600.0f);
    bag->SetHeight(100.0f);
    bag->m_Initialized = true;
    auto* layout = AddAs<zk::CItemInvSlotsLayout>(h, "CItemInvSlotsLayout", "PadLayout", bag);
    if (!layout) return nullptr;
    bag->m_SlotLayout = layout->GetSelf();
    for (int i = 0; i < 4; ++i) {
        auto* slot = AddAs<zk::CItemV2InvSlot>(h, "CItemV2InvSlot", "PadSlot" + std::to_string(i), layout);
        if (!slot) return nullptr;
        slot->SetWidth(64.0f);
        slot->SetHeight(64.0f);
        slot->SetPosition(zk::vec2{50.0f + 100.0f * static_cast<float>(i), 50.0f});
        slot->SetInventory(zk::rtti_pointer_cast<CItemV2Inventory>(bag->GetSelf()));
        layout->m_Slots.emplace_back(slot->GetSelf());
    }
    return bag;
}

void BuildInvPadScene(zk::CHierarchy& h) {
    using gamepadtest::AddAs;
    zk::CGamepadInput* controller = gamepadtest::AddLocationController(h);
    ASSERT_TRUE(controller);
    auto* scene = AddAs<zk::CHierarchyObject>(h, "CNonWideScene2D", "Scene");
    ASSERT_TRUE(foldtest::FoldPadDefinition(h, scene, "PadLampDef", "Lamp"));
    CItemV2Inventory* bag = InvPadInventory(h, scene);
    ASSERT_TRUE(bag);
    const struct {
        const char* tag;
        int32_t button;
        int32_t action;
    } actions[] = {{"Select", kInvPadA, 1}, {"Deselect", kInvPadB, 2}, {"Pick", kInvPadX, 11},
                   {"Press", kInvPadY, 3},  {"Left", kInvPadLeft, 4},  {"Right", kInvPadRight, 5}};
    for (const auto& a : actions) {
        auto* entry = AddAs<zk::CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction",
                                                           std::string("Gamepad Actions_") + a.tag, controller);
        ASSERT_TRUE(entry);
        entry->SetInput(a.button, 0, 0);
        entry->SetAction(a.action);
        entry->SetActionWidget(bag->GetSelf());
        gamepadtest::AddProbe(h, entry, "OnWrongAction", a.tag);
    }
}

// One walk over slots [item, empty, empty, item], slot 0 current: each
// press, what the inventory then offers, which look each item shows, which
// slot is the gamepad's active inventory element, which item is held, and
// whether the press was refused (the action's "OnWrongAction").
TEST(InvVirtualPad, TheControllerWalksTheSlotsThatHoldItems) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build(BuildInvPadScene));
    auto bag = scene.Find<CItemV2Inventory>("PadBag");
    auto definition = scene.Find<zk::CItemV2Def>("PadLampDef");
    auto first = scene.Find<zk::CItemV2InvSlot>("PadSlot0");
    auto last = scene.Find<zk::CItemV2InvSlot>("PadSlot3");
    ASSERT_TRUE(bag && definition && first && last);
    EXPECT_EQ(CItemV2Inventory::GetInstance(0), bag);
    scene.scene->EnterLocation();
    std::shared_ptr<zk::CItemV2Instance> items[2] = {definition->CreateInstance(), definition->CreateInstance()};
    ASSERT_TRUE(items[0] && first->InsertItem(items[0], false));
    ASSERT_TRUE(items[1] && last->InsertItem(items[1], false));
    std::shared_ptr<zk::CItemV2Widget> widgets[2] = {items[0]->GetWidget(false), items[1]->GetWidget(false)};
    ASSERT_TRUE(widgets[0] && widgets[1]);
    scene.Fire("Location", "OnOpen");
    std::shared_ptr<zk::CProject_GamepadInput> gamepad = zk::CProject_GamepadInput::GetInstance();
    ASSERT_TRUE(gamepad);

    constexpr int32_t kRest = zk::CItemV2Widget::kSlotAppearance;
    constexpr int32_t kHeld = zk::CItemV2Widget::kHeldAppearance;
    const struct {
        const char* what;
        SDL_GameControllerButton button;  // SDL_CONTROLLER_BUTTON_INVALID: no press
        std::vector<int32_t> offered;
        int32_t looks[2];
        std::shared_ptr<zk::CItemV2InvSlot> active;
        int held;  // index into items, -1: none
        std::vector<std::string> refused;
    } steps[] = {
        {"at rest", SDL_CONTROLLER_BUTTON_INVALID, {1, 2, 11, 5}, {kRest, kRest}, nullptr, -1, {}},
        {"A: slot 0's item selected (its widget leaves the action to the controller)",
         SDL_CONTROLLER_BUTTON_A,
         {1, 2, 11, 5},
         {kHeld, kRest},
         first,
         0,
         {"fired OnWrongAction_Select"}},
        {"right: slot 0 deselected, slot 3 selected and active",
         SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
         {1, 2, 11, 4},
         {kRest, kHeld},
         last,
         1,
         {"fired OnWrongAction_Right"}},
        {"right again: nothing further right",
         SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
         {1, 2, 11, 4},
         {kRest, kHeld},
         last,
         1,
         {"fired OnWrongAction_Right"}},
        {"X: Pick is taken", SDL_CONTROLLER_BUTTON_X, {1, 2, 11, 4}, {kRest, kHeld}, last, 1, {}},
        {"Y: Press is not",
         SDL_CONTROLLER_BUTTON_Y,
         {1, 2, 11, 4},
         {kRest, kHeld},
         last,
         1,
         {"fired OnWrongAction_Press"}},
        {"B: slot 3's item deselected",
         SDL_CONTROLLER_BUTTON_B,
         {1, 2, 11, 4},
         {kRest, kRest},
         last,
         -1,
         {"fired OnWrongAction_Deselect"}},
        {"left: back to slot 0",
         SDL_CONTROLLER_BUTTON_DPAD_LEFT,
         {1, 2, 11, 5},
         {kHeld, kRest},
         first,
         0,
         {"fired OnWrongAction_Left"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        zk::GamepadJournal().clear();
        if (step.button != SDL_CONTROLLER_BUTTON_INVALID) play.Press(step.button);
        EXPECT_EQ(zk::GamepadJournal(), step.refused);
        std::vector<int32_t> offered;
        bag->GetSupportedGamepadActions(offered);
        EXPECT_EQ(offered, step.offered);
        EXPECT_EQ(widgets[0]->GetSelectedAppearance(), step.looks[0]);
        EXPECT_EQ(widgets[1]->GetSelectedAppearance(), step.looks[1]);
        EXPECT_EQ(gamepad->GetActiveInventory(), std::static_pointer_cast<zk::CHierarchyObject>(step.active));
        EXPECT_EQ(zk::CItemV2Instance::GetGrabbedInstance(), step.held < 0 ? nullptr : items[step.held]);
    }
}

}  // namespace

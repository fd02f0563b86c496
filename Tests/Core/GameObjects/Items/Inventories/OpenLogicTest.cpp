// The inventory event handler and the open logic in a played room (see
// OpnWorld.h): the declarations, the behaviours collected at load, opening,
// closing and the hide countdown on the frame clock with the sounds heard,
// the jump to a progress, the item hooks (called directly and through the
// inventory's relay from a real slot under real pointer input), the remote
// drags of a real handle, the blocked rule (in-game menu, fast-forward), a
// speed of 0, and the registered methods called by name and through event
// connections.

#include "Tests/Core/GameObjects/Items/Inventories/OpnWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehavior.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorColor.h"
#include "Core/Source/GameObjects/Inventory/InvOpenBehaviorMove.h"
#include "Core/Source/GameObjects/Inventory/InventoryGrabWidget.h"
#include "Core/Source/GameObjects/Items/InventoryEventHandler.h"
#include "Core/Source/GameObjects/Items/InventoryOpenLogic.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/GameObjects/Items/ItemV2Inventory.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Include/RTTI/FunctionObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace opntest {
namespace {

using zk::CInventoryOpenLogic;

const char kOpnUp[] = "Inventory_up.snd";
const char kOpnDown[] = "Inventory_down.snd";
const zk::color kOpnWhite{1.0f, 1.0f, 1.0f, 1.0f};

using OpnCall = zk::Function<void (*)()>;
using OpnProgressCall = zk::Function<float (*)()>;
using OpnDragCall = zk::Function<void (*)(zk::SDragGestureEventInfo*, const std::shared_ptr<zk::CWidget>&)>;

// A logic made while the game runs, under the scene: no inventory, no
// behaviours.
std::shared_ptr<CInventoryOpenLogic> OpnLooseLogic(OpnGame& game, const std::string& name) {
    std::shared_ptr<zk::CHierarchy> room = game.Current();
    if (!room) return nullptr;
    return projecttest::HeldAs<CInventoryOpenLogic>(
        room->CreateObject(CInventoryOpenLogic::GetStaticTypeInfo(), name, game.scene->GetObjectSelf()));
}

// A drag record as the input gives it for the handle pressed at press and
// now at at: the offset keeps the handle where the press took it.
zk::SDragGestureEventInfo OpnDragRecord(OpnGame& game, const zk::vec2& press, const zk::vec2& at) {
    zk::SDragGestureEventInfo info;
    const zk::vec2& handleAt = game.handle->GetPositionAbsolute();
    info.Position = at;
    info.Offset = zk::vec2{handleAt.x - press.x, handleAt.y - press.y};
    return info;
}

// The handle's centre on the scene while the bag is at the given place.
zk::vec2 OpnHandleCentre(const zk::vec2& bagAt) {
    return zk::vec2{bagAt.x + kOpnHandleAt.x + kOpnHandleSide / 2.0f, bagAt.y + kOpnHandleAt.y + kOpnHandleSide / 2.0f};
}

// The state a call may change, to see that a blocked call changed nothing.
struct SOpnState {
    float progress;
    bool animating;
    bool pending;
    float timer;
    zk::vec2 bagAt;
    bool operator==(const SOpnState&) const = default;
};

SOpnState OpnStateOf(OpnGame& game) {
    return SOpnState{game.logic->GetOpenProgress(), game.logic->IsAnimating(), game.logic->IsHidePending(),
                     game.logic->GetHideTimer(), game.BagAt()};
}

std::ostream& operator<<(std::ostream& out, const SOpnState& s) {
    return out << "progress " << s.progress << (s.animating ? " animating" : "") << (s.pending ? " pending " : " ")
               << s.timer << " at " << s.bagAt.x << "," << s.bagAt.y;
}

// --- Declarations ---

TEST(OpnDeclaration, TheHandlerHasNoFieldsAndTheLogicItsFourFieldsAndNineMethodsInOrder) {
    const zk::ClassTypeInfoPtr handler = zk::CInventoryEventHandler::GetStaticTypeInfo();
    const zk::ClassTypeInfoPtr type = CInventoryOpenLogic::GetStaticTypeInfo();
    ASSERT_TRUE(handler && type);
    EXPECT_EQ(handler->GetBaseClass(), zk::CHierarchyObject::GetStaticTypeInfo());
    EXPECT_EQ(type->GetBaseClass(), handler);
    EXPECT_TRUE(handler->GetOwnFields().empty());
    EXPECT_TRUE(handler->GetOwnFunctions().empty());

    struct SRow {
        std::string name;
        uint32_t flags;
    };
    const std::vector<SRow> rows = {
        {"Progress Speed", 0}, {"Hide Delay", 0}, {"Inventory", 0}, {"Open Behavior", zk::kFieldDropDown}};
    const auto& own = type->GetOwnFields();
    ASSERT_EQ(own.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(own[i]->GetFullName(), rows[i].name) << i;
        EXPECT_EQ(own[i]->GetFlags() & (zk::kFieldDropDown | zk::kFieldFlag1), rows[i].flags) << rows[i].name;
    }
    zk::DropDownProvider provider = own[3]->GetDropDownProvider();
    ASSERT_TRUE(provider);
    std::shared_ptr<zk::CDropDownList> choices = provider();
    ASSERT_TRUE(choices);
    OpnLines offered;
    for (int32_t i = 0; i < choices->GetCount(); ++i) offered.push_back(choices->GetLabel(i));
    for (const char* kind :
         {"CInvOpenBehaviorMove", "CInvOpenBehaviorColor", "CInvOpenBehaviorScenario", "CInvOpenBehaviorItemsBlock"})
        EXPECT_NE(std::find(offered.begin(), offered.end(), kind), offered.end()) << kind;
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "CInventoryOpenLogic"), offered.end());

    OpnLines functions;
    for (const auto& function : type->GetOwnFunctions()) functions.push_back(function->GetName());
    EXPECT_EQ(functions, (OpnLines{"Open", "Close", "TimedOpen", "NotifyOnMouseEnter", "NotifyOnMouseLeave",
                                   "GetOpenProgress", "RemoteDragStart", "RemoteDragUpdate", "RemoteDragEnd"}));
    for (const auto& function : type->GetOwnFunctions()) {
        ASSERT_TRUE(function->InitDef()) << function->GetName();
        const bool drag = function->GetName().rfind("RemoteDrag", 0) == 0;
        EXPECT_EQ(function->GetArgumentCount(), drag ? 2u : 0u) << function->GetName();
        EXPECT_EQ(function->IsConst(), function->GetName() == "GetOpenProgress") << function->GetName();
    }
}

TEST(OpnDeclaration, ALoadedLogicKeepsItsFieldsAndStartsIdleOpenWithoutTellingItsBehaviours) {
    OpnGame game(SOpnWorldOptions{.progressSpeed = 2.5f, .hideDelay = 4.0f});
    ASSERT_TRUE(game.Ready());
    EXPECT_FLOAT_EQ(game.logic->m_ProgressSpeed, 2.5f);
    EXPECT_FLOAT_EQ(game.logic->m_HideDelay, 4.0f);
    EXPECT_EQ(game.logic->m_Inventory.lock(), game.bag);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_FALSE(game.logic->IsHidePending());
    EXPECT_FALSE(game.logic->IsHolding());
    EXPECT_FALSE(game.logic->IsPointerOver());
    EXPECT_EQ(game.BagAt(), kOpnPlacedAt) << "no progress applied yet";
    EXPECT_EQ(game.bag->GetColor(), kOpnWhite);
    game.Run(10);
    EXPECT_EQ(game.BagAt(), kOpnPlacedAt);
    EXPECT_TRUE(game.TakeSounds().empty());

    std::shared_ptr<CInventoryOpenLogic> made = OpnLooseLogic(game, "Made");
    ASSERT_TRUE(made);
    EXPECT_FLOAT_EQ(made->m_ProgressSpeed, 1.0f);
    EXPECT_FLOAT_EQ(made->m_HideDelay, 1.0f);
    EXPECT_FALSE(made->m_Inventory.lock());
    EXPECT_FLOAT_EQ(made->GetOpenProgress(), 1.0f);
    EXPECT_FLOAT_EQ(made->GetSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(made->GetHideTimer(), 0.0f);
    EXPECT_TRUE(made->GetOpenBehaviors().empty());
    EXPECT_FALSE(made->GetMoveBehavior());
}

// --- The behaviours collected at load ---

TEST(OpnLoad, TheActiveBehavioursAreKeptInOrderAndTheLastMoveIsTheMoveBehaviour) {
    for (const bool lift : {false, true}) {
        SCOPED_TRACE(lift ? "with the lift" : "one move");
        OpnGame game(SOpnWorldOptions{.lift = lift});
        ASSERT_TRUE(game.Ready());
        std::vector<std::shared_ptr<zk::CInvOpenBehavior>> expected = {game.move, game.colour};
        if (lift) expected.push_back(game.lift);
        EXPECT_EQ(game.logic->GetOpenBehaviors(), expected) << "the inactive move is left out";
        EXPECT_EQ(game.logic->GetMoveBehavior(), lift ? game.lift : game.move);
        EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(0.25f), 0.25f);
        // Every behaviour in list order: the lift moves the bag after the
        // first move did; the colour blends a quarter of the way.
        EXPECT_EQ(game.BagAt(), (lift ? zk::vec2{50.0f, 500.0f} : zk::vec2{0.0f, 675.0f}));
        EXPECT_EQ(game.bag->GetColor(), (zk::color{0.625f, 0.625f, 0.625f, 1.0f}));
        EXPECT_TRUE(game.bag->IsNotFullyOpen());
        EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(1.0f), 1.0f);
        EXPECT_FALSE(game.bag->IsNotFullyOpen());
    }
}

TEST(OpnLoad, UninitializingLetsGoOfTheBehaviours) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<CInventoryOpenLogic> logic = game.logic;
    ASSERT_EQ(logic->GetOpenBehaviors().size(), 2u);
    game.logic.reset();
    game.Current()->DestroyObject(logic->GetObjectSelf());
    game.Run(1);
    EXPECT_TRUE(logic->GetOpenBehaviors().empty());
    EXPECT_FALSE(logic->GetMoveBehavior());
}

// --- Opening, closing and the countdown ---

TEST(OpnOpen, ProgressSpeedTwoOpensInHalfASecondAndPlaysUpOnce) {
    OpnGame game(SOpnWorldOptions{.progressSpeed = 2.0f});
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.audio && game.played.IsListening());
    ASSERT_TRUE(game.StartClosed());
    EXPECT_TRUE(game.bag->IsNotFullyOpen());
    game.logic->Open();
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_FLOAT_EQ(game.logic->GetSpeed(), 2.0f);
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnUp}) << "at the start";
    game.Run(7);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.875f);
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_EQ(game.BagAt(), (zk::vec2{0.0f, 612.5f}));
    EXPECT_TRUE(game.bag->IsNotFullyOpen());
    game.logic->Open();
    EXPECT_TRUE(game.TakeSounds().empty()) << "already opening";
    game.Run(1);  // half a second
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    EXPECT_EQ(game.bag->GetColor(), kOpnWhite);
    EXPECT_FALSE(game.bag->IsNotFullyOpen());
    game.logic->Open();
    game.Run(16);
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_TRUE(game.TakeSounds().empty()) << "open already";
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
}

TEST(OpnOpen, OpenAndCloseTurnARunningAnimationAround) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartClosed());
    game.logic->Open();
    game.Run(8);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.5f);
    game.logic->Close();
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_FLOAT_EQ(game.logic->GetSpeed(), -1.0f);
    game.logic->Close();
    game.Run(4);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.25f);
    game.logic->Open();
    game.Run(12);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_EQ(game.TakeSounds(), (OpnLines{kOpnUp, kOpnDown, kOpnUp})) << "one sound per turn";
}

TEST(OpnClose, ACloseUnderThePointerWaitsAndTheLeaveClosesAtOnce) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartOpen());
    game.logic->NotifyOnMouseEnter();
    EXPECT_TRUE(game.logic->IsPointerOver());
    EXPECT_FALSE(game.logic->CanHide());
    game.logic->Close();
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_TRUE(game.logic->IsHidePending());
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 1.0f);
    game.Run(48);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 1.0f) << "no countdown under the pointer";
    EXPECT_TRUE(game.TakeSounds().empty());
    game.logic->NotifyOnMouseLeave();
    EXPECT_FALSE(game.logic->IsPointerOver());
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_FLOAT_EQ(game.logic->GetSpeed(), -1.0f);
    EXPECT_FALSE(game.logic->IsHidePending());
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnDown}) << "before any frame";
    game.Run(16);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.0f);
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_EQ(game.BagAt(), kOpnClosedAt);
}

TEST(OpnTimed, ATimedOpenClosesThreeSecondsAfterTheInventoryIsFullyOpen) {
    OpnGame game(SOpnWorldOptions{.progressSpeed = 1.0f, .hideDelay = 3.0f});
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartClosed());
    game.logic->TimedOpen();
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_TRUE(game.logic->IsHidePending());
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 3.0f);
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnUp});
    game.Run(16);  // one second
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 3.0f) << "the countdown waited for the animation";
    game.Run(47);
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 0.0625f);
    EXPECT_TRUE(game.TakeSounds().empty());
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    game.Run(1);  // three seconds after it was fully open
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnDown});
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_FALSE(game.logic->IsHidePending());
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 0.0f);
    game.Run(16);
    EXPECT_EQ(game.BagAt(), kOpnClosedAt);
    // On an open inventory a timed open only schedules the close.
    ASSERT_TRUE(game.StartOpen());
    game.logic->TimedOpen();
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_TRUE(game.logic->IsHidePending());
    EXPECT_TRUE(game.TakeSounds().empty());
}

// --- Item events ---

TEST(OpnItems, TheItemHooksAsOneTable) {
    OpnGame game(SOpnWorldOptions{.hideDelay = 2.0f});
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CItemV2Instance> item = game.LampInSlot();
    ASSERT_TRUE(item);
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(false);
    ASSERT_TRUE(widget);
    CInventoryOpenLogic& logic = *game.logic;
    const auto& bag = game.bag;
    const auto& slot = game.slot;
    struct SHook {
        const char* name;
        std::function<void()> call;
        bool opens;
        bool pending;
        bool holding;
    };
    const std::vector<SHook> hooks = {
        {"picked", [&] { logic.OnItemWidgetPicked(bag, slot, widget); }, true, false, true},
        {"animation start", [&] { logic.OnItemWidgetAnimationStart(bag, slot, widget); }, true, false, false},
        {"animation end", [&] { logic.OnItemWidgetAnimationEnd(bag, slot, widget); }, true, true, false},
        {"inserted", [&] { logic.OnItemInserted(bag, slot, item); }, true, true, false},
        {"changed", [&] { logic.OnItemChanged(bag, slot, item); }, true, true, false},
        {"dropped", [&] { logic.OnItemWidgetDropped(bag, slot, widget); }, false, false, false},
        {"clicked", [&] { logic.OnItemWidgetClicked(bag, slot, widget); }, false, false, false},
        {"used", [&] { logic.OnItemUsed(bag, slot, widget, true, true); }, false, false, false},
        {"destroyed", [&] { logic.OnItemDestroyed(bag, slot, item); }, false, false, false},
        {"transfered", [&] { logic.OnItemTransfered(bag, slot, item); }, false, false, false},
    };
    for (const SHook& hook : hooks) {
        SCOPED_TRACE(hook.name);
        logic.OnItemWidgetDropped(bag, slot, widget);
        ASSERT_TRUE(game.StartClosed());
        hook.call();
        EXPECT_EQ(logic.IsAnimating(), hook.opens);
        if (hook.opens) EXPECT_GT(logic.GetSpeed(), 0.0f);
        EXPECT_EQ(logic.IsHidePending(), hook.pending);
        EXPECT_FLOAT_EQ(logic.GetHideTimer(), hook.pending ? 2.0f : 0.0f);
        EXPECT_EQ(logic.IsHolding(), hook.holding);
        EXPECT_EQ(game.TakeSounds(), hook.opens ? OpnLines{kOpnUp} : OpnLines{});
    }
}

TEST(OpnItems, AHeldItemKeepsItOpenAndOnceDroppedThePendingCloseRuns) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CItemV2Instance> item = game.LampInSlot();
    ASSERT_TRUE(item);
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(false);
    ASSERT_TRUE(game.StartOpen());
    game.logic->TimedOpen();
    game.logic->OnItemWidgetPicked(game.bag, game.slot, widget);
    EXPECT_FALSE(game.logic->IsHidePending()) << "the pick's open cancels the pending close";
    game.logic->Close();
    EXPECT_TRUE(game.logic->IsHidePending()) << "the close waits for the item";
    game.Run(48);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 1.0f) << "no countdown while held";
    game.logic->OnItemWidgetDropped(game.bag, game.slot, widget);
    EXPECT_FALSE(game.logic->IsHolding());
    EXPECT_FALSE(game.logic->IsAnimating()) << "the drop itself does not close";
    EXPECT_TRUE(game.TakeSounds().empty());
    game.Run(15);
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    EXPECT_TRUE(game.TakeSounds().empty());
    game.Run(1);
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnDown});
    game.Run(16);
    EXPECT_EQ(game.BagAt(), kOpnClosedAt);
}

// The whole road: the slot reports to the bag, the bag relays to the logic.
TEST(OpnItems, AnItemPickedFromARealSlotKeepsTheBagOpenUntilPutDown) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartOpen());
    std::shared_ptr<zk::CItemV2Instance> item = game.LampInSlot();
    ASSERT_TRUE(item);
    EXPECT_TRUE(game.logic->IsHidePending()) << "the insert was relayed: a timed open";
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(false);
    ASSERT_TRUE(widget);
    game.Run(1);
    const zk::vec2 away{500.0f, 300.0f};
    game.MouseDrag(OpnGame::CentreOf(*widget), away, false);
    ASSERT_TRUE(widget->IsDragged()) << "the lamp is held";
    EXPECT_TRUE(game.logic->IsHolding());
    EXPECT_FALSE(game.logic->IsHidePending());
    game.Run(48);
    game.logic->Close();
    EXPECT_TRUE(game.logic->IsHidePending());
    game.Run(32);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    EXPECT_TRUE(game.TakeSounds().empty());
    game.MouseDragRelease(away);
    EXPECT_EQ(item->GetOwner(), game.slot) << "back in its slot";
    EXPECT_FALSE(game.logic->IsHolding());
    EXPECT_TRUE(game.logic->IsHidePending()) << "the landing schedules the close";
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_TRUE(game.TakeSounds().empty());
    game.Run(16);
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnDown});
    game.Run(17);
    EXPECT_EQ(game.BagAt(), kOpnClosedAt);
}

// --- The jump to a progress ---

TEST(OpnJump, SetOpenProgressClampsAppliesAtOnceAndIsHeardLeavingAnEnd) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    struct SRow {
        const char* name;
        float from;
        float target;
        float result;
        OpnLines sounds;
        float speed;
    };
    const std::vector<SRow> rows = {
        {"closed to past open", 0.0f, 1.5f, 1.0f, {kOpnUp}, 1.0f},
        {"open to below closed", 1.0f, -0.5f, 0.0f, {kOpnDown}, -1.0f},
        {"closed to a quarter", 0.0f, 0.25f, 0.25f, {kOpnUp}, 1.0f},
        {"open to a quarter", 1.0f, 0.25f, 0.25f, {kOpnDown}, -1.0f},
        {"between the ends", 0.5f, 0.75f, 0.75f, {}, 1.0f},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(game.StartClosed());
        if (row.from > 0.0f) game.logic->SetOpenProgress(row.from);
        game.logic->TimedOpen();
        game.TakeSounds();
        EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(row.target), row.result);
        EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), row.result);
        EXPECT_EQ(game.BagAt(), (zk::vec2{0.0f, 700.0f - 100.0f * row.result}));
        EXPECT_EQ(game.TakeSounds(), row.sounds);
        EXPECT_FLOAT_EQ(game.logic->GetSpeed(), row.speed) << "set though nothing animates";
        EXPECT_FALSE(game.logic->IsAnimating());
        EXPECT_FALSE(game.logic->IsHidePending());
        EXPECT_FLOAT_EQ(game.logic->GetHideTimer(), 0.0f);
        game.Run(4);
        EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), row.result) << "a jump, not an animation";
    }
}

TEST(OpnJump, TheSameValueOnlyStopsTheAnimation) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartOpen());
    game.logic->TimedOpen();
    EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(1.5f), 1.0f);
    EXPECT_TRUE(game.logic->IsHidePending()) << "nothing changed";
    EXPECT_TRUE(game.TakeSounds().empty());
    ASSERT_TRUE(game.StartClosed());
    game.logic->Open();
    game.Run(4);
    ASSERT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.25f);
    game.TakeSounds();
    EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(0.25f), 0.25f);
    EXPECT_FALSE(game.logic->IsAnimating());
    EXPECT_FLOAT_EQ(game.logic->GetSpeed(), 1.0f);
    game.Run(8);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.25f);
    EXPECT_EQ(game.BagAt(), (zk::vec2{0.0f, 675.0f}));
    EXPECT_TRUE(game.TakeSounds().empty());
}

TEST(OpnJump, WithoutAnInventoryNoProgressIsApplied) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartOpen());
    std::shared_ptr<CInventoryOpenLogic> loose = OpnLooseLogic(game, "Loose");
    ASSERT_TRUE(loose);
    EXPECT_FLOAT_EQ(loose->SetOpenProgress(0.5f), 1.0f) << "kept";
    EXPECT_FLOAT_EQ(loose->GetOpenProgress(), 1.0f);
    loose->ApplyOpenProgress(nullptr, 0.25f);
    EXPECT_FLOAT_EQ(loose->GetOpenProgress(), 1.0f);
    // Handed the bag, it applies the progress although it has no
    // behaviours: the flag changes, nothing moves.
    loose->ApplyOpenProgress(game.bag, 0.25f);
    EXPECT_FLOAT_EQ(loose->GetOpenProgress(), 0.25f);
    EXPECT_TRUE(game.bag->IsNotFullyOpen());
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
}

// --- Remote drags ---

TEST(OpnDrag, TheHandleLetGoAtSixTenthsOpensAndSchedulesTheCloseAtHalfItCloses) {
    struct SRow {
        float pull;  // upwards, in scene units
        float released;
        bool opens;
    };
    for (const SRow& row : {SRow{60.0f, 0.6f, true}, SRow{50.0f, 0.5f, false}}) {
        SCOPED_TRACE(row.released);
        OpnGame game;
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.handle->IsBound()) << "the handle found the logic's functions by name";
        ASSERT_TRUE(game.StartClosed());
        const zk::vec2 press = OpnHandleCentre(kOpnClosedAt);
        const zk::vec2 to{press.x, press.y - row.pull};
        game.MouseDrag(press, to, false);
        EXPECT_NEAR(game.logic->GetOpenProgress(), row.released, 1e-4f);
        EXPECT_NEAR(game.BagAt().y, kOpnClosedAt.y - row.pull, 1e-2f) << "the bag follows the pointer";
        EXPECT_FALSE(game.logic->IsAnimating());
        game.MouseDragRelease(to);
        EXPECT_TRUE(game.logic->IsAnimating());
        EXPECT_EQ(game.logic->GetSpeed() > 0.0f, row.opens);
        EXPECT_EQ(game.logic->IsHidePending(), row.opens);
        EXPECT_TRUE(game.TakeSounds().empty()) << "a drag is silent";
        game.Run(10);
        EXPECT_EQ(game.BagAt(), row.opens ? kOpnOpenAt : kOpnClosedAt);
        EXPECT_FALSE(game.logic->IsAnimating());
        EXPECT_TRUE(game.TakeSounds().empty());
        if (!row.opens) continue;
        game.Run(16);
        EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnDown}) << "closed after the hide delay";
        game.Run(24);
        EXPECT_EQ(game.BagAt(), kOpnClosedAt);
    }
}

TEST(OpnDrag, DragsAreIgnoredUnderThePointerWithoutAMoveOrWithoutARecord) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartClosed());
    const zk::vec2 press = OpnHandleCentre(kOpnClosedAt);
    zk::SDragGestureEventInfo record = OpnDragRecord(game, press, zk::vec2{press.x, press.y - 70.0f});
    std::shared_ptr<zk::CWidget> handle = game.handle;
    game.logic->NotifyOnMouseEnter();
    game.logic->SetOpenProgress(0.0f);
    const SOpnState before = OpnStateOf(game);
    game.logic->RemoteDragStart(&record, handle);
    game.logic->RemoteDragUpdate(&record, handle);
    game.logic->RemoteDragEnd(&record, handle);
    EXPECT_EQ(OpnStateOf(game), before) << "the pointer over the bag";
    game.logic->NotifyOnMouseLeave();
    game.logic->SetOpenProgress(0.0f);
    game.logic->RemoteDragUpdate(nullptr, handle);
    game.logic->RemoteDragUpdate(&record, nullptr);
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.0f) << "no record, no dragged widget";
    game.logic->RemoteDragUpdate(&record, handle);
    EXPECT_NEAR(game.logic->GetOpenProgress(), 0.7f, 1e-4f) << "the same drag otherwise";

    std::shared_ptr<CInventoryOpenLogic> loose = OpnLooseLogic(game, "Loose");
    ASSERT_TRUE(loose);
    loose->m_Inventory = game.bag;
    loose->RemoteDragEnd(&record, handle);
    EXPECT_FLOAT_EQ(loose->GetOpenProgress(), 1.0f) << "no move behaviour";
    EXPECT_FALSE(loose->IsAnimating());
}

// --- Blocked ---

struct SOpnBlocker {
    const char* name;
    // Runs the body while the logic is blocked.
    std::function<void(OpnGame&, const std::function<void()>&)> during;
};

void OpnUnderTheMenu(OpnGame& game, const std::function<void()>& body) {
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    game.Run(1);
    ASSERT_TRUE(game.project->IsInGameMenuActive());
    body();
    game.Run(4);
    std::shared_ptr<zk::CDialog> menu = game.Current()->GetTopDialog();
    ASSERT_TRUE(menu);
    menu->HideDialog(true, 0.0f);
    game.Run(3);
    ASSERT_FALSE(game.project->IsInGameMenuActive());
}

void OpnWhileFastForwarding(OpnGame& game, const std::function<void()>& body) {
    std::shared_ptr<zk::CHierarchy> room = game.Current();
    ASSERT_TRUE(room);
    auto probe = projecttest::HeldAs<COpnFastForwardProbe>(
        room->CreateObject(COpnFastForwardProbe::GetStaticTypeInfo(), "Probe", game.scene->GetObjectSelf()));
    ASSERT_TRUE(probe);
    probe->during = [&] {
        EXPECT_TRUE(room->IsFastForwarding());
        body();
    };
    room->FastForward(1);
    EXPECT_TRUE(probe->ran);
    room->DestroyObject(probe->GetObjectSelf());
}

TEST(OpnBlocked, NothingMovesWhileTheInGameMenuIsUpOrTheRoomFastForwards) {
    const std::vector<SOpnBlocker> blockers = {{"in-game menu", &OpnUnderTheMenu},
                                               {"fast-forward", &OpnWhileFastForwarding}};
    for (const SOpnBlocker& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        OpnGame game;
        ASSERT_TRUE(game.Ready());
        ASSERT_TRUE(game.StartClosed());
        const zk::vec2 press = OpnHandleCentre(kOpnClosedAt);
        zk::SDragGestureEventInfo record = OpnDragRecord(game, press, zk::vec2{press.x, press.y - 60.0f});
        std::shared_ptr<zk::CWidget> handle = game.handle;
        const SOpnState closed = OpnStateOf(game);
        blocker.during(game, [&] {
            game.logic->Open();
            game.logic->TimedOpen();
            EXPECT_FLOAT_EQ(game.logic->SetOpenProgress(0.7f), 0.0f) << "the progress as it was";
            game.logic->RemoteDragStart(&record, handle);
            game.logic->RemoteDragUpdate(&record, handle);
            game.logic->RemoteDragEnd(&record, handle);
            EXPECT_EQ(OpnStateOf(game), closed);
        });
        EXPECT_EQ(OpnStateOf(game), closed);
        ASSERT_TRUE(game.StartOpen());
        const SOpnState open = OpnStateOf(game);
        blocker.during(game, [&] {
            game.logic->Close();
            EXPECT_EQ(OpnStateOf(game), open);
        });
        EXPECT_EQ(OpnStateOf(game), open);
        EXPECT_TRUE(game.TakeSounds().empty());
        // Unblocked, the same call closes.
        game.logic->Close();
        EXPECT_TRUE(game.logic->IsAnimating());
    }
}

// --- A speed of 0 ---

TEST(OpnSpeed, AtSpeedZeroTheAnimationNeverEndsAndNothingHangs) {
    OpnGame game(SOpnWorldOptions{.progressSpeed = 0.0f});
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.StartClosed());
    game.logic->Open();
    EXPECT_TRUE(game.logic->IsAnimating());
    game.Run(160);  // ten seconds
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 0.0f);
    EXPECT_EQ(game.BagAt(), kOpnClosedAt);
    // Not closing (the speed is not negative): the close stops it.
    game.logic->Close();
    EXPECT_FALSE(game.logic->IsAnimating());
    ASSERT_TRUE(game.StartOpen());
    game.logic->Close();
    EXPECT_TRUE(game.logic->IsAnimating());
    game.Run(160);
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_FLOAT_EQ(game.logic->GetOpenProgress(), 1.0f);
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    EXPECT_EQ(game.TakeSounds(), OpnLines{kOpnDown}) << "one sound per start";
}

// --- By name and through connections ---

TEST(OpnMethods, TheRegisteredMethodsRunTheirOperationsWhenCalledByName) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    OpnCall open, close, timedOpen, enter, leave;
    OpnProgressCall progress;
    OpnDragCall dragStart, dragUpdate, dragEnd;
    ASSERT_TRUE(game.logic->BindFunction("Open", &open));
    ASSERT_TRUE(game.logic->BindFunction("Close", &close));
    ASSERT_TRUE(game.logic->BindFunction("TimedOpen", &timedOpen));
    ASSERT_TRUE(game.logic->BindFunction("NotifyOnMouseEnter", &enter));
    ASSERT_TRUE(game.logic->BindFunction("NotifyOnMouseLeave", &leave));
    ASSERT_TRUE(game.logic->BindFunction("GetOpenProgress", &progress));
    ASSERT_TRUE(game.logic->BindFunction("RemoteDragStart", &dragStart));
    ASSERT_TRUE(game.logic->BindFunction("RemoteDragUpdate", &dragUpdate));
    ASSERT_TRUE(game.logic->BindFunction("RemoteDragEnd", &dragEnd));
    ASSERT_TRUE(game.StartClosed());

    open();
    game.Run(4);
    EXPECT_FLOAT_EQ(progress(), 0.25f);
    close();
    EXPECT_FLOAT_EQ(game.logic->GetSpeed(), -1.0f);
    timedOpen();
    EXPECT_FLOAT_EQ(game.logic->GetSpeed(), 1.0f);
    EXPECT_TRUE(game.logic->IsHidePending());
    enter();
    EXPECT_TRUE(game.logic->IsPointerOver());
    leave();
    EXPECT_FALSE(game.logic->IsPointerOver());
    EXPECT_EQ(game.TakeSounds(), (OpnLines{kOpnUp, kOpnDown, kOpnUp, kOpnDown}));

    ASSERT_TRUE(game.StartClosed());
    const zk::vec2 press = OpnHandleCentre(kOpnClosedAt);
    std::shared_ptr<zk::CWidget> handle = game.handle;
    zk::SDragGestureEventInfo record = OpnDragRecord(game, press, press);
    dragStart(&record, handle);
    EXPECT_FLOAT_EQ(progress(), 0.0f);
    record.Position = zk::vec2{press.x, press.y - 80.0f};
    dragUpdate(&record, handle);
    EXPECT_NEAR(progress(), 0.8f, 1e-4f);
    EXPECT_NEAR(game.BagAt().y, 620.0f, 1e-2f);
    dragEnd(&record, handle);
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_TRUE(game.logic->IsHidePending());
    EXPECT_TRUE(game.TakeSounds().empty());
}

TEST(OpnMethods, TheBagsPointerEventsConnectedToTheLogicOpenAndCloseIt) {
    OpnGame game;
    ASSERT_TRUE(game.Ready());
    ASSERT_TRUE(game.bag->ConnectTriggerTo("OnMouseEnter", game.logic, "NotifyOnMouseEnter"));
    ASSERT_TRUE(game.bag->ConnectTriggerTo("OnMouseLeave", game.logic, "NotifyOnMouseLeave"));
    ASSERT_TRUE(game.StartClosed());
    game.MouseMove(zk::vec2{500.0f, 300.0f});
    game.MouseMove(zk::vec2{500.0f, 740.0f});
    EXPECT_TRUE(game.logic->IsPointerOver());
    EXPECT_TRUE(game.logic->IsAnimating());
    game.Run(16);
    EXPECT_EQ(game.BagAt(), kOpnOpenAt);
    game.logic->Close();
    game.Run(32);
    EXPECT_EQ(game.BagAt(), kOpnOpenAt) << "held open under the pointer";
    game.MouseMove(zk::vec2{500.0f, 300.0f});
    EXPECT_FALSE(game.logic->IsPointerOver());
    EXPECT_TRUE(game.logic->IsAnimating());
    EXPECT_EQ(game.TakeSounds(), (OpnLines{kOpnUp, kOpnDown}));
    game.Run(16);
    EXPECT_EQ(game.BagAt(), kOpnClosedAt);
}

}  // namespace
}  // namespace opntest

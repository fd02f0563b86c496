// What a zoom switcher does after opening: its content's last decrement
// (the real decrement-zoom-counter action, clicked inside the open zoom)
// fires "OnTargetExpired" once and the switcher deactivates in its next
// update, neither active nor glimmering from then on, even when activated
// again; a hint's simulated decrement keeps the link; the close of the zoom
// drops the hide link and keeps the expiry link; "Turn off glimmering after
// visit" ends the glimmering at the first opening; and while actions are
// only simulated, opening is too.

#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/SwitchAction.h"
#include "Core/Source/GameObjects/Actions/Zoom/DecZoomCounterAction.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zswtest_expiry {
namespace {

using namespace zswtest;
using Notes = std::vector<std::string>;

int LinksTo(const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& trigger,
            const std::shared_ptr<zk::CHierarchyObject>& target, const std::string& method) {
    std::shared_ptr<zk::CTrigger> found = object ? object->FindTrigger(trigger) : nullptr;
    int count = 0;
    for (uint32_t i = 0; found && target && i < found->GetConnectionCount(); ++i) {
        zk::FunctionBase* connection = found->GetConnection(i);
        if (connection && connection->GetTargetGuid() == *target->GetGuid() && connection->GetFunctionName() == method)
            ++count;
    }
    return count;
}

// "DrawerSwitcher" at (100, 100) opens "Drawer" (its counter as given), in
// which the lever "Lever" (100 x 100 at (150, 100)) runs the decrement
// action at once when clicked; "Other" at (700, 100) opens "Shelf".
ZSwLayout RoomWithCounter(int counter, bool turnOffGlimmering = false) {
    return [counter, turnOffGlimmering](ZSwRoom& room) {
        auto drawer = room.AddContent("Drawer", {300.0f, 300.0f}, {400.0f, 300.0f});
        drawer->m_ExpiredCounter = counter;
        auto lever = projecttest::AddPlaced<zk::CWidget>(room.map, "Lever", drawer->GetObjectSelf(), {150.0f, 100.0f},
                                                         {100.0f, 100.0f});
        auto decrement = room.map.Add<zk::CDecZoomCounterAction>("OnClick_dec", lever->GetObjectSelf());
        decrement->m_TimeToDecrementExpired = 0.0f;
        auto switcher =
            room.AddSwitcher<zk::CZoomSwitcher>("DrawerSwitcher", {100.0f, 100.0f}, {100.0f, 100.0f}, drawer);
        if (turnOffGlimmering) switcher->SetBoolFields(switcher->GetBoolFields() | 0x40000000u);
        auto shelf = room.AddContent("Shelf", {300.0f, 300.0f}, {400.0f, 300.0f});
        room.AddSwitcher<zk::CZoomSwitcher>("Other", {700.0f, 100.0f}, {100.0f, 100.0f}, shelf);
    };
}

TEST(ZSwExpiry, TheLastDecrementFiresOnTargetExpiredOnceAndTheSwitcherEndsForGood) {
    ZSwGame game(RoomWithCounter(1));
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(switcher && drawer);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnDeactivated"}));
    game.Click(game.At("DrawerSwitcher"));
    ASSERT_TRUE(IsOpen(drawer));
    EXPECT_TRUE(switcher->CanGlimmer());
    game.TakeNotes();

    game.Click(game.At("Lever"));
    game.Frames(2, kZSwFrame);
    EXPECT_TRUE(drawer->IsExpired());
    EXPECT_FALSE(IsOpen(drawer));
    EXPECT_EQ(game.TakeNotes(), Notes{"DrawerSwitcher.OnTargetExpired"});
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 0);
    // Deactivated by its update: no input, not active, no glimmering.
    EXPECT_FALSE(switcher->IsInputEnabled());
    EXPECT_FALSE(switcher->IsActive());
    EXPECT_FALSE(switcher->CanGlimmer());
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"DrawerSwitcher.OnDeactivated"});

    // Nothing brings it back: the content stays expired.
    switcher->Activate();
    EXPECT_FALSE(switcher->IsActive());
    game.Click(game.At("DrawerSwitcher"));
    EXPECT_FALSE(drawer->IsVisible());
    drawer->DecExpiredCounter();
    game.Frames(2, kZSwFrame);
    EXPECT_EQ(game.TakeNotes(), Notes{});
}

TEST(ZSwExpiry, ACounterAboveOneDoesNotEndTheSwitcher) {
    ZSwGame game(RoomWithCounter(2));
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(switcher && drawer);
    game.Click(game.At("DrawerSwitcher"));
    ASSERT_TRUE(IsOpen(drawer));
    game.TakeNotes();
    game.Click(game.At("Lever"));
    game.Frames(2, kZSwFrame);
    EXPECT_EQ(drawer->GetExpiredCounter(), 1);
    EXPECT_TRUE(IsOpen(drawer));
    EXPECT_EQ(game.TakeNotes(), Notes{});
    EXPECT_TRUE(switcher->IsInputEnabled());
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 1);
}

TEST(ZSwExpiry, AHintsSimulatedDecrementKeepsTheLink) {
    ZSwGame game(RoomWithCounter(1));
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(switcher && drawer);
    game.Click(game.At("DrawerSwitcher"));
    ASSERT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 1);
    game.TakeNotes();
    zk::CActionLogic::SetFakeFireMode(true);
    drawer->FakeDecExpiredCounter();
    zk::CActionLogic::SetFakeFireMode(false);
    EXPECT_EQ(drawer->GetExpiredCounter(), 1);
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 1);
    game.Frames(1, kZSwFrame);
    EXPECT_TRUE(switcher->IsActive());
    // The real decrement then ends it as before.
    drawer->DecExpiredCounter();
    game.Frames(1, kZSwFrame);
    EXPECT_EQ(game.TakeNotes(), Notes{"DrawerSwitcher.OnTargetExpired"});
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 0);
}

TEST(ZSwExpiry, ClosingTheZoomDropsTheHideLinkAndKeepsTheExpiryLink) {
    ZSwGame game(RoomWithCounter(-1));
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(switcher && drawer);
    game.Click(game.At("DrawerSwitcher"));
    ASSERT_TRUE(IsOpen(drawer));
    ASSERT_EQ(LinksTo(drawer, "OnHide", switcher, "OnContentHidden"), 1);
    ASSERT_TRUE(game.Zooms()->CloseOpenedZoom(false));
    game.Frames(2, kZSwFrame);
    EXPECT_FALSE(drawer->IsVisible());
    EXPECT_EQ(LinksTo(drawer, "OnHide", switcher, "OnContentHidden"), 0);
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 1);
    // A second opening links again, once.
    game.Click(game.At("DrawerSwitcher"));
    EXPECT_TRUE(IsOpen(drawer));
    EXPECT_EQ(LinksTo(drawer, "OnHide", switcher, "OnContentHidden"), 1);
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 1);
}

TEST(ZSwExpiry, TurnOffGlimmeringAfterVisitEndsTheGlimmeringAtTheFirstOpening) {
    for (const bool turnOff : {true, false}) {
        SCOPED_TRACE(turnOff ? "set" : "clear");
        ZSwGame game(RoomWithCounter(-1, turnOff));
        ASSERT_TRUE(game.Ready());
        auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
        ASSERT_TRUE(switcher);
        EXPECT_EQ(switcher->IsTurnOffGlimmeringAfterVisit(), turnOff);
        EXPECT_TRUE(switcher->CanGlimmer());
        game.Click(game.At("DrawerSwitcher"));
        ASSERT_TRUE(IsOpen(game.Get<zk::CZoomContent>("Drawer")));
        game.Zooms()->CloseOpenedZoom(false);
        game.Frames(2, kZSwFrame);
        EXPECT_TRUE(switcher->IsActive());
        EXPECT_EQ(switcher->IsGlimmeringEnabled(), !turnOff);
        EXPECT_EQ(switcher->CanGlimmer(), !turnOff);
    }
}

TEST(ZSwExpiry, WhileActionsAreSimulatedOpeningIsSimulatedToo) {
    ZSwGame game([](ZSwRoom& room) {
        RoomWithCounter(-1)(room);
        // The drawer's opening counts as progress for a hint.
        auto switcher = projecttest::FindAs<zk::CZoomSwitcher>(room.map.Get(), "DrawerSwitcher");
        auto other = projecttest::FindAs<zk::CZoomSwitcher>(room.map.Get(), "Other");
        auto progress = room.map.Add<zk::CSwitchAction>("OnCloseUp_progress", switcher->GetObjectSelf());
        progress->m_Target = other;
    });
    ASSERT_TRUE(game.Ready());
    auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    auto shelf = game.Get<zk::CZoomContent>("Shelf");
    ASSERT_TRUE(switcher && drawer && shelf);
    zk::CActionLogic::SetFakeFireMode(true);
    zk::CActionLogic::ResetFakeFireState();
    switcher->SwitchToTarget();
    const bool progressed = zk::CActionLogic::WasGameProgressionActionFired();
    zk::CActionLogic::SetFakeFireMode(false);
    EXPECT_TRUE(progressed);
    EXPECT_FALSE(drawer->IsVisible());
    EXPECT_FALSE(shelf->IsVisible()) << "the switch action was only simulated";
    EXPECT_FALSE(switcher->HasBeenUsed());
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher, "OnContentExpired"), 0);
    EXPECT_EQ(game.TakeNotes(), Notes{});
    // Out of the simulation it opens, and its switch action opens the shelf
    // over it.
    switcher->SwitchToTarget();
    EXPECT_TRUE(drawer->IsVisible());
    EXPECT_TRUE(IsOpen(shelf));
}

}  // namespace
}  // namespace zswtest_expiry

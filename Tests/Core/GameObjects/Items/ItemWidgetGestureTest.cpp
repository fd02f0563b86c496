// The item widget's drag, grab, drop and release, played with the mouse and
// touch through the real input queue on the map of GrabWorld.h: what the
// drop offers to the object under the item, what the owner and the event
// reporter hear, whether the item flies back or docks at once, the grabs
// that go on (zoom controls, a mouse grab away from the inventory), the
// cursor, the HUD's cursor context, the item kept inside the scene and the
// drag highlight of the items settings.

#include "Tests/Core/GameObjects/Items/GrabWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/PortingManager.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using grabtest::GrabGame;
using grabtest::GrabLines;
using grabtest::GrabOptions;
using grabtest::kGrabBagFreeAt;
using grabtest::kGrabBagSlotAt;
using grabtest::kGrabBenchAt;
using grabtest::kGrabBoxAt;
using grabtest::kGrabDoorAt;
using grabtest::kGrabEmptyAt;
using grabtest::kGrabEmptyFarAt;
using grabtest::kGrabFlatHomeAt;
using grabtest::kGrabHomeAt;
using grabtest::kGrabSpareAt;
using grabtest::kGrabSwitcherAt;

constexpr float kGrabNear = 0.5f;

::testing::AssertionResult GrabSamePoint(const zk::vec2& actual, const zk::vec2& expected) {
    if (std::fabs(actual.x - expected.x) <= kGrabNear && std::fabs(actual.y - expected.y) <= kGrabNear)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") instead of (" << expected.x
                                         << ", " << expected.y << ")";
}

// The frame stamp of the first line of the owner's call, -1 when absent.
int GrabFrameOf(const GrabLines& journal, const std::string& owner, const std::string& call) {
    const std::string prefix = owner + " " + call + " @";
    for (const std::string& line : journal)
        if (line.compare(0, prefix.size(), prefix) == 0) return std::stoi(line.substr(prefix.size()));
    return -1;
}

// Whether the widget docked at once: not flying, its owner told the start
// and the end of the animation in the same call (the same frame stamp, one
// right after the other).
::testing::AssertionResult GrabDockedAtOnce(zk::CItemV2Widget& widget, const GrabLines& journal,
                                            const std::string& owner) {
    if (widget.IsFlying()) return ::testing::AssertionFailure() << "the widget flies";
    const GrabLines calls = GrabGame::Calls(journal, owner);
    const int start = GrabFrameOf(journal, owner, "animation start");
    const int end = GrabFrameOf(journal, owner, "animation end");
    if (start < 0 || end != start) return ::testing::AssertionFailure() << "start @" << start << ", end @" << end;
    for (size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i] == "animation start" && calls[i + 1] == "animation end") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the end does not follow the start";
}

std::string GrabMapName(GrabGame& game) {
    std::shared_ptr<zk::CHierarchy> map = game.Current();
    return map ? map->GetName() : std::string();
}

bool GrabCursorLayerShown() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor && cursor->IsCursorVisible(zk::CItemV2Widget::kCursorLayer);
}

// The widget rests in the owner: its child, placed at the dock point.
::testing::AssertionResult GrabDockedIn(zk::CItemV2Widget& widget, zk::CGrabProbeOwner& owner) {
    if (widget.GetParentRaw() != &owner) return ::testing::AssertionFailure() << "not a child of " << owner.GetName();
    const zk::vec2 dock = owner.GetDockPoint();
    return GrabSamePoint(widget.GetPosition(), dock);
}

// --- Drops ---

TEST(GrabDrop, ADragOntoAProgressingObjectIsOneGoodUseCarryingTheInputValue) {
    const struct {
        bool touch;
        const char* value;
    } cases[] = {{false, "0"}, {true, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touch ? "touch" : "mouse");
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        if (c.touch) {
            game.TouchDrag(kGrabHomeAt, game.DragAim(kGrabDoorAt));
        } else {
            game.MouseDrag(kGrabHomeAt, game.DragAim(kGrabDoorAt));
        }
        EXPECT_EQ(game.reporter->uses, (GrabLines{"Key|" + GrabMapName(game) + "|" + c.value}));
        EXPECT_TRUE(game.keyWidget->IsFlying());
        ASSERT_TRUE(game.SettleFlights());
        EXPECT_EQ(
            GrabGame::Calls(game.TakeJournal(), "Home"),
            (GrabLines{"picked widget", "used 1 progression 1", "animation start", "dropped widget", "animation end"}));
        EXPECT_TRUE(GrabDockedIn(*game.keyWidget, *game.home));
        EXPECT_EQ(game.home->GetItemInstance(), game.key);
        EXPECT_EQ(game.reporter->uses.size(), 1u);
    }
}

TEST(GrabDrop, ADropOnEmptySpaceFailsAndTheItemFliesBackToTheDockPoint) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseDrag(kGrabHomeAt, game.DragAim(kGrabEmptyAt));
    EXPECT_TRUE(game.reporter->uses.empty());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"),
              (GrabLines{"picked widget", "used 0 progression 0", "animation start", "dropped widget"}));
    ASSERT_TRUE(game.keyWidget->IsFlying());
    EXPECT_FALSE(GrabSamePoint(GrabGame::PivotOf(*game.keyWidget), game.Screen(kGrabHomeAt)));
    ASSERT_TRUE(game.SettleFlights());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"), GrabLines{"animation end"});
    EXPECT_TRUE(GrabDockedIn(*game.keyWidget, *game.home));
    EXPECT_TRUE(GrabSamePoint(GrabGame::PivotOf(*game.keyWidget), game.Screen(kGrabHomeAt)));
    EXPECT_EQ(game.keyWidget->GetRenderLayer(), zk::CItemV2Widget::kRestingLayer);
}

TEST(GrabDrop, EachKindOfTargetTakesOrRefusesTheItem) {
    const struct {
        const char* name;
        zk::vec2 at;
        const char* used;    // what the owner of the item hears
        const char* usedBy;  // the owner holding the item when it hears it
        const char* holder;  // where the item rests in the end
        size_t reports;
    } cases[] = {
        {"another owner", kGrabSpareAt, "used 0 progression 0", "Home", "Home", 0},
        {"its own owner", kGrabHomeAt, "used 1 progression 0", "Home", "Home", 0},
        {"the inventory", kGrabBagFreeAt, "used 1 progression 0", "BagSlot", "BagSlot", 0},
        {"a game object that only logs", kGrabBenchAt, "used 1 progression 0", "Home", "Home", 0},
        {"a progressing game object", kGrabDoorAt, "used 1 progression 1", "Home", "Home", 1},
        {"a zoom switcher", kGrabSwitcherAt, "used 0 progression 0", "Home", "Home", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        // Out over the floor first, so that the way back to the item's own
        // owner is a drag too.
        game.MouseDrag(kGrabHomeAt, game.DragAim(kGrabEmptyAt), false);
        game.MouseMove(game.DragAim(c.at));
        game.MouseDragRelease(game.DragAim(c.at));
        EXPECT_EQ(game.reporter->uses.size(), c.reports);
        ASSERT_TRUE(game.SettleFlights());
        const GrabLines journal = game.TakeJournal();
        const GrabLines calls = GrabGame::Calls(journal, c.usedBy);
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.used), calls.end()) << ::testing::PrintToString(journal);
        std::shared_ptr<zk::CGrabProbeOwner> holder = game.In<zk::CGrabProbeOwner>(c.holder);
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->GetItemInstance(), game.key);
        EXPECT_EQ(game.key->GetOwner(), holder);
        EXPECT_TRUE(GrabDockedIn(*game.keyWidget, *holder));
        EXPECT_FALSE(game.key->IsMarkedUsed());
        EXPECT_FALSE(zk::CItemV2Instance::GetGrabbedInstance());
    }
}

// --- Releases ---

TEST(GrabRelease, NoDropAnimationDocksEveryReleaseAtOnce) {
    enum class Way { MouseDrag, TouchDrag, MouseGrabPutBack, TouchGrab };
    const struct {
        const char* name;
        Way way;
    } cases[] = {{"mouse drag", Way::MouseDrag},
                 {"touch drag", Way::TouchDrag},
                 {"mouse grab put back", Way::MouseGrabPutBack},
                 {"touch grab", Way::TouchGrab}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        const zk::vec2 away = kGrabEmptyAt;
        switch (c.way) {
            case Way::MouseDrag:
                game.MouseDrag(kGrabFlatHomeAt, away);
                break;
            case Way::TouchDrag:
                game.TouchDrag(kGrabFlatHomeAt, away);
                break;
            case Way::MouseGrabPutBack:
                game.MouseClick(kGrabFlatHomeAt);
                game.MouseMove(away);
                ASSERT_TRUE(game.flatWidget->IsGrabbed());
                game.MouseClick(away, 1);
                break;
            case Way::TouchGrab:
                game.TouchTap(kGrabFlatHomeAt);
                ASSERT_TRUE(game.flatWidget->IsGrabbed());
                game.TouchTap(away);
                break;
        }
        const GrabLines journal = game.TakeJournal();
        EXPECT_TRUE(GrabDockedAtOnce(*game.flatWidget, journal, "FlatHome")) << ::testing::PrintToString(journal);
        EXPECT_FALSE(game.flatWidget->IsGrabbed());
        EXPECT_FALSE(game.flatWidget->IsDragged());
        EXPECT_TRUE(GrabDockedIn(*game.flatWidget, *game.flatHome));
    }
}

TEST(GrabRelease, CancelledDragsAndTouchGrabsDockAtOnceACancelledMouseGrabFliesBack) {
    enum class Way { MouseDrag, TouchDrag, MouseGrab, TouchGrab };
    const struct {
        const char* name;
        Way way;
        bool flies;
    } cases[] = {{"mouse drag", Way::MouseDrag, false},
                 {"touch drag", Way::TouchDrag, false},
                 {"mouse grab", Way::MouseGrab, true},
                 {"touch grab", Way::TouchGrab, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        switch (c.way) {
            case Way::MouseDrag:
                game.MouseDrag(kGrabHomeAt, kGrabEmptyAt, false);
                ASSERT_TRUE(game.keyWidget->IsDragged());
                // The input lets go of every gesture, as when the map changes.
                game.world.input->Reset();
                break;
            case Way::TouchDrag:
                game.TouchDrag(kGrabHomeAt, kGrabEmptyAt, false);
                ASSERT_TRUE(game.keyWidget->IsDragged());
                game.Low().TouchCancelled(1, kGrabEmptyAt, true, 0.1f);
                game.Step(1);
                break;
            case Way::MouseGrab:
                game.MouseClick(kGrabHomeAt);
                game.MouseMove(kGrabEmptyAt);
                ASSERT_TRUE(game.keyWidget->IsGrabbed());
                game.world.input->Reset();
                break;
            case Way::TouchGrab:
                game.TouchTap(kGrabHomeAt);
                ASSERT_TRUE(game.keyWidget->IsGrabbed());
                game.world.input->Reset();
                break;
        }
        const GrabLines journal = game.TakeJournal();
        EXPECT_FALSE(game.keyWidget->IsGrabbed());
        EXPECT_FALSE(game.keyWidget->IsDragged());
        EXPECT_FALSE(zk::CItemV2Instance::GetGrabbedInstance());
        EXPECT_TRUE(game.reporter->uses.empty());
        if (c.flies) {
            EXPECT_TRUE(game.keyWidget->IsFlying());
            EXPECT_EQ(GrabFrameOf(journal, "Home", "animation end"), -1);
        } else {
            EXPECT_TRUE(GrabDockedAtOnce(*game.keyWidget, journal, "Home")) << ::testing::PrintToString(journal);
        }
        EXPECT_NE(GrabFrameOf(journal, "Home", "dropped widget"), -1);
        ASSERT_TRUE(game.SettleFlights());
        EXPECT_TRUE(GrabDockedIn(*game.keyWidget, *game.home));
    }
}

// --- Grabs ---

TEST(GrabGrab, AMouseGrabCarriesTheHotSpotUnderThePointerWithTheCursorHidden) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseClick(kGrabHomeAt);
    ASSERT_TRUE(game.keyWidget->IsGrabbed());
    EXPECT_FALSE(game.keyWidget->IsDragged());
    EXPECT_EQ(zk::CItemV2Instance::GetGrabbedInstance(), game.key);
    EXPECT_FALSE(GrabCursorLayerShown());
    EXPECT_EQ(game.keyWidget->GetRenderLayer(), zk::CItemV2Widget::kRaisedLayer);
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"), GrabLines{"picked widget"});
    const zk::vec2 hotspot = game.keyWidget->GetCurrentHotspot();
    for (const zk::vec2& at : {kGrabEmptyAt, kGrabEmptyFarAt}) {
        game.MouseMove(at);
        const zk::vec2 pointer = game.Screen(at);
        EXPECT_TRUE(GrabSamePoint(game.keyWidget->GetPositionAbsolute(),
                                  zk::vec2{pointer.x - hotspot.x, pointer.y - hotspot.y}));
    }
    // The HUD shows no name for a mouse grab.
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->IsCursorContextTextShown());
}

TEST(GrabGrab, ATouchGrabLeavesTheItemInPlaceLitAndNamedAndAlwaysEnds) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    const zk::vec2 before = game.keyWidget->GetPositionAbsolute();
    game.TouchTap(kGrabHomeAt);
    ASSERT_TRUE(game.keyWidget->IsGrabbed());
    EXPECT_TRUE(GrabSamePoint(game.keyWidget->GetPositionAbsolute(), before));
    std::shared_ptr<zk::CItemV2Appearance> look = game.keyWidget->GetAppearance();
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->HasHighlighter());
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    ASSERT_TRUE(hud);
    // The text belongs to the owner, not to the widget.
    EXPECT_EQ(hud->GetCursorContextOwner(), std::static_pointer_cast<zk::CWidget>(game.home));
    EXPECT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_EQ(hud->GetCursorContextText(), "Key");
    game.TakeJournal();
    // Away from the inventory and not used: a touch grab ends all the same.
    game.TouchTap(kGrabEmptyAt);
    const GrabLines journal = game.TakeJournal();
    EXPECT_FALSE(game.keyWidget->IsGrabbed());
    EXPECT_TRUE(GrabDockedAtOnce(*game.keyWidget, journal, "Home")) << ::testing::PrintToString(journal);
    EXPECT_EQ(GrabGame::Calls(journal, "Home").front(), "used 0 progression 0");
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    EXPECT_FALSE(hud->GetCursorContextOwner());
}

TEST(GrabGrab, EndingOnAZoomSwitcherWithTheLeftButtonOrWithoutButtonKeepsTheGrab) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch, no button" : "mouse, left button");
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        if (touch) {
            game.TouchTap(kGrabHomeAt);
            ASSERT_TRUE(game.keyWidget->IsGrabbed());
            game.TouchTap(kGrabSwitcherAt);
        } else {
            game.MouseClick(kGrabHomeAt);
            ASSERT_TRUE(game.keyWidget->IsGrabbed());
            game.MouseClick(game.GrabAim(kGrabSwitcherAt));
        }
        EXPECT_TRUE(game.keyWidget->IsGrabbed());
        EXPECT_FALSE(game.keyWidget->IsFlying());
        EXPECT_EQ(zk::CItemV2Instance::GetGrabbedInstance(), game.key);
        // Offered to the switcher, which takes nothing here.
        EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"), (GrabLines{"picked widget", "used 0 progression 0"}));
        // The input's grab goes on: the item still answers the pointer.
        if (touch) {
            game.TouchTap(kGrabEmptyAt);
            EXPECT_FALSE(game.keyWidget->IsGrabbed());
            EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"),
                      (GrabLines{"used 0 progression 0", "animation start", "animation end", "dropped widget"}));
        } else {
            game.MouseMove(kGrabEmptyFarAt);
            const zk::vec2 pointer = game.Screen(kGrabEmptyFarAt);
            const zk::vec2 hotspot = game.keyWidget->GetCurrentHotspot();
            EXPECT_TRUE(GrabSamePoint(game.keyWidget->GetPositionAbsolute(),
                                      zk::vec2{pointer.x - hotspot.x, pointer.y - hotspot.y}));
        }
    }
}

TEST(GrabGrab, TheRightButtonPutsTheItemBackWithoutOfferingIt) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseClick(kGrabHomeAt);
    game.MouseMove(game.GrabAim(kGrabDoorAt));
    ASSERT_TRUE(game.keyWidget->IsGrabbed());
    game.MouseClick(game.GrabAim(kGrabDoorAt), 1);
    // Over the door the item would have been a good use.
    EXPECT_TRUE(game.reporter->uses.empty());
    EXPECT_FALSE(game.keyWidget->IsGrabbed());
    EXPECT_TRUE(game.keyWidget->IsFlying());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"),
              (GrabLines{"picked widget", "used 0 progression 0", "animation start", "dropped widget"}));
    EXPECT_TRUE(GrabCursorLayerShown());
    ASSERT_TRUE(game.SettleFlights());
    EXPECT_TRUE(GrabDockedIn(*game.keyWidget, *game.home));
}

TEST(GrabGrab, AMouseGrabEndedAwayFromTheInventoryKeepsTheItemOverItReleasesIt) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    game.MouseClick(kGrabHomeAt);
    game.TakeJournal();
    game.MouseClick(game.GrabAim(kGrabEmptyAt));
    EXPECT_TRUE(game.keyWidget->IsGrabbed());
    EXPECT_FALSE(game.keyWidget->IsFlying());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"), GrabLines{"used 0 progression 0"});
    // Still carried: it follows the pointer.
    const zk::vec2 hotspot = game.keyWidget->GetCurrentHotspot();
    game.MouseMove(kGrabEmptyFarAt);
    const zk::vec2 pointer = game.Screen(kGrabEmptyFarAt);
    EXPECT_TRUE(
        GrabSamePoint(game.keyWidget->GetPositionAbsolute(), zk::vec2{pointer.x - hotspot.x, pointer.y - hotspot.y}));
    // Over its inventory (on the slot, which refuses it) the grab ends.
    game.MouseClick(game.GrabAim(kGrabBagSlotAt));
    EXPECT_FALSE(game.keyWidget->IsGrabbed());
    EXPECT_TRUE(game.keyWidget->IsFlying());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"),
              (GrabLines{"used 0 progression 0", "animation start", "dropped widget"}));
    ASSERT_TRUE(game.SettleFlights());
    EXPECT_TRUE(GrabDockedIn(*game.keyWidget, *game.home));
}

TEST(GrabGrab, AnEngagedDragTurnsTheGrabIntoADragEndedAsADrag) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CPortingManager> porting = zk::GetPortingManager();
    const zk::vec2 drag = porting ? porting->GetDragOffset() : zk::vec2{0.0f, 0.0f};
    zk::SGrabGestureEventInfo record;
    record.InputDevice = 1;
    record.Mode = 0;
    record.Position = game.Screen(kGrabHomeAt);
    game.keyWidget->GrabStart(&record);
    ASSERT_TRUE(game.keyWidget->IsGrabbed());
    const zk::vec2 hotspot = game.keyWidget->GetCurrentHotspot();
    // The drag began on the item.
    record.Reserved3 = 1;
    game.keyWidget->GrabUpdate(&record);
    EXPECT_TRUE(game.keyWidget->IsDragged());
    EXPECT_FALSE(game.keyWidget->IsGrabbed());
    EXPECT_TRUE(GrabSamePoint(record.Offset, zk::vec2{drag.x - hotspot.x, drag.y - hotspot.y}));
    EXPECT_FALSE(GrabCursorLayerShown());
    record.Position = game.Screen(kGrabEmptyFarAt);
    game.keyWidget->GrabUpdate(&record);
    EXPECT_TRUE(GrabSamePoint(game.keyWidget->GetPositionAbsolute(),
                              zk::vec2{record.Position.x + record.Offset.x, record.Position.y + record.Offset.y}));
    record.TargetWidget = game.door;
    game.keyWidget->GrabEnd(&record);
    EXPECT_FALSE(record.KeepGrab);
    EXPECT_FALSE(game.keyWidget->IsDragged());
    EXPECT_EQ(game.reporter->uses, (GrabLines{"Key|" + GrabMapName(game) + "|0"}));
    EXPECT_TRUE(game.keyWidget->IsFlying());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"),
              (GrabLines{"picked widget", "used 1 progression 1", "animation start", "dropped widget"}));
}

TEST(GrabGrab, AnEngagedDragAwayFromTheItemEndsTheGrabWithoutADrag) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    zk::SGrabGestureEventInfo record;
    record.InputDevice = 1;
    record.Mode = 0;
    record.Position = game.Screen(kGrabHomeAt);
    game.keyWidget->GrabStart(&record);
    record.Reserved3 = 1;
    record.Position = game.Screen(kGrabEmptyFarAt);
    game.keyWidget->GrabUpdate(&record);
    EXPECT_FALSE(game.keyWidget->IsGrabbed());
    EXPECT_FALSE(game.keyWidget->IsDragged());
    // Neither held state is left, so the end finds nothing to offer.
    record.TargetWidget = game.door;
    game.keyWidget->GrabEnd(&record);
    EXPECT_TRUE(game.reporter->uses.empty());
    EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"), GrabLines{"picked widget"});
}

TEST(GrabGrab, TouchGrabUpdatesLeaveTheItemInPlaceAndMouseOnesMoveIt) {
    for (const int32_t source : {8, 16, 1}) {
        SCOPED_TRACE(source);
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        zk::SGrabGestureEventInfo record;
        record.InputDevice = source;
        record.Position = game.Screen(kGrabHomeAt);
        const zk::vec2 before = game.keyWidget->GetPositionAbsolute();
        game.keyWidget->GrabStart(&record);
        ASSERT_TRUE(game.keyWidget->IsGrabbed());
        record.Position = game.Screen(kGrabEmptyFarAt);
        game.keyWidget->GrabUpdate(&record);
        const zk::vec2 hotspot = game.keyWidget->GetCurrentHotspot();
        const zk::vec2 carried{record.Position.x - hotspot.x, record.Position.y - hotspot.y};
        EXPECT_TRUE(GrabSamePoint(game.keyWidget->GetPositionAbsolute(), source == 1 ? carried : before));
        game.keyWidget->GrabCancel(&record);
        EXPECT_FALSE(game.keyWidget->IsGrabbed());
    }
}

// --- While dragged ---

TEST(GrabDrag, TheDraggedItemStaysInsideTheScene) {
    const struct {
        const char* name;
        zk::vec2 to;
    } cases[] = {{"beyond the far edges", {1020.0f, 765.0f}}, {"beyond the near edges", {4.0f, 3.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        game.MouseDrag(kGrabHomeAt, c.to, false);
        ASSERT_TRUE(game.keyWidget->IsDragged());
        // The scene's visible area on the screen.
        const zk::vec2 viewNear = game.Screen(zk::vec2{0.0f, 0.0f});
        const zk::vec2 viewFar = game.Screen(zk::vec2{1024.0f, 768.0f});
        const zk::vec2 nearCorner = GrabGame::NearCorner(*game.keyWidget);
        const zk::vec2 farCorner = GrabGame::FarCorner(*game.keyWidget);
        EXPECT_GE(nearCorner.x, viewNear.x - kGrabNear);
        EXPECT_GE(nearCorner.y, viewNear.y - kGrabNear);
        EXPECT_LE(farCorner.x, viewFar.x + kGrabNear);
        EXPECT_LE(farCorner.y, viewFar.y + kGrabNear);
        // Against the edges it was pushed over.
        const bool far = c.to.x > 512.0f;
        EXPECT_NEAR(far ? farCorner.x : nearCorner.x, far ? viewFar.x : viewNear.x, kGrabNear);
        EXPECT_NEAR(far ? farCorner.y : nearCorner.y, far ? viewFar.y : viewNear.y, kGrabNear);
        game.MouseDragRelease(c.to);
        EXPECT_FALSE(game.keyWidget->IsDragged());
    }
}

TEST(GrabDrag, ADragHidesTheCursorRaisesTheItemAndNamesItForTouch) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        GrabGame game;
        ASSERT_TRUE(game.Ready());
        if (touch) {
            game.TouchDrag(kGrabHomeAt, kGrabEmptyAt, false);
        } else {
            game.MouseDrag(kGrabHomeAt, kGrabEmptyAt, false);
        }
        ASSERT_TRUE(game.keyWidget->IsDragged());
        EXPECT_EQ(zk::CItemV2Instance::GetGrabbedInstance(), game.key);
        EXPECT_FALSE(GrabCursorLayerShown());
        EXPECT_EQ(game.keyWidget->GetRenderLayer(), zk::CItemV2Widget::kRaisedLayer);
        std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->IsCursorContextTextShown(), touch);
        if (touch) {
            EXPECT_EQ(hud->GetCursorContextText(), "Key");
            EXPECT_EQ(hud->GetCursorContextOwner(), std::static_pointer_cast<zk::CWidget>(game.keyWidget));
        }
        EXPECT_EQ(GrabGame::Calls(game.TakeJournal(), "Home"), GrabLines{"picked widget"});
        if (touch) {
            game.Low().TouchEnded(1, kGrabEmptyAt, true, 0.1f);
            game.Step(1);
        } else {
            game.MouseDragRelease(kGrabEmptyAt);
        }
        EXPECT_FALSE(zk::CItemV2Instance::GetGrabbedInstance());
        EXPECT_TRUE(GrabCursorLayerShown());
        EXPECT_FALSE(hud->IsCursorContextTextShown());
        EXPECT_FALSE(hud->GetCursorContextOwner());
    }
}

// --- The drag highlight ---

TEST(GrabHighlight, OverASpecialTargetTheLookLightsUpFadesOverBackgroundAndEndsAtRelease) {
    const struct {
        const char* name;
        zk::vec2 at;
    } cases[] = {{"active element", kGrabDoorAt}, {"item box", kGrabBoxAt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrabOptions options;
        options.settings = true;
        GrabGame game(options);
        ASSERT_TRUE(game.Ready());
        game.MouseDrag(kGrabHomeAt, game.DragAim(c.at), false);
        std::shared_ptr<zk::CItemV2Appearance> look = game.keyWidget->GetAppearance();
        ASSERT_TRUE(look);
        EXPECT_TRUE(look->HasHighlighter());
        // Held there until the light has grown whole.
        game.Step(20);
        ASSERT_TRUE(look->HasHighlighter());
        // Over plain background the light runs out over its remaining time.
        game.MouseMove(game.DragAim(kGrabEmptyAt));
        ASSERT_TRUE(look->HasHighlighter());
        EXPECT_GT(look->GetHighlighterRemainingTime(), 0.0f);
        for (int i = 0; i < 100 && look->HasHighlighter(); ++i) game.Step(1);
        EXPECT_FALSE(look->HasHighlighter());
        // Back over the target it lights again; the release ends it at once.
        game.MouseMove(game.DragAim(c.at));
        game.Step(20);
        ASSERT_TRUE(look->HasHighlighter());
        game.MouseDragRelease(game.DragAim(c.at));
        EXPECT_FALSE(look->HasHighlighter());
    }
}

TEST(GrabHighlight, WithoutSettingsOrWithTheSwitchOffTheLookNeverLights) {
    const struct {
        const char* name;
        bool settings;
    } cases[] = {{"no settings", false}, {"switch off", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GrabOptions options;
        options.settings = c.settings;
        options.highlightOverAE = false;
        GrabGame game(options);
        ASSERT_TRUE(game.Ready());
        game.MouseDrag(kGrabHomeAt, game.DragAim(kGrabDoorAt), false);
        ASSERT_TRUE(game.keyWidget->IsDragged());
        std::shared_ptr<zk::CItemV2Appearance> look = game.keyWidget->GetAppearance();
        ASSERT_TRUE(look);
        EXPECT_FALSE(look->HasHighlighter());
        game.MouseMove(game.DragAim(kGrabBoxAt));
        EXPECT_FALSE(look->HasHighlighter());
        game.MouseDragRelease(game.DragAim(kGrabBoxAt));
    }
}

// --- The gesture record ---

TEST(GrabRecord, TouchAndReportValuesFollowTheSourceCode) {
    GrabGame game;
    ASSERT_TRUE(game.Ready());
    const struct {
        int32_t source;
        bool touch;
        int32_t value;
    } cases[] = {{1, false, 0}, {8, true, 2}, {16, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        zk::SDragGestureEventInfo record;
        record.InputDevice = c.source;
        EXPECT_EQ(game.keyWidget->IsTouchGesture(&record), c.touch);
        EXPECT_EQ(game.keyWidget->GetInputReportValue(&record), c.value);
    }
    EXPECT_FALSE(game.keyWidget->IsTouchGesture(nullptr));
    EXPECT_EQ(game.keyWidget->GetInputReportValue(nullptr), 0);
}

}  // namespace

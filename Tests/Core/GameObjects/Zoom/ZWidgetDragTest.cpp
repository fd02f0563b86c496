// Items dragged over the zoom's close button and background in a played
// game, through the real input queue: the classes that count as items, the
// dwell that closes the zoom under an item held still on the button (and
// restarts when the item moves beyond 0.4 cm at the device's DPI), the
// leave before the dwell, grabs that only press the button, an item that
// belongs to the shown zoom, and drops on the background.

#include "Tests/Core/GameObjects/Zoom/ZWidgetWorld.h"

#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomClose.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"

#include <gtest/gtest.h>

namespace zwidgettest {
namespace {

enum class ZDragWay { Touch, Mouse };

struct ZDragCase {
    const char* name;
    zk::vec2 from;
    ZDragWay way;
    bool itemWidget;  // aimed as the item widget is held
    bool accepted;
};

void ZDragOnto(ZWidgetGame& game, const ZDragCase& c, const zk::vec2& target) {
    const zk::vec2 aim = c.itemWidget ? game.RingAim(target) : game.ItemAim(target);
    if (c.way == ZDragWay::Touch)
        game.TouchDrag(c.from, aim, false);
    else
        game.MouseDrag(c.from, aim, false);
}

// Frames of the game's step until the seconds have passed.
void ZDragWait(ZWidgetGame& game, double seconds) { game.Step(static_cast<int>(seconds / kZWidgetFrame + 0.5)); }

}  // namespace

TEST(ZWidgetDrag, DraggedItemsOfEachItemClassArmTheButtonsDwellOtherWidgetsAreIgnored) {
    const ZDragCase cases[] = {
        {"an inventory slot's item", kZWidgetSlotAt, ZDragWay::Touch, false, true},
        {"an item box's item", kZWidgetGemBoxAt, ZDragWay::Touch, false, true},
        {"an item object's static item", kZWidgetVaseAt, ZDragWay::Touch, false, true},
        {"an item widget by touch", kZWidgetRingAt, ZDragWay::Touch, true, true},
        {"an item widget by mouse", kZWidgetRingAt, ZDragWay::Mouse, true, true},
        {"a draggable widget that is no item", kZWidgetHandleAt, ZDragWay::Touch, false, false},
    };
    for (const ZDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        std::shared_ptr<zk::CZoomCloseButton> button = game.Button();
        ZDragOnto(game, c, kZWidgetButtonAt);
        EXPECT_EQ(button->GetItemDrag().IsItemOver(), c.accepted);
        EXPECT_EQ(ZWidgetGame::HasDwellTimer(*button), c.accepted);
        EXPECT_EQ(button->GetShownState(), c.accepted ? "Press" : "Out");
        EXPECT_EQ(ZWidgetGame::FeedbackClones(*button), c.accepted ? 1 : 0);
        // Held still: "Item drag time over ZS to open" (0.5 s here).
        ZDragWait(game, 0.4);
        EXPECT_TRUE(game.IsOpen());
        ZDragWait(game, 0.2);
        EXPECT_EQ(game.IsOpen(), !c.accepted);
        EXPECT_EQ(game.Closes(), c.accepted ? 1 : 0);
        if (c.accepted) EXPECT_EQ(button->GetShownState(), "Out") << "the dwell's end leaves the pressed look";
    }
}

TEST(ZWidgetDrag, AGrabbedItemOnlyPressesTheButtonUntilItLeaves) {
    const ZDragCase cases[] = {
        {"an inventory slot's item grabbed by the mouse", kZWidgetSlotAt, ZDragWay::Mouse, false, true},
        {"an item box's item grabbed by the mouse", kZWidgetGemBoxAt, ZDragWay::Mouse, false, true},
        {"an item object's static item grabbed by the mouse", kZWidgetVaseAt, ZDragWay::Mouse, false, true},
    };
    for (const ZDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        std::shared_ptr<zk::CZoomCloseButton> button = game.Button();
        ZDragOnto(game, c, kZWidgetButtonAt);
        ASSERT_TRUE(game.bar->GetItemInHand());
        EXPECT_EQ(button->GetShownState(), "Press");
        EXPECT_FALSE(button->GetItemDrag().IsItemOver()) << "a grab sets no dwell";
        EXPECT_FALSE(ZWidgetGame::HasDwellTimer(*button));
        ZDragWait(game, 1.0);
        EXPECT_TRUE(game.IsOpen());
        const zk::vec2 away = game.ItemAim(kZWidgetBackgroundFarAt);
        if (c.way == ZDragWay::Touch)
            game.TouchMove(away);
        else
            game.MouseMove(away);
        EXPECT_EQ(button->GetShownState(), "Out");
        EXPECT_TRUE(game.IsOpen());
    }
}

TEST(ZWidgetDwell, WithoutInventoryAnItemWidgetWaitsOneSecond) {
    ZWidgetOptions options;
    options.inventory = false;
    ZWidgetGame game(options);
    ASSERT_TRUE(game.ready);
    EXPECT_FLOAT_EQ(zk::GetItemDragOpenDelay(*game.Button()), 1.0f);
    game.TouchDrag(kZWidgetRingAt, game.RingAim(kZWidgetButtonAt), false);
    ASSERT_TRUE(game.Button()->GetItemDrag().IsItemOver());
    ZDragWait(game, 0.9);
    EXPECT_TRUE(game.IsOpen());
    ZDragWait(game, 0.2);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 1);
}

TEST(ZWidgetDwell, AMoveBeyondFourMillimetresAtTheDevicesDpiRestartsTheDwellASmallerOneDoesNot) {
    // 0.4 cm: 15.1 pixels at 96 DPI, 31.5 at 200 DPI.
    const struct {
        float dpi;
        float move;
        bool restarts;
    } cases[] = {
        {96.0f, 14.0f, false},
        {96.0f, 17.0f, true},
        {200.0f, 17.0f, false},
        {200.0f, 33.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dpi << " DPI, a move of " << c.move << " pixels");
        ZWidgetOptions options;
        options.dpi = c.dpi;
        ZWidgetGame game(options);
        ASSERT_TRUE(game.ready);
        EXPECT_FLOAT_EQ(zk::CZoomItemDrag::GetMoveThreshold(), c.dpi / 2.54f * 0.4f);
        const zk::vec2 aim = game.ItemAim(kZWidgetButtonAt);
        game.TouchDrag(kZWidgetSlotAt, aim, false);
        ASSERT_TRUE(game.Button()->GetItemDrag().IsItemOver());
        ZDragWait(game, 0.3);
        // Back and forth along the button by the move: each step is that far
        // from the position the button last took.
        game.TouchMove(zk::vec2{aim.x + c.move, aim.y});
        ZDragWait(game, 0.3);
        EXPECT_EQ(game.IsOpen(), c.restarts) << "0.6 s after the entry";
        ZDragWait(game, 0.3);
        EXPECT_FALSE(game.IsOpen()) << "0.5 s after the move at the latest";
        EXPECT_EQ(game.Closes(), 1);
    }
}

TEST(ZWidgetDwell, LeavingTheButtonBeforeTheDwellRemovesItsTimerAndPressedLook) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CZoomCloseButton> button = game.Button();
    game.TouchDrag(kZWidgetSlotAt, game.ItemAim(kZWidgetButtonAt), false);
    ASSERT_TRUE(ZWidgetGame::HasDwellTimer(*button));
    ASSERT_EQ(ZWidgetGame::FeedbackClones(*button), 1);
    ZDragWait(game, 0.2);
    game.TouchMove(game.ItemAim(kZWidgetBackgroundFarAt));
    game.Step(1);
    EXPECT_FALSE(button->GetItemDrag().IsItemOver());
    EXPECT_FALSE(ZWidgetGame::HasDwellTimer(*button));
    EXPECT_EQ(button->GetShownState(), "Out");
    EXPECT_EQ(ZWidgetGame::FeedbackClones(*button), 0) << "the feedback goes with the item";
    ZDragWait(game, 1.0);
    EXPECT_TRUE(game.IsOpen());
    // Released over the background while it is dragged: the zoom stays.
    game.TouchUp(game.ItemAim(kZWidgetBackgroundFarAt));
    game.Step(2);
    EXPECT_TRUE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 0);
    EXPECT_FALSE(game.bar->GetItemInHand());
}

TEST(ZWidgetDwell, AStaticItemOfTheShownZoomNeverArmsTheButton) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CZoomCloseButton> button = game.Button();
    std::shared_ptr<zk::CWidget> statueObject = game.Find<zk::CWidget>("StatueObject");
    ASSERT_TRUE(statueObject);
    const zk::vec2 from = statueObject->LocalToGlobal(statueObject->GetPivot(), true);
    game.TouchDrag(from, game.ItemAim(kZWidgetButtonAt), false);
    ASSERT_EQ(game.bar->GetItemInHand(), game.statue);
    EXPECT_TRUE(zk::IsItemOfShownZoom(button, game.statue));
    EXPECT_FALSE(button->GetItemDrag().IsItemOver());
    EXPECT_FALSE(ZWidgetGame::HasDwellTimer(*button));
    EXPECT_EQ(button->GetShownState(), "Out");
    ZDragWait(game, 1.5);
    EXPECT_TRUE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 0);
}

TEST(ZWidgetDrop, AnItemWidgetDroppedBesideTheZoomKeepsItOpenOnTheButtonItCloses) {
    for (bool onButton : {false, true}) {
        SCOPED_TRACE(onButton ? "on the close button" : "on the background");
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        const zk::vec2 aim = game.RingAim(onButton ? kZWidgetButtonAt : kZWidgetBackgroundAt);
        game.TouchDrag(kZWidgetRingAt, aim, false);
        std::shared_ptr<zk::CZoomBackground> background = game.Background();
        if (!onButton) EXPECT_TRUE(background->GetItemDrag().IsItemOver());
        game.TouchUp(aim);
        game.Step(2);
        EXPECT_EQ(game.IsOpen(), !onButton);
        EXPECT_EQ(game.Closes(), onButton ? 1 : 0) << "one close, though the drop is first simulated";
        EXPECT_FALSE(background->GetItemDrag().IsItemOver());
    }
}

}  // namespace zwidgettest

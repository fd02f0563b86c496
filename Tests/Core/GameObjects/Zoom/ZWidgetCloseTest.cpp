// What the zoom's widgets share and answer, in a played game: whether an
// item belongs to the shown zoom, the dwell time, the registered methods
// the item system calls, an item used on the background by item-cursor
// state, item widgets used on the widgets, and the inventory's drop on the
// close button of an item of that zoom (back without its flight).

#include "Tests/Core/GameObjects/Zoom/ZWidgetWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/ItemFlight.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomClose.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"

#include <gtest/gtest.h>

namespace zwidgettest {
namespace {

size_t ZCloseFlights(const ZWidgetGame& game) {
    std::vector<std::shared_ptr<zk::CItemFlight>> flights;
    if (zk::CHierarchyObject* root = zk::CHierarchyObject::From(game.Current()->GetRoot()))
        root->CollectDescendants(flights);
    return flights.size();
}

// Runs the simulated firing the hints ask for while it lives.
struct ZCloseFakeFire {
    ZCloseFakeFire() { zk::CActionLogic::SetFakeFireMode(true); }
    ~ZCloseFakeFire() { zk::CActionLogic::SetFakeFireMode(false); }
};

}  // namespace

TEST(ZWidgetShownZoom, AStaticItemWhoseObjectLiesInTheShownZoomBelongsToIt) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CWidget> button = game.Button();
    std::shared_ptr<zk::CWidget> background = game.Background();
    const struct {
        const char* name;
        std::shared_ptr<zk::CWidget> widget;
        std::shared_ptr<zk::CItem> item;
        bool answer;
    } cases[] = {
        {"a static item of the drawer, asked by the button", button, game.statue, true},
        {"the same asked by the background", background, game.statue, true},
        {"asked by a widget outside any zoom scene", game.Loose(), game.statue, false},
        {"a static item lying elsewhere", button, game.vase, false},
        {"a collectable item of the bar", button, game.key, false},
        {"no item", button, nullptr, false},
        {"no widget", nullptr, game.statue, false},
    };
    for (const auto& c : cases) EXPECT_EQ(zk::IsItemOfShownZoom(c.widget, c.item), c.answer) << c.name;

    // Made collectable, it no longer belongs to the zoom.
    game.statue->m_Collectable = true;
    EXPECT_FALSE(zk::IsItemOfShownZoom(button, game.statue));
    game.statue->m_Collectable = false;
    ASSERT_TRUE(zk::IsItemOfShownZoom(button, game.statue));
    // Once the zoom is closed no content is current.
    game.MouseClick(kZWidgetButtonAt);
    ASSERT_FALSE(game.IsOpen());
    EXPECT_FALSE(zk::IsItemOfShownZoom(button, game.statue));
}

TEST(ZWidgetShownZoom, WithoutInventoryNoItemCanBeRead) {
    ZWidgetOptions options;
    options.inventory = false;
    ZWidgetGame game(options);
    ASSERT_TRUE(game.ready);
    EXPECT_FALSE(zk::FindWidgetInventory(*game.Button()));
    EXPECT_FALSE(zk::IsItemOfShownZoom(game.Button(), game.statue));
}

TEST(ZWidgetShownZoom, TheDwellTimeIsTheInventorysOrOneSecond) {
    for (bool inventory : {true, false}) {
        ZWidgetOptions options;
        options.inventory = inventory;
        options.dwell = 0.25f;
        ZWidgetGame game(options);
        ASSERT_TRUE(game.ready);
        EXPECT_FLOAT_EQ(zk::GetItemDragOpenDelay(*game.Button()), inventory ? 0.25f : 1.0f);
    }
}

TEST(ZWidgetRegistration, TheItemSystemFindsUseOnObjectWithTheItemAndTheDwellCallback) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    for (const std::shared_ptr<zk::CWidget>& widget :
         {std::shared_ptr<zk::CWidget>(game.Background()), std::shared_ptr<zk::CWidget>(game.Button())}) {
        SCOPED_TRACE(widget->GetClassName());
        std::shared_ptr<zk::CFunctionDef> use = widget->FindFunction("UseOnObject");
        ASSERT_TRUE(use);
        EXPECT_TRUE(use->IsInitialized()) << "the item's type resolves";
        EXPECT_EQ(use->GetArgumentCount(), 1u);
    }
    std::shared_ptr<zk::CFunctionDef> dwell = game.Button()->FindFunction("DraggedOverEvent");
    ASSERT_TRUE(dwell);
    EXPECT_EQ(dwell->GetArgumentCount(), 0u);
    EXPECT_FALSE(game.Background()->FindFunction("DraggedOverEvent"));
}

TEST(ZWidgetUse, AnItemUsedOnTheBackgroundClosesUnlessItIsDraggedOrHeldAtAnAnchor) {
    const struct {
        const char* name;
        int state;
        bool closes;
    } cases[] = {
        {"dragged by the mouse", zk::CInventory::kCursorMouseDrag, false},
        {"grabbed by the mouse", zk::CInventory::kCursorMouseGrab, true},
        {"dragged otherwise", zk::CInventory::kCursorOtherDrag, false},
        {"held at an anchor", zk::CInventory::kCursorAnchored, false},
        {"taken by the pad from a slot", zk::CInventory::kCursorGamepadSlot, true},
        {"no gesture", zk::CInventory::kCursorNone, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        game.bar->SetItemCursorState(c.state);
        game.Background()->UseOnObject(game.key);
        game.Step(1);
        EXPECT_EQ(game.IsOpen(), !c.closes);
        // The close button closes whatever the state.
        if (!game.IsOpen()) ASSERT_TRUE(game.OpenDrawer());
        game.Button()->UseOnObject(game.key);
        game.Step(1);
        EXPECT_FALSE(game.IsOpen());
    }
    ZWidgetOptions options;
    options.inventory = false;
    ZWidgetGame game(options);
    ASSERT_TRUE(game.ready);
    game.Background()->UseOnObject(nullptr);
    game.Step(1);
    EXPECT_FALSE(game.IsOpen()) << "without inventory an item used on the background closes";
}

TEST(ZWidgetUse, AnItemWidgetUsedOnTheWidgetsClosesUnlessItIsDraggedOrTheUseIsSimulated) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    ASSERT_FALSE(game.ring->IsDragged());
    {
        ZCloseFakeFire simulated;
        EXPECT_FALSE(game.Background()->UseItem(game.ring));
        EXPECT_FALSE(game.Button()->UseItem(game.ring));
        game.Button()->UseOnObject(game.key);
        game.Background()->UseOnObject(game.key);
    }
    game.Step(1);
    EXPECT_TRUE(game.IsOpen()) << "a simulated use changes nothing";
    EXPECT_FALSE(game.Background()->UseItem(game.ring)) << "the answer is no use in every case";
    game.Step(1);
    EXPECT_FALSE(game.IsOpen());
    ASSERT_TRUE(game.OpenDrawer());
    EXPECT_FALSE(game.Button()->UseItem(game.ring));
    game.Step(1);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.Closes(), 2);

    // While it is dragged the background keeps the zoom open.
    ASSERT_TRUE(game.OpenDrawer());
    game.TouchDrag(kZWidgetRingAt, game.RingAim(kZWidgetBackgroundAt), false);
    ASSERT_TRUE(game.ring->IsDragged());
    EXPECT_FALSE(game.Background()->UseItem(game.ring));
    game.Step(1);
    EXPECT_TRUE(game.IsOpen());
}

TEST(ZWidgetDropBack, AnItemOfTheZoomDroppedOnItsCloseButtonGoesBackWithoutItsFlight) {
    const struct {
        const char* name;
        bool statue;  // the drawer's static item, else one lying outside
        bool onButton;
        bool closes;
        bool flies;
    } cases[] = {
        {"the drawer's item on the close button", true, true, true, false},
        {"another static item on the close button", false, true, true, true},
        {"the drawer's item beside the zoom", true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        std::shared_ptr<zk::CWidget> object = game.Find<zk::CWidget>(c.statue ? "StatueObject" : "VaseObject");
        ASSERT_TRUE(object);
        const zk::vec2 from = object->LocalToGlobal(object->GetPivot(), true);
        const zk::vec2 aim = game.ItemAim(c.onButton ? kZWidgetButtonAt : kZWidgetBackgroundAt);
        ASSERT_EQ(ZCloseFlights(game), 0u);
        game.TouchDrag(from, aim, false);
        ASSERT_EQ(game.bar->GetItemInHand(), c.statue ? game.statue : game.vase);
        game.TouchUp(aim);
        EXPECT_FALSE(game.bar->GetItemInHand());
        EXPECT_EQ(game.IsOpen(), !c.closes);
        EXPECT_EQ(ZCloseFlights(game) > 0, c.flies);
    }
}

}  // namespace zwidgettest

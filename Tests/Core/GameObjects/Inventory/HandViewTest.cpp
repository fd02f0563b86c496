// How the item in hand is shown, on a played map written to a real file and
// loaded by the game, with the pointer through the real input queue: while
// an item is held the inventory's filter layer decides which widgets take
// clicks (over a lower layer, under a higher one) until it is cleared; the
// drag item panel is made once beside the grabbed-item icon, takes no input
// and is hidden until a picture is shown; hiding the dragged item hides the
// panel and drops the item cursor request; where the item in hand stands by
// cursor state, the anchored highlight of a gamepad take, the picture kept
// on screen and the small icon's flight to the pointer; the
// grabbed-item icon is hidden after load, is the project's icon and follows
// its object.

#include "Tests/Support/Core/PointerInputSource.h"
#include "Tests/Support/Game/InventoryBar.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Inventory/GrabbedItemIcon.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/InventorySlot.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/WidgetHighlighter.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using HandViewHeard = std::vector<std::string>;

constexpr double kHandViewFrame = 0.05;
constexpr int kHandViewCursorKind = 12;

void LayOutHandView(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    AddInventoryBar(map, "Inventory", scene);
    auto key = map.Add<zk::CItem>("Key", scene);
    key->m_HotspotOffset = zk::vec2{5.0f, 7.0f};
    key->m_DropAndSelectOffset = zk::vec2{2.0f, 3.0f};
    key->Hide();
    auto statue = map.Add<zk::CItem>("Statue", scene);
    statue->m_Collectable = false;
    statue->SetPosition({600, 200});
    auto plate = map.Add<zk::CPanel>("Plate", scene);
    plate->SetPosition({300, 300});
    plate->SetWidth(100.0f);
    plate->SetHeight(100.0f);
    auto iconParent = map.Add<zk::CPanel>("IconParent", scene);
    auto icon = map.Add<zk::CGrabbedItemIcon>("GrabIcon", iconParent);
    icon->SetPosition({10, 10});
    icon->SetWidth(20.0f);
    icon->SetHeight(20.0f);
    auto marker = map.Add<zk::CPanel>("Marker", scene);
    marker->SetPosition({700, 500});
    map.Save(layout.folder, "level1.morlmap");
}

class HandViewGame : public MapGame {
public:
    HandViewGame() : MapGame(LayOutHandView) {
        source = std::make_shared<ZarnelTest::PointerInputSource>(
            zk::vec2{1024, 768}, zk::CapabilityMouse | zk::CapabilityKeyboard | zk::CapabilityTouch);
        world.input->SetLowLevelInputSource(source);
        entered = static_cast<bool>(Enter("Level1"));
    }
    ~HandViewGame() {
        Close();
        if (world.input) world.input->SetLowLevelInputSource(nullptr);
    }
    std::shared_ptr<zk::CInventory> Bar() const { return In<zk::CInventory>("Inventory"); }
    zk::IActiveWidgetsFilter* Filter() const { return world.input->GetWidgetsInputManager()->GetActiveWidgetsFilter(); }
    void MoveTo(const zk::vec2& at) {
        source->cursor = at;
        world.input->GetLowLevelInput()->MouseMove(at, 0);
        Frames(1, kHandViewFrame);
    }
    void Click(const zk::vec2& at) {
        MoveTo(at);
        world.input->GetLowLevelInput()->MouseDown(at, 0, 0);
        world.input->GetLowLevelInput()->MouseUp(at, 0, 0);
        Frames(1, kHandViewFrame);
    }
    // The key collected into the bar's first slot and taken from it.
    std::shared_ptr<zk::CItem> TakeKey(int cursorState) {
        std::shared_ptr<zk::CItem> key = In<zk::CItem>("Key");
        EXPECT_TRUE(key && Bar()->AddItem(key));
        Bar()->TakeItemFromBar(key, cursorState);
        EXPECT_EQ(Bar()->GetItemInHand(), key);
        return key;
    }

    std::shared_ptr<ZarnelTest::PointerInputSource> source;
    bool entered = false;
};

TEST(HandViewInput, WhileAnItemIsHeldItsFilterLayerDecidesWhichWidgetsTakeClicks) {
    // A lower layer blocks every widget (as a punishment does), a higher one
    // may come on top (as a dialog does).
    const struct {
        const char* name;
        bool lowerLayer;
        bool itemFilter;
        bool higherLayer;
        bool delivered;
        const char* activeFilter;
    } rows[] = {
        {"no filter at all", false, false, false, true, "NO FILTER"},
        {"the lower layer alone", true, false, false, false, "HO_PUNISH"},
        {"the item filter over the lower layer", true, true, false, true, "INV_ITEM"},
        {"the item filter alone", false, true, false, true, "INV_ITEM"},
        {"a higher layer over the item filter", true, true, true, false, "DIALOG"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HandViewGame game;
        ASSERT_TRUE(game.entered);
        auto bar = game.Bar();
        auto plate = game.In<zk::CPanel>("Plate");
        ASSERT_TRUE(bar && plate);
        game.TakeKey(zk::CInventory::kCursorMouseDrag);
        zk::IActiveWidgetsFilter* filter = game.Filter();
        // The take narrowed the input itself; each row sets the layers it
        // names from a clear filter.
        EXPECT_EQ(filter->GetActiveFilterName(), "INV_ITEM");
        bar->ClearItemInputFilter();
        if (row.lowerLayer) filter->AddBlockedClass("CWidget", zk::FilterHoPunish);
        if (row.itemFilter) bar->SetItemInputFilter();
        if (row.higherLayer) filter->AddBlockedClass("CWidget", zk::FilterDialog);
        EXPECT_EQ(filter->GetActiveFilterName(), row.activeFilter);
        TriggerLog heard;
        heard.Listen(plate, {"OnMouseClick"});
        game.Click(plate->LocalToGlobal({50, 50}, true));
        EXPECT_EQ(heard.Heard().size(), row.delivered ? 1u : 0u);

        // Cleared, the layers below decide again.
        if (row.higherLayer) filter->ClearFilter(zk::FilterDialog);
        bar->ClearItemInputFilter();
        EXPECT_EQ(filter->GetActiveFilterName(), row.lowerLayer ? "HO_PUNISH" : "NO FILTER");
        game.Click(plate->LocalToGlobal({50, 50}, true));
        EXPECT_EQ(heard.Heard().size(), (row.delivered ? 1u : 0u) + (row.lowerLayer ? 0u : 1u));
    }
}

TEST(HandViewInput, SettingTheFilterAgainKeepsOneLayerAndClearingIsIdempotent) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    game.TakeKey(zk::CInventory::kCursorMouseDrag);
    zk::IActiveWidgetsFilter* filter = game.Filter();
    filter->AddBlockedClass("CWidget", zk::FilterHoPunish);
    bar->SetItemInputFilter();
    bar->SetItemInputFilter();
    EXPECT_EQ(filter->GetActiveFilterName(), "INV_ITEM");
    bar->ClearItemInputFilter();
    EXPECT_EQ(filter->GetActiveFilterName(), "HO_PUNISH") << "a second set left nothing behind";
    bar->ClearItemInputFilter();
    EXPECT_EQ(filter->GetActiveFilterName(), "HO_PUNISH");
    EXPECT_EQ(zk::CInventory::ItemInputClasses().size(), 16u);
    EXPECT_EQ(zk::CInventory::ItemInputClasses().front(), "CWidget");
    EXPECT_EQ(zk::CInventory::ItemInputClasses().back(), "CZoomCloseButton");
}

TEST(HandViewPanel, IsMadeOnceBesideTheGrabbedItemIconWithoutInputAndHidden) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    auto icon = game.In<zk::CGrabbedItemIcon>("GrabIcon");
    ASSERT_TRUE(bar && icon);
    EXPECT_FALSE(bar->GetDragItemPanel()) << "none before it is needed";
    bar->EnsureDragItemPanel();
    std::shared_ptr<zk::CPanel> panel = bar->GetDragItemPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetName(), "drag_item_panel");
    EXPECT_EQ(panel->GetParent(), game.In<zk::CPanel>("IconParent")->GetObjectSelf());
    EXPECT_TRUE(panel->IsNoInput());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(panel->GetAlphaMode(), 1u);
    EXPECT_EQ(panel->GetRenderLayer(), 12);
    bar->EnsureDragItemPanel();
    EXPECT_EQ(bar->GetDragItemPanel(), panel) << "made once";
}

TEST(HandViewPanel, HidingTheDraggedItemHidesThePanelAndDropsTheItemCursor) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    ASSERT_TRUE(bar && cursor);
    bar->m_ItemCursorsEnabled = true;
    game.MoveTo({400, 500});
    game.TakeKey(zk::CInventory::kCursorMouseGrab);
    bar->ShowItemInHand();
    EXPECT_EQ(cursor->GetCursor(kHandViewCursorKind).Name, "Static Item") << "a collectable item in hand";
    std::shared_ptr<zk::CPanel> panel = bar->GetDragItemPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->FindChild("item_icon")) << "the small icon";
    EXPECT_EQ(panel->GetPositionAbsolute(), (zk::vec2{400, 500}));

    bar->SetDraggedItemVisible(false);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(cursor->GetCursor(kHandViewCursorKind).Name.empty());

    // The static item takes the other cursor type.
    bar->DropItemInHand(true, true);
    bar->ShowItemInHand();
    EXPECT_TRUE(cursor->GetCursor(kHandViewCursorKind).Name.empty()) << "nothing in hand";
    EXPECT_FALSE(panel->FindChild("item_icon")) << "the icon goes with the item";
    auto statue = game.In<zk::CItem>("Statue");
    ASSERT_TRUE(bar->GrabItemToHand(statue));
    bar->ShowItemInHand();
    EXPECT_EQ(cursor->GetCursor(kHandViewCursorKind).Name, "Inv Item");
    bar->SetItemCursorState(zk::CInventory::kCursorMouseDrag);
    bar->ShowItemInHand();
    EXPECT_TRUE(cursor->GetCursor(kHandViewCursorKind).Name.empty()) << "a drag shows the item alone";
}

TEST(HandViewPlace, WhereTheItemInHandStandsByCursorState) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    const zk::vec2 pointer{420, 380};
    game.MoveTo(pointer);
    EXPECT_EQ(bar->ItemCursorPosition(), (zk::vec2{0, 0})) << "state 5: nothing drawn";
    EXPECT_EQ(bar->GetPausePosition(), (zk::vec2{512, 384}));
    EXPECT_EQ(bar->GetPanelStartPosition(), (zk::vec2{512, 384}));
    bar->m_PausePosition = game.In<zk::CPanel>("Marker");
    bar->m_PanelStartPosition = game.In<zk::CPanel>("Plate");
    EXPECT_EQ(bar->GetPausePosition(), game.In<zk::CPanel>("Marker")->GetPositionAbsolute());
    EXPECT_EQ(bar->GetPanelStartPosition(), game.In<zk::CPanel>("Plate")->GetPositionAbsolute());

    std::shared_ptr<zk::CItem> key = game.TakeKey(zk::CInventory::kCursorMouseDrag);
    EXPECT_EQ(bar->ItemCursorPosition(), (zk::vec2{pointer.x - 5, pointer.y - 7})) << "less the hotspot";
    bar->SetItemCursorState(zk::CInventory::kCursorMouseGrab);
    EXPECT_EQ(bar->ItemCursorPosition(), (zk::vec2{pointer.x - 5, pointer.y - 7})) << "item cursors off";
    // The take showed the item in hand, which made the drag item panel.
    std::shared_ptr<zk::CPanel> panel = bar->GetDragItemPanel();
    ASSERT_TRUE(panel) << "made by the take";
    bar->SetItemCursorState(zk::CInventory::kCursorOtherDrag);
    EXPECT_EQ(bar->ItemCursorPosition(), panel->GetPositionAbsolute()) << "where the panel stands";
    bar->ShowItemInHand();
    ASSERT_EQ(bar->GetDragItemPanel(), panel) << "made once";
    EXPECT_TRUE(panel->IsVisible());
    const zk::vec2 half{panel->GetWidth() / 2.0f, panel->GetHeight() / 2.0f};
    EXPECT_EQ(panel->GetPivot(), (zk::vec2{half.x + 5, half.y + 7})) << "on the hotspot";
    EXPECT_EQ(bar->ItemCursorPosition(), panel->GetPositionAbsolute());
    EXPECT_EQ(bar->ItemCursorPosition(), pointer);
    bar->SetItemCursorState(6);
    EXPECT_EQ(bar->ItemCursorPosition(), (zk::vec2{0, 0})) << "beyond the table";

    // A gamepad take from the slot: anchored there, highlighted.
    bar->SetItemCursorState(zk::CInventory::kCursorGamepadSlot);
    bar->ShowItemInHand();
    std::shared_ptr<zk::CInventorySlot> slot = key->GetOwnerSlot();
    ASSERT_TRUE(slot);
    EXPECT_EQ(bar->ItemCursorPosition(), slot->GetPositionAbsolute());
    EXPECT_EQ(panel->GetPivot(), (zk::vec2{half.x + 2, half.y + 3})) << "on the drop and select offset";
    EXPECT_TRUE(panel->HasHighlighter());

    bar->SetDraggedItemVisible(false);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->HasHighlighter());
    EXPECT_EQ(bar->ItemCursorPosition(), (zk::vec2{0, 0})) << "the anchor is forgotten";
    bar->SetItemCursorState(zk::CInventory::kCursorAnchored);
    bar->SetDraggedItemVisible(true);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(panel->HasHighlighter());
    EXPECT_EQ(bar->ItemCursorPosition(), panel->GetPositionAbsolute()) << "anchored again";
}

TEST(HandViewIcon, IsHiddenAfterLoadIsTheProjectsIconAndFollowsItsObject) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto icon = game.In<zk::CGrabbedItemIcon>("GrabIcon");
    auto marker = game.In<zk::CPanel>("Marker");
    ASSERT_TRUE(icon && marker);
    EXPECT_FALSE(icon->IsVisible());
    EXPECT_TRUE(icon->IsNoInput());
    EXPECT_EQ(zk::CGrabbedItemIcon::GetInstance(), icon);
    const zk::vec2 start = icon->GetPositionAbsolute();
    game.Frames(1, kHandViewFrame);
    EXPECT_EQ(icon->GetPositionAbsolute(), start) << "nothing to follow";

    icon->SetFollowedObject(marker);
    game.Frames(1, kHandViewFrame);
    EXPECT_NE(marker->GetPositionAbsolute(), start);
    EXPECT_EQ(icon->GetPositionAbsolute(), marker->GetPositionAbsolute());
    marker->SetPosition({720, 520});
    game.Frames(1, kHandViewFrame);
    const zk::vec2 last = marker->GetPositionAbsolute();
    EXPECT_EQ(icon->GetPositionAbsolute(), last);

    // Its object gone, the icon stays where it was.
    game.Current()->DestroyObject(marker->GetObjectSelf());
    marker.reset();
    game.Frames(1, kHandViewFrame);
    EXPECT_FALSE(icon->GetFollowedObject());
    EXPECT_EQ(icon->GetPositionAbsolute(), last);
}

TEST(HandViewIcon, TheIconsEventEntriesAreDeclared) {
    zk::ClassTypeInfoPtr type = zk::CGrabbedItemIcon::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    for (const char* event : {"OnShowIcon", "OnHideIcon"}) {
        auto field = type->FindField(std::string("Events.") + event);
        ASSERT_TRUE(field) << event;
        EXPECT_EQ(field->GetCategory(), "Events") << event;
    }
}

}  // namespace
}  // namespace projecttest

namespace projecttest {
namespace {

TEST(HandViewPlace, KeepingTheDraggedItemOnScreenMovesItsPictureWhollyIntoTheScreen) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    const zk::vec2 screen = zk::CBaseScene2D::GetScreenSize();
    ASSERT_GT(screen.x, 200.0f);
    game.TakeKey(zk::CInventory::kCursorMouseDrag);
    const zk::vec2 points[] = {{screen.x - 2, screen.y - 2}, {2, 2}, {screen.x / 2, screen.y / 2}};
    for (const zk::vec2& at : points) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        game.MoveTo(at);
        bar->ShowItemInHand();
        std::shared_ptr<zk::CPanel> panel = bar->GetDragItemPanel();
        ASSERT_TRUE(panel);
        const zk::vec2 before = panel->GetPositionAbsolute();
        bar->KeepDraggedItemOnScreen();
        const zk::vec2 a = panel->LocalToGlobal({0, 0}, true);
        const zk::vec2 b = panel->LocalToGlobal({panel->GetWidth(), panel->GetHeight()}, true);
        EXPECT_GE(a.x, -0.01f);
        EXPECT_GE(a.y, -0.01f);
        EXPECT_LE(b.x, screen.x + 0.01f);
        EXPECT_LE(b.y, screen.y + 0.01f);
        EXPECT_EQ(panel->GetPositionAbsolute() == before, at.x == screen.x / 2) << "moved only when it stuck out";
    }
}

TEST(HandViewIcon, WithItemCursorsTheIconFliesFromItsSlotToThePointerOverTheGrabTime) {
    HandViewGame game;
    ASSERT_TRUE(game.entered);
    auto bar = game.Bar();
    bar->m_ItemCursorsEnabled = true;
    bar->m_ItemCursorsGrabTime = 0.2f;
    bar->m_ItemCursorsIconSize = {40, 40};
    bar->m_ItemCursorsIconOffset = {4, 6};
    const zk::vec2 pointer{500, 400};
    game.MoveTo(pointer);
    std::shared_ptr<zk::CItem> key = game.TakeKey(zk::CInventory::kCursorMouseGrab);
    bar->ShowItemInHand();
    std::shared_ptr<zk::CPanel> panel = bar->GetDragItemPanel();
    ASSERT_TRUE(panel);
    auto icon = std::dynamic_pointer_cast<zk::CPanel>(zk::CWidget::Cast(panel->FindChild("item_icon")));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->IsFlying());
    // Fitted by its larger side into the icon box.
    const float larger = std::max(icon->GetWidth(), icon->GetHeight());
    ASSERT_GT(larger, 0.0f);
    const float scale = 40.0f / larger;
    const zk::vec2 centre{icon->GetWidth() * scale / 2 + 4, icon->GetHeight() * scale / 2 + 6};
    EXPECT_EQ(bar->ItemCursorPosition(), pointer + centre);
    // On its way from the slot after a quarter of the grab time.
    const auto distance = [](const zk::vec2& p, const zk::vec2& q) { return std::hypot(p.x - q.x, p.y - q.y); };
    const zk::vec2 end = pointer + centre;
    game.Frames(1, kHandViewFrame);
    EXPECT_TRUE(icon->IsFlying());
    EXPECT_GT(distance(icon->GetPositionAbsolute(), end), 1.0f);
    EXPECT_LT(distance(icon->GetPositionAbsolute(), end), distance(key->GetOwnerSlot()->GetPositionAbsolute(), end));
    game.Frames(6, kHandViewFrame);
    EXPECT_FALSE(icon->IsFlying());
    const zk::vec2 at = icon->GetPositionAbsolute();
    EXPECT_NEAR(at.x, pointer.x + centre.x, 0.01f);
    EXPECT_NEAR(at.y, pointer.y + centre.y, 0.01f);
    EXPECT_NEAR(icon->GetScale().x, scale, 0.001f);
    EXPECT_NEAR(icon->GetScale().y, scale, 0.001f);
}

}  // namespace
}  // namespace projecttest

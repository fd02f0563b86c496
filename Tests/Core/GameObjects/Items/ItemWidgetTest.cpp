// The item widget played in a real game (WidWorld.h): its declaration, the
// copy of the definition's look it shows and how that copy is fitted (fixed
// aspect ratio, hot spot, refits on size changes), the hit mask of the look,
// hover feedback through the real input queue, cursor service and HUD, the
// gestures and gamepad actions it offers, its flights advanced by the frame
// clock (speeds, the size and point without owner, docking on arrival, a
// vanished flight or item), the fly effect and the push back into the
// scene's visible area.

#include "Tests/Core/GameObjects/Items/MigSlotLayout.h"
#include "Tests/Core/GameObjects/Items/WidWorld.h"

#include "Tests/GameApp/Pad/PadPlayScene.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Items/ItemV2Appearance.h"
#include "Core/Source/GameObjects/Items/ItemV2CurveFlight.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Pickup.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using widtest::WidGame;
using widtest::WidLines;
using zk::vec2;

constexpr float kWidTolerance = 1e-3f;

#define WID_EXPECT_VEC(actual, wantX, wantY)                        \
    do {                                                            \
        const vec2 widValue = (actual);                             \
        EXPECT_NEAR(widValue.x, (wantX), kWidTolerance) << #actual; \
        EXPECT_NEAR(widValue.y, (wantY), kWidTolerance) << #actual; \
    } while (0)

bool WidHasNote(const WidLines& notes, const std::string& note) {
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

std::vector<std::shared_ptr<zk::CHierarchyObject>> WidChildrenNamed(zk::CHierarchyObject& parent,
                                                                    const std::string& name) {
    std::vector<std::shared_ptr<zk::CHierarchyObject>> found;
    for (zk::CHierarchyObject* child : parent.GetChildren())
        if (child && child->GetName() == name)
            found.push_back(zk::rtti_pointer_cast<zk::CHierarchyObject>(child->GetSelf()));
    return found;
}

// The layer-11 request of the real cursor service.
std::string WidOwnerCursor() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetLayerCursor(zk::CItemV2Widget::kCursorLayer) : std::string("(no cursor)");
}

// --- Declaration and binding ---

TEST(WidDeclaration, FieldsInOrderWithoutDescriptions) {
    actiontest::ExpectDeclaredFields({{"CItemV2Widget",
                                       {{"Instance", 0, ""},
                                        {"Appearance", 0, ""},
                                        {"Current Hotspot", 0, ""},
                                        {"Selected Appearance", 0, ""},
                                        {"Appearance Visible", 0, ""},
                                        {"Allow Drag", 0, ""},
                                        {"Allow Grab", 0, ""},
                                        {"Allow Click", 0, ""}}}});
    zk::CItemV2Widget fresh;
    EXPECT_EQ(fresh.GetSelectedAppearance(), 0);
    WID_EXPECT_VEC(fresh.GetCurrentHotspot(), 0.0f, 0.0f);
    EXPECT_TRUE(fresh.IsAppearanceVisible());
    EXPECT_TRUE(fresh.IsDragAllowed());
    EXPECT_TRUE(fresh.IsGrabAllowed());
    EXPECT_TRUE(fresh.IsClickAllowed());
    EXPECT_FALSE(fresh.IsFlying());
    EXPECT_TRUE(zk::CItemV2Widget::GetKeepLookWhileHeld()) << "on at start-up";
}

TEST(WidLooks, BindingShowsAFittedCopyOfTheDefaultLook) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto item = game.Make("KeyDef");
    auto widget = game.Loose(item, vec2{300.0f, 300.0f});
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->GetInstance(), item);
    EXPECT_TRUE(widget->IsPivotInCenter()) << "a fresh widget keeps its pivot in its centre";
    auto look = widget->GetAppearance();
    ASSERT_TRUE(look);
    auto definition = game.In<zk::CItemV2Def>("KeyDef");
    ASSERT_TRUE(definition);
    auto templates = WidChildrenNamed(*definition, "KeyLook");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_NE(zk::rtti_pointer_cast<zk::CHierarchyObject>(look), templates[0]) << "a copy, not the template";
    EXPECT_EQ(look->GetName(), "KeyLook");
    EXPECT_EQ(zk::CHierarchyObject::From(look->GetParent()), widget.get());
    EXPECT_TRUE(look->IsVisible());
    EXPECT_EQ(widget->GetSelectedAppearance(), 0);
    // 80 x 40 in 100 x 100 with the fixed aspect ratio: the smaller ratio.
    WID_EXPECT_VEC(look->GetScale(), 1.25f, 1.25f);
    WID_EXPECT_VEC(look->GetPosition(), 0.0f, 0.0f);
    WID_EXPECT_VEC(widget->GetCurrentHotspot(), 12.5f, 6.25f);
    EXPECT_FALSE(widget->SetInstance(nullptr));
    EXPECT_EQ(widget->GetInstance(), item) << "an empty item changes nothing";
}

TEST(WidLooks, ScaleFollowsTheFixedAspectRatioOrEachAxis) {
    struct Case {
        const char* definition;
        vec2 size;
        vec2 scale;
        vec2 hotspot;
    };
    const Case cases[] = {
        {"KeyDef", {100.0f, 100.0f}, {1.25f, 1.25f}, {12.5f, 6.25f}},
        {"KeyDef", {200.0f, 50.0f}, {1.25f, 1.25f}, {12.5f, 6.25f}},
        {"KeyDef", {40.0f, 400.0f}, {0.5f, 0.5f}, {5.0f, 2.5f}},
        {"GemDef", {60.0f, 60.0f}, {2.0f, 1.0f}, {0.0f, 0.0f}},
        {"GemDef", {15.0f, 120.0f}, {0.5f, 2.0f}, {0.0f, 0.0f}},
    };
    WidGame game;
    ASSERT_TRUE(game.Ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.definition) + " " + std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        auto widget = game.Loose(game.Make(c.definition), vec2{400.0f, 300.0f});
        ASSERT_TRUE(widget);
        widget->SetWidth(c.size.x);
        widget->SetHeight(c.size.y);
        auto look = widget->GetAppearance();
        ASSERT_TRUE(look);
        WID_EXPECT_VEC(look->GetScale(), c.scale.x, c.scale.y);
        WID_EXPECT_VEC(widget->GetCurrentHotspot(), c.hotspot.x, c.hotspot.y);
    }
}

TEST(WidLooks, WidthHeightAndActiveAreaChangesRefitTheLook) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("KeyDef"), vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget && widget->GetAppearance());
    widget->SetWidth(240.0f);
    WID_EXPECT_VEC(widget->GetAppearance()->GetScale(), 2.5f, 2.5f);
    WID_EXPECT_VEC(widget->GetCurrentHotspot(), 25.0f, 12.5f);
    widget->SetHeight(20.0f);
    WID_EXPECT_VEC(widget->GetAppearance()->GetScale(), 0.5f, 0.5f);
    WID_EXPECT_VEC(widget->GetCurrentHotspot(), 5.0f, 2.5f);
    // A stale fit is mended by an active area change as well.
    widget->GetAppearance()->SetScale(vec2{1.0f, 1.0f});
    widget->SetActiveAreaOffset(vec2{4.0f, 4.0f});
    WID_EXPECT_VEC(widget->GetAppearance()->GetScale(), 0.5f, 0.5f);
}

TEST(WidLooks, AskingForTheShownKindOnlyRefits) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("KeyDef"), vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget);
    auto look = widget->GetAppearance();
    ASSERT_TRUE(look);
    look->SetScale(vec2{1.0f, 1.0f});
    look->SetPosition(vec2{7.0f, 7.0f});
    EXPECT_TRUE(widget->SelectAppearance(0, false));
    EXPECT_EQ(widget->GetAppearance(), look) << "the same copy";
    WID_EXPECT_VEC(look->GetScale(), 1.25f, 1.25f);
    WID_EXPECT_VEC(look->GetPosition(), 0.0f, 0.0f);
}

TEST(WidLooks, SelectingAKindShowsThatLookOrKeepsTheCurrentOne) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("KeyDef"), vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget && widget->GetAppearance());
    std::weak_ptr<zk::CItemV2Appearance> first = widget->GetAppearance();
    struct Step {
        int kind;
        bool fallBack;
        bool answer;
        int selected;
        const char* look;
        vec2 scale;
    };
    const Step steps[] = {
        {4, false, true, 4, "KeyHeldLook", {2.5f, 2.5f}},
        {2, false, true, 2, "KeySlotLook", {100.0f / 60.0f, 100.0f / 60.0f}},
        {3, false, false, 2, "KeySlotLook", {100.0f / 60.0f, 100.0f / 60.0f}},
        {3, true, true, 3, "KeyLook", {1.25f, 1.25f}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.kind);
        EXPECT_EQ(widget->SelectAppearance(s.kind, s.fallBack), s.answer);
        EXPECT_EQ(widget->GetSelectedAppearance(), s.selected);
        auto look = widget->GetAppearance();
        ASSERT_TRUE(look);
        EXPECT_EQ(look->GetName(), s.look);
        WID_EXPECT_VEC(look->GetScale(), s.scale.x, s.scale.y);
        EXPECT_EQ(WidChildrenNamed(*widget, "KeyLook").size() + WidChildrenNamed(*widget, "KeyHeldLook").size() +
                      WidChildrenNamed(*widget, "KeySlotLook").size(),
                  1u)
            << "one look copy at a time";
    }
    EXPECT_TRUE(first.expired()) << "the first copy was destroyed";
}

TEST(WidLooks, RefreshAfterADefinitionSwapShowsTheOtherDefinitionsLook) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto key = game.Make("KeyDef");
    auto gem = game.Make("GemDef");
    auto keyWidget = game.Loose(key, vec2{200.0f, 200.0f});
    auto gemWidget = game.Loose(gem, vec2{500.0f, 200.0f});
    ASSERT_TRUE(keyWidget && gemWidget);
    ASSERT_TRUE(key->SwapDefinitionWith(gem));
    ASSERT_TRUE(keyWidget->GetAppearance() && gemWidget->GetAppearance());
    EXPECT_EQ(keyWidget->GetAppearance()->GetName(), "GemLook");
    EXPECT_EQ(gemWidget->GetAppearance()->GetName(), "KeyLook");
    // The gem's look has no fixed aspect ratio: 30 x 60 in 100 x 100.
    WID_EXPECT_VEC(keyWidget->GetAppearance()->GetScale(), 100.0f / 30.0f, 100.0f / 60.0f);
    // A refresh keeps the kind it shows.
    ASSERT_TRUE(gemWidget->SelectAppearance(2, false));
    auto before = gemWidget->GetAppearance();
    EXPECT_TRUE(gemWidget->RefreshAppearance());
    EXPECT_EQ(gemWidget->GetSelectedAppearance(), 2);
    ASSERT_TRUE(gemWidget->GetAppearance());
    EXPECT_NE(gemWidget->GetAppearance(), before) << "a new copy";
    EXPECT_EQ(gemWidget->GetAppearance()->GetName(), "KeySlotLook");
}

TEST(WidLooks, WithoutItemNothingIsShownOrStarted) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    zk::CHierarchy* map = game.area->GetHierarchyRaw();
    ASSERT_TRUE(map);
    auto widget = zk::rtti_pointer_cast<zk::CItemV2Widget>(
        zk::CHierarchyObject::From(
            map->CreateObject(zk::CItemV2Widget::GetStaticTypeInfo(), "Bare", game.area->GetObjectSelf()))
            ->GetSelf());
    ASSERT_TRUE(widget);
    EXPECT_FALSE(widget->SelectAppearance(4, true));
    EXPECT_FALSE(widget->RefreshAppearance());
    EXPECT_FALSE(widget->StartFlyEffect());
    EXPECT_FALSE(widget->GetOwner());
    EXPECT_FALSE(widget->UseItem(widget)) << "no owner to use it";
    EXPECT_EQ(widget->GetHintTarget().get(), static_cast<zk::CHierarchyObject2D*>(widget.get()));
    widget->FitAppearance();
    WID_EXPECT_VEC(widget->GetCurrentHotspot(), 0.0f, 0.0f);
}

TEST(WidLooks, VisibilityClearAndRemove) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto item = game.Make("KeyDef");
    auto widget = game.Loose(item, vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget && widget->GetAppearance());
    widget->SetAppearanceVisible(false);
    EXPECT_FALSE(widget->GetAppearance()->IsVisible());
    ASSERT_TRUE(widget->SelectAppearance(4, false));
    EXPECT_FALSE(widget->GetAppearance()->IsVisible()) << "a new look takes the widget's visibility";
    widget->SetAppearanceVisible(true);
    EXPECT_TRUE(widget->GetAppearance()->IsVisible());
    std::weak_ptr<zk::CItemV2Appearance> shown = widget->GetAppearance();
    widget->RemoveAppearance();
    EXPECT_FALSE(widget->GetAppearance());
    EXPECT_EQ(widget->GetSelectedAppearance(), 0);
    EXPECT_TRUE(shown.expired());
    ASSERT_TRUE(widget->SetInstance(item));
    ASSERT_TRUE(widget->GetAppearance());
    widget->ClearInstance();
    EXPECT_FALSE(widget->GetInstance());
    EXPECT_FALSE(widget->GetAppearance());
}

TEST(WidLooks, TheLooksHitMaskDecidesInsideTheWidget) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("KeyDef"), vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget);
    const vec2 left = widget->LocalToGlobal(vec2{20.0f, 50.0f}, true);
    const vec2 right = widget->LocalToGlobal(vec2{80.0f, 50.0f}, true);
    const vec2 outside = widget->LocalToGlobal(vec2{120.0f, 50.0f}, true);
    EXPECT_TRUE(widget->HitTest(left));
    EXPECT_TRUE(widget->HitTest(right)) << "the default look has no mask";
    EXPECT_FALSE(widget->HitTest(outside));
    // The held look (40 x 40 scaled to the widget) has its left half set.
    ASSERT_TRUE(widget->SelectAppearance(4, false));
    EXPECT_TRUE(widget->HitTest(left));
    EXPECT_FALSE(widget->HitTest(right));
    EXPECT_FALSE(widget->HitTest(outside));
}

TEST(WidLooks, HintsPointAtTheCopysOwnTargetElseAtTheWidget) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("KeyDef"), vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget && widget->GetAppearance());
    // The designer's default look is used as it is, without a hint target.
    ASSERT_FALSE(widget->GetAppearance()->GetHintTarget());
    EXPECT_EQ(widget->GetHintTarget().get(), static_cast<zk::CHierarchyObject2D*>(widget.get()));
    // A look of a kind gets its hint target, and the copy carries its own.
    ASSERT_TRUE(widget->SelectAppearance(4, false));
    auto target = widget->GetHintTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->GetName(), "__HINT_TARGET");
    EXPECT_EQ(zk::CHierarchyObject::From(target->GetParent()), widget->GetAppearance().get());
}

TEST(WidLooks, WhileTheKeepLookSwitchIsOffAHeldItemHidesItsLook) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Held(game.Make("KeyDef"), "Owner");
    ASSERT_TRUE(widget);
    widget->SetAllowDrag(true);
    game.Frames(1);
    const vec2 from = WidGame::Centre(widget);
    zk::CItemV2Widget::SetKeepLookWhileHeld(false);
    game.MouseMove(from);
    game.Low().MouseDown(from, 0, 0);
    game.Frames(1, widtest::kWidFrame);
    for (int step = 1; step <= 4; ++step) game.MouseMove(from + vec2{30.0f * step, 10.0f * step});
    ASSERT_TRUE(widget->IsDragged());
    ASSERT_TRUE(widget->GetAppearance());
    EXPECT_FALSE(widget->GetAppearance()->IsVisible()) << "held while the switch is off";
    zk::CItemV2Widget::SetKeepLookWhileHeld(true);
    game.Frames(1, widtest::kWidFrame);
    EXPECT_TRUE(widget->GetAppearance()->IsVisible()) << "shown again with the switch";
    zk::CItemV2Widget::SetKeepLookWhileHeld(false);
    game.Frames(1, widtest::kWidFrame);
    EXPECT_FALSE(widget->GetAppearance()->IsVisible());
    // Hidden on purpose, the look stays hidden when the hold ends.
    widget->SetAppearanceVisible(false);
    game.Low().MouseUp(from + vec2{120.0f, 40.0f}, 0, 0);
    game.Frames(2, widtest::kWidFrame);
    EXPECT_FALSE(widget->IsDragged());
    ASSERT_TRUE(widget->GetAppearance());
    widget->FastForward();
    EXPECT_TRUE(widget->GetAppearance()->IsVisible()) << "the flight back shows the look";
}

TEST(WidLooks, ADockedItemSitsOnItsOwnersCentreWhateverItsSize) {
    for (const char* name : {"Owner", "CloseUpOwner"}) {
        SCOPED_TRACE(name);
        WidGame game;
        ASSERT_TRUE(game.Ready());
        auto owner = game.In<zk::CItemV2Owner>(name);
        auto widget = game.Held(game.Make("KeyDef"), name);
        ASSERT_TRUE(owner && widget);
        // The fresh widget keeps its pivot in its centre through the resize.
        EXPECT_FLOAT_EQ(widget->GetWidth(), owner->GetWidth());
        WID_EXPECT_VEC(WidGame::Centre(widget), WidGame::Centre(owner).x, WidGame::Centre(owner).y);
    }
}

// --- Hover, offered gestures, click ---

TEST(WidHover, PointerOverAHeldItemShowsTheOwnersCursorAndTheItemsNameAndOverALooseOneNothing) {
    struct Case {
        const char* owner;  // empty: the item has none
        int cursorType;     // with an owner
        bool text;
    };
    for (const Case& c : {Case{"Owner", 2, true}, Case{"CloseUpOwner", 7, false}, Case{"", 0, false}}) {
        const bool owned = *c.owner != '\0';
        SCOPED_TRACE(owned ? c.owner : "no owner");
        WidGame game;
        ASSERT_TRUE(game.Ready());
        auto item = game.Make("KeyDef");
        auto widget = owned ? game.Held(item, c.owner) : game.Loose(item, vec2{400.0f, 300.0f});
        ASSERT_TRUE(widget);
        game.Frames(1);
        game.MouseMove(WidGame::Centre(widget));
        EXPECT_EQ(WidOwnerCursor(), owned ? zk::GetCursorTypeName(c.cursorType) : std::string());
        EXPECT_EQ(game.hud->IsCursorContextTextShown(), c.text);
        if (c.text) {
            EXPECT_EQ(game.hud->GetCursorContextText(), "Key");
            EXPECT_EQ(game.hud->GetCursorContextColor(), (zk::color{1.0f, 1.0f, 1.0f, 1.0f})) << "opaque white";
            EXPECT_EQ(game.hud->GetCursorContextBackground(), "");
        }
        EXPECT_EQ(WidHasNote(game.Notes(), "key enter"), owned);
        if (!owned) continue;
        game.MouseMove(vec2{20.0f, 740.0f});
        EXPECT_EQ(WidOwnerCursor(), "");
        EXPECT_FALSE(game.hud->IsCursorContextTextShown());
        EXPECT_TRUE(WidHasNote(game.Notes(), "key leave"));
    }
}

TEST(WidHover, ApplyingHoverShowsWhatThePointerAskedForOnceThereIsAnOwner) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto item = game.Make("KeyDef");
    auto widget = game.Loose(item, vec2{400.0f, 300.0f});
    ASSERT_TRUE(widget);
    game.Frames(1);
    game.MouseMove(WidGame::Centre(widget));
    ASSERT_EQ(WidOwnerCursor(), "");
    // Bound to an owner under the pointer: re-applying shows the hover.
    item->SetOwner(game.In<zk::CItemV2Owner>("Owner"));
    widget->ApplyHover();
    EXPECT_EQ(WidOwnerCursor(), "Hand");
    EXPECT_TRUE(game.hud->IsCursorContextTextShown());
    widget->ApplyHover();
    EXPECT_EQ(WidOwnerCursor(), "Hand") << "nothing to change";
    widget->MouseLeave(nullptr);
    EXPECT_EQ(WidOwnerCursor(), "");
    widget->ApplyHover();
    EXPECT_EQ(WidOwnerCursor(), "") << "hover no longer wanted";
}

TEST(WidGestures, DragAndGrabAsAllowedTapAlwaysNothingWithoutAnOwnerThatTakesPart) {
    struct Case {
        const char* what;
        bool owner;
        bool active;
        bool drag;
        bool grab;
        std::set<int> expected;
    };
    const Case cases[] = {
        {"all allowed", true, true, true, true, {0, 1, 2}}, {"drag only", true, true, true, false, {0, 1}},
        {"grab only", true, true, false, true, {0, 2}},     {"neither: still a tap", true, true, false, false, {0}},
        {"inactive owner", true, false, true, true, {}},    {"no owner", false, true, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WidGame game;
        ASSERT_TRUE(game.Ready());
        auto item = game.Make("KeyDef");
        auto widget = c.owner ? game.Held(item, "Owner") : game.Loose(item, vec2{400.0f, 300.0f});
        ASSERT_TRUE(widget);
        if (!c.active) game.In<zk::CItemV2Owner>("Owner")->SetActive(false);
        widget->SetAllowDrag(c.drag);
        widget->SetAllowGrab(c.grab);
        widget->SetAllowClick(false);
        std::set<int> kinds;
        widget->GetExpectedGestures(kinds);
        EXPECT_EQ(kinds, c.expected);
    }
}

TEST(WidGestures, AClickThroughTheInputQueueReachesTheOwner) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Held(game.Make("KeyDef"), "ClickOwner");
    ASSERT_TRUE(widget);
    widget->SetAllowDrag(false);
    widget->SetAllowGrab(false);
    widget->SetAllowClick(false);
    game.Frames(1);
    game.MouseClick(WidGame::Centre(widget));
    auto owner = game.In<widtest::CWidClickOwner>("ClickOwner");
    ASSERT_TRUE(owner);
    ASSERT_EQ(owner->clicked.size(), 1u);
    EXPECT_EQ(owner->clicked[0], widget);
}

// --- Gamepad ---

TEST(WidGamepad, OfferedActionsFollowTheOwner) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    std::vector<int32_t> actions;
    auto loose = game.Loose(game.Make("KeyDef"), vec2{400.0f, 300.0f});
    ASSERT_TRUE(loose);
    loose->GetSupportedGamepadActions(actions);
    EXPECT_TRUE(actions.empty()) << "no owner";
    auto held = game.Held(game.Make("KeyDef"), "Owner");
    ASSERT_TRUE(held);
    held->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{zk::EGamepadInputAction::Select, zk::EGamepadInputAction::Deselect}));
    EXPECT_FALSE(held->OnGamepadAction(zk::EGamepadInputAction::Pick)) << "a plain owner collects nothing";
    EXPECT_FALSE(held->OnGamepadAction(zk::EGamepadInputAction::Press));
    auto pickup = game.In<zk::CItemV2Pickup>("Pickup");
    ASSERT_TRUE(pickup && pickup->GetItemWidget()) << "the pickup spawned its item on entry";
    actions.clear();
    pickup->GetItemWidget()->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, std::vector<int32_t>{zk::EGamepadInputAction::Pick});
}

// A scene played from an SDL virtual controller through the host's pads:
// the controller's widget actions Select (A) and Deselect (B) work on an
// owner's item, Pick (X) on the item of a pickup, which goes to the
// inventory's slot.
constexpr int32_t kWidPadA = 1;
constexpr int32_t kWidPadB = 2;
constexpr int32_t kWidPadX = 3;

// Sets a field by its text form; a field that is not there fails the test.
void WidPadSet(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, "");
    EXPECT_TRUE(property && property->SetString(text)) << object.GetName() << ": " << field;
}

zk::CItemV2Appearance* WidPadLook(zk::CHierarchy& h, zk::CHierarchyObject* definition, const std::string& name) {
    auto* look = gamepadtest::AddAs<zk::CItemV2Appearance>(h, "CItemV2Appearance", name, definition);
    if (!look) return nullptr;
    look->SetWidth(40.0f);
    look->SetHeight(40.0f);
    look->SetVisible(false);
    look->SetNoInput(true);
    return look;
}

void WidPadPreset(zk::CHierarchy& h, zk::CHierarchyObject* definition, const std::string& name, int kind) {
    zk::CItemV2Appearance* look = WidPadLook(h, definition, name + "Look");
    auto* preset =
        gamepadtest::AddAs<zk::CHierarchyObject>(h, "CItemAppearancePreset", "Appearances_" + name, definition);
    ASSERT_TRUE(look && preset);
    WidPadSet(*preset, "AppearanceState", std::to_string(kind));
    WidPadSet(*preset, "Appearance", zk::MORL_GUID::ToString(*look->GetGuid()));
}

void BuildWidPadScene(zk::CHierarchy& h) {
    using gamepadtest::AddAs;
    AddAs<zk::CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
    auto* location = AddAs<zk::CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Location");
    ASSERT_TRUE(location);
    location->m_DeclaredType = 3;
    auto* controller = AddAs<zk::CGamepadInput>(h, "CGamepadInput", "LocationInput");
    ASSERT_TRUE(controller);
    controller->SetActivationObject(location->GetSelf());
    auto* scene = AddAs<zk::CHierarchyObject>(h, "CNonWideScene2D", "Scene");
    auto* definition = AddAs<zk::CItemV2Def>(h, "CItemV2Def", "PadKeyDef", scene);
    ASSERT_TRUE(definition);
    WidPadSet(*definition, "Item Name", "Key");
    zk::CItemV2Appearance* look = WidPadLook(h, definition, "PadLook");
    ASSERT_TRUE(look);
    WidPadSet(*definition, "Default Appearance", zk::MORL_GUID::ToString(*look->GetGuid()));
    WidPadPreset(h, definition, "PadHeld", zk::CItemV2Widget::kHeldAppearance);
    WidPadPreset(h, definition, "PadSlot", zk::CItemV2Widget::kSlotAppearance);
    for (const char* name : {"PadOwner", "PadPickup"}) {
        auto* owner = AddAs<zk::CItemV2Owner>(h, name[3] == 'O' ? "CItemV2Owner" : "CItemV2Pickup", name, scene);
        ASSERT_TRUE(owner);
        owner->SetWidth(80.0f);
        owner->SetHeight(80.0f);
    }
    auto* inventory = AddAs<zk::CWidget>(h, "CItemV2Inventory", "PadInventory", scene);
    ASSERT_TRUE(inventory);
    auto* padSlot = AddAs<zk::CWidget>(h, "CItemV2InvSlot", "PadSlot", inventory);
    ASSERT_TRUE(padSlot);
    ASSERT_TRUE(migtest::MigLayOutSlots(inventory->GetObjectSelf(), {padSlot->GetObjectSelf()}));
    const struct {
        const char* name;
        int32_t button;
        int32_t action;
    } actions[] = {{"Gamepad Actions_Select", kWidPadA, zk::EGamepadInputAction::Select},
                   {"Gamepad Actions_Deselect", kWidPadB, zk::EGamepadInputAction::Deselect},
                   {"Gamepad Actions_Pick", kWidPadX, zk::EGamepadInputAction::Pick}};
    for (const auto& a : actions) {
        auto* entry = AddAs<zk::CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction", a.name, controller);
        ASSERT_TRUE(entry);
        entry->SetInput(a.button, 0, 0);
        entry->SetAction(a.action);
    }
}

TEST(WidVirtualPad, SelectDeselectAndPickFromTheController) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build(BuildWidPadScene));
    auto definition = scene.Find<zk::CItemV2Def>("PadKeyDef");
    auto owner = scene.Find<zk::CItemV2Owner>("PadOwner");
    auto pickup = scene.Find<zk::CItemV2Pickup>("PadPickup");
    auto slot = scene.Find<zk::CItemV2Owner>("PadSlot");
    ASSERT_TRUE(definition && owner && pickup && slot);
    WidPadSet(*pickup, "Definition", zk::MORL_GUID::ToString(*definition->GetGuid()));
    scene.scene->EnterLocation();
    auto item = definition->CreateInstance();
    ASSERT_TRUE(item && owner->InsertItem(item, false));
    auto widget = item->GetWidget(false);
    auto picked = pickup->GetItemInstance();
    ASSERT_TRUE(widget && picked && picked->GetWidget(false)) << "the pickup spawned its item";
    for (const char* name : {"Gamepad Actions_Select", "Gamepad Actions_Deselect", "Gamepad Actions_Pick"}) {
        auto entry = scene.Find<zk::CWidgetGamepadInputAction>(name);
        ASSERT_TRUE(entry);
        entry->SetActionWidget(name[16] == 'P' ? picked->GetWidget(false) : widget);
    }
    scene.Fire("Location", "OnOpen");

    play.Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(widget->GetSelectedAppearance(), zk::CItemV2Widget::kHeldAppearance);
    ASSERT_TRUE(widget->GetAppearance());
    EXPECT_EQ(widget->GetAppearance()->GetName(), "PadHeldLook");
    EXPECT_TRUE(widget->GetAppearance()->HasHighlighter());
    EXPECT_EQ(zk::CItemV2Instance::GetGrabbedInstance(), item);

    play.Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(widget->GetSelectedAppearance(), zk::CItemV2Widget::kSlotAppearance);
    ASSERT_TRUE(widget->GetAppearance());
    EXPECT_EQ(widget->GetAppearance()->GetName(), "PadSlotLook");
    EXPECT_FALSE(zk::CItemV2Instance::GetGrabbedInstance());
    scene.Advance(3.0f);
    EXPECT_FALSE(widget->GetAppearance()->HasHighlighter()) << "the highlight ran out";

    play.Press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(slot->GetItemInstance(), picked) << "collected into the inventory's slot";
    EXPECT_FALSE(pickup->GetItemInstance());
}

// --- Flights ---

std::shared_ptr<zk::CItemV2Flight> WidOnlyFlight(zk::CItemV2Widget& widget) {
    auto flights = WidChildrenNamed(widget, "__Flight");
    EXPECT_EQ(flights.size(), 1u);
    return flights.empty() ? nullptr : zk::rtti_pointer_cast<zk::CItemV2Flight>(flights[0]);
}

void WidExpectResting(zk::CItemV2Widget& widget) {
    EXPECT_FALSE(widget.IsFlying());
    EXPECT_FALSE(widget.GetFlight());
    EXPECT_TRUE(WidChildrenNamed(widget, "__Flight").empty());
    EXPECT_TRUE(widget.IsEnabled());
    EXPECT_EQ(widget.GetRenderLayer(), zk::CItemV2Widget::kRestingLayer);
    float remaining = 0.0f;
    EXPECT_FALSE(widget.IsBusy(remaining));
}

TEST(WidFlights, WithoutOwnerTheItemFliesToTheOriginShrinkingToOneByOne) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("KeyDef"), vec2{120.0f, 90.0f});
    ASSERT_TRUE(widget);
    widget->StartInsertFlight();
    auto flight = WidOnlyFlight(*widget);
    ASSERT_TRUE(flight);
    EXPECT_TRUE(zk::rtti_pointer_cast<zk::CItemV2CurveFlight>(flight)) << "a curve flight";
    EXPECT_EQ(widget->GetFlight(), flight);
    EXPECT_TRUE(widget->IsFlying());
    EXPECT_FALSE(widget->IsEnabled());
    EXPECT_EQ(widget->GetRenderLayer(), zk::CItemV2Widget::kRaisedLayer);
    ASSERT_TRUE(widget->GetAppearance());
    EXPECT_EQ(widget->GetAppearance()->GetRenderLayer(), zk::CItemV2Widget::kRaisedLayer) << "the whole tree";
    float remaining = 0.0f;
    EXPECT_TRUE(widget->IsBusy(remaining));
    // 500 over a short path is more than the cap.
    ASSERT_LT(flight->GetDistance(), 500.0f / 3.0f);
    EXPECT_FLOAT_EQ(flight->GetProgressSpeed(), 3.0f);
    // Half way (a sixth of a second) the size has blended half way to 1 x 1.
    game.Frames(2, 1.0 / 12.0);
    EXPECT_NEAR(widget->GetWidth(), 50.5f, 0.5f);
    EXPECT_NEAR(widget->GetHeight(), 50.5f, 0.5f);
    game.Frames(3, 1.0 / 12.0);
    WidExpectResting(*widget);
    WID_EXPECT_VEC(widget->GetPosition(), 0.0f, 0.0f);
}

TEST(WidFlights, ProgressSpeedIsTheSpeedOverTheDistanceAtMostThree) {
    struct Case {
        const char* what;
        bool owned;
        vec2 at;  // in the parent's frame: "Area", or the owner
        float speed;
    };
    const Case cases[] = {
        {"no owner, far: 500 over the path", false, {600.0f, 500.0f}, 500.0f},
        {"no owner, no path: distance 1, capped", false, {0.0f, 0.0f}, 500.0f},
        {"owner's speed 10 over the path", true, {300.0f, 250.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WidGame game;
        ASSERT_TRUE(game.Ready());
        auto item = game.Make("KeyDef");
        auto widget = c.owned ? game.Held(item, "Owner") : game.Loose(item, c.at);
        ASSERT_TRUE(widget);
        if (c.owned) widget->SetPosition(c.at);
        widget->StartDropFlight();
        auto flight = WidOnlyFlight(*widget);
        ASSERT_TRUE(flight);
        const float distance = flight->GetDistance();
        const float expected = std::min(c.speed / (distance == 0.0f ? 1.0f : distance), 3.0f);
        EXPECT_FLOAT_EQ(flight->GetProgressSpeed(), expected) << "distance " << distance;
        if (c.at.x == 0.0f && c.at.y == 0.0f) {
            EXPECT_EQ(distance, 0.0f);
            EXPECT_FLOAT_EQ(flight->GetProgressSpeed(), 3.0f);
        } else {
            EXPECT_GT(distance, 200.0f);
            EXPECT_LT(flight->GetProgressSpeed(), 3.0f);
        }
    }
}

TEST(WidFlights, TheOwnerDocksTheItemWhenItsFlightArrives) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto owner = game.In<zk::CItemV2Owner>("Owner");
    auto widget = game.Held(game.Make("KeyDef"), "Owner");
    ASSERT_TRUE(owner && widget);
    game.Notes();
    widget->SetScale(vec2{0.5f, 0.5f});
    widget->SetPosition(owner->GetDockPoint() + vec2{30.0f, 0.0f});
    widget->StartDropFlight();
    EXPECT_EQ(game.Notes(), (WidLines{"Owner start"}));
    // 10 over about 30: a few seconds.
    for (int frame = 0; frame < 200 && widget->IsFlying(); ++frame) game.Frames(1, widtest::kWidFrame);
    WidExpectResting(*widget);
    EXPECT_EQ(game.Notes(), (WidLines{"Owner end"}));
    const vec2 dock = owner->GetDockPoint();
    WID_EXPECT_VEC(widget->GetPosition(), dock.x, dock.y);
    WID_EXPECT_VEC(widget->GetScale(), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(widget->GetWidth(), owner->GetWidth());
    EXPECT_FLOAT_EQ(widget->GetHeight(), owner->GetHeight());
}

TEST(WidFlights, FastForwardLandsAtOnce) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto owner = game.In<zk::CItemV2Owner>("Owner");
    auto widget = game.Held(game.Make("KeyDef"), "Owner");
    ASSERT_TRUE(owner && widget);
    widget->SetPosition(vec2{400.0f, 300.0f});
    widget->StartDropFlight();
    std::weak_ptr<zk::CItemV2Flight> flight = widget->GetFlight();
    ASSERT_FALSE(flight.expired());
    game.Notes();
    widget->FastForward();
    WidExpectResting(*widget);
    EXPECT_TRUE(flight.expired());
    EXPECT_EQ(game.Notes(), (WidLines{"Owner end"}));
    const vec2 dock = owner->GetDockPoint();
    WID_EXPECT_VEC(widget->GetPosition(), dock.x, dock.y);
}

TEST(WidFlights, AFlightThatVanishedEndsOnTheNextUpdate) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Held(game.Make("KeyDef"), "Owner");
    ASSERT_TRUE(widget);
    widget->SetPosition(vec2{400.0f, 300.0f});
    widget->StartDropFlight();
    widget->StartDropFlight();
    auto flight = WidOnlyFlight(*widget);
    ASSERT_TRUE(flight) << "a second start replaces the first flight";
    game.Notes();
    widget->GetHierarchyRaw()->DestroyObject(flight->GetObjectSelf());
    flight.reset();
    EXPECT_TRUE(widget->IsFlying());
    game.Frames(1);
    WidExpectResting(*widget);
    EXPECT_EQ(game.Notes(), (WidLines{"Owner end"}));
}

TEST(WidFlights, AnItemDestroyedInFlightTakesItsWidgetWithoutACrash) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto owner = game.In<zk::CItemV2Owner>("Owner");
    auto item = game.Make("KeyDef");
    auto held = game.Held(item, "Owner");
    ASSERT_TRUE(owner && held);
    held->SetPosition(vec2{400.0f, 300.0f});
    held->StartDropFlight();
    game.Frames(2);
    std::weak_ptr<zk::CItemV2Widget> widget = held;
    std::weak_ptr<zk::CItemV2Flight> flight = held->GetFlight();
    held.reset();
    zk::DestroyItemV2Instance(item);
    item.reset();
    game.Frames(3);
    EXPECT_FALSE(owner->GetItemInstance());
    if (std::shared_ptr<zk::CItemV2Widget> left = widget.lock()) WidExpectResting(*left);
    EXPECT_TRUE(widget.expired()) << "the widget went with its item";
    EXPECT_TRUE(flight.expired());
}

// --- Fly effect ---

TEST(WidFlyEffect, TheDefinitionsTemplatePlaysAsAChildUntilStopped) {
    WidGame game;
    ASSERT_TRUE(game.Ready());
    auto widget = game.Loose(game.Make("FxDef"), vec2{400.0f, 300.0f});
    auto effectTemplate = game.In<zk::CParticleEffect2D>("FlyFx");
    ASSERT_TRUE(widget && effectTemplate);
    ASSERT_TRUE(widget->StartFlyEffect());
    auto effect = widget->GetFlyEffect();
    ASSERT_TRUE(effect);
    EXPECT_NE(effect, effectTemplate);
    EXPECT_EQ(zk::CHierarchyObject::From(effect->GetParent()), widget.get());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_NE(effect->GetBoolFields() & zk::CParticleEffect2D::kAutoDeleteBit, 0u) << "auto delete";
    WID_EXPECT_VEC(effect->GetPosition(), 0.0f, 0.0f);
    game.Frames(2);
    std::weak_ptr<zk::CParticleEffect2D> first = effect;
    effect.reset();
    // A second start stops the first.
    ASSERT_TRUE(widget->StartFlyEffect());
    ASSERT_TRUE(widget->GetFlyEffect());
    EXPECT_NE(widget->GetFlyEffect(), first.lock());
    std::weak_ptr<zk::CParticleEffect2D> second = widget->GetFlyEffect();
    widget->StopFlyEffect();
    EXPECT_FALSE(widget->GetFlyEffect());
    // Its last particles live half a second; then it removes itself.
    game.Frames(20);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    // A definition without a template starts nothing.
    auto key = game.Loose(game.Make("KeyDef"), vec2{200.0f, 300.0f});
    ASSERT_TRUE(key);
    EXPECT_FALSE(key->StartFlyEffect());
    EXPECT_FALSE(key->GetFlyEffect());
}

// --- Scene bounds ---

TEST(WidSceneBounds, AnItemPastTheViewIsPushedBackInside) {
    struct Case {
        const char* what;
        vec2 size;
        vec2 at;  // the pivot's point
        vec2 nearCorner;
    };
    const Case cases[] = {
        {"inside stays", {100.0f, 100.0f}, {400.0f, 300.0f}, {350.0f, 250.0f}},
        {"beyond the right edge", {100.0f, 100.0f}, {1010.0f, 300.0f}, {924.0f, 250.0f}},
        {"beyond the bottom edge", {100.0f, 100.0f}, {400.0f, 760.0f}, {350.0f, 668.0f}},
        {"beyond both far edges", {100.0f, 100.0f}, {1100.0f, 900.0f}, {924.0f, 668.0f}},
        {"beyond the left and top edges", {100.0f, 100.0f}, {-30.0f, 20.0f}, {0.0f, 0.0f}},
        {"larger than the view: at the near edges", {1200.0f, 900.0f}, {700.0f, 500.0f}, {0.0f, 0.0f}},
    };
    WidGame game;
    ASSERT_TRUE(game.Ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto widget = game.Loose(game.Make("KeyDef"), vec2{0.0f, 0.0f});
        ASSERT_TRUE(widget);
        widget->SetWidth(c.size.x);
        widget->SetHeight(c.size.y);
        widget->SetPosition(c.at);
        widget->KeepInsideScene(widget);
        // The screen is wider than the scene's view: corners compare in
        // scene units.
        std::shared_ptr<zk::CBaseScene2D> scene = widget->FindParentScene();
        ASSERT_TRUE(scene);
        WID_EXPECT_VEC(scene->ScreenToScene(widget->LocalToGlobal(vec2{0.0f, 0.0f}, true)), c.nearCorner.x,
                       c.nearCorner.y);
        EXPECT_FLOAT_EQ(widget->GetWidth(), c.size.x);
        EXPECT_FLOAT_EQ(widget->GetHeight(), c.size.y);
    }
}

}  // namespace

// The view gestures of a 2D scene in a location the real project entered,
// driven through the scene's gesture hooks with the records the input
// manager hands on: which shown things stop dragging and pinching, the pan
// of a drag without target, the HUD's objects that keep the view still, the
// drag blockers, edge scrolling of a carried object (speeds capped at 1,
// the inventory's band, the project's scroll speed) and ScrollTowardsPoint.

#include "Tests/Core/Objects/SceneView/SceneViewTestClasses.h"
#include "Tests/Core/Objects/SceneView/SceneViewWorld.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Inventory/NewObjectPanel.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/DragWidget.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace projecttest {
namespace {

constexpr float kScrollSpeed = 400.0f;

void Place(const zk::HierarchyObjectPtr& object, const char* position, const char* width, const char* height) {
    EXPECT_TRUE(SetField(object, "Transformation", "Position", position));
    EXPECT_TRUE(SetField(object, "", "Width", width));
    EXPECT_TRUE(SetField(object, "", "Height", height));
}

// A 2048 x 1536 region that may zoom by 4, with what the rows show or use;
// the view is zoomed in to (512, 384)-(1536, 1152) on a 1024 x 768 screen,
// so scene and screen units are the same.
SSceneViewLayout GestureLevel() {
    SSceneViewLayout layout;
    layout.fill = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        EXPECT_TRUE(SetField(scene, "Visible rect", "Bottom right", "2048:1536"));
        EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom", "1"));
        EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom factor", "4"));
        map.Add<zk::CDialog>("Note", scene);
        map.Add<zk::CDiary>("Diary", scene);
        map.Add<zk::CGameMap>("Map", scene);
        auto inventory = map.Add<zk::CInventory>("Inventory", scene);
        Place(inventory->GetObjectSelf(), "512:1052", "1024", "100");
        auto panel = map.Add<zk::CNewObjectPanel>("ItemPanel", scene);
        inventory->m_ItemPanel = panel;
        panel->m_ItemSlot = map.Add<zk::CPanel>("ItemSlot", panel);
        map.Add<zk::CItem>("Found", scene);
        // Carried objects: one on the inventory, one in the scene.
        Place(map.Add<zk::CWidget>("OnBar", scene)->GetObjectSelf(), "612:1072", "40", "40");
        Place(map.Add<zk::CWidget>("Thing", scene)->GetObjectSelf(), "1000:700", "40", "40");
        map.Add<zk::CDragWidget>("Dragger", scene);
        map.Add<CSceneViewHighlightProbe>("Blocker", scene);
        map.Add<zk::CItemV2Instance>("HeldItem", scene);
        auto hudScene = map.Add<zk::CNonWideScene2D>("HUDScene");
        EXPECT_TRUE(SetField(hudScene->GetObjectSelf(), "Visible rect", "Bottom right", "1024:768"));
        auto hud = map.Add<zk::CHUD>("HUD", hudScene);
        Place(map.Add<zk::CPanel>("HudButton", hud)->GetObjectSelf(), "0:0", "200", "100");
        map.Add<zk::CZoomContent>("Closeup", scene)->SetVisible(false);
        map.Add<zk::CZoomScene>("Zooms")->m_ZoomSceneMigratedFlag = true;
    };
    return layout;
}

class SceneGestures : public ::testing::Test {
public:
    void SetUp() override {
        SSceneViewLayout layout = GestureLevel();
        game = std::make_unique<SceneViewGame>(layout);
        ASSERT_TRUE(game->Entered());
        ASSERT_TRUE(game->project->FindProperty("Screen scroll speed", "")->SetFloat(kScrollSpeed));
        scene = game->In<zk::CNonWideScene2D>("Scene");
        ASSERT_TRUE(scene);
        ZoomIn();
    }
    // A fresh game: the one before is closed first.
    void Restart() {
        scene.reset();
        game.reset();
        SetUp();
    }
    void ZoomIn() { scene->ZoomToRect(zk::SViewRect{512, 384, 1536, 1152}, zk::vec2{1024, 768}, 0.0f, 1); }
    std::shared_ptr<zk::CWidget> Widget(const std::string& name) {
        return zk::CWidget::Cast(FindNamed(game->Current(), name));
    }

    zk::SDragGestureEventInfo Drag(int32_t state, zk::vec2 position, zk::vec2 delta = {}, zk::vec2 offset = {}) {
        zk::SDragGestureEventInfo drag;
        drag.State = state;
        drag.Position = position;
        drag.Delta = delta;
        drag.Offset = offset;
        return drag;
    }
    void Start(const std::shared_ptr<zk::CWidget>& target, zk::vec2 at) {
        zk::SDragGestureEventInfo drag = Drag(zk::EGestureState::Started, at);
        scene->OnGestureStart(target, &drag);
    }
    void Move(const std::shared_ptr<zk::CWidget>& target, zk::vec2 at, zk::vec2 delta, zk::vec2 offset = {}) {
        zk::SDragGestureEventInfo drag = Drag(zk::EGestureState::Updated, at, delta, offset);
        scene->OnGestureUpdate(target, &drag);
    }

    std::unique_ptr<SceneViewGame> game;
    std::shared_ptr<zk::CNonWideScene2D> scene;
};

TEST_F(SceneGestures, WhatShowsOrHoldsTheViewStopsDraggingAndPinching) {
    const struct {
        const char* name;
        std::function<void(SceneGestures&)> act;
        bool drag;
        bool zoom;
    } rows[] = {
        {"nothing", [](SceneGestures&) {}, true, true},
        {"the view within half a unit of its rectangle",
         [](SceneGestures& t) {
             t.scene->ZoomToRect({0, 0, 2047.7f, 1535.7f}, {2047.7f, 1535.7f}, 0.0f, 1);
         },
         false, true},
        {"the view just beyond half a unit",
         [](SceneGestures& t) {
             t.scene->ZoomToRect({0, 0, 2047.3f, 1536}, {2047.3f, 1536}, 0.0f, 1);
         },
         true, true},
        {"zooming blocked", [](SceneGestures& t) { t.scene->SetZoomingBlocked(true); }, false, false},
        {"a zoom animation running",
         [](SceneGestures& t) {
             t.scene->ZoomToRect({0, 0, 1024, 768}, {1024, 768}, 1.0f, 1);
         },
         false, false},
        {"user dragging off",
         [](SceneGestures& t) {
             SetField(t.scene->GetObjectSelf(), "Zooming options", "Allow user dragging", "false");
         },
         false, true},
        {"user zooming off",
         [](SceneGestures& t) { SetField(t.scene->GetObjectSelf(), "Zooming options", "Allow user zooming", "false"); },
         true, false},
        {"a maximum zoom of 1",
         [](SceneGestures& t) { SetField(t.scene->GetObjectSelf(), "Zooming options", "Max zoom factor", "1"); }, true,
         false},
        {"a dialog of the map on top",
         [](SceneGestures& t) { t.game->Current()->ShowDialog(t.game->In<zk::CDialog>("Note"), 0.0f); }, false, false},
        {"the in-game menu", [](SceneGestures& t) { t.game->Key(kEscapeKey); }, false, false},
        {"the diary shown", [](SceneGestures& t) { t.game->In<zk::CDiary>("Diary")->SetVisible(true); }, false, false},
        {"the travel map shown", [](SceneGestures& t) { t.game->In<zk::CGameMap>("Map")->ShowMap(true); }, false,
         false},
        {"the item panel shown",
         [](SceneGestures& t) {
             ASSERT_TRUE(
                 t.game->In<zk::CNewObjectPanel>("ItemPanel")->AddNewObject(t.game->In<zk::CItem>("Found"), {}));
         },
         false, false},
        {"a close-up open",
         [](SceneGestures& t) {
             zktest::OpenZoomAtOnce(t.game->In<zk::CZoomScene>("Zooms"), FindNamed(t.game->Current(), "Closeup"));
         },
         false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Restart();
        row.act(*this);
        EXPECT_EQ(scene->CanUserDrag(), row.drag);
        EXPECT_EQ(scene->CanUserZoom(), row.zoom);
        // The drag flag follows the answer.
        Start(nullptr, {500, 400});
        EXPECT_EQ(scene->IsViewDragActive(), row.drag);
    }
}

TEST_F(SceneGestures, ADragWithoutTargetPansByTheMovementOverTheScreenTimesTheViewAndStaysInside) {
    const struct {
        const char* name;
        zk::SViewRect view;
        zk::vec2 delta;
        zk::vec2 offset;
    } rows[] = {
        {"at zoom 1", {512, 384, 1536, 1152}, {100, 50}, {412, 334}},
        {"at zoom 2", {512, 384, 1024, 768}, {100, 50}, {462, 359}},
        {"against the right edge", {512, 384, 1536, 1152}, {-2000, 0}, {1024, 384}},
        {"against the top edge", {512, 384, 1536, 1152}, {0, 1000}, {512, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        scene->ZoomToRect(row.view, row.view.Size(), 0.0f, 1);
        Start(nullptr, {500, 400});
        ASSERT_TRUE(scene->IsViewDragActive());
        Move(nullptr, {500 + row.delta.x, 400 + row.delta.y}, row.delta);
        EXPECT_NEAR(scene->GetViewOffset().x, row.offset.x, 0.01f);
        EXPECT_NEAR(scene->GetViewOffset().y, row.offset.y, 0.01f);
        EXPECT_NEAR(scene->GetViewSize().x, row.view.Width(), 0.01f) << "a pan keeps the size";
        zk::SDragGestureEventInfo end = Drag(zk::EGestureState::Ended, {0, 0});
        scene->OnGestureEnd(nullptr, &end);
        EXPECT_FALSE(scene->IsViewDragActive());
    }
}

TEST_F(SceneGestures, ADragOverTheHudsObjectsOrWhileABlockerIsShownLeavesTheViewStill) {
    Start(nullptr, {100, 50});
    ASSERT_TRUE(scene->IsViewDragActive());
    Move(nullptr, {120, 60}, {20, 10});
    EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{512, 384})) << "over the HUD's button";
    Move(nullptr, {520, 460}, {20, 10});
    EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{492, 374})) << "away from the HUD";

    auto blocker = game->In<CSceneViewHighlightProbe>("Blocker");
    scene->AddDragBlocker(blocker);
    scene->AddDragBlocker(blocker);
    EXPECT_EQ(scene->GetDragBlockerCount(), 1u) << "added once";
    Move(nullptr, {540, 470}, {20, 10});
    EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{472, 364})) << "a blocker that is not highlighted";
    blocker->m_Highlighted = true;
    Move(nullptr, {560, 480}, {20, 10});
    EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{472, 364})) << "a highlighted blocker";
    scene->RemoveDragBlocker(blocker);
    EXPECT_EQ(scene->GetDragBlockerCount(), 0u);
    Move(nullptr, {580, 490}, {20, 10});
    EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{452, 354}));
}

TEST_F(SceneGestures, ACarriedObjectNearAnEdgeScrollsAtSpeedsCappedAt1) {
    auto thing = Widget("Thing");
    ASSERT_TRUE(thing);
    const struct {
        const char* name;
        zk::vec2 at;
        zk::vec2 offset;  // from the pointer to the object's corner
        uint32_t bits;
        zk::vec2 speed;
    } rows[] = {
        {"in the middle", {500, 400}, {-20, -20}, 0, {0, 0}},
        {"near the right edge", {1010, 400}, {-40, -40}, 2, {(1010 - 921.6f) / 102.4f, 0}},
        {"past the right edge", {1100, 400}, {-40, -40}, 2, {1, 0}},
        {"near the left edge, the box's left counts", {60, 400}, {-20, -20}, 1, {1 - 40 / 102.4f, 0}},
        {"past the left edge", {-60, 400}, {10, 10}, 1, {1, 0}},
        {"near the top", {500, 30}, {-20, 10}, 4, {0, 1 - 30 / 76.8f}},
        {"near the bottom, above the inventory's band", {500, 620}, {-20, -20}, 8, {0, (620 - 591.2f) / 76.8f}},
        {"in a corner", {1100, -50}, {0, 0}, 2 | 4, {1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Start(thing, {500, 400});
        Move(thing, row.at, {}, row.offset);
        EXPECT_EQ(scene->GetEdgeScrollBits(), row.bits);
        EXPECT_NEAR(scene->GetEdgeScrollSpeed().x, row.speed.x, 1e-4f);
        EXPECT_NEAR(scene->GetEdgeScrollSpeed().y, row.speed.y, 1e-4f);
        zk::SDragGestureEventInfo end = Drag(zk::EGestureState::Ended, row.at);
        scene->OnGestureEnd(thing, &end);
        EXPECT_EQ(scene->GetEdgeScrollBits(), 0u) << "the end of the drag stops the scrolling";
    }
}

TEST_F(SceneGestures, EdgeScrollingMovesTheViewAtTheProjectsSpeedEachUpdate) {
    auto thing = Widget("Thing");
    Start(thing, {500, 400});
    Move(thing, {1100, 400}, {}, {-40, -40});
    ASSERT_EQ(scene->GetEdgeScrollBits(), 2u);
    game->Frames(1, 0.05);
    EXPECT_NEAR(scene->GetViewOffset().x, 512.0f + kScrollSpeed * 0.05f, 0.01f);
    EXPECT_NEAR(scene->GetViewOffset().y, 384.0f, 0.01f);
    game->Frames(1, 0.0);
    EXPECT_NEAR(scene->GetViewOffset().x, 512.0f + kScrollSpeed * 0.05f, 0.01f) << "no time, no scroll";
    // A drag widget's drag never scrolls the scene.
    Move(Widget("Dragger"), {1100, 400}, {}, {-40, -40});
    EXPECT_EQ(scene->GetEdgeScrollBits(), 0u);
}

TEST_F(SceneGestures, ADragThatBeginsOnTheInventoryScrollsDownOnlyAfterLeavingItsBand) {
    // The band: 0.9 of the screen's height less the bar's 100 units.
    const float bottomLimit = 0.9f * 768.0f - 100.0f;
    auto onBar = Widget("OnBar");
    ASSERT_TRUE(onBar);
    Start(onBar, {620, 700});
    EXPECT_FALSE(scene->IsEdgeScrollArmed());
    Move(onBar, {620, 700}, {}, {-8, -8});
    EXPECT_EQ(scene->GetEdgeScrollBits(), 0u) << "still over the bar";
    Move(onBar, {620, 500}, {}, {-8, -8});
    EXPECT_TRUE(scene->IsEdgeScrollArmed()) << "out of the band";
    EXPECT_EQ(scene->GetEdgeScrollBits(), 0u);
    Move(onBar, {620, 640}, {}, {-8, -8});
    EXPECT_EQ(scene->GetEdgeScrollBits(), 8u);
    EXPECT_NEAR(scene->GetEdgeScrollSpeed().y, (640.0f - bottomLimit) / 76.8f, 1e-4f);
    Move(onBar, {620, 760}, {}, {-8, -8});
    EXPECT_FLOAT_EQ(scene->GetEdgeScrollSpeed().y, 1.0f);

    // Begun elsewhere, the drag is armed at once.
    auto thing = Widget("Thing");
    Start(thing, {500, 400});
    EXPECT_TRUE(scene->IsEdgeScrollArmed());
    Move(thing, {500, 640}, {}, {-8, -8});
    EXPECT_EQ(scene->GetEdgeScrollBits(), 8u);
}

TEST_F(SceneGestures, ScrollTowardsPointAsksForOneUncappedStep) {
    scene->ScrollTowardsPoint({-128, 384});
    EXPECT_EQ(scene->GetEdgeScrollBits(), 1u);
    EXPECT_FLOAT_EQ(scene->GetEdgeScrollSpeed().x, 1.5f) << "not capped";
    game->Frames(1, 0.1);
    EXPECT_NEAR(scene->GetViewOffset().x, 512.0f - kScrollSpeed * 1.5f * 0.1f, 0.01f);
    EXPECT_EQ(scene->GetEdgeScrollBits(), 0u) << "one step only";
    game->Frames(1, 0.1);
    EXPECT_NEAR(scene->GetViewOffset().x, 512.0f - kScrollSpeed * 1.5f * 0.1f, 0.01f);

    scene->ScrollTowardsPoint({900, 700});
    EXPECT_EQ(scene->GetEdgeScrollBits(), 2u | 8u);
    EXPECT_NEAR(scene->GetEdgeScrollSpeed().x, (900 - 768) / 256.0f, 1e-4f);
    EXPECT_NEAR(scene->GetEdgeScrollSpeed().y, (700 - 576) / 192.0f, 1e-4f);
}

TEST_F(SceneGestures, AGrabIsADragOfItsObjectUnlessTheHeldItemDragsTheScene) {
    auto item = game->In<zk::CItemV2Instance>("HeldItem");
    ASSERT_TRUE(item);
    std::shared_ptr<zk::CItemV2Widget> widget = item->GetWidget(true);
    ASSERT_TRUE(widget);
    zk::CItemV2Instance::SetGrabbedInstance(item);
    for (bool sceneDrag : {false, true}) {
        SCOPED_TRACE(sceneDrag ? "scene-drag flag set" : "scene-drag flag off");
        ZoomIn();
        widget->SetSceneDragFlag(sceneDrag);
        zk::SGrabGestureEventInfo grab;
        grab.State = zk::EGestureState::Started;
        grab.Position = {500, 400};
        scene->OnGestureStart(widget, &grab);
        ASSERT_TRUE(scene->IsViewDragActive());
        grab.State = zk::EGestureState::Updated;
        grab.Position = {1000, 410};
        scene->OnGestureUpdate(widget, &grab);
        if (sceneDrag) {
            // No target: the view pans against the grab's movement.
            EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{12, 374}));
            EXPECT_EQ(scene->GetEdgeScrollBits(), 0u);
        } else {
            // The carried widget at the right edge scrolls.
            EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{512, 384}));
            EXPECT_EQ(scene->GetEdgeScrollBits(), 2u);
        }
        grab.State = zk::EGestureState::Ended;
        scene->OnGestureEnd(widget, &grab);
        EXPECT_FALSE(scene->IsViewDragActive());
    }
    zk::CItemV2Instance::SetGrabbedInstance(nullptr);
}

TEST_F(SceneGestures, TheSceneListensOnlyWhileItsLocationIsEntered) {
    EXPECT_TRUE(scene->IsGestureRegistered());
    scene->LeaveLocation();
    EXPECT_FALSE(scene->IsGestureRegistered());
    scene->EnterLocation();
    EXPECT_TRUE(scene->IsGestureRegistered());
}

}  // namespace
}  // namespace projecttest

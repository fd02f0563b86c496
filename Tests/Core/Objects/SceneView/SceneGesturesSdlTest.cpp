// The view gestures end to end: SDL events pushed into the real queue of an
// offscreen game window, its procedure and the desktop input source, the
// engine input with its gesture recognisers and the widgets input manager,
// and the scene of a location the real project entered. A mouse drag pans
// the view by -movement / screen x view size; two fingers pinch it; a
// grabbed item carried to the edge scrolls the view at the capped speed; a
// shown dialog or the shown diary stops the drag.

#include "Tests/Core/Objects/SceneView/SceneViewWorld.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Items/ItemV2Def.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2InvSlot.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"
#include "GameApp/Source/DesktopInputSource.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace projecttest {
namespace {

constexpr double kFrameStep = 0.016;

// A 2048 x 1536 region that may zoom by 4, viewed at (512, 384)-(1536,
// 1152) on the 1024 x 768 screen; a grabbable item in it, a dialog and a
// diary.
SSceneViewLayout SdlLevel() {
    SSceneViewLayout layout;
    layout.fill = [](FileBuilder& map, const zk::HierarchyObjectPtr& scene) {
        EXPECT_TRUE(SetField(scene, "Visible rect", "Bottom right", "2048:1536"));
        EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom", "1"));
        EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom factor", "4"));
        // An inventory slot whose item (made at entry) is grabbed; its pivot
        // is its centre.
        map.Add<zk::CItemV2Def>("Def", scene);
        auto slot = map.Add<zk::CItemV2InvSlot>("Slot", scene);
        EXPECT_TRUE(SetField(slot->GetObjectSelf(), "", "Width", "40"));
        EXPECT_TRUE(SetField(slot->GetObjectSelf(), "", "Height", "40"));
        EXPECT_TRUE(SetField(slot->GetObjectSelf(), "Transformation", "Position", "1020:720"));
        map.Add<zk::CDialog>("Note", scene);
        map.Add<zk::CDiary>("Diary", scene);
    };
    return layout;
}

class SceneGesturesThroughSdl : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(host.Created());
        game = std::make_unique<SceneViewGame>(SdlLevel());
        ASSERT_TRUE(game->Entered());
        game->world.input->SetLowLevelInputSource(host.App().GetInputSource());
        scene = game->In<zk::CNonWideScene2D>("Scene");
        ASSERT_TRUE(scene);
        ASSERT_TRUE(scene->IsGestureRegistered());
        scene->ZoomToRect(zk::SViewRect{512, 384, 1536, 1152}, zk::vec2{1024, 768}, 0.0f, 1);
        auto definition = game->In<zk::CItemV2Def>("Def");
        auto slot = game->In<zk::CItemV2InvSlot>("Slot");
        ASSERT_TRUE(definition && slot);
        ASSERT_TRUE(slot->InsertItem(definition->CreateInstance(), false));
    }
    void TearDown() override {
        if (game && game->world.input) game->world.input->SetLowLevelInputSource(nullptr);
        scene.reset();
        game.reset();
    }
    // The queued events reach the game: the window's procedure, then a frame.
    void Step() {
        host.Pump();
        game->Frames(1, kFrameStep);
    }
    void MouseMove(int x, int y) {
        host.PushMouseMove(x, y, held ? SDL_BUTTON_LMASK : 0);
        Step();
    }
    void MouseButton(bool down, int x, int y) {
        held = down;
        host.PushMouseButton(down, x, y);
        Step();
    }
    // A drag with the left button from one point to another in steps.
    void MouseDrag(int fromX, int fromY, int toX, int toY, int steps = 10) {
        MouseMove(fromX, fromY);
        MouseButton(true, fromX, fromY);
        for (int i = 1; i <= steps; ++i)
            MouseMove(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        MouseButton(false, toX, toY);
    }
    // A finger at a point of the window's client area (SDL gives touches as
    // shares of the window).
    void Finger(uint32_t type, int64_t finger, float x, float y) {
        const plat::shell::Rect client = plat::shell::GetClientRect(host.App().GetWindow());
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x / float(client.width);
        event.tfinger.y = y / float(client.height);
        event.tfinger.pressure = 1.0f;
        host.Push(event);
    }
    // Frames, a little real time apart, until the condition holds.
    bool StepUntil(const std::function<bool()>& done, int limit = 100) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
        }
        return done();
    }

    HostTest::WindowedApplication host;
    std::unique_ptr<SceneViewGame> game;
    std::shared_ptr<zk::CNonWideScene2D> scene;
    bool held = false;
};

TEST_F(SceneGesturesThroughSdl, AMouseDragPansTheViewByTheMovementOverTheScreenTimesTheViewSize) {
    MouseDrag(500, 400, 600, 450);
    // At zoom 1 a screen unit is a scene unit: the view moves against the
    // pointer by the whole movement.
    EXPECT_NEAR(scene->GetViewOffset().x, 412.0f, 0.5f);
    EXPECT_NEAR(scene->GetViewOffset().y, 334.0f, 0.5f);
    EXPECT_FALSE(scene->IsViewDragActive()) << "the button's release ends the drag";

    // At zoom 2 the same movement moves half as far.
    scene->ZoomToRect(zk::SViewRect{512, 384, 1024, 768}, zk::vec2{512, 384}, 0.0f, 1);
    MouseDrag(500, 400, 600, 450);
    EXPECT_NEAR(scene->GetViewOffset().x, 462.0f, 0.5f);
    EXPECT_NEAR(scene->GetViewOffset().y, 359.0f, 0.5f);
    EXPECT_NEAR(scene->GetViewSize().x, 512.0f, 0.01f);
}

TEST_F(SceneGesturesThroughSdl, TwoFingersMovingApartPinchTheViewAroundTheirMiddle) {
    // Fingers 200 window units apart; the first move of one of them makes
    // the pinch (210 apart, their middle at 507), then both move apart
    // until they are twice as far apart as then. The game sees window
    // units as screen units here (no engine root scales them).
    Finger(SDL_FINGERDOWN, 1, 412, 384);
    Finger(SDL_FINGERDOWN, 2, 612, 384);
    Step();
    Finger(SDL_FINGERMOTION, 1, 402, 384);
    Step();
    ASSERT_TRUE(scene->IsPinchActive());
    for (int i = 1; i <= 10; ++i) {
        Finger(SDL_FINGERMOTION, 1, 402.0f - 10.0f * float(i), 384);
        Finger(SDL_FINGERMOTION, 2, 612.0f + 10.0f * float(i), 384);
        Step();
    }
    Finger(SDL_FINGERMOTION, 2, 722, 384);
    Step();
    Finger(SDL_FINGERUP, 1, 302, 384);
    Step();
    EXPECT_FALSE(scene->IsPinchActive());
    Finger(SDL_FINGERUP, 2, 722, 384);
    Step();
    // Half the view; the scene point under the pinch's first middle,
    // (512 + 507, 768), keeps its place on the screen.
    EXPECT_NEAR(scene->GetViewSize().x, 512.0f, 1.0f);
    EXPECT_NEAR(scene->GetViewSize().y, 384.0f, 1.0f);
    EXPECT_NEAR(scene->GetViewOffset().x, 512.0f + 507.0f * 0.5f, 1.5f);
    EXPECT_NEAR(scene->GetViewOffset().y, 384.0f + 384.0f * 0.5f, 1.5f);
}

TEST_F(SceneGesturesThroughSdl, AGrabbedItemCarriedToTheEdgeScrollsTheViewAtTheCappedSpeed) {
    // The item lies at scene (1000, 700) to (1040, 740), on the screen from
    // (488, 316): a click on it picks it up.
    MouseMove(508, 336);
    MouseButton(true, 508, 336);
    MouseButton(false, 508, 336);
    ASSERT_TRUE(StepUntil([this] { return scene->IsViewDragActive(); })) << "the grab reaches the scene";
    MouseMove(1100, 336);
    EXPECT_EQ(scene->GetEdgeScrollBits(), 2u);
    EXPECT_FLOAT_EQ(scene->GetEdgeScrollSpeed().x, 1.0f);
    const float before = scene->GetViewOffset().x;
    game->Frames(1, 0.05);
    EXPECT_NEAR(scene->GetViewOffset().x, before + 300.0f * 0.05f, 0.01f) << "the project's speed, 300";
    // Back in the middle the scrolling stops.
    MouseMove(600, 336);
    EXPECT_EQ(scene->GetEdgeScrollBits(), 0u);
}

TEST_F(SceneGesturesThroughSdl, AShownDialogOrDiaryStopsTheDrag) {
    const struct {
        const char* name;
        std::function<void(SceneGesturesThroughSdl&)> show;
    } rows[] = {
        {"a dialog on top",
         [](SceneGesturesThroughSdl& t) { t.game->Current()->ShowDialog(t.game->In<zk::CDialog>("Note"), 0.0f); }},
        {"the diary shown", [](SceneGesturesThroughSdl& t) { t.game->In<zk::CDiary>("Diary")->SetVisible(true); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        row.show(*this);
        MouseDrag(500, 400, 600, 450);
        EXPECT_EQ(scene->GetViewOffset(), (zk::vec2{512, 384}));
        EXPECT_FALSE(scene->IsViewDragActive());
    }
}

}  // namespace
}  // namespace projecttest

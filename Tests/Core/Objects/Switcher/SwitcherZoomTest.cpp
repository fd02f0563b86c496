// The zoom towards a hierarchy switcher: scenes with a switcher written by
// the engine's writer (as XML and with the binary twin) and loaded back,
// stepped by hierarchy updates; and in a played project, where the zoom
// lasts as long as the project's fade-out fader and ends before the switch.

#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"
#include "Tests/Core/Objects/Switcher/SwitcherGame.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace switchertest {
namespace {

using namespace zk;
using scenecameratest::SceneCameraWorld;

struct ZoomCase {
    const char* why;
    float targetScale;
    bool customOffset;
    vec2 preZoomedView;  // (0, 0): the whole zooming rectangle
    float zoom;          // the zoom once the move ended
    vec2 focus;          // the centre of the view then
};

// The scene: its visible rect 1024 x 768, its own "Max zoom factor" 2; the switcher at
// (400, 300), 100 x 80, pivot at its corner.
TEST(SwitcherZoom, TheSceneZoomsTowardsTheSwitcherByTheTargetScale) {
    const ZoomCase cases[] = {
        {"170 zooms by 1.7 around the pivot", 170.0f, false, {}, 1.7f, {400, 300}},
        {"the custom offset moves the focus", 170.0f, true, {}, 1.7f, {450, 340}},
        {"100 keeps the unzoomed view", 100.0f, false, {}, 1.0f, {512, 384}},
        {"below 100 counts as 100", 40.0f, false, {}, 1.0f, {512, 384}},
        {"100 keeps a zoomed view's zoom", 100.0f, false, {512, 384}, 2.0f, {400, 300}},
        {"beyond the scene's limit the fit holds it at 2", 300.0f, false, {}, 2.0f, {400, 300}},
    };
    for (const bool twin : {false, true}) {
        for (const ZoomCase& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (twin ? " (binary twin)" : " (map file)"));
            SceneCameraWorld world;
            auto scene = world.Add<CNonWideScene2D>("Scene");
            ASSERT_TRUE(SceneCameraWorld::Set(scene, "Visible rect.Bottom right", "1024:768"));
            ASSERT_TRUE(SceneCameraWorld::Set(scene, "Zooming options.Max zoom", "1"));
            ASSERT_TRUE(SceneCameraWorld::Set(scene, "Zooming options.Max zoom factor", "2"));
            auto switcher = world.Add<CHierarchySwitcher>("Zoomer", scene);
            switcher->SetPosition({400, 300});
            switcher->SetWidth(100.0f);
            switcher->SetHeight(80.0f);
            ASSERT_TRUE(SceneCameraWorld::Set(switcher, "Zooming On Switch.Enable", "1"));
            ASSERT_TRUE(
                SceneCameraWorld::Set(switcher, "Zooming On Switch.Target Scale", std::to_string(c.targetScale)));
            if (c.customOffset) {
                ASSERT_TRUE(SceneCameraWorld::Set(switcher, "Zooming On Switch.Custom Offset Enable", "1"));
                ASSERT_TRUE(SceneCameraWorld::Set(switcher, "Zooming On Switch.Custom Offset", "50:40"));
            }
            ASSERT_TRUE(world.Load(twin));
            auto loadedScene = world.Find<CNonWideScene2D>("Scene");
            auto loaded = world.Find<CHierarchySwitcher>("Zoomer");
            ASSERT_TRUE(loadedScene && loaded);
            if (c.preZoomedView.x > 0.0f) {
                loadedScene->SetViewSize(c.preZoomedView);
                loadedScene->SetViewOffset({400.0f - c.preZoomedView.x / 2, 300.0f - c.preZoomedView.y / 2});
            }
            loaded->SwitchToTarget();
            EXPECT_TRUE(loaded->GetActiveFlag());
            // Half a second without a project; a little of it left at 0.4 s.
            for (int i = 0; i < 4; ++i) world.Step(0.1f);
            if (c.zoom != (c.preZoomedView.x > 0.0f ? 2.0f : 1.0f))
                EXPECT_TRUE(loadedScene->IsZoomAnimationRunning()) << "0.5 s without a project";
            for (int i = 0; i < 3; ++i) world.Step(0.1f);
            EXPECT_FALSE(loadedScene->IsZoomAnimationRunning());
            const vec2 zoom = loadedScene->GetZoom();
            EXPECT_NEAR(zoom.x, c.zoom, 1e-3f);
            EXPECT_NEAR(zoom.y, c.zoom, 1e-3f);
            const vec2 offset = loadedScene->GetViewOffset();
            const vec2 size = loadedScene->GetViewSize();
            EXPECT_NEAR(offset.x + size.x / 2, c.focus.x, 0.05f);
            EXPECT_NEAR(offset.y + size.y / 2, c.focus.y, 0.05f);
        }
    }
}

TEST(SwitcherZoom, WithoutEnableOrOutsideASceneNothingZooms) {
    SceneCameraWorld world;
    auto scene = world.Add<CNonWideScene2D>("Scene");
    auto still = world.Add<CHierarchySwitcher>("Still", scene);
    ASSERT_TRUE(SceneCameraWorld::Set(still, "Zooming On Switch.Target Scale", "170"));
    auto outside = world.Add<CHierarchySwitcher>("Outside");  // under the root, no scene above
    ASSERT_TRUE(SceneCameraWorld::Set(outside, "Zooming On Switch.Enable", "1"));
    ASSERT_TRUE(world.Load());
    auto loadedScene = world.Find<CNonWideScene2D>("Scene");
    world.Find<CHierarchySwitcher>("Still")->SwitchToTarget();
    world.Find<CHierarchySwitcher>("Outside")->SwitchToTarget();
    EXPECT_FALSE(loadedScene->IsZoomAnimationRunning());
    world.Step(0.6f);
    EXPECT_NEAR(loadedScene->GetZoom().x, 1.0f, 1e-6f);
    EXPECT_TRUE(world.Find<CHierarchySwitcher>("Outside")->GetActiveFlag()) << "the switch itself still happens";
}

TEST(SwitcherZoom, InAProjectTheZoomLastsAsLongAsTheFadeOutAndTheMapLeftUnzooms) {
    SwitcherGameOptions options;
    options.fadeOutFader = true;  // 0.3 s
    SwitcherGame game(options);
    ASSERT_TRUE(game.InLevel1());
    auto scene = game.Find<CNonWideScene2D>("Level1Scene");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(SceneCameraWorld::Set(scene, "Zooming options.Max zoom", "1"));
    ASSERT_TRUE(SceneCameraWorld::Set(scene, "Zooming options.Max zoom factor", "2"));
    game.Switcher("Zoomer")->SwitchToTarget();
    ASSERT_TRUE(scene->IsZoomAnimationRunning());
    int running = 0;
    float lastZoom = 1.0f;
    for (int frame = 0; frame < 60 && game.CurrentNodeName() == "Level1"; ++frame) {
        game.Frames(1);
        if (game.CurrentNodeName() != "Level1") break;
        running += scene->IsZoomAnimationRunning() ? 1 : 0;
        lastZoom = scene->GetZoom().x;
    }
    // 0.3 s at 60 frames a second; the switch waits for the fader's end.
    EXPECT_NEAR(running, 18, 1);
    EXPECT_NEAR(lastZoom, 1.7f, 1e-3f) << "the zoom ended before the map was left";
    ASSERT_EQ(game.CurrentNodeName(), "Level2");
    EXPECT_NEAR(scene->GetZoom().x, 1.0f, 1e-4f) << "leaving the location unzoomed at once";
    EXPECT_FALSE(scene->IsZoomAnimationRunning());
}

}  // namespace
}  // namespace switchertest

// The location's camera while zooms are open: the first zoom of a stack
// zooms the location's scene toward the object it was opened from, by
// "Max Zoom Percentage" for a scene that cannot zoom in further and by
// "Min Zoom Percentage" for one already zoomed in fully; the last close
// restores the view, or unzooms it after a window change.

#include "Tests/Core/GameObjects/Zoom/ZoomWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Tests/Support/Core/SceneEditing.h"

#include <gtest/gtest.h>

#include <string>

namespace zoomtest {
namespace {

using zk::vec2;

constexpr float kZSceneCameraTolerance = 0.05f;

// The location's zooming rectangle and its own maximum zoom.
std::function<void(ZoomWorldMap&)> ZSceneZoomingRect(const std::string& corner, const std::string& maxFactor) {
    return [corner, maxFactor](ZoomWorldMap& written) {
        zk::CHierarchyObject* scene = zk::CHierarchyObject::From(written.levelScene);
        ASSERT_TRUE(scene);
        ZarnelTest::SetField(*scene, "Visible rect.Bottom right", corner);
        ZarnelTest::SetField(*scene, "Zooming options.Max zoom", "1");
        ZarnelTest::SetField(*scene, "Zooming options.Max zoom factor", maxFactor);
    };
}

void ZSceneExpectView(zk::CBaseScene2D& scene, const vec2& offset, const vec2& size) {
    EXPECT_NEAR(scene.GetViewOffset().x, offset.x, kZSceneCameraTolerance);
    EXPECT_NEAR(scene.GetViewOffset().y, offset.y, kZSceneCameraTolerance);
    EXPECT_NEAR(scene.GetViewSize().x, size.x, kZSceneCameraTolerance);
    EXPECT_NEAR(scene.GetViewSize().y, size.y, kZSceneCameraTolerance);
}

// The view a zoom by z around DeskSpot's corner (100, 100) shows when the
// view was (0, 0, 1024, 768): the corner keeps its place on the screen.
void ZSceneExpectZoomedAroundTheSpot(zk::CBaseScene2D& scene, float zoom) {
    const vec2 size{1024.0f / zoom, 768.0f / zoom};
    ZSceneExpectView(scene, vec2{100.0f - 100.0f / 1024.0f * size.x, 100.0f - 100.0f / 768.0f * size.y}, size);
}

TEST(ZSceneCamera, ASceneThatCannotZoomFurtherZoomsByTheMaximum) {
    ZoomWorldOptions options;
    options.extra = ZSceneZoomingRect("1024:768", "1");
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto scene = game.In<zk::CNonWideScene2D>("Level1Scene");
    ASSERT_TRUE(scene);
    ZSceneExpectView(*scene, vec2{0, 0}, vec2{1024, 768});
    game.Open("Desk", "DeskSpot");
    game.Settle();
    ZSceneExpectZoomedAroundTheSpot(*scene, 1.3f);
    game.Content("Desk")->Hide();
    game.Settle();
    ZSceneExpectView(*scene, vec2{0, 0}, vec2{1024, 768});
}

TEST(ZSceneCamera, AFullyZoomedSceneZoomsByTheMinimumAndGetsItsViewBack) {
    ZoomWorldOptions options;
    options.extra = ZSceneZoomingRect("2048:1536", "2");
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto scene = game.In<zk::CNonWideScene2D>("Level1Scene");
    ASSERT_TRUE(scene);
    // Zoomed in by the scene's whole factor: the rectangle is twice the view.
    scene->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    ASSERT_FLOAT_EQ(scene->GetZoomingRectScale().y, 2.0f);
    game.Open("Desk", "DeskSpot");
    game.Settle();
    ZSceneExpectZoomedAroundTheSpot(*scene, 1.15f);
    // A second zoom leaves the camera alone.
    game.Open("Box", "BoxSpot");
    game.Settle();
    ZSceneExpectZoomedAroundTheSpot(*scene, 1.15f);
    game.Content("Box")->Hide();
    game.Settle();
    ZSceneExpectZoomedAroundTheSpot(*scene, 1.15f);
    game.Content("Desk")->Hide();
    game.Settle();
    ZSceneExpectView(*scene, vec2{0, 0}, vec2{1024, 768});
}

TEST(ZSceneCamera, AfterAWindowChangeTheLastCloseUnzooms) {
    ZoomWorldOptions options;
    options.extra = ZSceneZoomingRect("2048:1536", "2");
    ZoomWorld game(options);
    ASSERT_TRUE(game.InLevel1());
    auto scene = game.In<zk::CNonWideScene2D>("Level1Scene");
    ASSERT_TRUE(scene);
    scene->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    game.Open("Desk", "DeskSpot");
    game.Settle();
    game.project->NotifyWindowChanged(zk::vec2i{1024, 768});
    game.Content("Desk")->Hide();
    game.Settle();
    // The whole zooming rectangle, not the view of before the zoom.
    ZSceneExpectView(*scene, vec2{0, 0}, vec2{2048, 1536});
}

struct SZSceneStillCase {
    const char* name;
    const char* source;
    bool zoomingEnabled;
};

TEST(ZSceneCamera, TheCameraStaysWithoutSourceOrWithZoomingOff) {
    for (const SZSceneStillCase& item :
         {SZSceneStillCase{"no source", "", true}, SZSceneStillCase{"zooming off", "DeskSpot", false}}) {
        SCOPED_TRACE(item.name);
        ZoomWorldOptions options;
        options.extra = ZSceneZoomingRect("1024:768", "1");
        ZoomWorld game(options);
        ASSERT_TRUE(game.InLevel1());
        auto scene = game.In<zk::CNonWideScene2D>("Level1Scene");
        game.Zooms()->m_LocationZoomingEnabled = item.zoomingEnabled;
        game.Open("Desk", item.source);
        game.Settle();
        ASSERT_EQ(game.Zooms()->GetCurrentContent(), game.Content("Desk"));
        ZSceneExpectView(*scene, vec2{0, 0}, vec2{1024, 768});
    }
}

}  // namespace
}  // namespace zoomtest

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

// The world with the location's zooming rectangle and maximum zoom, entered
// in Level1, and its location scene.
ZoomWorldOptions ZSceneCameraOptions(const std::string& corner, const std::string& maxFactor) {
    ZoomWorldOptions options;
    options.extra = ZSceneZoomingRect(corner, maxFactor);
    return options;
}

class ZSceneCameraGame : public ZoomWorld {
public:
    ZSceneCameraGame(const std::string& corner, const std::string& maxFactor)
        : ZoomWorld(ZSceneCameraOptions(corner, maxFactor)), scene(In<zk::CNonWideScene2D>("Level1Scene")) {}
    // The world entered Level1 and holds its scene.
    bool Ready() const { return InLevel1() && scene; }
    // Opens the content from the source and lets its show end.
    void OpenSettled(const std::string& content, const std::string& source) {
        Open(content, source);
        Settle();
    }
    // Hides the content and lets its hide end.
    void HideSettled(const std::string& content) {
        Content(content)->Hide();
        Settle();
    }

    const std::shared_ptr<zk::CNonWideScene2D> scene;
};

TEST(ZSceneCamera, ASceneThatCannotZoomFurtherZoomsByTheMaximum) {
    ZSceneCameraGame game("1024:768", "1");
    ASSERT_TRUE(game.Ready());
    ZSceneExpectView(*game.scene, vec2{0, 0}, vec2{1024, 768});
    game.OpenSettled("Desk", "DeskSpot");
    ZSceneExpectZoomedAroundTheSpot(*game.scene, 1.3f);
    game.HideSettled("Desk");
    ZSceneExpectView(*game.scene, vec2{0, 0}, vec2{1024, 768});
}

TEST(ZSceneCamera, AFullyZoomedSceneZoomsByTheMinimumAndGetsItsViewBack) {
    ZSceneCameraGame game("2048:1536", "2");
    ASSERT_TRUE(game.Ready());
    // Zoomed in by the scene's whole factor: the rectangle is twice the view.
    game.scene->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    ASSERT_FLOAT_EQ(game.scene->GetZoomingRectScale().y, 2.0f);
    game.OpenSettled("Desk", "DeskSpot");
    ZSceneExpectZoomedAroundTheSpot(*game.scene, 1.15f);
    // A second zoom leaves the camera alone.
    game.OpenSettled("Box", "BoxSpot");
    ZSceneExpectZoomedAroundTheSpot(*game.scene, 1.15f);
    game.HideSettled("Box");
    ZSceneExpectZoomedAroundTheSpot(*game.scene, 1.15f);
    game.HideSettled("Desk");
    ZSceneExpectView(*game.scene, vec2{0, 0}, vec2{1024, 768});
}

TEST(ZSceneCamera, AfterAWindowChangeTheLastCloseUnzooms) {
    ZSceneCameraGame game("2048:1536", "2");
    ASSERT_TRUE(game.Ready());
    game.scene->ZoomToRect(zk::SViewRect{0, 0, 1024, 768}, vec2{1024, 768}, 0.0f, 1);
    game.OpenSettled("Desk", "DeskSpot");
    game.project->NotifyWindowChanged(zk::vec2i{1024, 768});
    game.HideSettled("Desk");
    // The whole zooming rectangle, not the view of before the zoom.
    ZSceneExpectView(*game.scene, vec2{0, 0}, vec2{2048, 1536});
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
        ZSceneCameraGame game("1024:768", "1");
        ASSERT_TRUE(game.Ready());
        game.Zooms()->m_LocationZoomingEnabled = item.zoomingEnabled;
        game.OpenSettled("Desk", item.source);
        ASSERT_EQ(game.Zooms()->GetCurrentContent(), game.Content("Desk"));
        ZSceneExpectView(*game.scene, vec2{0, 0}, vec2{1024, 768});
    }
}

}  // namespace
}  // namespace zoomtest

// The 2D scene's screen-to-scene conversion as the render controller's
// callers use it: with no project loaded the screen is 1024 x 768, a point
// maps to the view offset plus its share of the view size, a vector to its
// share alone; and the zooming block is a plain stored switch.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/BaseScene2D.h"

#include <gtest/gtest.h>

namespace frametest {
namespace {

using namespace zk;

class SceneScreenToScene : public ::testing::Test {
protected:
    void SetUp() override {
        hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
        hierarchy->SetName("Map");
        scene = std::dynamic_pointer_cast<CBaseScene2D>(hierarchy->CreateObject("CBaseScene2D", "Scene", nullptr));
        ASSERT_TRUE(scene);
        scene->SetViewOffset(vec2{100.0f, 50.0f});
        scene->SetViewSize(vec2{512.0f, 384.0f});
    }
    void TearDown() override {
        scene.reset();
        hierarchy->Finalize();
    }

    std::shared_ptr<CHierarchy> hierarchy;
    std::shared_ptr<CBaseScene2D> scene;
};

TEST_F(SceneScreenToScene, WithoutAProjectTheScreenIs1024By768) {
    ASSERT_EQ(CBaseScene2D::GetScreenSize(), (vec2{1024.0f, 768.0f}));
    const struct {
        vec2 screen, point, vector;
    } cases[] = {
        {{0, 0}, {100, 50}, {0, 0}},
        {{1024, 768}, {612, 434}, {512, 384}},
        {{512, 192}, {356, 146}, {256, 96}},
        {{-256, 768 * 2}, {-28, 818}, {-128, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << ", " << c.screen.y);
        EXPECT_EQ(scene->ScreenToScene(c.screen), c.point);
        EXPECT_EQ(scene->ScreenToSceneVector(c.screen), c.vector);
    }
}

TEST_F(SceneScreenToScene, TheZoomingBlockIsStored) {
    EXPECT_FALSE(scene->IsZoomingBlocked());
    scene->SetZoomingBlocked(true);
    EXPECT_TRUE(scene->IsZoomingBlocked());
    scene->SetZoomingBlocked(false);
    EXPECT_FALSE(scene->IsZoomingBlocked());
}

}  // namespace
}  // namespace frametest

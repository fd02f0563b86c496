// Screen-to-scene conversion of a 2D scene loaded from a map the engine's
// writer stored (XML and binary twin): a point is the view offset plus its
// share of the screen times the view size, a vector the same without the
// offset; the screen is 1024 x 768 without a project and the project's
// screen size with one; the view is read through the scene's getters, so a
// scene class with a view of its own converts with that view.

#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace scenecameratest {
namespace {

using zk::CBaseScene2D;
using zk::vec2;

// A scene class whose view lives elsewhere (as a camera of its own would
// keep it): its getters answer a fixed view and the stored one is never set.
class CFixedViewScene : public CBaseScene2D {
public:
    vec2 GetViewOffset() const override { return vec2{-40.0f, 30.0f}; }
    vec2 GetViewSize() const override { return vec2{256.0f, 192.0f}; }
};

struct SScreenRow {
    const char* what;
    int32_t nativeResolution;  // -1: no project
    zk::vec2i window;          // reported to the project when set
    vec2 screen;               // the screen size the conversion divides by
};

const SScreenRow kScreenRows[] = {
    {"no project", -1, {}, {1024, 768}},
    {"a project of 1280 x 768", 1, {}, {1280, 768}},
    {"a project told of a 1600 x 900 window", 1, {1600, 900}, {1600, 900}},
};

// The corners, the centre and points off the screen, as shares of it.
const vec2 kScreenShares[] = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0.25f, 0.75f}, {-0.5f, 2}, {1, 0}};

TEST(ScreenToScene, PointsAndVectorsFollowTheViewAndTheScreenOfTheProject) {
    const vec2 offset{100, 50};
    const vec2 size{512, 384};
    for (const SScreenRow& row : kScreenRows) {
        for (const bool twin : {false, true}) {
            SCOPED_TRACE(::testing::Message() << row.what << (twin ? ", binary twin" : ", XML"));
            SceneCameraWorld world(row.nativeResolution, row.window);
            ASSERT_TRUE(world.Add<zk::CNonWideScene2D>("Scene"));
            ASSERT_TRUE(world.Load(twin));
            const auto scene = world.Find<CBaseScene2D>("Scene");
            ASSERT_TRUE(scene);
            ASSERT_EQ(CBaseScene2D::GetScreenSize(), row.screen);
            scene->SetViewOffset(offset);
            scene->SetViewSize(size);
            EXPECT_EQ(scene->ScreenToScene(vec2{0, 0}), offset) << "the top-left corner is the view offset";
            EXPECT_EQ(scene->ScreenToScene(row.screen), (vec2{offset.x + size.x, offset.y + size.y}))
                << "the bottom-right corner is offset + size";
            EXPECT_EQ(scene->ScreenToSceneVector(row.screen), size);
            for (const vec2& share : kScreenShares) {
                const vec2 point{share.x * row.screen.x, share.y * row.screen.y};
                SCOPED_TRACE(::testing::Message() << point.x << ", " << point.y);
                const vec2 scaled{point.x / row.screen.x * size.x, point.y / row.screen.y * size.y};
                EXPECT_EQ(scene->ScreenToSceneVector(point), scaled);
                EXPECT_EQ(scene->ScreenToScene(point), (vec2{offset.x + scaled.x, offset.y + scaled.y}));
                // Back through the inverse conversion.
                const vec2 back = scene->SceneToScreen(scene->ScreenToScene(point));
                EXPECT_NEAR(back.x, point.x, 1e-3f);
                EXPECT_NEAR(back.y, point.y, 1e-3f);
            }
        }
    }
}

TEST(ScreenToScene, ASceneClassWithAViewOfItsOwnConvertsWithIt) {
    SceneCameraWorld world;
    ASSERT_EQ(CBaseScene2D::GetScreenSize(), (vec2{1024, 768}));
    const auto scene = std::make_shared<CFixedViewScene>();
    ASSERT_EQ(scene->CBaseScene2D::GetViewSize(), (vec2{1024, 768})) << "the stored view stays the default";
    const struct {
        vec2 screen, point, vector;
    } cases[] = {
        {{0, 0}, {-40, 30}, {0, 0}},
        {{1024, 768}, {216, 222}, {256, 192}},
        {{512, 192}, {88, 78}, {128, 48}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << ", " << c.screen.y);
        EXPECT_EQ(scene->ScreenToScene(c.screen), c.point);
        EXPECT_EQ(scene->ScreenToSceneVector(c.screen), c.vector);
    }
}

}  // namespace
}  // namespace scenecameratest

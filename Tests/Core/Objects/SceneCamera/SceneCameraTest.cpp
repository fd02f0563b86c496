// The camera of a 2D scene: lazy view matrix and its refresh of the subtree,
// ZoomToRect at once and eased, the fitting rules (sizes, the aspect without
// deformation on a real project's screen, the move into the zooming
// rectangle), bad zooming rectangles and scene sizes, and the moves that
// must stay inside the zooming rectangle and the device's limits.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace scenecameratest {
namespace {

using zk::CBaseScene2D;
using zk::SViewRect;
using zk::vec2;

constexpr float kCameraTolerance = 0.01f;

void ExpectRect(const SViewRect& actual, const SViewRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.Left, expected.Left, kCameraTolerance) << label;
    EXPECT_NEAR(actual.Top, expected.Top, kCameraTolerance) << label;
    EXPECT_NEAR(actual.Right, expected.Right, kCameraTolerance) << label;
    EXPECT_NEAR(actual.Bottom, expected.Bottom, kCameraTolerance) << label;
}

bool IsFiniteMatrix(const zk::matrix4& matrix) {
    for (float value : matrix.m)
        if (!std::isfinite(value)) return false;
    return true;
}

// One row of the camera table: the project the scene runs under (none:
// 1024 x 768), the device's maximum zoom, what the row does to the scene,
// and the view it must end with.
struct SCameraRow {
    const char* name;
    int32_t nativeResolution;  // -1: no project
    zk::vec2i window;
    float maxZoom;
    std::function<void(CBaseScene2D&)> act;
    SViewRect expected;
};

// The 1366 x 768 design with deformation forbidden, fitting a square.
void FitSquareWithoutDeformation(CBaseScene2D& scene) {
    scene.SetTemporaryZoomingRect(SViewRect{0, 0, 1366, 768}, 0.0f, false);
    scene.ZoomToArea(SViewRect{0, 0, 1000, 1000}, 0.0f, true, 1);
}

const SCameraRow kCameraRows[] = {
    {"ZoomToRect with time 0 moves at once",
     -1,
     {},
     2.0f,
     [](CBaseScene2D& scene) {
         scene.ZoomToRect(SViewRect{100, 50, 612, 434}, vec2{512, 384}, 0.0f, 1);
         EXPECT_FALSE(scene.IsZoomAnimationRunning());
     },
     SViewRect{100, 50, 612, 434}},
    {"ZoomToRect with a negative time moves at once and stops the running move",
     -1,
     {},
     2.0f,
     [](CBaseScene2D& scene) {
         scene.ZoomToRect(SViewRect{0, 0, 512, 384}, vec2{512, 384}, 2.0f, 1);
         ASSERT_TRUE(scene.IsZoomAnimationRunning());
         scene.ZoomToRect(SViewRect{10, 20, 522, 404}, vec2{512, 384}, -1.0f, 1);
         EXPECT_FALSE(scene.IsZoomAnimationRunning());
         scene.Update(1.0f);
     },
     SViewRect{10, 20, 522, 404}},
    {"ZoomToRect with a positive time eases and ends exactly on the target",
     -1,
     {},
     2.0f,
     [](CBaseScene2D& scene) {
         scene.ZoomToRect(SViewRect{200, 100, 712, 484}, vec2{512, 384}, 1.0f, 1);
         scene.Update(0.25f);
         // (1 - cos(pi / 4)) / 2 of the way.
         const float p = (1.0f - std::cos(std::numbers::pi_v<float> / 4.0f)) / 2.0f;
         ExpectRect(scene.GetViewRect(), SViewRect{200 * p, 100 * p, 1024 + (712 - 1024) * p, 768 + (484 - 768) * p},
                    "a quarter of the time");
         scene.Update(0.25f);
         ExpectRect(scene.GetViewRect(), SViewRect{100, 50, 868, 626}, "half the time");
         scene.Update(0.5f);
         EXPECT_FALSE(scene.IsZoomAnimationRunning());
     },
     SViewRect{200, 100, 712, 484}},
    {"a rectangle wider than the zooming rectangle gets its width",
     -1,
     {},
     2.0f,
     [](CBaseScene2D& scene) {
         scene.ZoomToArea(SViewRect{-500, 0, 1548, 768}, 0.0f, true, 1);
     },
     // 2048 wide becomes 1024; restoring the aspect of 2048 x 768 halves the
     // height about the centre.
     SViewRect{0, 192, 1024, 576}},
    {"a rectangle narrower than the zone / maxZoom is widened to that",
     -1,
     {},
     2.0f,
     [](CBaseScene2D& scene) {
         scene.ZoomToArea(SViewRect{100, 100, 300, 250}, 0.0f, true, 1);
     },
     SViewRect{0, 0, 512, 384}},
    {"a fitted rectangle no larger than the zone lies inside it",
     -1,
     {},
     4.0f,
     [](CBaseScene2D& scene) {
         scene.ZoomToArea(SViewRect{900, 700, 1100, 850}, 0.0f, true, 1);
     },
     SViewRect{768, 576, 1024, 768}},
    {"no deformation, 1366 x 768 design, 16:9 screen: the screen's aspect",
     2,
     {1920, 1080},
     2.0f,
     FitSquareWithoutDeformation,
     SViewRect{0, 768 - 1000 * 1080.0f / 1920.0f, 1000, 768}},
    // 1000 x 750 about the centre, then moved up into the zone.
    {"no deformation, 1366 x 768 design, 4:3 screen: 4:3",
     2,
     {1024, 768},
     2.0f,
     FitSquareWithoutDeformation,
     SViewRect{0, 18, 1000, 768}},
    {"no deformation, 1366 x 768 design, 5:4 screen: never less than 4:3",
     2,
     {1280, 1024},
     2.0f,
     FitSquareWithoutDeformation,
     SViewRect{0, 18, 1000, 768}},
    {"no deformation with a Scene Size: its aspect",
     -1,
     {},
     2.0f,
     [](CBaseScene2D& scene) {
         scene.SetSceneSize(vec2{1600, 900});
         scene.SetTemporaryZoomingRect(SViewRect{0, 0, 1024, 768}, 0.0f, false);
         scene.ZoomToArea(SViewRect{0, 0, 768, 768}, 0.0f, true, 1);
     },
     // min(16:9, 4:3) = 4:3: 768 x 576 about the centre.
     SViewRect{0, 96, 768, 672}},
};

TEST(SceneCamera, CameraMathTable) {
    for (const SCameraRow& row : kCameraRows) {
        SCOPED_TRACE(row.name);
        SceneCameraWorld world(row.nativeResolution, row.window);
        ASSERT_TRUE(world.HasRenderer());
        ASSERT_EQ(world.HasProject(), row.nativeResolution >= 0);
        if (world.HasProject()) {
            const auto [width, height] = zk::GetProjectScreenSize();
            EXPECT_EQ(width, row.window.x);
            EXPECT_EQ(height, row.window.y);
        }
        ScopedDevice device(ZoomDevice(row.maxZoom));
        std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
        auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
        ASSERT_TRUE(scene);
        row.act(*scene);
        ExpectRect(scene->GetViewRect(), row.expected, row.name);
        EXPECT_TRUE(IsFiniteMatrix(scene->GetTransformation()));
    }
}

TEST(SceneCamera, EqualSetterValuesSkipTheSubtreeRefresh) {
    SceneCameraWorld world;
    std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
    auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
    auto child = MakeIn<zk::CHierarchyObject2D>(*map, "Child", scene);
    ASSERT_TRUE(scene && child);
    child->SetPosition(vec2{10, 20});
    child->GetTransformation();
    scene->GetTransformation();
    ASSERT_FALSE(scene->IsTransformationDirty());
    ASSERT_FALSE(child->IsTransformationDirty());

    scene->SetViewOffset(scene->GetViewOffset());
    scene->SetViewSize(scene->GetViewSize());
    EXPECT_FALSE(scene->IsTransformationDirty());
    EXPECT_FALSE(child->IsTransformationDirty()) << "an equal value refreshed the subtree";

    scene->SetViewOffset(vec2{100, 0});
    EXPECT_TRUE(scene->IsTransformationDirty());
    EXPECT_TRUE(child->IsTransformationDirty());
    // The child sees the new view: scene (110, 20) lands at screen (10, 20).
    const zk::matrix4& matrix = child->GetTransformation();
    EXPECT_FLOAT_EQ(matrix.m[12], -90.0f);
    EXPECT_FLOAT_EQ(matrix.m[13], 20.0f);
    EXPECT_FALSE(scene->IsTransformationDirty());
}

TEST(SceneCamera, ZeroAreaZoomingRectsAndSceneSizesWarnAndStayFinite) {
    // The warning is the prefix, the scene's path and the suffix.
    struct SBadRow {
        const char* name;
        std::function<void(CBaseScene2D&)> act;
        const char* prefix;
        const char* suffix;
    };
    const SBadRow rows[] = {
        {"zero-width zooming rectangle",
         [](CBaseScene2D& scene) {
             scene.SetTemporaryZoomingRect(SViewRect{0, 0, 0, 768}, 0.0f, true);
         },
         "Zooming rectangle of scene ", " has no area; the design rectangle is used"},
        {"zero-height zooming rectangle",
         [](CBaseScene2D& scene) {
             scene.SetTemporaryZoomingRect(SViewRect{0, 100, 1024, 100}, 0.0f, true);
         },
         "Zooming rectangle of scene ", " has no area; the design rectangle is used"},
        {"Scene Size with one zero",
         [](CBaseScene2D& scene) {
             scene.SetSceneSize(vec2{1600, 0});
             scene.SetTemporaryZoomingRect(SViewRect{0, 0, 1024, 768}, 0.0f, false);
         },
         "Scene Size (1600, 0) of scene ", " has no area; the design aspect is used"},
        {"a view size without area",
         [](CBaseScene2D& scene) {
             scene.SetViewSize(vec2{0, 768});
         },
         "Refused the view size (0, 768) of scene ", ""},
    };
    for (const SBadRow& row : rows) {
        SCOPED_TRACE(row.name);
        SceneCameraWorld world;
        ScopedDevice device(ZoomDevice(1.0f));
        std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
        auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
        ASSERT_TRUE(scene);
        LogCapture log;
        row.act(*scene);
        const std::string warning = row.prefix + scene->GetPath() + row.suffix;
        EXPECT_TRUE(log.Has('w', warning)) << warning;
        const zk::matrix4& matrix = scene->GetTransformation();
        EXPECT_TRUE(IsFiniteMatrix(matrix));
        EXPECT_GT(scene->GetViewSize().x, 0.0f);
        EXPECT_GT(scene->GetViewSize().y, 0.0f);
    }
}

// Random wanted moves on a zone of (100, 50)-(1300, 950) with a device
// limit of 2.5: once each eased move has run out, the view lies inside the
// zone and its size between zone / 2.5 and the zone's.
TEST(SceneCamera, EasedMovesStayInsideTheZoneAndTheDeviceLimit) {
    SceneCameraWorld world;
    ScopedDevice device(ZoomDevice(2.5f));
    std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
    auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
    ASSERT_TRUE(scene);
    const SViewRect zone{100, 50, 1300, 950};
    scene->SetTemporaryZoomingRect(zone, 0.0f, false);
    zk::Random random(20261219);
    auto uniform = [&random](float low, float high) {
        return low + (high - low) * float(random.Next()) / float(zk::kRandMax);
    };
    const char* const kMoves[] = {"Unzoom", "ZoomToPoint", "ZoomAroundPoint", "PanToInclude", "ZoomOutToInclude"};
    for (int step = 0; step < 200; ++step) {
        const int move = step % 5;
        const vec2 a{uniform(-200, 1600), uniform(-200, 1200)};
        const vec2 b{uniform(-200, 1600), uniform(-200, 1200)};
        const float time = uniform(0.1f, 1.0f);
        switch (move) {
            case 0:
                scene->Unzoom(time);
                break;
            case 1:
                scene->ZoomToPoint(a, time);
                break;
            case 2:
                scene->ZoomAroundPoint(a, time, uniform(0.5f, 4.0f), true);
                break;
            case 3:
                scene->PanToInclude(a, b, time);
                break;
            default:
                scene->ZoomOutToInclude(a, b, time);
                break;
        }
        const SViewRect start = scene->GetViewRect();
        ASSERT_TRUE(scene->IsZoomAnimationRunning()) << kMoves[move];
        scene->Update(time / 2.0f);
        const SViewRect middle = scene->GetViewRect();
        scene->Update(time);
        EXPECT_FALSE(scene->IsZoomAnimationRunning()) << kMoves[move];
        const SViewRect end = scene->GetViewRect();
        // Curve 1 is half-way at half the time.
        EXPECT_NEAR(middle.Left, (start.Left + end.Left) / 2.0f, 0.05f) << kMoves[move];
        EXPECT_NEAR(middle.Bottom, (start.Bottom + end.Bottom) / 2.0f, 0.05f) << kMoves[move];
        EXPECT_GE(end.Left, zone.Left - kCameraTolerance) << kMoves[move] << " step " << step;
        EXPECT_GE(end.Top, zone.Top - kCameraTolerance) << kMoves[move] << " step " << step;
        EXPECT_LE(end.Right, zone.Right + kCameraTolerance) << kMoves[move] << " step " << step;
        EXPECT_LE(end.Bottom, zone.Bottom + kCameraTolerance) << kMoves[move] << " step " << step;
        EXPECT_GE(end.Width(), zone.Width() / 2.5f - 0.5f) << kMoves[move] << " step " << step;
        EXPECT_GE(end.Height(), zone.Height() / 2.5f - 0.5f) << kMoves[move] << " step " << step;
    }
}

TEST(SceneCamera, UnzoomFollowsTheStartAlignAndTemporaryRectsComeAndGo) {
    SceneCameraWorld world;
    ScopedDevice device(ZoomDevice(2.0f));
    std::shared_ptr<zk::CHierarchy> map = world.MakeHierarchy();
    auto scene = MakeIn<CBaseScene2D>(*map, "Scene");
    ASSERT_TRUE(scene);
    scene->SetTemporaryZoomingRect(SViewRect{200, 100, 712, 484}, 0.5f, true);
    EXPECT_TRUE(scene->IsTemporaryZoomingRectInUse());
    scene->Update(0.5f);
    ExpectRect(scene->GetViewRect(), SViewRect{200, 100, 712, 484}, "temporary rectangle");
    // A point zoom goes to the maximum zoom inside the temporary region.
    scene->ZoomToPoint(vec2{300, 200}, 0.0f);
    ExpectRect(scene->GetViewRect(), SViewRect{200, 104, 456, 296}, "point zoom");
    // ZoomAtPoint keeps the scene point where it is on the screen.
    const vec2 before = scene->SceneToScreen(vec2{400, 250});
    scene->ZoomAtPoint(vec2{400, 250}, 0.0f, 1.0f, false);
    const vec2 after = scene->SceneToScreen(vec2{400, 250});
    EXPECT_NEAR(before.x, after.x, kCameraTolerance);
    EXPECT_NEAR(before.y, after.y, kCameraTolerance);
    scene->ClearTemporaryZoomingRect(0.0f, true);
    EXPECT_FALSE(scene->IsTemporaryZoomingRectInUse());
    ExpectRect(scene->GetViewRect(), SViewRect{0, 0, 1024, 768}, "own rectangle again");
    EXPECT_TRUE(scene->IsScreenPointInView(vec2{1024, 768}));
}

}  // namespace
}  // namespace scenecameratest

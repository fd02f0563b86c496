// The wide scene's elastic pinch, driven through the scene's gesture hooks
// with pinch records as the input manager hands them on, in a location the
// real project entered: past the maximum zoom the view keeps zooming with
// growing resistance and springs back over 0.3 s when released; a release
// inside the limits applies at once, on whole scene units.

#include "Tests/Core/Objects/SceneView/SceneViewWorld.h"

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <memory>

namespace projecttest {
namespace {

// A 1024 x 768 wide scene whose design record allows a zoom of 2.
SSceneViewLayout ZoomableWideScene() {
    SSceneViewLayout layout;
    layout.wide = true;
    layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
        EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom", "1"));
        EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom factor", "2"));
    };
    return layout;
}

zk::SPinchGestureEventInfo Pinch(int32_t state, float scale) {
    zk::SPinchGestureEventInfo pinch;
    pinch.GestureType = zk::EGestureType::Pinch;
    pinch.State = state;
    pinch.Position = zk::vec2{512.0f, 384.0f};
    pinch.Scale = scale;
    return pinch;
}

// The zoom the elastic pinch gives past the maximum 2 (minimum 1).
float ElasticZoom(float wanted) { return 2.0f + (1.0f - 1.0f / ((wanted - 2.0f) * 0.3f + 1.0f)); }

TEST(ElasticPinch, PastTheMaximumTheViewResistsAndSpringsBackWhenReleased) {
    SceneViewGame game(ZoomableWideScene());
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CWideScene2D>("Scene");
    ASSERT_TRUE(scene);
    ASSERT_FLOAT_EQ(scene->GetViewSize().x, 1024.0f);
    zk::SPinchGestureEventInfo start = Pinch(zk::EGestureState::Started, 1.0f);
    scene->OnGestureStart(nullptr, &start);
    ASSERT_TRUE(scene->IsPinchActive());

    float previous = 1.0f;
    for (float scale : {3.0f, 5.0f, 9.0f}) {
        SCOPED_TRACE(scale);
        zk::SPinchGestureEventInfo update = Pinch(zk::EGestureState::Updated, scale);
        scene->OnGestureUpdate(nullptr, &update);
        const float zoom = ElasticZoom(scale);
        EXPECT_NEAR(scene->GetViewSize().x, 1024.0f / zoom, 0.05f);
        EXPECT_NEAR(scene->GetViewSize().y, 768.0f / zoom, 0.05f);
        // Centred on the pinch's centre.
        EXPECT_NEAR(scene->GetViewOffset().x + scene->GetViewSize().x / 2.0f, 512.0f, 0.05f);
        EXPECT_GT(zoom, previous) << "it keeps zooming";
        EXPECT_LT(zoom, 3.0f) << "but never reaches the next whole step";
        previous = zoom;
    }
    zk::SPinchGestureEventInfo end = Pinch(zk::EGestureState::Ended, 9.0f);
    scene->OnGestureEnd(nullptr, &end);
    EXPECT_FALSE(scene->IsPinchActive());
    EXPECT_TRUE(scene->IsZoomAnimationRunning()) << "the release springs back over time";
    game.Frames(4, 0.1);
    EXPECT_FALSE(scene->IsZoomAnimationRunning());
    // The release's curve, 1 - 2^(-10 t), ends a thousandth short of the
    // target: (512, 384) at (256, 192) within that.
    const float rest = 1.0f / 1024.0f;
    const float width = 1024.0f / ElasticZoom(9.0f);
    EXPECT_NEAR(scene->GetViewSize().x, 512.0f - (512.0f - width) * rest, 0.01f);
    EXPECT_NEAR(scene->GetViewSize().y, 384.0f - (384.0f - width * 0.75f) * rest, 0.01f);
    EXPECT_NEAR(scene->GetViewOffset().x, 256.0f + (256.0f - (512.0f - width / 2.0f)) * -rest, 0.01f);
    EXPECT_NEAR(scene->GetViewOffset().y, 192.0f + (192.0f - (384.0f - width * 0.375f)) * -rest, 0.01f);
}

TEST(ElasticPinch, AReleaseInsideTheLimitsAppliesAtOnceOnWholeUnits) {
    SceneViewGame game(ZoomableWideScene());
    ASSERT_TRUE(game.Entered());
    auto scene = game.In<zk::CWideScene2D>("Scene");
    zk::SPinchGestureEventInfo start = Pinch(zk::EGestureState::Started, 1.0f);
    scene->OnGestureStart(nullptr, &start);
    zk::SPinchGestureEventInfo update = Pinch(zk::EGestureState::Updated, 1.5f);
    scene->OnGestureUpdate(nullptr, &update);
    EXPECT_NEAR(scene->GetViewSize().x, 1024.0f / 1.5f, 0.05f);
    zk::SPinchGestureEventInfo end = Pinch(zk::EGestureState::Ended, 1.5f);
    scene->OnGestureEnd(nullptr, &end);
    EXPECT_FALSE(scene->IsZoomAnimationRunning());
    EXPECT_FLOAT_EQ(scene->GetViewOffset().x, 171.0f);
    EXPECT_FLOAT_EQ(scene->GetViewOffset().y, 128.0f);
    EXPECT_FLOAT_EQ(scene->GetViewSize().x, 682.0f);
    EXPECT_FLOAT_EQ(scene->GetViewSize().y, 512.0f);
}

TEST(ElasticPinch, APinchThatBeginsOnAnObjectOrInAnUnzoomableSceneIsRefused) {
    {
        SceneViewGame game(ZoomableWideScene());
        ASSERT_TRUE(game.Entered());
        auto scene = game.In<zk::CWideScene2D>("Scene");
        zk::HierarchyObjectPtr made =
            game.Current()->CreateObject(zk::CWidget::GetStaticTypeInfo(), "Thing", scene->GetObjectSelf());
        auto thing = zk::CWidget::Cast(made);
        ASSERT_TRUE(thing);
        zk::SPinchGestureEventInfo start = Pinch(zk::EGestureState::Started, 1.0f);
        scene->OnGestureStart(thing, &start);
        EXPECT_FALSE(scene->IsPinchActive()) << "a pinch on an object";
    }
    {
        SSceneViewLayout layout;
        layout.wide = true;
        layout.fill = [](FileBuilder&, const zk::HierarchyObjectPtr& scene) {
            EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom", "1"));
            EXPECT_TRUE(SetField(scene, "Zooming options", "Max zoom factor", "1"));
        };
        SceneViewGame game(layout);
        ASSERT_TRUE(game.Entered());
        auto scene = game.In<zk::CWideScene2D>("Scene");
        EXPECT_FALSE(scene->CanUserZoom());
        zk::SPinchGestureEventInfo start = Pinch(zk::EGestureState::Started, 1.0f);
        scene->OnGestureStart(nullptr, &start);
        EXPECT_FALSE(scene->IsPinchActive()) << "a scene whose maximum zoom is 1";
    }
}

}  // namespace
}  // namespace projecttest

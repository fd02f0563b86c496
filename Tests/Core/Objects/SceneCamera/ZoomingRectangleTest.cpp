// The zooming-rectangle object and the two zoom actions, laid out in a
// hierarchy file written by the engine (XML and binary twin), loaded back
// and stepped by real hierarchy updates.

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/EnsureSceneZoomAction.h"
#include "Core/Source/Objects/SetZoomingRectangleAction.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Tests/Core/Objects/SceneCamera/SceneCameraWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenecameratest {
namespace {

using zk::CBaseScene2D;
using zk::CZoomingRectangle;
using zk::SViewRect;
using zk::vec2;

constexpr float kRectTolerance = 0.01f;

void ExpectRectNear(const SViewRect& actual, const SViewRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.Left, expected.Left, kRectTolerance) << label;
    EXPECT_NEAR(actual.Top, expected.Top, kRectTolerance) << label;
    EXPECT_NEAR(actual.Right, expected.Right, kRectTolerance) << label;
    EXPECT_NEAR(actual.Bottom, expected.Bottom, kRectTolerance) << label;
}

std::shared_ptr<CZoomingRectangle> WriteZoomingRectangle(SceneCameraWorld& world,
                                                         const std::shared_ptr<zk::CRttiClass>& scene,
                                                         const std::string& name, const char* position,
                                                         const char* width, const char* height, bool deformation) {
    auto rectangle = world.Add<CZoomingRectangle>(name, scene);
    if (!rectangle) return rectangle;
    EXPECT_TRUE(SceneCameraWorld::Set(rectangle, "Transformation.Position", position));
    EXPECT_TRUE(SceneCameraWorld::Set(rectangle, "Width", width));
    EXPECT_TRUE(SceneCameraWorld::Set(rectangle, "Height", height));
    EXPECT_TRUE(SceneCameraWorld::Set(rectangle, "Zooming options.Allow deformation", deformation ? "1" : "0"));
    return rectangle;
}

TEST(ZoomingRectangle, TheRegionComesFromTheGeometryInBothStoredForms) {
    struct SRegionRow {
        const char* name;
        const char* width;
        const char* height;
        bool deformation;
        SViewRect expected;
    };
    const SRegionRow rows[] = {
        {"800 x 600 with deformation", "800", "600", true, SViewRect{100, 50, 900, 650}},
        {"800 x 600 without deformation keeps the 4:3 aspect", "800", "600", false, SViewRect{100, 50, 900, 650}},
        {"1000 x 600 without deformation is cropped about its centre", "1000", "600", false,
         SViewRect{200, 50, 1000, 650}},
        {"600 x 600 with deformation stays square", "600", "600", true, SViewRect{100, 50, 700, 650}},
        {"600 x 600 cropped to 4:3", "600", "600", false, SViewRect{100, 125, 700, 575}},
    };
    for (bool twin : {false, true})
        for (const SRegionRow& row : rows) {
            SCOPED_TRACE(std::string(twin ? "binary twin: " : "map file: ") + row.name);
            SceneCameraWorld world;
            auto scene = world.Add<CBaseScene2D>("Scene");
            ASSERT_TRUE(WriteZoomingRectangle(world, scene, "Zone", "100:50", row.width, row.height, row.deformation));
            ASSERT_TRUE(world.Load(twin));
            auto zone = world.Find<CZoomingRectangle>("Zone");
            ASSERT_TRUE(zone);
            ExpectRectNear(zone->GetZoomingRect().GetRect(), row.expected, row.name);
            EXPECT_EQ(zone->IsDeformationAllowed(), row.deformation);
            EXPECT_TRUE(zone->GetZoomingRect().AllowUserDragging);
            EXPECT_EQ(zone->GetZoomingRect().StartPositionAlign, (vec2{0.5f, 0.5f}));
        }
}

TEST(ZoomingRectangle, ARotationSnapsBackAndASizeChangeRecomputes) {
    SceneCameraWorld world;
    auto scene = world.Add<CBaseScene2D>("Scene");
    ASSERT_TRUE(WriteZoomingRectangle(world, scene, "Zone", "100:50", "800", "600", true));
    ASSERT_TRUE(world.Load());
    auto zone = world.Find<CZoomingRectangle>("Zone");
    ASSERT_TRUE(zone);
    ASSERT_TRUE(SceneCameraWorld::Set(zone, "Transformation.Rotation", "0.5"));
    EXPECT_FLOAT_EQ(zone->GetRotationAbsolute(), 0.0f);
    ASSERT_TRUE(SceneCameraWorld::Set(zone, "Width", "400"));
    ExpectRectNear(zone->GetZoomingRect().GetRect(), SViewRect{100, 50, 500, 650}, "after the width change");
    // A region without area is reported.
    LogCapture log;
    ASSERT_TRUE(SceneCameraWorld::Set(zone, "Height", "0"));
    EXPECT_TRUE(log.Has('w', "Zooming rectangle " + zone->GetPath() + " has no area (400 x 0)"));
}

// The loaded scene with its external rectangle "Zone" (200, 100)-(712, 484)
// and two set actions: one naming the zone, one naming nothing.
struct SSetActionScene {
    std::shared_ptr<CBaseScene2D> scene;
    std::shared_ptr<CZoomingRectangle> zone;
    std::shared_ptr<zk::CSetZoomingRectangleAction> bind;
    std::shared_ptr<zk::CSetZoomingRectangleAction> unbind;
};

SSetActionScene LoadSetActionScene(SceneCameraWorld& world, bool twin) {
    auto scene = world.Add<CBaseScene2D>("Scene");
    auto zone = WriteZoomingRectangle(world, scene, "Zone", "200:100", "512", "384", true);
    auto bind = world.Add<zk::CSetZoomingRectangleAction>("Bind", scene);
    EXPECT_TRUE(SceneCameraWorld::Link(bind, "ZoomingRectangle to set", zone));
    EXPECT_TRUE(SceneCameraWorld::Set(bind, "Time of action", "0.5"));
    auto unbind = world.Add<zk::CSetZoomingRectangleAction>("Unbind", scene);
    EXPECT_TRUE(SceneCameraWorld::Link(unbind, "Target Scene", scene));
    EXPECT_FLOAT_EQ(std::stof(SceneCameraWorld::Get(unbind, "Time of action")), 1.0f);
    world.Load(twin);
    return {world.Find<CBaseScene2D>("Scene"), world.Find<CZoomingRectangle>("Zone"),
            world.Find<zk::CSetZoomingRectangleAction>("Bind"), world.Find<zk::CSetZoomingRectangleAction>("Unbind")};
}

TEST(ZoomingRectangle, TheSetActionBindsAndUnbindsOverItsTime) {
    for (bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "map file");
        SceneCameraWorld world;
        ScopedDevice device(ZoomDevice(2.0f));
        SSetActionScene loaded = LoadSetActionScene(world, twin);
        ASSERT_TRUE(loaded.scene && loaded.zone && loaded.bind && loaded.unbind);
        ExpectRectNear(loaded.scene->GetViewRect(), SViewRect{0, 0, 1024, 768}, "loaded");

        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(loaded.bind, {"OnFired"}));
        ASSERT_TRUE(loaded.bind->FireAction());
        EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"Bind.OnFired"}));
        EXPECT_EQ(loaded.scene->GetZoomingRectangle(), loaded.zone);
        EXPECT_TRUE(loaded.scene->IsZoomAnimationRunning());
        world.Step(0.25f);
        ExpectRectNear(loaded.scene->GetViewRect(), SViewRect{100, 50, 868, 626}, "half-way in");
        world.Step(0.25f);
        ExpectRectNear(loaded.scene->GetViewRect(), SViewRect{200, 100, 712, 484}, "inside the zone");

        // An empty rectangle goes back to the scene's own, over one second.
        ASSERT_TRUE(loaded.unbind->FireAction());
        EXPECT_FALSE(loaded.scene->GetZoomingRectangle());
        world.Step(0.5f);
        ExpectRectNear(loaded.scene->GetViewRect(), SViewRect{100, 50, 868, 626}, "half-way out");
        world.Step(0.5f);
        ExpectRectNear(loaded.scene->GetViewRect(), SViewRect{0, 0, 1024, 768}, "unzoomed");
        EXPECT_FALSE(loaded.scene->IsZoomAnimationRunning());
    }
}

TEST(ZoomingRectangle, TheExternalReferenceIsTheRegionOnLoad) {
    SceneCameraWorld world;
    ScopedDevice device(ZoomDevice(2.0f));
    auto scene = world.Add<CBaseScene2D>("Scene");
    auto zone = WriteZoomingRectangle(world, scene, "Zone", "200:100", "512", "384", true);
    ASSERT_TRUE(SceneCameraWorld::Link(scene, "ExternalZoomingRectangle", zone));
    ASSERT_TRUE(world.Load(true));
    auto loaded = world.Find<CBaseScene2D>("Scene");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->GetZoomingRectangle());
    loaded->OnWindowChanged(zk::vec2i{1024, 768});
    ExpectRectNear(loaded->GetViewRect(), SViewRect{200, 100, 712, 484}, "unzoomed into the zone");
    ExpectRectNear(loaded->GetZoomingRect().GetRect(), SViewRect{200, 100, 712, 484}, "the active region");
}

TEST(ZoomingRectangle, TheEnsureZoomActionMovesOnlyOnTheRightSideOfItsFactor) {
    struct SEnsureRow {
        const char* name;
        SViewRect before;  // the view when the action fires
        bool greater;      // "Zoom Should Be Greater"
        bool moves;
    };
    const float w = 1024.0f / 1.1f;
    const float h = 768.0f / 1.1f;
    const SViewRect zoomedTo11{512 - w / 2, 384 - h / 2, 512 + w / 2, 384 + h / 2};
    const SEnsureRow rows[] = {
        {"unzoomed, defaults: zooms in to 1.1", SViewRect{0, 0, 1024, 768}, true, true},
        {"zoom 1.0 panned: still centred on the zone", SViewRect{60, 0, 1084, 768}, true, true},
        {"zoom 2.0, defaults: nothing", SViewRect{100, 100, 612, 484}, true, false},
        {"zoom 2.0, flag off: zooms out to 1.1", SViewRect{100, 100, 612, 484}, false, true},
        {"zoom 1.0, flag off: nothing", SViewRect{0, 0, 1024, 768}, false, false},
    };
    for (bool twin : {false, true})
        for (const SEnsureRow& row : rows) {
            SCOPED_TRACE(std::string(twin ? "binary twin: " : "map file: ") + row.name);
            SceneCameraWorld world;
            ScopedDevice device(ZoomDevice(2.0f));
            auto scene = world.Add<CBaseScene2D>("Scene");
            auto ensure = world.Add<zk::CEnsureSceneZoomAction>("Ensure", scene);
            ASSERT_TRUE(ensure);
            EXPECT_FLOAT_EQ(std::stof(SceneCameraWorld::Get(ensure, "Zoom Factor")), 1.1f);
            EXPECT_FLOAT_EQ(std::stof(SceneCameraWorld::Get(ensure, "Time")), 0.25f);
            EXPECT_EQ(SceneCameraWorld::Get(ensure, "Zoom Should Be Greater"), "1");
            ASSERT_TRUE(SceneCameraWorld::Set(ensure, "Zoom Should Be Greater", row.greater ? "1" : "0"));
            ASSERT_TRUE(world.Load(twin));
            auto loaded = world.Find<CBaseScene2D>("Scene");
            ensure = world.Find<zk::CEnsureSceneZoomAction>("Ensure");
            ASSERT_TRUE(loaded && ensure);
            loaded->ZoomToRect(row.before, row.before.Size(), 0.0f, 1);
            ASSERT_TRUE(ensure->FireAction());
            EXPECT_EQ(loaded->IsZoomAnimationRunning(), row.moves);
            world.Step(0.125f);
            if (row.moves) EXPECT_TRUE(loaded->IsZoomAnimationRunning()) << "still on its way at 0.125 s";
            world.Step(0.125f);
            ExpectRectNear(loaded->GetViewRect(), row.moves ? zoomedTo11 : row.before, row.name);
        }
}

TEST(ZoomingRectangle, ActionsOutsideAnySceneAnswerFalse) {
    SceneCameraWorld world;
    auto set = world.Add<zk::CSetZoomingRectangleAction>("Set");
    auto ensure = world.Add<zk::CEnsureSceneZoomAction>("Ensure");
    ASSERT_TRUE(set && ensure);
    ASSERT_TRUE(world.Load(true));
    set = world.Find<zk::CSetZoomingRectangleAction>("Set");
    ensure = world.Find<zk::CEnsureSceneZoomAction>("Ensure");
    ASSERT_TRUE(set && ensure);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(set, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(ensure, {"OnFired"}));
    EXPECT_FALSE(set->FireAction());
    EXPECT_FALSE(ensure->FireAction());
    EXPECT_TRUE(heard.Heard().empty()) << heard.Heard().front();
}

}  // namespace
}  // namespace scenecameratest

// The scene-camera actions fired through the real FireActions on a loaded
// map: each acts on its scene and answers by it, zooming blocks when asked,
// and an unset or deleted scene fires nothing.

#include "Core/Source/GameObjects/Actions/Zoom/ZoomingActions.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zoomingactionstest {
namespace {

using namespace zk;
using actiontest::ActionWorld;

struct SCameraCase {
    const char* what;
    const char* className;
    const char* target;  // "Scene", "Gone" (deleted after loading) or "" (unset)
    bool blockField;     // "Block zooming", where the class has it
    bool blockedBefore;
    bool fired;
    bool blockedAfter;
};

TEST(ZoomingActions, ActOnTheirSceneAndAnswerByIt) {
    const SCameraCase rows[] = {
        {"block", "CBlockZoomingAction", "Scene", false, false, true, true},
        {"unblock", "CUnblockZoomingAction", "Scene", false, true, true, false},
        {"zoom to point", "CZoomToPointAction", "Scene", false, false, true, false},
        {"zoom to point, blocking", "CZoomToPointAction", "Scene", true, false, true, true},
        {"unzoom", "CUnzoomAction", "Scene", false, true, true, true},
        {"unzoom, blocking", "CUnzoomAction", "Scene", true, false, true, true},
        {"block, unset", "CBlockZoomingAction", "", false, false, false, false},
        {"unblock, deleted scene", "CUnblockZoomingAction", "Gone", false, true, false, true},
        {"zoom to point, unset", "CZoomToPointAction", "", true, false, false, false},
        {"unzoom, deleted scene", "CUnzoomAction", "Gone", true, false, false, false},
    };
    for (const SCameraCase& row : rows) {
        SCOPED_TRACE(row.what);
        ActionWorld world;
        auto scene = world.Add("CBaseScene2D", "Scene");
        auto gone = world.Add("CBaseScene2D", "Gone");
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add(row.className, "OnClick_zoom", owner);
        ASSERT_TRUE(scene && gone && action);
        const std::string target = row.target;
        if (!target.empty()) ASSERT_TRUE(world.Link(action, "Target", target == "Scene" ? scene : gone));
        if (std::string(row.className) == "CZoomToPointAction" || std::string(row.className) == "CUnzoomAction") {
            ASSERT_TRUE(world.Set(action, "Block zooming", row.blockField ? "true" : "false"));
            ASSERT_TRUE(world.Set(action, "Time", "0.5"));
        }
        std::shared_ptr<CHierarchy> map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        auto loadedScene = world.FindAs<CBaseScene2D>("Scene");
        ASSERT_TRUE(loadedScene);
        loadedScene->SetZoomingBlocked(row.blockedBefore);
        map->DestroyObject(world.Find("Gone"));
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(world.FindAs<CActionLogic>("OnClick_zoom"), {"OnFired"}));
        EXPECT_EQ(CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"), row.fired);
        EXPECT_EQ(heard.Heard().size(), row.fired ? 1u : 0u);
        EXPECT_EQ(loadedScene->IsZoomingBlocked(), row.blockedAfter);
    }
}

// A 1024 x 768 scene that zooms up to twice.
HierarchyObjectPtr AddZoomableScene(ActionWorld& world) {
    auto scene = world.Add("CNonWideScene2D", "Scene");
    const bool set = scene && world.Set(scene, "Visible rect.Top left", "0:0") &&
                     world.Set(scene, "Visible rect.Bottom right", "1024:768") &&
                     world.Set(scene, "Zooming options.Max zoom", "1") &&
                     world.Set(scene, "Zooming options.Max zoom factor", "2");
    return set ? scene : nullptr;
}

// "Scene" with the action "OnClick_zoom" of the class on "Owner", targeting it.
struct CameraMap {
    std::shared_ptr<CHierarchy> Load(const std::string& className,
                                     const std::vector<std::pair<std::string, std::string>>& fields) {
        auto scene = AddZoomableScene(world);
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add(className, "OnClick_zoom", owner);
        if (!scene || !action || !world.Link(action, "Target", scene)) return nullptr;
        for (const auto& [field, value] : fields)
            if (!world.Set(action, field, value)) return nullptr;
        map = world.SaveAndLoad();
        return map;
    }
    bool Fire() { return CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"); }
    std::shared_ptr<CBaseScene2D> Scene() { return world.FindAs<CBaseScene2D>("Scene"); }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
};

TEST(ZoomingActions, ZoomToPointZoomsToTheSceneMaximumOverItsTime) {
    CameraMap camera;
    ASSERT_TRUE(camera.Load("CZoomToPointAction", {{"Position", "300:200"}, {"Time", "0.5"}}));
    std::shared_ptr<CBaseScene2D> scene = camera.Scene();
    ASSERT_TRUE(scene);
    const vec2 whole = scene->GetZoomingRect().GetRect().Size();
    ASSERT_GT(whole.x, 0.0f);
    ASSERT_FLOAT_EQ(scene->GetMaxZoomFactor(), 2.0f);
    const vec2 before = scene->GetViewSize();
    ASSERT_TRUE(camera.Fire());
    EXPECT_EQ(scene->GetViewSize(), before) << "the zoom runs over its time, not at once";
    for (int frame = 0; frame < 10; ++frame) camera.map->Update(0.1f);
    const vec2 zoomed = scene->GetViewSize();
    EXPECT_NEAR(zoomed.x, whole.x / scene->GetMaxZoomFactor(), 0.01f);
    EXPECT_NEAR(zoomed.y, whole.y / scene->GetMaxZoomFactor(), 0.01f);
    EXPECT_FALSE(scene->IsZoomingBlocked());
}

TEST(ZoomingActions, UnzoomBringsTheWholeRectBackOverItsTime) {
    CameraMap back;
    ASSERT_TRUE(back.Load("CUnzoomAction", {{"Time", "0.3"}}));
    std::shared_ptr<CBaseScene2D> scene = back.Scene();
    ASSERT_TRUE(scene);
    const vec2 full = scene->GetZoomingRect().GetRect().Size();
    scene->ZoomToPoint(vec2{300.0f, 200.0f}, 0.0f);
    back.map->Update(0.1f);
    ASSERT_LT(scene->GetViewSize().x, full.x);
    ASSERT_TRUE(back.Fire());
    back.map->Update(0.1f);
    EXPECT_LT(scene->GetViewSize().x, full.x) << "still on its way";
    for (int frame = 0; frame < 4; ++frame) back.map->Update(0.1f);
    EXPECT_NEAR(scene->GetViewSize().x, full.x, 0.01f);
    EXPECT_NEAR(scene->GetViewSize().y, full.y, 0.01f);
}

TEST(ZoomingActions, ABlockingZoomStaysBlockedUntilTheUnblockActionFires) {
    ActionWorld world;
    auto scene = AddZoomableScene(world);
    auto zoomer = world.Add("CWidget", "Zoomer");
    auto freer = world.Add("CWidget", "Freer");
    auto zoom = world.Add("CZoomToPointAction", "OnClick_in", zoomer);
    auto unblock = world.Add("CUnblockZoomingAction", "OnClick_unblock", freer);
    ASSERT_TRUE(scene && world.Link(zoom, "Target", scene) && world.Link(unblock, "Target", scene));
    ASSERT_TRUE(world.Set(zoom, "Block zooming", "true"));
    ASSERT_TRUE(world.Set(zoom, "Position", "300:200"));
    std::shared_ptr<CHierarchy> map = world.SaveAndLoad();
    ASSERT_TRUE(map);
    auto loaded = world.FindAs<CBaseScene2D>("Scene");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(CHierarchyObject::From(world.Find("Zoomer"))->FireActions("OnClick"));
    for (int frame = 0; frame < 15; ++frame) {
        map->Update(0.1f);
        ASSERT_TRUE(loaded->IsZoomingBlocked()) << "frame " << frame;
    }
    EXPECT_LT(loaded->GetViewSize().x, 1024.0f);
    ASSERT_TRUE(CHierarchyObject::From(world.Find("Freer"))->FireActions("OnClick"));
    EXPECT_FALSE(loaded->IsZoomingBlocked());
}

TEST(ZoomingActions, DeclareTheirFieldsWithTheirDefaults) {
    for (const char* name : {"CBlockZoomingAction", "CUnblockZoomingAction", "CUnzoomAction", "CZoomToPointAction"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
    CZoomToPointAction zoom;
    EXPECT_EQ(zoom.m_Time, 1.0f);
    EXPECT_EQ(zoom.m_Position, (vec2{0.0f, 0.0f}));
    EXPECT_FALSE(zoom.m_BlockZooming);
    CUnzoomAction unzoom;
    EXPECT_EQ(unzoom.m_Time, 1.0f);
    EXPECT_FALSE(unzoom.m_BlockZooming);
}

}  // namespace
}  // namespace zoomingactionstest

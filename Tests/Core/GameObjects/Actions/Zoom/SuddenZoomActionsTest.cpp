// The sudden-zoom actions on a loaded map over real frames: the scale runs
// linearly from "Start scale" to exactly "End scale", a zero time becomes
// 0.01 s in the field, a second firing restarts the run, and the start
// action answers by the sudden-zoom object it starts.

#include "Core/Source/GameObjects/Actions/Zoom/SuddenZoomActions.h"
#include "Core/Source/GameObjects/Visual/SuddenZoom.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace suddenzoomactionstest {
namespace {

using namespace zk;
using actiontest::ActionWorld;

// "Picture" and the action "OnClick_zoom" on "Owner" scaling it.
class SuddenZoomActionMap : public ::testing::Test {
protected:
    void Load(const std::string& zoomTime, bool linked = true) {
        auto picture = world.Add("CHierarchyObject2D", "Picture");
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add("CSuddenZoomAction", "OnClick_zoom", owner);
        ASSERT_TRUE(picture && action);
        if (linked) ASSERT_TRUE(world.Link(action, "Zoom target", picture));
        ASSERT_TRUE(world.Set(action, "Start scale", "1:1"));
        ASSERT_TRUE(world.Set(action, "End scale", "3:2"));
        ASSERT_TRUE(world.Set(action, "Zoom time", zoomTime));
        map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        target = world.FindAs<CHierarchyObject2D>("Picture");
        zoom = world.FindAs<CSuddenZoomAction>("OnClick_zoom");
        ASSERT_TRUE(target && zoom);
    }
    bool Fire() { return CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"); }

    ActionWorld world;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CHierarchyObject2D> target;
    std::shared_ptr<CSuddenZoomAction> zoom;
};

TEST_F(SuddenZoomActionMap, ScalesLinearlyAndEndsExactlyOnTheEndScale) {
    Load("0.4");
    target->SetScale(vec2{5.0f, 5.0f});
    ASSERT_TRUE(Fire());
    EXPECT_TRUE(zoom->IsRunning());
    EXPECT_EQ(target->GetScale(), (vec2{5.0f, 5.0f})) << "the firing itself touches nothing";
    const struct {
        float step;
        vec2 scale;
        bool running;
    } frames[] = {
        {0.1f, {1.5f, 1.25f}, true}, {0.1f, {2.0f, 1.5f}, true},  {0.15f, {2.75f, 1.875f}, true},
        {0.3f, {3.0f, 2.0f}, false}, {0.1f, {3.0f, 2.0f}, false},
    };
    for (const auto& frame : frames) {
        map->Update(frame.step);
        EXPECT_NEAR(target->GetScale().x, frame.scale.x, 1e-4f);
        EXPECT_NEAR(target->GetScale().y, frame.scale.y, 1e-4f);
        EXPECT_EQ(zoom->IsRunning(), frame.running);
    }
}

TEST_F(SuddenZoomActionMap, AZeroTimeBecomesTheShortestZoomInTheField) {
    Load("0");
    ASSERT_TRUE(Fire());
    EXPECT_FLOAT_EQ(zoom->m_ZoomTime, CSuddenZoomAction::kMinZoomTime);
    map->Update(0.01f);
    EXPECT_FALSE(zoom->IsRunning());
    EXPECT_EQ(target->GetScale(), (vec2{3.0f, 2.0f}));
}

TEST_F(SuddenZoomActionMap, FiringAgainWhileRunningRestartsFromTheStartScale) {
    Load("1");
    ASSERT_TRUE(Fire());
    map->Update(0.5f);
    EXPECT_NEAR(target->GetScale().x, 2.0f, 1e-4f);
    ASSERT_TRUE(Fire());
    EXPECT_FLOAT_EQ(zoom->GetElapsed(), 0.0f);
    map->Update(0.25f);
    EXPECT_NEAR(target->GetScale().x, 1.5f, 1e-4f);
}

TEST_F(SuddenZoomActionMap, WithoutATargetNothingRuns) {
    Load("0.5", false);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(zoom, {"OnFired"}));
    EXPECT_FALSE(Fire());
    EXPECT_FALSE(zoom->IsRunning());
    EXPECT_TRUE(heard.Heard().empty());
}

TEST_F(SuddenZoomActionMap, ATargetDeletedWhileRunningIsSkippedAndTheRunStillEnds) {
    Load("0.5");
    ASSERT_TRUE(Fire());
    map->DestroyObject(world.Find("Picture"));
    target.reset();
    map->Update(0.6f);
    EXPECT_FALSE(zoom->IsRunning());
}

TEST(StartSuddenZoomAction, AnswersByTheSuddenZoomItStarts) {
    const struct {
        const char* what;
        bool linked;
        bool withScenario;
        bool fired;
    } rows[] = {
        {"a ready zoom", true, true, true},
        {"a zoom without a scenario", true, false, false},
        {"unset", false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ActionWorld world;
        auto scene = world.Add("CBaseScene2D", "Scene");
        auto timeline = world.Add("CScenario", "Timeline", scene);
        auto sudden = world.Add("CSuddenZoom", "Zoom", scene);
        ASSERT_TRUE(world.Set(sudden, "Magnification", "2"));
        if (row.withScenario) ASSERT_TRUE(world.Link(sudden, "Sudden Zoom Scenario", timeline));
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add("CStartSuddenZoomAction", "OnClick_start", owner);
        if (row.linked) ASSERT_TRUE(world.Link(action, "Target", sudden));
        ASSERT_TRUE(world.SaveAndLoad());
        actiontest::LogLines lines;
        EXPECT_EQ(CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"), row.fired);
        EXPECT_EQ(world.FindAs<CSuddenZoom>("Zoom")->IsStarted(), row.fired);
    }
    for (const char* name : {"CStartSuddenZoomAction", "CSuddenZoomAction"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
}

}  // namespace
}  // namespace suddenzoomactionstest

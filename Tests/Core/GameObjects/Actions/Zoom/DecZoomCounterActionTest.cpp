// The decrement-zoom-counter action and the counters it runs down, on maps
// written and loaded by the engine and updated frame by frame: the zoom
// content it lies in or names, else the full-screen zoom logic above it;
// one decrement per wait, counted from the last firing; the hint search's
// fake form at once; and the counters' own rules.

#include "Core/Source/GameObjects/Actions/Zoom/DecZoomCounterAction.h"
#include "Core/Source/GameObjects/Switchers/FullscreenZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/FullscreenZoomLogic.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace deczoomcountertest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

constexpr const char* kDecrementing = "Decrementing zoom counter in action CDecZoomCounterAction";
constexpr const char* kFullscreenDecrementing = "Decrementing fullscreen zoom counter in action CDecZoomCounterAction";

// A log action under the parent that writes the text.
void AddLog(ActionWorld& world, const HierarchyObjectPtr& parent, const std::string& name, const std::string& text) {
    HierarchyObjectPtr log = world.Add("CLogDebugInfoAction", name, parent);
    ASSERT_TRUE(log);
    ASSERT_TRUE(world.Set(log, "Log text", text));
}

// Where the action "OnClick_dec" sits: in the zoom content "Zoom", in the
// full-screen zoom logic "Fullscreen", or in neither; "Zoom" counts from
// the given value and logs "zoom expired" on "OnExpired". The zoom scene
// "Zooms" (a current layout) can show "Zoom".
enum class EPlace { Zoom, Fullscreen, Neither, NamedZoom };

struct ZoomCounterWorld {
    void Load(EPlace place, const std::string& counter = "2", const std::string& time = "0.5") {
        auto zooms = world.Add("CZoomScene", "Zooms");
        ASSERT_TRUE(world.Set(zooms, "ZoomSceneMigratedFlag", "true"));
        auto zoomObject = world.Add("CZoomContent", "Zoom");
        ASSERT_TRUE(world.Set(zoomObject, "Expired Counter", counter));
        AddLog(world, zoomObject, "OnExpired_log", "zoom expired");
        auto logic = world.Add("CFullscreenZoomLogic", "Fullscreen");
        auto switcher = world.Add("CFullscreenZoomSwitcher", "Switcher");
        ASSERT_TRUE(world.Set(logic, "Expired Counter", counter));
        ASSERT_TRUE(world.Link(logic, "Switcher", switcher));
        AddLog(world, logic, "OnExpired_log", "fullscreen expired");
        HierarchyObjectPtr holder = place == EPlace::Zoom         ? world.Add("CWidget", "Owner", zoomObject)
                                    : place == EPlace::Fullscreen ? world.Add("CWidget", "Owner", logic)
                                                                  : world.Add("CWidget", "Owner");
        auto action = world.Add("CDecZoomCounterAction", "OnClick_dec", holder);
        ASSERT_TRUE(action);
        if (place == EPlace::NamedZoom) ASSERT_TRUE(world.Link(action, "Target", zoomObject));
        ASSERT_TRUE(world.Set(action, "Time To Decrement Expired", time));
        map = world.SaveAndLoad();
        ASSERT_TRUE(map);
        zoom = world.FindAs<CZoomContent>("Zoom");
        fullscreen = world.FindAs<CFullscreenZoomLogic>("Fullscreen");
        action_ = world.FindAs<CDecZoomCounterAction>("OnClick_dec");
        ASSERT_TRUE(zoom && fullscreen && action_);
    }
    bool Fire() { return CHierarchyObject::From(world.Find("Owner"))->FireActions("OnClick"); }
    void RunFor(float seconds, float step = 0.05f) {
        for (float done = 0.0f; done < seconds - 1e-4f; done += step) map->Update(step);
    }

    ActionWorld world;
    LogLines log;
    std::shared_ptr<CHierarchy> map;
    std::shared_ptr<CZoomContent> zoom;
    std::shared_ptr<CFullscreenZoomLogic> fullscreen;
    std::shared_ptr<CDecZoomCounterAction> action_;
};

class ZoomCounterMap : public ::testing::Test, public ZoomCounterWorld {};

TEST_F(ZoomCounterMap, ABlankTargetInsideAZoomDecrementsThatZoomAfterTheWait) {
    Load(EPlace::Zoom);
    log.Clear();
    ASSERT_TRUE(Fire());
    EXPECT_EQ(log.Messages(), Lines{std::string(kDecrementing) + " after 0.500000 seconds"});
    RunFor(0.45f);
    EXPECT_EQ(zoom->GetExpiredCounter(), 2) << "nothing before the wait is over";
    RunFor(0.1f);
    EXPECT_EQ(zoom->GetExpiredCounter(), 1);
    EXPECT_EQ(fullscreen->m_ExpiredCounter, 2);
    EXPECT_EQ(log.Count('m', kDecrementing), 1u);
    EXPECT_EQ(log.Warnings(), Lines{"DecExpiredCounter: 1"});
}

TEST_F(ZoomCounterMap, ANamedZoomIsUsedFromAnywhere) {
    Load(EPlace::NamedZoom, "1");
    // An expired zoom that is open closes.
    zktest::OpenZoomAtOnce(world.FindAs<CZoomScene>("Zooms"), zoom->GetObjectSelf());
    ASSERT_TRUE(zoom->IsVisible());
    log.Clear();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(zoom, {"OnExpired"}));
    ASSERT_TRUE(Fire());
    RunFor(0.6f);
    EXPECT_EQ(zoom->GetExpiredCounter(), 0);
    EXPECT_FALSE(zoom->IsVisible()) << "an expired zoom hides";
    EXPECT_EQ(log.Count('m', "zoom expired"), 1u);
    EXPECT_EQ(heard.Heard(), Lines{"Zoom.OnExpired"});
    // The decrement's lines, then the zoom scene's hide (its template has no
    // hide scenario, so the hide ends at once).
    EXPECT_EQ(log.Warnings(),
              (Lines{"DecExpiredCounter: 0", "Try to hide zoom", "Exe HideZoomScene!", "ZoomSceneHide",
                     "Hide scenario was not applied to ZoomTemplate! This is probably an error!", "AfterHide"}));
}

TEST_F(ZoomCounterMap, FiringTwiceWithinTheWaitDecrementsOnceCountedFromTheSecondFiring) {
    Load(EPlace::Zoom, "3");
    ASSERT_TRUE(Fire());
    RunFor(0.3f);
    ASSERT_TRUE(Fire());
    RunFor(0.3f);
    EXPECT_EQ(zoom->GetExpiredCounter(), 3) << "the second firing restarted the wait";
    RunFor(0.25f);
    EXPECT_EQ(zoom->GetExpiredCounter(), 2);
    RunFor(1.0f);
    EXPECT_EQ(zoom->GetExpiredCounter(), 2);
}

TEST_F(ZoomCounterMap, InsideAFullscreenZoomItsLogicCountsDownAndEndsTheZoom) {
    Load(EPlace::Fullscreen, "1");
    auto switcher = world.FindAs<CFullscreenZoomSwitcher>("Switcher");
    ASSERT_TRUE(switcher);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(switcher, {"OnDeactivated"}));
    log.Clear();
    ASSERT_TRUE(Fire());
    EXPECT_EQ(log.Messages(), Lines{std::string(kFullscreenDecrementing) + " after 0.500000 seconds"});
    RunFor(0.6f);
    EXPECT_EQ(fullscreen->m_ExpiredCounter, 0);
    EXPECT_EQ(zoom->GetExpiredCounter(), 1);
    EXPECT_EQ(log.Count('m', kFullscreenDecrementing), 1u);
    EXPECT_EQ(log.Count('m', "fullscreen expired"), 1u);
    EXPECT_EQ(heard.Heard(), Lines{"Switcher.OnDeactivated"});
    // At 0 it stays there.
    fullscreen->DecExpiredCounter();
    EXPECT_EQ(fullscreen->m_ExpiredCounter, 0);
    EXPECT_EQ(log.Count('m', "fullscreen expired"), 1u);
}

TEST_F(ZoomCounterMap, OutsideAnyZoomViewNothingFiresAndNothingIsLogged) {
    Load(EPlace::Neither);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action_, {"OnFired"}));
    log.Clear();
    EXPECT_FALSE(Fire());
    RunFor(1.0f);
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(zoom->GetExpiredCounter(), 2);
    EXPECT_EQ(fullscreen->m_ExpiredCounter, 2);
}

TEST(DecZoomCounterAction, TheHintSearchDecrementsInFakeFormAtOnce) {
    const struct {
        const char* what;
        EPlace place;
        const char* counter;
        size_t expiredHeard;
        const char* message;
    } rows[] = {
        {"zoom at 1", EPlace::Zoom, "1", 1, "Fake decrementing zoom counter in action CDecZoomCounterAction"},
        {"zoom at 2", EPlace::Zoom, "2", 0, "Fake decrementing zoom counter in action CDecZoomCounterAction"},
        {"fullscreen at 1", EPlace::Fullscreen, "1", 0,
         "Fake decrementing fullscreen zoom counter in action CDecZoomCounterAction"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ZoomCounterWorld w;
        w.Load(row.place, row.counter);
        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(w.zoom, {"OnExpired"}));
        w.log.Clear();
        CActionLogic::SetFakeFireMode(true);
        CActionLogic::ResetFakeFireState();
        const bool fired = w.Fire();
        CActionLogic::SetFakeFireMode(false);
        EXPECT_TRUE(fired);
        EXPECT_EQ(w.log.Messages(), Lines{row.message}) << "at once, without a timer";
        EXPECT_EQ(heard.Heard().size(), row.expiredHeard);
        EXPECT_EQ(w.zoom->GetExpiredCounter(), std::stoi(row.counter)) << "the counter is not changed";
        EXPECT_EQ(w.fullscreen->m_ExpiredCounter, std::stoi(row.counter));
        EXPECT_TRUE(w.zoom->IsVisible());
        w.RunFor(1.0f);
        EXPECT_EQ(w.zoom->GetExpiredCounter(), std::stoi(row.counter)) << "no timer was left behind";
    }
}

TEST(ZoomContentCounter, CountsDownFromPositiveValuesOnly) {
    const struct {
        const char* what;
        const char* start;
        int calls;
        int left;
        size_t expired;
    } rows[] = {
        {"never expires", "-1", 3, -1, 0}, {"already expired", "0", 2, 0, 0}, {"one step", "1", 3, 0, 1},
        {"three steps", "3", 3, 0, 1},     {"partway", "3", 2, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ActionWorld world;
        auto zooms = world.Add("CZoomScene", "Zooms");
        ASSERT_TRUE(world.Set(zooms, "ZoomSceneMigratedFlag", "true"));
        auto zoomObject = world.Add("CZoomContent", "Zoom");
        ASSERT_TRUE(world.Set(zoomObject, "Expired Counter", row.start));
        AddLog(world, zoomObject, "OnExpired_log", "zoom expired");
        ASSERT_TRUE(world.SaveAndLoad());
        auto zoom = world.FindAs<CZoomContent>("Zoom");
        ASSERT_TRUE(zoom);
        LogLines log;
        for (int i = 0; i < row.calls; ++i) zoom->DecExpiredCounter();
        EXPECT_EQ(zoom->GetExpiredCounter(), row.left);
        EXPECT_EQ(log.Count('m', "zoom expired"), row.expired);
        EXPECT_EQ(log.Count('w', "Try to hide zoom"), row.expired);
        EXPECT_EQ(zoom->IsExpired(), row.left == 0);
    }
}

TEST(ZoomContentCounter, ExpireEndsACountingZoomAtOnce) {
    ActionWorld world;
    auto zoomObject = world.Add("CZoomContent", "Zoom");
    ASSERT_TRUE(world.Set(zoomObject, "Expired Counter", "5"));
    ASSERT_TRUE(world.SaveAndLoad());
    auto zoom = world.FindAs<CZoomContent>("Zoom");
    zoom->Expire();
    EXPECT_TRUE(zoom->IsExpired());
    zoom->m_ExpiredCounter = -1;
    zoom->Expire();
    EXPECT_EQ(zoom->GetExpiredCounter(), -1);
}

TEST(ZoomCounterClasses, SurviveTheRoundTrip) {
    for (const char* name : {"CDecZoomCounterAction", "CFullscreenZoomLogic"}) {
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
    CDecZoomCounterAction action;
    EXPECT_FLOAT_EQ(action.m_TimeToDecrementExpired, 0.5f);
    CFullscreenZoomLogic logic;
    EXPECT_EQ(logic.m_ExpiredCounter, -1);
}

}  // namespace
}  // namespace deczoomcountertest

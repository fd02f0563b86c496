// The set-scene-scroller action: it switches the scroller's input and
// constant centring, centres it (on its widget when given) and fires its
// "On Finished Actions" once the scroller reports the end, then lets go of
// the scroller; with constant centring the report still comes.

#include "Tests/Core/GameObjects/PointClick/Scroller/ScrollerGame.h"

#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

namespace scrollertest {
namespace {

using ActionLog = ::ZK_NS::TestSupport::LogCapture;

TEST(ScrollerAction, FinishedActionsFireOnceAndTheConnectionGoes) {
    ScrollerGame game({.markerIsTarget = true});
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    auto action = game.Action();
    ASSERT_TRUE(scroller && action);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(scroller, {"OnScrollFinished"}));
    ActionLog log;
    EXPECT_TRUE(action->FireAction());
    EXPECT_TRUE(action->FireAction()) << "fired again before the end: still one connection";
    EXPECT_TRUE(scroller->IsNotifyPending());
    game.Settle(400);
    EXPECT_EQ(game.At(), kMarkerCentred);
    EXPECT_EQ(heard.Heard(),
              (std::vector<std::string>{"Centre.OnFired", "Centre.OnFired", "Scroller.OnScrollFinished"}));
    EXPECT_EQ(log.Count("centring done"), 1u);
    EXPECT_EQ(log.Count("scroll finished"), 1u);
    // Disconnected: a later report of the scroller leaves the action.
    scroller->FireTrigger("OnScrollFinished");
    EXPECT_EQ(log.Count("centring done"), 1u);
    // A drag's glide reports nothing, so the action hears nothing either.
    game.Drag({600, 400}, {500, 300});
    game.Settle(400);
    EXPECT_EQ(log.Count("centring done"), 1u);
}

TEST(ScrollerAction, ATargetWidgetIsCentredInsteadOfTheScrollersTarget) {
    ScrollerGame game({.markerIsTarget = true, .actionOnWidget = true});
    ASSERT_TRUE(game.entered);
    ActionLog log;
    EXPECT_TRUE(game.Action()->FireAction());
    // The HUD button's position (900, 20) brought to the middle, as far
    // as the bounds allow: the scroller cannot move right of 0.
    EXPECT_EQ(game.Scroller()->GetDestination(), (zk::vec2{640 - 900, 384 - 20}));
    game.Settle(400);
    // Held by the top bound the glide never makes its final jump: x only
    // comes as near as the last sub-unit step leaves it.
    EXPECT_NEAR(game.At().x, 640 - 900, 0.01f);
    EXPECT_EQ(game.At().y, 0.0f);
    EXPECT_EQ(log.Count("centring done"), 1u);
}

TEST(ScrollerAction, WithoutAScrollerItFailsAndConnectsNothing) {
    ScrollerGame game;
    ASSERT_TRUE(game.entered);
    auto action = game.Action();
    action->m_TargetScroller = zk::reference_ptr<zk::CSceneScroller>();
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
    ActionLog log;
    EXPECT_FALSE(action->FireAction());
    game.Frames(5, kScrollerFrame);
    EXPECT_TRUE(heard.Heard().empty());
    EXPECT_FALSE(game.Scroller()->IsAnimating());
    game.Scroller()->AutocenterOnTarget(true);
    game.Settle(50);
    EXPECT_EQ(log.Count("scroll finished"), 1u);
    EXPECT_EQ(log.Count("centring done"), 0u);
}

TEST(ScrollerAction, InputAndConstantCentringSwitches) {
    const struct {
        const char* disable;
        const char* autoScrolling;
        bool constantBefore;
        bool registered;
        bool constantAfter;
    } rows[] = {
        {"false", "0", false, true, false}, {"false", "0", true, true, true}, {"true", "1", false, false, true},
        {"true", "2", true, false, false},  {"false", "7", true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.disable) + " " + row.autoScrolling);
        ScrollerGame game({.scroller = {{"Enable Scrolling", "false"},
                                        {"Constant Autocenter", row.constantBefore ? "true" : "false"}},
                           .action = {{"Disable Scrolling", row.disable}, {"AutoScrolling", row.autoScrolling}}});
        ASSERT_TRUE(game.entered);
        auto scroller = game.Scroller();
        EXPECT_FALSE(scroller->IsGesturesRegistered());
        EXPECT_TRUE(game.Action()->FireAction());
        EXPECT_EQ(scroller->IsGesturesRegistered(), row.registered);
        EXPECT_EQ(scroller->m_ConstantAutocenter, row.constantAfter);
    }
}

TEST(ScrollerAction, ConstantCentringKeepsTheWaitingActionsReport) {
    ScrollerGame game({.scroller = {{"Constant Autocenter", "true"}}, .markerIsTarget = true});
    ASSERT_TRUE(game.entered);
    auto scroller = game.Scroller();
    ActionLog log;
    game.Settle(400);
    ASSERT_EQ(game.At(), kMarkerCentred) << "constant centring holds the marker in the middle";
    EXPECT_EQ(log.Count("scroll finished"), 0u) << "nobody asked for a report";
    EXPECT_FALSE(scroller->IsNotifyPending());
    // Moved away by the scene: the action asks for the centring and waits.
    scroller->SetPositionAbsolute({-200, -100});
    EXPECT_TRUE(game.Action()->FireAction());
    game.Frames(1, kScrollerFrame);
    EXPECT_TRUE(scroller->IsNotifyPending()) << "the frame's re-centring keeps the request";
    EXPECT_EQ(log.Count("centring done"), 0u);
    game.Settle(400);
    EXPECT_EQ(game.At(), kMarkerCentred);
    EXPECT_EQ(log.Count("centring done"), 1u);
    EXPECT_EQ(log.Count("scroll finished"), 1u);
    EXPECT_FALSE(scroller->IsNotifyPending());
    game.Frames(10, kScrollerFrame);
    EXPECT_EQ(log.Count("centring done"), 1u);
    EXPECT_EQ(log.Count("scroll finished"), 1u);
}

}  // namespace
}  // namespace scrollertest

// The hard press of a dragged item on the zoom's close button and
// background, with the forces of real touch events: the project's pressure
// feedback cloned under the widget and scrubbed by the force once it
// reaches "3DTouch start force", the close at "3DTouch invoke force", and
// tap settings without a feedback scenario or no tap settings at all.

#include "Tests/Core/GameObjects/Zoom/ZWidgetWorld.h"

#include "Core/Source/GameObjects/Zoom/ZoomBackground.h"
#include "Core/Source/GameObjects/Zoom/ZoomCloseButton.h"
#include "Core/Source/GameObjects/Zoom/ZoomItemDrag.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Objects/Scenario.h"

#include <gtest/gtest.h>

namespace zwidgettest {
namespace {

struct ZPressTarget {
    const char* name;
    bool button;
    zk::vec2 at;
};

const ZPressTarget kZPressTargets[] = {
    {"the close button", true, kZWidgetButtonAt},
    {"the background", false, kZWidgetBackgroundAt},
};

std::shared_ptr<zk::CWidget> ZPressWidget(const ZWidgetGame& game, const ZPressTarget& target) {
    if (target.button) return game.Button();
    return game.Background();
}

// The drag record of the widget (kept by the test: the closed zoom's frame
// instance is gone from the content).
const zk::CZoomItemDrag& ZPressDrag(const std::shared_ptr<zk::CWidget>& widget) {
    if (auto button = zk::rtti_pointer_cast<zk::CZoomCloseButton>(widget)) return button->GetItemDrag();
    return zk::rtti_pointer_cast<zk::CZoomBackground>(widget)->GetItemDrag();
}

}  // namespace

TEST(ZWidgetPressure, TheForceScrubsTheFeedbackFromTheStartForceAndTheInvokeForceCloses) {
    for (const ZPressTarget& target : kZPressTargets) {
        SCOPED_TRACE(target.name);
        ZWidgetGame game;
        ASSERT_TRUE(game.ready);
        std::shared_ptr<zk::CWidget> widget = ZPressWidget(game, target);
        const zk::vec2 aim = game.ItemAim(target.at);
        game.TouchDrag(kZWidgetSlotAt, aim, false, 0.1f);
        ASSERT_TRUE(ZPressDrag(widget).IsItemOver());
        ASSERT_EQ(ZWidgetGame::FeedbackClones(*widget), 1) << "the feedback is cloned under the widget";
        std::shared_ptr<zk::CScenario> scenario = ZPressDrag(widget).GetFeedbackScenario();
        ASSERT_TRUE(scenario);
        EXPECT_FLOAT_EQ(scenario->GetDuration(), 1.0f);
        EXPECT_FALSE(scenario->IsPlaying()) << "scrubbed, not played";
        zk::CHierarchyObject2D* clone = ZPressDrag(widget).GetFeedbackObject()->GetObject2DLink();
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->GetParentRaw(), widget.get());

        const struct {
            float force;
            float time;  // the feedback's time afterwards
            bool started;
        } steps[] = {{0.2f, 0.0f, false}, {0.5f, 0.5f, true}, {0.1f, 0.1f, true}};
        for (const auto& step : steps) {
            SCOPED_TRACE(::testing::Message() << "force " << step.force);
            game.TouchMove(aim, step.force);
            EXPECT_FLOAT_EQ(ZPressDrag(widget).GetLastForce(), step.force);
            EXPECT_FLOAT_EQ(ZWidgetGame::FeedbackTime(*widget), step.time);
            EXPECT_EQ(ZPressDrag(widget).IsFeedbackStarted(), step.started);
            EXPECT_TRUE(game.IsOpen());
        }
        EXPECT_EQ(clone->GetPositionAbsolute(), aim) << "the feedback stands under the finger";
        game.TouchMove(aim, kZWidgetInvokeForce);
        EXPECT_FALSE(game.IsOpen());
        EXPECT_EQ(game.Closes(), 1);
        EXPECT_EQ(ZWidgetGame::FeedbackClones(*widget), 0) << "the feedback goes with the close";
        EXPECT_FALSE(ZPressDrag(widget).GetFeedbackObject());
        if (target.button) EXPECT_FALSE(ZWidgetGame::HasDwellTimer(*widget)) << "no dwell left to close again";
        game.TouchUp(aim);
        game.Step(20);
        EXPECT_EQ(game.Closes(), 1);
    }
}

TEST(ZWidgetPressure, WithoutAFeedbackScenarioTheInvokeForceStillClosesWithoutTapSettingsItDoesNot) {
    for (const ZPressTarget& target : kZPressTargets) {
        for (ZWidgetTaps taps : {ZWidgetTaps::NoScenario, ZWidgetTaps::None}) {
            const bool settings = taps == ZWidgetTaps::NoScenario;
            SCOPED_TRACE(::testing::Message()
                         << target.name << (settings ? ", tap settings without scenario" : ", no tap settings"));
            ZWidgetOptions options;
            options.taps = taps;
            // A dwell the test does not reach.
            options.dwell = 10.0f;
            ZWidgetGame game(options);
            ASSERT_TRUE(game.ready);
            std::shared_ptr<zk::CWidget> widget = ZPressWidget(game, target);
            const zk::vec2 aim = game.ItemAim(target.at);
            game.TouchDrag(kZWidgetSlotAt, aim, false, 0.1f);
            ASSERT_TRUE(ZPressDrag(widget).IsItemOver());
            EXPECT_EQ(ZWidgetGame::FeedbackClones(*widget), 0);
            EXPECT_FALSE(ZPressDrag(widget).GetFeedbackScenario());
            game.TouchMove(aim, 0.5f);
            EXPECT_FALSE(ZPressDrag(widget).IsFeedbackStarted());
            EXPECT_TRUE(game.IsOpen());
            game.TouchMove(aim, 1.0f);
            EXPECT_EQ(game.IsOpen(), !settings);
            EXPECT_EQ(game.Closes(), settings ? 1 : 0);
        }
    }
}

TEST(ZWidgetPressure, ABackgroundHasNoDwellAMouseDragPressesWithForceZero) {
    ZWidgetGame game;
    ASSERT_TRUE(game.ready);
    std::shared_ptr<zk::CZoomBackground> background = game.Background();
    const zk::vec2 aim = game.RingAim(kZWidgetBackgroundAt);
    game.MouseDrag(kZWidgetRingAt, aim, false);
    ASSERT_TRUE(background->GetItemDrag().IsItemOver());
    EXPECT_EQ(ZWidgetGame::FeedbackClones(*background), 1);
    EXPECT_FLOAT_EQ(background->GetItemDrag().GetLastForce(), 0.0f);
    EXPECT_FALSE(ZWidgetGame::HasDwellTimer(*background));
    game.Step(40);
    EXPECT_TRUE(game.IsOpen()) << "only the button closes by dwell";
    EXPECT_FLOAT_EQ(ZWidgetGame::FeedbackTime(*background), 0.0f) << "force 0 lies below the start force";
    // Leaving takes the feedback away.
    game.MouseMove(game.RingAim(kZWidgetButtonAt));
    EXPECT_FALSE(background->GetItemDrag().IsItemOver());
    EXPECT_EQ(ZWidgetGame::FeedbackClones(*background), 0);
}

}  // namespace zwidgettest

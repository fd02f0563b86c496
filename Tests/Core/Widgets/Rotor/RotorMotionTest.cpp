// The rotor in motion on the loaded menu: eased switches (the shorter way
// round), the next button, drags through the real input stack with the snap
// at the release, flings, automatic turning, clicks on the current and a
// side card, the hover highlight on the real pointer, the title label, and
// the starting animation fired by its action from the file.

#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Core/Source/Widgets/InvokeRotorStartingAnimAction.h"
#include "Core/Source/Widgets/RotorElement.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "Tests/Core/Widgets/Rotor/RotorGame.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace rotortest {
namespace {

constexpr float kRTCentreX = kRingX + kRingWidth / 2;
constexpr float kRTCentreY = kRingY + kRingHeight / 2;

class RTMotion : public ::testing::Test {
protected:
    void SetUp() override {
        ring = game.Rotor("Ring");
        ASSERT_TRUE(ring);
        ASSERT_EQ(ring->GetSlots().size(), 9u);
    }
    RotorGame game;
    std::shared_ptr<CRotor> ring;
};

TEST_F(RTMotion, TheNextButtonEasesOneElementInTheSwitchTimeAndTheTitleFollows) {
    std::shared_ptr<CWidget> next = game.Find<CWidget>("Next");
    std::shared_ptr<CDynamicLabel> title = game.Find<CDynamicLabel>("Title");
    ASSERT_TRUE(next && title);
    EXPECT_EQ(title->GetCaption(), "Title A");
    // A real click on the button, through its "OnClick".
    game.Click({1050.0f, 720.0f});
    EXPECT_TRUE(ring->IsSwitching());
    EXPECT_EQ(ring->GetSwitchMode(), CRotor::kSwitchSmooth);
    EXPECT_NEAR(ring->GetSwitchDuration(), 0.3f, 1e-6f);
    // Smoothstep: half-way at half the time.
    // The click's frame was the first of the switch.
    game.Frames(8);
    EXPECT_NEAR(ring->GetCurrentPosition(), 0.5f, 1e-3f);
    game.Frames(11);
    EXPECT_FALSE(ring->IsSwitching());
    EXPECT_EQ(ring->GetCurrentPosition(), 1.0f);
    EXPECT_EQ(title->GetCaption(), "Title B");
}

TEST_F(RTMotion, ASwitchTakesTheShorterWayRoundAndWrapsAtTheEnd) {
    // Nine slots: 7 lies two back, not seven forward.
    ring->SwitchToElement(7);
    EXPECT_EQ(ring->GetSwitchTarget(), -2.0f);
    EXPECT_NEAR(ring->GetSwitchDuration(), 0.6f, 1e-6f);
    game.Frames(9);
    EXPECT_GT(ring->GetCurrentPosition(), 8.0f) << "through slot 8";
    game.Frames(30);
    EXPECT_EQ(ring->GetCurrentPosition(), 7.0f);
    // From the last slot forward: target 9, which wraps to 0.
    ring->SetCurrentPosition(8.0f);
    ring->OnClickNext();
    EXPECT_EQ(ring->GetSwitchTarget(), 9.0f);
    game.Frames(30);
    EXPECT_EQ(ring->GetCurrentPosition(), 0.0f);
}

TEST_F(RTMotion, ARealDragTurnsTheRingAgainstThePointerAndSnapsAtTheRelease) {
    CLowLevelInput& low = game.Low();
    const vec2 from{kRTCentreX, kRTCentreY};
    low.MouseMove(from, 0);
    low.MouseDown(from, 0, 0);
    game.Frames(1);
    low.MouseMove({from.x + kRotorDragStart, from.y}, 0);
    game.Frames(1);
    ASSERT_TRUE(ring->IsDragging()) << "the drag reached the rotor";
    low.MouseMove({from.x + 100.0f, from.y}, 0);
    game.Frames(1);
    // +100 pixels on a 400-pixel ring: one element back.
    EXPECT_NEAR(ring->GetCurrentPosition(), 8.0f, 1e-4f);
    EXPECT_TRUE(game.log.Has('e', "VELOCITY: " + std::to_string(ring->GetDragVelocity())));
    // The pointer rests before the release: no fling, a snap.
    low.MouseMove({from.x + 100.0f, from.y + 1.0f}, 0);
    game.Frames(1);
    EXPECT_EQ(ring->GetDragVelocity(), 0.0f);
    low.MouseUp({from.x + 100.0f, from.y + 1.0f}, 0, 0);
    game.Frames(2);
    EXPECT_FALSE(ring->IsDragging());
    EXPECT_EQ(ring->GetCurrentPosition(), 8.0f);
    EXPECT_TRUE(game.log.Has('m', "ROTOR: vel(  0.00) cur(8.00) off(0)"));
}

struct RTFlingCase {
    float dx;     // pointer x movement over about 10 ms
    int32_t off;  // elements the ring flings on
};

TEST_F(RTMotion, AFlingMovesTheRingByTheReleaseSpeedWithAnEaseOut) {
    // About -5000 and -1000 pixels per second: two elements, then a snap.
    const RTFlingCase cases[] = {{-50.0f, 2}, {-10.0f, 0}};
    for (const RTFlingCase& c : cases) {
        // The ring times the drag on the tick clock: a try that a busy machine
        // stretched past 12 ms (where the speed would fall a band) is
        // cancelled and made again.
        SDragGestureEventInfo drag;
        bool timed = false;
        for (int attempt = 0; attempt < 20 && !timed; ++attempt) {
            ring->SetCurrentPosition(0.0f);
            drag = {};
            drag.Position = {kRTCentreX, kRTCentreY};
            const uint32_t before = zk::GetTickTime();
            ring->DragStart(&drag);
            ASSERT_TRUE(ring->IsDragging());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            drag.Position.x += c.dx;
            drag.Delta = {};
            ring->DragUpdate(&drag);
            timed = zk::GetTickTime() - before <= 12;
            if (!timed) {
                ring->DragCancel(&drag);
                game.Frames(30);
            }
        }
        ASSERT_TRUE(timed) << "no drag of at most 12 ms in 20 tries";
        ring->DragEnd(&drag);
        EXPECT_TRUE(ring->IsSwitching());
        if (c.off == 0) {
            EXPECT_EQ(ring->GetSwitchMode(), CRotor::kSwitchSmooth) << c.dx;
            EXPECT_EQ(ring->GetSwitchTarget(), 0.0f) << c.dx;
            game.Frames(2);
            continue;
        }
        EXPECT_EQ(ring->GetSwitchMode(), CRotor::kSwitchFling);
        EXPECT_EQ(ring->GetSwitchTarget(), 2.0f);
        EXPECT_NEAR(ring->GetSwitchDuration(), 0.6f, 1e-6f);
        game.Frames(18);
        EXPECT_NEAR(ring->GetCurrentPosition(), 2.0f * std::sin(std::numbers::pi_v<float> / 4), 1e-3f);
        game.Frames(19);
        EXPECT_FALSE(ring->IsSwitching());
        EXPECT_EQ(ring->GetCurrentPosition(), 2.0f);
    }
}

TEST_F(RTMotion, TheRingTurnsByItselfEveryFiveSecondsWhenAllowed) {
    std::shared_ptr<CRotor> automatic = game.Rotor("Auto");
    ASSERT_TRUE(automatic);
    game.Seconds(4.9f);
    EXPECT_FALSE(automatic->IsSwitching());
    EXPECT_FALSE(ring->IsSwitching()) << "automatic turning is off";
    game.Seconds(0.15f);
    EXPECT_TRUE(automatic->IsSwitching());
    game.Seconds(0.4f);
    EXPECT_EQ(automatic->GetCurrentPosition(), 1.0f);
    game.Seconds(4.4f);
    EXPECT_FALSE(automatic->IsSwitching());
    game.Seconds(0.2f);
    EXPECT_TRUE(automatic->IsSwitching()) << "five seconds after the previous start";
    EXPECT_EQ(ring->GetCurrentPosition(), 0.0f);
}

TEST_F(RTMotion, ClicksRunTheCurrentElementsActionsOrSwitchToTheSideCard) {
    game.Click({kRTCentreX, kRTCentreY});
    EXPECT_EQ(RotorJournal(), (std::vector<std::string>{"Elements_A OnElementClick_Record"}));
    EXPECT_FALSE(ring->IsSwitching());
    // A right click does nothing.
    game.Click({kRTCentreX - 105.0f, kRTCentreY}, 1);
    EXPECT_FALSE(ring->IsSwitching());
    // Two places left (slot 7), clear of the nearer card's quad.
    game.Click({kRTCentreX - 105.0f, kRTCentreY});
    EXPECT_TRUE(ring->IsSwitching());
    EXPECT_EQ(ring->GetSwitchTarget(), -2.0f);
    EXPECT_EQ(RotorJournal().size(), 1u);
}

TEST_F(RTMotion, TheOverPictureFollowsTheRealPointer) {
    game.Low().MouseMove({kRTCentreX + 50.0f, kRTCentreY}, 0);
    game.Frames(2);
    ASSERT_TRUE(ring->IsHovered());
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    // (X + 50) lies on the current card, tested first.
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].over->IsVisible(), i == 0) << i;
    game.Low().MouseMove({kRTCentreX + 90.0f, kRTCentreY}, 0);
    game.Frames(2);
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].over->IsVisible(), i == 1) << i;
    game.Low().MouseMove({1200, 20}, 0);
    game.Frames(2);
    EXPECT_FALSE(ring->IsHovered());
    for (const SRotorSlot& slot : slots) EXPECT_FALSE(slot.over->IsVisible());
}

TEST_F(RTMotion, TheStartingAnimationFromTheFileGathersTheCardsThenSpreadsThem) {
    auto action = game.Find<CInvokeRotorStartingAnimAction>("StartRing");
    ASSERT_TRUE(action);
    EXPECT_TRUE(action->FireAction());
    EXPECT_EQ(ring->GetSwitchMode(), CRotor::kSwitchStarting);
    const std::vector<SRotorSlot>& slots = ring->GetSlots();
    // Gathered in the middle at scale 0.4: a 40-pixel card at the centre.
    auto width = [](const SRotorSlot& slot) {
        const SRTQuad q = DrawnQuad(slot.card);
        return q.corner[1].x - q.corner[0].x;
    };
    auto centre = [](const SRotorSlot& slot) {
        const SRTQuad q = DrawnQuad(slot.card);
        return (q.corner[0].x + q.corner[1].x) / 2;
    };
    EXPECT_NEAR(width(slots[1]), 40.0f, 1e-3f);
    EXPECT_NEAR(centre(slots[1]), kRingWidth / 2, 1e-3f);
    EXPECT_NEAR(slots[1].shadow->GetColor()->a, 0.5f, 1e-6f);
    game.Frames(5);
    EXPECT_NEAR(centre(slots[1]), kRingWidth / 2, 1e-3f) << "the delay holds them";
    game.Frames(15);
    EXPECT_GT(centre(slots[1]), kRingWidth / 2 + 1.0f);
    EXPECT_LT(centre(slots[1]), kRingWidth / 2 + 60.0f);
    game.Frames(18);
    EXPECT_FALSE(ring->IsSwitching());
    // At rest slot 1 stands at X + 50, turned by 10 degrees: its left edge
    // nearer (w = 1.0868), scaled by 1 - 0.7 / 3.
    const float theta = 10.0f * std::numbers::pi_v<float> / 180.0f;
    const float left =
        kRingWidth / 2 + 50.0f - 50.0f * (1.0f - 0.7f / 3) * std::cos(theta) / (1.0f + 0.5f * std::sin(theta));
    EXPECT_NEAR(DrawnQuad(slots[1].card).corner[0].x, left, 1e-3f);
    EXPECT_NEAR(centre(slots[0]), kRingWidth / 2, 1e-3f);
}

}  // namespace
}  // namespace rotortest

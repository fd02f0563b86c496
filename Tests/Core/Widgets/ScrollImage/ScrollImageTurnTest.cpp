// Page turns of the scroll image: the easing, drags released slowly (the
// strip springs to the nearest page) and fast (it turns a page), the wrap at
// both ends with the dots following, the automatic turning with its timings
// and a press holding it, and the empty strip.

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Core/Widgets/ScrollImage/ScrollImageWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace scrollimagetest {
namespace {

using namespace zk;

constexpr float kThird = 1.0f / 3.0f;

// A drag from the widget's centre by dx whose last sample moved at the speed
// (global units per second), not yet released.
void Drag(CScrollImage& strip, float dx, float speed) {
    SDragGestureEventInfo drag;
    drag.StartPosition = drag.Position = vec2{250.0f, 150.0f};
    strip.DragStart(&drag);
    drag.Position = vec2{250.0f + dx, 150.0f};
    drag.Delta = vec2{dx, 0.0f};
    drag.Velocity = vec2{speed, 0.0f};
    strip.DragUpdate(&drag);
}

void Release(CScrollImage& strip) {
    SDragGestureEventInfo drag;
    strip.DragEnd(&drag);
}

// Updates until the running turn ends (at most 10 s); the seconds it took.
float FinishTurn(CHierarchy& map, CScrollImage& strip, float step) {
    float elapsed = 0.0f;
    for (int i = 0; i < int(10.0f / step) && strip.IsTurning(); ++i) {
        map.Update(step);
        elapsed += step;
    }
    return elapsed;
}

struct EaseCase {
    float t, e;
};

TEST(SIEase, TheEasingRunsFromZeroToOneThroughTheMiddle) {
    const EaseCase cases[] = {{0.0f, 0.0f}, {0.25f, 0.203125f}, {0.5f, 0.5f}, {0.75f, 0.796875f}, {1.0f, 1.0f}};
    for (const EaseCase& c : cases) EXPECT_FLOAT_EQ(CScrollImage::Ease(c.t), c.e) << c.t;
}

class SITurnTest : public SIWorld {
protected:
    void SetUp() override {
        strip = MakeStrip(3);
        ASSERT_TRUE(strip);
    }
    std::shared_ptr<CScrollImage> strip;
};

TEST_F(SITurnTest, ASlowDragOfAThirdSpringsBackInAThirdOfTheTurnTime) {
    Drag(*strip, -100.0f, -300.0f);
    EXPECT_FLOAT_EQ(strip->GetScrollPosition(), kThird);
    EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{0, 1}));
    Release(*strip);
    ASSERT_TRUE(strip->IsTurning());
    EXPECT_FALSE(strip->IsDragging());
    EXPECT_EQ(strip->GetTurnTarget(), 0.0f);
    EXPECT_FLOAT_EQ(strip->GetTurnDuration(), kThird * 0.5f);
    // Half the time: half the way, as e(0.5) = 0.5.
    map->Update(kThird * 0.25f);
    EXPECT_NEAR(strip->GetScrollPosition(), kThird * 0.5f, 1e-6f);
    map->Update(kThird * 0.25f - 0.001f);
    EXPECT_TRUE(strip->IsTurning());
    map->Update(0.002f);
    EXPECT_FALSE(strip->IsTurning());
    EXPECT_EQ(strip->GetScrollPosition(), 0.0f);
    EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{0}));
    EXPECT_EQ(UsedDot(*strip), 0);
}

struct ReleaseCase {
    float dx;
    float speed;
    float target;
    float duration;
    float page;
};

TEST_F(SITurnTest, AReleaseSpringsOrTurnsByItsSpeed) {
    const ReleaseCase cases[] = {
        // A third to the left: slow springs back, fast turns forward.
        {-100.0f, -300.0f, 0.0f, kThird * 0.5f, 0.0f},
        {-100.0f, -400.0f, 0.0f, kThird * 0.5f, 0.0f},  // 400 is still slow
        {-100.0f, -401.0f, 1.0f, 2.0f * kThird * 0.5f, 1.0f},
        {-100.0f, 500.0f, 0.0f, kThird * 0.5f, 0.0f},  // fast backwards
        // Two thirds to the left, slowly: the nearest page is the next one.
        {-200.0f, -100.0f, 1.0f, kThird * 0.5f, 1.0f},
        // Slightly to the right of page 0: the last page, slow or fast.
        {30.0f, 100.0f, -1.0f, 0.9f * 0.5f, 2.0f},
        {30.0f, 500.0f, -1.0f, 0.9f * 0.5f, 2.0f},
        {30.0f, -500.0f, 0.0f, 0.1f * 0.5f, 0.0f},
    };
    for (const ReleaseCase& c : cases) {
        strip = MakeStrip(3);
        ASSERT_TRUE(strip);
        Drag(*strip, c.dx, c.speed);
        Release(*strip);
        ASSERT_TRUE(strip->IsTurning()) << c.dx << " at " << c.speed;
        EXPECT_EQ(strip->GetTurnTarget(), c.target) << c.dx << " at " << c.speed;
        EXPECT_NEAR(strip->GetTurnDuration(), c.duration, 1e-6f) << c.dx << " at " << c.speed;
        FinishTurn(*map, *strip, 1.0f / 64.0f);
        EXPECT_EQ(strip->GetScrollPosition(), c.page) << c.dx << " at " << c.speed;
        EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{size_t(c.page)})) << c.dx << " at " << c.speed;
        EXPECT_EQ(UsedDot(*strip), int(c.page)) << c.dx << " at " << c.speed;
    }
}

TEST_F(SITurnTest, SamplesThatCannotTellTheSpeedKeepTheLastOne) {
    SDragGestureEventInfo drag;
    drag.StartPosition = drag.Position = vec2{250.0f, 150.0f};
    strip->DragStart(&drag);
    drag.Position = vec2{200.0f, 150.0f};
    drag.Delta = vec2{-50.0f, 0.0f};
    drag.Velocity = vec2{-900.0f, 0.0f};
    strip->DragUpdate(&drag);
    EXPECT_EQ(strip->GetDragMotion(), -900.0f);
    // Moved in the same millisecond: no velocity reported.
    drag.Position = vec2{150.0f, 150.0f};
    drag.Velocity = vec2{};
    strip->DragUpdate(&drag);
    EXPECT_FLOAT_EQ(strip->GetScrollPosition(), kThird);
    EXPECT_EQ(strip->GetDragMotion(), -900.0f);
    // The pointer event a release brings along, without movement.
    drag.Delta = vec2{};
    strip->DragUpdate(&drag);
    EXPECT_EQ(strip->GetDragMotion(), -900.0f);
    // A timed slow sample replaces it.
    drag.Position = vec2{149.0f, 150.0f};
    drag.Delta = vec2{-1.0f, 0.0f};
    drag.Velocity = vec2{-20.0f, 0.0f};
    strip->DragUpdate(&drag);
    EXPECT_EQ(strip->GetDragMotion(), -20.0f);
}

TEST_F(SITurnTest, TurningPastEitherEndWrapsAndTheDotsFollow) {
    struct Step {
        bool next;
        float page;
    };
    const Step steps[] = {{true, 1.0f}, {true, 2.0f}, {true, 0.0f}, {false, 2.0f}, {false, 1.0f}};
    for (const Step& step : steps) {
        if (step.next) {
            strip->TurnToNext();
        } else {
            strip->TurnToPrevious();
        }
        EXPECT_EQ(strip->GetTurnDuration(), 0.5f);
        const float took = FinishTurn(*map, *strip, 1.0f / 64.0f);
        EXPECT_EQ(took, 0.5f);
        EXPECT_EQ(strip->GetScrollPosition(), step.page);
        EXPECT_EQ(UsedDot(*strip), int(step.page));
        EXPECT_EQ(ShownPages(*strip), (std::vector<size_t>{size_t(step.page)}));
    }
}

TEST_F(SITurnTest, ADragStopsATurnWhereItStands) {
    strip->TurnToNext();
    map->Update(0.25f);  // half way: p = 0.5
    ASSERT_FLOAT_EQ(strip->GetScrollPosition(), 0.5f);
    Drag(*strip, 0.0f, 0.0f);
    EXPECT_FALSE(strip->IsTurning());
    EXPECT_TRUE(strip->IsDragging());
    EXPECT_FLOAT_EQ(strip->GetScrollPosition(), 0.5f);
    map->Update(1.0f);
    EXPECT_FLOAT_EQ(strip->GetScrollPosition(), 0.5f);
    // A cancelled drag springs to the nearest page (0.5 rounds up).
    strip->DragCancel(nullptr);
    EXPECT_FALSE(strip->IsDragging());
    EXPECT_EQ(strip->GetTurnTarget(), 1.0f);
    FinishTurn(*map, *strip, 1.0f / 64.0f);
    EXPECT_EQ(strip->GetScrollPosition(), 1.0f);
}

// Steps of 1/64 s at which turns start and end, and the page each end reaches.
struct TurnLog {
    std::vector<int> starts, ends;
    std::vector<float> pages;
};

TurnLog RunAndLog(CHierarchy& map, CScrollImage& strip, int steps) {
    TurnLog log;
    bool turning = strip.IsTurning();
    for (int i = 1; i <= steps; ++i) {
        map.Update(1.0f / 64.0f);
        if (strip.IsTurning() && !turning) log.starts.push_back(i);
        if (!strip.IsTurning() && turning) {
            log.ends.push_back(i);
            log.pages.push_back(strip.GetScrollPosition());
        }
        turning = strip.IsTurning();
    }
    return log;
}

TEST_F(SITurnTest, AutoScrollTurnsEveryTwoSecondsPlusTheTurn) {
    strip->SetAutoScroll(true);
    // The countdown of 2 s falls below 0 at step 129; each turn takes 32
    // steps; the countdown runs again only after the turn.
    const TurnLog log = RunAndLog(*map, *strip, 500);
    EXPECT_EQ(log.starts, (std::vector<int>{129, 290, 451}));
    EXPECT_EQ(log.ends, (std::vector<int>{161, 322, 483}));
    EXPECT_EQ(log.pages, (std::vector<float>{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(UsedDot(*strip), 0);
}

TEST_F(SITurnTest, APressHoldsTheAutomaticTurningAndItsEndRestartsTheCountdown) {
    strip->SetAutoScroll(true);
    SGestureEventInfo press;
    press.GestureType = EGestureType::Press;
    Run(64, 1.0f / 64.0f);  // one second down
    EXPECT_FLOAT_EQ(strip->GetAutoTurnCountdown(), 1.0f);
    strip->ProcessGestureStart(&press);
    EXPECT_TRUE(strip->IsPressed());
    Run(640, 1.0f / 64.0f);
    EXPECT_FALSE(strip->IsTurning());
    EXPECT_FLOAT_EQ(strip->GetAutoTurnCountdown(), 1.0f);
    // Other gestures neither hold nor release it.
    SGestureEventInfo tap;
    tap.GestureType = EGestureType::Tap;
    strip->ProcessGestureEnd(&tap);
    EXPECT_TRUE(strip->IsPressed());
    strip->ProcessGestureCancel(&press);
    EXPECT_FALSE(strip->IsPressed());
    EXPECT_EQ(strip->GetAutoTurnCountdown(), 2.0f);
    const TurnLog log = RunAndLog(*map, *strip, 200);
    EXPECT_EQ(log.starts, (std::vector<int>{129}));
    // A drag holds it too.
    Drag(*strip, -10.0f, 0.0f);
    Run(640, 1.0f / 64.0f);
    EXPECT_FALSE(strip->IsTurning());
}

TEST_F(SIWorld, AnEmptyStripWithAutoScrollNeverTurns) {
    auto strip = MakeStrip(0);
    ASSERT_TRUE(strip);
    strip->SetAutoScroll(true);
    Run(640, 1.0f / 64.0f);
    EXPECT_FALSE(strip->IsTurning());
    EXPECT_EQ(strip->GetScrollPosition(), 0.0f);
    strip->TurnToNext();
    strip->TurnToPrevious();
    strip->SpringToNearestPage();
    EXPECT_FALSE(strip->IsTurning());
    Drag(*strip, -100.0f, -900.0f);
    Release(*strip);
    EXPECT_FALSE(strip->IsTurning());
    strip->SetVisible(false);
    strip->SetVisible(true);
    strip->SetWidth(120.0f);
    Run(64, 1.0f / 64.0f);
    EXPECT_TRUE(strip->GetPageImages().empty());
    EXPECT_TRUE(strip->GetDotImages().empty());
}

TEST_F(SITurnTest, ATurnTimeThatIsNotANumberTurnsAtOnce) {
    for (float time : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
        strip->FindProperty("Auto Scroll Animation Time", "")->SetFloat(time);
        const float before = strip->GetScrollPosition();
        strip->TurnToNext();
        map->Update(1.0f / 64.0f);
        EXPECT_FALSE(strip->IsTurning()) << time;
        EXPECT_EQ(strip->GetScrollPosition(), before + 1.0f) << time;
    }
}

TEST_F(SITurnTest, ImagesRemovedDuringATurnEndItWithoutAPage) {
    strip->TurnToNext();
    map->Update(0.1f);
    SetImages(*strip, {});
    map->Update(0.1f);
    EXPECT_FALSE(strip->IsTurning());
    EXPECT_TRUE(strip->GetPageImages().empty());
    strip->SetAutoScroll(true);
    Run(640, 1.0f / 64.0f);
    EXPECT_FALSE(strip->IsTurning());
}

}  // namespace
}  // namespace scrollimagetest

// Gesture recognisers racing in a real gesture sequence, driven by pointer
// timelines with explicit time stamps. At 96 dpi: 0.1 cm = 3.78 px,
// 0.2 cm = 7.56 px, 0.4 cm = 15.12 px, 0.5 cm = 18.9 px.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/DragGestureRecognizers.h"
#include "Core/Source/Input/GestureSequence.h"
#include "Core/Source/Input/TapGestureRecognizers.h"
#include "Core/Source/Input/TouchGestureRecognizers.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

// d down, m move, u up, c cancelled, U an update at the time (a frame
// without records).
struct Step {
    char op;
    int id;
    float x, y;
    uint32_t t;
};

struct TimelineCase {
    const char* name;
    std::set<int> kinds;
    std::vector<Step> steps;
    std::vector<std::string> calls;
    std::vector<std::pair<int, int>> states;  // kind, final state
};

constexpr uint32_t T0 = 100000;

std::vector<std::string> RunTimeline(const TimelineCase& c, inputtest::RecordingManager& manager,
                                     std::shared_ptr<CGestureSequence>& sequence) {
    manager.gestures = c.kinds;
    manager.calls.clear();
    std::shared_ptr<CWidgetsInputManager> base(std::shared_ptr<CWidgetsInputManager>(), &manager);
    sequence = std::make_shared<CGestureSequence>(123, base);
    for (const Step& s : c.steps) {
        if (s.op == 'U') {
            for (const auto& r : sequence->GetRecognizers()) r->Update(T0 + s.t);
            sequence->Resolve();
            continue;
        }
        SPointerEvent e;
        e.id = s.id;
        e.position = {s.x, s.y};
        e.time = T0 + s.t;
        e.phase = s.op == 'd'   ? PointerBegan
                  : s.op == 'm' ? PointerMoved
                  : s.op == 'u' ? PointerEnded
                                : PointerCancelled;
        sequence->ProcessPointerEvent(e);
    }
    return manager.calls;
}

using Calls = std::vector<std::string>;
using S = EGestureState;

const TimelineCase kTimelineCases[] = {
    {"tapAtExactly600ms", {0}, {{'d', 1, 0, 0, 0}, {'u', 1, 0, 0, 600}}, {"tap 123 0,0"}, {{0, S::Performed}}},
    {"tapAt601msFails", {0}, {{'d', 1, 0, 0, 0}, {'u', 1, 0, 0, 601}}, {}, {{0, S::Failed}}},
    {"tapWithin04cm",
     {0},
     {{'d', 1, 0, 0, 0}, {'m', 1, 15, 0, 10}, {'u', 1, 15, 0, 20}},
     {"tap 123 0,0"},
     {{0, S::Performed}}},
    {"tapBeyond04cm", {0}, {{'d', 1, 0, 0, 0}, {'m', 1, 15.2f, 0, 10}}, {}, {{0, S::Failed}}},
    {"tapHeldFailsAtUpdate", {0}, {{'d', 1, 0, 0, 0}, {'U', 0, 0, 0, 600}, {'U', 0, 0, 0, 601}}, {}, {{0, S::Failed}}},
    {"tapSecondPointerFails", {0}, {{'d', 1, 0, 0, 0}, {'d', 2, 50, 0, 10}}, {}, {{0, S::Failed}}},
    {"dragBelowThreshold", {1}, {{'d', 1, 0, 0, 0}, {'m', 1, 3.7f, 0, 10}}, {}, {{1, S::Possible}}},
    {"dragAtThresholdStartsWithUpdate",
     {1},
     {{'d', 1, 0, 0, 0}, {'m', 1, 3.8f, 0, 10}, {'m', 1, 10, 0, 20}, {'u', 1, 12, 0, 30}},
     {"start 123 k1", "update 123 k1", "update 123 k1", "end 123 k1"},
     {{1, S::Ended}}},
    {"dragStillFor1000msFails", {1}, {{'d', 1, 0, 0, 0}, {'U', 0, 0, 0, 1001}}, {"failed 123 k1"}, {{1, S::Failed}}},
    {"dragWaitsForTapToFail",
     {0, 1},
     {{'d', 1, 0, 0, 0}, {'m', 1, 5, 0, 10}, {'m', 1, 16, 0, 20}},
     {"start 123 k1", "update 123 k1"},
     {{0, S::Failed}, {1, S::Updated}}},
    {"dragWaitsForTapTimeout",
     {0, 1},
     {{'d', 1, 0, 0, 0}, {'m', 1, 5, 0, 10}, {'U', 0, 0, 0, 601}},
     {"start 123 k1", "update 123 k1"},
     {{0, S::Failed}, {1, S::Updated}}},
    {"tapPerformedFirstFailsTheDrag",
     {0, 1},
     {{'d', 1, 0, 0, 0}, {'m', 1, 5, 0, 10}, {'u', 1, 5, 0, 100}},
     {"failed 123 k1", "tap 123 0,0"},
     {{0, S::Performed}, {1, S::Failed}}},
    {"dragIgnoresASecondTouchWithin05cm",
     {1},
     {{'d', 1, 0, 0, 0}, {'m', 1, 10, 0, 10}, {'d', 2, 100, 100, 20}, {'m', 2, 118, 100, 30}},
     {"start 123 k1", "update 123 k1"},
     {{1, S::Updated}}},
    {"dragCancelledByASecondTouchBeyond05cm",
     {1},
     {{'d', 1, 0, 0, 0}, {'m', 1, 10, 0, 10}, {'d', 2, 100, 100, 20}, {'m', 2, 119, 100, 30}},
     {"start 123 k1", "update 123 k1", "cancel 123 k1"},
     {{1, S::Cancelled}}},
    {"longPressAt300ms",
     {7},
     {{'d', 1, 0, 0, 0}, {'U', 0, 0, 0, 300}, {'U', 0, 0, 0, 301}, {'u', 1, 18, 0, 400}},
     {"start 123 k7", "end 123 k7"},
     {{7, S::Ended}}},
    {"longPressMovedAwayIsCancelled",
     {7},
     {{'d', 1, 0, 0, 0}, {'U', 0, 0, 0, 301}, {'m', 1, 19, 0, 350}},
     {"start 123 k7", "cancel 123 k7"},
     {{7, S::Cancelled}}},
    {"dragWaitsWhileLongPressRuns",
     {1, 7},
     {{'d', 1, 0, 0, 0}, {'U', 0, 0, 0, 301}, {'m', 1, 5, 0, 400}},
     {"start 123 k7"},
     {{1, S::Recognized}, {7, S::Started}}},
    {"flickStraight",
     {6},
     {{'d', 1, 0, 0, 0}, {'m', 1, 10, 0, 50}, {'m', 1, 30, 1, 100}, {'u', 1, 47.8f, 2, 200}},
     {"performed 123 k6"},
     {{6, S::Performed}}},
    {"flickTurningFails", {6}, {{'d', 1, 0, 0, 0}, {'m', 1, 10, 0, 50}, {'m', 1, 10, 30, 100}}, {}, {{6, S::Failed}}},
    {"flickStraightUpCrossingTheSignOfDx",
     {6},
     {{'d', 1, 0, 0, 0}, {'m', 1, 0.5f, -10, 50}, {'m', 1, -0.5f, -20, 80}, {'u', 1, -0.5f, -30, 100}},
     {"performed 123 k6"},
     {{6, S::Performed}}},
    {"flickTooSlow", {6}, {{'d', 1, 0, 0, 0}, {'m', 1, 10, 0, 50}, {'u', 1, 30, 0, 1001}}, {}, {{6, S::Failed}}},
    {"shortFlickLosesToTheTap",
     {0, 6},
     {{'d', 1, 0, 0, 0}, {'m', 1, 10, 0, 50}, {'u', 1, 12, 0, 100}, {'U', 0, 0, 0, 110}},
     {"tap 123 0,0"},
     {{0, S::Performed}, {6, S::Failed}}},
    {"pinchAndRotationTogether",
     {3, 4},
     {{'d', 1, 0, 0, 0}, {'d', 2, 100, 0, 10}, {'m', 2, 120, 0, 20}, {'m', 2, 100, -30, 30}},
     {"start 123 k3", "update 123 k3", "start 123 k4"},
     {{3, S::Updated}, {4, S::Started}}},
    {"pinchWaitsForDragToFail",
     {1, 3},
     {{'d', 1, 0, 0, 0}, {'d', 2, 100, 0, 10}, {'m', 2, 120, 0, 20}},
     {"failed 123 k1", "start 123 k3"},
     {{1, S::Failed}, {3, S::Started}}},
    {"pinchEndsWhenTheFirstFingerLiftsAndGoesOn",
     {3},
     {{'d', 1, 0, 0, 0},
      {'d', 2, 100, 0, 10},
      {'m', 2, 120, 0, 20},
      {'u', 1, 0, 0, 30},
      {'d', 3, 200, 0, 40},
      {'m', 3, 230, 0, 50}},
     {"start 123 k3", "end 123 k3", "start 123 k3"},
     {{3, S::Started}}},
    {"pinchSecondFingerTooLate",
     {3},
     {{'d', 1, 0, 0, 0}, {'d', 2, 100, 0, 10}, {'U', 0, 0, 0, 1011}},
     {},
     {{3, S::Failed}}},
    {"rotationCrossingTheXAxisIsNoJump",
     {4},
     {{'d', 1, 0, 0, 0}, {'d', 2, 100, -1, 10}, {'m', 2, 100, 1, 20}},
     {},
     {{4, S::Possible}}},
    {"rotationBeyondTenDegrees",
     {4},
     {{'d', 1, 0, 0, 0}, {'d', 2, 100, 0, 10}, {'m', 2, 100, 18, 20}, {'m', 2, 100, 30, 30}, {'u', 2, 100, 30, 40}},
     {"start 123 k4", "update 123 k4", "end 123 k4"},
     {{4, S::Ended}}},
    {"firstTouch", {5}, {{'d', 7, 3, 4, 0}}, {"performed 123 k5"}, {{5, S::Performed}}},
    {"simpleTouchAlongsideTheTap",
     {0, 9},
     {{'d', 1, 0, 0, 0}, {'m', 1, 2, 0, 10}, {'u', 1, 2, 0, 20}},
     {"start 123 k9", "update 123 k9", "end 123 k9", "tap 123 0,0"},
     {{0, S::Performed}, {9, S::Ended}}},
    {"fourFingerTap",
     {10},
     {{'d', 1, 0, 0, 0}, {'d', 2, 50, 0, 10}, {'d', 3, 100, 0, 20}, {'d', 4, 150, 0, 30}, {'u', 1, 0, 0, 100}},
     {"performed 123 k10"},
     {{10, S::Performed}}},
    {"fourFingerTapFreeSlotsTimeOut",
     {10},
     {{'d', 1, 0, 0, 0}, {'d', 2, 50, 0, 10}, {'U', 0, 0, 0, 20}},
     {},
     {{10, S::Failed}}},
    {"fourFingerTapWithThree",
     {10},
     {{'d', 1, 0, 0, 0}, {'d', 2, 50, 0, 10}, {'d', 3, 100, 0, 20}, {'u', 1, 0, 0, 100}},
     {},
     {{10, S::Failed}}},
    {"oneTwoThree",
     {22},
     {{'d', 1, 0, 0, 0},
      {'d', 2, 0, 0, 10},
      {'d', 3, 0, 0, 20},
      {'u', 1, 0, 0, 30},
      {'u', 2, 0, 0, 40},
      {'u', 3, 0, 0, 50}},
     {"performed 123 k22"},
     {{22, S::Performed}}},
    {"oneTwoThreeWrongOrder",
     {22},
     {{'d', 1, 0, 0, 0}, {'d', 2, 0, 0, 10}, {'d', 3, 0, 0, 20}, {'u', 2, 0, 0, 30}},
     {},
     {{22, S::Failed}}},
    {"sceneDragAfterTwoTouches",
     {23},
     {{'d', 1, 0, 0, 0}, {'d', 2, 50, 0, 10}, {'u', 2, 50, 0, 20}, {'m', 1, 3.7f, 0, 30}, {'m', 1, 3.8f, 0, 40}},
     {"start 123 k23"},
     {{23, S::Started}}},
    {"sceneDragNeverWithOneTouch",
     {23},
     {{'d', 1, 0, 0, 0}, {'m', 1, 60, 0, 30}, {'u', 1, 60, 0, 40}},
     {"failed 123 k23"},
     {{23, S::Failed}}},
    {"grabByTapThenEndByTap",
     {2},
     {{'d', 5, 0, 0, 0}, {'u', 5, 0, 0, 100}, {'d', 5, 50, 50, 200}, {'u', 5, 50, 50, 300}},
     {"start 123 k2", "end 123 k2", "failed 123 k1"},
     {{2, S::Ended}, {21, S::Possible}}},
    {"grabMovedAsADragIsCancelled",
     {2},
     {{'d', 5, 0, 0, 0}, {'u', 5, 0, 0, 100}, {'d', 5, 0, 0, 200}, {'m', 5, 20, 0, 250}},
     {"start 123 k2", "cancel 123 k2"},
     {{2, S::Cancelled}}},
};

TEST(GestureRecognizerTest, Timelines) {
    auto manager = std::make_shared<inputtest::RecordingManager>();
    for (const TimelineCase& c : kTimelineCases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CGestureSequence> sequence;
        EXPECT_EQ(RunTimeline(c, *manager, sequence), c.calls);
        for (const auto& [kind, state] : c.states) {
            std::shared_ptr<IGestureRecognizer> r = sequence->FindRecognizer(kind);
            ASSERT_TRUE(r) << kind;
            EXPECT_EQ(r->State, state) << kind;
        }
    }
}

TEST(GestureRecognizerTest, FlickVelocityIsMovementSinceTheMotionStartOverSeconds) {
    auto manager = std::make_shared<inputtest::RecordingManager>();
    std::shared_ptr<CGestureSequence> sequence;
    RunTimeline(kTimelineCases[17], *manager, sequence);
    ASSERT_STREQ(kTimelineCases[17].name, "flickStraight");
    EXPECT_NEAR(manager->lastFlickVelocity.x, (47.8f - 10.0f) / 0.15f, 0.01f);
    EXPECT_NEAR(manager->lastFlickVelocity.y, 2.0f / 0.15f, 0.01f);
    EXPECT_EQ(manager->lastPosition, (vec2{0, 0}));
}

TEST(GestureRecognizerTest, DragStartCarriesTheDownPositionThenTheWholeMovement) {
    auto manager = std::make_shared<inputtest::RecordingManager>();
    std::shared_ptr<CGestureSequence> sequence;
    TimelineCase c{"drag", {1}, {{'d', 1, 10, 10, 0}, {'m', 1, 20, 10, 10}}, {}, {}};
    RunTimeline(c, *manager, sequence);
    auto drag = std::dynamic_pointer_cast<CDragGestureRecognizer>(sequence->FindRecognizer(1));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->GetRecord().Delta, (vec2{10, 0}));
    EXPECT_EQ(drag->GetRecord().StartPosition, (vec2{10, 10}));
    EXPECT_EQ(drag->GetRecord().Position, (vec2{20, 10}));
}

TEST(GestureRecognizerTest, GrabKeptByItsHandlerGoesOn) {
    auto manager = std::make_shared<inputtest::RecordingManager>();
    manager->keepGrab = true;
    std::shared_ptr<CGestureSequence> sequence;
    TimelineCase c{
        "keep", {2}, {{'d', 5, 0, 0, 0}, {'u', 5, 0, 0, 100}, {'d', 5, 9, 9, 200}, {'u', 5, 9, 9, 300}}, {}, {}};
    RunTimeline(c, *manager, sequence);
    EXPECT_EQ(sequence->FindRecognizer(2)->State, EGestureState::Updated);
}

TEST(GestureRecognizerTest, SecondDragComesRightAfterTheGrab) {
    auto manager = std::make_shared<inputtest::RecordingManager>();
    manager->gestures = {0, 1, 2, 7};
    std::shared_ptr<CWidgetsInputManager> base(std::shared_ptr<CWidgetsInputManager>(), manager.get());
    CGestureSequence sequence(123, base);
    std::vector<int> kinds;
    for (const auto& r : sequence.GetRecognizers()) kinds.push_back(r->GestureType);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 21, 7}));
    EXPECT_TRUE(sequence.GetSecondDrag());
    EXPECT_TRUE(sequence.GetSecondDrag()->DeferredBegin);
    EXPECT_TRUE(sequence.GetSecondDrag()->IsFinished());  // state 0 counts as finished
}

TEST(GestureRecognizerTest, PressReleasedBeforeItWasBegunFails) {
    CPressGestureRecognizer press;
    SPointerEvent e;
    e.phase = PointerBegan;
    press.ProcessPointerEvent(e);
    EXPECT_EQ(press.State, EGestureState::Recognized);
    e.phase = PointerEnded;
    press.ProcessPointerEvent(e);
    EXPECT_EQ(press.State, EGestureState::Failed);
}

TEST(GestureRecognizerTest, KindNames) {
    EXPECT_EQ(EGestureType::ToString(0), "Tap");
    EXPECT_EQ(EGestureType::ToString(15), "UserGesture4");
    EXPECT_EQ(EGestureType::ToString(23), "SceneDrag");
    EXPECT_EQ(EGestureType::ToString(24), "Unknown");
    EXPECT_EQ(EGestureType::ToString(-1), "Unknown");
}

TEST(GestureRecognizerTest, DiscreteCancelFailsEvenFromPossible) {
    CTapGestureRecognizer tap;
    tap.Cancel();
    EXPECT_EQ(tap.State, EGestureState::Failed);
    EXPECT_TRUE(tap.IsFinished());
}

}  // namespace
}  // namespace zk

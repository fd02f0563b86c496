// The low-level queue: records, coalescing, focus switching, producers on
// several threads.

#include "Tests/Core/Input/InputTestSupport.h"

#include "Core/Source/Input/LowLevelInput.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <vector>

namespace zk {
namespace {

std::vector<SLowLevelEvent> Take(CLowLevelInput& queue) {
    std::list<SLowLevelEvent> taken;
    queue.TakeEvents(taken);
    return {taken.begin(), taken.end()};
}

TEST(LowLevelQueueTest, NewRecordHasTheDocumentedDefaults) {
    CLowLevelInput queue;
    queue.PointerEntered();
    const std::vector<SLowLevelEvent> r = Take(queue);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].type, EventPointerEntered);
    EXPECT_EQ(r[0].key, kNoKey);
    EXPECT_EQ(r[0].systemGesture.gestureKind, -1);
    EXPECT_EQ(r[0].systemGesture.state, 7);
    EXPECT_FLOAT_EQ(r[0].systemGesture.scale, 1.0f);
    EXPECT_EQ(r[0].pointerEvent.time, 0u);
    EXPECT_EQ(SLowLevelEvent{}.type, EventNone);
}

TEST(LowLevelQueueTest, EachOperationQueuesItsTypeAndFields) {
    CLowLevelInput q;
    q.KeyDown(40, 2);
    q.KeyUp(40, 0);
    q.Char(65);
    q.MouseWheel(72.0f, 4);
    q.PointerLeft();
    q.GamepadConnected(1);
    q.GamepadDisconnected(1);
    q.GamepadButtonDown(1, 5);
    q.GamepadButtonUp(1, 5);
    q.GamepadTrigger(0, 2, 0.5f);
    q.GamepadStick(0, 1, {0.25f, -0.5f});
    q.SystemGesture({{3, 4}, 3, 3, 1.5f});
    q.TouchCancelled(7, {1, 2}, true, 0.25f);
    const std::vector<SLowLevelEvent> r = Take(q);
    ASSERT_EQ(r.size(), 13u);
    const int types[] = {7, 8, 9, 4, 6, 10, 11, 12, 13, 14, 15, 16, 0};
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].type, types[i]) << i;
    EXPECT_EQ(r[0].key, 40);
    EXPECT_EQ(r[0].modifiers, 2);
    EXPECT_EQ(r[2].character, 65);
    EXPECT_FLOAT_EQ(r[3].wheelDelta, 72.0f);
    EXPECT_EQ(r[3].modifiers, 4);
    EXPECT_EQ(r[7].gamepad, 1);
    EXPECT_EQ(r[7].button, 5);
    EXPECT_EQ(r[9].button, 2);
    EXPECT_FLOAT_EQ(r[9].gamepadValue.x, 0.5f);
    EXPECT_EQ(r[10].gamepadValue, (vec2{0.25f, -0.5f}));
    EXPECT_EQ(r[11].systemGesture.gestureKind, 3);
    EXPECT_EQ(r[12].pointerEvent.id, 7);
    EXPECT_EQ(r[12].pointerEvent.phase, 0);
    EXPECT_FLOAT_EQ(r[12].pointerEvent.pressure, 0.25f);
    EXPECT_EQ(r[0].pointerEvent.time, 0u);  // key records carry no time
}

TEST(LowLevelQueueTest, TwoMovesMergeKeepingTheFirstTime) {
    CLowLevelInput q;
    SLowLevelEvent first;
    first.type = EventPointerMove;
    first.position = {1, 1};
    first.modifiers = 1;
    first.pointerEvent.time = 100;
    SLowLevelEvent second = first;
    second.position = {5, 6};
    second.modifiers = 4;
    second.pointerEvent.time = 200;
    q.QueueEvent(first);
    q.QueueEvent(second);
    const std::vector<SLowLevelEvent> r = Take(q);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].position, (vec2{5, 6}));
    EXPECT_EQ(r[0].modifiers, 4);
    EXPECT_EQ(r[0].pointerEvent.time, 100u);
}

TEST(LowLevelQueueTest, MoveButtonMoveLeavesThreeRecords) {
    CLowLevelInput q;
    const uint32_t before = GetTickTime();
    q.MouseMove({1, 1}, 0);
    q.MouseDown({2, 2}, 0, 0);  // its own move merges into the first
    q.MouseMove({3, 3}, 0);
    const std::vector<SLowLevelEvent> r = Take(q);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].type, EventPointerMove);
    EXPECT_EQ(r[0].position, (vec2{2, 2}));
    EXPECT_EQ(r[1].type, EventMouseDown);
    EXPECT_EQ(r[1].position, (vec2{2, 2}));
    EXPECT_EQ(r[2].type, EventPointerMove);
    for (const SLowLevelEvent& e : r) EXPECT_GE(e.pointerEvent.time, before);
}

TEST(LowLevelQueueTest, ButtonPressArrivesAsMoveThenButtonBothStamped) {
    CLowLevelInput q;
    const uint32_t before = GetTickTime();
    q.MouseUp({9, 8}, 2, 1);
    const std::vector<SLowLevelEvent> r = Take(q);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].type, EventPointerMove);
    EXPECT_EQ(r[1].type, EventMouseUp);
    EXPECT_EQ(r[1].button, 2);
    EXPECT_EQ(r[1].modifiers, 1);
    EXPECT_GE(r[0].pointerEvent.time, before);
    EXPECT_GE(r[1].pointerEvent.time, before);
    EXPECT_NE(r[1].pointerEvent.time, 0u);
}

TEST(LowLevelQueueTest, TouchMovesMergeOnlyForTheSamePointer) {
    struct Case {
        const char* name;
        int firstId, secondId, firstPhase, secondPhase;
        size_t expected;
    } cases[] = {
        {"sameIdMoves", 4, 4, 2, 2, 1},
        {"differentIds", 4, 5, 2, 2, 2},
        {"beganThenMoved", 4, 4, 1, 2, 2},
        {"movedThenEnded", 4, 4, 2, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLowLevelInput q;
        auto touch = [&](int phase, int id, vec2 p) {
            if (phase == 1) q.TouchBegan(id, p, true, 0);
            if (phase == 2) q.TouchMoved(id, p, true, 0);
            if (phase == 3) q.TouchEnded(id, p, true, 0);
        };
        touch(c.firstPhase, c.firstId, {1, 1});
        touch(c.secondPhase, c.secondId, {7, 7});
        const std::vector<SLowLevelEvent> r = Take(q);
        ASSERT_EQ(r.size(), c.expected);
        if (c.expected == 1) {
            EXPECT_EQ(r[0].pointerEvent.position, (vec2{7, 7}));
        }
    }
}

TEST(LowLevelQueueTest, OnlyTheLastPairCoalesces) {
    CLowLevelInput q;
    q.MouseMove({1, 1}, 0);
    q.KeyDown(40, 0);
    q.MouseMove({2, 2}, 0);
    EXPECT_EQ(Take(q).size(), 3u);
}

TEST(LowLevelQueueTest, FocusLostDiscardsUntilTheFrameAfterFocusGained) {
    inputtest::ScopedInput input;
    std::shared_ptr<CLowLevelInput> q = input->GetLowLevelInput();
    q->FocusLost();
    q->KeyDown(40, 0);
    q->FocusGained();
    q->KeyDown(41, 0);  // still discarded: enabling waits for the frame
    EXPECT_TRUE(q->IsEnablePending());
    input->ProcessQueuedEvents(nullptr);
    EXPECT_TRUE(q->IsEnabled());
    EXPECT_FALSE(input->IsKeyDown(40));
    EXPECT_FALSE(input->IsKeyDown(41));
    q->KeyDown(42, 0);
    input->ProcessQueuedEvents(nullptr);
    EXPECT_TRUE(input->IsKeyDown(42));
}

}  // namespace
}  // namespace zk

// The low-level queue fed from several threads while the main thread takes it.

#include "Core/Source/Input/LowLevelInput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <map>
#include <thread>
#include <vector>

namespace zk {
namespace {

// Four producers queue 25,000 records each (characters, which never merge,
// between pointer moves, which merge only with an adjacent move) while the
// main thread keeps taking the queue.
TEST(LowLevelQueueTest, FourProducersLoseNothing) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25000;
    CLowLevelInput q;
    std::atomic<int> running{kThreads};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&q, &running, t] {
            for (int i = 0; i < kPerThread; ++i) {
                if (i % 2 == 0) {
                    q.Char(t * 1000000 + i);
                } else {
                    q.MouseMove({float(t), float(i)}, t);
                }
            }
            --running;
        });
    }
    std::map<int, std::vector<int>> chars;
    std::map<int, std::vector<int>> moves;
    size_t total = 0;
    auto drain = [&] {
        std::list<SLowLevelEvent> taken;
        q.TakeEvents(taken);
        for (const SLowLevelEvent& e : taken) {
            ++total;
            if (e.type == EventChar) chars[e.character / 1000000].push_back(e.character % 1000000);
            if (e.type == EventPointerMove) moves[int(e.position.x)].push_back(int(e.position.y));
        }
    };
    while (running > 0) drain();
    for (std::thread& p : producers) p.join();
    drain();
    size_t moveCount = 0;
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(chars[t].size(), size_t(kPerThread / 2)) << t;
        for (int i = 0; i < kPerThread / 2; ++i) ASSERT_EQ(chars[t][i], 2 * i) << t;
        for (size_t i = 1; i < moves[t].size(); ++i) ASSERT_GT(moves[t][i], moves[t][i - 1]);
        moveCount += moves[t].size();
    }
    // Merges only drop moves; nothing is duplicated.
    EXPECT_GT(moveCount, 0u);
    EXPECT_LE(moveCount, size_t(kThreads * kPerThread / 2));
    EXPECT_EQ(total, size_t(kThreads * kPerThread / 2) + moveCount);
}

}  // namespace
}  // namespace zk

// The main-thread dispatch queue with real posting threads. Time is driven
// through the queue's clock hook, so delays and suspensions are walked
// through exactly and without sleeping. Compiled once per kernel copy: each
// copy has its own queue with the same behaviour.

#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef DISPATCH_EXIT_PROBE
#error "DISPATCH_EXIT_PROBE must name the exit probe program"
#endif

namespace {

using ZK_NS::TestSupport::LogCapture;

std::atomic<uint64_t> g_now{0};
uint64_t FakeNow() { return g_now.load(); }

constexpr uint64_t k32BitTicks = uint64_t{1} << 32;

class DispatchQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZK_NS::Internal::SetDispatchClock(&FakeNow);
        Drain();
        g_now = 0;
    }
    void TearDown() override {
        Drain();
        ZK_NS::Internal::SetDispatchClock(nullptr);
    }
    // Leaves no entry and no suspension behind for the next test.
    static void Drain() {
        ZK_NS::ResumeDispatcher();
        g_now = g_now + (uint64_t{1} << 40);
        for (int pass = 0; pass < 4; ++pass) ZK_NS::DispatchPendingEvents();
    }
    static void At(uint64_t now) { g_now = now; }
};

// What ran, in running order; written by the dispatching thread only.
struct RanEntry {
    int poster;
    int index;
    uint32_t delay;
    uint64_t passTime;
    std::thread::id thread;
};

TEST_F(DispatchQueueTest, WorkFromEightThreadsRunsOnTheDispatchingThreadWhenDue) {
    constexpr int kPosters = 8;
    constexpr int kPerPoster = 400;
    constexpr uint64_t kPostTime = 1000;
    At(kPostTime);

    std::vector<RanEntry> runs;
    runs.reserve(kPosters * kPerPoster);
    std::vector<std::thread> posters;
    std::atomic<int> refused{0};
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&, p] {
            for (int i = 0; i < kPerPoster; ++i) {
                const uint32_t delay = static_cast<uint32_t>((i * 7 + p * 3) % 50);
                const bool posted = ZK_NS::PostToMainThread(
                    [&runs, p, i, delay] {
                        runs.push_back({p, i, delay, g_now.load(), std::this_thread::get_id()});
                    },
                    delay);
                if (!posted) ++refused;
            }
        });
    }
    for (std::thread& poster : posters) poster.join();
    EXPECT_EQ(refused.load(), 0);
    EXPECT_TRUE(runs.empty()) << "posting must never run the function";

    // One pass per millisecond: every entry runs in the first pass at or
    // after its due time.
    for (uint64_t t = kPostTime; t < kPostTime + 50; ++t) {
        At(t);
        ZK_NS::DispatchPendingEvents();
    }
    ASSERT_EQ(runs.size(), static_cast<size_t>(kPosters * kPerPoster));

    std::vector<int> lastIndexPerDelay(kPosters * 50, -1);
    uint64_t lastPass = 0;
    for (const RanEntry& run : runs) {
        EXPECT_EQ(run.thread, std::this_thread::get_id());
        EXPECT_EQ(run.passTime, kPostTime + run.delay) << "poster " << run.poster << " entry " << run.index;
        EXPECT_GE(run.passTime, lastPass);
        lastPass = run.passTime;
        // Equal delays keep each poster's order.
        int& last = lastIndexPerDelay[run.poster * 50 + run.delay];
        EXPECT_GT(run.index, last);
        last = run.index;
    }
}

TEST_F(DispatchQueueTest, PostersRacingTheDispatcherLoseNothingAndKeepTheirOrder) {
    ZK_NS::Internal::SetDispatchClock(nullptr);  // the kernel's real clock
    constexpr int kPosters = 8;
    constexpr int kPerPoster = 5000;
    std::vector<std::vector<int>> seen(kPosters);
    std::atomic<int> total{0};
    std::atomic<int> offThread{0};
    const std::thread::id dispatcher = std::this_thread::get_id();

    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&, p] {
            for (int i = 0; i < kPerPoster; ++i) {
                ZK_NS::PostToMainThread([&, p, i] {
                    if (std::this_thread::get_id() != dispatcher) ++offThread;
                    seen[p].push_back(i);
                    ++total;
                });
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (total < kPosters * kPerPoster && std::chrono::steady_clock::now() < deadline) ZK_NS::DispatchPendingEvents();
    for (std::thread& poster : posters) poster.join();
    ZK_NS::DispatchPendingEvents();

    ASSERT_EQ(total.load(), kPosters * kPerPoster);
    EXPECT_EQ(offThread.load(), 0);
    for (int p = 0; p < kPosters; ++p) {
        ASSERT_EQ(seen[p].size(), static_cast<size_t>(kPerPoster));
        for (int i = 0; i < kPerPoster; ++i) ASSERT_EQ(seen[p][i], i) << "poster " << p;
    }
}

TEST_F(DispatchQueueTest, OnePassRunsDueEntriesInPostingOrder) {
    std::string order;
    At(5000);
    ZK_NS::PostToMainThread([&] { order += 'A'; }, 20);
    ZK_NS::PostToMainThread([&] { order += 'B'; }, 20);
    ZK_NS::PostToMainThread([&] { order += 'C'; }, 5);
    ZK_NS::PostToMainThread([&] { order += 'D'; }, 20);
    At(5004);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "");
    At(5019);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "C");  // posted earlier but due later waits
    At(5020);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "CABD");

    // Due times apart but all due in one pass: posting order, not due order.
    order.clear();
    ZK_NS::PostToMainThread([&] { order += '3'; }, 30);
    ZK_NS::PostToMainThread([&] { order += '1'; }, 10);
    ZK_NS::PostToMainThread([&] { order += '2'; }, 20);
    At(6000);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "312");
}

TEST_F(DispatchQueueTest, WorkPostedByAnEntryRunsInTheNextPass) {
    std::string order;
    At(100);
    ZK_NS::PostToMainThread([&] {
        order += "outer ";
        ZK_NS::PostToMainThread([&] { order += "inner "; }, 0);
    });
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "outer ");
    ZK_NS::DispatchPendingEvents();  // same time: the inner entry is due now
    EXPECT_EQ(order, "outer inner ");
}

TEST_F(DispatchQueueTest, EmptyFunctionIsRefused) {
    EXPECT_FALSE(ZK_NS::PostToMainThread(ZK_NS::DispatchFunction(), 0));
    EXPECT_FALSE(ZK_NS::PostToMainThread(nullptr, 10));
    EXPECT_TRUE(ZK_NS::PostToMainThread([] {}, 0));
}

TEST_F(DispatchQueueTest, ResumeShiftsPendingDueTimesBySuspendedTime) {
    struct Case {
        const char* name;
        uint64_t postAt;
        uint32_t delay;
        uint64_t suspendAt;
        uint64_t secondSuspendAt;  // 0: none
        uint64_t resumeAt;
        uint64_t expectedDue;
        const char* expectedTrace;
    };
    const Case cases[] = {
        {"posted while suspended", 1200, 500, 1000, 0, 3000, 3500,
         "Dispatcher: Event delayed 1800 ms, reduced by 200 ms"},
        {"posted before, due during the suspension", 500, 1000, 1000, 0, 3000, 3500,
         "Dispatcher: Event delayed 2000 ms"},
        {"posted as the suspension began", 1000, 0, 1000, 0, 3000, 3000,
         "Dispatcher: Event delayed 2000 ms, reduced by 0 ms"},
        {"posted as the suspension ends", 3000, 10, 1000, 0, 3000, 3010,
         "Dispatcher: Event delayed 0 ms, reduced by 2000 ms"},
        {"a second suspend keeps the first stamp", 0, 100, 50, 900, 1050, 1100, "Dispatcher: Event delayed 1000 ms"},
        {"across the 32-bit tick", k32BitTicks - 16, 32, k32BitTicks - 8, 0, k32BitTicks + 992, k32BitTicks + 1016,
         "Dispatcher: Event delayed 1000 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drain();
        bool ran = false;
        auto post = [&] {
            At(c.postAt);
            ASSERT_TRUE(ZK_NS::PostToMainThread([&] { ran = true; }, c.delay));
        };
        if (c.postAt < c.suspendAt) post();
        At(c.suspendAt);
        ZK_NS::SuspendDispatcher();
        if (c.postAt >= c.suspendAt) post();
        if (c.secondSuspendAt) {
            At(c.secondSuspendAt);
            ZK_NS::SuspendDispatcher();
        }
        LogCapture log;
        At(c.resumeAt);
        ZK_NS::ResumeDispatcher();
        EXPECT_EQ(log.Messages('t'), std::vector<std::string>{c.expectedTrace});

        At(c.expectedDue - 1);
        ZK_NS::DispatchPendingEvents();
        EXPECT_FALSE(ran);
        At(c.expectedDue);
        ZK_NS::DispatchPendingEvents();
        EXPECT_TRUE(ran);
    }
}

TEST_F(DispatchQueueTest, ResumeShiftsEveryPendingEntry) {
    LogCapture log;
    std::string order;
    At(0);
    ZK_NS::PostToMainThread([&] { order += 'a'; }, 100);  // due 100
    At(40);
    ZK_NS::SuspendDispatcher();
    At(60);
    ZK_NS::PostToMainThread([&] { order += 'b'; }, 50);  // due 110
    At(240);
    ZK_NS::ResumeDispatcher();  // suspended 200 ms: a +200, b +180
    EXPECT_EQ(log.Messages('t'), (std::vector<std::string>{"Dispatcher: Event delayed 200 ms",
                                                           "Dispatcher: Event delayed 180 ms, reduced by 20 ms"}));
    At(289);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "");
    At(290);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "b");
    At(300);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "ba");
}

TEST_F(DispatchQueueTest, ResumeWithoutSuspendChangesNothing) {
    LogCapture log;
    bool ran = false;
    At(100);
    ZK_NS::PostToMainThread([&] { ran = true; }, 50);
    At(130);
    ZK_NS::ResumeDispatcher();
    EXPECT_TRUE(log.Entries().empty());
    At(150);
    ZK_NS::DispatchPendingEvents();
    EXPECT_TRUE(ran);
}

TEST_F(DispatchQueueTest, DispatchWhileSuspendedRunsWhatIsDue) {
    std::string order;
    At(0);
    ZK_NS::PostToMainThread([&] { order += "due "; }, 100);
    ZK_NS::PostToMainThread([&] { order += "later "; }, 500);
    At(50);
    ZK_NS::SuspendDispatcher();
    At(150);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "due ");
    At(450);
    ZK_NS::ResumeDispatcher();  // 400 ms suspended: the second is now due at 900
    At(899);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "due ");
    At(900);
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "due later ");
}

TEST_F(DispatchQueueTest, DueTimesKeepCountingPastThe32BitTick) {
    bool ran = false;
    At(k32BitTicks - 16);
    ZK_NS::PostToMainThread([&] { ran = true; }, 32);
    At(k32BitTicks + 15);
    ZK_NS::DispatchPendingEvents();
    EXPECT_FALSE(ran);
    At(k32BitTicks + 16);
    ZK_NS::DispatchPendingEvents();
    EXPECT_TRUE(ran);
}

TEST_F(DispatchQueueTest, ThrowingEntryIsLoggedAndTheRestOfThePassRuns) {
    LogCapture log;
    std::string order;
    At(10);
    ZK_NS::PostToMainThread([&] { order += 'A'; });
    ZK_NS::PostToMainThread([] { throw std::runtime_error("entry exploded"); });
    ZK_NS::PostToMainThread([&] { order += 'B'; });
    ZK_NS::PostToMainThread([] { throw 42; });
    ZK_NS::PostToMainThread([&] { order += 'C'; });
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "ABC");
    EXPECT_EQ(log.Messages('e'), (std::vector<std::string>{"Dispatcher: Event failed with error: entry exploded",
                                                           "Dispatcher: Event failed with an unknown error"}));
    // Nothing was left behind to run again.
    ZK_NS::DispatchPendingEvents();
    EXPECT_EQ(order, "ABC");
}

TEST(DispatchQueueExit, EntriesLeftAtExitAreReportedOnceAndNeverRun) {
    FILE* pipe = popen(DISPATCH_EXIT_PROBE " 2>&1", "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;

    std::vector<std::string> lines;
    for (size_t begin = 0; begin < output.size();) {
        size_t end = output.find('\n', begin);
        if (end == std::string::npos) end = output.size();
        lines.push_back(output.substr(begin, end - begin));
        begin = end + 1;
    }
    const std::vector<std::string> expected = {
        "ran: dispatched",    "main returns",           "log e: Dispatcher: There are non-dispatched events left!",
        "late post: refused", "queue after exit: gone",
    };
    EXPECT_EQ(lines, expected) << output;
}

}  // namespace

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zk;

namespace {
// Another thread's TryLock, joined before the answer is read.
bool OtherThreadTakes(Mutex& mutex) {
    bool took = false;
    std::thread other([&] {
        took = mutex.TryLock();
        if (took) mutex.Unlock();
    });
    other.join();
    return took;
}
}  // namespace

TEST(Mutex, OwnerRelocksAndOthersWaitUntilFullyUnlocked) {
    Mutex mutex;
    mutex.Lock();
    EXPECT_FALSE(OtherThreadTakes(mutex)) << "held once";
    mutex.Lock();  // recursive
    EXPECT_FALSE(OtherThreadTakes(mutex)) << "held twice";
    EXPECT_TRUE(mutex.TryLock()) << "the owner relocks";
    mutex.Unlock();
    std::atomic<bool> acquired{false};
    std::thread other([&] {
        ScopedLock lock(mutex);
        acquired = true;
    });
    mutex.Unlock();
    EXPECT_FALSE(OtherThreadTakes(mutex)) << "one unlock of two must keep the lock";
    EXPECT_FALSE(acquired.load()) << "one unlock of two must keep the lock";
    mutex.Unlock();
    other.join();  // the waiting thread gets the lock once it is fully unlocked
    EXPECT_TRUE(acquired.load());
    EXPECT_TRUE(OtherThreadTakes(mutex));
}

TEST(Event, WaitResultsForSetUnsetAndClosed) {
    Event event;
    EXPECT_EQ(event.WaitFor(0), WaitResult::Other) << "not created";
    ASSERT_TRUE(event.Create(true, false));
    EXPECT_EQ(event.WaitFor(0), WaitResult::Other);
    event.Set();
    EXPECT_EQ(event.WaitFor(0), WaitResult::Signalled);
    EXPECT_EQ(event.WaitFor(0), WaitResult::Signalled) << "manual reset stays set";
    event.Reset();
    EXPECT_EQ(event.WaitFor(0), WaitResult::Other);
    event.Close();
    EXPECT_FALSE(event.IsCreated());
    ASSERT_TRUE(event.Create(false, true));
    EXPECT_EQ(event.Wait(), WaitResult::Signalled);
    EXPECT_EQ(event.WaitFor(0), WaitResult::Other) << "auto reset clears on release";
}

TEST(Event, AutoResetReleasesOneWaiterPerSignal) {
    Event event;
    ASSERT_TRUE(event.Create(false, false));
    std::atomic<int> released{0};
    // The wait is long only so that a fault cannot hang the test.
    auto waiter = [&] {
        if (event.WaitFor(120000) == WaitResult::Signalled) ++released;
    };
    std::thread a(waiter), b(waiter);
    event.Set();
    // Whether the waiters were already waiting or not, one of them takes the
    // signal, and taking it resets the event.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (released.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_EQ(released.load(), 1);
    EXPECT_EQ(event.WaitFor(0), WaitResult::Other) << "the one signal was used up";
    EXPECT_EQ(released.load(), 1);
    event.Set();
    a.join();
    b.join();
    EXPECT_EQ(released.load(), 2);
}

TEST(Event, WaitForTimesOutAfterRoughlyTheGivenTime) {
    Event event;
    ASSERT_TRUE(event.Create(true, false));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(event.WaitFor(50), WaitResult::Other);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(50));
    // Ends on its time-out, not never: a wide bound for loaded and sanitizer
    // machines.
    EXPECT_LT(took, std::chrono::seconds(10));
}

#include "ZarnelKernel/Source/Threading/Mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zk;

TEST(Mutex, OwnerRelocksAndOthersWaitUntilFullyUnlocked) {
    Mutex mutex;
    mutex.Lock();
    mutex.Lock();  // recursive
    std::atomic<bool> acquired{false};
    std::thread other([&] {
        ScopedLock lock(mutex);
        acquired = true;
    });
    mutex.Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(acquired.load()) << "one unlock of two must keep the lock";
    mutex.Unlock();
    other.join();
    EXPECT_TRUE(acquired.load());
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
    auto waiter = [&] {
        if (event.WaitFor(2000) == WaitResult::Signalled) ++released;
    };
    std::thread a(waiter), b(waiter);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    event.Set();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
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
    EXPECT_LT(took, std::chrono::milliseconds(1000));
}

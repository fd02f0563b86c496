// Many threads on one store: every thread asks for the store itself and
// mixes writes and reads of its own keys with reads of the others' keys.
#include "Tests/ZarnelKernel/Database/StoreTestSupport.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

constexpr int kThreads = 8;
constexpr int kOperations = 1000;
constexpr int kKeys = 4;

// Operation i of a thread works on key (i / 4) % kKeys: step 0 writes it,
// step 1 reads it back, steps 2 and 3 read the same key of another thread.
int KeyOf(int operation) { return (operation / 4) % kKeys; }
// A written value names its writer and the operation that wrote it.
int ValueOf(int thread, int operation) { return thread * 1000000 + operation; }

TEST(StoreThreads, MixedReadsAndWritesStayConsistent) {
    StoreTest::ScratchFolder sandbox;
    ASSERT_FALSE(sandbox.Root().empty());
    const std::string path = sandbox.Root() + "/shared.db";
    // Held for the whole test, so every thread must find this one store.
    auto holder = zk::SqliteStore::GetStore(path.c_str());
    ASSERT_TRUE(holder);
    ZarnelTest::LogCapture log;

    std::atomic<int> ready{0};
    std::atomic<int> failures{0};
    std::atomic<int> foreignValuesSeen{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (ready.load() < kThreads) std::this_thread::yield();
            auto store = zk::SqliteStore::GetStore(path.c_str());
            if (store != holder) {
                ++failures;
                return;
            }
            const std::string section = "T" + std::to_string(t);
            int last[kKeys] = {-1, -1, -1, -1};
            for (int i = 0; i < kOperations; ++i) {
                const int key = KeyOf(i);
                const std::string name = "k" + std::to_string(key);
                switch (i % 4) {
                    case 0:
                        last[key] = ValueOf(t, i);
                        store->SetInt(section.c_str(), name.c_str(), last[key]);
                        break;
                    case 1:
                        if (store->GetInt(section.c_str(), name.c_str(), -1) != last[key]) ++failures;
                        break;
                    default: {
                        const int other = (t + 1 + (i / 4) % (kThreads - 1)) % kThreads;
                        const int value = store->GetInt(("T" + std::to_string(other)).c_str(), name.c_str(), -1);
                        if (value == -1) break;
                        ++foreignValuesSeen;
                        if (value / 1000000 != other || KeyOf(value % 1000000) != key || value % 4 != 0) ++failures;
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_GT(foreignValuesSeen.load(), 0) << "the threads saw each other's writes";
    const auto entries = log.Entries();
    EXPECT_TRUE(entries.empty()) << entries.front().message;

    // The file holds every thread's last write of each of its keys.
    std::vector<StoreTest::Row> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int key = 0; key < kKeys; ++key) {
            int lastWrite = -1;
            for (int i = 0; i < kOperations; i += 4)
                if (KeyOf(i) == key) lastWrite = i;
            expected.push_back({"custom.T" + std::to_string(t) + ".k" + std::to_string(key), 1,
                                std::to_string(ValueOf(t, lastWrite))});
        }
    }
    std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    EXPECT_EQ(StoreTest::ReadRows(path), expected);
}

}  // namespace

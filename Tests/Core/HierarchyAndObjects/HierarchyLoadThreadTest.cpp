// Loads on several threads at once: each thread loads the same map into a
// hierarchy of its own. The identity check and reservation of one load are
// one step against the others, so no identity ends up in two hierarchies and
// every copy keeps its links inside itself.

#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/HierarchyAndObjects/ShelfSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace shelftest {
namespace {

TEST(HierarchyLoadThreads, ConcurrentLoadsOfOneMapGiveDisjointCopies) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 5;
    ZarnelTest::TempFolder folder;
    const std::string map = folder / "shelf.morlmap";
    const std::string twin = folder / "twin.morlbin";
    std::string dump;
    {
        HierarchyHolder original;
        BuildShelf(*original);
        ASSERT_TRUE(original->Save(map, ""));
        ASSERT_TRUE(original->SaveToStream(twin));
        dump = Dump(*original);
    }
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<HierarchyHolder>> hierarchies;
        for (int i = 0; i < kThreads; ++i) hierarchies.push_back(std::make_unique<HierarchyHolder>(true));
        std::vector<int> loaded(kThreads, 0);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                // Half the threads read the map, half the twin.
                loaded[i] = i % 2 ? (*hierarchies[i])->LoadFromStream(twin, true) : (*hierarchies[i])->Load(map, true);
            });
        for (std::thread& thread : threads) thread.join();

        std::set<MORL_GUID> seen;
        size_t total = 0;
        for (int i = 0; i < kThreads; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(loaded[i]);
            EXPECT_EQ(Dump(**hierarchies[i]), dump);
            for (const MORL_GUID& id : Guids(**hierarchies[i])) {
                seen.insert(id);
                ++total;
            }
        }
        EXPECT_EQ(seen.size(), total) << "an identity was given to two copies";
    }
}

}  // namespace
}  // namespace shelftest

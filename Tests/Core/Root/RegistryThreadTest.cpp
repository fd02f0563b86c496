// The object registry holding 100,000 objects while a second thread
// registers and unregisters its own and the main thread looks up.

#include "Tests/Core/Root/RegistryObjects.h"
#include "Tests/Support/Core/WindowlessRoot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace roottest {
namespace {

using namespace zk;

TEST_F(WindowlessRoot, LookUpsWhileAnotherThreadRegisters) {
    constexpr uint32_t kObjects = 100000;
    constexpr uint32_t kChurn = 20000;
    std::vector<std::shared_ptr<CRttiClass>> objects;
    objects.reserve(kObjects);
    for (uint32_t i = 1; i <= kObjects; ++i) {
        objects.push_back(MakeProbe(ProbeId(i)));
        RegisterObject(objects.back());
    }
    ASSERT_EQ(Root().GetRegisteredObjectCount(), kObjects);

    std::atomic<bool> done{false};
    std::atomic<uint32_t> churned{0};
    std::thread writer([&] {
        // Objects of its own, in and out of the registry, under the lock the
        // hierarchies hold while they change it.
        for (uint32_t round = 0; round < 4; ++round) {
            std::vector<std::shared_ptr<CRttiClass>> mine;
            for (uint32_t i = 0; i < kChurn / 4; ++i) {
                mine.push_back(MakeProbe(ProbeId(kObjects + 1 + round * kChurn + i)));
                RegisterObject(mine.back());
            }
            for (const auto& object : mine) {
                UnregisterObject(object);
                churned.fetch_add(1);
            }
        }
        done = true;
    });

    uint64_t found = 0;
    uint64_t lookups = 0;
    do {
        for (uint32_t i = 1; i <= kObjects; i += 97) {
            const std::shared_ptr<CRttiClass> object = Root().FindObjectById(ProbeId(i));
            found += object == objects[i - 1];
            ++lookups;
        }
    } while (!done.load());
    writer.join();

    EXPECT_EQ(found, lookups);
    EXPECT_EQ(churned.load(), kChurn);
    EXPECT_EQ(Root().GetRegisteredObjectCount(), kObjects);
    EXPECT_FALSE(Root().FindObjectById(ProbeId(kObjects + 1)));
    // Objects that died leave entries that find nothing.
    objects.resize(kObjects / 2);
    EXPECT_TRUE(Root().IsObjectRegistered(ProbeId(kObjects)));
    EXPECT_FALSE(Root().FindObjectById(ProbeId(kObjects)));
    EXPECT_EQ(Root().FindObjectById(ProbeId(1)), objects[0]);
}

}  // namespace
}  // namespace roottest

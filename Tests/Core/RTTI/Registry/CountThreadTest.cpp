// Created and live counts under two threads: a loader thread creates objects
// of a class while the main thread destroys other objects of the same class.
// The counts end exact (and ThreadSanitizer, which runs this program too,
// finds no race).

#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace kitreg {
namespace {

constexpr int kLoaded = 100000;
constexpr int kDestroyedMeanwhile = 20000;

TEST(KitRegCounts, LoaderThreadCreatesWhileTheMainThreadDestroys) {
    const ClassTypeInfoPtr& type = CKitRegLoaded::GetStaticTypeInfo();
    const int32_t created = type->GetCreatedCount();
    const int32_t live = type->GetLiveCount();

    std::vector<std::shared_ptr<CRttiClass>> doomed(kDestroyedMeanwhile);
    for (auto& object : doomed) type->CreateInstance(object, NewGuid(), "doomed");
    ASSERT_EQ(type->GetLiveCount(), live + kDestroyedMeanwhile);

    std::vector<std::shared_ptr<CRttiClass>> loaded(kLoaded);
    std::thread loader([&] {
        for (auto& object : loaded) type->CreateInstance(object, NewGuid(), "loaded");
    });
    for (auto& object : doomed) object.reset();
    loader.join();

    for (const auto& object : loaded) ASSERT_TRUE(object);
    EXPECT_EQ(type->GetCreatedCount(), created + kDestroyedMeanwhile + kLoaded);
    EXPECT_EQ(type->GetLiveCount(), live + kLoaded);
    loaded.clear();
    EXPECT_EQ(type->GetLiveCount(), live);
}

}  // namespace
}  // namespace kitreg

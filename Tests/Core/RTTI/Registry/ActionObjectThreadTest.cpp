// Live counts of real engine classes under two threads: a loader thread
// creates show actions and timers through their type information while the
// main thread destroys others of the same classes. The counts end exact
// (and ThreadSanitizer, which runs this program too, finds no race).

#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace actobjtest {
namespace {

constexpr int kActObjLoaded = 20000;
constexpr int kActObjDestroyedMeanwhile = 10000;

TEST(ActObjCounts, ALoaderThreadCreatesWhileTheMainThreadDestroys) {
    for (const char* name : {"CShowAction", "CTimer"}) {
        SCOPED_TRACE(name);
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(name, false);
        ASSERT_TRUE(type);
        const int32_t created = type->GetCreatedCount();
        const int32_t live = type->GetLiveCount();

        std::vector<std::shared_ptr<zk::CRttiClass>> doomed(kActObjDestroyedMeanwhile);
        for (auto& object : doomed) type->CreateInstance(object, zk::NewGuid(), "doomed");
        ASSERT_EQ(type->GetLiveCount(), live + kActObjDestroyedMeanwhile);

        std::vector<std::shared_ptr<zk::CRttiClass>> loaded(kActObjLoaded);
        std::thread loader([&] {
            for (auto& object : loaded) type->CreateInstance(object, zk::NewGuid(), "loaded");
        });
        for (auto& object : doomed) object.reset();
        loader.join();

        for (const auto& object : loaded) ASSERT_TRUE(object);
        EXPECT_EQ(type->GetCreatedCount(), created + kActObjDestroyedMeanwhile + kActObjLoaded);
        EXPECT_EQ(type->GetLiveCount(), live + kActObjLoaded);
        loaded.clear();
        EXPECT_EQ(type->GetLiveCount(), live);
    }
}

}  // namespace
}  // namespace actobjtest

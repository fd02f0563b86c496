// Events notified from four threads into the project's achievements while
// the main thread delivers the queue to the real container: each event
// reaches the listening achievement exactly once, each thread's events in
// the order it sent them. ThreadSanitizer runs this program too.

#include "Tests/Support/Game/AchievementsProject.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/GameObjects/Achievements/Achievement.h"
#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Include/RTTI/ClassRegistration.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace achievementqueue {

// An achievement that notes every Use event it is asked about; it is asked
// on the main thread only.
class CQueueTapAchievement : public zk::CAchievement {
    ZK_RTTI_CLASS(CQueueTapAchievement)
public:
    CQueueTapAchievement() = default;
    int32_t Notify(const std::shared_ptr<zk::CAchievementContainer>&, const zk::SAchievementEventInfo& event) override {
        if (event.event == zk::EAchievementEvent::Use) heard[event.category].push_back(event.time);
        return zk::EAchievementState::Pending;
    }
    // By category (one per thread): the times in delivery order.
    static inline std::map<int32_t, std::vector<float>> heard;
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CQueueTapAchievement, zk::CAchievement, 0)

namespace {

TEST(AchievementQueueThreads, FourThreadsNotifyWhileTheMainThreadDelivers) {
    CQueueTapAchievement::heard.clear();
    projecttest::ProjectWorld world;
    projecttest::AchievementsProject game(
        world,
        [](projecttest::AchievementsLayout& layout) { layout.map.Add<CQueueTapAchievement>("Tap", layout.container); },
        {}, [&world] { world.Start(); });
    ASSERT_TRUE(game.Ready());
    game.Play("Content_SE");
    std::shared_ptr<zk::CProject_Achievements> node = game.node;
    ASSERT_TRUE(node);

    constexpr int kPerThread = 2000;
    const int32_t categories[] = {zk::EAchievementCategory::Item, zk::EAchievementCategory::Action,
                                  zk::EAchievementCategory::Minigame, zk::EAchievementCategory::Level};
    std::atomic<int> running{4};
    // Each thread sends its second half only once the main thread has
    // delivered, so deliveries and notices overlap however the threads are
    // scheduled.
    std::atomic<bool> delivered{false};
    std::vector<std::thread> threads;
    for (int32_t category : categories)
        threads.emplace_back([&, category] {
            for (int i = 0; i < kPerThread; ++i) {
                if (i == kPerThread / 2)
                    while (!delivered.load()) std::this_thread::yield();
                // The time tells the order the thread sent its events in.
                zk::SAchievementEventInfo event(nullptr, category, nullptr, zk::EAchievementEvent::Use);
                event.time = static_cast<float>(i);
                event.hasTime = true;
                node->Notify(event);
            }
            --running;
        });
    int deliveries = 0;
    while (running.load() > 0) {
        node->ProcessQueue();
        ++deliveries;
        delivered = true;
    }
    for (std::thread& thread : threads) thread.join();
    game.Deliver();
    EXPECT_GT(deliveries, 0);
    EXPECT_EQ(node->GetQueuedCount(), 0u);

    ASSERT_EQ(CQueueTapAchievement::heard.size(), 4u);
    for (int32_t category : categories) {
        SCOPED_TRACE(category);
        const std::vector<float>& times = CQueueTapAchievement::heard[category];
        ASSERT_EQ(times.size(), static_cast<size_t>(kPerThread)) << "no event lost, none twice";
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(times[static_cast<size_t>(i)], static_cast<float>(i));
    }
}

}  // namespace
}  // namespace achievementqueue

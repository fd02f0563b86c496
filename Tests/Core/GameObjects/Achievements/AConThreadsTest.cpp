// Events notified from four threads while the main thread delivers the
// queue to the container of a played game: each event reaches every
// achievement exactly once, each thread's events in the order it sent them.

#include "Tests/Core/GameObjects/Achievements/AConWorld.h"

#include "Core/Source/ProjectObjects/ProjectAchievements.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace acontest {
namespace {

TEST(AConThreads, FourThreadsNotifyWhileTheMainThreadDelivers) {
    AConGame game(AConOptions{.containerClass = "CAchievementContainer"});
    ASSERT_TRUE(game.Ready());
    std::shared_ptr<zk::CProject_Achievements> achievements = game.Achievements();
    constexpr int kPerThread = 3000;
    const char* senders[] = {"Player", "Chest", "Puzzle", "Shelf"};
    std::vector<std::shared_ptr<zk::CRttiClass>> objects;
    for (const char* name : senders) {
        zk::CHierarchyObject* object = zk::CHierarchyObject::From(game.Object(name));
        ASSERT_TRUE(object) << name;
        objects.push_back(object->GetSelf());
    }
    std::atomic<int> running{static_cast<int>(objects.size())};
    std::vector<std::thread> threads;
    for (const std::shared_ptr<zk::CRttiClass>& sender : objects)
        threads.emplace_back([&, sender] {
            for (int i = 0; i < kPerThread; ++i) {
                // The time tells the order the thread sent its events in.
                zk::SAchievementEventInfo event(sender, zk::EAchievementCategory::Item, nullptr,
                                                zk::EAchievementEvent::Use);
                event.time = static_cast<float>(i);
                event.hasTime = true;
                achievements->Notify(event);
            }
            --running;
        });
    int deliveries = 0;
    while (running.load() > 0) {
        game.Deliver();
        ++deliveries;
    }
    for (std::thread& thread : threads) thread.join();
    game.Deliver();
    EXPECT_GT(deliveries, 0);
    EXPECT_EQ(achievements->GetQueuedCount(), 0u);

    // Per achievement and sender: 0, 1, 2, ... each once.
    std::map<std::string, std::map<std::string, std::vector<float>>> heard;
    for (const AConHeard& entry : CAConScriptedAchievement::heard)
        if (entry.event == zk::EAchievementEvent::Use) heard[entry.achievement][entry.sender].push_back(entry.time);
    ASSERT_EQ(heard.size(), 2u);
    for (const auto& [achievement, bySender] : heard) {
        SCOPED_TRACE(achievement);
        ASSERT_EQ(bySender.size(), 4u);
        for (const auto& [sender, times] : bySender) {
            SCOPED_TRACE(sender);
            ASSERT_EQ(times.size(), static_cast<size_t>(kPerThread)) << "no event lost, none twice";
            for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(times[static_cast<size_t>(i)], static_cast<float>(i));
        }
    }
}

}  // namespace
}  // namespace acontest

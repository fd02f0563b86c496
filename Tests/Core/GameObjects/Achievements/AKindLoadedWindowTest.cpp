// A half-done achievement with an overall window keeps the times of its
// repetitions when its state is read back: the window after the load is the
// one it would have been without it.

#include "Tests/Core/GameObjects/Achievements/AKindWorld.h"

#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"
#include "Tests/Support/Minigames/KitTestMinigame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace akind {
namespace {

TEST(AKindLoadedWindow, ReadingTheStateBackKeepsTheRepetitionTimes) {
    KindWorld world;
    for (int i = 1; i <= 3; ++i) mgkit::AddTestMinigame(world.RoomScene(), "Game" + std::to_string(i), 2);
    auto windowed = world.AddAchievement<zk::CBasicAchievement>("Window");
    windowed->m_Type = zk::EAchievementEvent::Finish;
    windowed->m_Category = zk::EAchievementCategory::Minigame;
    windowed->m_Count = 3;
    windowed->m_Overall = 60.0f;
    ASSERT_TRUE(world.StartGame());
    auto finish = [&](const std::string& name, float time) {
        const zk::HierarchyObjectPtr live = world.FindObject(name);
        ASSERT_TRUE(live) << name;
        world.Send(SSent{live, zk::EAchievementEvent::Finish, zk::EAchievementCategory::Minigame, live, 0, time});
    };
    finish("Game1", 50.0f);
    ASSERT_EQ(world.Live<zk::CBasicAchievement>("Window")->m_RepetitionCount, 1);

    world.SaveAndReadStateBack();
    auto loaded = world.Live<zk::CBasicAchievement>("Window");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_StartTimeVector, (std::vector<float>{50.0f, 0.0f, 0.0f}));

    // 50, 60 and 70 s lie within 60 s of each other.
    finish("Game2", 60.0f);
    finish("Game3", 70.0f);
    auto after = world.Live<zk::CBasicAchievement>("Window");
    EXPECT_EQ(after->m_RepetitionCount, 3);
    EXPECT_TRUE(after->IsCompleted());
    EXPECT_EQ(after->m_StartTimeVector, (std::vector<float>{70.0f, 60.0f, 50.0f}));
}

}  // namespace
}  // namespace akind

// The registered declarations of the event and finish-game achievements and
// of the achievement test generator: fields in order with their editor
// categories, flags, descriptions and defaults.

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishGameAchievement.h"
#include "Core/Source/GameObjects/TestGenerators/AchievementTestGenerator.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/Achievements/AchievementTestParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aevt {
namespace {

constexpr uint32_t kAEvtMask = zk::kFieldFlag1 | zk::kFieldNamedValues | zk::kFieldDropDown;
// The text of a reference to nothing: the null identity.
constexpr const char* kAEvtNoReference = "0:0:0:0:0:0:0:0:0:0:0";

// Each class's own fields in order, with their categories, flags,
// descriptions and the texts of a fresh object.
TEST(AEvtDeclarations, FieldsInOrderWithCategoriesFlagsAndDescriptions) {
    {
        zk::CEventAchievement fresh;
        achparts::ExpectOwnFields(
            zk::CEventAchievement::GetStaticTypeInfo(),
            {
                {"Count", "Repetition", 0, "1", ""},
                {"Repetition Count", "State", zk::kFieldFlag1, "0", ""},
                {"Last State", "State", zk::kFieldFlag1 | zk::kFieldNamedValues, "3", ""},
                {"Present On Completion", "Description", 0, "1",
                 "Used by event achievement, if not set then information about finishing achievement will not be."},
            },
            kAEvtMask, fresh);
    }
    {
        zk::CFinishGameAchievement fresh;
        achparts::ExpectOwnFields(zk::CFinishGameAchievement::GetStaticTypeInfo(),
                                  {
                                      {"Game Mode", "", zk::kFieldNamedValues, "0", ""},
                                      {"Predefined Game Mode", "", zk::kFieldNamedValues, kAEvtNoReference, ""},
                                      {"Allow Higher Mode", "", 0, "0", ""},
                                      {"Content Name", "", zk::kFieldNamedValues, kAEvtNoReference, ""},
                                      {"Game Content Name", "", zk::kFieldFlag1, "", ""},
                                      {"Difficulty Change Count", "", zk::kFieldFlag1, "0", ""},
                                  },
                                  kAEvtMask, fresh);
    }
    zk::CAchievementTestGenerator fresh;
    achparts::ExpectOwnFields(zk::CAchievementTestGenerator::GetStaticTypeInfo(),
                              {{"Init", "", zk::kFieldFlag1, "0", ""}}, kAEvtMask, fresh);
}

TEST(AEvtDeclarations, DefaultsOfAFreshObject) {
    zk::CEventAchievement event;
    EXPECT_EQ(event.m_Count, 1);
    EXPECT_EQ(event.m_RepetitionCount, 0);
    EXPECT_EQ(event.m_LastState, zk::EAchievementState::Pending);
    EXPECT_TRUE(event.m_PresentOnCompletion);
    zk::CFinishGameAchievement finish;
    EXPECT_EQ(finish.m_GameMode, 0);
    EXPECT_TRUE(finish.m_PredefinedGameMode.IsEmpty());
    EXPECT_FALSE(finish.m_AllowHigherMode);
    EXPECT_TRUE(finish.m_ContentName.IsEmpty());
    EXPECT_TRUE(finish.m_GameContentName.empty());
    EXPECT_EQ(finish.m_DifficultyChangeCount, 0);
    EXPECT_EQ(finish.GetFinishVerdict(), zk::EAchievementState::Pending);
    zk::CAchievementTestGenerator generator;
    EXPECT_FALSE(generator.m_Init);
}

}  // namespace
}  // namespace aevt

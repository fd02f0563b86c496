// The registered declarations of the event and finish-game achievements and
// of the achievement test generator: fields in order with their flags,
// descriptions and editor categories.

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishGameAchievement.h"
#include "Core/Source/GameObjects/TestGenerators/AchievementTestGenerator.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Support/Game/DeclaredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aevt {
namespace {

constexpr uint32_t kAEvtMask = zk::kFieldFlag1 | zk::kFieldNamedValues | zk::kFieldDropDown;

TEST(AEvtDeclarations, FieldsInOrderWithFlagsAndDescriptions) {
    actiontest::ExpectDeclaredFields(
        {
            {"CEventAchievement",
             {
                 {"Count", 0, ""},
                 {"Repetition Count", zk::kFieldFlag1, ""},
                 {"Last State", zk::kFieldFlag1 | zk::kFieldNamedValues, ""},
                 {"Present On Completion", 0,
                  "Used by event achievement, if not set then information about finishing achievement will not be."},
             }},
            {"CFinishGameAchievement",
             {
                 {"Game Mode", zk::kFieldNamedValues, ""},
                 {"Predefined Game Mode", zk::kFieldNamedValues, ""},
                 {"Allow Higher Mode", 0, ""},
                 {"Content Name", zk::kFieldNamedValues, ""},
                 {"Game Content Name", zk::kFieldFlag1, ""},
                 {"Difficulty Change Count", zk::kFieldFlag1, ""},
             }},
            {"CAchievementTestGenerator", {{"Init", zk::kFieldFlag1, ""}}},
        },
        kAEvtMask);
}

TEST(AEvtDeclarations, EditorCategories) {
    const struct {
        zk::ClassTypeInfoPtr type;
        const char* field;
        const char* category;
    } rows[] = {
        {zk::CEventAchievement::GetStaticTypeInfo(), "Count", "Repetition"},
        {zk::CEventAchievement::GetStaticTypeInfo(), "Repetition Count", "State"},
        {zk::CEventAchievement::GetStaticTypeInfo(), "Last State", "State"},
        {zk::CEventAchievement::GetStaticTypeInfo(), "Present On Completion", "Description"},
        {zk::CFinishGameAchievement::GetStaticTypeInfo(), "Game Mode", ""},
        {zk::CFinishGameAchievement::GetStaticTypeInfo(), "Predefined Game Mode", ""},
        {zk::CFinishGameAchievement::GetStaticTypeInfo(), "Allow Higher Mode", ""},
        {zk::CFinishGameAchievement::GetStaticTypeInfo(), "Content Name", ""},
        {zk::CFinishGameAchievement::GetStaticTypeInfo(), "Game Content Name", ""},
        {zk::CFinishGameAchievement::GetStaticTypeInfo(), "Difficulty Change Count", ""},
        {zk::CAchievementTestGenerator::GetStaticTypeInfo(), "Init", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        zk::FieldPtr field = row.type->FindField(row.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->GetCategory(), row.category);
    }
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

// The declarations of the basic and finish achievements as the registry
// holds them: class names and bases, their own fields in order with
// categories, state flags, drop-downs and their texts, descriptions and the
// defaults of a fresh object; and the fields' names as a written map file
// stores them, read back by the engine's loader.

#include "Core/Source/GameObjects/Achievements/BasicAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishHOMiniGameAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishHiddenObjectAchievement.h"
#include "Core/Source/GameObjects/Achievements/FinishMiniGameAchievement.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/GameObjects/Achievements/AchievementTestParts.h"
#include "Tests/Support/Game/MapForms.h"
#include "Tests/Support/Game/ProjectWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace akind {
namespace {

constexpr uint32_t kAKindState = zk::kFieldFlag1;
constexpr uint32_t kAKindChoices = zk::kFieldNamedValues;

struct SAKindClass {
    zk::ClassTypeInfoPtr type;
    const char* name;
    const char* base;
    std::vector<achparts::SFieldRow> fields;
};

template <class T>
void ExpectAKindDeclaration(const SAKindClass& expected) {
    SCOPED_TRACE(expected.name);
    ASSERT_TRUE(expected.type);
    EXPECT_EQ(expected.type->GetName(), expected.name);
    ASSERT_TRUE(expected.type->GetBaseClass());
    EXPECT_EQ(expected.type->GetBaseClass()->GetName(), expected.base);
    T fresh;
    achparts::ExpectOwnFields(expected.type, expected.fields, kAKindState | kAKindChoices, fresh);
    // A field of named values offers them in a drop-down.
    const std::vector<zk::FieldPtr>& own = expected.type->GetOwnFields();
    ASSERT_EQ(own.size(), expected.fields.size());
    for (size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(own[i]->GetDropDownProvider() != nullptr, (expected.fields[i].flags & kAKindChoices) != 0)
            << expected.fields[i].fullName;
}

TEST(AKindFields, TheBasicAchievementDeclaresItsFifteenFieldsInOrder) {
    ExpectAKindDeclaration<zk::CBasicAchievement>(
        {zk::CBasicAchievement::GetStaticTypeInfo(),
         "CBasicAchievement",
         "CAchievement",
         {
             {"Type", "Event", kAKindChoices, "0", "Type of event used by this achievement."},
             {"Attribute", "Event", kAKindChoices, "0",
              "Value of additional attribute connected with used event type."},
             {"Event.Objects", "Event", 0, "", "List of objects. Used if In order is set to true."},
             {"Category", "Context", kAKindChoices, "0",
              "Category of events used by this achievement. (eg. minigame, HO)."},
             {"Context.Objects", "Context", 0, "",
              "List of objects connected with this achievement, If this list is not empty, achievement will only "
              "react on events sent by specified objects."},
             {"Strict", "Context", 0, "0", "When checked, only events from listed objects will be accepted."},
             {"Count", "Repetition", 0, "1", "Number of events required to finish this achievement."},
             {"In Order", "Repetition", 0, "0", "Events must come in order defined in Event::Objects field."},
             {"Continuous", "Repetition", 0, "0",
              "If set to true then achievement must be finished without any interruptions."},
             {"Overall", "Time Constrain", 0, "0",
              "In general used by achievements using immediate events. Defines time between start and end of "
              "achievement progress."},
             {"Instance", "Time Constrain", 0, "0",
              "Used by continuous events (minigames, ho). Defines time in which single instance has to be "
              "finished, this is calculated as time between connected Begin End events."},
             {"Last State", "State", kAKindState | kAKindChoices, "3", ""},
             {"Repetition Count", "State", kAKindState, "0", ""},
             {"Start Time Vector", "State", kAKindState, "", ""},
             {"Allow Skip", "Condition", 0, "1", ""},
         }});
}

TEST(AKindFields, TheFinishKindsDeclareTheirConditionsAndState) {
    ExpectAKindDeclaration<zk::CFinishMiniGameAchievement>({zk::CFinishMiniGameAchievement::GetStaticTypeInfo(),
                                                            "CFinishMiniGameAchievement",
                                                            "CBasicAchievement",
                                                            {
                                                                {"Allow Hints", "Condition", 0, "1", ""},
                                                                {"Allow Wrong Moves", "Condition", 0, "1", ""},
                                                                {"Allow Retry", "Condition", 0, "1", ""},
                                                                {"Context Depth", "State", kAKindState, "0", ""},
                                                            }});
    ExpectAKindDeclaration<zk::CFinishHOMiniGameAchievement>(
        {zk::CFinishHOMiniGameAchievement::GetStaticTypeInfo(),
         "CFinishHOMiniGameAchievement",
         "CFinishMiniGameAchievement",
         {{"Allow Continue", "Condition", 0, "1", "If not checked, only new instances will be accepted."}}});
    ExpectAKindDeclaration<zk::CFinishHiddenObjectAchievement>(
        {zk::CFinishHiddenObjectAchievement::GetStaticTypeInfo(),
         "CFinishHiddenObjectAchievement",
         "CBasicAchievement",
         {
             {"Allowed Mistakes", "Condition", 0, "-1",
              "Set to non-negative number, to limit number of allowed mistakes, or to -1 to ignore them."},
             {"Allow Hints", "Condition", 0, "1", "If checked, achievement will accept hints."},
             {"Allow Continue", "Condition", 0, "0", "If not checked, only new instances will be accepted."},
             {"Mistake Count", "State", kAKindState, "0", ""},
             {"Context Depth", "State", kAKindState, "0", ""},
         }});
}

std::vector<std::string> AKindChoiceTexts(const char* field) {
    std::vector<std::string> texts;
    for (const auto& [value, label] : achparts::FieldChoices(zk::CBasicAchievement::GetStaticTypeInfo(), field))
        texts.push_back(std::to_string(value) + " " + label);
    return texts;
}

TEST(AKindFields, TheEnumerationFieldsOfferTheirValuesByName) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(AKindChoiceTexts("Type"), (Texts{"0 None", "1 Enter", "2 Leave", "3 Start", "4 Finish", "5 Collect",
                                               "6 Use", "7 Invite", "8 Move", "9 Retry", "16 Change"}));
    EXPECT_EQ(AKindChoiceTexts("Attribute"), (Texts{"0 None", "512 Skip", "768 Cancel", "1024 Good", "1280 Wrong"}));
    EXPECT_EQ(AKindChoiceTexts("Category"),
              (Texts{"0 Unknown", "1 Achievement", "2 Action", "3 Friend", "4 Game", "5 HiddenObject", "6 Hint",
                     "7 Item", "8 Level", "9 Minigame", "10 Difficulty", "11 Cutscene", "12 Chapter"}));
    EXPECT_EQ(AKindChoiceTexts("Last State"),
              (Texts{"0 Accepted", "1 Possible", "2 Rejected", "3 Pending", "4 Cancelled", "5 Completed"}));
}

// The two lists named "Objects" are stored apart and read back apart, in
// the XML form and in its binary twin.
TEST(AKindFields, BothObjectListsAndTheStateSurviveAWrittenMapFile) {
    for (const bool twin : {false, true}) {
        SCOPED_TRACE(twin ? "binary twin" : "xml");
        projecttest::ProjectWorld world;
        {
            projecttest::FileBuilder file;
            auto first = file.Add<zk::CHierarchyObject>("First");
            auto second = file.Add<zk::CHierarchyObject>("Second");
            auto achievement = file.Add<zk::CFinishHiddenObjectAchievement>("Written");
            achievement->m_EventObjects.emplace_back();
            achievement->m_EventObjects.back().SetGuid(*first->GetGuid());
            achievement->m_ContextObjects.emplace_back();
            achievement->m_ContextObjects.back().SetGuid(*second->GetGuid());
            achievement->m_Count = 2;
            achievement->m_StartTimeVector = {3.5f, 1.25f};
            achievement->m_MistakeCount = 2;
            achievement->m_ContextDepth = 3;
            achievement->m_LastState = zk::EAchievementState::Possible;
            file.Save(world.Game(), "written.morlmap", twin);
        }
        world.Start();
        std::shared_ptr<zk::CHierarchy> loaded = projecttest::LoadMapFile(world.Game() + "/written.morlmap");
        ASSERT_TRUE(loaded);
        auto achievement = projecttest::FindAs<zk::CFinishHiddenObjectAchievement>(loaded, "Written");
        auto first = projecttest::FindNamed(loaded, "First");
        auto second = projecttest::FindNamed(loaded, "Second");
        ASSERT_TRUE(achievement && first && second);
        ASSERT_EQ(achievement->m_EventObjects.size(), 1u);
        ASSERT_EQ(achievement->m_ContextObjects.size(), 1u);
        EXPECT_EQ(achievement->m_EventObjects[0].GetGuid(), *first->GetGuid());
        EXPECT_EQ(achievement->m_ContextObjects[0].GetGuid(), *second->GetGuid());
        EXPECT_EQ(achievement->m_MistakeCount, 2);
        EXPECT_EQ(achievement->m_ContextDepth, 3);
        EXPECT_EQ(achievement->GetLastState(), zk::EAchievementState::Possible);
        // The loaded window keeps the times of its repetitions.
        EXPECT_EQ(achievement->m_StartTimeVector, (std::vector<float>{3.5f, 1.25f}));
        loaded->Finalize();
    }
}

}  // namespace
}  // namespace akind

// The unified achievement over back ends that record what they are asked, in
// one shared journal: the queries reach the first back end alone, the two
// updates every back end once, in list order; a list without back ends
// gives no unified achievement.

#include "Core/Source/GameObjects/Achievements/UnifiedAchievement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace unifiedachievementtest {
namespace {

using zk::IAchievement;
using zk::UnifiedAchievement;

// A platform back end: answers with its own values and writes
// "<name> <operation>" into the journal for every call.
class CJournalBackEnd final : public IAchievement {
public:
    CJournalBackEnd(std::string name, std::vector<std::string>& journal, bool answers, float progress)
        : m_Name(std::move(name)), m_Journal(journal), m_Answers(answers), m_Progress(progress) {}

    bool GetPlatformIdentifier(std::string& identifier) const override {
        Note("identifier");
        identifier = "id-" + m_Name;
        return m_Answers;
    }
    bool IsAvailable() const override { return Note("available"), m_Answers; }
    bool IsVisible() const override { return Note("visible"), m_Answers; }
    bool IsCompleted() const override { return Note("completed"), m_Answers; }
    void ForwardToBackEnds() override { Note("forward"); }
    void SetProgress(float progress) override {
        Note("progress " + std::to_string(progress).substr(0, 4));
        m_Progress = progress;
    }
    float GetProgress() const override { return Note("get progress"), m_Progress; }

private:
    void Note(const std::string& operation) const { m_Journal.push_back(m_Name + " " + operation); }

    std::string m_Name;
    std::vector<std::string>& m_Journal;
    bool m_Answers;
    float m_Progress;
};

class UnifiedOverThree : public ::testing::Test {
protected:
    void SetUp() override {
        // The primary answers true and 0.25; the others would answer
        // otherwise, so an answer tells who gave it.
        backEnds = {std::make_shared<CJournalBackEnd>("first", journal, true, 0.25f),
                    std::make_shared<CJournalBackEnd>("second", journal, false, 0.5f),
                    std::make_shared<CJournalBackEnd>("third", journal, false, 0.75f)};
        unified = UnifiedAchievement::Create(backEnds);
        ASSERT_TRUE(unified);
    }

    std::vector<std::string> journal;
    std::vector<std::shared_ptr<IAchievement>> backEnds;
    std::shared_ptr<UnifiedAchievement> unified;
};

TEST_F(UnifiedOverThree, TheForwardedOperationReachesEachBackEndOnceInListOrder) {
    unified->ForwardToBackEnds();
    EXPECT_EQ(journal, (std::vector<std::string>{"first forward", "second forward", "third forward"}));
    journal.clear();
    IAchievement& asInterface = *unified;
    asInterface.ForwardToBackEnds();
    EXPECT_EQ(journal, (std::vector<std::string>{"first forward", "second forward", "third forward"}))
        << "called through the interface as an achievement does";
}

TEST_F(UnifiedOverThree, TheProgressUpdateReachesEveryBackEndInOrder) {
    unified->SetProgress(0.5f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first progress 0.50", "second progress 0.50", "third progress 0.50"}));
    journal.clear();
    EXPECT_FLOAT_EQ(unified->GetProgress(), 0.5f);
    EXPECT_EQ(journal, std::vector<std::string>{"first get progress"});
}

TEST_F(UnifiedOverThree, TheQueriesAskTheFirstBackEndAlone) {
    std::string identifier = "untouched";
    EXPECT_TRUE(unified->GetPlatformIdentifier(identifier));
    EXPECT_EQ(identifier, "id-first");
    EXPECT_TRUE(unified->IsAvailable());
    EXPECT_TRUE(unified->IsVisible());
    EXPECT_TRUE(unified->IsCompleted());
    EXPECT_FLOAT_EQ(unified->GetProgress(), 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first identifier", "first available", "first visible",
                                                 "first completed", "first get progress"}));
}

TEST(UnifiedAchievementCreation, NoBackEndGivesNoUnifiedAchievement) {
    EXPECT_FALSE(UnifiedAchievement::Create({}));
    EXPECT_FALSE(UnifiedAchievement::Create({nullptr, nullptr})) << "empty entries are no back ends";
}

TEST(UnifiedAchievementCreation, EmptyEntriesAreLeftOutAndTheFirstRealOneIsThePrimary) {
    std::vector<std::string> journal;
    auto only = std::make_shared<CJournalBackEnd>("only", journal, true, 1.0f);
    std::shared_ptr<UnifiedAchievement> unified = UnifiedAchievement::Create({nullptr, only, nullptr});
    ASSERT_TRUE(unified);
    ASSERT_EQ(unified->GetBackEnds().size(), 1u);
    EXPECT_EQ(unified->GetBackEnds()[0], only);
    EXPECT_TRUE(unified->IsCompleted());
    unified->ForwardToBackEnds();
    EXPECT_EQ(journal, (std::vector<std::string>{"only completed", "only forward"}));
}

}  // namespace
}  // namespace unifiedachievementtest

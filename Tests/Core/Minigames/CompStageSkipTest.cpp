// Skipping a stage minigame in a real game: the running stage skipped (or
// finished, with "No Skip in Active Stage") and the composite ended at
// once with the later stages unplayed, or every open stage launched and
// skipped in turn ("Start and Finish all MG on Skip") and the composite
// ended once after the last; a skip between two stages ends it at once.

#include "Tests/Core/Minigames/CompStageWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace comptest {
namespace {

// What one stage went through.
struct SStagePlay {
    int starts;
    int skips;
    bool finished;
    bool skipped;
};

struct SSkipRow {
    const char* name;
    CompStageOptions options;
    // The first stage ends before the skip (the others wait for the action).
    bool firstEndedBefore;
    std::vector<SStagePlay> expected;
    // The order the stages' and the composite's ends are heard in.
    Journal ends;
};

Journal CompEndsOf(const Journal& journal) {
    Journal ends;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(ends), [](const std::string& line) {
        return line.find(".Minigame ") != std::string::npos || line.rfind("Stages.OnStage", 0) == 0;
    });
    return ends;
}

TEST(CompStageSkip, SkipsAsItsSettingsSay) {
    const std::vector<SSkipRow> rows = {
        {"the running stage is skipped, the rest stay unplayed",
         {},
         false,
         {{1, 1, true, true}, {0, 0, false, false}, {0, 0, false, false}},
         {"Stages.Minigame skipped", "S1.Minigame skipped", "Stages.OnStageFinished_1", "Stages.Minigame finished"}},
        {"the running stage ends as solved with No Skip in Active Stage",
         {.noSkipInActiveStage = true},
         false,
         {{1, 0, true, false}, {0, 0, false, false}, {0, 0, false, false}},
         {"Stages.Minigame skipped", "Stages.OnStageFinished_1", "Stages.Minigame finished"}},
        {"every open stage is launched and skipped in turn",
         {.startAllOnSkip = true},
         false,
         {{1, 1, true, true}, {1, 1, true, true}, {1, 1, true, true}},
         {"Stages.Minigame skipped", "S1.Minigame skipped", "Stages.OnStageFinished_1", "S2.Minigame started",
          "S2.Minigame skipped", "Stages.OnStageFinished_2", "S3.Minigame started", "S3.Minigame skipped",
          "Stages.OnStageFinished_3", "Stages.Minigame finished"}},
        {"every open stage is launched and finished in turn",
         {.startAllOnSkip = true, .noSkipInActiveStage = true},
         false,
         {{1, 0, true, false}, {1, 0, true, false}, {1, 0, true, false}},
         {"Stages.Minigame skipped", "Stages.OnStageFinished_1", "S2.Minigame started", "Stages.OnStageFinished_2",
          "S3.Minigame started", "Stages.OnStageFinished_3", "Stages.Minigame finished"}},
        {"between two stages nothing runs: the composite ends at once",
         {.autostart = false},
         true,
         {{1, 0, true, false}, {0, 0, false, false}, {0, 0, false, false}},
         {"Stages.Minigame skipped", "Stages.Minigame finished"}},
        {"between two stages every open stage is played through",
         {.autostart = false, .startAllOnSkip = true},
         true,
         {{1, 0, true, false}, {1, 1, true, true}, {1, 1, true, true}},
         {"Stages.Minigame skipped", "S2.Minigame started", "S2.Minigame skipped", "Stages.OnStageFinished_2",
          "S3.Minigame started", "S3.Minigame skipped", "Stages.OnStageFinished_3", "Stages.Minigame finished"}},
    };
    for (const SSkipRow& row : rows) {
        SCOPED_TRACE(row.name);
        CompStageGame play(row.options);
        ASSERT_TRUE(play.Ready());
        ASSERT_TRUE(play.Launch());
        if (row.firstEndedBefore) play.Stage(1)->FinishGame();
        play.Take();
        play.composite->InvokeSkip();
        EXPECT_EQ(CompEndsOf(play.Take()), row.ends);
        EXPECT_TRUE(play.composite->IsFinished());
        EXPECT_TRUE(play.composite->WasSkipped());
        EXPECT_FALSE(play.composite->IsSkipping());
        for (size_t i = 0; i < row.expected.size(); ++i) {
            SCOPED_TRACE(play.stages[i]->GetName());
            const SStagePlay& stage = row.expected[i];
            EXPECT_EQ(play.stages[i]->starts, stage.starts);
            EXPECT_EQ(play.stages[i]->skips, stage.skips);
            EXPECT_EQ(play.stages[i]->IsFinished(), stage.finished);
            EXPECT_EQ(play.stages[i]->WasSkipped(), stage.skipped);
            EXPECT_FALSE(play.stages[i]->IsActive());
        }
        // Nothing more happens after the end: no stage starts later.
        play.game.Frames(3);
        EXPECT_TRUE(play.Take().empty());
    }
}

}  // namespace
}  // namespace comptest

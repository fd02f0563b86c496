// The reporter with parts missing: no project (or a project gone), no
// feature pack, a feature pack without a tracking service.

#include "Tests/Core/EventReporter/RepWorld.h"

#include "Tests/Support/Core/QuietFeaturePack.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace reptest {
namespace {

using zk::TestSupport::LogCapture;

// Every operation once.
void ReportEverything(zk::IEventReporter& r) {
    const std::string path = "SaveCE_3_Chapel.Organ";
    r.ReportStartNewGame();
    r.ReportOpenStoreAction(1);
    r.ReportShowHelpDialog();
    r.ReportShowAchievementsDialog();
    r.ReportEnterLocation(path);
    r.ReportStartHO(path);
    r.ReportFinishHO(path, 1);
    r.ReportStartIHOS(path);
    r.ReportFinishIHOS(path, 1);
    r.ReportHOMinigameUsed(path, 1);
    r.ReportFinishMG(path, 1);
    r.ReportSkipMG(path, 1);
    r.ReportStartMG(path);
    r.ReportSkipCutscene(path, 1);
    r.ReportStartCutscene(path);
    r.ReportShowMap(path);
    r.ReportSkipTutorial(path);
    r.ReportCustomEvent("ce", path, 1, true);
    r.ReportCustomEvent("ce", path, true);
    r.ReportCustomEvent("ce", "Gate", "Garden", 1, true);
    r.ReportItemCollect(path, "Chapel");
    r.ReportItemGoodUse(path, "Chapel", 1);
    r.ReportUseHint(path, true);
    r.ReportOpenDiary(path);
    r.ReportOpenStrategyGuide();
    r.ReportShowRatePrompt(1);
    r.ReportRateAction();
    r.ReportVoiceOversEnabledChanged(true);
    r.ReportLeftHandedModeChanged(true);
    r.ReportDifficultyChanged(1);
    r.ReportOpenNewsletter();
    r.FlushEvents();
}

TEST(RepMissingParts, WithoutAProjectGameEventsWarnAndTheRestGoPlainWithKindZero) {
    auto pack = std::make_shared<projecttest::CTrackingPack>();
    projecttest::PackInstalled installed(pack);
    zk::CEventReporter reporter;
    LogCapture log;
    reporter.ReportStartHO("SaveCE_3_Chapel.Organ");
    EXPECT_TRUE(pack->tracker->calls.empty());
    EXPECT_EQ(log.Count("Empty Project!"), 1u);
    EXPECT_TRUE(log.Has('w', "Empty Project!"));

    reporter.ReportOpenNewsletter();
    reporter.ReportDifficultyChanged(2);
    // The achievements dialog outside a game: plain, event only.
    reporter.ReportShowAchievementsDialog();
    ASSERT_EQ(pack->tracker->calls.size(), 3u);
    const char* const expected[] = {
        "\"event\":\"opennewsletter\",\"gamecontent\":\"0\"",
        "\"event\":\"difficultychanged\",\"location\":\"\",\"object\":\"\",\"eventdata\":\"2\",\"gamecontent\":\"0\"",
        "\"event\":\"showachievementsdialog\",\"gamecontent\":\"0\"",
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pack->tracker->calls[i].kind, "plain");
        EXPECT_EQ(pack->tracker->calls[i].fragment, expected[i]);
    }
    // Without a project there is no fast-forward to ask: the skip stays
    // silent, and so does the new game.
    pack->tracker->Clear();
    log.Clear();
    reporter.ReportSkipCutscene("Hall", 10);
    reporter.ReportStartNewGame();
    EXPECT_TRUE(pack->tracker->calls.empty());
    EXPECT_TRUE(log.Messages('w').empty());
}

TEST(RepMissingParts, AProjectThatWentAwayCountsAsNone) {
    ReporterWorld world(1);
    ASSERT_TRUE(world.game.content);
    world.Reporter().ReportStartHO("Hall.Chest");
    EXPECT_EQ(world.Tracker().calls.size(), 1u);
    world.game.Close();
    ASSERT_FALSE(world.Reporter().GetProject());
    world.Tracker().Clear();
    LogCapture log;
    world.Reporter().ReportStartHO("Hall.Chest");
    world.Reporter().ReportRateAction();
    EXPECT_TRUE(log.Has('w', "Empty Project!"));
    ASSERT_EQ(world.Tracker().calls.size(), 1u);
    EXPECT_EQ(world.Tracker().calls[0].kind, "plain");
    EXPECT_EQ(world.Tracker().calls[0].fragment, "\"event\":\"rateaction\",\"gamecontent\":\"0\"");
}

TEST(RepMissingParts, WithoutAFeaturePackOrItsTrackingServiceNothingHappensSilently) {
    projecttest::GameContentWorld game;
    game.Open();
    ASSERT_TRUE(game.project);
    for (const bool quietPack : {false, true}) {
        SCOPED_TRACE(quietPack ? "pack without tracking" : "no pack");
        projecttest::PackInstalled installed(quietPack ? std::make_shared<ZarnelTest::QuietFeaturePack>() : nullptr);
        for (const bool withProject : {false, true}) {
            zk::CEventReporter reporter;
            if (withProject) reporter.SetProject(game.project);
            LogCapture log;
            ReportEverything(reporter);
            EXPECT_TRUE(log.Empty()) << log.Entries().front().message;
        }
    }
}

}  // namespace
}  // namespace reptest

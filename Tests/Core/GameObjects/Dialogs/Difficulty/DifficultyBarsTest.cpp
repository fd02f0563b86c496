// The difficulty dialog's bars on a real project: bar positions become whole
// seconds, level names and punishment definitions, and data that breaks the
// bars' assumptions is kept in bounds.

#include "Tests/Core/GameObjects/Dialogs/Difficulty/DifficultyGame.h"

#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/ScrollBar.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace difficultytest {
namespace {

using zk::TestSupport::LogCapture;

const char kZeroPunishmentWarning[] =
    "One of HO Punishment Definition's value is set to 0, which will result in not working HO punishments. HO "
    "Punishment will be disabled";

// The game started, the profile's record as a new player's and the dialog
// shown.
::testing::AssertionResult ShownForANewPlayer(DifficultyGame& game) {
    if (!game.Ready()) return ::testing::AssertionFailure() << "the game did not start";
    if (!DifficultyGame::NewPlayerProfile()) return ::testing::AssertionFailure() << "no player's profile";
    game.Show();
    return ::testing::AssertionSuccess();
}

std::string TimeCaption(int seconds) { return std::to_string(seconds) + " $(" + kTimeSuffix + ")"; }

TEST(DifficultyDialogBars, TimeBarsTurnPositionsIntoWholeSecondsOfTheirRange) {
    DifficultyGame game;
    ASSERT_TRUE(ShownForANewPlayer(game));
    auto dialog = game.Dialog();
    // The profile's 6 s is the bottom of the 6..20 s range.
    EXPECT_FLOAT_EQ(game.Bar("GlimmerBar")->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(game.Bar("GlimmerBar")->GetStep(), 1.0f / 14.0f);
    EXPECT_EQ(game.Caption("GlimmerLabel"), TimeCaption(6));
    struct STimeCase {
        const char* bar;
        const char* label;
        float value;
        int seconds;
        float zk::SDifficultyParameters::*member;
    };
    using P = zk::SDifficultyParameters;
    const STimeCase cases[] = {
        {"GlimmerBar", "GlimmerLabel", 0.5f, 13, &P::GlimmerInterval},
        {"GlimmerBar", "GlimmerLabel", 0.25f, 10, &P::GlimmerInterval},  // 9.5 goes up
        {"GlimmerBar", "GlimmerLabel", 1.0f, 20, &P::GlimmerInterval},
        {"SkipBar", "SkipLabel", 0.5f, 63, &P::MGSkipTime},      // 5..120: 62.5 up
        {"HOHintBar", "HOHintLabel", 0.1f, 11, &P::HOHintTime},  // 5..60: 10.5 up
        {"HintBar", "HintLabel", 0.0f, 5, &P::HintTime},         // 5..90
        {"HintBar", "HintLabel", 0.75f, 69, &P::HintTime},       // 68.75
    };
    for (const STimeCase& c : cases) {
        game.Move(c.bar, c.value);
        EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().*c.member, static_cast<float>(c.seconds))
            << c.bar << " at " << c.value;
        EXPECT_EQ(game.Caption(c.label), TimeCaption(c.seconds)) << c.bar << " at " << c.value;
    }
}

TEST(DifficultyDialogBars, LevelBarsShowTheNearestOfTheirLevelNames) {
    DifficultyGame game;
    ASSERT_TRUE(ShownForANewPlayer(game));
    auto dialog = game.Dialog();
    using P = zk::SDifficultyParameters;
    const struct {
        const char* bar;
        const char* label;
        float P::*member;
        std::vector<std::string> names;
    } bars[] = {
        {"MGLevelBar", "MGLevelLabel", &P::MGDifficulty, {"MG_EASY", "MG_MEDIUM", "MG_HARD"}},
        {"HOLevelBar", "HOLevelLabel", &P::HODifficulty, {"HO_EASY", "HO_MEDIUM", "HO_HARD"}},
        {"CommentsBar", "CommentsLabel", &P::AdditionalComments, {"TIPS_FEW", "TIPS_SOME", "TIPS_MANY"}},
    };
    const struct {
        float value;
        size_t index;
    } positions[] = {{0.0f, 0}, {0.24f, 0}, {0.25f, 1}, {0.5f, 1}, {0.74f, 1}, {0.75f, 2}, {1.0f, 2}};
    for (const auto& bar : bars) {
        for (const auto& at : positions) {
            game.Move(bar.bar, at.value);
            EXPECT_EQ(game.Caption(bar.label), bar.names[at.index]) << bar.bar << " at " << at.value;
            EXPECT_FLOAT_EQ(dialog->GetCurrentParameters().*bar.member, at.value) << bar.bar;
        }
    }
}

TEST(DifficultyDialogBars, PunishmentSeverityPicksADefinitionAndAZeroValueSwitchesPunishmentOff) {
    DifficultyGame game;
    ASSERT_TRUE(ShownForANewPlayer(game));
    auto dialog = game.Dialog();
    // Four definitions: the bar moves a definition at a time.
    EXPECT_FLOAT_EQ(game.Bar("PunishBar")->GetStep(), 1.0f / 3.0f);
    LogCapture log;
    const struct {
        float severity;
        const char* name;
        int clicks;
        float clickTime, punishmentTime;
        bool enabled;
    } cases[] = {
        {0.0f, "PUNISH_MILD", 10, 4.0f, 3.5f, true},
        {0.5f, "PUNISH_HARSH", 6, 2.0f, 0.0f, false},  // floor(1.5 + 0.5) = 2
        {1.0f, "PUNISH_SEVERE", 4, 1.0f, 5.0f, true},  // another definition switches it on again
        {0.3f, "PUNISH_FAIR", 8, 3.0f, 2.0f, true},
    };
    for (const auto& c : cases) {
        log.Clear();
        game.Move("PunishBar", c.severity);
        const zk::SDifficultyParameters& p = dialog->GetCurrentParameters();
        EXPECT_EQ(game.Caption("PunishLabel"), c.name) << c.severity;
        EXPECT_FLOAT_EQ(p.HOPunishSeverity, c.severity);
        EXPECT_EQ(p.HOClicksToPunish, c.clicks) << c.severity;
        EXPECT_FLOAT_EQ(p.HOClickTimeToPunish, c.clickTime) << c.severity;
        EXPECT_FLOAT_EQ(p.HOPunishmentTime, c.punishmentTime) << c.severity;
        EXPECT_EQ(p.HOPunishmentEnabled, c.enabled) << c.severity;
        EXPECT_EQ(log.Count(kZeroPunishmentWarning), c.enabled ? 0u : 1u) << c.severity;
        if (!c.enabled) EXPECT_TRUE(log.Has('w', kZeroPunishmentWarning)) << "a warning line";
    }
}

TEST(DifficultyDialogBars, WithoutPunishmentDefinitionsTheValuesAndLabelStay) {
    SDifficultySetup setup;
    setup.punishmentDefinitions = 0;
    DifficultyGame game(setup);
    ASSERT_TRUE(ShownForANewPlayer(game));
    EXPECT_FLOAT_EQ(game.Bar("PunishBar")->GetStep(), 1.0f);
    game.Move("PunishBar", 0.8f);
    const zk::SDifficultyParameters& p = game.Dialog()->GetCurrentParameters();
    const zk::SDifficultyParameters defaults;
    EXPECT_FLOAT_EQ(p.HOPunishSeverity, 0.8f);
    EXPECT_EQ(p.HOClicksToPunish, defaults.HOClicksToPunish);
    EXPECT_FLOAT_EQ(p.HOPunishmentTime, defaults.HOPunishmentTime);
    EXPECT_EQ(game.Caption("PunishLabel"), "");
}

TEST(DifficultyDialogBars, WithOneDefinitionEverySeverityPicksIt) {
    SDifficultySetup setup;
    setup.punishmentDefinitions = 1;
    DifficultyGame game(setup);
    ASSERT_TRUE(ShownForANewPlayer(game));
    EXPECT_FLOAT_EQ(game.Bar("PunishBar")->GetStep(), 1.0f);
    for (const float severity : {0.0f, 0.5f, 0.9f, 1.0f}) {
        game.Move("PunishBar", severity);
        const zk::SDifficultyParameters& p = game.Dialog()->GetCurrentParameters();
        EXPECT_EQ(game.Caption("PunishLabel"), "PUNISH_MILD") << severity;
        EXPECT_FLOAT_EQ(p.HOPunishSeverity, severity);
        EXPECT_EQ(p.HOClicksToPunish, 10) << severity;
        EXPECT_FLOAT_EQ(p.HOPunishmentTime, 3.5f) << severity;
        EXPECT_TRUE(p.HOPunishmentEnabled) << severity;
    }
}

TEST(DifficultyDialogBars, CheckBoxesSetTheirFlagAndSayIt) {
    DifficultyGame game;
    ASSERT_TRUE(ShownForANewPlayer(game));
    auto dialog = game.Dialog();
    using P = zk::SDifficultyParameters;
    const struct {
        const char* box;
        bool P::*member;
        const char* said;
    } boxes[] = {
        {"GlimmerBox", &P::GlimmeringEnabled, "Glimmering enabled: %d"},
        {"SparklesBox", &P::HOSparkles, "HO Sparkles enabled: %d"},
        {"TutorialBox", &P::TutorialEnabled, "Tutorial enabled: %d"},
        {"ActionsBox", &P::ShowAvailableActions, "Show Avaliable Actions enabled: %d"},
        {"HintSkipBox", &P::HintAndSkipEnabled, "Hint and Skip enabled: %d"},
    };
    for (const auto& b : boxes) {
        auto box = game.Named<zk::CCheckbox>(b.box);
        ASSERT_TRUE(box) << b.box;
        EXPECT_TRUE(box->IsChecked()) << b.box << " shows the new player's flag";
        for (const bool state : {false, true}) {
            LogCapture log;
            box->Toggle();
            EXPECT_EQ(dialog->GetCurrentParameters().*b.member, state) << b.box;
            char said[64];
            std::snprintf(said, sizeof(said), b.said, state ? 1 : 0);
            size_t lines = 0;
            for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
                if (entry.message == said) {
                    ++lines;
                    EXPECT_EQ(entry.kind, 'm') << said;
                    EXPECT_EQ(entry.level, 1) << said;
                }
            EXPECT_EQ(lines, 1u) << said;
        }
    }
}

TEST(DifficultyDialogBars, TheProfilesGlimmeringFlagReachesABoxInARadioGroupThroughItsEvents) {
    SDifficultySetup setup;
    setup.glimmerBoxInRadioGroup = true;
    DifficultyGame game(setup);
    ASSERT_TRUE(game.Ready());
    auto box = game.Named<zk::CCheckbox>("GlimmerBox");
    ASSERT_TRUE(box && box->GetRadioGroup()) << "the box belongs to a live group";
    ASSERT_TRUE(box->IsChecked()) << "a new player glimmers";
    std::shared_ptr<zk::IProfile> profile = DifficultyGame::NewPlayerProfile();
    ASSERT_TRUE(profile);
    profile->GetDifficultyParameters().GlimmeringEnabled = false;
    LogCapture log;
    game.Show();
    EXPECT_FALSE(box->IsChecked());
    EXPECT_FALSE(game.Dialog()->GetCurrentParameters().GlimmeringEnabled);
    EXPECT_TRUE(log.Has('m', "Glimmering enabled: 0")) << "the box's own events ran the handler";
}

TEST(DifficultyDialogBadInput, WithoutAProjectThePunishmentStaysAndAnErrorSaysSo) {
    // Never placed in a hierarchy: no project owns it.
    zk::CPlayGameDifficultyDialog dialog;
    const zk::SDifficultyParameters before = dialog.GetCurrentParameters();
    LogCapture log;
    dialog.OnHOPunishSeverityChange();
    EXPECT_EQ(log.Messages('e'), (std::vector<std::string>{
                                     "CPlayGameDifficultyDialog::OnHOPunishSeverityChange() couldn't get Project, HO "
                                     "Punishment Severity will not be updated!"}));
    EXPECT_TRUE(zk::CPlayGameDifficultyDialog::SameParameters(before, dialog.GetCurrentParameters()));
}

TEST(DifficultyDialogBadInput, EmptyLevelListsKeepTheValueAndLeaveTheLabels) {
    SDifficultySetup setup;
    setup.minigameLevels.clear();
    setup.hoLevels.clear();
    setup.commentLevels.clear();
    DifficultyGame game(setup);
    ASSERT_TRUE(ShownForANewPlayer(game));
    for (const char* bar : {"MGLevelBar", "HOLevelBar", "CommentsBar"}) EXPECT_FLOAT_EQ(game.Bar(bar)->GetStep(), 1.0f);
    game.Move("MGLevelBar", 0.6f);
    game.Move("CommentsBar", 1.0f);
    EXPECT_FLOAT_EQ(game.Dialog()->GetCurrentParameters().MGDifficulty, 0.6f);
    EXPECT_FLOAT_EQ(game.Dialog()->GetCurrentParameters().AdditionalComments, 1.0f);
    for (const char* label : {"MGLevelLabel", "HOLevelLabel", "CommentsLabel"}) EXPECT_EQ(game.Caption(label), "");
}

TEST(DifficultyDialogBadInput, ATimeRangeOfZeroStandsStillAtZeroWithOneWarningAndFailsTheCheck) {
    const std::string warning =
        "\"Max Glimmer Time\" (10.000000) is not greater than \"Min Glimmer Time\" (10.000000); the bar uses step 1 "
        "and value 0";
    LogCapture log;
    SDifficultySetup setup;
    setup.minGlimmer = 10.0f;
    setup.maxGlimmer = 10.0f;
    DifficultyGame game(setup);
    ASSERT_TRUE(ShownForANewPlayer(game));
    game.Show();
    size_t warnings = 0;
    for (const std::string& line : log.Messages('w')) warnings += line.find(warning) != std::string::npos;
    EXPECT_EQ(warnings, 1u) << "one warning, however often the dialog shows";
    auto bar = game.Bar("GlimmerBar");
    EXPECT_FLOAT_EQ(bar->GetStep(), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    game.Move("GlimmerBar", 0.7f);
    EXPECT_FLOAT_EQ(game.Dialog()->GetCurrentParameters().GlimmerInterval, 10.0f) << "the range's only value";
    EXPECT_EQ(game.Caption("GlimmerLabel"), TimeCaption(10));

    log.Clear();
    auto dialog = game.Dialog();
    EXPECT_FALSE(dialog->Validate(dialog->GetObjectSelf()));
    size_t reports = 0;
    for (const std::string& line : log.Messages('e'))
        reports += line.find(
                       "\"Max Glimmer Time\" (10.000000) must be greater than \"Min Glimmer Time\" "
                       "(10.000000)") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    for (const std::string& line : log.Messages('e'))
        EXPECT_EQ(line.find("Skip Time\" ("), std::string::npos) << "only the broken pair is reported: " << line;
}

TEST(DifficultyDialogBadInput, ATimeRangeTheRightWayRoundPassesTheCheck) {
    DifficultyGame game;
    ASSERT_TRUE(game.Ready());
    LogCapture log;
    auto dialog = game.Dialog();
    dialog->Validate(dialog->GetObjectSelf());
    for (const std::string& line : log.Messages('e')) EXPECT_EQ(line.find("must be greater than"), std::string::npos);
}

TEST(DifficultyDialogBadInput, BarsBeyondZeroToOneKeepTheIndicesInTheirLists) {
    SDifficultySetup setup;
    setup.levelBarMax = 10.0f;
    DifficultyGame game(setup);
    ASSERT_TRUE(ShownForANewPlayer(game));
    const struct {
        const char* bar;
        const char* label;
        float value;
        const char* shown;
    } cases[] = {
        {"MGLevelBar", "MGLevelLabel", 7.0f, "MG_HARD"},     {"HOLevelBar", "HOLevelLabel", 10.0f, "HO_HARD"},
        {"CommentsBar", "CommentsLabel", 3.0f, "TIPS_MANY"}, {"PunishBar", "PunishLabel", 7.0f, "PUNISH_SEVERE"},
        {"MGLevelBar", "MGLevelLabel", 0.0f, "MG_EASY"},
    };
    for (const auto& c : cases) {
        game.Move(c.bar, c.value);
        EXPECT_EQ(game.Caption(c.label), c.shown) << c.bar << " at " << c.value;
    }
}

}  // namespace
}  // namespace difficultytest

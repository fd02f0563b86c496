// Showing and hiding the travel map in the played game: at once without a
// progress controller (both events in the call), over the controller's time
// with one, the progress handed to the controller each frame; a second show
// or hide changes nothing; busy while moving and finished by a fast-forward;
// glimmering paused while shown; the show reported; hidden on entering as
// "Hide On Enter" and "Hide On Load" ask.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/ReporterScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travelmap {
namespace {

using Notes = std::vector<std::string>;

// The map's own notes among the ones logged.
Notes MMapShowNotes(const projecttest::LogCapture& log) {
    Notes notes;
    for (const std::string& note : projecttest::LogNotes(log))
        if (note.rfind("map ", 0) == 0) notes.push_back(note);
    return notes;
}

float MMapPanelAlpha(TravelMapGame& game) { return game.MapPanel()->GetColor().a; }

TEST(MMapShow, WithoutAControllerBothEventsFireInTheCall) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    projecttest::LogCapture log;
    map->ShowMap(false);
    EXPECT_TRUE(map->IsMapVisible());
    EXPECT_EQ(map->GetProgress(), 1.0f);
    EXPECT_EQ(map->GetTransitionSpeed(), 0.0f);
    EXPECT_TRUE(game.MapPanel()->IsVisible());
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map show start", "map show end"}));
    float remaining = -1.0f;
    EXPECT_FALSE(map->IsBusy(remaining));

    log.Clear();
    map->ShowMap(false);
    map->ShowMap(true);
    EXPECT_TRUE(MMapShowNotes(log).empty()) << "a shown map does not show again";
    map->HideMap(false);
    EXPECT_FALSE(map->IsMapVisible());
    EXPECT_EQ(map->GetProgress(), 0.0f);
    EXPECT_FALSE(game.MapPanel()->IsVisible());
    map->HideMap(true);
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map hide start", "map hide end"}));
}

TEST(MMapShow, AControllerOfTwoSecondsMovesTheProgressHalfAPerSecond) {
    TravelMapGame game(TravelMapOptions::Fading(2.0f));
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    projecttest::LogCapture log;
    map->ShowMap(false);
    EXPECT_TRUE(map->IsMapVisible()) << "set at the start of showing";
    EXPECT_FLOAT_EQ(map->GetTransitionSpeed(), 0.5f);
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map show start"}));
    // Frames of 1/16 s move the progress by exactly 1/32.
    game.Frames(16, 0.0625);
    EXPECT_FLOAT_EQ(map->GetProgress(), 0.5f);
    EXPECT_FLOAT_EQ(MMapPanelAlpha(game), 0.5f) << "the controller received the progress";
    map->ShowMap(false);
    EXPECT_FLOAT_EQ(map->GetTransitionSpeed(), 0.5f) << "a second show changes nothing";
    game.Frames(15, 0.0625);
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map show start"}));
    game.Frames(1, 0.0625);
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map show start", "map show end"})) << "on the frame reaching 1";
    EXPECT_EQ(map->GetProgress(), 1.0f);
    EXPECT_EQ(map->GetTransitionSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(MMapPanelAlpha(game), 1.0f);

    // Hiding halfway back, then showing again from there.
    log.Clear();
    map->HideMap(false);
    EXPECT_FALSE(map->IsMapVisible());
    EXPECT_FLOAT_EQ(map->GetTransitionSpeed(), -0.5f);
    game.Frames(8, 0.0625);
    EXPECT_FLOAT_EQ(map->GetProgress(), 0.75f);
    map->HideMap(false);
    EXPECT_FLOAT_EQ(map->GetTransitionSpeed(), -0.5f) << "a second hide changes nothing";
    map->ShowMap(false);
    EXPECT_FLOAT_EQ(map->GetTransitionSpeed(), 0.5f);
    game.Frames(4, 0.0625);
    EXPECT_FLOAT_EQ(map->GetProgress(), 0.875f) << "showing goes on from where hiding was";
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map hide start", "map show start"}));
}

TEST(MMapShow, ARunningTransitionIsBusyAndAFastForwardFinishesIt) {
    TravelMapGame game(TravelMapOptions::Fading(2.0f));
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    projecttest::LogCapture log;
    map->ShowMap(false);
    game.Frames(8, 0.0625);
    float remaining = 0.0f;
    EXPECT_TRUE(map->IsBusy(remaining));
    EXPECT_FLOAT_EQ(remaining, 1.5f);
    map->FastForward();
    EXPECT_FALSE(map->IsBusy(remaining));
    EXPECT_EQ(map->GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(MMapPanelAlpha(game), 1.0f);
    map->HideMap(false);
    EXPECT_TRUE(map->IsBusy(remaining));
    map->FastForward();
    EXPECT_EQ(map->GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(MMapPanelAlpha(game), 0.0f);
    EXPECT_FALSE(game.MapPanel()->IsVisible());
    map->FastForward();
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map show start", "map show end", "map hide start", "map hide end"}));
    // An immediate show and hide skip the controller's time.
    log.Clear();
    map->ShowMap(true);
    EXPECT_FALSE(map->IsBusy(remaining));
    map->HideMap(true);
    EXPECT_EQ(MMapShowNotes(log), (Notes{"map show start", "map show end", "map hide start", "map hide end"}));
}

TEST(MMapShow, AShownMapPausesGlimmering) {
    TravelMapGame game(TravelMapOptions::WithHints());
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    std::shared_ptr<zk::CHintSystem> hints = zk::CHintSystem::GetInstance();
    ASSERT_TRUE(map && hints);
    EXPECT_TRUE(hints->IsGlimmeringUnblocked());
    map->ShowMap(true);
    EXPECT_FALSE(hints->IsGlimmeringUnblocked());
    EXPECT_EQ(hints->m_GlimmeringBlocker.size(), 1u);
    map->ShowMap(true);
    EXPECT_EQ(hints->m_GlimmeringBlocker.size(), 1u) << "listed once";
    map->HideMap(false);
    EXPECT_TRUE(hints->IsGlimmeringUnblocked()) << "gone once hidden";
}

class MMapShowReports : public zk::IEventReporter {
public:
    void ReportVoiceOversEnabledChanged(bool) override {}
    void ReportLeftHandedModeChanged(bool) override {}
    void ReportDifficultyChanged(int) override {}
    void ReportShowMap(const std::string& path) override { shown.push_back(path); }
    std::vector<std::string> shown;
};

TEST(MMapShow, EveryShowIsReportedWithTheMapsPath) {
    projecttest::ReporterScope<MMapShowReports> reports;
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    map->ShowMap(true);
    map->ShowMap(true);
    map->HideMap(true);
    map->ShowMap(false);
    EXPECT_EQ(reports->shown, (std::vector<std::string>{map->GetPath(), map->GetPath()}));
    EXPECT_FALSE(map->GetPath().empty());
}

TEST(MMapShow, EnteringHidesTheMapAsItsFlagsAsk) {
    const struct {
        const char* name;
        bool hideOnEnter, hideOnLoad;
        bool shownAfterFirstEnter, shownAfterNextEnter;
    } rows[] = {
        {"hide on every enter", true, false, false, false},
        {"hide on the first enter only", false, true, false, true},
        {"never hidden by entering", false, false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TravelMapOptions options;
        options.hideOnEnter = row.hideOnEnter;
        options.hideOnLoad = row.hideOnLoad;
        options.shownInFile = true;
        TravelMapGame game(options);
        ASSERT_TRUE(game.Go("A"));
        ASSERT_TRUE(game.Map());
        EXPECT_EQ(game.Map()->IsMapVisible(), row.shownAfterFirstEnter);
        EXPECT_EQ(game.MapPanel()->IsVisible(), row.shownAfterFirstEnter);
        game.Map()->ShowMap(true);
        projecttest::LogCapture log;
        ASSERT_TRUE(game.Go("B"));
        EXPECT_EQ(game.Map()->IsMapVisible(), row.shownAfterNextEnter);
        const Notes hidden = row.shownAfterNextEnter ? Notes() : Notes{"map hide start", "map hide end"};
        EXPECT_EQ(MMapShowNotes(log), hidden) << "hidden without a transition";
    }
}

}  // namespace
}  // namespace travelmap

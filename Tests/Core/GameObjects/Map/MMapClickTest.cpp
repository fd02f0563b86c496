// Clicks on the travel map's locations and macro-locations, through the
// real input queue where the player clicks and by the map's operations
// where the table needs a state the player cannot click: each click fires
// "OnLocationClickedEx", then does what the click action says: the
// location's own actions, travel at once through the main switcher (the
// project switches at its next update), or a destination for the travel
// switcher with the travel button shown. A click on the current location
// closes the map.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travelmap {
namespace {

using Notes = std::vector<std::string>;

// The click notes among the logged ones: clicked, clicked ex, remove me.
Notes MMapClickNotes(const projecttest::LogCapture& log) {
    Notes notes;
    for (const std::string& note : projecttest::LogNotes(log))
        if (note.find(" clicked") != std::string::npos || note.find("remove me") != std::string::npos)
            notes.push_back(note);
    return notes;
}

// B visited, the player back in A, the map shown.
void MMapClickSetUp(TravelMapGame& game) {
    ASSERT_TRUE(game.VisitThenBack("B"));
    game.ShowMap();
}

std::string MMapTargetName(const std::shared_ptr<zk::CLocationSwitcher>& switcher) {
    std::shared_ptr<zk::CProject_Hierarchy> target = switcher ? switcher->GetTarget() : nullptr;
    return target ? target->GetName() : std::string("(none)");
}

TEST(MMapClick, AClickOnALocationDoesWhatTheClickActionSays) {
    const struct {
        int32_t clickAction, travelMethod;
        Notes notes;
        const char* nodeAfter;
        bool travelButton;
        const char* mainTarget;
        const char* travelTarget;
    } rows[] = {
        {0, 1, {"MapB clicked ex"}, "A", false, "(none)", "(none)"},
        {1, 1, {"MapB clicked ex", "MapB clicked"}, "A", false, "(none)", "(none)"},
        {2, 1, {"MapB clicked ex"}, "B", false, "B", "(none)"},
        {3, 1, {"MapB clicked ex"}, "A", true, "(none)", "B"},
        {4, 1, {"MapB clicked ex"}, "A", false, "(none)", "(none)"},
        {9, 1, {"MapB clicked ex"}, "A", false, "(none)", "(none)"},
        {-1, 1, {"MapB clicked ex"}, "A", false, "(none)", "(none)"},
        {2, 0, {"MapB clicked ex"}, "A", false, "(none)", "(none)"},
        {3, 0, {"MapB clicked ex"}, "A", false, "(none)", "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "click action " << row.clickAction << ", travel " << row.travelMethod);
        TravelMapOptions options;
        options.clickAction = row.clickAction;
        options.travelMethod = row.travelMethod;
        TravelMapGame game(options);
        MMapClickSetUp(game);
        std::shared_ptr<zk::CGameMapLocation> b = game.Location("B");
        ASSERT_TRUE(b && b->m_Visited && b->m_Reachable && b->IsVisible());
        projecttest::LogCapture log;
        game.ClickOn(*b);
        EXPECT_EQ(MMapClickNotes(log), row.notes);
        EXPECT_EQ(log.Count("Location clicked !"), 1u);
        EXPECT_TRUE(log.Has('w', "Location clicked !"));
        EXPECT_EQ(game.TravelButton()->IsVisible(), row.travelButton);
        EXPECT_EQ(MMapTargetName(game.MainSwitcher()), row.mainTarget);
        EXPECT_EQ(MMapTargetName(game.TravelSwitcher()), row.travelTarget);
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), row.nodeAfter);
    }
}

TEST(MMapClick, TheTravelButtonTakesThePlayerToThePickedDestination) {
    TravelMapOptions options;
    options.clickAction = 3;
    TravelMapGame game(options);
    MMapClickSetUp(game);
    game.ClickOn(*game.Location("B"));
    ASSERT_TRUE(game.TravelButton()->IsVisible());
    EXPECT_EQ(game.CurrentNodeName(), "A") << "picking only picks";
    game.ClickOn(*game.TravelButton());
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "B");
    EXPECT_EQ(game.Map()->GetLastVisited(), game.Location("B"));
    EXPECT_FALSE(game.Map()->IsMapVisible()) << "entering hid the map";
}

TEST(MMapClick, ADestinationShowsTheTravelButtonEvenWithoutASwitcher) {
    TravelMapOptions options;
    options.clickAction = 3;
    TravelMapGame game(options);
    MMapClickSetUp(game);
    std::shared_ptr<zk::CGameMap> map = game.Map();
    map->m_TravelSwitcherReference = std::shared_ptr<zk::CRttiClass>();
    map->LocationClicked(game.Location("B"));
    EXPECT_TRUE(game.TravelButton()->IsVisible());
    EXPECT_EQ(MMapTargetName(game.TravelSwitcher()), "(none)");
    // Travel without a main switcher does nothing at all.
    map->m_MapClickActionType = 2;
    map->m_MainSwitcherReference = std::shared_ptr<zk::CRttiClass>();
    map->LocationClicked(game.Location("B"));
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "A");
}

TEST(MMapClick, AHiddenMapIgnoresClicks) {
    TravelMapOptions options;
    options.clickAction = 1;
    TravelMapGame game(options);
    MMapClickSetUp(game);
    std::shared_ptr<zk::CGameMap> map = game.Map();
    map->HideMap(true);
    projecttest::LogCapture log;
    map->LocationClicked(game.Location("B"));
    map->MacroLocationClicked(game.Macro("MacroTown"));
    EXPECT_TRUE(MMapClickNotes(log).empty());
    EXPECT_FALSE(log.Contains("clicked !"));
}

TEST(MMapClick, ClickingTheCurrentLocationClosesTheMapWithoutItsClickEvents) {
    TravelMapGame game(TravelMapOptions::Fading(1.0f));
    MMapClickSetUp(game);
    std::shared_ptr<zk::CGameMap> map = game.Map();
    map->FastForward();
    projecttest::LogCapture log;
    game.ClickOn(*game.Location("A"));
    EXPECT_FALSE(map->IsMapVisible());
    EXPECT_LT(map->GetTransitionSpeed(), 0.0f) << "closed with its transition";
    EXPECT_TRUE(MMapClickNotes(log).empty());
    EXPECT_FALSE(log.Contains("Location clicked !"));
}

TEST(MMapClick, TravelToTheCurrentLocationClosesTheMapAndAsksTheLocationsToRemoveThemselves) {
    const struct {
        const char* name;
        bool macro;
        Notes notes;
    } rows[] = {
        {"the location", false, {"MapA clicked ex", "map remove me", "MapA remove me"}},
        {"its macro-location", true, {"MapA clicked ex", "map remove me", "MacroTown remove me", "MapA remove me"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TravelMapGame game(TravelMapOptions::Fading(1.0f));
        MMapClickSetUp(game);
        std::shared_ptr<zk::CGameMap> map = game.Map();
        map->FastForward();
        projecttest::LogCapture log;
        if (row.macro)
            map->MacroLocationClicked(game.Macro("MacroTown"));
        else
            map->LocationClicked(game.Location("A"));
        EXPECT_EQ(MMapClickNotes(log), row.notes);
        EXPECT_FALSE(map->IsMapVisible());
        EXPECT_LT(map->GetTransitionSpeed(), 0.0f) << "closed with its transition";
        EXPECT_EQ(MMapTargetName(game.MainSwitcher()), "(none)") << "no switcher is used";
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), "A");
    }
}

TEST(MMapClick, AMacroLocationActsOnItsMainLocation) {
    const struct {
        const char* name;
        int32_t clickAction, macroClickAction, travelMethod;
        bool withoutMain;
        Notes notes;
        const char* nodeAfter;
        const char* travelTarget;
    } rows[] = {
        {"its own actions", 0, 1, 1, false, {"MapD clicked ex", "MacroHarbour clicked"}, "A", "(none)"},
        {"the map's action 1", 1, 4, 1, false, {"MapD clicked ex", "MacroHarbour clicked"}, "A", "(none)"},
        {"travel", 0, 2, 1, false, {"MapD clicked ex"}, "D", "(none)"},
        {"the map's destination", 3, 4, 1, false, {"MapD clicked ex"}, "A", "D"},
        {"no travel", 0, 2, 0, false, {"MapD clicked ex"}, "A", "(none)"},
        {"an unknown action", 0, 7, 1, false, {"MapD clicked ex"}, "A", "(none)"},
        {"the map's own 4 means nothing", 4, 4, 1, false, {"MapD clicked ex"}, "A", "(none)"},
        {"no main location, destination", 3, 4, 1, true, {}, "A", "(none)"},
        {"no main location, own actions", 0, 1, 1, true, {"MacroHarbour clicked"}, "A", "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TravelMapOptions options;
        options.clickAction = row.clickAction;
        options.macroClickAction = row.macroClickAction;
        options.travelMethod = row.travelMethod;
        TravelMapGame game(options);
        MMapClickSetUp(game);
        std::shared_ptr<zk::CGameMapMacroLocation> harbour = game.Macro("MacroHarbour");
        ASSERT_TRUE(harbour);
        if (row.withoutMain) harbour->m_MainLocation = std::shared_ptr<zk::CRttiClass>();
        projecttest::LogCapture log;
        game.Map()->MacroLocationClicked(harbour);
        EXPECT_EQ(MMapClickNotes(log), row.notes);
        EXPECT_TRUE(log.Has('w', "Macro-Location clicked !"));
        EXPECT_EQ(game.TravelButton()->IsVisible(), std::string(row.travelTarget) != "(none)");
        EXPECT_EQ(MMapTargetName(game.TravelSwitcher()), row.travelTarget);
        game.Frames(2);
        EXPECT_EQ(game.CurrentNodeName(), row.nodeAfter);
    }
}

TEST(MMapClick, APlayersClickOnAMacroLocationTravelsToItsMainLocation) {
    TravelMapGame game;  // click action 2, the macro-locations follow it
    ASSERT_TRUE(game.Go("A"));
    ASSERT_TRUE(game.Go("B"));
    game.ShowMap();
    std::shared_ptr<zk::CGameMapMacroLocation> town = game.Macro("MacroTown");
    ASSERT_TRUE(town && town->m_Visited && town->m_Reachable);
    projecttest::LogCapture log;
    game.ClickOn(*town);
    EXPECT_EQ(MMapClickNotes(log), (Notes{"MapA clicked ex"}));
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "A");
}

TEST(MMapClick, OnTouchATapElsewhereEndsTheFirstTapsHighlightThroughTheMap) {
    TravelMapOptions options;
    options.touch = true;
    TravelMapGame game(options);
    MMapClickSetUp(game);
    std::shared_ptr<zk::CGameMapLocation> b = game.Location("B");
    ASSERT_TRUE(b);
    projecttest::LogCapture log;
    game.ClickOn(*b);
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"MapB zoomed"})) << "the first tap only highlights";
    EXPECT_FALSE(b->IsIdle());
    log.Clear();
    // A touch on the map's empty ground reaches the location through the
    // map, which listens to every first touch while it is entered.
    game.Tap(zk::vec2{600.0f, 650.0f});
    EXPECT_EQ(projecttest::LogNotes(log), (Notes{"MapB unzoomed"}));
    EXPECT_TRUE(b->IsIdle());
    log.Clear();
    game.ClickOn(*b);
    game.ClickOn(*b);
    EXPECT_EQ(MMapClickNotes(log), (Notes{"MapB clicked ex"}));
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "B") << "the second tap travels";
}

}  // namespace
}  // namespace travelmap

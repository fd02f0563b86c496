// The player's pointer and taps on the travel map, through the real input
// queue: only visited, revealed locations react; a click on the current
// location closes the map; on touch the first tap highlights and the second
// travels, a tap elsewhere ends the highlight; the hover sets the map's
// cursor on its own layer and hands the HUD the context text, and a location
// with no map above it does nothing.

#include "Tests/Core/GameObjects/Map/MLocWorld.h"
#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mloctest {
namespace {

using projecttest::LogCapture;
using projecttest::LogNotes;
using travelmap::TravelMapGame;
using travelmap::TravelMapOptions;
using Notes = std::vector<std::string>;

// The notes of the events of one location or of the map (prefix "map ").
Notes NotesOf(const LogCapture& log, const std::string& prefix) {
    Notes picked;
    for (const std::string& note : LogNotes(log))
        if (note.rfind(prefix + " ", 0) == 0) picked.push_back(note);
    return picked;
}

// A is where the game starts; back in A from B with the map shown: B's map location, or empty when the
// game did not get there.
std::shared_ptr<zk::CGameMapLocation> MapShownBackFromB(TravelMapGame& game) {
    const ::testing::AssertionResult there = game.VisitThenBack("B");
    EXPECT_TRUE(there);
    std::shared_ptr<zk::CGameMapLocation> b = there ? game.Location("B") : nullptr;
    if (b) game.ShowMap();
    return b;
}

std::string LayerCursor() {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetLayerCursor(zk::CGameMapLocationBase::kHoverCursorLayer) : "(no cursor)";
}

TEST(MLocInput, AClickOnARevealedUnvisitedLocationDoesNothing) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    auto b = game.Location("B");
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->m_Revealed && b->m_Reachable) << "A leads to B";
    ASSERT_FALSE(b->m_Visited);
    game.ShowMap();
    LogCapture log;
    game.ClickOn(*b);
    game.Frames(3);
    EXPECT_EQ(NotesOf(log, "MapB"), Notes{}) << "neither hover nor click events";
    EXPECT_EQ(game.CurrentNodeName(), "A");
    EXPECT_TRUE(game.Map()->IsMapVisible());
}

TEST(MLocInput, AClickOnAVisitedLocationTravelsThere) {
    TravelMapGame game;
    auto b = MapShownBackFromB(game);
    ASSERT_TRUE(b && b->m_Visited);
    LogCapture log;
    game.ClickOn(*b);
    game.Frames(3);
    const Notes notes = NotesOf(log, "MapB");
    EXPECT_NE(std::find(notes.begin(), notes.end(), "MapB clicked ex"), notes.end());
    EXPECT_EQ(game.CurrentNodeName(), "B") << "through the map's main switcher";
}

TEST(MLocInput, AClickOnTheCurrentLocationClosesTheMapWithATransition) {
    TravelMapGame game(TravelMapOptions::Fading(1.0f));
    ASSERT_TRUE(game.Go("A"));
    auto a = game.Location("A");
    ASSERT_TRUE(a && a->IsCurrent());
    game.ShowMap(true);
    ASSERT_TRUE(game.Map()->IsMapVisible());
    LogCapture log;
    game.ClickOn(*a);
    EXPECT_FALSE(game.Map()->IsMapVisible());
    EXPECT_LT(game.Map()->GetTransitionSpeed(), 0.0f) << "hiding, not hidden at once";
    const Notes notes = NotesOf(log, "MapA");
    for (const char* event : {"MapA clicked", "MapA clicked ex", "MapA remove me"})
        EXPECT_EQ(std::find(notes.begin(), notes.end(), event), notes.end()) << event;
    EXPECT_NE(std::find(notes.begin(), notes.end(), "MapA unzoomed"), notes.end()) << "the hide ends every hover";
    EXPECT_EQ(NotesOf(log, "map remove"), Notes{});
    EXPECT_FALSE(log.Has('w', "Location clicked !")) << "the map's click handling is not asked";
    EXPECT_EQ(game.CurrentNodeName(), "A");
}

TravelMapOptions Touch(int clickAction) {
    TravelMapOptions options;
    options.touch = true;
    options.clickAction = clickAction;
    return options;
}

TEST(MLocInput, OnTouchTheFirstTapHighlightsAndTheSecondTravels) {
    TravelMapGame game(Touch(2));
    auto b = MapShownBackFromB(game);
    ASSERT_TRUE(b);
    LogCapture log;
    game.ClickOn(*b);
    EXPECT_EQ(NotesOf(log, "MapB"), Notes{"MapB zoomed"});
    EXPECT_FALSE(b->IsIdle());
    EXPECT_GT(b->GetHoverSpeed(), 0.0f);
    EXPECT_EQ(game.CurrentNodeName(), "A");
    game.ClickOn(*b);
    // The travel then hides the map, which ends every hover once more.
    Notes notes = NotesOf(log, "MapB");
    ASSERT_GE(notes.size(), 3u);
    notes.resize(3);
    EXPECT_EQ(notes, (Notes{"MapB zoomed", "MapB unzoomed", "MapB clicked ex"}));
    EXPECT_TRUE(b->IsIdle());
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "B");
}

TEST(MLocInput, OnTouchATapElsewhereEndsTheHighlight) {
    TravelMapGame game(Touch(2));
    auto b = MapShownBackFromB(game);
    ASSERT_TRUE(b);
    LogCapture log;
    game.ClickOn(*b);
    ASSERT_FALSE(b->IsIdle());
    game.Tap(zk::vec2{950.0f, 400.0f});
    EXPECT_EQ(NotesOf(log, "MapB"), (Notes{"MapB zoomed", "MapB unzoomed"}));
    EXPECT_TRUE(b->IsIdle());
    EXPECT_EQ(b->GetHoverAlpha(), 0.0f) << "faded out";
    game.ClickOn(*b);
    EXPECT_EQ(NotesOf(log, "MapB"), (Notes{"MapB zoomed", "MapB unzoomed", "MapB zoomed"})) << "a first tap again";
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "A");
}

TEST(MLocInput, OnTouchAPickedDestinationTakesOneTap) {
    TravelMapGame game(Touch(3));
    auto b = MapShownBackFromB(game);
    ASSERT_TRUE(b);
    LogCapture log;
    game.ClickOn(*b);
    EXPECT_EQ(NotesOf(log, "MapB"), Notes{"MapB clicked ex"});
    EXPECT_TRUE(b->IsIdle());
    ASSERT_TRUE(game.TravelButton());
    EXPECT_TRUE(game.TravelButton()->IsVisibleLocal());
}

TEST(MLocInput, TheHoverSetsTheMapsCursorOnItsOwnLayer) {
    TravelMapGame game;
    auto b = MapShownBackFromB(game);
    ASSERT_TRUE(b);
    game.Map()->m_MapCursorType = 2;
    LogCapture log;
    game.Low().MouseMove(TravelMapGame::Middle(*b), 0);
    game.Frames(1);
    EXPECT_EQ(LayerCursor(), "Hand");
    EXPECT_GT(b->GetHoverSpeed(), 0.0f);
    EXPECT_EQ(NotesOf(log, "MapB"), Notes{"MapB zoomed"});
    ASSERT_TRUE(zk::GetActiveHUD());
    EXPECT_EQ(zk::GetActiveHUD()->GetCursorContextOwner(), b) << "the location itself without a context offset";
    game.Low().MouseMove(zk::vec2{950.0f, 400.0f}, 0);
    game.Frames(1);
    EXPECT_EQ(LayerCursor(), "");
    EXPECT_EQ(b->GetHoverAlpha(), 0.0f) << "faded out";
    EXPECT_EQ(NotesOf(log, "MapB"), (Notes{"MapB zoomed", "MapB unzoomed"}));
    EXPECT_FALSE(zk::GetActiveHUD()->GetCursorContextOwner());
}

TEST(MLocInput, AnUnreachableLocationShowsTheLockedCursorOrNone) {
    MLocOptions options;
    options.useLockedCursor = true;
    MLocWorld game(options);
    auto a = game.Location("LocA");
    ASSERT_TRUE(a);
    auto map = game.Map();
    EXPECT_EQ(a->GetCursorType(map), 11) << "unreachable, the locked cursor asked for";
    map->m_UseLocationLockedCursor = false;
    EXPECT_EQ(a->GetCursorType(map), 2);
    a->m_Reachable = true;
    EXPECT_EQ(a->GetCursorType(map), 2);
    EXPECT_EQ(a->GetCursorType(nullptr), 0);
    a->m_Reachable = false;
    EXPECT_FALSE(a->CanShowHover()) << "no hover on an unreachable location";
    map->m_ShowOverEffectOnLockedLocations = true;
    EXPECT_TRUE(a->CanShowHover());
}

TEST(MLocInput, TheHudShowsTheContextTextAtTheContextOffset) {
    MLocWorld game;
    ASSERT_TRUE(game.Visit("B"));
    auto b = game.Location("LocB");
    auto macro = game.Macro();
    auto hud = game.Hud();
    ASSERT_TRUE(b && macro && hud);
    game.Low().MouseMove(game.PointOn(*b), 0);
    game.Frames(1);
    EXPECT_TRUE(hud->IsCursorContextTextShown());
    EXPECT_EQ(hud->GetCursorContextText(), "To B");
    EXPECT_EQ(hud->GetCursorContextOwner(), game.OnMap<zk::CWidget>("ContextAnchor"));
    game.Low().MouseMove(game.PointOn(*macro), 0);
    game.Frames(1);
    EXPECT_EQ(hud->GetCursorContextText(), "District");
    EXPECT_FALSE(hud->GetCursorContextOwner()) << "a pointer hover over a macro-location has no owner";
    game.Low().MouseMove(MLocWorld::Nowhere(), 0);
    game.Frames(1);
    EXPECT_FALSE(hud->IsCursorContextTextShown());
    EXPECT_FALSE(hud->GetCursorContextOwner());
}

TEST(MLocInput, ALocationWithoutAMapTakesNoClickAndSetsNoCursor) {
    MLocWorld game;
    auto loose = game.OnMap<zk::CGameMapLocation>("Loose");
    ASSERT_TRUE(loose);
    loose->m_Visited = true;
    loose->m_Reachable = true;
    loose->m_Revealed = true;
    ASSERT_TRUE(loose->IsVisibleLocal());
    LogCapture log;
    game.Click(game.PointOn(*loose));
    game.Frames(2);
    EXPECT_EQ(NotesOf(log, "Loose"), Notes{});
    EXPECT_EQ(LayerCursor(), "");
    EXPECT_EQ(loose->GetHoverSpeed(), 0.0f);
    EXPECT_TRUE(loose->IsIdle());
}

}  // namespace
}  // namespace mloctest

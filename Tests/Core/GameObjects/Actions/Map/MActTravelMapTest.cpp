// The map actions on the shared travel map of a played game (the map in
// the HUD, locations A..F with real scene switchers between them): the
// show-map button's control action through the map's colour controller, and
// the element actions (made in the played location, as a scene's logic
// would hold them) seen through the map's reachability at its refresh.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace macttest {
namespace {

using travelmap::TravelMapGame;

// An action made in the HUD's scene of the played location.
template <class T>
std::shared_ptr<T> MActMakeInHud(TravelMapGame& game, const std::string& name) {
    auto scene = game.Hud<zk::CHierarchyObject>("HUDScene");
    auto hierarchy = scene ? scene->GetOwnerHierarchy() : nullptr;
    return hierarchy
               ? projecttest::HeldAs<T>(hierarchy->CreateObject(T::GetStaticTypeInfo(), name, scene->GetObjectSelf()))
               : nullptr;
}

template <class A>
void MActTarget(A& action, const std::shared_ptr<zk::CHierarchyObject>& target) {
    action.m_Targets.emplace_back();
    action.m_Targets.back() = target;
}

// The letters of the reachable map locations, in order.
std::string MActReachable(const TravelMapGame& game) {
    std::string letters;
    for (const char* letter : travelmap::kLetters)
        if (auto location = game.Location(letter); location && location->m_Reachable) letters += letter;
    return letters;
}

TEST(MActTravelMap, TheShowMapButtonShowsTheMapThroughItsColourController) {
    TravelMapGame game(travelmap::TravelMapOptions::Fading(0.5f));
    ASSERT_TRUE(game.Go("A"));
    auto map = game.Map();
    auto panel = game.MapPanel();
    ASSERT_TRUE(map && panel);
    ASSERT_FALSE(map->IsMapVisible());

    game.ClickShowMapButton();
    EXPECT_TRUE(map->IsMapVisible());
    EXPECT_GT(map->GetProgress(), 0.0f);
    EXPECT_LT(map->GetProgress(), 1.0f);
    game.Frames(12);
    EXPECT_FLOAT_EQ(map->GetProgress(), 1.0f);
    // A second click finds the map shown: the show action changes nothing.
    game.ClickShowMapButton();
    EXPECT_TRUE(map->IsMapVisible());
    EXPECT_FLOAT_EQ(map->GetProgress(), 1.0f);
}

TEST(MActTravelMap, ALockedRoadCutsTheWayAtTheNextRefreshAndUnlockingOpensItAgain) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    ASSERT_EQ(MActReachable(game), "ABE");
    auto lock = MActMakeInHud<zk::CLockMapElementsAction>(game, "LockRoad");
    auto unlock = MActMakeInHud<zk::CLockMapElementsAction>(game, "UnlockRoad");
    auto refresh = MActMakeInHud<zk::CRefreshMapAction>(game, "Refresh");
    ASSERT_TRUE(lock && unlock && refresh);
    MActTarget(*lock, game.Connector("RoadAB"));
    MActTarget(*unlock, game.Connector("RoadAB"));
    unlock->m_Lock = false;
    refresh->m_Map = game.Map();

    EXPECT_TRUE(lock->FireAction());
    EXPECT_TRUE(game.Connector("RoadAB")->IsLocked());
    EXPECT_EQ(MActReachable(game), "ABE");
    EXPECT_TRUE(refresh->FireAction());
    EXPECT_EQ(MActReachable(game), "AE");
    EXPECT_TRUE(unlock->FireAction());
    EXPECT_EQ(MActReachable(game), "AE");
    EXPECT_TRUE(refresh->FireAction());
    EXPECT_EQ(MActReachable(game), "ABE");
}

TEST(MActTravelMap, ALockedLocationIsOutOfReachAndSoIsWhatLiesBeyondIt) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    auto mark = MActMakeInHud<zk::CMarkAsVisitedAction>(game, "MarkE");
    auto lock = MActMakeInHud<zk::CLockMapElementsAction>(game, "LockE");
    auto refresh = MActMakeInHud<zk::CRefreshMapAction>(game, "Refresh");
    ASSERT_TRUE(mark && lock && refresh);
    MActTarget(*mark, game.Location("E"));
    MActTarget(*lock, game.Location("E"));
    refresh->m_Map = game.Map();

    // E marked visited: the refresh reveals its neighbour F, reached through E.
    EXPECT_TRUE(mark->FireAction());
    EXPECT_TRUE(game.Location("E")->m_Visited);
    EXPECT_TRUE(refresh->FireAction());
    EXPECT_EQ(MActReachable(game), "ABEF");
    EXPECT_TRUE(lock->FireAction());
    EXPECT_TRUE(refresh->FireAction());
    EXPECT_EQ(MActReachable(game), "AB");
}

TEST(MActTravelMap, ForcingTheCurrentLocationMovesWhereTheMapMeasuresFrom) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    ASSERT_EQ(game.Map()->GetLastVisited(), game.Location("A"));
    auto force = MActMakeInHud<zk::CForceCurrentMapLocationAction>(game, "ToE");
    ASSERT_TRUE(force);
    force->m_Location = game.Location("E");

    EXPECT_TRUE(force->FireAction());
    EXPECT_EQ(game.Map()->GetLastVisited(), game.Location("E"));
    EXPECT_TRUE(game.Location("E")->IsCurrent());
    EXPECT_FALSE(game.Location("A")->IsCurrent());
    // From E its neighbour F is revealed and reached.
    EXPECT_EQ(MActReachable(game), "ABEF");
}

}  // namespace
}  // namespace macttest

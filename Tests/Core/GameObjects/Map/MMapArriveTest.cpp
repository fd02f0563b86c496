// Arriving in a location of the travel map's game: entering a location's
// hierarchy makes its map location the one current location and the map's
// "Last Visited", through the root's "OnEnterLocation" that the map
// location connected at the map's first entry.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace travelmap {
namespace {

std::string MMapCurrentLetters(const zk::CGameMap& map) {
    std::string letters;
    for (const auto& location : map.GetLocations())
        if (location->IsCurrent()) letters += location->GetName().substr(3);
    return letters;
}

TEST(MMapArrive, EnteringALocationMakesItsMapLocationTheOneCurrentLocation) {
    TravelMapGame game;
    for (const char* letter : {"A", "B", "C", "B", "A", "E", "F"}) {
        SCOPED_TRACE(letter);
        ASSERT_TRUE(game.Go(letter));
        std::shared_ptr<zk::CGameMap> map = game.Map();
        ASSERT_TRUE(map);
        EXPECT_EQ(MMapCurrentLetters(*map), letter);
        EXPECT_EQ(map->GetLastVisited(), game.Location(letter));
        EXPECT_TRUE(game.Location(letter)->m_Visited);
    }
}

TEST(MMapArrive, TheFirstEntryConnectsEveryLocationToItsHierarchysRoot) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    for (const char* letter : kLetters) {
        SCOPED_TRACE(letter);
        std::shared_ptr<zk::CGameMapLocation> location = game.Location(letter);
        ASSERT_TRUE(location);
        EXPECT_FALSE(location->IsFirstEnterLocation());
        std::shared_ptr<zk::CHierarchy> hierarchy = game.LocationMap(letter);
        ASSERT_TRUE(hierarchy);
        std::shared_ptr<zk::CHierarchyRoot> root = location->GetLocationRoot();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->GetOwnerHierarchy(), hierarchy);
    }
    // The root's trigger, not a new connection, brings the later arrivals:
    // firing it makes the location current without entering.
    game.Location("D")->GetLocationRoot()->FireTrigger("OnEnterLocation");
    EXPECT_EQ(game.Map()->GetLastVisited(), game.Location("D"));
    EXPECT_EQ(MMapCurrentLetters(*game.Map()), "D");
}

TEST(MMapArrive, MakingALocationCurrentRevealsItsNeighboursAndRecomputesReachability) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    EXPECT_FALSE(game.Location("C")->m_Revealed);
    map->SetCurrentLocation(game.Location("B"));
    EXPECT_EQ(MMapCurrentLetters(*map), "B");
    EXPECT_EQ(map->GetLastVisited(), game.Location("B"));
    EXPECT_TRUE(game.Location("C")->m_Revealed) << "B's scene leads to C";
    EXPECT_TRUE(game.Location("C")->m_Reachable);
    EXPECT_FALSE(game.Location("D")->m_Revealed);
    map->SetCurrentLocation(nullptr);
    EXPECT_EQ(MMapCurrentLetters(*map), "");
    EXPECT_FALSE(map->GetLastVisited());
}

}  // namespace
}  // namespace travelmap

// Reachability on the travel map's game, as the player meets it: the
// locations entered through the project become visited and current, and the
// map works out from the current one which locations can be reached, by its
// travel method, along passable connectors whose start side has an active
// switcher to the far end. Sub-maps show only while they hold the current
// location.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/Objects/HierarchySwitcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace travelmap {
namespace {

// The letters of the reachable locations, in list order.
std::string MMapReachable(const zk::CGameMap& map) {
    std::string letters;
    for (const auto& location : map.GetLocations())
        if (location->m_Reachable) letters += location->GetName().substr(3);
    return letters;
}

// Locks every connector but the named ones.
void MMapLockAllBut(TravelMapGame& game, const std::vector<std::string>& open) {
    for (const auto& connector : game.Map()->GetConnectors())
        connector->SetLocked(std::find(open.begin(), open.end(), connector->GetName()) == open.end());
}

TEST(MMapReach, TheMapReachesAlongPassableConnectorsByItsTravelMethod) {
    const struct {
        const char* name;
        int32_t travelMethod;
        std::vector<std::string> visits;  // entered in order; the last is current
        std::function<void(TravelMapGame&)> change;
        const char* reachable;
    } rows[] = {
        {"the start: its neighbours", 1, {"A"}, nullptr, "ABE"},
        {"travel method 0 computes as 1", 0, {"A"}, nullptr, "ABE"},
        {"the one-way connector leads on from its start", 1, {"A", "B", "C"}, nullptr, "ABCDE"},
        {"nothing leads back over the one-way connector", 1, {"A", "B", "C", "D"}, nullptr, "D"},
        {"the one-way connector needs the start's switcher",
         1,
         {"A", "B", "C"},
         [](TravelMapGame& game) { game.SceneSwitcher("C", "D")->SetVisible(false); },
         "ABCE"},
        {"a two-way connector needs the switcher of the side it leaves",
         1,
         {"A", "B"},
         [](TravelMapGame& game) { game.SceneSwitcher("B", "A")->SetVisible(false); },
         "BC"},
        {"a locked connector is passable neither way",
         1,
         {"A", "B"},
         [](TravelMapGame& game) { game.Connector("RoadAB")->SetLocked(true); },
         "BC"},
        {"a locked location is not reached",
         1,
         {"A", "B"},
         [](TravelMapGame& game) { game.Location("A")->m_Locked = true; },
         "BC"},
        {"a connector from a location to itself leads nowhere",
         1,
         {"A"},
         [](TravelMapGame& game) { MMapLockAllBut(game, {"SelfLoop"}); },
         "A"},
        {"a connector missing an end leads nowhere",
         1,
         {"A", "B"},
         [](TravelMapGame& game) { MMapLockAllBut(game, {"Dangling"}); },
         "B"},
        {"free travel keeps what is reachable",
         2,
         {"A"},
         [](TravelMapGame& game) { game.Location("C")->m_Reachable = true; },
         "ABCE"},
        {"free travel clears only locked locations",
         2,
         {"A"},
         [](TravelMapGame& game) {
             game.Location("C")->m_Reachable = true;
             game.Location("B")->m_Locked = true;
         },
         "ACE"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TravelMapOptions options;
        options.travelMethod = row.travelMethod;
        TravelMapGame game(options);
        for (const std::string& letter : row.visits) ASSERT_TRUE(game.Go(letter));
        std::shared_ptr<zk::CGameMap> map = game.Map();
        ASSERT_TRUE(map);
        ASSERT_EQ(map->GetLastVisited(), game.Location(row.visits.back()));
        if (row.change) row.change(game);
        game.ShowMap();
        EXPECT_EQ(MMapReachable(*map), row.reachable);
        EXPECT_TRUE(map->GetLastVisited()->m_Reachable) << "the current location is always reached";
    }
}

TEST(MMapReach, NothingIsComputedWithoutACurrentLocation) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    map->SetCurrentLocation(nullptr);
    EXPECT_FALSE(map->GetLastVisited());
    game.Location("F")->m_Reachable = true;
    map->UpdateReachability();
    EXPECT_EQ(MMapReachable(*map), "ABEF") << "the flags stay as they were";
}

TEST(MMapReach, ASubMapShowsOnlyWhileItHoldsTheCurrentLocation) {
    TravelMapGame game;
    const struct {
        const char* enter;
        bool subMapShown;
    } rows[] = {{"A", false}, {"E", true}, {"F", true}, {"E", true}, {"A", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.enter);
        ASSERT_TRUE(game.Go(row.enter));
        game.ShowMap();
        ASSERT_TRUE(game.SubMap());
        EXPECT_EQ(game.SubMap()->IsVisible(), row.subMapShown);
        EXPECT_EQ(game.SubMap()->HasCurrentLocation(), row.subMapShown);
    }
}

}  // namespace
}  // namespace travelmap

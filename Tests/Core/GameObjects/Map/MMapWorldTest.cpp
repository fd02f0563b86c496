// The travel map's game as the other map tests play it: the map comes with
// the HUD into every entered location, its lists hold the objects of the
// file, and its buttons and switchers are where the file put them.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Map/Location.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travelmap {
namespace {

template <class T>
std::vector<std::string> MMapNames(const std::vector<std::shared_ptr<T>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(object ? object->GetName() : "(none)");
    return names;
}

TEST(MMapWorld, TheMapComesWithTheHudIntoEveryLocation) {
    TravelMapGame game;
    ASSERT_TRUE(game.project);
    for (const char* letter : {"A", "B", "E"}) {
        SCOPED_TRACE(letter);
        ASSERT_TRUE(game.Go(letter));
        std::shared_ptr<zk::CGameMap> map = game.Map();
        ASSERT_TRUE(map);
        EXPECT_EQ(map->GetOwnerHierarchy(), game.Current());
        EXPECT_EQ(zk::CGameMap::FindInHierarchy(game.Current()), map);
        EXPECT_TRUE(game.SceneLocation(letter));
    }
}

TEST(MMapWorld, TheMapsListsHoldTheObjectsOfItsFileDepthFirst) {
    TravelMapGame game;
    ASSERT_TRUE(game.Go("A"));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    EXPECT_EQ(MMapNames(map->GetLocations()),
              (std::vector<std::string>{"MapA", "MapB", "MapC", "MapD", "MapE", "MapF"}));
    EXPECT_EQ(MMapNames(map->GetMacroLocations()), (std::vector<std::string>{"MacroTown", "MacroHarbour"}));
    EXPECT_EQ(MMapNames(map->GetSubMaps()), (std::vector<std::string>{"SubMap"}));
    EXPECT_EQ(MMapNames(map->GetConnectors()),
              (std::vector<std::string>{"RoadAB", "RoadBC", "OneWayCD", "RoadAE", "RoadEF", "SelfLoop", "Dangling"}));
    EXPECT_EQ(map->m_MainSwitcherReference.lock(), game.MainSwitcher());
    EXPECT_EQ(map->m_TravelSwitcherReference.lock(), game.TravelSwitcher());
    EXPECT_EQ(map->m_TravelButtonReference.lock(), game.TravelButton());
    EXPECT_EQ(map->m_ShowMapButton.lock(), game.ShowMapButton());
    std::shared_ptr<zk::CGameMapLocation> b = game.Location("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetLocationReference(), game.Node("B"));
    EXPECT_EQ(b->GetMacroLocation(), game.Macro("MacroTown"));
    std::shared_ptr<zk::CHierarchySwitcher> way = game.SceneSwitcher("C", "D");
    ASSERT_TRUE(way);
    EXPECT_EQ(way->GetTarget(), game.Node("D"));
    EXPECT_FALSE(game.SceneSwitcher("D", "E")) << "D leads only to C";
}

}  // namespace
}  // namespace travelmap

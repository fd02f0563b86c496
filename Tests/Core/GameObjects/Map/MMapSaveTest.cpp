// The travel map through the project's real save: the game saved mid-way
// and loaded by a later start into fresh objects keeps "Map Visible", "Last
// Visited", the locations' state flags and "First Load", and the
// connectors' "First Load"; the first-load defaults are not redone.

#include "Tests/Core/GameObjects/Map/TravelMapWorld.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace travelmap {
namespace {

struct SMMapSavedLocation {
    bool visited, reachable, revealed, locked, firstLoad, visible, current;
    zk::vec2 savedScale;
};

std::map<std::string, SMMapSavedLocation> MMapLocationStates(TravelMapGame& game) {
    std::map<std::string, SMMapSavedLocation> states;
    for (const char* letter : kLetters) {
        std::shared_ptr<zk::CGameMapLocation> location = game.Location(letter);
        if (!location) continue;
        states[letter] = {location->m_Visited,   location->m_Reachable, location->m_Revealed,  location->m_Locked,
                          location->m_FirstLoad, location->IsVisible(), location->IsCurrent(), location->m_SavedScale};
    }
    return states;
}

void ExpectSameLocations(const std::map<std::string, SMMapSavedLocation>& before,
                         const std::map<std::string, SMMapSavedLocation>& after) {
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [letter, state] : before) {
        SCOPED_TRACE(letter);
        const SMMapSavedLocation& loaded = after.at(letter);
        EXPECT_EQ(loaded.visited, state.visited);
        EXPECT_EQ(loaded.reachable, state.reachable);
        EXPECT_EQ(loaded.revealed, state.revealed);
        EXPECT_EQ(loaded.locked, state.locked);
        EXPECT_FALSE(loaded.firstLoad) << "the defaults were applied once";
        EXPECT_EQ(loaded.visible, state.visible);
        EXPECT_EQ(loaded.current, state.current);
        EXPECT_EQ(loaded.savedScale, state.savedScale);
    }
}

TEST(MMapSave, TheMapAndItsElementsComeBackFromTheSaveAsTheyWere) {
    TravelMapOptions options;
    // Entering would hide the map: a map left open stays open.
    options.hideOnEnter = false;
    options.hideOnLoad = false;
    TravelMapGame game(options);
    for (const char* letter : {"A", "B", "C"}) ASSERT_TRUE(game.Go(letter));
    std::shared_ptr<zk::CGameMap> map = game.Map();
    ASSERT_TRUE(map);
    game.Location("D")->m_Locked = true;
    map->EnableMapElement(true, game.Connector("RoadBC"), false);
    map->ShowMap(true);
    game.Frames(1);
    const std::map<std::string, SMMapSavedLocation> before = MMapLocationStates(game);
    EXPECT_TRUE(before.at("B").visited && before.at("C").current && before.at("D").revealed);
    EXPECT_FALSE(before.at("F").revealed);
    ASSERT_TRUE(game.Connector("RoadBC")->IsVisible());
    ASSERT_FALSE(game.Connector("RoadEF")->IsVisible());
    ASSERT_TRUE(game.project->SaveCurrentGame(false));

    ASSERT_TRUE(game.Restart());
    EXPECT_FALSE(game.Map()) << "the old objects are gone with the closed project";
    ASSERT_TRUE(game.Go("C"));
    map = game.Map();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->IsMapVisible());
    EXPECT_EQ(map->GetLastVisited(), game.Location("C"));
    // Reachability is worked out again when the location is entered, not
    // taken from the save: a map saved open shows what it showed, before any
    // refresh.
    ExpectSameLocations(before, MMapLocationStates(game));
    map->RefreshMap();
    ExpectSameLocations(before, MMapLocationStates(game));
    for (const auto& connector : map->GetConnectors()) EXPECT_FALSE(connector->m_FirstLoad) << connector->GetName();
    EXPECT_TRUE(game.Connector("RoadBC")->IsVisible()) << "kept as saved, not hidden by a first load";
    EXPECT_FALSE(game.Connector("RoadEF")->IsVisible());
    EXPECT_EQ(map->GetLocations().size(), 6u) << "the lists are rebuilt";
}

}  // namespace
}  // namespace travelmap

// The map's locations and connectors in their first form, on real map files
// through the real project: a connector's ends resolve only to map
// locations, its passability follows its ends and its lock.

#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/Property.h"

#include <functional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

// Level1's map holds the locations Here (Level1 itself), There (Level2) and
// Far (Level3), the connectors Road (Here to There), OneWay (There to Far),
// Loose (Here to the scene, no location) and the button ShowMap; a log
// action under "Map Hint Action" writes "map hint".
void LayOutMapElements(MapGameLayout& layout) {
    auto level1 = layout.Location("Level1", "level1.morlmap");
    layout.content->m_StartupHierarchy = level1;
    auto level2 = layout.Location("Level2", "level2.morlmap");
    auto level3 = layout.Location("Level3", "level3.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    auto gameMap = map.Add<zk::CGameMap>("Map", scene);
    gameMap->m_ShowMapButton = map.Add<zk::CWidget>("ShowMap", scene);
    auto here = map.Add<zk::CGameMapLocation>("Here", gameMap);
    auto there = map.Add<zk::CGameMapLocation>("There", gameMap);
    auto far = map.Add<zk::CGameMapLocation>("Far", gameMap);
    here->m_LocationReference = level1;
    there->m_LocationReference = level2;
    far->m_LocationReference = level3;
    for (auto& location : {here, there, far}) location->m_Revealed = true;
    auto road = map.Add<zk::CGameMapConnector>("Road", gameMap);
    road->m_StartLocation = here;
    road->m_EndLocation = there;
    auto oneWay = map.Add<zk::CGameMapConnector>("OneWay", gameMap);
    oneWay->m_StartLocation = there;
    oneWay->m_EndLocation = far;
    oneWay->m_OneWayConnection = true;
    auto loose = map.Add<zk::CGameMapConnector>("Loose", gameMap);
    loose->m_StartLocation = here;
    auto log = map.Add<zk::CLogDebugInfoAction>("Map Hint Action_log", gameMap);
    ASSERT_TRUE(log);
    ASSERT_TRUE(log->FindProperty("Log text", "")->SetString("map hint"));
    map.Save(layout.folder, "level1.morlmap");
    for (const char* name : {"level2.morlmap", "level3.morlmap"}) {
        FileBuilder other;
        other.Add<zk::CNonWideScene2D>("Scene");
        other.Save(layout.folder, name);
    }
}

TEST(GameMapConnector, ItsEndsResolveToMapLocationsAndItsPassabilityFollowsThem) {
    MapGame game(LayOutMapElements);
    ASSERT_TRUE(game.Enter("Level1"));
    auto road = game.In<zk::CGameMapConnector>("Road");
    auto oneWay = game.In<zk::CGameMapConnector>("OneWay");
    auto loose = game.In<zk::CGameMapConnector>("Loose");
    auto here = game.In<zk::CGameMapLocation>("Here");
    auto there = game.In<zk::CGameMapLocation>("There");
    auto far = game.In<zk::CGameMapLocation>("Far");
    ASSERT_TRUE(road && oneWay && loose && here && there && far);
    EXPECT_EQ(road->GetStartLocation(), here);
    EXPECT_EQ(road->GetEndLocation(), there);
    EXPECT_EQ(loose->GetStartLocation(), here);
    EXPECT_FALSE(loose->GetEndLocation()) << "never set";
    const struct {
        const char* name;
        std::function<void()> change;
        bool roadForward, roadBackward, oneWayForward, oneWayBackward;
    } rows[] = {
        {"all open", [] {}, true, true, true, false},
        {"the road locked", [&] { road->SetLocked(true); }, false, false, true, false},
        {"There locked", [&] { road->SetLocked(false), there->m_Locked = true; }, false, false, false, false},
        {"Far not revealed", [&] { there->m_Locked = false, far->m_Revealed = false; }, true, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.change();
        EXPECT_EQ(road->CanTravelForward(), row.roadForward);
        EXPECT_EQ(road->CanTravelBackward(), row.roadBackward);
        EXPECT_EQ(oneWay->CanTravelForward(), row.oneWayForward);
        EXPECT_EQ(oneWay->CanTravelBackward(), row.oneWayBackward);
        EXPECT_FALSE(loose->CanTravelForward()) << "an end is missing";
    }
    // An end that is deleted, or not a map location, resolves to nothing.
    game.Current()->DestroyObject(there->GetObjectSelf());
    there.reset();
    EXPECT_FALSE(road->GetEndLocation());
    road->m_EndLocation = std::static_pointer_cast<zk::CRttiClass>(game.In<zk::CWidget>("ShowMap"));
    EXPECT_FALSE(road->GetEndLocation());
}

}  // namespace
}  // namespace projecttest

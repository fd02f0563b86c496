// The hierarchy switch controller as the progress controller of a travel
// map in a real project: a map driven by it shows and hides at once, and
// the ends of the transition switch through its "Map Switcher" (shown) and
// "Back Switcher" (hidden), the switch performed by the project in its next
// frame; a progress between the ends, or not a number, switches nothing.

#include "Core/Source/GameObjects/Actions/Map/MapActions.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/HierarchySwitchController.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace macttest {
namespace {

using projecttest::MapGame;
using projecttest::MapGameLayout;

// Study holds the map "Map" driven by the controller "Switch": its map
// switcher "ToMapRoom" leads to MapRoom, its back switcher "ToHall" to
// Hall. The button "MapButton" (100, 100, 100 x 80) toggles the map.
MapGame::Layout MActStudy(bool mapShown) {
    return [mapShown](MapGameLayout& layout) {
        auto study = layout.Location("Study", "study.morlmap");
        auto mapRoom = layout.Location("MapRoom", "maproom.morlmap");
        auto hall = layout.Location("Hall", "hall.morlmap");
        for (const char* name : {"MapRoom", "Hall"}) {
            projecttest::FileBuilder other;
            projecttest::AddShownScene(other, std::string(name) + "Scene");
            other.Save(layout.folder, name == std::string("Hall") ? "hall.morlmap" : "maproom.morlmap");
        }
        projecttest::FileBuilder map;
        auto scene = projecttest::AddShownScene(map, "StudyScene");
        auto toMapRoom = map.Add<zk::CLocationSwitcher>("ToMapRoom", scene);
        toMapRoom->m_Target = mapRoom;
        auto toHall = map.Add<zk::CLocationSwitcher>("ToHall", scene);
        toHall->m_Target = hall;
        auto controller = map.Add<zk::CHierarchySwitchController>("Switch", scene);
        controller->m_MapSwitcher = toMapRoom;
        controller->m_BackSwitcher = toHall;
        auto travel = map.Add<zk::CGameMap>("Map", scene);
        travel->m_ProgressControler = controller;
        travel->m_HideOnEnter = false;
        travel->m_HideOnLoad = false;
        travel->m_MapVisible = mapShown;
        auto button = projecttest::AddPlaced<zk::CWidget>(map, "MapButton", scene, {100.0f, 100.0f}, {100.0f, 80.0f});
        map.Add<zk::CControlMapAction>("OnClick_Toggle", button);
        map.Save(layout.folder, "study.morlmap");
        (void)study;
    };
}

TEST(MActSwitchController, ShowingTheMapSwitchesToTheMapSwitchersTargetAtOnce) {
    MapGame game(MActStudy(false));
    ASSERT_TRUE(game.Enter("Study"));
    auto map = game.In<zk::CGameMap>("Map");
    ASSERT_TRUE(map);
    ASSERT_FALSE(map->IsMapVisible());
    EXPECT_FLOAT_EQ(game.In<zk::CHierarchySwitchController>("Switch")->GetDuration(), 0.0f);
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CControlMapAction>("OnClick_Toggle"), {"OnFired"}));

    game.Click({150.0f, 140.0f});
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnClick_Toggle.OnFired"});
    EXPECT_TRUE(map->IsMapVisible());
    // Shown within the click, with no transition left to run.
    EXPECT_FLOAT_EQ(map->GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(map->GetTransitionSpeed(), 0.0f);
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "MapRoom");
}

TEST(MActSwitchController, HidingTheMapSwitchesToTheBackSwitchersTarget) {
    MapGame game(MActStudy(true));
    ASSERT_TRUE(game.Enter("Study"));
    auto map = game.In<zk::CGameMap>("Map");
    ASSERT_TRUE(map && map->IsMapVisible());
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(game.In<zk::CControlMapAction>("OnClick_Toggle"), {"OnFired"}));

    game.Click({150.0f, 140.0f});
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnClick_Toggle.OnFired"});
    EXPECT_FALSE(map->IsMapVisible());
    EXPECT_FLOAT_EQ(map->GetProgress(), 0.0f);
    game.Frames(3);
    EXPECT_EQ(game.CurrentNodeName(), "Hall");
}

TEST(MActSwitchController, OnlyTheEndsOfTheProgressSwitch) {
    struct SMActProgressRow {
        float progress;
        bool mapSwitch;
        bool backSwitch;
    };
    const SMActProgressRow rows[] = {
        {-0.5f, false, true},  {0.0f, false, true},
        {0.01f, false, false}, {0.5f, false, false},
        {0.99f, false, false}, {1.0f, true, false},
        {2.0f, true, false},   {std::numeric_limits<float>::quiet_NaN(), false, false},
    };
    MapGame game(MActStudy(false));
    ASSERT_TRUE(game.Enter("Study"));
    auto controller = game.In<zk::CHierarchySwitchController>("Switch");
    auto toMapRoom = game.In<zk::CLocationSwitcher>("ToMapRoom");
    auto toHall = game.In<zk::CLocationSwitcher>("ToHall");
    ASSERT_TRUE(controller && toMapRoom && toHall);
    for (const SMActProgressRow& row : rows) {
        SCOPED_TRACE(row.progress);
        controller->SetProgress(row.progress, nullptr);
        EXPECT_EQ(toMapRoom->GetActiveFlag(), row.mapSwitch);
        EXPECT_EQ(toHall->GetActiveFlag(), row.backSwitch);
        toMapRoom->SetActiveFlag(false);
        toHall->SetActiveFlag(false);
    }
    game.Frames(2);
    EXPECT_EQ(game.CurrentNodeName(), "Study");
}

}  // namespace
}  // namespace macttest

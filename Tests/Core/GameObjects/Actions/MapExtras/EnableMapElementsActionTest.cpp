// The map-element action on a travel map written by the engine's writer and
// loaded back: connectors shown (only with "Auto Show Connections") or
// hidden, locations revealed, hidden and marked visited, every location
// below another object; "OnFired" follows every firing, also without a map
// or an element.

#include "Core/Source/GameObjects/Actions/Map/EnableMapElementsAction.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mapextrastest {
namespace {

using actiontest::ActionWorld;
using actiontest::LogLines;

// A location's flags after the firing: Revealed, Reachable, Visited and its
// own visibility, as "RrVv" letters ("-" for off).
std::string MapLocationFlags(const std::shared_ptr<zk::CGameMapLocation>& location) {
    std::string text;
    text += location->m_Revealed ? 'R' : '-';
    text += location->m_Reachable ? 'r' : '-';
    text += location->m_Visited ? 'V' : '-';
    text += location->IsVisibleLocal() ? 'v' : '-';
    return text;
}

struct SMapElementsRow {
    const char* name;
    const char* element;  // "Road", "North", "Region", "Scene" (not a map element), "" (unset)
    const char* map;      // "Map", "Scene" (not a map) or "" (unset)
    bool enable, markVisited, autoShow;
    // The road's visibility and the flags of North, East and West after it.
    bool road;
    std::map<std::string, std::string> flags;
    size_t revealedLines, hiddenLines;
};

TEST(EnableMapElementsAction, ShowsHidesAndMarksTheMapsElementsAndAlwaysFires) {
    const std::string kStart = "Rr-v";  // North, East and West as written: revealed and reachable
    const std::vector<SMapElementsRow> rows = {
        {"a connector shown", "Road", "Map", true, false, true, true, {}, 0, 0},
        {"a connector kept hidden without auto show", "Road", "Map", true, false, false, false, {}, 0, 0},
        {"a connector hidden", "Road", "Map", false, false, true, false, {}, 0, 0},
        {"a location revealed", "North", "Map", true, false, true, false, {{"North", "Rr-v"}}, 1, 0},
        {"a location revealed and visited", "North", "Map", true, true, true, false, {{"North", "RrVv"}}, 1, 0},
        {"a location hidden", "North", "Map", false, false, true, false, {{"North", "----"}}, 0, 1},
        {"hidden, then marked visited", "North", "Map", false, true, true, false, {{"North", "RrVv"}}, 0, 1},
        {"every location below a group",
         "Region",
         "Map",
         false,
         false,
         true,
         false,
         {{"East", "----"}, {"West", "----"}},
         0,
         2},
        {"a group revealed and visited",
         "Region",
         "Map",
         true,
         true,
         true,
         false,
         {{"East", "RrVv"}, {"West", "RrVv"}},
         2,
         0},
        {"no element", "", "Map", false, true, true, false, {}, 0, 0},
        {"no map", "North", "", false, true, true, false, {}, 0, 0},
        {"a map reference that is no map", "North", "Scene", false, true, true, false, {}, 0, 0},
    };
    for (const SMapElementsRow& row : rows) {
        SCOPED_TRACE(row.name);
        ActionWorld world;
        zk::HierarchyObjectPtr scene = world.Add("CWidget", "Scene");
        zk::HierarchyObjectPtr map = world.Add("CGameMap", "Map", scene);
        ASSERT_TRUE(map);
        ASSERT_TRUE(world.Set(map, "Auto Show Connections", row.autoShow ? "true" : "false"));
        std::map<std::string, zk::HierarchyObjectPtr> objects{{"Map", map}, {"Scene", scene}};
        zk::HierarchyObjectPtr region = world.Add("CWidget", "Region", map);
        objects["Region"] = region;
        for (const auto& [name, parent] : std::vector<std::pair<const char*, zk::HierarchyObjectPtr>>{
                 {"North", map}, {"East", region}, {"West", region}}) {
            zk::HierarchyObjectPtr location = world.Add("CGameMapLocation", name, parent);
            ASSERT_TRUE(location);
            ASSERT_TRUE(world.Set(location, "Revealed", "true"));
            ASSERT_TRUE(world.Set(location, "Reachable", "true"));
            objects[name] = location;
        }
        zk::HierarchyObjectPtr road = world.Add("CGameMapConnector", "Road", map);
        ASSERT_TRUE(road &&
                    world.Set(road, "Visible", row.element == std::string("Road") && !row.enable ? "true" : "false"));
        objects["Road"] = road;
        zk::HierarchyObjectPtr clicker = world.Add("CWidget", "Clicker");
        zk::HierarchyObjectPtr action = world.Add("CEnableMapElementsAction", "OnClick_enable", clicker);
        ASSERT_TRUE(action);
        if (*row.element) ASSERT_TRUE(world.Link(action, "Map Objects Reference", objects[row.element]));
        if (*row.map) ASSERT_TRUE(world.Link(action, "Map Reference", objects[row.map]));
        ASSERT_TRUE(world.Set(action, "Enable", row.enable ? "true" : "false"));
        ASSERT_TRUE(world.Set(action, "Mark As Visited", row.markVisited ? "true" : "false"));
        ASSERT_TRUE(world.SaveAndLoad());

        projecttest::TriggerLog heard;
        ASSERT_TRUE(heard.Listen(world.FindAs<zk::CEnableMapElementsAction>("OnClick_enable"), {"OnFired"}));
        LogLines lines;
        EXPECT_TRUE(zk::CHierarchyObject::From(world.Find("Clicker"))->FireActions("OnClick"));
        EXPECT_EQ(heard.Heard(), (std::vector<std::string>{"OnClick_enable.OnFired"}));

        EXPECT_EQ(world.FindAs<zk::CGameMapConnector>("Road")->IsVisibleLocal(), row.road);
        for (const char* name : {"North", "East", "West"}) {
            auto location = world.FindAs<zk::CGameMapLocation>(name);
            ASSERT_TRUE(location);
            auto expected = row.flags.find(name);
            EXPECT_EQ(MapLocationFlags(location), expected == row.flags.end() ? kStart : expected->second) << name;
        }
        EXPECT_EQ(lines.Count('w', "Location <unknown> is now reachable"), row.revealedLines);
        EXPECT_EQ(lines.Count('w', "Location <unknown> is now unreachable"), row.hiddenLines);
    }
}

}  // namespace
}  // namespace mapextrastest

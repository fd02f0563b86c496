// The travel map on its own: showing and hiding change the map once, with
// their events; the map of a hierarchy is its first pointer's map, else its
// first map.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

TEST(GameMap, ShowingAndHidingChangeTheMapOnceWithTheirEvents) {
    FileBuilder file;
    auto map = file.Add<zk::CGameMap>("Map", file.Add<zk::CNonWideScene2D>("Scene"));
    TriggerLog heard;
    heard.Listen(map, {"Show Start Action", "Hide Start Action"});
    map->HideMap(true);
    map->ShowMap(false);
    map->ShowMap(true);
    EXPECT_TRUE(map->IsMapVisible());
    map->HideMap(false);
    map->HideMap(true);
    EXPECT_FALSE(map->IsMapVisible());
    EXPECT_EQ(heard.Heard(), (Heard{"Map.Show Start Action", "Map.Hide Start Action"}));
}

TEST(GameMap, TheMapOfAHierarchyIsItsFirstPointersMapElseItsFirstMap) {
    const struct {
        const char* name;
        std::function<void(FileBuilder&)> build;
        const char* found;  // "(none)": empty
    } rows[] = {
        {"nothing", [](FileBuilder&) {}, "(none)"},
        {"maps only",
         [](FileBuilder& f) {
             f.Add<zk::CGameMap>("First");
             f.Add<zk::CGameMap>("Second");
         },
         "First"},
        {"a pointer",
         [](FileBuilder& f) {
             f.Add<zk::CGameMap>("First");
             f.Add<zk::CGameMapPointer>("Pointer")->m_GameMap = f.Add<zk::CGameMap>("Pointed");
         },
         "Pointed"},
        {"a pointer naming no map",
         [](FileBuilder& f) {
             f.Add<zk::CGameMap>("First");
             f.Add<zk::CGameMapPointer>("Pointer");
         },
         "(none)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FileBuilder file;
        file.Add<zk::CNonWideScene2D>("Scene");
        row.build(file);
        std::shared_ptr<zk::CGameMap> found = zk::CGameMap::FindInHierarchy(file.Get());
        EXPECT_EQ(found ? found->GetName() : std::string("(none)"), row.found);
    }
    EXPECT_FALSE(zk::CGameMap::FindInHierarchy(nullptr));
}

}  // namespace
}  // namespace projecttest

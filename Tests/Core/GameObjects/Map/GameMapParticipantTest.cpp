// The travel map in the game flow, on real map files through the real
// project: in a game the back key hides the shown map of the current map
// (found through its map pointer first), and Escape, a hidden map, a
// pointer naming no map and the main menu leave the key to the later cases;
// the fast-forward's map hints take their step on the map they name.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

// Level1: TravelMap; Level2: DecoyMap, then Pointer naming PointedMap;
// Level3: EmptyPointer naming no map, then IgnoredMap; HUD: the HUD; and
// the main menu's scene holds MenuMap.
void LayOutMaps(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    layout.Location("Level3", "level3.morlmap");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);

    FileBuilder map1;
    map1.Add<zk::CGameMap>("TravelMap", map1.Add<zk::CNonWideScene2D>("Level1Scene"));
    map1.Save(layout.folder, "level1.morlmap");
    FileBuilder map2;
    auto scene2 = map2.Add<zk::CNonWideScene2D>("Level2Scene");
    map2.Add<zk::CGameMap>("DecoyMap", scene2);
    auto pointer = map2.Add<zk::CGameMapPointer>("Pointer", scene2);
    pointer->m_GameMap = map2.Add<zk::CGameMap>("PointedMap", scene2);
    map2.Save(layout.folder, "level2.morlmap");
    FileBuilder map3;
    auto scene3 = map3.Add<zk::CNonWideScene2D>("Level3Scene");
    map3.Add<zk::CGameMapPointer>("EmptyPointer", scene3);
    map3.Add<zk::CGameMap>("IgnoredMap", scene3);
    map3.Save(layout.folder, "level3.morlmap");
    FileBuilder hud;
    hud.Add<zk::CHUD>("HUD", hud.Add<zk::CNonWideScene2D>("HUDScene"));
    hud.Save(layout.folder, "hud.morlmap");
    FileBuilder menu;
    menu.Add<zk::CGameMap>("MenuMap", menu.Add<zk::CNonWideScene2D>("MenuScene"));
    menu.Save(layout.folder, "menu.morlmap");
}

TEST(GameMapInTheGame, TheBackKeyHidesTheShownMapOfTheCurrentMapInAGame) {
    const struct {
        const char* node;
        const char* shown;  // empty: none
        int key;
        const char* topDialog;  // after the key: "(none)" when the map took it
    } rows[] = {
        {"Level1", "TravelMap", kBackKey, "(none)"},
        {"Level1", "TravelMap", kEscapeKey, "Menu"},
        {"Level1", "", kBackKey, "Menu"},
        {"Level2", "PointedMap", kBackKey, "(none)"},
        {"Level2", "DecoyMap", kBackKey, "Menu"},  // the pointer's map is the one
        {"Level3", "IgnoredMap", kBackKey, "Menu"},
        {"MainMenu", "MenuMap", kBackKey, "Quit"},  // no game
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.node << " " << row.shown << " " << row.key);
        MapGame game(LayOutMaps);
        ASSERT_TRUE(game.project);
        if (std::string(row.node) != "MainMenu") {
            game.Switch("Level1");
            game.Switch(row.node);
        }
        ASSERT_EQ(game.CurrentNodeName(), row.node);
        std::shared_ptr<zk::CGameMap> map = *row.shown ? game.In<zk::CGameMap>(row.shown) : nullptr;
        TriggerLog heard;
        if (map) {
            map->ShowMap(true);
            heard.Listen(map, {"Hide Start Action"});
        }
        game.Key(row.key);
        const bool hidden = std::string(row.topDialog) == "(none)";
        if (map) EXPECT_EQ(map->IsMapVisible(), !hidden);
        EXPECT_EQ(heard.Heard(), hidden ? Heard{std::string(row.shown) + ".Hide Start Action"} : Heard{});
        EXPECT_EQ(game.TopDialogName(), row.topDialog);
    }
}

// Answers the project's searches for the next step with the scripted
// steps, before the hint system is asked.
class ScriptedMapSteps : public zk::CProjectParticipant {
public:
    ScriptedMapSteps() : CProjectParticipant("Scripted map steps", zk::ParticipantRank::AfterKeyCases + 100) {}
    bool FindFastForwardSteps(zk::CProject&, bool, std::vector<std::shared_ptr<zk::SHintData>>& actions) override {
        if (script.empty()) return false;
        actions.push_back(script.front());
        script.pop_front();
        return true;
    }
    std::deque<std::shared_ptr<zk::SHintData>> script;
};

TEST(GameMapInTheGame, AMapHintStepsOnTheMapItNamesAndOneNamingNoMapDoesNothing) {
    auto steps = std::make_shared<ScriptedMapSteps>();
    zk::CProjectParticipantRegistration registration(steps);
    MapGame game(LayOutMaps);
    ASSERT_TRUE(game.Enter("Level1"));
    auto map = game.In<zk::CGameMap>("TravelMap");
    ASSERT_TRUE(map);
    steps->script = {std::make_shared<zk::SHintData>(zk::SHintData::GameMap)};
    game.project->InvokeNextFastForwardStep();
    game.Frames(3);
    EXPECT_TRUE(steps->script.empty()) << "the step was taken";
    EXPECT_FALSE(map->IsMapVisible());
    EXPECT_EQ(game.CurrentNodeName(), "Level1");

    auto onMap = std::make_shared<zk::SHintData>(zk::SHintData::GameMap);
    onMap->gameMap = map;
    steps->script = {onMap};
    game.project->InvokeNextFastForwardStep();
    game.Frames(3);
    EXPECT_TRUE(map->IsMapVisible()) << "the hidden map opened";
    EXPECT_EQ(game.CurrentNodeName(), "Level1");
}

}  // namespace
}  // namespace projecttest

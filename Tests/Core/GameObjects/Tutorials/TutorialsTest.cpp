// The tutorials: the tutorial activated last is the running one while it
// lives, with the events of activating and deactivating; in the game flow,
// on real map files through the real project, the back key opens the
// in-game menu while a tutorial runs, before the later cases take it.

#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/GameObjects/Tutorials/TutorialObject.h"
#include "Core/Source/Objects/NonWideScene2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace projecttest {
namespace {

using Heard = std::vector<std::string>;

TEST(TutorialObject, TheTutorialActivatedLastRunsWhileItLives) {
    FileBuilder file;
    auto scene = file.Add<zk::CNonWideScene2D>("Scene");
    auto first = file.Add<zk::CTutorialObject>("First", scene);
    auto second = file.Add<zk::CTutorialObject>("Second", scene);
    TriggerLog heard;
    heard.Listen(first, {"OnTutorialActivate", "OnTutorialDeactivate"});
    heard.Listen(second, {"OnTutorialActivate", "OnTutorialDeactivate"});
    ASSERT_FALSE(zk::CTutorialObject::IsAnyTutorialActive());

    first->ActivateTutorial();
    EXPECT_TRUE(zk::CTutorialObject::IsAnyTutorialActive());
    second->ActivateTutorial();
    second->DeactivateTutorial();
    EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive()) << "only the last one runs";
    EXPECT_EQ(heard.Heard(),
              (Heard{"First.OnTutorialActivate", "Second.OnTutorialActivate", "Second.OnTutorialDeactivate"}));

    second->ActivateTutorial();
    file.Get()->DestroyObject(second->GetObjectSelf());
    second.reset();
    EXPECT_FALSE(zk::CTutorialObject::IsAnyTutorialActive()) << "a tutorial gone runs no more";
}

// Level1: Level1Scene with Tutorial and the travel map Map.
void LayOutTutorial(MapGameLayout& layout) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Level1Scene");
    // Hidden and done: it runs only when the test activates it.
    auto tutorial = map.Add<zk::CTutorialObject>("Tutorial", scene);
    tutorial->SetVisible(false);
    tutorial->m_TutorialFinished = true;
    map.Add<zk::CGameMap>("Map", scene);
    map.Save(layout.folder, "level1.morlmap");
}

TEST(TutorialsInTheGame, WhileATutorialRunsTheBackKeyOpensTheInGameMenu) {
    const struct {
        const char* name;
        int key;
        bool running;
        bool menu;
        bool mapShown;
    } rows[] = {
        {"the back key while a tutorial runs", kBackKey, true, true, true},
        {"the back key without a tutorial", kBackKey, false, false, false},  // the map's case takes it
        {"Escape while a tutorial runs", kEscapeKey, true, true, true},      // the in-game menu's own case
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapGame game(LayOutTutorial);
        ASSERT_TRUE(game.Enter("Level1"));
        auto tutorial = game.In<zk::CTutorialObject>("Tutorial");
        auto map = game.In<zk::CGameMap>("Map");
        ASSERT_TRUE(tutorial && map);
        map->ShowMap(true);
        if (row.running) tutorial->ActivateTutorial();
        game.Key(row.key);
        EXPECT_EQ(game.project->IsInGameMenuDialogShown(), row.menu);
        EXPECT_EQ(map->IsMapVisible(), row.mapShown);
        tutorial->DeactivateTutorial();
    }
}

}  // namespace
}  // namespace projecttest

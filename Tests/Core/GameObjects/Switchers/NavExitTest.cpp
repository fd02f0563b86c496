// The exit switcher in the main menu of a played project: the project quits
// the application when it takes the switch, which the switch scenario holds
// back: no quit request at the click, exactly one in the host's queue (SDL's
// event queue) once the scenario has ended.

#include "Tests/Core/GameObjects/Switchers/NavWorld.h"

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/Scenario.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace navtest {
namespace {

int QueuedQuits() {
    SDL_PumpEvents();
    SDL_Event events[8];
    return SDL_PeepEvents(events, 8, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT);
}

TEST(NavExit, TheGameQuitsOnceAfterTheSwitchScenarioNotAtTheClick) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvent(SDL_QUIT);
    {
        NavGame game;
        ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
        auto exit = game.Switcher("Exit");
        ASSERT_TRUE(exit && exit->IsExitGame());
        ASSERT_TRUE(exit->GetSwitchScenario());
        game.Click(NavGame::Middle(*exit));
        EXPECT_TRUE(exit->HasBeenUsed());
        EXPECT_TRUE(exit->GetSwitchScenario()->IsPlaying());
        EXPECT_FALSE(exit->GetActiveFlag()) << "the scenario holds the switch";
        EXPECT_EQ(QueuedQuits(), 0) << "nothing quits at the click";
        game.Frames(2);
        EXPECT_EQ(QueuedQuits(), 0) << "nor while the 0.2 s scenario plays";
        game.Frames(4);
        EXPECT_EQ(QueuedQuits(), 1);
        EXPECT_FALSE(exit->GetActiveFlag()) << "the project took the switch";
        EXPECT_FALSE(game.project->IsSwitchingMap());
        EXPECT_EQ(game.CurrentNodeName(), "MainMenu") << "no map is left";
        game.Frames(3);
        EXPECT_EQ(QueuedQuits(), 1) << "one request, not one a frame";
    }
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace navtest

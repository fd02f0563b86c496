// The quit question of the main menu: Escape asks it; accepting leaves
// exactly one quit request in the host's queue (SDL's event queue) after the
// rest of the accept has run, cancelling leaves none.

#include "Tests/Core/GameObjects/Dialogs/Kinds/KindsGame.h"

#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlgkinds {
namespace {

int KindsQueuedQuits() {
    SDL_PumpEvents();
    SDL_Event events[8];
    return SDL_PeepEvents(events, 8, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT);
}

TEST(DlgKindsQuit, AcceptingAsksTheHostOnceToCloseAndCancellingNever) {
    const struct {
        const char* answer;
        int quits;
        const char* heard;
    } rows[] = {{"QuitOK", 1, "Quit.OnAccept"}, {"QuitCancel", 0, "Quit.OnCancel"}, {"Enter", 1, "Quit.OnAccept"}};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        SDL_FlushEvent(SDL_QUIT);
        {
            KindsGame game;
            ASSERT_EQ(game.CurrentNodeName(), "MainMenu");
            auto quit = game.Get<zk::CQuestionQuitDialog>("Quit");
            ASSERT_TRUE(quit);
            projecttest::TriggerLog heard(KindsJournal());
            heard.Listen(quit, {"OnAccept", "OnCancel"});
            game.PressKey(projecttest::kEscapeKey);
            game.Settle();
            ASSERT_EQ(game.TopDialogName(), "Quit") << "Escape in the main menu asks";
            EXPECT_EQ(KindsQueuedQuits(), 0) << "asking quits nothing";
            if (std::string(row.answer) == "Enter")
                game.PressKey(19);
            else
                game.ClickOn(row.answer);
            game.Settle();
            EXPECT_EQ(*KindsJournal(), std::vector<std::string>{row.heard});
            EXPECT_EQ(game.TopDialogName(), "(none)");
            EXPECT_EQ(KindsQueuedQuits(), row.quits);
            game.Frames(3);
            EXPECT_EQ(KindsQueuedQuits(), row.quits) << "one request, not one a frame";
        }
    }
    SDL_FlushEvent(SDL_QUIT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace dlgkinds

// The bonus-chapter and extras notices: showing one records it in the
// profile file; accepted with an SDL click, the end of its closing schedules
// the bonus chapter's loading screen, which the project then switches to;
// cancelled, nothing is scheduled; without its loading screen it logs.

#include "Tests/Core/GameObjects/Dialogs/LevelAndContent/LevelContentGame.h"

#include "Core/Source/GameObjects/Dialogs/UnlockNoticeDialog.h"
#include "Core/Source/Profile/Profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace levelcontenttest {
namespace {

using projecttest::LogCapture;

struct SNoticeKind {
    const char* dialog;
    bool extras;
};
const SNoticeKind kNotices[] = {{"Bonus", false}, {"Extras", true}};

TEST(UnlockNoticeShowing, ShowingRecordsTheNoticeInTheProfileFileOverTheFixedTime) {
    for (const SNoticeKind& kind : kNotices) {
        SCOPED_TRACE(kind.dialog);
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        auto notice = game.Get<zk::CUnlockNoticeDialog>(kind.dialog);
        ASSERT_TRUE(notice);
        // Asked for a whole second; it shows over 0.125 s all the same.
        notice->ShowDialog(game.Current(), 1.0f);
        EXPECT_TRUE(notice->IsAnimating());
        // Past 0.125 s (the fader ends one update after reaching its alpha),
        // far from a second.
        sdl.Steps(5);
        EXPECT_FALSE(notice->IsAnimating());
        EXPECT_EQ(game.TopDialogName(), kind.dialog);
        std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->IsExtrasNotifyShown(), kind.extras);
        EXPECT_EQ(saved->IsCEContentNotifyShown(), !kind.extras);
    }
}

TEST(UnlockNoticeShowing, AcceptedItSwitchesToTheLoadingScreenOnceItsCloseHasEnded) {
    for (const SNoticeKind& kind : kNotices) {
        SCOPED_TRACE(kind.dialog);
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        game.ShowIn(kind.dialog);
        auto notice = game.Get<zk::CUnlockNoticeDialog>(kind.dialog);
        sdl.Click(std::string(kind.dialog) + "OK");
        // The click's frame starts the close; until it ends the answer is
        // only remembered.
        EXPECT_TRUE(notice->IsClosing());
        EXPECT_TRUE(notice->IsAccepted());
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
        for (int i = 0; i < 20 && game.CurrentNodeName() != "BonusLoading"; ++i) sdl.Step();
        EXPECT_EQ(game.CurrentNodeName(), "BonusLoading") << "the project switched to the loading screen";
        EXPECT_FALSE(notice->IsAccepted()) << "scheduled once, then forgotten";
        std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(kind.extras ? saved->IsExtrasNotifyShown() : saved->IsCEContentNotifyShown(), true);
    }
}

TEST(UnlockNoticeShowing, CancelledItSchedulesNothingAndTheNoticeStaysRecorded) {
    for (const SNoticeKind& kind : kNotices) {
        SCOPED_TRACE(kind.dialog);
        SdlLevelGame sdl;
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        game.ShowIn(kind.dialog);
        sdl.Click(std::string(kind.dialog) + "Cancel");
        sdl.Steps(6);
        EXPECT_EQ(game.TopDialogName(), "(none)");
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
        EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
        std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(kind.extras ? saved->IsExtrasNotifyShown() : saved->IsCEContentNotifyShown(), true);
    }
}

TEST(UnlockNoticeShowing, WithoutItsLoadingScreenTheAcceptanceLogsTheError) {
    for (const SNoticeKind& kind : kNotices) {
        SCOPED_TRACE(kind.dialog);
        SLevelContentSetup setup;
        setup.bonusScreenNamed = false;
        SdlLevelGame sdl(setup);
        ASSERT_TRUE(sdl.Ready());
        LevelContentGame& game = *sdl.game;
        game.ShowIn(kind.dialog);
        LogCapture log;
        sdl.Key(SDLK_RETURN);
        sdl.Steps(6);
        EXPECT_EQ(game.TopDialogName(), "(none)") << "Enter accepts a question";
        EXPECT_EQ(log.Messages('e'),
                  std::vector<std::string>{"BonusChapterUnlockedDialog can't find CutsceneWorkingThread! Aborting..."});
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
        EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
    }
}

}  // namespace
}  // namespace levelcontenttest

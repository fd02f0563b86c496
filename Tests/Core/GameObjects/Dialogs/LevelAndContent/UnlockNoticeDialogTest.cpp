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

// The body run for each notice in a game of its own over the setup.
template <class Body>
void ForEachNotice(const SLevelContentSetup& setup, Body body) {
    for (const SNoticeKind& kind : kNotices) {
        SCOPED_TRACE(kind.dialog);
        SdlLevelGame sdl(setup);
        ASSERT_TRUE(sdl.Ready());
        body(kind, sdl, *sdl.game);
    }
}

// The profile file the game saved records the notice of that kind.
::testing::AssertionResult NoticeRecorded(LevelContentGame& game, const SNoticeKind& kind) {
    std::shared_ptr<zk::CProfile> saved = game.SavedProfile();
    if (!saved) return ::testing::AssertionFailure() << "no saved profile";
    if (!(kind.extras ? saved->IsExtrasNotifyShown() : saved->IsCEContentNotifyShown()))
        return ::testing::AssertionFailure() << "the saved profile does not record the " << kind.dialog << " notice";
    return ::testing::AssertionSuccess();
}

TEST(UnlockNoticeShowing, ShowingRecordsTheNoticeInTheProfileFileOverTheFixedTime) {
    ForEachNotice({}, [](const SNoticeKind& kind, SdlLevelGame& sdl, LevelContentGame& game) {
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
    });
}

TEST(UnlockNoticeShowing, AcceptedItSwitchesToTheLoadingScreenOnceItsCloseHasEnded) {
    ForEachNotice({}, [](const SNoticeKind& kind, SdlLevelGame& sdl, LevelContentGame& game) {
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
        EXPECT_TRUE(NoticeRecorded(game, kind));
    });
}

TEST(UnlockNoticeShowing, CancelledItSchedulesNothingAndTheNoticeStaysRecorded) {
    ForEachNotice({}, [](const SNoticeKind& kind, SdlLevelGame& sdl, LevelContentGame& game) {
        game.ShowIn(kind.dialog);
        sdl.Click(std::string(kind.dialog) + "Cancel");
        sdl.Steps(6);
        EXPECT_EQ(game.TopDialogName(), "(none)");
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
        EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
        EXPECT_TRUE(NoticeRecorded(game, kind));
    });
}

TEST(UnlockNoticeShowing, WithoutItsLoadingScreenTheAcceptanceLogsTheError) {
    SLevelContentSetup setup;
    setup.bonusScreenNamed = false;
    ForEachNotice(setup, [](const SNoticeKind& kind, SdlLevelGame& sdl, LevelContentGame& game) {
        game.ShowIn(kind.dialog);
        LogCapture log;
        sdl.Key(SDLK_RETURN);
        sdl.Steps(6);
        EXPECT_EQ(game.TopDialogName(), "(none)") << "Enter accepts a question";
        EXPECT_EQ(log.Messages('e'),
                  std::vector<std::string>{"BonusChapterUnlockedDialog can't find CutsceneWorkingThread! Aborting..."});
        EXPECT_EQ(game.ScheduledSwitch(), "(none)");
        EXPECT_EQ(game.CurrentNodeName(), "MainMenu");
    });
}

}  // namespace
}  // namespace levelcontenttest

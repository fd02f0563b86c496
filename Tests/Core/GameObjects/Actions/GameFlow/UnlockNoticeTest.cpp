// The extras and bonus-chapter checks: each shows its dialog once, while
// the content is unlocked and the notice not yet seen (the dialog marks it
// seen), answers true when there is nothing to show, and fails with its
// error line without its dialog.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/GameFlow/CheckBonusChapterUnlockedAction.h"
#include "Core/Source/GameObjects/Actions/GameFlow/CheckExtrasUnlockedAction.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Profile/IProfile.h"

#include <gtest/gtest.h>

#include <string>

namespace gfatest {
namespace {

using projecttest::LogCapture;

struct Kind {
    bool extras;
    const char* dialog;
    const char* error;
};
const Kind kKinds[] = {
    {true, "ExtrasDialog", "CCheckExtrasUnlockedAction can't find CExtrasUnlockedDialog!"},
    {false, "BonusDialog", "CCheckBonusChapterUnlockedAction can't find BonusChapterUnlockedDialog!"},
};

FlowGameSetup CheckSetup(const Kind& kind, bool dialogs = true) {
    FlowGameSetup setup;
    setup.dialogs = dialogs;
    setup.addActions = [kind](FlowFiles& files) {
        if (kind.extras)
            AddAction<zk::CCheckExtrasUnlockedAction>(files, "Check");
        else
            AddAction<zk::CCheckBonusChapterUnlockedAction>(files, "Check");
    };
    return setup;
}

void Unlock(zk::IProfile& profile, const Kind& kind) {
    if (kind.extras)
        profile.MarkExtrasUnlocked();
    else
        profile.MarkCEContentUnlocked();
}

bool NoticeShown(zk::IProfile& profile, const Kind& kind) {
    return kind.extras ? profile.IsExtrasNotifyShown() : profile.IsCEContentNotifyShown();
}

TEST(GameFlowUnlockNotice, ShownOnceWhileUnlocked) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.dialog);
        FlowGame game(CheckSetup(kind));
        ASSERT_TRUE(game.project && game.profile);
        // Not unlocked: nothing to show, and no failure.
        EXPECT_TRUE(game.Click());
        EXPECT_EQ(game.TopDialog(), "(none)");

        Unlock(*game.profile, kind);
        EXPECT_TRUE(game.Click());
        EXPECT_EQ(game.TopDialog(), kind.dialog);
        EXPECT_TRUE(NoticeShown(*game.profile, kind));
        game.Menu()->GetTopDialog()->HideDialog(false, 0.0f);
        ASSERT_EQ(game.TopDialog(), "(none)");

        // Seen: not shown again.
        EXPECT_TRUE(game.Click());
        EXPECT_EQ(game.TopDialog(), "(none)");
    }
}

TEST(GameFlowUnlockNotice, FailsWithItsLineWithoutItsDialog) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.dialog);
        FlowGame game(CheckSetup(kind, false));
        ASSERT_TRUE(game.project && game.profile);
        Unlock(*game.profile, kind);
        LogCapture log;
        projecttest::TriggerLog fired;
        ASSERT_TRUE(fired.Listen(game.Get<zk::CHierarchyObject>("OnClick_Check"), {"OnFired"}));
        EXPECT_FALSE(game.Click());
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{kind.error});
        EXPECT_TRUE(fired.Heard().empty());
        EXPECT_FALSE(NoticeShown(*game.profile, kind));
    }
}

}  // namespace
}  // namespace gfatest

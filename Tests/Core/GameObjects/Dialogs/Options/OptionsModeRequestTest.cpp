// The full-screen box's requests with the message each logs, over the
// desktop application as the engine's host (its window only: with no
// project of its own it lists windowed and full screen). The request is
// only queued; the switch, the refusal of a window that does not fit and
// the box following the mode are tested in the real application
// (OptionsDialogHostTests).

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <gtest/gtest.h>

#include <string>

namespace optionstest {
namespace {

TEST(OptionsModeRequest, EachWayTheBoxAsksTheHostAndLogsTheMode) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    zk::IHost* previous = zk::GetHost();
    zk::SetHost(&game.host.App());
    ASSERT_TRUE(game.ShowOptions());
    std::shared_ptr<zk::CCheckbox> box = game.Get<zk::CCheckbox>("FullscreenBox");
    ASSERT_TRUE(box);
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        zk::TestSupport::LogCapture log;
        // The player's own toggle, with its events.
        if (checked)
            box->Check();
        else
            box->Uncheck();
        EXPECT_TRUE(log.Has('m', "Fullscreen mode enabled: " + std::to_string(checked ? 1 : 0)));
        EXPECT_FALSE(log.Contains("Switching fullscreen failed"));
        EXPECT_EQ(box->IsChecked(), checked);
        EXPECT_EQ(game.TopDialogName(), "Options");
        // Only queued: the host has not switched yet.
        EXPECT_EQ(game.host.App().GetWindowMode(), Application::kWindowed);
    }
    zk::SetHost(previous);
}

}  // namespace
}  // namespace optionstest

// The options dialog's full-screen check box on the desktop host: the real
// application over the game's root and project, its window offscreen. The
// host lists windowed only for a base size smaller than the screen in both
// directions; a switch runs in the dispatch pass after the request, and the
// box follows the mode in force a frame later.

#include "Tests/Core/GameObjects/Dialogs/Options/OptionsGame.h"

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Tests/Support/LogCapture.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace optionstest {
namespace {

// The game's engine root and project lent to the game's own application
// while the test runs, the application made the engine's host.
class DesktopHostLent {
public:
    explicit DesktopHostLent(OptionsGame& game) : m_App(game.host.App()), m_Previous(zk::GetHost()) {
        m_App.AttachEngineForTesting(zk::CMorl::Instance(), game.project);
        zk::SetHost(&m_App);
    }
    ~DesktopHostLent() {
        zk::SetHost(m_Previous);
        m_App.AttachEngineForTesting(nullptr, nullptr);
    }
    DesktopHostLent(const DesktopHostLent&) = delete;
    DesktopHostLent& operator=(const DesktopHostLent&) = delete;

private:
    Application& m_App;
    zk::IHost* m_Previous;
};

bool FullscreenChecked(OptionsGame& game) {
    std::shared_ptr<zk::CCheckbox> box = game.Get<zk::CCheckbox>("FullscreenBox");
    return box && box->IsChecked();
}

bool Lists(Application& app, int mode) {
    std::vector<int> modes;
    app.GetSupportedWindowModes(modes);
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// The press and release on the box's middle handled in one frame, without
// the dispatch pass that follows frames on the host.
void ClickWithoutDispatch(OptionsGame& game, const std::string& name) {
    std::shared_ptr<zk::CWidget> widget = game.Get<zk::CWidget>(name);
    ASSERT_TRUE(widget) << name;
    const zk::vec2 at = widget->LocalToGlobal({widget->GetWidth() * 0.5f, widget->GetHeight() * 0.5f}, true);
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    game.host.PushMouseMove(x, y);
    game.host.Pump();
    game.Frames(1);
    game.host.PushMouseButton(true, x, y);
    game.host.PushMouseButton(false, x, y);
    game.host.Pump();
    game.Frames(1);
}

TEST(OptionsWindow, FullScreenSwitchesInTheDispatchPassAndTheBoxFollowsTheNextFrame) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    DesktopHostLent lent(game);
    Application& app = game.host.App();
    ASSERT_EQ(app.GetWindowMode(), Application::kWindowed);
    ASSERT_TRUE(Lists(app, Application::kFullScreen));
    ASSERT_TRUE(game.ShowOptions());
    EXPECT_FALSE(FullscreenChecked(game));
    EXPECT_EQ(game.Options()->GetSavedWindowMode(), Application::kWindowed);
    zk::TestSupport::LogCapture log;
    ClickWithoutDispatch(game, "FullscreenBox");
    EXPECT_TRUE(log.Has('m', "Fullscreen mode enabled: 1"));
    // Only asked for: the host switches in the dispatch pass.
    EXPECT_EQ(app.GetWindowMode(), Application::kWindowed);
    zk::DispatchPendingEvents();
    EXPECT_EQ(app.GetWindowMode(), Application::kFullScreen);
    game.Frames(1);
    EXPECT_TRUE(FullscreenChecked(game));

    // Cancel asks the host for the mode of the snapshot.
    game.SdlKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    game.HostFrames(6);
    EXPECT_FALSE(game.Options()->IsVisible());
    EXPECT_EQ(app.GetWindowMode(), Application::kWindowed);
}

TEST(OptionsWindow, ABaseSizeThatFillsTheScreenKeepsFullScreenAndShowsTheBadScreenNotice) {
    OptionsGame game;
    ASSERT_TRUE(game.project && game.host.Created());
    DesktopHostLent lent(game);
    Application& app = game.host.App();
    int32_t width = 0, height = 0;
    plat::shell::GetPrimaryScreenSize(width, height);
    const float* base = zk::CProject::GetNativeResolution();
    ASSERT_GT(width, 0);
    // The base size does not fit inside the screen: no windowed mode.
    ASSERT_FALSE(base[0] < float(width) && base[1] < float(height));
    EXPECT_FALSE(Lists(app, Application::kWindowed));
    app.SetWindowMode(Application::kFullScreen);
    zk::DispatchPendingEvents();
    ASSERT_EQ(app.GetWindowMode(), Application::kFullScreen);
    ASSERT_TRUE(game.ShowOptions());
    EXPECT_TRUE(FullscreenChecked(game));
    zk::TestSupport::LogCapture log;
    // The player unchecks the box (its own toggle, with its events).
    game.Get<zk::CCheckbox>("FullscreenBox")->Uncheck();
    game.HostFrames(6);
    EXPECT_TRUE(log.Has('m', "Switching fullscreen failed"));
    EXPECT_FALSE(log.Has('m', "Fullscreen mode enabled: 0"));
    EXPECT_TRUE(FullscreenChecked(game));
    EXPECT_EQ(app.GetWindowMode(), Application::kFullScreen);
    EXPECT_EQ(game.TopDialogName(), "BadScreen");
}

}  // namespace
}  // namespace optionstest

// The options dialog's full-screen check box in the real application: the
// options game lies beside this program as beside the game's executable
// (written there after each build), the application starts on it and runs
// its own loop, and a script runs in the dispatch pass after each frame.
// The window's base size (1024 x 768) is not smaller than the offscreen
// screen (1024 x 768), so the host lists full screen but not windowed: a
// click on the box switches the host to full screen; a second click keeps
// full screen, puts the box back and shows the bad-screen notice; a switch
// made outside the dialog is only queued by the host and carried out in
// the next dispatch pass, and the box shows it after the frame that
// follows; Cancel switches back to the window mode of the snapshot.

#include "Core/Source/GameObjects/Dialogs/OptionsDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "GameApp/Source/Application.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace optionshost {
namespace {

constexpr int kPassLimit = 600;
constexpr int kSettlePasses = 10;

// The run's own runtime (the single-instance lock), data and home folders.
class RunFolders {
public:
    RunFolders() : m_Temp("options-host") {
        m_Temp.MakeFolder("run");
        m_Temp.MakeFolder("data");
        setenv("XDG_RUNTIME_DIR", m_Temp.Path("run").c_str(), 1);
        setenv("XDG_DATA_HOME", m_Temp.Path("data").c_str(), 1);
        setenv("HOME", m_Temp.Path("data").c_str(), 1);
    }

private:
    ZarnelTest::TempFolder m_Temp;
};

// The object of the name in the hierarchy, as T; empty when there is none.
template <class T>
std::shared_ptr<T> Named(const std::shared_ptr<zk::CHierarchy>& hierarchy, const std::string& name) {
    if (!hierarchy) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    hierarchy->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object); held && held->GetName() == name)
            return zk::rtti_pointer_cast<T>(held->GetSelf());
    return nullptr;
}

uint32_t WindowIdOf(const Application& app) {
    return SDL_GetWindowID(static_cast<SDL_Window*>(plat::shell::GetNativeHandle(app.GetWindow())));
}

bool Lists(Application& app, int mode) {
    std::vector<int> modes;
    app.GetSupportedWindowModes(modes);
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

struct Seen {
    int stage = 0;
    bool gaveUp = false;
    bool startedWindowed = false;
    bool listsWindowed = true;
    bool listsFullScreen = false;
    bool boxClearAtShow = false;
    int savedWindowMode = -1;
    bool outsideSwitchOnlyPosted = false;
    bool boxBehindTheSwitch = false;
    bool boxFollowsTheWindow = false;
    bool boxFollowsFullScreen = false;
    bool fullScreenAfterTheClick = false;
    bool boxCheckedInFullScreen = false;
    bool refusedKeepsFullScreen = false;
    bool refusedBoxChecked = false;
    bool noticeShown = false;
    bool cancelled = false;
    bool windowedAfterCancel = false;
};

class FullScreenScript : public std::enable_shared_from_this<FullScreenScript> {
public:
    FullScreenScript(Application& app, Seen& seen) : m_App(app), m_Seen(seen) {}

    void Schedule() {
        zk::PostToMainThread([weak = weak_from_this()] {
            if (std::shared_ptr<FullScreenScript> script = weak.lock(); script && script->Step()) script->Schedule();
        });
    }

private:
    enum Stage {
        Start,
        Showing,
        Pointing,
        Clicking,
        Switched,
        Refused,
        ClosingNotice,
        Following,
        Followed,
        Returning,
        Cancelling
    };

    void Enter(Stage stage) {
        m_Stage = stage;
        m_Seen.stage = stage;
        m_Passes = 0;
    }

    bool Step() {
        if (++m_Total > kPassLimit) {
            m_Seen.gaveUp = true;
            Close();
            return false;
        }
        ++m_Passes;
        // The application's clock reads the test's counter: a frame of 16 ms.
        HostTest::g_counter += 16 * HostTest::kMillisecond;
        std::shared_ptr<zk::CProject> project = zk::GetCurrentProject();
        if (!project) return true;
        return Pass(project);
    }

    void Close() const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_CLOSE;
        event.window.windowID = WindowIdOf(m_App);
        SDL_PushEvent(&event);
    }

    void PushMouse(uint32_t type, int x, int y) const {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = WindowIdOf(m_App);
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = WindowIdOf(m_App);
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }

    void Escape() const {
        for (const uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = WindowIdOf(m_App);
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&event);
        }
    }

    static std::shared_ptr<zk::CHierarchy> Map(const std::shared_ptr<zk::CProject>& project) {
        return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    }
    // Shown, a dialog moves from its home in the dialogs map into the
    // current map: looked for in both.
    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<zk::CProject>& project, const std::string& name) {
        std::shared_ptr<T> found = Named<T>(project->GetDialogHierarchy(0), name);
        return found ? found : Named<T>(Map(project), name);
    }
    static std::shared_ptr<zk::COptionsDialog> Options(const std::shared_ptr<zk::CProject>& project) {
        return Find<zk::COptionsDialog>(project, "Options");
    }
    static std::shared_ptr<zk::CCheckbox> Box(const std::shared_ptr<zk::CProject>& project) {
        return Find<zk::CCheckbox>(project, "FullscreenBox");
    }
    static std::string TopName(const std::shared_ptr<zk::CProject>& project) {
        std::shared_ptr<zk::CHierarchy> map = Map(project);
        std::shared_ptr<zk::CDialog> top = map ? map->GetTopDialog() : nullptr;
        return top && !top->IsAnimating() ? top->GetName() : std::string();
    }
    void BoxMiddle(const std::shared_ptr<zk::CProject>& project, int& x, int& y) const {
        std::shared_ptr<zk::CCheckbox> box = Box(project);
        const zk::vec2 at = box->LocalToGlobal({box->GetWidth() * 0.5f, box->GetHeight() * 0.5f}, true);
        x = static_cast<int>(at.x);
        y = static_cast<int>(at.y);
    }

    bool Pass(const std::shared_ptr<zk::CProject>& project) {
        const bool fullScreen = m_App.GetWindowMode() == Application::kFullScreen;
        switch (m_Stage) {
            case Start: {
                std::shared_ptr<zk::CHierarchy> map = Map(project);
                if (m_Passes < kSettlePasses || !map || project->IsSwitchingMap() || !Options(project) || !Box(project))
                    return true;
                m_Seen.startedWindowed = m_App.GetWindowMode() == Application::kWindowed;
                m_Seen.listsWindowed = Lists(m_App, Application::kWindowed);
                m_Seen.listsFullScreen = Lists(m_App, Application::kFullScreen);
                Options(project)->ShowDialog(map, zk::CDialog::kTransitionTime);
                Enter(Showing);
                return true;
            }
            case Showing:
                if (m_Passes < kSettlePasses || TopName(project) != "Options") return true;
                m_Seen.boxClearAtShow = !Box(project)->IsChecked();
                m_Seen.savedWindowMode = Options(project)->GetSavedWindowMode();
                BoxMiddle(project, m_X, m_Y);
                PushMouse(SDL_MOUSEMOTION, m_X, m_Y);
                Enter(Pointing);
                return true;
            case Pointing:
                PushMouse(SDL_MOUSEBUTTONDOWN, m_X, m_Y);
                PushMouse(SDL_MOUSEBUTTONUP, m_X, m_Y);
                Enter(Clicking);
                return true;
            case Clicking:
                // The click asks the host, which switches in a dispatch pass.
                if (!Box(project)->IsChecked() || !fullScreen) return m_Passes < kSettlePasses || Fail();
                m_Seen.fullScreenAfterTheClick = true;
                Enter(Switched);
                return true;
            case Switched:
                // Frames later the box still shows the mode in force.
                if (m_Passes < 3) return true;
                m_Seen.boxCheckedInFullScreen = Box(project)->IsChecked() && fullScreen;
                PushMouse(SDL_MOUSEBUTTONDOWN, m_X, m_Y);
                PushMouse(SDL_MOUSEBUTTONUP, m_X, m_Y);
                Enter(Refused);
                return true;
            case Refused:
                if (TopName(project) != "BadScreen") return m_Passes < kSettlePasses * 3 || Fail();
                m_Seen.noticeShown = true;
                m_Seen.refusedKeepsFullScreen = fullScreen;
                m_Seen.refusedBoxChecked = Box(project)->IsChecked();
                Escape();
                Enter(ClosingNotice);
                return true;
            case ClosingNotice:
                if (TopName(project) != "Options") return m_Passes < kSettlePasses * 3 || Fail();
                // A switch made outside the dialog: the host only queues it.
                m_App.SetWindowMode(Application::kWindowed);
                m_Seen.outsideSwitchOnlyPosted = m_App.GetWindowMode() == Application::kFullScreen;
                Enter(Following);
                return true;
            case Following:
                // Switched in this dispatch pass, before any frame saw it.
                if (fullScreen) return m_Passes < kSettlePasses || Fail();
                m_Seen.boxBehindTheSwitch = Box(project)->IsChecked();
                Enter(Followed);
                return true;
            case Followed:
                // The next frame's update put the box in line.
                m_Seen.boxFollowsTheWindow = !fullScreen && !Box(project)->IsChecked();
                m_App.SetWindowMode(Application::kFullScreen);
                Enter(Returning);
                return true;
            case Returning:
                // A few frames over the switch before the key.
                if (!fullScreen || m_Passes < kSettlePasses) return m_Passes < kSettlePasses * 3 || Fail();
                m_Seen.boxFollowsFullScreen = Box(project)->IsChecked();
                Escape();
                Enter(Cancelling);
                return true;
            case Cancelling: {
                const bool closed = !Options(project)->IsVisible();
                if (!closed || fullScreen) return m_Passes < kSettlePasses * 3 || Fail();
                m_Seen.cancelled = closed;
                m_Seen.windowedAfterCancel = m_App.GetWindowMode() == Application::kWindowed;
                Close();
                return false;
            }
        }
        return true;
    }

    bool Fail() {
        m_Seen.gaveUp = true;
        Close();
        return false;
    }

    Application& m_App;
    Seen& m_Seen;
    Stage m_Stage = Start;
    int m_Passes = 0;
    int m_Total = 0;
    int m_X = 0;
    int m_Y = 0;
};

TEST(OptionsHostWindow, TheBoxSwitchesTheHostFollowsItsModeAndAWindowThatDoesNotFitIsRefused) {
    ASSERT_TRUE(std::filesystem::exists(zk::GetExecutableFolder() + "Game/project.morlproject"))
        << "the options game was not written beside this program";
    RunFolders folders;
    Seen seen;
    // A new player's game starts full screen: this run starts in a window
    // of the screen's size, as a player who turned full screen off.
    setenv("ZARNEL_HOST_WINDOW", "1024x768", 1);
    HostTest::g_counter = HostTest::kSecond;
    Application::SetTimerCounterForTesting(&HostTest::ReadCounter);
    std::shared_ptr<Application> app = Application::Create(0, nullptr);
    Application::SetTimerCounterForTesting(nullptr);
    unsetenv("ZARNEL_HOST_WINDOW");
    ASSERT_TRUE(app) << "the game beside this program did not start";
    auto script = std::make_shared<FullScreenScript>(*app, seen);
    script->Schedule();
    EXPECT_EQ(app->Run(), 0);
    ASSERT_FALSE(seen.gaveUp) << "stopped at stage " << seen.stage;
    EXPECT_TRUE(seen.startedWindowed);
    EXPECT_FALSE(seen.listsWindowed);
    EXPECT_TRUE(seen.listsFullScreen);
    EXPECT_TRUE(seen.boxClearAtShow);
    EXPECT_EQ(seen.savedWindowMode, Application::kWindowed);
    EXPECT_TRUE(seen.fullScreenAfterTheClick);
    EXPECT_TRUE(seen.boxCheckedInFullScreen);
    EXPECT_TRUE(seen.noticeShown);
    EXPECT_TRUE(seen.refusedKeepsFullScreen);
    EXPECT_TRUE(seen.refusedBoxChecked);
    EXPECT_TRUE(seen.outsideSwitchOnlyPosted);
    EXPECT_TRUE(seen.boxBehindTheSwitch);
    EXPECT_TRUE(seen.boxFollowsTheWindow);
    EXPECT_TRUE(seen.boxFollowsFullScreen);
    EXPECT_TRUE(seen.cancelled);
    EXPECT_TRUE(seen.windowedAfterCancel);
}

}  // namespace
}  // namespace optionshost

// The real application on the demo game beside this program, run by its own
// message loop: the player clicks "PLAY" into the courtyard, then the window
// loses the focus (or is sized or moved). What the loop renders while the
// game is away and whether the in-game menu opens are watched from the
// dispatch pass that follows each frame; every event goes through SDL's real
// queue or the shell's message queue. The presented frames are read back
// from the renderer: the in-game menu's picture must be on the screen while
// it is open, and the courtyard again once Escape has closed it.
#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/Support/Host/HostTestSupport.h"
#include "Tests/Support/LogCapture.h"

#include "Core/Source/Config/Config.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/MessageQueue.h"
#include "platform/shell/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace {

using HostTest::g_counter;
using HostTest::kMillisecond;
using HostTest::kPlayX;
using HostTest::kPlayY;
using HostTest::kSecond;

// Passes the script waits at most for a step before it gives up and closes.
constexpr int kStepLimit = 300;
// Passes the window stays in its size or move.
constexpr int kSizeMovePasses = 5;

// Where the demo's in-game menu sits (its dialogs map: a 400 x 300 picture
// at 312, 234): a point of its light frame and one of its dark body, and a
// point of the courtyard well away from it.
constexpr int kMenuFrameX = 315, kMenuFrameY = 384;
constexpr int kMenuBodyX = 332, kMenuBodyY = 284;
constexpr int kOutsideX = 100, kOutsideY = 600;

// Three pixels of a presented frame, as 0xRRGGBB.
struct Spots {
    bool read = false;
    uint32_t frame = 0;
    uint32_t body = 0;
    uint32_t outside = 0;
};

Spots ReadSpots() {
    Spots spots;
    HostTest::PresentedFrame frame;
    if (!HostTest::ReadPresentedFrame(frame) || !frame.Has(kOutsideX, kOutsideY) ||
        !frame.Has(kMenuFrameX, kMenuFrameY))
        return spots;
    spots.read = true;
    spots.frame = frame.At(kMenuFrameX, kMenuFrameY) & 0xFFFFFFu;
    spots.body = frame.At(kMenuBodyX, kMenuBodyY) & 0xFFFFFFu;
    spots.outside = frame.At(kOutsideX, kOutsideY) & 0xFFFFFFu;
    return spots;
}

int Channel(uint32_t colour, int shift) { return int((colour >> shift) & 0xFFu); }

// Each channel within the tolerance of the wanted 0xRRGGBB.
bool Near(uint32_t colour, uint32_t wanted, int tolerance = 12) {
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(colour, shift) - Channel(wanted, shift)) > tolerance) return false;
    return true;
}

// The menu's body: dark blue, a little of what is behind showing through.
bool IsMenuBody(uint32_t colour) {
    return Channel(colour, 16) < 60 && Channel(colour, 8) < 60 && Channel(colour, 0) < 80;
}

constexpr uint32_t kMenuFrameColour = 0xE6DCAAu;  // 230, 220, 170

std::string Hex(uint32_t colour) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", unsigned(colour));
    return text;
}

enum class AwayBy { FocusLost, SizeMove };

struct FocusCase {
    const char* name;
    const char* option;  // null: not in the option file
    AwayBy away;
    bool menuShown;
};

void PrintTo(const FocusCase& focusCase, std::ostream* out) { *out << focusCase.name; }

// What the script saw; checked after the loop has ended.
struct Seen {
    int clientWidthAtClick = 0;
    int clientHeightAtClick = 0;
    bool enteredCourtyard = false;
    bool menuBefore = true;
    uint64_t renderedBefore = 0;
    // Dispatch passes and rendered frames while the game was away (paused
    // and not focused).
    int passesAway = 0;
    uint64_t renderedAway = 0;
    bool forcedFramePendingAfterIt = true;
    bool menuShownAway = false;
    bool menuIsTopDialogAway = false;
    bool contentActiveAway = true;
    bool focusedAgain = false;
    // The step of the second frame back: the stopped timer skipped the time
    // away.
    double stepAfterReturn = 0.0;
    bool menuClosedByEscape = false;
    bool gaveUp = false;
    // The frame presented before the focus loss, the one presented while
    // away, and one presented after the return (after Escape closed the menu).
    Spots before;
    Spots away;
    Spots after;
};

std::shared_ptr<zk::CHierarchy> CurrentMap(const std::shared_ptr<zk::CProject>& project) {
    return project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
}

std::string CurrentNodeName(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CProject_Hierarchy> node = project ? project->GetCurrentNode() : nullptr;
    return node ? node->GetName() : std::string();
}

// The steps of one run, taken one per dispatch pass (after each frame) on
// the main thread. The injected frame counter moves 16 ms per pass.
class FocusScript : public std::enable_shared_from_this<FocusScript> {
public:
    FocusScript(Application& application, const FocusCase& focusCase, Seen& seen)
        : m_App(application), m_Case(focusCase), m_Seen(seen) {}
    ~FocusScript() {
        if (m_Waker.joinable()) m_Waker.join();
    }

    // A step left queued when the loop has ended finds the script gone.
    void Schedule() {
        zk::PostToMainThread([weak = weak_from_this()] {
            if (std::shared_ptr<FocusScript> script = weak.lock(); script && script->Step()) script->Schedule();
        });
    }

private:
    enum class State { Menu, Switching, Settling, Away, Back, Closing };

    uint32_t WindowId() const { return HostTest::MainWindowId(m_App); }
    void PushWindowEvent(uint8_t windowEvent) const { HostTest::PushWindowEvent(WindowId(), windowEvent); }
    void PushClick(int x, int y) const { HostTest::PushLeftClick(WindowId(), x, y); }
    void PostSizeMove(plat::shell::MsgKind kind) const {
        plat::shell::Msg msg;
        msg.window = m_App.GetWindow();
        msg.kind = kind;
        plat::shell::PostMessage(msg);
    }
    void Close() {
        PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        m_State = State::Closing;
    }
    bool Away() const { return m_App.IsPaused() && !m_App.IsFocused(); }

    // False once nothing more is to be done.
    bool Step() {
        g_counter += 16 * kMillisecond;
        std::shared_ptr<zk::CProject> project = zk::GetCurrentProject();
        if (m_State == State::Closing) return false;
        if (++m_PassesInState > kStepLimit) {
            m_Seen.gaveUp = true;
            Close();
            return false;
        }
        switch (m_State) {
            case State::Menu:
                // The first start's name given, then a few frames of the
                // main menu, as a player looks.
                if (!m_PlayerChosen) {
                    if (!m_Player.Pass(WindowId(), project)) return true;
                    m_PlayerChosen = true;
                    Enter(State::Menu);
                    return true;
                }
                if (m_PassesInState < 10 || CurrentNodeName(project) != "MainMenu") return true;
                m_Seen.clientWidthAtClick = m_App.GetClientWidth();
                m_Seen.clientHeightAtClick = m_App.GetClientHeight();
                PushClick(kPlayX, kPlayY);
                Enter(State::Switching);
                return true;
            case State::Switching:
                // A new game asks for its difficulty first.
                m_Difficulty.Pass(WindowId(), project);
                if (CurrentNodeName(project) != "Courtyard" || project->IsSwitchingMap()) return true;
                m_Seen.enteredCourtyard = true;
                Enter(State::Settling);
                return true;
            case State::Settling: {
                // The switch's fade has run out.
                if (m_PassesInState < 30) return true;
                std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
                m_Seen.menuBefore = project->IsInGameMenuDialogShown() || (map && map->GetTopDialog());
                m_Seen.renderedBefore = m_App.GetRenderedFrameCount();
                m_Seen.before = ReadSpots();
                if (m_Case.away == AwayBy::FocusLost) {
                    // The loop will wait for messages; another thread wakes
                    // it a few times, then gives the focus back.
                    m_Waker = std::thread(&FocusScript::WakeThenFocus, this, WindowId());
                    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                } else {
                    PostSizeMove(plat::shell::MsgKind::EnterSizeMove);
                }
                Enter(State::Away);
                return true;
            }
            case State::Away:
                if (Away()) {
                    if (++m_Seen.passesAway == 1) WatchTheForcedFrame(project);
                    m_Seen.renderedAway = m_App.GetRenderedFrameCount() - m_Seen.renderedBefore;
                    if (m_Case.away == AwayBy::FocusLost) {
                        SignalTheForcedFrame();
                    } else if (m_Seen.passesAway == kSizeMovePasses) {
                        PostSizeMove(plat::shell::MsgKind::ExitSizeMove);
                    }
                    return true;
                }
                if (m_Seen.passesAway == 0) return true;  // the event is still on its way
                m_Seen.focusedAgain = m_App.IsFocused() && !m_App.IsPaused();
                Enter(State::Back);
                return true;
            case State::Back:
                if (m_PassesInState == 1) m_Seen.stepAfterReturn = m_App.GetFrameStep();
                // Escape closes the menu the focus loss opened. Not in the
                // first frame back: the project resets its input on the
                // focus's return, and a key of that moment is gone with it.
                if (m_PassesInState == 3 && m_Case.menuShown)
                    HostTest::PushKeyPress(WindowId(), SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
                if (m_Case.menuShown) {
                    if (project->IsInGameMenuDialogShown()) return true;
                    std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
                    m_Seen.menuClosedByEscape = map && !map->GetTopDialog();
                    // A frame is drawn after the one in which it closed.
                    if (m_ClosedAtPass == 0) m_ClosedAtPass = m_PassesInState;
                    if (m_PassesInState < m_ClosedAtPass + 2) return true;
                }
                if (m_PassesInState < 5) return true;
                m_Seen.after = ReadSpots();
                Close();
                return false;
            case State::Closing:
                return false;
        }
        return false;
    }

    void WatchTheForcedFrame(const std::shared_ptr<zk::CProject>& project) {
        m_Seen.forcedFramePendingAfterIt = m_App.IsForcedFramePending();
        m_Seen.away = ReadSpots();
        m_Seen.menuShownAway = project->IsInGameMenuDialogShown();
        std::shared_ptr<zk::CHierarchy> map = CurrentMap(project);
        std::shared_ptr<zk::CDialog> top = map ? map->GetTopDialog() : nullptr;
        m_Seen.menuIsTopDialogAway = top && top->IsExactKindOf(zk::CInGameMenuDialog::GetStaticTypeInfo().get());
        std::shared_ptr<zk::CProject_GameContent> content = project->GetGameContent();
        m_Seen.contentActiveAway = content && content->IsApplicationActive();
    }

    void SignalTheForcedFrame() {
        std::lock_guard<std::mutex> lock(m_ForcedLock);
        m_ForcedSeen = true;
        m_ForcedSignal.notify_all();
    }

    // Other thread (SDL's queue takes events from any thread). It starts once
    // the forced frame has been seen, or after a while without it, so that a
    // loop that never renders it still gets its focus back and ends.
    void WakeThenFocus(uint32_t windowId) {
        {
            std::unique_lock<std::mutex> lock(m_ForcedLock);
            m_ForcedSignal.wait_for(lock, std::chrono::seconds(10), [this] { return m_ForcedSeen; });
        }
        for (int i = 0; i < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.windowID = windowId;
            motion.motion.x = 100 + i;
            motion.motion.y = 100;
            SDL_PushEvent(&motion);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        SDL_Event focus{};
        focus.type = SDL_WINDOWEVENT;
        focus.window.windowID = windowId;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        SDL_PushEvent(&focus);
    }

    void Enter(State state) {
        m_State = state;
        m_PassesInState = 0;
    }

    Application& m_App;
    const FocusCase& m_Case;
    Seen& m_Seen;
    State m_State = State::Menu;
    HostTest::PlayerAtStart m_Player;
    HostTest::DifficultyAtNewGame m_Difficulty;
    bool m_PlayerChosen = false;
    int m_PassesInState = 0;
    int m_ClosedAtPass = 0;
    std::thread m_Waker;
    std::mutex m_ForcedLock;
    std::condition_variable m_ForcedSignal;
    bool m_ForcedSeen = false;
};

class DemoFocus : public ::testing::TestWithParam<FocusCase> {};

TEST_P(DemoFocus, OneForcedFrameAndTheMenuAsTheOptionSays) {
    const FocusCase& focusCase = GetParam();
    HostTest::PrivateFolders folders;
    zk::TestSupport::LogCapture log;
    g_counter = kSecond;
    Application::SetTimerCounterForTesting(&HostTest::ReadCounter);
    Seen seen;
    int exitCode = -1;
    {
        std::shared_ptr<Application> application = Application::Create(0, nullptr);
        Application::SetTimerCounterForTesting(nullptr);
        ASSERT_TRUE(application) << "the demo game beside this program did not start";
        std::shared_ptr<zk::IConfig> config = zk::GetConfig();
        ASSERT_TRUE(config);
        std::string unused;
        ASSERT_FALSE(config->GetString("SHOW_MENU_ON_LOST_FOCUS", unused)) << "the demo's option file leaves it out";
        if (focusCase.option) config->SetString("SHOW_MENU_ON_LOST_FOCUS", focusCase.option);

        auto script = std::make_shared<FocusScript>(*application, focusCase, seen);
        script->Schedule();
        exitCode = application->Run();
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(seen.clientWidthAtClick, 1024) << "the click on PLAY assumes the menu at 1:1";
    EXPECT_EQ(seen.clientHeightAtClick, 768);
    ASSERT_FALSE(seen.gaveUp) << "the script did not get through its steps";
    ASSERT_TRUE(seen.enteredCourtyard);
    EXPECT_FALSE(seen.menuBefore);
    // Exactly one frame while away: the forced one, which is owed no more.
    EXPECT_EQ(seen.renderedAway, 1u);
    EXPECT_FALSE(seen.forcedFramePendingAfterIt);
    if (focusCase.away == AwayBy::FocusLost) {
        // The loop waited for messages: the woken loop ran no frame.
        EXPECT_EQ(seen.passesAway, 1);
    } else {
        // An active window keeps its loop running, but draws nothing more.
        EXPECT_EQ(seen.passesAway, kSizeMovePasses);
    }
    EXPECT_EQ(seen.menuShownAway, focusCase.menuShown);
    EXPECT_EQ(seen.menuIsTopDialogAway, focusCase.menuShown);
    EXPECT_EQ(log.Count("ShowInGameMenu"), focusCase.menuShown ? 1u : 0u);
    EXPECT_FALSE(seen.contentActiveAway) << "the content learns of the focus loss in every case";
    EXPECT_TRUE(seen.focusedAgain);
    EXPECT_NEAR(seen.stepAfterReturn, 0.016, 1e-9);
    if (focusCase.menuShown) EXPECT_TRUE(seen.menuClosedByEscape);
    // After the switch into the courtyard the focus was lost once and came
    // back once; the window's close ended the loop after it. (The start-up's
    // switch to full screen on the small offscreen screen is a pause of its
    // own, before any content.)
    const auto entries = log.Entries();
    long entered = -1, got = -1, closing = -1;
    int lostInCourtyard = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& message = entries[i].message;
        if (message == "Switch done!" && entered < 0) entered = long(i);
        if (entered < 0) continue;
        if (message == "Application lost focus.") ++lostInCourtyard;
        if (message == "Application got focus." && got < 0) got = long(i);
        if (message == "Closing the game window." && got >= 0 && closing < 0) closing = long(i);
    }
    EXPECT_GE(entered, 0);
    EXPECT_EQ(lostInCourtyard, 1);
    EXPECT_GT(got, entered);
    EXPECT_GT(closing, got);
    for (const std::string& error : log.Messages('e')) EXPECT_NE(error, "InGameMenuDialog not found!");

    // What the player saw: the courtyard, then the menu's picture over it
    // while away when the menu opened, then the courtyard again.
    ASSERT_TRUE(seen.before.read && seen.away.read && seen.after.read) << "the renderer read its window back";
    EXPECT_FALSE(IsMenuBody(seen.before.body)) << Hex(seen.before.body) << ": no menu before the focus loss";
    EXPECT_FALSE(Near(seen.before.frame, kMenuFrameColour)) << Hex(seen.before.frame);
    if (focusCase.menuShown) {
        EXPECT_TRUE(Near(seen.away.frame, kMenuFrameColour)) << Hex(seen.away.frame) << ": the menu's frame";
        EXPECT_TRUE(IsMenuBody(seen.away.body)) << Hex(seen.away.body) << ": the menu's body";
    } else {
        EXPECT_TRUE(Near(seen.away.frame, seen.before.frame, 2)) << Hex(seen.away.frame);
        EXPECT_TRUE(Near(seen.away.body, seen.before.body, 2)) << Hex(seen.away.body);
    }
    EXPECT_TRUE(Near(seen.away.outside, seen.before.outside, 2)) << "the courtyard around it is drawn as before";
    EXPECT_TRUE(Near(seen.after.frame, seen.before.frame, 2)) << Hex(seen.after.frame) << ": the courtyard is back";
    EXPECT_TRUE(Near(seen.after.body, seen.before.body, 2)) << Hex(seen.after.body);
    EXPECT_TRUE(Near(seen.after.outside, seen.before.outside, 2));
}

INSTANTIATE_TEST_SUITE_P(OptionAndWindow, DemoFocus,
                         ::testing::Values(FocusCase{"OptionAbsent", nullptr, AwayBy::FocusLost, true},
                                           FocusCase{"OptionOn", "1", AwayBy::FocusLost, true},
                                           FocusCase{"OptionOff", "0", AwayBy::FocusLost, false},
                                           FocusCase{"SizeOrMove", nullptr, AwayBy::SizeMove, false}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace

#pragma once
// What the in-process tests of the real application on the demo game share:
// private runtime, data and home folders (the single-instance lock and the
// profiles are the run's own), and steps run in the dispatch pass that
// follows each frame of the application's own loop.

#include "Tests/Support/TempFolder.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Application;

namespace zk {
class CCutsceneInvoker;
class CDialog;
class CProject;
}  // namespace zk

namespace HostTest {

// The "PLAY" button's middle: the demo's menu fills the 1024 x 768 window 1:1.
constexpr int kPlayX = 512;
constexpr int kPlayY = 466;

class PrivateFolders {
public:
    PrivateFolders();
    // The data folder (XDG_DATA_HOME): the profiles live under it.
    std::string DataFolder() const { return m_Temp.Path("data"); }

private:
    ZarnelTest::TempFolder m_Temp;
};

// Runs the action in the dispatch pass after the given number of further
// frames (main thread).
void AfterFrames(int frames, std::function<void()> action);

// Queues a move of the pointer to (x, y) of the window, with the left button
// held or not.
void PushMouseMotion(uint32_t windowId, int x, int y, bool leftHeld);
// Queues the left button going down or up at (x, y).
void PushLeftButton(uint32_t windowId, bool down, int x, int y);
// Queues a left click at (x, y) of the window: the pointer moves there, then
// the button goes down and up.
void PushLeftClick(uint32_t windowId, int x, int y);

// Queues a key going down and up again (no text), and a letter or digit as
// a keyboard sends it: its key goes down, its text comes, the key goes up.
void PushKeyPress(uint32_t windowId, int32_t key, int32_t scancode);
void PushCharacter(uint32_t windowId, char character);
// Each character of the text, then Enter.
void PushTypedLine(uint32_t windowId, const std::string& text);

// The current map's top dialog (empty when none is open), and whether a
// real profile (not the stand-by one) is active.
std::shared_ptr<zk::CDialog> TopDialog(const std::shared_ptr<zk::CProject>& project);
// The open top dialog of the class once its fade-in is over; empty otherwise.
std::shared_ptr<zk::CDialog> SettledTop(const std::shared_ptr<zk::CProject>& project, const std::string& className);
bool HasRealProfile();

// The start-up's player dialogs as a player gets through them: the name
// dialog the demo opens while no profile exists is answered once it has
// settled (a name typed and Enter); the list of players a later start opens
// is left with its "Select" button, which keeps the active player, or, for
// a new player, with "New" and the name dialog that follows. The main menu
// asks a moment after its first entry (its logic's delay); a pass answers
// true once it has asked, a real profile is active and no dialog is open
// any more.
class PlayerAtStart {
public:
    explicit PlayerAtStart(std::string name = "Tester", bool newPlayer = false)
        : m_Name(std::move(name)), m_NewPlayer(newPlayer) {}
    bool Pass(uint32_t windowId, const std::shared_ptr<zk::CProject>& project);

private:
    std::string m_Name;
    bool m_NewPlayer = false;
    bool m_AskStarted = false;
    bool m_Asked = false;
    bool m_Typed = false;
    bool m_Chosen = false;
    bool m_Done = false;
};

// A new game's difficulty question as a player answers it: once the
// difficulty dialog stands over the menu, the choice (a predefined
// difficulty's check box, by its name in the dialog) is clicked and then
// "OK". Each opening of the dialog is answered once; true in the pass that
// clicked. "Normal" keeps the values every player started with before the
// question came.
class DifficultyAtNewGame {
public:
    explicit DifficultyAtNewGame(std::string choice = "NormalBox") : m_Choice(std::move(choice)) {}
    bool Pass(uint32_t windowId, const std::shared_ptr<zk::CProject>& project);

private:
    std::string m_Choice;
    bool m_Answered = false;
};

// Clicks the middle of the named widget of the dialog (the demo's screen is
// its design 1:1); false when the dialog has no widget of the name.
bool ClickDialogWidget(uint32_t windowId, const std::shared_ptr<zk::CDialog>& dialog, const std::string& name);

// The cut-scene invoker of the current map that plays (the courtyard's
// intro at its first entry); empty when none does.
std::shared_ptr<zk::CCutsceneInvoker> PlayingCutscene(const std::shared_ptr<zk::CProject>& project);

// A player who has seen the intro before gets past it: the cut-scene that
// plays is skipped as its skip button skips it. Whether one played.
bool SkipPlayingCutscene(const std::shared_ptr<zk::CProject>& project);

// Gets through the start-up's player dialogs (PlayerAtStart) over the frames
// of the application's loop, then runs the action in the dispatch pass after
// the given number of further frames, answering a new game's difficulty
// dialog (DifficultyAtNewGame) from then on; after `limit` frames without a free
// menu it runs the action all the same (the test's checks then fail).
void AfterPlayerAtStart(const Application& application, int frames, std::function<void()> action, int limit = 600);

// The SDL identity of the application's main window, and a window event
// (SDL_WINDOWEVENT_CLOSE, ...) queued for it.
uint32_t MainWindowId(const Application& app);
void PushWindowEvent(uint32_t windowId, uint8_t windowEvent);

// The frame the renderer last presented in its main window, read back as
// the headless run does for its picture: A8R8G8B8 words, rows from the top.
struct PresentedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t At(int x, int y) const { return Has(x, y) ? pixels[size_t(y) * size_t(width) + size_t(x)] : 0; }
};
// False when there is no renderer or it cannot read its window back.
bool ReadPresentedFrame(PresentedFrame& frame);

// A player's script over the real application: a pass in the dispatch pass
// after each frame of the application's loop, the test clock moved on by a
// frame (16 ms) first. The script ends when a pass answers false or after
// the step limit of passes in one state, which counts as giving up and
// closes the window. A start asks for a player first (the name dialog, or
// the list of players at a later start): unless the script takes those
// dialogs itself, they are answered before the first pass (PlayerAtStart),
// within the same step limit. A cut-scene that plays is skipped before the
// pass (SkipPlayingCutscene) unless the script watches it itself.
class DemoScript : public std::enable_shared_from_this<DemoScript> {
public:
    DemoScript(Application& application, int stepLimit, bool& gaveUp)
        : m_App(application), m_StepLimit(stepLimit), m_GaveUp(gaveUp) {}
    virtual ~DemoScript() = default;
    // Runs the next pass after the next frame.
    void Schedule();

protected:
    // One pass with the current project (empty without one); false ends it.
    virtual bool Pass(const std::shared_ptr<zk::CProject>& project) = 0;
    Application& App() const { return m_App; }
    uint32_t WindowId() const;
    // Queues the window's close; no further pass runs.
    void Close();
    // The passes of a new state count from one again.
    void RestartPasses() { m_Passes = 0; }
    int Passes() const { return m_Passes; }
    // The script meets the start-up's player dialogs itself.
    void TakePlayerDialogs() { m_AnswerPlayer = false; }
    // A later start's list of players is left for a new player of the name.
    void StartAsNewPlayer(const std::string& name) { m_Player = PlayerAtStart(name, true); }
    // The script meets the cut-scenes itself.
    void WatchCutscenes() { m_SkipCutscenes = false; }
    // The script meets a new game's difficulty dialog itself.
    void TakeDifficultyDialog() { m_AnswerDifficulty = false; }

private:
    bool Step();

    Application& m_App;
    int m_StepLimit;
    bool& m_GaveUp;
    int m_Passes = 0;
    bool m_Closing = false;
    bool m_AnswerPlayer = true;
    PlayerAtStart m_Player;
    bool m_SkipCutscenes = true;
    bool m_AnswerDifficulty = true;
    DifficultyAtNewGame m_Difficulty;
};

// A DemoScript that moves through the states of its enum `State`: each state
// entered counts its passes anew and leaves its number in `stage`, where the
// test reads how far a script that gave up came. Once the script closes the
// window no pass runs, so no state stands for the closing.
template <class State>
class DemoStageScript : public DemoScript {
public:
    DemoStageScript(Application& application, int stepLimit, bool& gaveUp, int& stage, State first)
        : DemoScript(application, stepLimit, gaveUp), m_Stage(stage), m_State(first) {}

protected:
    State Current() const { return m_State; }
    void Enter(State state) {
        m_State = state;
        m_Stage = int(state);
        RestartPasses();
    }

private:
    int& m_Stage;
    State m_State;
};

// The exit code RunDemoScript gives when the demo beside the program did not
// start.
constexpr int kDemoDidNotStart = -1000;

// Starts the real application on the demo with the test clock at one second,
// hands it to start (which schedules a script on the application's loop and
// returns what must live while it runs), runs it and answers its exit code.
int RunDemoScript(const std::function<std::shared_ptr<void>(Application&)>& start);

// RunDemoScript with a script of the class, made from the application and
// the arguments and scheduled at once.
template <class Script, class... Args>
int RunDemoWith(Args&... args) {
    return RunDemoScript([&](Application& application) {
        auto script = std::make_shared<Script>(application, args...);
        script->Schedule();
        return std::shared_ptr<void>(script);
    });
}

}  // namespace HostTest

#include "Tests/GameApp/DemoHostSupport.h"

#include "GameApp/Source/Application.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/GameObjects/Actions/DelayAction.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace HostTest {

PrivateFolders::PrivateFolders() : m_Temp("demo-host") {
    m_Temp.MakeFolder("run");
    m_Temp.MakeFolder("data");
    setenv("XDG_RUNTIME_DIR", m_Temp.Path("run").c_str(), 1);
    setenv("XDG_DATA_HOME", m_Temp.Path("data").c_str(), 1);
    setenv("HOME", m_Temp.Path("data").c_str(), 1);
}

void AfterFrames(int frames, std::function<void()> action) {
    zk::PostToMainThread([frames, action = std::move(action)]() mutable {
        if (frames <= 1)
            action();
        else
            AfterFrames(frames - 1, std::move(action));
    });
}

bool ReadPresentedFrame(PresentedFrame& frame) {
    std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
    if (!renderer) return false;
    frame = PresentedFrame();
    return renderer->ReadTargetPixels(renderer->GetMainWindow(), frame.width, frame.height, frame.pixels) &&
           frame.width > 0 && frame.height > 0 && frame.pixels.size() >= size_t(frame.width) * size_t(frame.height);
}

uint32_t MainWindowId(const Application& app) {
    return SDL_GetWindowID(static_cast<SDL_Window*>(plat::shell::GetNativeHandle(app.GetWindow())));
}

void PushWindowEvent(uint32_t windowId, uint8_t windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void PushMouseMotion(uint32_t windowId, int x, int y, bool leftHeld) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = windowId;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&event);
}

void PushLeftButton(uint32_t windowId, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = windowId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void PushLeftClick(uint32_t windowId, int x, int y) {
    PushMouseMotion(windowId, x, y, false);
    PushLeftButton(windowId, true, x, y);
    PushLeftButton(windowId, false, x, y);
}

void PushKeyPress(uint32_t windowId, int32_t key, int32_t scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDL_Keycode(key);
    event.key.keysym.scancode = SDL_Scancode(scancode);
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void PushCharacter(uint32_t windowId, char character) {
    const char lower = char(std::tolower(static_cast<unsigned char>(character)));
    const bool digit = lower >= '0' && lower <= '9';
    const SDL_Scancode scancode = digit ? (lower == '0' ? SDL_SCANCODE_0 : SDL_Scancode(SDL_SCANCODE_1 + (lower - '1')))
                                        : SDL_Scancode(SDL_SCANCODE_A + (lower - 'a'));
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = windowId;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDL_Keycode(lower);
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = windowId;
    text.text.text[0] = character;
    SDL_PushEvent(&text);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void PushTypedLine(uint32_t windowId, const std::string& text) {
    for (char character : text) PushCharacter(windowId, character);
    PushKeyPress(windowId, SDLK_RETURN, SDL_SCANCODE_RETURN);
}

std::shared_ptr<zk::CDialog> TopDialog(const std::shared_ptr<zk::CProject>& project) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    return map ? map->GetTopDialog() : nullptr;
}

std::shared_ptr<zk::CDialog> SettledTop(const std::shared_ptr<zk::CProject>& project, const std::string& className) {
    std::shared_ptr<zk::CDialog> top = TopDialog(project);
    return top && top->GetClassName() == className && !top->IsAnimating() ? top : nullptr;
}

bool HasRealProfile() {
    std::shared_ptr<zk::IProfile> active = zk::FindActiveProfile();
    return active && !active->IsTransient();
}

namespace {

// The main menu logic's delay before it asks for the player.
std::shared_ptr<zk::CDelayAction> AskForPlayerDelay(const std::shared_ptr<zk::CProject>& project) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
            held && held->GetName() == "OnFirstEnter_AskForPlayer")
            return zk::rtti_pointer_cast<zk::CDelayAction>(held->GetSelf());
    return nullptr;
}

}  // namespace

bool PlayerAtStart::Pass(uint32_t windowId, const std::shared_ptr<zk::CProject>& project) {
    if (m_Done) return true;
    if (!m_Asked) {
        std::shared_ptr<zk::CDelayAction> delay = AskForPlayerDelay(project);
        float remaining = 0.0f;
        const bool counting = delay && delay->IsBusy(remaining);
        m_AskStarted = m_AskStarted || counting;
        m_Asked = m_AskStarted && !counting;
        if (!m_Asked) return false;
    }
    std::shared_ptr<zk::CDialog> top = TopDialog(project);
    // Keys and clicks while a dialog still fades in would reach it all the
    // same, but a player waits until it stands.
    if (top && top->GetClassName() == "CCreateNewProfileDialog") {
        if (!m_Typed && !top->IsAnimating()) {
            PushTypedLine(windowId, m_Name);
            m_Typed = true;
        }
        return false;
    }
    if (top && top->GetClassName() == "CProfileDialog") {
        zk::CHierarchyObject* found =
            zk::CHierarchyObject::From(top->FindChild(m_NewPlayer ? "NewButton" : "SelectButton"));
        auto button = found ? zk::rtti_pointer_cast<zk::CWidget>(found->GetSelf()) : nullptr;
        if (!m_Chosen && button && !top->IsAnimating()) {
            // The demo's screen is its design 1:1.
            const zk::vec2 at = button->GetPositionAbsolute();
            PushLeftClick(windowId, int(at.x + button->GetWidth() / 2), int(at.y + button->GetHeight() / 2));
            m_Chosen = true;
        }
        return false;
    }
    m_Done = !top && HasRealProfile();
    return m_Done;
}

bool ClickDialogWidget(uint32_t windowId, const std::shared_ptr<zk::CDialog>& dialog, const std::string& name) {
    zk::CHierarchyObject* found = dialog ? zk::CHierarchyObject::From(dialog->FindChild(name)) : nullptr;
    auto widget = found ? zk::rtti_pointer_cast<zk::CWidget>(found->GetSelf()) : nullptr;
    if (!widget) return false;
    const zk::vec2 at = widget->GetPositionAbsolute();
    PushLeftClick(windowId, int(at.x + widget->GetWidth() / 2), int(at.y + widget->GetHeight() / 2));
    return true;
}

bool DifficultyAtNewGame::Pass(uint32_t windowId, const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CDialog> top = TopDialog(project);
    if (!top || top->GetClassName() != "CPlayGameDifficultyDialog") {
        m_Answered = false;
        return false;
    }
    if (m_Answered || top->IsAnimating()) return false;
    // Both clicks in one frame's events: the choice lands before "OK" does.
    m_Answered = ClickDialogWidget(windowId, top, m_Choice) && ClickDialogWidget(windowId, top, "OKButton");
    return m_Answered;
}

namespace {

// Answers a new game's difficulty dialog once, looking on each of the next
// `limit` frames.
void PollDifficulty(const Application& application, std::shared_ptr<DifficultyAtNewGame> answer, int limit) {
    zk::PostToMainThread([&application, answer = std::move(answer), limit]() mutable {
        if (limit > 0 && !answer->Pass(MainWindowId(application), zk::GetCurrentProject()))
            PollDifficulty(application, std::move(answer), limit - 1);
    });
}

void PollPlayer(const Application& application, std::shared_ptr<PlayerAtStart> answer, int frames,
                std::function<void()> action, int limit) {
    zk::PostToMainThread(
        [&application, answer = std::move(answer), frames, action = std::move(action), limit]() mutable {
            if (limit <= 0 || answer->Pass(MainWindowId(application), zk::GetCurrentProject())) {
                AfterFrames(frames, std::move(action));
                PollDifficulty(application, std::make_shared<DifficultyAtNewGame>(), limit + frames + 600);
            } else {
                PollPlayer(application, std::move(answer), frames, std::move(action), limit - 1);
            }
        });
}

}  // namespace

std::shared_ptr<zk::CCutsceneInvoker> PlayingCutscene(const std::shared_ptr<zk::CProject>& project) {
    auto map = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    if (!map) return nullptr;
    std::vector<zk::HierarchyObjectPtr> all;
    map->GetAllObjects(all);
    for (const zk::HierarchyObjectPtr& object : all)
        if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object))
            if (auto invoker = zk::rtti_pointer_cast<zk::CCutsceneInvoker>(held->GetSelf());
                invoker && invoker->IsPlaying())
                return invoker;
    return nullptr;
}

bool SkipPlayingCutscene(const std::shared_ptr<zk::CProject>& project) {
    std::shared_ptr<zk::CCutsceneInvoker> invoker = PlayingCutscene(project);
    if (!invoker) return false;
    invoker->SkipCutscene();
    return true;
}

void AfterPlayerAtStart(const Application& application, int frames, std::function<void()> action, int limit) {
    PollPlayer(application, std::make_shared<PlayerAtStart>(), frames, std::move(action), limit);
}

void DemoScript::Schedule() {
    zk::PostToMainThread([weak = weak_from_this()] {
        if (std::shared_ptr<DemoScript> script = weak.lock(); script && script->Step()) script->Schedule();
    });
}

uint32_t DemoScript::WindowId() const { return MainWindowId(m_App); }

void DemoScript::Close() {
    PushWindowEvent(WindowId(), SDL_WINDOWEVENT_CLOSE);
    m_Closing = true;
}

bool DemoScript::Step() {
    g_counter += 16 * kMillisecond;
    if (m_Closing) return false;
    if (++m_Passes > m_StepLimit) {
        m_GaveUp = true;
        Close();
        return false;
    }
    std::shared_ptr<zk::CProject> project = zk::GetCurrentProject();
    if (m_AnswerPlayer && !m_Player.Pass(WindowId(), project)) return true;
    if (m_AnswerPlayer) {
        // The script's own passes count from the moment the menu is free.
        m_AnswerPlayer = false;
        m_Passes = 0;
        return true;
    }
    // In the same pass, so the script sees the game as if no cut-scene had
    // come: its clocks and passes run on undisturbed.
    if (m_SkipCutscenes) SkipPlayingCutscene(project);
    if (m_AnswerDifficulty) m_Difficulty.Pass(WindowId(), project);
    return Pass(project);
}

int RunDemoScript(const std::function<std::shared_ptr<void>(Application&)>& start) {
    g_counter = kSecond;
    Application::SetTimerCounterForTesting(&ReadCounter);
    std::shared_ptr<Application> application = Application::Create(0, nullptr);
    Application::SetTimerCounterForTesting(nullptr);
    if (!application) return kDemoDidNotStart;
    std::shared_ptr<void> script = start(*application);
    return application->Run();
}

}  // namespace HostTest

#include "Tests/Support/Host/HostTestSupport.h"

#include "GameApp/Source/DesktopInputSource.h"
#include "platform/shell/MessageQueue.h"
#include "platform/shell/Window.h"

namespace HostTest {

int64_t g_counter = kSecond;

int64_t ReadCounter() { return g_counter; }

WindowedApplication::WindowedApplication() {
    g_counter = kSecond;
    Application::SetTimerCounterForTesting(&ReadCounter);
    m_Application = std::make_unique<Application>();
    m_Created = m_Application->CreateMainWindow();
    if (!m_Created) return;
    m_Application->CreateInputSource();
    m_Input = std::make_shared<zk::CLowLevelInput>();
    m_Application->GetInputSource()->SetLowLevelInput(m_Input);
    // Messages of the window's creation (shown, sized) are handled first.
    Pump();
}

WindowedApplication::~WindowedApplication() {
    m_Application.reset();
    Application::SetTimerCounterForTesting(nullptr);
    // Nothing of this application is left for the next one.
    Pump();
}

uint32_t WindowedApplication::WindowId() const {
    Application* application = m_Application.get();
    if (!application || !application->GetWindow()) return 0;
    return SDL_GetWindowID(static_cast<SDL_Window*>(plat::shell::GetNativeHandle(application->GetWindow())));
}

void WindowedApplication::Push(SDL_Event event) const {
    const uint32_t id = WindowId();
    switch (event.type) {
        case SDL_WINDOWEVENT:
            event.window.windowID = id;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.key.windowID = id;
            break;
        case SDL_TEXTINPUT:
            event.text.windowID = id;
            break;
        case SDL_MOUSEMOTION:
            event.motion.windowID = id;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.button.windowID = id;
            break;
        case SDL_MOUSEWHEEL:
            event.wheel.windowID = id;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            event.tfinger.windowID = id;
            break;
        default:
            break;
    }
    SDL_PushEvent(&event);
}

void WindowedApplication::PushWindowEvent(uint8_t windowEvent) const {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    Push(event);
}

void WindowedApplication::PushMouseMove(int x, int y, uint32_t heldButtons) const {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = heldButtons;
    Push(event);
}

void WindowedApplication::PushMouseButton(bool down, int x, int y) const {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void WindowedApplication::PushKey(bool down, SDL_Keycode key, SDL_Scancode scancode) const {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    Push(event);
}

void WindowedApplication::Click(int x, int y, const std::function<void()>& frame) const {
    PushMouseMove(x, y);
    frame();
    for (const bool down : {true, false}) {
        PushMouseButton(down, x, y);
        frame();
    }
}

void WindowedApplication::TapKey(SDL_Keycode key, SDL_Scancode scancode, const std::function<void()>& frame) const {
    for (const bool down : {true, false}) {
        PushKey(down, key, scancode);
        frame();
    }
}

bool WindowedApplication::Pump() const {
    bool quit = false;
    plat::shell::Msg msg;
    while (plat::shell::PeekMessage(msg)) {
        if (msg.kind == plat::shell::MsgKind::Quit) {
            quit = true;
            continue;
        }
        plat::shell::DispatchMessage(msg);
    }
    return quit;
}

std::list<zk::SLowLevelEvent> WindowedApplication::TakeInput() {
    std::list<zk::SLowLevelEvent> events;
    if (m_Input) m_Input->TakeEvents(events);
    return events;
}

}  // namespace HostTest

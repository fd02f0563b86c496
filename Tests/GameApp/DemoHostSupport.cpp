#include "Tests/GameApp/DemoHostSupport.h"

#include "GameApp/Source/Application.h"
#include "Tests/Support/Host/HostTestSupport.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "platform/shell/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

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
    return Pass(zk::GetCurrentProject());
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

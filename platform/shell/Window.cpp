#include "platform/shell/Window.h"

#include "platform/shell/MessageQueue.h"
#include "platform/shell/ShellInternal.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <map>
#include <vector>

namespace plat::shell {
namespace {

std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

std::vector<Window*>& LiveWindows() {
    static std::vector<Window*> windows;
    return windows;
}

constexpr int32_t kDefaultWidth = 800;
constexpr int32_t kDefaultHeight = 600;

Msg WindowMessageFor(Window* window, MsgKind kind) {
    Msg msg;
    msg.window = window;
    msg.kind = kind;
    msg.time = internal::Now();
    return msg;
}

}  // namespace

namespace internal {

bool EnsureVideo() {
    static const bool started = [] {
        // Mouse messages made from touch stay, marked fromTouch; no touch is
        // made from the mouse.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Closing the window sends Close once; SDL_QUIT then means a request
        // to end from outside (a signal), which also arrives as Close.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            zk::LogError(__FILE__, __LINE__, "plat::shell::EnsureVideo", 0, "Video subsystem unavailable: %s",
                         SDL_GetError());
            return false;
        }
        return true;
    }();
    return started;
}

uint32_t Now() { return SDL_GetTicks(); }

Window* WindowFromNativeId(uint32_t nativeId) {
    for (Window* window : LiveWindows())
        if (window->nativeId == nativeId) return window;
    return nullptr;
}

Window* DefaultInputWindow() {
    if (Window* focused = FromNativeHandle(SDL_GetKeyboardFocus())) return focused;
    return LiveWindows().empty() ? nullptr : LiveWindows().front();
}

const std::vector<Window*>& Windows() { return LiveWindows(); }

}  // namespace internal

RegisterResult RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.name.empty() || !windowClass.procedure) return RegisterResult::Failed;
    if (!Classes().emplace(windowClass.name, windowClass).second) return RegisterResult::AlreadyExists;
    return RegisterResult::Registered;
}

bool UnregisterWindowClass(const std::string& name) {
    const auto it = Classes().find(name);
    if (it == Classes().end()) return false;
    for (const Window* window : LiveWindows())
        if (window->className == name) return false;
    Classes().erase(it);
    return true;
}

Window* CreateWindow(const CreateParams& params) {
    const auto found = Classes().find(params.className);
    if (found == Classes().end()) {
        zk::LogError(__FILE__, __LINE__, "plat::shell::CreateWindow", 0, "No window class named \"%s\".",
                     params.className.c_str());
        return nullptr;
    }
    if (!internal::EnsureVideo()) return nullptr;

    const int x = params.x == kUseDefault ? SDL_WINDOWPOS_UNDEFINED : params.x;
    const int y = params.y == kUseDefault ? SDL_WINDOWPOS_UNDEFINED : params.y;
    const int width = params.width == kUseDefault ? kDefaultWidth : std::max(params.width, 1);
    const int height = params.height == kUseDefault ? kDefaultHeight : std::max(params.height, 1);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (params.style == WindowStyle::Popup) flags |= SDL_WINDOW_BORDERLESS;

    // The OpenGL library stays loaded once a window has asked for it: SDL
    // would otherwise unload it with the last such window and load it again
    // for the next one (and the driver's process-wide memory goes astray).
    static const bool glLibrary = SDL_GL_LoadLibrary(nullptr) == 0;
    bool openGL = glLibrary;
    SDL_Window* native = nullptr;
    if (openGL) native = SDL_CreateWindow(params.title.c_str(), x, y, width, height, flags | SDL_WINDOW_OPENGL);
    if (!native) {
        zk::LogWarning(__FILE__, __LINE__, "plat::shell::CreateWindow", 0,
                       "Window without OpenGL, the system has none: %s", SDL_GetError());
        openGL = false;
        native = SDL_CreateWindow(params.title.c_str(), x, y, width, height, flags);
    }
    if (!native) {
        zk::LogError(__FILE__, __LINE__, "plat::shell::CreateWindow", 0, "The system refused the window: %s",
                     SDL_GetError());
        return nullptr;
    }

    auto* window = new Window;
    window->native = native;
    window->nativeId = SDL_GetWindowID(native);
    window->procedure = found->second.procedure;
    window->className = params.className;
    window->style = params.style;
    window->openGL = openGL;
    LiveWindows().push_back(window);

    Msg msg = WindowMessageFor(window, MsgKind::NcCreate);
    msg.createParam = params.createParam;
    SendMessage(msg);
    msg.kind = MsgKind::Create;
    const intptr_t created = IsWindow(window) ? SendMessage(msg) : -1;
    if (!IsWindow(window)) return nullptr;  // the procedure destroyed it
    if (created == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    return window;
}

bool DestroyWindow(Window* window) {
    if (!IsWindow(window) || window->destroying) return false;
    window->destroying = true;
    SendMessage(WindowMessageFor(window, MsgKind::Destroy));
    SendMessage(WindowMessageFor(window, MsgKind::NcDestroy));
    std::erase(LiveWindows(), window);
    internal::ForgetWindowMessages(window);  // after leaving the list: the last one resets input
    internal::ForgetWindowInput(window);
    SDL_DestroyWindow(window->native);
    delete window;
    return true;
}

bool IsWindow(const Window* window) {
    if (!window) return false;
    const auto& windows = LiveWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

void ShowWindow(Window* window, ShowCommand command) {
    if (!IsWindow(window)) return;
    switch (command) {
        case ShowCommand::Hide:
            SDL_HideWindow(window->native);
            break;
        case ShowCommand::Normal:
            SDL_ShowWindow(window->native);
            SDL_RestoreWindow(window->native);
            break;
        case ShowCommand::Minimize:
            SDL_MinimizeWindow(window->native);
            break;
        case ShowCommand::Maximize:
            SDL_ShowWindow(window->native);
            SDL_MaximizeWindow(window->native);
            break;
        case ShowCommand::Restore:
            SDL_RestoreWindow(window->native);
            break;
    }
}

void SetWindowText(Window* window, const std::string& title) {
    if (IsWindow(window)) SDL_SetWindowTitle(window->native, title.c_str());
}

std::string GetWindowText(const Window* window) {
    return IsWindow(window) ? SDL_GetWindowTitle(window->native) : std::string();
}

void SetWindowStyle(Window* window, WindowStyle style) {
    if (!IsWindow(window)) return;
    window->style = style;
    SDL_SetWindowBordered(window->native, style == WindowStyle::Windowed ? SDL_TRUE : SDL_FALSE);
}

WindowStyle GetWindowStyle(const Window* window) { return IsWindow(window) ? window->style : WindowStyle::Windowed; }

Rect AdjustWindowRect(const Rect& client, WindowStyle /*style*/) { return client; }

Rect GetClientRect(const Window* window) {
    Rect rect;
    if (IsWindow(window)) SDL_GetWindowSize(window->native, &rect.width, &rect.height);
    return rect;
}

Rect GetWindowRect(const Window* window) {
    Rect rect;
    if (!IsWindow(window)) return rect;
    SDL_GetWindowPosition(window->native, &rect.x, &rect.y);
    SDL_GetWindowSize(window->native, &rect.width, &rect.height);
    return rect;
}

bool ClientToScreen(const Window* window, int32_t& x, int32_t& y) {
    if (!IsWindow(window)) return false;
    int originX = 0, originY = 0;
    SDL_GetWindowPosition(window->native, &originX, &originY);
    x += originX;
    y += originY;
    return true;
}

void SetWindowPos(Window* window, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags) {
    if (!IsWindow(window)) return;
    if (!(flags & SetPosNoSize)) SDL_SetWindowSize(window->native, std::max(width, 1), std::max(height, 1));
    if (!(flags & SetPosNoMove)) SDL_SetWindowPosition(window->native, x, y);
}

void SetFocus(Window* window) {
    if (IsWindow(window)) SDL_RaiseWindow(window->native);
}

void* GetNativeHandle(const Window* window) { return IsWindow(window) ? window->native : nullptr; }

Window* FromNativeHandle(void* nativeHandle) {
    if (!nativeHandle) return nullptr;
    for (Window* window : LiveWindows())
        if (window->native == nativeHandle) return window;
    return nullptr;
}

bool HasOpenGL(const Window* window) { return IsWindow(window) && window->openGL; }

}  // namespace plat::shell

#pragma once
// The game window: window classes with their window procedure, creation and
// destruction (which send their messages to the procedure), placement, style,
// title and the native handle that other platform modules accept.
// Main thread only.

#include "platform/shell/Message.h"

#include <climits>
#include <cstdint>
#include <string>

namespace plat::shell {

// The procedure that handles a window's messages; its result goes back to the
// sender (DispatchMessage, SendMessage).
using WindowProc = intptr_t (*)(const Msg& msg);

struct WindowClass {
    std::string name;
    WindowProc procedure = nullptr;
};

enum class RegisterResult { Registered, AlreadyExists, Failed };

// Failed for an empty name or no procedure.
RegisterResult RegisterWindowClass(const WindowClass& windowClass);
// False when no class has that name or a window of it still exists.
bool UnregisterWindowClass(const std::string& name);

enum class WindowStyle : uint8_t {
    Windowed,  // caption and border, not resizable by the user
    Popup,     // no border: with the screen's size, a full-screen window
};

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Position or size left to the system.
inline constexpr int32_t kUseDefault = INT32_MIN;

struct CreateParams {
    std::string className;
    std::string title;  // UTF-8
    WindowStyle style = WindowStyle::Windowed;
    int32_t x = kUseDefault;
    int32_t y = kUseDefault;
    int32_t width = kUseDefault;  // client size
    int32_t height = kUseDefault;
    void* createParam = nullptr;  // handed to NcCreate and Create
};

// Creates a hidden window (ShowWindow shows it) that can carry an OpenGL
// context; where the system has no OpenGL the window is made without
// (HasOpenGL answers false). Sends NcCreate and Create to the class's
// procedure. Null, with a log line, when the class is unknown, the system
// refuses the window or Create answers -1.
Window* CreateWindow(const CreateParams& params);

// Sends Destroy and NcDestroy, kills the window's timers, drops its queued
// messages and closes it. False when the window does not exist (any more).
bool DestroyWindow(Window* window);

// Whether the handle names a window that exists.
bool IsWindow(const Window* window);

enum class ShowCommand : uint8_t { Hide, Normal, Minimize, Maximize, Restore };
void ShowWindow(Window* window, ShowCommand command);

void SetWindowText(Window* window, const std::string& title);
std::string GetWindowText(const Window* window);

void SetWindowStyle(Window* window, WindowStyle style);
WindowStyle GetWindowStyle(const Window* window);
// The outer rectangle of a client rectangle. Window sizes are client sizes
// here, so the rectangle is returned unchanged.
Rect AdjustWindowRect(const Rect& client, WindowStyle style);

// Client size and its origin on the screen.
Rect GetClientRect(const Window* window);  // x = y = 0
Rect GetWindowRect(const Window* window);  // position on the screen, client size
bool ClientToScreen(const Window* window, int32_t& x, int32_t& y);

enum SetPosFlag : uint32_t { SetPosNoMove = 1, SetPosNoSize = 2 };
void SetWindowPos(Window* window, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t flags = 0);

// Gives the window the keyboard focus (raises it).
void SetFocus(Window* window);

// The system window (SDL_Window*) that the renderer, the sound device and the
// kernel's dialogs use, and back.
void* GetNativeHandle(const Window* window);
Window* FromNativeHandle(void* nativeHandle);
bool HasOpenGL(const Window* window);

}  // namespace plat::shell

// The SDL message box and its headless stand-in.
#include "ZarnelKernel/Source/Platform/Dialogs/MessageBoxPresenter.h"

#if ZK_PRIVATE_COPY

#include "ZarnelKernel/Source/Threading/Mutex.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <SDL.h>

#include <cstdlib>

namespace ZK_NS {
namespace {

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

Mutex& ResponderLock() {
    static Mutex lock;
    return lock;
}

Internal::HeadlessResponder& Responder() {
    static Internal::HeadlessResponder responder;
    return responder;
}

}  // namespace

namespace Internal {

bool IsHeadlessSession() {
    if (EnvironmentSet("ZARNEL_HEADLESS")) return true;
    return !EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY");
}

bool PresentWithSdl(const MessageBoxRequest& request, int& position) {
    std::vector<SDL_MessageBoxButtonData> buttons(request.captions.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int shown = static_cast<int>(i);
        buttons[i].flags = 0;
        if (shown == request.defaultPosition) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (shown == request.cancelPosition) buttons[i].flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons[i].buttonid = shown;
        buttons[i].text = request.captions[i].c_str();
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    data.window = static_cast<SDL_Window*>(request.window);
    data.title = request.title.c_str();
    data.message = request.message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        LogWarning(__FILE__, __LINE__, ZK_NS_STR "::Internal::PresentWithSdl", 0,
                   "MessageBox: SDL cannot show the box: %s", SDL_GetError());
        return false;
    }
    position = pressed >= 0 && pressed < data.numbuttons ? pressed : -1;
    return true;
}

int PresentHeadless(const MessageBoxRequest& request) {
    LogMessage(__FILE__, __LINE__, ZK_NS_STR "::Internal::PresentHeadless", 0, "MessageBox: [%s] %s (buttons: %s)",
               request.title.c_str(), request.message.c_str(), JoinStrings(request.captions, " | ", false).c_str());
    HeadlessResponder responder;
    {
        ScopedLock lock(ResponderLock());
        responder = Responder();
    }
    const int position = responder ? responder(request) : -1;
    if (position < 0 || position >= static_cast<int>(request.captions.size())) return -1;
    return position;
}

void SetHeadlessResponder(HeadlessResponder responder) {
    ScopedLock lock(ResponderLock());
    Responder() = std::move(responder);
}

}  // namespace Internal

int PresentMessageBox(const MessageBoxRequest& request) {
    int position = -1;
    if (!Internal::IsHeadlessSession() && Internal::PresentWithSdl(request, position)) return position;
    return Internal::PresentHeadless(request);
}

}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

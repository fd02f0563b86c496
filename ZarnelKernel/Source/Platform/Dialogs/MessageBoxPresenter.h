#pragma once
// Shows a modal message box with custom buttons and tells which one was
// pressed. On a desktop it is an SDL message box; without a display (or with
// ZARNEL_HEADLESS set, or when SDL cannot show it) a headless presenter logs
// the box and answers "closed without a button" at once, so nothing ever
// waits for a click there. Tests script the headless user with a responder.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#if ZK_PRIVATE_COPY

#include <functional>
#include <string>
#include <vector>

namespace ZK_NS {

struct MessageBoxRequest {
    void* window = nullptr;  // the owner (an SDL_Window*), or none
    std::string title;
    std::string message;
    std::vector<std::string> captions;  // in the order shown
    int defaultPosition = -1;           // pressed by the return key
    int cancelPosition = -1;            // pressed by the escape key; -1 for none
};

// The position of the pressed button in request.captions, or -1 when the box
// was closed without one. Blocks until the box is closed.
int PresentMessageBox(const MessageBoxRequest& request);

namespace Internal {

// The two presenters PresentMessageBox chooses from.
bool IsHeadlessSession();
// False, with the SDL error logged, when SDL cannot show the box.
bool PresentWithSdl(const MessageBoxRequest& request, int& position);
int PresentHeadless(const MessageBoxRequest& request);

// Answers headless boxes: receives each request and returns the position to
// press (-1 or an unknown position: closed without a button). An empty
// responder (the default) closes every box without a button.
using HeadlessResponder = std::function<int(const MessageBoxRequest&)>;
void SetHeadlessResponder(HeadlessResponder responder);

}  // namespace Internal
}  // namespace ZK_NS

#endif  // ZK_PRIVATE_COPY

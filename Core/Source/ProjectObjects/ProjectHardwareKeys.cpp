// The project is the last listener of the keys: Enter accepts the top dialog
// that takes it, Escape and the back key close the top dialog (unless
// something inside it keeps the key, such as a cut-scene playing in it) or
// walk the back-key cases of the participants in their order (a playing
// cut-scene, the scene's neighbours, zooms, the extras pages, the node's own
// back action, the in-game menu, the main menu's quit question; see
// ProjectParticipants.h and ProjectBackKeyCases.cpp); then the in-game
// console is offered the key, and unless it takes it Alt+Enter switches
// between window and full screen when the host offers the other mode. Typed
// characters go to the console.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/Services/AroundGameReports.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <algorithm>
#include <vector>

namespace zk {
namespace {

constexpr int32_t kKeyEnter = 19;
constexpr int32_t kKeyEscape = 23;
constexpr int32_t kKeyBack = 132;
constexpr int kGestureOneTwoThreeKind = 22;
constexpr int32_t kModifierAlt = 1;
constexpr int kWindowModeWindowed = 0;
constexpr int kWindowModeFullScreen = 1;

// Window and full screen swap only into a mode the host lists.
void ToggleFullScreen() {
    IHost* host = GetHost();
    if (!host) return;
    std::vector<int> modes;
    host->GetSupportedWindowModes(modes);
    const int mode = host->GetWindowMode();
    const auto listed = [&modes](int wanted) { return std::find(modes.begin(), modes.end(), wanted) != modes.end(); };
    if (mode == kWindowModeWindowed && listed(kWindowModeFullScreen))
        host->SetWindowMode(kWindowModeFullScreen);
    else if (mode == kWindowModeFullScreen && listed(kWindowModeWindowed))
        host->SetWindowMode(kWindowModeWindowed);
}

}  // namespace

void DropPointerInteraction() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> widgets = input ? input->GetWidgetsInputManager() : nullptr;
    if (widgets) widgets->AbortGrabs();
}

void CProject::ListenToInput(bool listen) {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> widgets = input ? input->GetWidgetsInputManager() : nullptr;
    auto self = rtti_pointer_cast<CHierarchyObject>(GetSelf());
    if (!widgets || !self) return;
    widgets->RemoveInputListener(self);
    if (listen) widgets->AddInputListener(self, {kGestureOneTwoThreeKind});
}

void CProject::OnKeyDown(int32_t key, int32_t modifiers, bool handled) {
    HandleHardwareKey(key, modifiers, handled);
    // A key the console takes goes no further.
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    if (console && console->OfferKey(key, modifiers)) return;
    if (modifiers == kModifierAlt && key == kKeyEnter) ToggleFullScreen();
}

void CProject::OnTextInput(int32_t character, bool) {
    if (std::shared_ptr<IInGameConsole> console = GetInGameConsole()) console->OfferCharacter(character);
}

void CProject::HandleHardwareKey(int32_t key, int32_t, bool handled) {
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    std::shared_ptr<CDialog> top = current ? current->GetTopDialog() : nullptr;
    if (key == kKeyEnter) {
        if (top && !top->IsAnimating() && top->CanAcceptWithKey()) top->HideDialog(false, kKeyDialogFadeTime);
        return;
    }
    if (key != kKeyEscape && key != kKeyBack) return;
    if (top && !CProjectParticipants::Any(
                   [&](CProjectParticipant& participant) { return participant.KeepsBackKeyFromDialog(*this, *top); })) {
        if (top->CanCancelWithKey() && !top->IsAnimating()) top->HideDialog(true, kKeyDialogFadeTime);
        return;
    }
    HandleBackKeyCase(key, handled);
}

bool CProject::HandleBackKeyCase(int32_t key, bool handled) {
    const SBackKeyEvent event{key, key == kKeyBack, handled};
    return CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.OnBackKey(*this, event); });
}

std::shared_ptr<CHierarchy> CurrentMapOf(CProject& project) {
    return std::dynamic_pointer_cast<CHierarchy>(project.GetCurrentHierarchy());
}

void DropItemInHandWithoutReturn(CProject& project) {
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.LetGoOfItemInHand(project); });
}

}  // namespace zk

// The project is the last listener of the keys: Enter accepts the top dialog
// that takes it, Escape and the back key close the top dialog (unless a
// cut-scene plays inside it) or walk the cases of the current scene (a
// playing cut-scene, the scene's neighbours, zooms, the extras pages, the
// node's own back action, the in-game menu, the main menu's quit question),
// and Alt+Enter switches between window and full screen when the host
// offers the other mode.

#include "Core/Source/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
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
constexpr float kKeyDialogFadeTime = 0.125f;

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
    // The engine's in-game console takes no keys, so nothing stops here.
    if (modifiers == kModifierAlt && key == kKeyEnter) ToggleFullScreen();
}

// The engine's in-game console takes no characters.
void CProject::OnTextInput(int32_t, bool) {}

void CProject::HandleHardwareKey(int32_t key, int32_t, bool handled) {
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    std::shared_ptr<CDialog> top = current ? current->GetTopDialog() : nullptr;
    if (key == kKeyEnter) {
        if (top && !top->IsClosing() && top->CanAcceptWithKey()) top->HideDialog(false, kKeyDialogFadeTime);
        return;
    }
    if (key != kKeyEscape && key != kKeyBack) return;
    // A cut-scene playing inside the top dialog gets the key before it.
    std::shared_ptr<CCutsceneInvoker> invoker = FindPlayingCutsceneInvoker(current);
    if (top && !(invoker && invoker->IsDescendantOf(top))) {
        if (top->CanCancelWithKey() && !top->IsClosing()) top->HideDialog(true, kKeyDialogFadeTime);
        if (std::shared_ptr<CCreateNewProfileDialog> naming = rtti_pointer_cast<CCreateNewProfileDialog>(top))
            naming->OnBack(current);
        return;
    }
    HandleBackKeyCase(key, handled);
}

bool CProject::HandleBackKeyCase(int32_t key, bool handled) {
    const bool back = key == kKeyBack;
    const EProjectSceneKind kind = GetCurrentNodeKind();
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (HandleBackKeyOnNeighbours(key)) return true;
    // Zooms: the open close-up closes first, once the keys are ready, and
    // the item in hand is let go; in a game only the back key closes it.
    std::shared_ptr<CZoomScene> zoomScene = GetZoomScene(currentNode);
    if (zoomScene && zoomScene->GetOpenedZoomContent() && (back || !currentGameContent)) {
        if (hardwareKeysReady) {
            DropPointerInteraction();
            DropItemInHandWithoutReturn();
            zoomScene->CloseOpenedZoom(false);
        }
        return true;
    }
    if (HandleBackKeyOnExtrasPages()) return true;
    if (currentNode && currentNode->HandleBackButton(true)) {
        currentNode->HandleBackButton(false);
        return true;
    }
    if (currentGameContent) {
        if (!current || !current->GetTopDialog())
            if (currentNode && currentNode->IsInGameMenuEnabled()) ShowInGameMenuDialog(false);
        return true;
    }
    if (IsFeaturePackOverlayShown()) {
        HideFeaturePackOverlay();
        return true;
    }
    if (currentNode && currentNode->BackSwitchesToMainMenu()) {
        mainMenuRequested = true;
        return true;
    }
    if (handled) return false;
    if (kind == EProjectSceneKind::Mainmenu || (currentNode && currentNode->BackExitsGame())) {
        CHierarchyObject* found = CHierarchyObject::From(FindContentObjectOfClass("CQuestionQuitDialog"));
        std::shared_ptr<CDialog> quit = found ? rtti_pointer_cast<CDialog>(found->GetSelf()) : nullptr;
        if (quit && current) quit->ShowDialog(current, kKeyDialogFadeTime);
        return true;
    }
    return false;
}

}  // namespace zk

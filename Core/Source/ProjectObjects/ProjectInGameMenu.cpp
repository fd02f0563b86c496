// The in-game menu and the dialogs the project opens itself: the menu on
// request (keys, focus loss, background), dialogs found by class in the
// dialogs hierarchies, and what follows when the first dialog of a map opens.

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

constexpr float kDialogFadeTime = 0.125f;
constexpr int kDialogCursorLayer = 17;

std::shared_ptr<CDialog> AsDialog(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<CDialog>(held->GetSelf()) : nullptr;
}

}  // namespace

bool CProject::ShowInGameMenuDialog(bool noFade) {
    const char* function = "zk::CProject::ShowInGameMenuDialog";
    if (!currentGameContent) return false;
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (current && current->GetTopDialog()) return false;
    if (!currentNode || !currentNode->IsInGameMenuEnabled() || waitingForFadeOut) return false;
    // An activated switcher means a switch is about to start.
    SMapSwitchRequest probe;
    if (GetActiveSwitcher(probe, false, false)) return false;
    LogMessage(__FILE__, __LINE__, function, 0, "ShowInGameMenu");
    LogMessage(__FILE__, __LINE__, function, 0, "noFade %d", noFade ? 1 : 0);
    std::shared_ptr<CDialog> menu = AsDialog(FindInGameMenuDialog());
    if (!menu) {
        LogError(__FILE__, __LINE__, function, 0, "InGameMenuDialog not found!");
        return false;
    }
    if (!current) return false;
    menu->ShowDialog(current, noFade ? 0.0f : kDialogFadeTime);
    inGameMenuDialogShown = true;
    menu->ConnectUniqueTriggerTo("OnHide", GetSelf(), "OnInGameMenuDialogHide");
    return true;
}

void CProject::OnInGameMenuDialogHide(const SEventCallInfo&) { inGameMenuDialogShown = false; }

HierarchyObjectPtr CProject::FindInGameMenuDialog() { return FindContentObjectOfClass(m_InGameMenuClassName); }

HierarchyObjectPtr CProject::FindContentObjectOfClass(const std::string& className) {
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    if (!type) return nullptr;
    const int kind = currentGameContent ? currentGameContent->GetKind() : 0;
    for (int k = kind; k >= 0; --k) {
        std::shared_ptr<CHierarchy> dialogs = GetDialogHierarchy(k);
        if (!dialogs) continue;
        std::shared_ptr<IHierarchyObjectCollection> found = dialogs->GetObjectsOfClass(type);
        for (int i = 0; found && i < found->GetCount(); ++i) {
            CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
            if (object && object->IsKindOf(type.get())) return found->GetObject(i);
        }
    }
    return nullptr;
}

void CProject::ShowBadScreenSizeDialog() {
    std::shared_ptr<CDialog> dialog = AsDialog(FindContentObjectOfClass("CInfoBadScreenSizeDialog"));
    std::shared_ptr<CHierarchy> current = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy);
    if (dialog && current) dialog->ShowDialog(current, kDialogFadeTime);
}

namespace {

// While a dialog is up only widgets take pointer input (set, not added, so a
// missed hide does not pile the entry up).
void RestrictInputToDialogs() {
    std::shared_ptr<IInput> input = GetInput();
    std::shared_ptr<CWidgetsInputManager> widgets = input ? input->GetWidgetsInputManager() : nullptr;
    IActiveWidgetsFilter* filter = widgets ? widgets->GetActiveWidgetsFilter() : nullptr;
    if (!filter) return;
    filter->ClearActiveClasses(FilterDialog);
    filter->AddActiveClass("CWidget", FilterDialog);
}

}  // namespace

void CProject::OnDialogShown(bool firstDialog) {
    RefreshSwitchers();
    if (!firstDialog) return;
    if (currentNode && IsGameContentNode(currentNode.get())) {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetLayerCursor(kDialogCursorLayer, "Default");
        FireTrigger("OnOpenDialog");
        if (currentHierarchy)
            if (std::shared_ptr<IInput> input = GetInput())
                if (std::shared_ptr<CWidgetsInputManager> widgets = input->GetWidgetsInputManager())
                    widgets->AbortGrabs();
        // The item in hand is let go where it is: the dialog takes over.
        DropItemInHandWithoutReturn(*this);
    } else {
        FireTrigger("OnShowDialog");
    }
    // The game's sounds hold while a dialog is over a game content, and only
    // widgets take pointer input while any dialog is up.
    if (currentNode && IsGameContentNode(currentNode.get()))
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->PauseAll(true);
    RestrictInputToDialogs();
}

}  // namespace zk

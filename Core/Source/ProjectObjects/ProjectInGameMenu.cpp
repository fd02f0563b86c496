// The in-game menu and the dialogs the project opens itself: the menu on
// request (keys, focus loss, background), dialogs found by class in the
// dialogs hierarchies, and what follows when the first dialog of a map opens.

#include "Core/Source/ProjectObjects/ProjectInGameMenu.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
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

std::shared_ptr<CDialog> AsDialog(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<CDialog>(held->GetSelf()) : nullptr;
}

std::shared_ptr<CHierarchy> CurrentMap(CProject& project) {
    return std::dynamic_pointer_cast<CHierarchy>(project.GetCurrentHierarchy());
}

// While a dialog is up only widgets take pointer input (set, not added, so a
// missed hide does not pile the entry up).
void RestrictInputToDialogs() {
    IActiveWidgetsFilter* filter = GetInputWidgetsFilter();
    if (!filter) return;
    filter->ClearActiveClasses(FilterDialog);
    filter->AddActiveClass("CWidget", FilterDialog);
}

}  // namespace

bool CProjectInGameMenu::Show(bool noFade) {
    const char* function = "zk::CProject::ShowInGameMenuDialog";
    if (!m_Project.GetGameContent()) return false;
    std::shared_ptr<CHierarchy> current = CurrentMap(m_Project);
    if (current && current->GetTopDialog()) return false;
    std::shared_ptr<CProject_Hierarchy> node = m_Project.GetCurrentNode();
    if (!node || !node->IsInGameMenuEnabled() || m_Project.IsWaitingForFadeOut()) return false;
    // An activated switcher means a switch is about to start.
    SMapSwitchRequest probe;
    if (m_Project.GetActiveSwitcher(probe, false, false)) return false;
    LogMessage(__FILE__, __LINE__, function, 0, "ShowInGameMenu");
    LogMessage(__FILE__, __LINE__, function, 0, "noFade %d", noFade ? 1 : 0);
    std::shared_ptr<CDialog> menu = AsDialog(m_Project.FindInGameMenuDialog());
    if (!menu) {
        LogError(__FILE__, __LINE__, function, 0, "InGameMenuDialog not found!");
        return false;
    }
    if (!current) return false;
    menu->ShowDialog(current, noFade ? 0.0f : kDialogFadeTime);
    m_Shown = true;
    menu->ConnectUniqueTriggerTo("OnHide", m_Project.GetSelf(), "OnInGameMenuDialogHide");
    return true;
}

HierarchyObjectPtr CProjectInGameMenu::FindContentObjectOfClass(const std::string& className) const {
    ClassTypeInfoPtr type = CRTTISystem::FindType(className, false);
    if (!type) return nullptr;
    std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent();
    const int kind = content ? content->GetKind() : 0;
    for (int k = kind; k >= 0; --k) {
        std::shared_ptr<CHierarchy> dialogs = m_Project.GetDialogHierarchy(k);
        if (!dialogs) continue;
        std::shared_ptr<IHierarchyObjectCollection> found = dialogs->GetObjectsOfClass(type);
        for (int i = 0; found && i < found->GetCount(); ++i) {
            CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
            if (object && object->IsKindOf(type.get())) return found->GetObject(i);
        }
    }
    return nullptr;
}

void CProjectInGameMenu::ShowBadScreenSizeDialog() {
    std::shared_ptr<CDialog> dialog = AsDialog(FindContentObjectOfClass("CInfoBadScreenSizeDialog"));
    std::shared_ptr<CHierarchy> current = CurrentMap(m_Project);
    if (dialog && current) dialog->ShowDialog(current, kDialogFadeTime);
}

void CProjectInGameMenu::OnDialogShown(bool firstDialog) {
    m_Project.RefreshSwitchers();
    if (!firstDialog) return;
    if (m_Project.IsInGameContent()) {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetLayerCursor(kDialogCursorLayer, "Default");
        m_Project.FireTrigger("OnOpenDialog");
        if (m_Project.GetCurrentHierarchy())
            if (std::shared_ptr<IInput> input = GetInput())
                if (std::shared_ptr<CWidgetsInputManager> widgets = input->GetWidgetsInputManager())
                    widgets->AbortGrabs();
        // The item in hand is let go where it is: the dialog takes over.
        DropItemInHandWithoutReturn(m_Project);
    } else {
        m_Project.FireTrigger("OnShowDialog");
    }
    // The game's sounds hold while a dialog is over a game content, and only
    // widgets take pointer input while any dialog is up.
    if (m_Project.IsInGameContent())
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->PauseAll(true);
    RestrictInputToDialogs();
}

bool CProjectInGameMenu::Update(float step) {
    std::shared_ptr<CHierarchy> current = CurrentMap(m_Project);
    if (!current) return false;
    const bool holdsGame = m_Project.IsInGameContent();
    // The binder gives the map a zero step while the game is held (Step
    // freezes it before the map's update), so held dialogs animate through
    // this call; otherwise the map updates them, once a frame.
    std::vector<HierarchyObjectPtr> menuStack;
    current->GetDialogsFrom(m_Project.m_InGameMenuClassName, true, menuStack);
    if (!menuStack.empty()) {
        if (step != 0.0f && holdsGame)
            for (const HierarchyObjectPtr& dialog : menuStack)
                if (dialog) dialog->Update(step);
        return holdsGame;
    }
    bool pausing = false;
    std::vector<HierarchyObjectPtr> shown;
    current->GetDialogsFrom("CDialog", false, shown);
    for (const HierarchyObjectPtr& object : shown) {
        CHierarchyObject* held = CHierarchyObject::From(object);
        std::shared_ptr<CDialog> dialog = held ? rtti_pointer_cast<CDialog>(held->GetSelf()) : nullptr;
        if (dialog && dialog->IsPausingGame()) pausing = true;
    }
    const bool held = holdsGame && pausing;
    if (step != 0.0f && held)
        if (std::shared_ptr<CDialog> top = current->GetTopDialog()) top->Update(step);
    return held;
}

void CProjectInGameMenu::Step(float step) {
    const bool held = m_Project.IsFastForwarding() ? false : m_Project.UpdateInGameMenu(step);
    if (held == m_Active) return;
    m_Active = held;
    if (std::shared_ptr<CHierarchyBinder> binder = m_Project.GetHierarchyBinder()) binder->SetFrozen(held);
    if (std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent()) content->UpdatePlayTimer();
}

// The project's in-game menu and dialog operations.

bool CProject::ShowInGameMenuDialog(bool noFade) { return m_InGameMenu->Show(noFade); }

void CProject::OnInGameMenuDialogHide(const SEventCallInfo& info) {
    // Connected anew at each opening.
    if (info.sender) info.sender->DisconnectTrigger("OnHide", GetSelf(), "OnInGameMenuDialogHide");
    m_InGameMenu->OnHidden();
}

bool CProject::IsInGameMenuDialogShown() const { return m_InGameMenu->IsShown(); }

HierarchyObjectPtr CProject::FindInGameMenuDialog() { return FindContentObjectOfClass(m_InGameMenuClassName); }

HierarchyObjectPtr CProject::FindContentObjectOfClass(const std::string& className) {
    return m_InGameMenu->FindContentObjectOfClass(className);
}

void CProject::ShowBadScreenSizeDialog() { m_InGameMenu->ShowBadScreenSizeDialog(); }

void CProject::OnDialogShown(bool firstDialog) { m_InGameMenu->OnDialogShown(firstDialog); }

bool CProject::UpdateInGameMenu(float step) { return m_InGameMenu->Update(step); }

bool CProject::IsInGameMenuActive() const { return m_InGameMenu->IsActive(); }

}  // namespace zk

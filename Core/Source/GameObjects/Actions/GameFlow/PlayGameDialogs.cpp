// The play action's dialogs: the content choice and the difficulty dialog,
// connected while shown, and the handlers of their events.
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <utility>

namespace zk {
namespace {

using Connection = std::pair<const char*, const char*>;  // trigger, handler
constexpr Connection kContentConnections[] = {{"OnSEClick", "OnSelectedSE"},
                                              {"OnCEClick", "OnSelectedCE"},
                                              {"OnDialogHide", "OnContentDialogHide"},
                                              {"OnDialogHiden", "OnContentDialogHiden"}};
constexpr Connection kDifficultyConnections[] = {{"OnAccept", "OnDifficultyAccepted"},
                                                 {"OnCancel", "OnDifficultyCanceled"},
                                                 {"OnDialogHide", "OnDifficultyDialogHide"},
                                                 {"OnDialogHiden", "OnDifficultyDialogHiden"}};

void Trace(const char* function, const char* text) { LogMessage(__FILE__, __LINE__, function, 0, "%s", text); }

// Finds the project's dialog of the class, connects it and shows it over
// the action's hierarchy; a dialog that shows already stays as it is, with
// its connections made once.
template <class Connect>
bool ShowPlayDialog(CPlayGameAction& action, const char* className, const char* missing, Connect connect) {
    std::shared_ptr<CProject> project = FindOwningProject(action);
    std::shared_ptr<CDialog> dialog = project ? GameFlow::FindProjectDialog(*project, className) : nullptr;
    if (!dialog) {
        LogError(__FILE__, __LINE__, "zk::CPlayGameAction::ShowDialog", 0, "%s", missing);
        return false;
    }
    if (!connect(dialog)) return false;
    GameFlow::ShowProjectDialog(*project, className, dialog, action.GetOwnerHierarchy());
    return true;
}

}  // namespace

bool CPlayGameAction::ConnectContentDialog(const std::shared_ptr<CDialog>& dialog) {
    if (!dialog || IsInEditor()) return false;
    for (const auto& [trigger, handler] : kContentConnections)
        dialog->ConnectUniqueTriggerTo(trigger, GetSelf(), handler);
    return true;
}

bool CPlayGameAction::ConnectDifficultyDialog(const std::shared_ptr<CDialog>& dialog) {
    if (!dialog || IsInEditor()) return false;
    for (const auto& [trigger, handler] : kDifficultyConnections)
        dialog->ConnectUniqueTriggerTo(trigger, GetSelf(), handler);
    return true;
}

void CPlayGameAction::DisconnectContentDialog(const std::shared_ptr<CRttiClass>& dialog) {
    if (!dialog) return;
    for (const auto& [trigger, handler] : kContentConnections) dialog->DisconnectTrigger(trigger, GetSelf(), handler);
}

void CPlayGameAction::DisconnectDifficultyDialog(const std::shared_ptr<CRttiClass>& dialog) {
    if (!dialog) return;
    for (const auto& [trigger, handler] : kDifficultyConnections)
        dialog->DisconnectTrigger(trigger, GetSelf(), handler);
}

bool CPlayGameAction::ShowContentDialog() {
    return ShowPlayDialog(*this, "CPlayGameContentDialog",
                          "PlayGameAction can't find PlayGameContentDialog! Aborting...",
                          [this](const std::shared_ptr<CDialog>& dialog) { return ConnectContentDialog(dialog); });
}

bool CPlayGameAction::ShowDifficultyDialog() {
    return ShowPlayDialog(*this, "CPlayGameDifficultyDialog",
                          "PlayGameAction can't find PlayGameDifficultyDialog! Aborting...",
                          [this](const std::shared_ptr<CDialog>& dialog) { return ConnectDifficultyDialog(dialog); });
}

void CPlayGameAction::OnSelectedSE() {
    Trace("zk::CPlayGameAction::OnSelectedSE", "Selected SE using old system.");
    m_ChoiceMade = true;
    m_ChoseSE = true;
}

void CPlayGameAction::OnSelectedCE() {
    Trace("zk::CPlayGameAction::OnSelectedCE", "Selected CE using old system.");
    m_ChoiceMade = true;
    m_ChoseCE = true;
}

void CPlayGameAction::OnContentDialogHide() {
    Trace("zk::CPlayGameAction::OnContentDialogHide", "Content Hide");
    // The hierarchy's close of the content dialog that follows this event
    // closes every dialog above it, accepted: the difficulty dialog comes
    // once the content dialog is hidden.
    m_DifficultyDialogPending = m_ChoiceMade && m_NewGame;
}

void CPlayGameAction::OnContentDialogHiden(const SEventCallInfo& info) {
    Trace("zk::CPlayGameAction::OnContentDialogHiden", "Content Hiden");
    DisconnectContentDialog(info.sender);
    if (m_DifficultyDialogPending) {
        m_DifficultyDialogPending = false;
        ShowDifficultyDialog();
    }
    if (m_ChoiceMade && !m_NewGame) {
        m_ChoiceMade = false;
        InvokeSwitch();
    }
}

void CPlayGameAction::OnDifficultyAccepted() {
    Trace("zk::CPlayGameAction::OnDifficultyAccepted", "Difficulty Accepted");
    m_DifficultyAccepted = true;
}

void CPlayGameAction::OnDifficultyCanceled() {
    Trace("zk::CPlayGameAction::OnDifficultyCanceled", "Difficulty Canceled");
    m_DifficultyAccepted = false;
}

void CPlayGameAction::OnDifficultyDialogHide() {
    Trace("zk::CPlayGameAction::OnDifficultyDialogHide", "Difficulty Hide");
}

void CPlayGameAction::OnDifficultyDialogHiden(const SEventCallInfo& info) {
    Trace("zk::CPlayGameAction::OnDifficultyDialogHiden", "Difficulty Hiden");
    DisconnectDifficultyDialog(info.sender);
    if (m_DifficultyAccepted) {
        m_DifficultyAccepted = false;
        InvokeSwitch();
    }
}

}  // namespace zk

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameContentAction.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/GameObjects/Conditions/SaveExistsForContent.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

constexpr const char* kLaunchGame = "zk::CPlayGameContentAction::LaunchGame";

bool LogMissingContent() {
    LogError(__FILE__, __LINE__, kLaunchGame, 0, "PlayGameContentAction: Missing game content.");
    return false;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CPlayGameContentAction, CActionLogic, 0)

bool CPlayGameContentAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayGameContentAction;
    FieldTable<C> fields(type);
    fields.Field("Game Content Name", &C::m_GameContentName, kFieldNamedValues);
    fields.Field("Mode", &C::m_Mode, kFieldNamedValues);
    DeclareFunction(type, "OnDifficultyAccepted", &C::OnDifficultyAccepted);
    DeclareFunction(type, "OnDifficultyDialogHiden", &C::OnDifficultyDialogHiden);
    return true;
}

const char* CPlayGameContentAction::GetModeName(int32_t mode) {
    switch (mode) {
        case kModeAutomatic:
            return "Automatic";
        case kModeStartNewGame:
            return "Start New Game";
        case kModeContinue:
            return "Continue";
        default:
            return "<unknown>";
    }
}

bool CPlayGameContentAction::DoFireAction() {
    if (!m_GameContentName.lock()) return LogMissingContent();
    return LaunchGame();
}

bool CPlayGameContentAction::LaunchGame() {
    std::shared_ptr<CProject_GameContent> content = m_GameContentName.lock();
    if (!content) return LogMissingContent();
    const bool saveExists = FindActiveProfile() && SaveExistsForContent(content->GetContentName());
    if (!saveExists) {
        if (m_Mode == kModeAutomatic || m_Mode == kModeStartNewGame) {
            ShowDifficultyDialog();
            return true;
        }
        LogError(__FILE__, __LINE__, kLaunchGame, 0, "PlayGameContentAction: Failed to start new game in %s mode",
                 GetModeName(m_Mode));
        return false;
    }
    if (m_Mode == kModeAutomatic || m_Mode == kModeContinue) {
        StartGame(true);
        return true;
    }
    LogError(__FILE__, __LINE__, kLaunchGame, 0, "PlayGameContentAction: Failed to continue existing game in %s mode",
             GetModeName(m_Mode));
    return false;
}

void CPlayGameContentAction::StartGame(bool continueGame) {
    std::shared_ptr<CProject_GameContent> content = m_GameContentName.lock();
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!content || !project) return;
    std::shared_ptr<CProject_CutSceneWorkingThread> thread =
        continueGame ? content->m_FromSave.lock() : content->m_NewGame.lock();
    std::shared_ptr<CProject_Hierarchy> target = content->GetStartupHierarchy();
    if (thread) {
        thread->SetPendingContent(content);
        target = thread;
    }
    LogMessage(__FILE__, __LINE__, "zk::CPlayGameContentAction::StartGame", 0,
               "PlayGameContentAction switching to map: %s", target ? target->GetPath().c_str() : "(none)");
    project->ScheduleSwitch(target);
}

void CPlayGameContentAction::ShowDifficultyDialog() {
    constexpr const char* kDialogClass = "CPlayGameDifficultyDialog";
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<CDialog> dialog = project ? GameFlow::FindProjectDialog(*project, kDialogClass) : nullptr;
    if (!dialog) return;
    dialog->ConnectUniqueTriggerTo("OnAccept", GetSelf(), "OnDifficultyAccepted");
    dialog->ConnectUniqueTriggerTo("OnDialogHiden", GetSelf(), "OnDifficultyDialogHiden");
    GameFlow::ShowProjectDialog(*project, kDialogClass, dialog, GetOwnerHierarchy());
}

void CPlayGameContentAction::OnDifficultyAccepted() { StartGame(false); }

void CPlayGameContentAction::OnDifficultyDialogHiden(const SEventCallInfo& info) {
    if (!info.sender) return;
    info.sender->DisconnectTrigger("OnAccept", GetSelf(), "OnDifficultyAccepted");
    info.sender->DisconnectTrigger("OnDialogHiden", GetSelf(), "OnDifficultyDialogHiden");
}

}  // namespace zk

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Actions/GameFlow/GameFlowLookups.h"
#include "Core/Source/GameObjects/Conditions/SaveExistsForContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>
#include <vector>

namespace zk {
namespace {

constexpr const char* kContentSE = "Content_SE";
constexpr const char* kContentCE = "Content_CE";

}  // namespace

ZK_RTTI_IMPLEMENT(CPlayGameAction, CActionLogic, 0)

bool CPlayGameAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CPlayGameAction;
    FieldTable<C> fields(type);
    fields.Field("Loading Screens", "New Game SE", &C::m_NewGameSE, kFieldFlag1);
    fields.Field("Loading Screens", "New Game CE", &C::m_NewGameCE, kFieldFlag1);
    fields.Field("Loading Screens", "From Save SE", &C::m_FromSaveSE, kFieldFlag1);
    fields.Field("Loading Screens", "From Save CE", &C::m_FromSaveCE, kFieldFlag1);
    DeclareFunction(type, "OnContentDialogHide", &C::OnContentDialogHide);
    DeclareFunction(type, "OnContentDialogHiden", &C::OnContentDialogHiden);
    DeclareFunction(type, "OnDifficultyAccepted", &C::OnDifficultyAccepted);
    DeclareFunction(type, "OnDifficultyCanceled", &C::OnDifficultyCanceled);
    DeclareFunction(type, "OnDifficultyDialogHide", &C::OnDifficultyDialogHide);
    DeclareFunction(type, "OnDifficultyDialogHiden", &C::OnDifficultyDialogHiden);
    DeclareFunction(type, "OnSelectedSE", &C::OnSelectedSE);
    DeclareFunction(type, "OnSelectedCE", &C::OnSelectedCE);
    return true;
}

void CPlayGameAction::OnLoad() {
    CActionLogic::OnLoad();
    if (!IsInEditor()) return;
    for (reference_ptr<CProject_CutSceneWorkingThread>* screen :
         {&m_NewGameSE, &m_NewGameCE, &m_FromSaveSE, &m_FromSaveCE})
        *screen = reference_ptr<CProject_CutSceneWorkingThread>();
}

bool CPlayGameAction::IsInEditor() const {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    return hierarchy && hierarchy->IsEditorMode();
}

bool CPlayGameAction::DoFireAction() {
    m_AskContent = true;
    m_NewGame = true;
    m_UseMainContent = false;
    // A choice of an earlier showing (cancelled later) must not decide this one.
    m_ChoseSE = false;
    m_ChoseCE = false;
    m_DifficultyDialogPending = false;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (std::shared_ptr<CProject_GameContent> saved = FindSavedContent(project.get())) {
        m_AskContent = false;
        m_NewGame = false;
        m_ChoiceMade = true;
        if (std::shared_ptr<CProject_CutSceneWorkingThread> thread = FromSaveThreadFor(saved)) {
            m_LastThread = thread;
            InvokeSwitch(thread);
        }
    }
    m_ChoiceMade = false;
    m_DifficultyAccepted = false;
    if (m_NewGame && project && project->GetMainGameContent() && HasSinglePlayableContent(*project)) {
        m_UseMainContent = true;
        m_ChoiceMade = true;
        ShowDifficultyDialog();
        return true;
    }
    if (m_AskContent) ShowContentDialog();
    return true;
}

std::shared_ptr<CProject_GameContent> CPlayGameAction::FindSavedContent(CProject* project) const {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    if (!profile) return nullptr;
    std::vector<std::string> names;
    profile->GetStartedGameContents(names);
    for (const std::string& name : names) {
        if (!SaveExistsForContent(name)) continue;
        // The first saved game decides, even when the project lacks its content.
        return project ? project->FindGameContentByName(name) : nullptr;
    }
    return nullptr;
}

std::shared_ptr<CProject_CutSceneWorkingThread> CPlayGameAction::FromSaveThreadFor(
    const std::shared_ptr<CProject_GameContent>& content) const {
    const std::string name = content->GetContentName();
    if (name == kContentCE) return m_FromSaveCE.lock();
    if (name == kContentSE) return m_FromSaveSE.lock();
    std::shared_ptr<CProject_CutSceneWorkingThread> thread = content->m_FromSave.lock();
    if (thread) thread->SetPendingContent(content);
    return thread;
}

bool CPlayGameAction::HasSinglePlayableContent(CProject& project) {
    const int count = project.GetGameContentsCount();
    int extras = 0;
    for (const std::shared_ptr<CProject_GameContent>& content : project.GetGameContents())
        if (content && content->IsExtrasContent()) ++extras;
    return count == 1 || count - extras == 1;
}

std::shared_ptr<CProject_CutSceneWorkingThread> CPlayGameAction::NewGameThread(CProject& project) const {
    if (m_ChoseSE) return m_NewGameSE.lock();
    if (m_ChoseCE) return m_NewGameCE.lock();
    if (!m_UseMainContent) return nullptr;
    std::shared_ptr<CProject_GameContent> main = project.GetMainGameContent();
    std::shared_ptr<CProject_CutSceneWorkingThread> thread = main ? main->m_NewGame.lock() : nullptr;
    if (thread) thread->SetPendingContent(main);
    return thread;
}

bool CPlayGameAction::InvokeSwitch() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) return false;
    std::shared_ptr<CProject_CutSceneWorkingThread> thread;
    if (m_NewGame)
        thread = NewGameThread(*project);
    else if (m_ChoseSE)
        thread = m_FromSaveSE.lock();
    else if (m_ChoseCE)
        thread = m_FromSaveCE.lock();
    if (!thread) {
        LogError(__FILE__, __LINE__, "zk::CPlayGameAction::InvokeSwitch", 0,
                 "PlayGameAction can't find CutsceneWorkingThread! Aborting...");
        return false;
    }
    return InvokeSwitch(thread);
}

bool CPlayGameAction::InvokeSwitch(const std::shared_ptr<CProject_CutSceneWorkingThread>& thread) {
    if (!thread) return false;
    LogMessage(__FILE__, __LINE__, "zk::CPlayGameAction::InvokeSwitch", 0, "PlayGameAction switching to map: %s",
               thread->GetPath().c_str());
    if (std::shared_ptr<CProject> project = FindOwningProject(*this)) {
        // The song ends with the manager's own fade-out; the playlist stays.
        if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance())
            music->Stop(false, music->GetFadeOutTime());
        project->ScheduleSwitch(thread);
    }
    return true;
}

}  // namespace zk

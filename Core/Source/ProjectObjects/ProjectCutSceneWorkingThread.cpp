// The cut-scene working thread: the node that starts a content's load or
// save job, and the content's polls that run the job on a task thread and
// finish it on the main thread.

#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameJobs.h"
#include "Core/Source/RTTI/FunctionType.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Widgets/BaseProgressBar.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Threading/AsyncTask.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {

constexpr const char* kUpdateWorkingThread = "UpdateWorkingThread";
constexpr const char* kJobCompleted = "JobCompleted";
constexpr const char* kNotifyJobCompleted = "NotifyJobCompleted";

// A task running the job on the content, or empty when none could start.
std::shared_ptr<IAsyncTask> StartJob(const std::shared_ptr<CProject_GameContent>& content,
                                     std::function<void(CProject_GameContent&, std::shared_ptr<IAsyncTask>)> job) {
    std::shared_ptr<AsyncTask> task = AsyncTask::Create();
    if (!task) return nullptr;
    std::weak_ptr<CProject_GameContent> weak = content;
    task->SetTask([weak, job](std::shared_ptr<IAsyncTask> self) {
        if (std::shared_ptr<CProject_GameContent> held = weak.lock()) job(*held, self);
    });
    return task->RunAsync(nullptr) ? task : nullptr;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CProject_CutSceneWorkingThread, CProject_CutScene, kClassProject)

bool CProject_CutSceneWorkingThread::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProject_CutSceneWorkingThread;
    FieldTable<C> fields(type);
    fields.Field("Job Type", &C::m_JobType);
    fields.Field("Content", &C::m_Content);
    fields.Field("Progress bar", &C::m_ProgressBar);
    fields.Field("Force Go To Map After Load", &C::m_ForceGoToMapAfterLoad)
        .Description(
            "Use this flag if you want to automatically switch map to current game content startup "
            "hierarchy");
    DeclareTrigger<void (*)()>(type, "OnJobCompleted");
    DeclareFunction(type, kNotifyJobCompleted, &C::NotifyJobCompleted);
    return true;
}

void CProject_CutSceneWorkingThread::OnEnter(const std::shared_ptr<CProject_GameContent>& handed) {
    std::shared_ptr<CProject> project = GetScene();
    if (!project) return;
    std::shared_ptr<CProject_GameContent> content;
    if (m_JobType == kJobLoad) {
        content = m_Content.lock();
        if (pendingContent) content = pendingContent;
    } else {
        content = handed;
    }
    if (!content) {
        LogWarning(__FILE__, __LINE__, "zk::CProject_CutSceneWorkingThread::OnEnter", 0, "Game content not found %s",
                   MORL_GUID::ToString(m_Content.GetGuid()).c_str());
        NotifyJobCompleted(SEventCallInfo{});
        return;
    }
    const char* poll = m_JobType == kJobLoad ? "PollAsyncLoading" : m_JobType == kJobSave ? "PollAsyncSaving" : nullptr;
    if (!poll) return;
    project->ConnectUniqueTriggerTo(kUpdateWorkingThread, content->GetSelf(), poll);
    content->ConnectTriggerTo(kJobCompleted, GetSelf(), kNotifyJobCompleted);
}

void CProject_CutSceneWorkingThread::NotifyJobCompleted(const SEventCallInfo& info) {
    if (info.sender) info.sender->DisconnectTrigger(kJobCompleted, GetSelf(), kNotifyJobCompleted);
    FireActions("OnJobCompleted");
    FireTrigger("OnJobCompleted");
    std::shared_ptr<CProject> project = GetScene();
    if (pendingContent && project && m_ForceGoToMapAfterLoad)
        project->ScheduleSwitch(pendingContent->GetStartupHierarchy());
    pendingContent.reset();
}

void CProject_CutSceneWorkingThread::Update(float timeStep) {
    float progress = 0.0f;
    std::shared_ptr<CProject_GameContent> content = GetScene() ? m_Content.lock() : nullptr;
    if (content)
        progress = content->GetLoadProgress();
    else if (pendingContent)
        progress = pendingContent->GetLoadProgress();
    if (std::shared_ptr<CBaseProgressBar> bar = m_ProgressBar.lock(); bar && progress > 0.0f) bar->SetValue(progress);
    CProject_CutScene::Update(timeStep);
}

void CProject_CutSceneWorkingThread::OnLoad() {
    CProject_CutScene::OnLoad();
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (hierarchy && hierarchy->IsEditorMode()) m_Content = reference_ptr<CProject_GameContent>();
}

bool CProject::IsWorkingThreadBusy() {
    // Asked every frame: the name is made once, not per call.
    static const std::string kTriggerName = kUpdateWorkingThread;
    std::shared_ptr<CTrigger> trigger = FindTrigger(kTriggerName);
    return trigger && trigger->GetConnectionCount() > 0;
}

void CProject_GameContent::PollAsyncLoading(const SEventCallInfo&) {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!loadTask && !m_PendingLoad) {
        const bool readSave = !(project && project->AreSavesDisabled());
        loadProgress.store(0.0f);
        // What touches the profile and the rest of the game runs here, on
        // the main thread; the task only reads the maps.
        if (BeginLoad()) {
            m_PendingLoad = std::make_shared<SLoadState>();
            PrepareLoadNames(*m_PendingLoad);
            auto self = rtti_pointer_cast<CProject_GameContent>(GetSelf());
            loadTask = StartJob(self, [readSave](CProject_GameContent& content, std::shared_ptr<IAsyncTask> task) {
                content.LoadGame(std::move(task), readSave);
            });
            if (!loadTask) LoadGame(std::shared_ptr<IAsyncTask>(), readSave);
        }
    }
    if (loadTask && loadTask->IsRunning()) return;
    if (loadTask) loadTask->WaitAndComplete();
    if (std::shared_ptr<SLoadState> state = m_PendingLoad) {
        m_PendingLoad.reset();
        FinishLoad(*state);
    }
    FireTrigger(kJobCompleted);
    if (project) project->DisconnectTrigger(kUpdateWorkingThread, GetSelf(), "PollAsyncLoading");
    loadTask.reset();
}

void CProject_GameContent::PollAsyncSaving(const SEventCallInfo&) {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!saveTask && !m_PendingSave) {
        // Names, the profile and the play time are settled here; the task
        // only writes.
        auto job = std::make_shared<SSaveJob>();
        if (PrepareSave(false, *job)) {
            m_PendingSave = job;
            auto self = rtti_pointer_cast<CProject_GameContent>(GetSelf());
            saveTask = StartJob(self, [](CProject_GameContent& content, std::shared_ptr<IAsyncTask> task) {
                content.SaveGame(std::move(task));
            });
            if (!saveTask) SaveGame(std::shared_ptr<IAsyncTask>());
        }
    }
    if (saveTask && saveTask->IsRunning()) return;
    if (saveTask) saveTask->WaitAndComplete();
    m_PendingSave.reset();
    FireTrigger(kJobCompleted);
    if (project) project->DisconnectTrigger(kUpdateWorkingThread, GetSelf(), "PollAsyncSaving");
    // The content left for the cut-scene goes once its save is written.
    if (project) project->UnloadCurrentGame();
    saveTask.reset();
}

}  // namespace zk

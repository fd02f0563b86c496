#pragma once
// CProject_CutSceneWorkingThread: a cut-scene map during which one game
// content is loaded (job type 0) or saved (job type 1) on a task thread. The
// main thread polls the job once per frame through the project's trigger
// "UpdateWorkingThread", shows its progress on a bar, and when it is done
// fires "OnJobCompleted".

#include "Core/Source/ProjectObjects/ProjectCutScene.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CBaseProgressBar;
struct SEventCallInfo;

class CProject_CutSceneWorkingThread : public CProject_CutScene {
    ZK_RTTI_CLASS(CProject_CutSceneWorkingThread)
public:
    static constexpr int kJobLoad = 0;
    static constexpr int kJobSave = 1;

    CProject_CutSceneWorkingThread() = default;

    void OnEnter(const std::shared_ptr<CProject_GameContent>& content) override;
    void NotifyJobCompleted(const SEventCallInfo& info);
    void Update(float timeStep) override;
    void OnLoad() override;
    void SetPendingContent(std::shared_ptr<CProject_GameContent> content) { pendingContent = std::move(content); }
    std::shared_ptr<CProject_GameContent> GetPendingContent() const { return pendingContent; }

    int32_t m_JobType = kJobLoad;                   // "Job Type"
    reference_ptr<CProject_GameContent> m_Content;  // "Content"
    reference_ptr<CBaseProgressBar> m_ProgressBar;  // "Progress bar"
    bool m_ForceGoToMapAfterLoad = false;           // "Force Go To Map After Load"

private:
    std::shared_ptr<CProject_GameContent> pendingContent;
};

}  // namespace zk

// The lock pick's class definition, its start and resume, the move from
// stage to stage and the skip.

#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPick.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/Timer.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelMinigames/Source/InteractiveObjects/LockPick/InteractiveLockPickStage.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CInteractiveLockPick, CBaseInteractiveObject, 0)

namespace {

constexpr const char* kIpStagesField = "Stages";
// The timer child a stage's end delay runs in.
constexpr const char* kIpEndingTimer = "Timers_ending_stage";

}  // namespace

bool CInteractiveLockPick::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CInteractiveLockPick;
    FieldTable<C> fields(type);
    fields.Field("Solving", &C::m_Solving, kFieldFlag1);
    fields.Plain("", kIpStagesField, kFieldDropDown).DropDown(&ClassDropDownOf<CInteractiveLockPickStage>);
    return true;
}

CInteractiveLockPick::~CInteractiveLockPick() = default;

CInteractiveLockPick::StageList CInteractiveLockPick::CollectStages() {
    StageList stages;
    const ClassTypeInfoPtr type = GetClassTypeInfo();
    std::shared_ptr<IHierarchyObjectCollection> entries =
        CollectFieldObjects(GetObjectSelf(), type ? type->FindField(kIpStagesField) : nullptr);
    if (!entries) return stages;
    for (int i = 0; i < entries->GetCount(); ++i)
        if (std::shared_ptr<CInteractiveLockPickStage> stage =
                HierarchyObjectAs<CInteractiveLockPickStage>(entries->GetObject(i)))
            stages.push_back(stage);
    return stages;
}

std::ptrdiff_t CInteractiveLockPick::FindResumeIndex(const StageList& stages) const {
    const auto count = static_cast<std::ptrdiff_t>(stages.size());
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (stages[static_cast<size_t>(i)]->IsStageActive()) return i;
    // Between two stages: the ended one's delay still runs and will
    // activate the next.
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        std::shared_ptr<CTimer> ending =
            HierarchyObjectAs<CTimer>(stages[static_cast<size_t>(i)]->FindChild(kIpEndingTimer));
        if (ending && ending->IsActive()) return i + 1;
    }
    return -1;
}

void CInteractiveLockPick::Start() {
    const StageList stages = CollectStages();
    const std::ptrdiff_t resume = FindResumeIndex(stages);
    if (resume >= 0) {
        // Stages that have ended keep their input off; the others take it
        // again (their connections are made once, whatever the launches).
        for (size_t i = static_cast<size_t>(resume); i < stages.size(); ++i) stages[i]->PrepareStage();
    } else {
        for (const std::shared_ptr<CInteractiveLockPickStage>& stage : stages) stage->PrepareStage();
        if (!stages.empty()) stages.front()->ActivateStage();
    }
    // The launch has set "Active" already, so this only confirms it.
    Activate();
}

void CInteractiveLockPick::Stop() {
    const bool running = IsActive() && !IsFinished();
    CBaseInteractiveObject::Stop();
    if (!running) return;
    for (const std::shared_ptr<CInteractiveLockPickStage>& stage : CollectStages())
        if (const std::shared_ptr<CMinigameObject> area = stage->GetDragArea()) area->SetNoInput(true);
}

void CInteractiveLockPick::OnStageEnded(const std::shared_ptr<CInteractiveLockPickStage>& stage) {
    const StageList stages = CollectStages();
    const size_t index = static_cast<size_t>(std::find(stages.begin(), stages.end(), stage) - stages.begin());
    if (index + 1 < stages.size()) {
        const std::shared_ptr<CInteractiveLockPickStage>& next = stages[index + 1];
        next->ActivateStage();
        if (m_Solving) next->SolveStage();
        return;
    }
    Finish();
}

void CInteractiveLockPick::Skip() {
    m_Solving = true;
    for (const std::shared_ptr<CInteractiveLockPickStage>& stage : CollectStages()) {
        if (!stage->IsStageActive()) continue;
        stage->SolveStage();
        return;
    }
    Finish();
}

}  // namespace zk

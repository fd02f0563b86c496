// Fast-forward: the game plays itself, one hint action per frame, until its
// target's stop conditions hold, the hints run dry or a step limit is met;
// and the run past maps a save must not start in, before a save.

#include "Core/Source/ProjectObjects/ProjectFastForward.h"

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectMapSwitching.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectSwitchRequests.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr int kMaxIdleSteps = 30;

std::shared_ptr<CGameObject> AsGameObject(const std::shared_ptr<CHierarchyObject>& object) {
    return object ? rtti_pointer_cast<CGameObject>(object->GetSelf()) : nullptr;
}

void Interact(const std::shared_ptr<CHierarchyObject>& target) {
    if (std::shared_ptr<CGameObject> object = AsGameObject(target)) object->Interact(nullptr);
}

// Steps of the features' own (the map's hint travel, the hint hooks): the
// first participant that performs it ends the search.
void PerformStepByParticipant(CProject& project, const SHintData& action) {
    CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.PerformFastForwardStep(project, action); });
}

void LoadResourcesOf(const std::shared_ptr<IHierarchy>& hierarchy) {
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy)) map->LoadResources();
}

void FastForwardMap(const std::shared_ptr<IHierarchy>& hierarchy, int mode) {
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy)) map->FastForward(mode);
}

void SwitchThrough(const std::shared_ptr<CHierarchyObject>& held) {
    if (!held) return;
    if (std::shared_ptr<CHierarchySwitcher> switcher = rtti_pointer_cast<CHierarchySwitcher>(held->GetSelf()))
        switcher->SwitchToTarget();
    else
        Interact(held);
}

void CloseVisibleZoom() {
    if (std::shared_ptr<CZoomScene> scene = CZoomScene::GetVisibleZoomScene()) scene->CloseOpenedZoom(false);
}

// Maps a save must not start in: the run passes through them.
bool IsRoundBeforeSave(const std::string& className, const std::string& targetClass, bool switchOnSave) {
    return className == "CProject_CutScene" || className == "CProject_HOGame" || className == "CProject_MiniGame" ||
           (className == "CProject_Location" && targetClass == "CProject_CutScene") || switchOnSave;
}

}  // namespace

CProjectFastForward::CProjectFastForward(CProject& project, CProjectSwitchRequests& requests,
                                         CProjectMapSwitching& switching)
    : m_Project(project), m_Requests(requests), m_Switching(switching) {}

bool CProjectFastForward::Start(std::shared_ptr<CHierarchyObject> target, bool withResources) {
    LogMessage(__FILE__, __LINE__, "zk::CProject::FastForward", 0, "FastForward!!");
    m_FirstStep = m_Step;
    m_Target = target;
    m_Running = true;
    m_WithResources = withResources;
    return true;
}

void CProjectFastForward::RequestSingleStep() {
    LogMessage(__FILE__, __LINE__, "zk::CProject::InvokeNextFastForwardStep", 0, "Next fast forward step");
    m_Running = true;
    m_SingleStep = true;
}

void CProjectFastForward::StartStepLimited(int steps) {
    m_WithResources = false;
    m_StepLimited = true;
    m_StepLimit = steps;
    m_Running = true;
}

void CProjectFastForward::Stop() {
    LogMessage(__FILE__, __LINE__, "zk::CProject::StopFastForward", 0, "Stop fast forward");
    Report();
    m_FirstStep = m_Step + 1;
    m_Running = false;
    m_SingleStep = false;
    LoadResourcesOf(m_Project.GetCurrentHierarchy());
}

void CProjectFastForward::Halt() {
    m_Running = false;
    LoadResourcesOf(m_Project.GetCurrentHierarchy());
}

bool CProjectFastForward::StopConditionMet() {
    std::shared_ptr<CHierarchyObject> target = m_Target.lock();
    return target && target->CheckConditions("Stop Conditions", true);
}

bool CProjectFastForward::DoStep() {
    if (!GetActiveHUD() || !m_Project.IsGameLoaded()) return false;
    Profiler::ScopedSample sample("DoFastForwardStep");
    std::shared_ptr<CHUD> hud = StopConditionMet() ? nullptr : GetActiveHUD();
    const bool limitReached = m_StepLimited && m_StepLimit != -1 && m_Step >= m_StepLimit;
    if (!hud || limitReached) {
        if (hud) m_StepLimited = false;
        m_Target.reset();
        Halt();
        return false;
    }
    ++m_Step;
    LogMessage(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0, "FastForward Step #%d", m_Step);
    std::vector<std::shared_ptr<SHintData>> actions;
    bool found = false;
    const bool hudActive = hud->IsActive();
    if (hudActive) {
        // The hint system (a participant) finds the next step.
        const bool customSeed = m_StepLimited;
        found = CProjectParticipants::Any([&](CProjectParticipant& participant) {
            return participant.FindFastForwardSteps(m_Project, customSeed, actions);
        });
    }
    if (!found || actions.empty()) {
        if (!hudActive)
            LogWarning(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0,
                       "Hud is not active - hint search has benn skipped !");
        return Idle();
    }
    m_IdleSteps = 0;
    m_Project.ExecuteFastForwardStep(actions.back());
    if (m_SingleStep) {
        m_SingleStep = false;
        Halt();
    }
    return true;
}

bool CProjectFastForward::Idle() {
    LogWarning(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0, "FastForward Rewind");
    ++m_Counters.skipped;
    FastForwardMap(m_Project.GetCurrentHierarchy(), 8);
    if (++m_IdleSteps <= kMaxIdleSteps) return true;
    LogError(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0,
             "HintSystem found no action to take! Stop FastForward!");
    Report();
    Halt();
    return false;
}

void CProjectFastForward::ExecuteStep(const SHintData& action) {
    Profiler::ScopedSample sample("ExecuteFastForwardStep");
    switch (action.kind) {
        case SHintData::CollectObject:
            ++m_Counters.collectedObjects;
            Interact(action.target);
            break;
        case SHintData::UseObject:
        case SHintData::UseItemOnObject:
            ++m_Counters.activeElements;
            Interact(action.target);
            break;
        case SHintData::Minigame:
            ++m_Counters.minigames;
            Interact(action.target);
            break;
        case SHintData::HoInstance:
            ++m_Counters.hos;
            if (std::shared_ptr<CGameObject> object = AsGameObject(action.target)) object->Activate();
            break;
        case SHintData::HierarchySwitcher:
        case SHintData::ZoomSwitcher:
        case SHintData::MinigameSwitcher:
            ++m_Counters.switchers;
            SwitchThrough(action.target);
            break;
        case SHintData::CloseZoom:
            ++m_Counters.zooms;
            CloseVisibleZoom();
            break;
        case SHintData::GameMap:
            ++m_Counters.hintsOnMap;
            PerformStepByParticipant(m_Project, action);
            break;
        case SHintData::UseItemV2OnObject:
            ++m_Counters.activeElements;
            if (std::shared_ptr<CGameObject> object = AsGameObject(action.target)) {
                const std::shared_ptr<CHierarchyObject>& item = action.itemV2;
                object->TryUseItem(item ? CWidget::Cast(item->GetObjectSelf()) : nullptr);
            }
            break;
        case SHintData::HookItem:
        case SHintData::HookItemV2:
        case SHintData::HookUse:
            // Without a hint hook the step is counted and does nothing; the
            // hints' participant runs the hook.
            ++m_Counters.other;
            if (action.hook) PerformStepByParticipant(m_Project, action);
            break;
        case SHintData::CollectItemV2:
            ++m_Counters.collectedObjects;
            break;
        default:
            LogError(__FILE__, __LINE__, "zk::CProject::ExecuteFastForwardStep", 0,
                     "HintSystem returned unknown action! Stop FastForward!");
            Report();
            Halt();
            break;
    }
}

void CProjectFastForward::Report() {
    const char* function = "zk::CProject::FastForwardReport";
    m_LastStep = m_Step;
    LogMessage(__FILE__, __LINE__, function, 0, "-- Fast Forward Report --");
    LogMessage(__FILE__, __LINE__, function, 0, "Steps:\t%d\t-\t%d", m_FirstStep, m_LastStep);
    const struct {
        const char* label;
        int value;
    } lines[] = {{"Minigame:\t\t", m_Counters.minigames},
                 {"HO:\t\t\t", m_Counters.hos},
                 {"Switchers:\t\t", m_Counters.switchers},
                 {"Zoom:\t\t", m_Counters.zooms},
                 {"Collect object\t", m_Counters.collectedObjects},
                 {"AE:\t\t\t", m_Counters.activeElements},
                 {"Hint on map:\t", m_Counters.hintsOnMap},
                 {"Other:\t\t", m_Counters.other},
                 {"Skipped:\t\t", m_Counters.skipped}};
    for (const auto& line : lines) LogMessage(__FILE__, __LINE__, function, 0, "%s%d", line.label, line.value);
    m_Counters = SCounters{};
}

void CProjectFastForward::BeforeSaveGame(int extraModes) {
    std::shared_ptr<CProject_GameContent> content = m_Project.GetGameContent();
    const bool finished = content && content->IsFinished();
    if (!m_Project.GetCurrentHierarchy() || !m_Project.GetStructureHierarchy() || finished) return;
    const std::shared_ptr<CProject_Hierarchy>& current = m_Switching.GetCurrentNode();
    const bool inExtras = current && current->CanEnterFromGame();
    const bool fromExtras = inExtras && m_Switching.GetExtrasSwitchTarget();
    if (inExtras && m_Switching.GetExtrasLeftNode()) ReturnFromExtras(extraModes);
    LeaveMapForSave(extraModes);
    SMapSwitchRequest request;
    bool run = FirstSwitchForSave(request, fromExtras);
    while (run && request.target && m_Switching.GetCurrentNode()) {
        if (!PassMapForSave(request, extraModes)) break;
        request = SMapSwitchRequest{};
        run = m_Requests.GetActiveSwitcher(request, true, true);
    }
    m_Project.ProcessGameEvents();
}

void CProjectFastForward::ReturnFromExtras(int extraModes) {
    m_Switching.SetCurrentNode(m_Switching.GetExtrasLeftNode());
    std::shared_ptr<CProject_Hierarchy> node = m_Switching.GetCurrentNode();
    m_Project.SetCurrentHierarchy(m_Project.GetHierarchyForNode(node.get()));
    m_Requests.RefreshSwitchers();
    m_Project.PlayFader(CFaderScenario::kFadeIn, node);
    m_Project.GetStructureHierarchy()->EnterLocation();
    FastForwardMap(m_Project.GetCurrentHierarchy(), extraModes | 3);
}

void CProjectFastForward::LeaveMapForSave(int extraModes) {
    Profiler::ScopedSample sample("Prepare save");
    FastForwardMap(m_Project.GetCurrentHierarchy(), extraModes | 3);
    {
        Profiler::ScopedSample leave("LeaveLocation");
        m_Project.GetStructureHierarchy()->LeaveLocation();
        FastForwardMap(m_Project.GetCurrentHierarchy(), extraModes | 5);
    }
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(m_Project.GetCurrentHierarchy()))
        map->UnloadResources();
}

bool CProjectFastForward::FirstSwitchForSave(SMapSwitchRequest& request, bool fromExtras) {
    if (fromExtras) {
        request.target = m_Switching.GetExtrasSwitchTarget();
        return true;
    }
    const SMapSwitchRequest& pending = m_Requests.GetPending();
    request.switcher = pending.switcher;
    request.target = pending.target;
    request.switchOnSave = pending.switchOnSave;
    std::shared_ptr<CHierarchySwitcher> switcher = request.switcher.lock();
    return (switcher && request.target && CProject::IsGameContentNode(request.target.get())) ||
           m_Requests.GetActiveSwitcher(request, true, true);
}

bool CProjectFastForward::PassMapForSave(const SMapSwitchRequest& request, int extraModes) {
    const std::string& className = m_Switching.GetCurrentNode()->GetClassName();
    const std::string targetClass = request.target->GetClassName();
    if (!IsRoundBeforeSave(className, targetClass, request.switchOnSave)) return false;
    const bool removeAll = CProject::IsGameContentNode(request.target.get()) &&
                           !request.target->m_CustomZoomScene.lock() && targetClass != "CProject_CutScene";
    m_Project.DoRemoveZooms(removeAll);
    m_Switching.ReleaseCursorObject(m_Project.GetCurrentHierarchy());
    m_Switching.SetCurrentNode(request.target);
    std::shared_ptr<CProject_Hierarchy> node = request.target;
    const std::string fileName = node->GetFileName();
    if (!fileName.empty()) m_Project.SetCurrentHierarchy(m_Project.GetHierarchyForNode(node.get()));
    m_Switching.CreateCursorObject(m_Project.GetCurrentHierarchy());
    m_Requests.ClearSwitchers();
    if (node->GetClassName() != "CProject_CutScene") {
        LogMessage(__FILE__, __LINE__, "zk::CProject::FastForwardBeforeSaveGame", 0,
                   "Save: next time game will start from %s", fileName.c_str());
        m_Project.MoveHUDAndInGameMenu(true, true);
    }
    m_Requests.FindSwitchers();
    m_Project.PlayFader(CFaderScenario::kFadeIn, node);
    std::shared_ptr<CHierarchy> structure = m_Project.GetStructureHierarchy();
    structure->EnterLocation();
    FastForwardMap(m_Project.GetCurrentHierarchy(), extraModes | 3);
    structure->LeaveLocation();
    FastForwardMap(m_Project.GetCurrentHierarchy(), extraModes | 5);
    // What the maps passed reported counts before the save.
    m_Project.ProcessGameEvents();
    return true;
}

// The project's fast-forward operations.

bool CProject::FastForward(std::shared_ptr<CHierarchyObject> target, bool withResources) {
    return m_FastForward->Start(std::move(target), withResources);
}

void CProject::InvokeNextFastForwardStep() { m_FastForward->RequestSingleStep(); }

void CProject::StartStepLimitedFastForward(int steps) { m_FastForward->StartStepLimited(steps); }

void CProject::StopFastForward() { m_FastForward->Stop(); }

bool CProject::DoFastForwardStep() { return m_FastForward->DoStep(); }

void CProject::ExecuteFastForwardStep(std::shared_ptr<SHintData> action) {
    if (action) m_FastForward->ExecuteStep(*action);
}

void CProject::FastForwardReport() { m_FastForward->Report(); }

void CProject::FastForwardBeforeSaveGame(int extraModes) { m_FastForward->BeforeSaveGame(extraModes); }

bool CProject::IsFastForwarding() { return m_FastForward->IsRunning(); }

int CProject::GetFastForwardStep() const { return m_FastForward->GetStep(); }

int CProject::GetFastForwardIdleSteps() const { return m_FastForward->GetIdleSteps(); }

bool CProject::IsFastForwardWithResources() const { return m_FastForward->IsWithResources(); }

}  // namespace zk

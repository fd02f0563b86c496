// Fast-forward: the game plays itself, one hint action per frame, until its
// target's stop conditions hold, the hints run dry or a step limit is met;
// and the run past maps a save must not start in, before a save.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Hints/HintAction.h"
#include "Core/Source/GameObjects/Map/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/FaderScenario.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectNodes.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {

constexpr int kMaxIdleSteps = 30;

std::shared_ptr<CGameObject> AsGameObject(const std::weak_ptr<CHierarchyObject>& object) {
    std::shared_ptr<CHierarchyObject> held = object.lock();
    return held ? rtti_pointer_cast<CGameObject>(held->GetSelf()) : nullptr;
}

void Interact(const std::weak_ptr<CHierarchyObject>& target) {
    if (std::shared_ptr<CGameObject> object = AsGameObject(target)) object->Interact();
}

// Steps of the features' own (the map's hint travel, the hint hooks): the
// first participant that performs it ends the search.
void PerformStepByParticipant(CProject& project, const SHintAction& action) {
    CProjectParticipants::Any(
        [&](CProjectParticipant& participant) { return participant.PerformFastForwardStep(project, action); });
}

}  // namespace

bool CProject::FastForward(std::shared_ptr<CHierarchyObject> target, bool withResources) {
    LogMessage(__FILE__, __LINE__, "zk::CProject::FastForward", 0, "FastForward!!");
    ffFirstStep = fastForwardStep;
    fastForwardTarget = target;
    fastForwardRunning = true;
    fastForwardWithResources = withResources;
    return true;
}

void CProject::InvokeNextFastForwardStep() {
    LogMessage(__FILE__, __LINE__, "zk::CProject::InvokeNextFastForwardStep", 0, "Next fast forward step");
    fastForwardRunning = true;
    fastForwardSingleStep = true;
}

void CProject::StartStepLimitedFastForward(int steps) {
    fastForwardWithResources = false;
    fastForwardStepLimited = true;
    fastForwardStepLimit = steps;
    fastForwardRunning = true;
}

namespace {

void LoadResourcesOf(const std::shared_ptr<IHierarchy>& hierarchy) {
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy)) map->LoadResources();
}

void FastForwardMap(const std::shared_ptr<IHierarchy>& hierarchy, int mode) {
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(hierarchy)) map->FastForward(mode);
}

}  // namespace

void CProject::StopFastForward() {
    LogMessage(__FILE__, __LINE__, "zk::CProject::StopFastForward", 0, "Stop fast forward");
    FastForwardReport();
    ffFirstStep = fastForwardStep + 1;
    fastForwardRunning = false;
    fastForwardSingleStep = false;
    LoadResourcesOf(currentHierarchy);
}

bool CProject::DoFastForwardStep() {
    if (!GetActiveHUD() || !gameLoaded) return false;
    Profiler::ScopedSample sample("DoFastForwardStep");
    auto stop = [this]() {
        fastForwardRunning = false;
        LoadResourcesOf(currentHierarchy);
    };
    if (std::shared_ptr<CHierarchyObject> target = fastForwardTarget.lock()) {
        if (target->CheckConditions("Stop Conditions", true)) {
            fastForwardTarget.reset();
            stop();
            return false;
        }
    }
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) {
        fastForwardTarget.reset();
        stop();
        return false;
    }
    if (fastForwardStepLimited && fastForwardStepLimit != -1 && fastForwardStep >= fastForwardStepLimit) {
        fastForwardStepLimited = false;
        fastForwardTarget.reset();
        stop();
        return false;
    }
    ++fastForwardStep;
    LogMessage(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0, "FastForward Step #%d", fastForwardStep);
    std::vector<std::shared_ptr<SHintAction>> actions;
    bool found = false;
    const bool hudActive = hud->IsActive();
    if (hudActive) {
        // The hint system (a participant) finds the next step.
        const bool customSeed = fastForwardStepLimited;
        found = CProjectParticipants::Any([&](CProjectParticipant& participant) {
            return participant.FindFastForwardSteps(*this, customSeed, actions);
        });
    }
    if (!found || actions.empty()) {
        if (!hudActive)
            LogWarning(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0,
                       "Hud is not active - hint search has benn skipped !");
        LogWarning(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0, "FastForward Rewind");
        ++ffSkipped;
        FastForwardMap(currentHierarchy, 8);
        if (++fastForwardIdleSteps > kMaxIdleSteps) {
            LogError(__FILE__, __LINE__, "zk::CProject::DoFastForwardStep", 0,
                     "HintSystem found no action to take! Stop FastForward!");
            FastForwardReport();
            stop();
            return false;
        }
        return true;
    }
    fastForwardIdleSteps = 0;
    ExecuteFastForwardStep(actions.back());
    if (fastForwardSingleStep) {
        fastForwardSingleStep = false;
        stop();
    }
    return true;
}

void CProject::ExecuteFastForwardStep(std::shared_ptr<SHintAction> action) {
    if (!action) return;
    Profiler::ScopedSample sample("ExecuteFastForwardStep");
    switch (action->kind) {
        case SHintAction::CollectObject:
            ++ffCollectedObjects;
            Interact(action->target);
            break;
        case SHintAction::Use:
        case SHintAction::UseItemOnObject:
            ++ffActiveElements;
            Interact(action->target);
            break;
        case SHintAction::Minigame:
            ++ffMinigames;
            Interact(action->target);
            break;
        case SHintAction::HoInstance:
            ++ffHOs;
            if (std::shared_ptr<CGameObject> object = AsGameObject(action->target)) object->Activate();
            break;
        case SHintAction::ZoomSwitcher:
        case SHintAction::NoSwitcherObject:
        case SHintAction::LocationSwitcher:
            ++ffSwitchers;
            if (std::shared_ptr<CHierarchyObject> target = action->target.lock()) {
                if (std::shared_ptr<CHierarchySwitcher> switcher =
                        rtti_pointer_cast<CHierarchySwitcher>(target->GetSelf()))
                    switcher->SwitchToTarget();
                else
                    Interact(action->target);
            }
            break;
        case SHintAction::CloseZoom:
            ++ffZooms;
            for (const std::shared_ptr<CZoomScene>& scene : CZoomScene::GetRegisteredZoomScenes())
                if (scene->IsVisible()) {
                    scene->CloseOpenedZoom(false);
                    break;
                }
            break;
        case SHintAction::MapHint:
            ++ffHintsOnMap;
            PerformStepByParticipant(*this, *action);
            break;
        case SHintAction::UseItemV2OnObject:
            ++ffActiveElements;
            if (std::shared_ptr<CGameObject> object = AsGameObject(action->target))
                object->TryUseItem(action->item.lock());
            break;
        case SHintAction::CustomOnTarget:
        case SHintAction::CustomWithItem:
        case SHintAction::Custom:
            // Without a hint hook the step is counted and does nothing; the
            // hints' participant runs the hook.
            ++ffOther;
            if (action->hintHook) PerformStepByParticipant(*this, *action);
            break;
        case SHintAction::CollectElement:
            ++ffCollectedObjects;
            break;
        default:
            LogError(__FILE__, __LINE__, "zk::CProject::ExecuteFastForwardStep", 0,
                     "HintSystem returned unknown action! Stop FastForward!");
            FastForwardReport();
            fastForwardRunning = false;
            LoadResourcesOf(currentHierarchy);
            break;
    }
}

void CProject::FastForwardReport() {
    const char* function = "zk::CProject::FastForwardReport";
    ffLastStep = fastForwardStep;
    LogMessage(__FILE__, __LINE__, function, 0, "-- Fast Forward Report --");
    LogMessage(__FILE__, __LINE__, function, 0, "Steps:\t%d\t-\t%d", ffFirstStep, ffLastStep);
    const struct {
        const char* format;
        int* counter;
    } counters[] = {{"Minigame:\t\t%d", &ffMinigames},
                    {"HO:\t\t\t%d", &ffHOs},
                    {"Switchers:\t\t%d", &ffSwitchers},
                    {"Zoom:\t\t%d", &ffZooms},
                    {"Collect object\t%d", &ffCollectedObjects},
                    {"AE:\t\t\t%d", &ffActiveElements},
                    {"Hint on map:\t%d", &ffHintsOnMap},
                    {"Other:\t\t%d", &ffOther},
                    {"Skipped:\t\t%d", &ffSkipped}};
    for (const auto& counter : counters) {
        LogMessage(__FILE__, __LINE__, function, 0, counter.format, *counter.counter);
        *counter.counter = 0;
    }
}

void CProject::FastForwardBeforeSaveGame(int extraModes) {
    const bool finished = currentGameContent && currentGameContent->IsFinished();
    if (!currentHierarchy || !structureHierarchy || finished) return;
    const bool fromExtras = currentNode && currentNode->CanEnterFromGame() && extrasSwitchTarget;
    if (currentNode && currentNode->CanEnterFromGame() && extrasLeftNode) {
        currentNode = extrasLeftNode;
        SetCurrentHierarchy(GetHierarchyForNode(currentNode.get()));
        RefreshSwitchers();
        PlayFader(CFaderScenario::kFadeIn, currentNode);
        structureHierarchy->EnterLocation();
        FastForwardMap(currentHierarchy, extraModes | 3);
    }
    Profiler::ScopedSample sample("Prepare save");
    FastForwardMap(currentHierarchy, extraModes | 3);
    {
        Profiler::ScopedSample leave("LeaveLocation");
        structureHierarchy->LeaveLocation();
        FastForwardMap(currentHierarchy, extraModes | 5);
    }
    if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy))
        map->UnloadResources();

    SMapSwitchRequest request;
    bool run = false;
    if (fromExtras) {
        request.target = extrasSwitchTarget;
        run = true;
    } else {
        request.switcher = m_PendingSwitch.switcher;
        request.target = m_PendingSwitch.target;
        request.switchOnSave = m_PendingSwitch.switchOnSave;
        std::shared_ptr<CHierarchySwitcher> pending = request.switcher.lock();
        run = (pending && request.target && IsGameContentNode(request.target.get())) ||
              GetActiveSwitcher(request, true, true);
    }
    while (run && request.target && currentNode) {
        const std::string& className = currentNode->GetClassName();
        const std::string targetClass = request.target->GetClassName();
        const bool round =
            className == "CProject_CutScene" || className == "CProject_HOGame" || className == "CProject_MiniGame" ||
            (className == "CProject_Location" && targetClass == "CProject_CutScene") || request.switchOnSave;
        if (!round) break;
        const bool removeAll = IsGameContentNode(request.target.get()) && !request.target->m_CustomZoomScene.lock() &&
                               targetClass != "CProject_CutScene";
        DoRemoveZooms(removeAll);
        ReleaseCursorObject(currentHierarchy);
        currentNode = request.target;
        const std::string fileName = currentNode->GetFileName();
        if (!fileName.empty()) SetCurrentHierarchy(GetHierarchyForNode(currentNode.get()));
        CreateCursorObject(currentHierarchy);
        switchers.clear();
        if (currentNode->GetClassName() != "CProject_CutScene") {
            LogMessage(__FILE__, __LINE__, "zk::CProject::FastForwardBeforeSaveGame", 0,
                       "Save: next time game will start from %s", fileName.c_str());
            MoveHUDAndInGameMenu(true, true);
        }
        FindSwitchers();
        PlayFader(CFaderScenario::kFadeIn, currentNode);
        structureHierarchy->EnterLocation();
        FastForwardMap(currentHierarchy, extraModes | 3);
        structureHierarchy->LeaveLocation();
        FastForwardMap(currentHierarchy, extraModes | 5);
        // What the maps passed reported counts before the save.
        ProcessGameEvents();
        request = SMapSwitchRequest{};
        run = GetActiveSwitcher(request, true, true);
    }
    ProcessGameEvents();
}

}  // namespace zk

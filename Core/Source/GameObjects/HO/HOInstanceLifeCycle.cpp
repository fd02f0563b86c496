// CHOInstance's life cycle: starting through the inventory of its kind (or
// waiting to launch), pausing on leave and resuming on entry, the win and
// its finished events (at once in a built-in location, on leave otherwise),
// the reset that waits while the scene runs, and the load-time check.
#include "Core/Source/GameObjects/HO/HOInstance.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HO/HOInventory.h"
#include "Core/Source/GameObjects/HO/HOItemBase.h"
#include "Core/Source/GameObjects/HO/HONames.h"
#include "Core/Source/GameObjects/HO/HoMinigameBase.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectCustomMap.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <vector>

namespace zk {

namespace {

// The cursor layer a running scene shows its own cursor on.
constexpr int kHoCursorLayer = 1;

void SetHoCursorLayer(const std::string& name) {
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetLayerCursor(kHoCursorLayer, name);
}

// A saved count above the found items of the instance's list (a damaged
// saved game) would count the scene as won without its win: the list's
// found items are the count.
void RepairSavedFoundCount(CHOInstance& instance) {
    if (!instance.m_ItemsAssigned || instance.m_ItemsToCollect.empty()) return;
    int32_t found = 0;
    for (const reference_ptr<CHOItemBase>& entry : instance.m_ItemsToCollect)
        if (const std::shared_ptr<CHOItemBase> item = entry.lock(); item && item->IsItemFound()) ++found;
    if (instance.m_FoundItems > found) instance.m_FoundItems = found;
}

}  // namespace

int32_t CHOInstance::CurrentGameTime() const {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) project = GetCurrentProject();
    return project ? project->GetGameTime() : 0;
}

void CHOInstance::AdvanceRunPlayTime() {
    const int32_t now = CurrentGameTime();
    m_RunPlayTime += now - m_RunClock;
    m_RunClock = now;
}

// --- Start, stop, finish ---

void CHOInstance::StartHoGame() {
    if (m_Running) return;
    RepairSavedFoundCount(*this);
    if (IsFinished(true)) return;
    const std::string path = GetPath();
    if (!CanStartNow()) {
        LogMessage(__FILE__, __LINE__, "zk::CHOInstance::StartHoGame", 0, "Ho Instance ready to start: %s",
                   path.c_str());
        m_LaunchOnEnter = true;
        return;
    }
    LogMessage(__FILE__, __LINE__, "zk::CHOInstance::StartHoGame", 0, "Starting Ho Instance: %s", path.c_str());
    std::shared_ptr<CHOInventory> inventory = GetHoInventory();
    if (!inventory || !inventory->StartHoGame(rtti_pointer_cast<CHOInstance>(GetSelf()))) {
        LogError(__FILE__, __LINE__, "zk::CHOInstance::StartHoGame", 0, "Failed to start Ho instance: %s",
                 path.c_str());
        // Tried again on the next entry or zoom show.
        m_LaunchOnEnter = true;
        return;
    }
    if (m_RunPlayTime == 0)
        if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) reporter->ReportStartHO(path);
    m_RunClock = CurrentGameTime();
    if (m_FirstTimeStarted) {
        FireTrigger(ho_names::kTriggerOnHOInstanceStarted);
        FireActions(ho_names::kEventOnHOStart);
        m_FirstTimeStarted = false;
        RequestMinigameLoad();
    } else {
        FireActions(ho_names::kEventOnHOResume);
        FireActions(ho_names::kEventOnStarted);
    }
    m_Running = true;
    if (!m_MinigameHierarchy.IsEmpty() && !IsMinigameLoaded()) SetupMinigame(false);
    SetHoCursorLayer(m_HoGameCursor);
}

void CHOInstance::RequestMinigameLoad() {
    if (m_MinigameHierarchy.IsEmpty() || m_MinigameLoadRequested || IsMinigameLoaded()) return;
    std::shared_ptr<CProject_CustomMap> hierarchy = m_MinigameHierarchy.lock();
    std::shared_ptr<CWidget> target = m_MinigameTargetNode.lock();
    if (!hierarchy || !target) return;
    hierarchy->ConnectUniqueTriggerTo("OnLoad", GetSelf(), "OnMinigameLoaded");
    m_MinigameLoadRequested = hierarchy->LoadInto(target->GetObjectSelf(), target->GetOwnerHierarchy());
}

void CHOInstance::StopHoGame() {
    if (!m_Running) return;
    AdvanceRunPlayTime();
    // Only the inventory that runs this instance is stopped: another one's
    // game goes on.
    std::shared_ptr<CHOInventory> inventory = GetHoInventory();
    if (inventory && inventory->GetCurrentHoInstance().get() == this) inventory->StopHoGame();
    FireTrigger(ho_names::kTriggerOnHOInstancePaused);
    FireActions(ho_names::kEventOnHOStop);
    m_Running = false;
    SetHoCursorLayer(std::string());
}

void CHOInstance::FinishHoGame() {
    AdvanceRunPlayTime();
    // A solved scene's play clock stops with it.
    StopPlayTimer();
    const std::string path = GetPath();
    if (std::shared_ptr<IEventReporter> reporter = GetEventReporter()) {
        // The play times of the framework minigame and of the HO minigame
        // shown in the scene (0 for the one it does not have).
        if (m_MinigamePlayed) {
            std::shared_ptr<CBaseMinigame> minigame = GetHoMinigame();
            std::shared_ptr<CHoMinigameBase> game = GetHoMinigameBase();
            reporter->ReportHoMinigameTimes(path, minigame ? minigame->GetPlayTime() : 0,
                                            game ? game->GetPlayTime() : 0);
        }
        reporter->ReportFinishHO(path, m_RunPlayTime);
    }
    m_CallOnFinishedEvents = !m_BuiltInLocation;
    m_Running = false;
    FireTrigger("OnWin");
    if (IsMinigameLoaded()) RemoveMinigameContent();
    if (std::shared_ptr<CHOInventory> inventory = GetHoInventory()) inventory->EndPunishment();
    if (m_BuiltInLocation) CallOnFinishedEvents();
    SetHoCursorLayer(std::string());
}

void CHOInstance::CallOnFinishedEvents() {
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) hud->Activate();
    if (m_IgnoreOnFinishEvents) return;
    FireTrigger(ho_names::kTriggerOnHOInstanceFinished);
    FireActions(ho_names::kEventOnFinished);
    m_CallOnFinishedEvents = false;
}

// --- Reset ---

void CHOInstance::ResetInstance() {
    // A running scene, or one whose finished events still wait, keeps its
    // progress until it stops; the reset is done then, once.
    if (m_Running || m_CallOnFinishedEvents) {
        m_ResetPending = true;
        return;
    }
    m_ResetPending = false;
    m_FirstTimeStarted = true;
    m_FoundItems = 0;
    m_ItemsInPlay = 0;
    m_LaunchOnEnter = false;
    m_CallOnFinishedEvents = false;
    std::vector<std::shared_ptr<CHOItemBase>> items;
    FindHoItems(items);
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (*item) (*item)->ResetItem();
    ClaimRequiredItems();
}

bool CHOInstance::ResetAllInHierarchy(const CHierarchy* hierarchy) {
    if (!hierarchy) return false;
    // A copy: a reset runs item code that may create or remove instances.
    const std::vector<CHOInstance*> instances = GetAllInstances();
    std::vector<std::weak_ptr<CHOInstance>> matching;
    for (CHOInstance* instance : instances)
        if (instance->GetHierarchyRaw() == hierarchy)
            matching.push_back(rtti_pointer_cast<CHOInstance>(instance->GetSelf()));
    for (const std::weak_ptr<CHOInstance>& entry : matching)
        if (std::shared_ptr<CHOInstance> instance = entry.lock()) instance->ResetInstance();
    return !matching.empty();
}

// --- Location, zoom, load and frame ---

void CHOInstance::EnterLocation() {
    Profiler::ScopedSample sample("HOInstance::EnterLocation");
    CLogicObject::EnterLocation();
    if (m_MiniHOInstance || !m_LaunchOnEnter) return;
    LogMessage(__FILE__, __LINE__, "zk::CHOInstance::EnterLocation", 0, "Start Ho Instance on Enter Location");
    StartHoGame();
    m_LaunchOnEnter = false;
}

void CHOInstance::OnZoomShowed() {
    if (!m_MiniHOInstance || !m_LaunchOnEnter) return;
    LogMessage(__FILE__, __LINE__, "zk::CHOInstance::OnZoomShowed", 0, "Start Ho Instance on Zoom Show");
    StartHoGame();
    m_LaunchOnEnter = false;
}

void CHOInstance::LeaveLocation() {
    CLogicObject::LeaveLocation();
    PerformActionsOnLeave();
}

void CHOInstance::OnZoomClosed() { PerformActionsOnLeave(); }

void CHOInstance::PerformActionsOnLeave() {
    if (IsMinigameLoaded()) {
        // The framework minigame hears of the switch while the scene still
        // runs; a paused one has nothing to keep.
        if (std::shared_ptr<CBaseMinigame> game = GetHoMinigame(); game && !game->IsPaused()) game->OnGameSwitched();
        if (std::shared_ptr<CHoMinigameBase> minigame = GetHoMinigameBase()) minigame->LeaveMinigame();
    }
    if (m_Running) {
        LogMessage(__FILE__, __LINE__, "zk::CHOInstance::PerformActionsOnLeave", 0,
                   "Stopping HoInstance on Leave Location");
        StopHoGame();
        m_LaunchOnEnter = true;
    } else if (m_CallOnFinishedEvents) {
        CallOnFinishedEvents();
    }
    if (m_ResetPending) ResetInstance();
}

void CHOInstance::OnLoad() {
    CLogicObject::OnLoad();
    if (m_HOSceneRoot.IsEmpty())
        LogError(__FILE__, __LINE__, "zk::CHOInstance::OnLoad", 0, "HO Scene Root not set in HO instance: %s",
                 GetPath().c_str());
}

bool CHOInstance::Save(CGameSaver& saver) {
    if (!m_Running) return CLogicObject::Save(saver);
    // Running is not saved: without the launch mark a loaded game would
    // never start the scene again, and the clock's open period would be lost.
    const bool launchOnEnter = m_LaunchOnEnter;
    const int32_t playTime = m_PlayTime;
    m_LaunchOnEnter = true;
    m_PlayTime = GetPlayTime();
    const bool saved = CLogicObject::Save(saver);
    m_LaunchOnEnter = launchOnEnter;
    m_PlayTime = playTime;
    return saved;
}

void CHOInstance::Update(float timeStep) {
    CLogicObject::Update(timeStep);
    if (!m_MinigameJustLoaded) return;
    m_MinigameJustLoaded = false;
    if (std::shared_ptr<CBaseMinigame> minigame = GetHoMinigame()) minigame->FinishGame();
}

}  // namespace zk

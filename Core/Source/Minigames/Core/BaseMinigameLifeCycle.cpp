// The minigame base's life cycle: entering and leaving the location, the
// launch (now or on the next entering), the one-time initialisation, the
// pause, coming into and going out of view, the play clock and the active
// time, the difficulty's skip time, the HUD hand-over and the achievement
// events of a showing.
#include "Core/Source/Minigames/Core/BaseMinigame.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/Services/ReportForwards.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

namespace {

constexpr const char* kOpenDialogEvent = "OnOpenDialog";

}  // namespace

// --- Location ---

void CBaseMinigame::EnterLocation() {
    CGameObject::EnterLocation();
    if (std::shared_ptr<IProfile> profile = FindActiveProfile()) {
        const SDifficultyParameters& parameters = profile->GetDifficultyParameters();
        m_SkipTime = m_MinigameTimeModifier * parameters.MGSkipTime;
        m_MinigameDifficulty = parameters.MGDifficulty;
    }
    if (!IsActive() && m_StartOnEnter) {
        m_StartOnEnter = false;
        DoLaunchGame();
    }
    // A minigame initialises on its first entering even when nothing
    // launches it.
    if (!m_Finished) InitializeOnce();
    // Inside a zoom the zoom's showing shows the minigame.
    if (!GetZoomContent()) OnShown();
}

void CBaseMinigame::LeaveLocation() {
    CGameObject::LeaveLocation();
    OnHidden();
}

// --- Launch and pause ---

void CBaseMinigame::LaunchGame() {
    if (IsEditorMode()) return;
    // A launch from another map waits for the minigame's location.
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    std::shared_ptr<IHierarchy> current = project ? project->GetCurrentHierarchy() : nullptr;
    if (current && current.get() != static_cast<IHierarchy*>(GetHierarchyRaw())) {
        m_StartOnEnter = true;
        return;
    }
    DoLaunchGame();
}

void CBaseMinigame::DoLaunchGame() {
    if (m_Active || m_Finished) return;
    InitializeOnce();
    m_Active = true;
    m_WasSkipped = false;
    CHierarchy* hierarchy = GetHierarchyRaw();
    ZK_LOG_MESSAGE(0, "Starting '%s' minigame on hierarchy '%s'", GetClassTypeInfo()->GetName().c_str(),
                   hierarchy ? hierarchy->GetName().c_str() : "");
    if (!m_PlayClockFlag) {
        StartPlayClock();
        m_PlayClockFlag = true;
    }
    SendEnterAndStart();
    StartGame();
    if (!m_Active) {
        // The game ended inside its own start (a composite with nothing left
        // to play): announcing a start, zooming in and taking the HUD now
        // would outlive the end that has already run.
        m_FirstTimeStarted = false;
        return;
    }
    FireTrigger("Minigame started");
    FireActions("OnStart");
    if (m_PlaysMechanicsSounds) PlayMechanicsSound("Minigame_Starting");
    ApplyZoomingRectangle(true);
    PrepareMinigameView();
    m_FirstTimeStarted = false;
    m_ActiveTimeMark = GetGameTimeNow();
    const std::string path = GetPath();
    std::shared_ptr<IEventReporter> reporter = GetEventReporter();
    if (m_EventReports && reporter) reporter->ReportStartMG(path);
    ReportMinigameLaunch(path.c_str());
}

void CBaseMinigame::PauseGame() {
    if (!m_Active || m_Finished) return;
    // The view is given back while the game still counts as running: the
    // release is for running games only, and a paused game left in the HUD
    // would keep the minigame controls up wherever the player goes.
    ReleaseMinigameView(false);
    m_Active = false;
    DropHoldObject();
    FireTrigger("Minigame stopped");
    FireActions("OnPaused");
    if (m_PlayClockFlag) {
        StopPlayClock();
        m_PlayClockFlag = false;
    }
    SendCancelAndLeave();
}

void CBaseMinigame::InitializeOnce() {
    if (m_Initialized) return;
    // Marked first, so that a launch from inside InitializeGame does not
    // initialise again; "FirstTimeInitialized" still reads true meanwhile.
    m_Initialized = true;
    InitializeGame();
    m_FirstTimeInitialized = false;
}

// --- View ---

void CBaseMinigame::OnShown() {
    if (IsActive()) {
        PrepareMinigameView();
        if (!m_FirstTimeStarted && m_WasLeaved) {
            FireTrigger("OnMinigameRestored");
            FireActions("OnMinigameRestored");
        }
    }
    m_ActiveTimeMark = GetGameTimeNow();
    if (m_Active) {
        if (!m_Finished && !m_PlayClockFlag) {
            StartPlayClock();
            m_PlayClockFlag = true;
        }
        if (m_Active && !m_Finished) SendEnterAndStart();
    }
    // An opening dialog makes the minigame let go of what it holds.
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->ConnectUniqueTriggerTo(kOpenDialogEvent, GetSelf(), kOpenDialogEvent);
}

void CBaseMinigame::OnHidden() {
    if (IsActive()) {
        FireTrigger("OnMinigameLeft");
        FireActions("OnMinigameLeft");
    }
    ReleaseMinigameView(true);
    DropHoldObject();
    const int32_t now = GetGameTimeNow();
    m_ActiveTime += now - m_ActiveTimeMark;
    m_ActiveTimeMark = now;
    if (std::shared_ptr<CProject> project = FindOwningProject(*this))
        project->DisconnectTrigger(kOpenDialogEvent, GetSelf(), kOpenDialogEvent);
    if (m_Active) {
        if (!m_Finished && m_PlayClockFlag) {
            StopPlayClock();
            m_PlayClockFlag = false;
        }
        if (m_Active && !m_Finished) SendCancelAndLeave();
    }
    // A game started once counts as left.
    m_WasLeaved = !m_FirstTimeStarted;
}

void CBaseMinigame::OnOpenDialog() {
    ZK_LOG_MESSAGE(4, "OnOpenDialog");
    DropHoldObject();
}

// --- HUD ---

std::shared_ptr<CHUD> CBaseMinigame::GetHUD() { return m_DontTouchHUD ? nullptr : GetActiveHUD(); }

std::shared_ptr<CInventory> CBaseMinigame::GetInventory() {
    return m_DontTouchHUD ? nullptr : CInventory::GetInstance();
}

std::shared_ptr<CZoomContent> CBaseMinigame::GetZoomContent() { return FindZoomContent(); }

bool CBaseMinigame::ShouldUseHUD() {
    if (!(m_Active || m_StartOnEnter) || m_Finished || m_DontTouchHUD) return false;
    std::shared_ptr<CZoomContent> zoom = GetZoomContent();
    return !zoom || zoom->IsActive();
}

void CBaseMinigame::PrepareMinigameView() {
    // The project moves the HUD into the current map at every switch, so
    // this holds while the minigame's map is the current one.
    std::shared_ptr<CHUD> hud = GetHUD();
    if (!hud || hud->GetHierarchyRaw() != GetHierarchyRaw()) return;
    std::shared_ptr<CZoomContent> zoom = GetZoomContent();
    if (zoom && !zoom->IsVisible()) return;
    std::shared_ptr<CBaseMinigame> self = GetHUDMinigame();
    if (!self) return;
    hud->SetActiveMinigame(GetSkipTime(), self, m_SkipSavedTime);
    hud->ShowMinigameHelp(m_HelpText);
}

void CBaseMinigame::ReleaseMinigameView(bool immediately) {
    if (!IsActive()) return;
    std::shared_ptr<CHUD> hud = GetHUD();
    if (!hud || hud->GetHierarchyRaw() != GetHierarchyRaw()) return;
    // The skip progress survives leaving, coming back, saving and loading.
    m_SkipSavedTime = hud->GetSkipProgressTime();
    hud->LeaveMinigameMode(immediately);
    ShowGuidelines(false, nullptr);
}

float CBaseMinigame::GetSkipTime() {
    if (std::shared_ptr<IProfile> profile = FindActiveProfile())
        m_SkipTime = m_MinigameTimeModifier * profile->GetDifficultyParameters().MGSkipTime;
    return m_SkipTime;
}

// --- Time ---

int32_t CBaseMinigame::GetGameTimeNow() {
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    return project ? project->GetGameTime() : 0;
}

void CBaseMinigame::StartPlayClock() {
    StopPlayClock();
    m_PlayClockStart = GetGameTimeNow();
}

void CBaseMinigame::StopPlayClock() {
    if (m_PlayClockStart < 0) return;
    m_PlayTime += GetGameTimeNow() - m_PlayClockStart;
    m_PlayClockStart = -1;
}

int32_t CBaseMinigame::GetPlayTime() {
    if (m_PlayClockStart < 0) return m_PlayTime;
    return m_PlayTime + GetGameTimeNow() - m_PlayClockStart;
}

int32_t CBaseMinigame::UpdateActiveTime() {
    if (!IsPaused()) {
        const int32_t now = GetGameTimeNow();
        m_ActiveTime += now - m_ActiveTimeMark;
        m_ActiveTimeMark = now;
    }
    return m_ActiveTime;
}

// --- Hints ---

bool CBaseMinigame::WantsHint() {
    if (!(IsActive() || GetStartOnEnter()) || m_Finished) return false;
    // The root of the scene the game is played in: its zoom content, else
    // the root of its hierarchy. Only logic objects know being active; any
    // other root (a plain root object) does not hold the game back.
    HierarchyObjectPtr sceneRoot = GetExistingRoot();
    if (std::shared_ptr<CZoomContent> zoom = GetZoomContent()) sceneRoot = zoom->GetObjectSelf();
    CHierarchyObject* root = CHierarchyObject::From(sceneRoot);
    std::shared_ptr<CLogicObject> logic = root ? rtti_pointer_cast<CLogicObject>(root->GetSelf()) : nullptr;
    return !logic || logic->IsActive();
}

// --- Achievement events ---

void CBaseMinigame::NotifyMinigameAchievement(int32_t event) {
    if (UsesHOInventory()) return;
    const HierarchyObjectPtr self = GetObjectSelf();
    NotifyAchievementEvent(self, event, EAchievementCategory::Minigame, self, -1.0f);
}

void CBaseMinigame::NotifyMinigameResult(int32_t event, int32_t attribute) {
    if (UsesHOInventory()) return;
    const HierarchyObjectPtr self = GetObjectSelf();
    NotifyAchievementResult(self, event, attribute, EAchievementCategory::Minigame, self, -1.0f);
}

void CBaseMinigame::SendEnterAndStart() {
    if (m_AchievementReported || UsesHOInventory()) return;
    NotifyMinigameAchievement(EAchievementEvent::Enter);
    NotifyMinigameAchievement(EAchievementEvent::Start);
    m_AchievementReported = true;
}

void CBaseMinigame::SendCancelAndLeave() {
    if (!m_AchievementReported || UsesHOInventory()) return;
    NotifyMinigameResult(EAchievementEvent::Finish, EAchievementEventAttribute::Cancel);
    NotifyMinigameAchievement(EAchievementEvent::Leave);
    m_AchievementReported = false;
}

}  // namespace zk

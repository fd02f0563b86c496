// The minigame's frame (animators, the piece following the pointer, the
// keys of the minigame the HUD shows), its end solved or skipped with the
// events and reports of each, the skip requests and when they are allowed,
// the placeholder reset and the hint hook.
#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/Inventory/Inventory.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/ReportForwards.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zk {

namespace {

// Engine key codes read while the minigame is the one the HUD shows.
constexpr int kDropKey = 2;           // the right mouse button
constexpr int kSilentSkipKey = 82;    // F1
constexpr int kSkipReadyKey = 43;     // H
constexpr int kSkipReadyKeyAlt = 54;  // S

constexpr const char* kResetMissingText = "Reset function not implemented in this minigame";
constexpr float kResetCommentTime = 2.0f;

bool IsConsoleOpen() {
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    return console && console->IsActive();
}

// The hierarchy's name as the skip report names the game: "_" read as spaces.
std::string SkipReportName(const CHierarchy* hierarchy) {
    std::string name = hierarchy ? hierarchy->GetName() : std::string();
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

}  // namespace

bool CBaseMinigame::IsBusy(float& remainingTime) {
    if (m_Animators.IsEmpty()) return CGameObject::IsBusy(remainingTime);
    remainingTime = 0.0f;
    return true;
}

void CBaseMinigame::FastForward() {
    CGameObject::FastForward();
    m_Animators.FinishAll();
}

void CBaseMinigame::Update(float timeStep) {
    CGameObject::Update(timeStep);
    m_Animators.Update(timeStep);
    std::shared_ptr<IInput> input = GetInput();
    if (m_HoldObject && m_FollowPointer && input) m_HoldObject->SetPositionAbsolute(input->GetPointerPosition());
    if (!input || IsEditorMode() || !IsActive() || m_Finished || !IsCurrentHUDMinigame()) return;
    if (input->WasKeyPressed(kDropKey)) DropHoldObject();
    std::shared_ptr<CHUD> hud = GetHUD();
    if (!hud || !AreCheatsEnabled() || IsConsoleOpen()) return;
    if (input->WasKeyPressed(kSilentSkipKey)) {
        m_SilentSkip = true;
        if (AreCheatsEnabled() && !m_DontTouchHUD) TrySkip();
        m_SilentSkip = false;
        return;
    }
    if (input->WasKeyPressed(kSkipReadyKey) || input->WasKeyPressed(kSkipReadyKeyAlt)) hud->CompleteSkipProgress();
}

void CBaseMinigame::RefreshHintState() { FireActions("OnShowHint"); }

void CBaseMinigame::FinishGame() {
    if (!m_Active || m_Finished) return;
    ReleaseMinigameView(false);
    const bool skipped = m_Skipping;
    m_Active = false;
    m_Finished = true;
    m_Skipping = false;
    m_WasSkipped = skipped;
    DropHoldObject();
    if (m_PlayClockFlag || IsPlayClockRunning()) {
        StopPlayClock();
        m_PlayClockFlag = false;
    }
    if (m_AchievementReported && !UsesHOInventory()) {
        if (skipped) {
            NotifyMinigameResult(EAchievementEvent::Finish, EAchievementEventAttribute::Skip);
            ReportCustomEvent("ce_minigamecomplete", "skip");
            ReportCustomEvent("ce_minigameskip", SkipReportName(GetHierarchyRaw()).c_str());
        } else {
            NotifyMinigameAchievement(EAchievementEvent::Finish);
            ReportCustomEvent("ce_minigamecomplete", "solve");
        }
        NotifyMinigameAchievement(EAchievementEvent::Leave);
        m_AchievementReported = false;
    }
    FireTrigger("Minigame finished");
    FireActions("OnFinished");
    ApplyZoomingRectangle(false);
    if (m_PlaysMechanicsSounds) PlayMechanicsSound("Minigame_Finishing");
    if (!IsPaused()) {
        const int32_t now = GetGameTimeNow();
        m_ActiveTime += now - m_ActiveTimeMark;
        m_ActiveTimeMark = now;
    }
    const std::string path = GetPath();
    if (std::shared_ptr<IEventReporter> reporter = m_EventReports ? GetEventReporter() : nullptr) {
        if (skipped) {
            // The time the player would have had to wait for the skip is not
            // play; a skip before that time reports none.
            const float played = static_cast<float>(m_ActiveTime) - GetSkipTime() * 1000.0f;
            reporter->ReportSkipMG(path, std::max(0, static_cast<int32_t>(played)));
        } else {
            reporter->ReportFinishMG(path, m_ActiveTime);
        }
    }
    ReportMinigameEnd(path.c_str());
}

void CBaseMinigame::OnStateValidated(bool /*valid*/) { TrySkip(); }

bool CBaseMinigame::Interact(const std::shared_ptr<CWidget>& /*item*/) {
    if (m_Finished) return false;
    if (!m_Active) LaunchGame();
    if (!m_Active) return false;
    SetSilentSkip(true);
    InvokeSkip();
    return m_Finished;
}

void CBaseMinigame::ResetGame() {
    ShowMinorComment(kResetMissingText, kResetCommentTime, GetOwnerHierarchy(), true, true);
}

void CBaseMinigame::TrySkip() {
    if (!IsActive() || m_Finished) return;
    std::shared_ptr<CHUD> hud = GetHUD();
    if (hud && hud->GetHierarchyRaw() != GetHierarchyRaw()) return;
    if (m_CursorText) return;
    std::shared_ptr<CInventory> inventory = GetInventory();
    if (inventory && inventory->GetItemInHand()) return;
    InvokeSkip();
}

void CBaseMinigame::InvokeSkip() {
    if (!m_Active || m_Finished) {
        // Nothing is skipped, and a silent-skip request does not wait for
        // the next game.
        m_SilentSkip = false;
        ZK_LOG_MESSAGE(1, "Skip of MG %s refused: the game is not running", GetName().c_str());
        return;
    }
    m_Skipping = true;
    if (m_SilentSkip) {
        // Fast-forward and the cheat key end the game as solved.
        m_Skipping = false;
        m_SilentSkip = false;
    }
    ZK_LOG_MESSAGE(1, "Skipping MG %s", GetName().c_str());
    FireTrigger("Minigame skipped");
    FireActions("OnSkipped");
    if (m_PlaysMechanicsSounds) PlayMechanicsSound("Minigame_Skipping");
    if (std::shared_ptr<CHUD> hud = GetHUD()) hud->BlockSkipButton();
    if (m_HideZoomsOnSkip) {
        if (std::shared_ptr<CZoomScene> zooms = CZoomScene::GetVisibleZoomScene()) zooms->CloseOpenedZoom(false);
    }
    SkipGame();
}

bool CBaseMinigame::IsCurrentHUDMinigame() {
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    return hud && hud->GetActiveMinigame().get() == this;
}

}  // namespace zk

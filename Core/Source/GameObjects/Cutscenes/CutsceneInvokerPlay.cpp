// CCutsceneInvoker: playing, stepping, skipping and finishing.
#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"

#include "Core/Source/AchievementEventInfo.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/EventReporter/IEventReporter.h"
#include "Core/Source/GameObjects/Actions/Scene/InvokeCutsceneAction.h"
#include "Core/Source/GameObjects/Comment.h"
#include "Core/Source/GameObjects/Cutscenes/CutsceneElement.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Services/EngineRoot.h"
#include "ZarnelKernel/Source/Platform/Clock.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <algorithm>

namespace zk {

namespace {

constexpr float kZoomRectangleTime = 1.0f;

std::shared_ptr<IEventReporter> ReporterOf(IMorl* core) {
    std::shared_ptr<IEventReporter> reporter = core ? core->GetEventReporter() : nullptr;
    return reporter ? reporter : GetEventReporter();
}

IHost* HostOf(IMorl* core) {
    IHost* host = core ? core->GetHost() : nullptr;
    return host ? host : GetHost();
}

}  // namespace

// --- Comment voices ---

void CCutsceneInvoker::StopCommentVoice() {
    std::shared_ptr<CSoundInstance> voice = CComment::GetCurrentCommentSound();
    if (voice && voice->IsActive()) voice->Stop();
}

void CCutsceneInvoker::SetCommentVoicesAllowed(bool allowed) { CComment::SetCommentVoicesAllowed(allowed); }

void CCutsceneInvoker::UnbindZoomRectangle() {
    if (!m_ZoomRectangle.lock()) return;
    if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) scene->SetZoomingRectangle(nullptr, kZoomRectangleTime);
}

// --- Starting ---

void CCutsceneInvoker::HoldSceneZoom(const std::shared_ptr<CBaseScene2D>& scene, bool firstStart) {
    if (!scene) return;
    if (m_PerformUnzoom) {
        // A restart keeps the state from before the first start: the scene is
        // blocked by this play now, not by its owner.
        if (firstStart) m_ZoomingWasBlocked = scene->IsZoomingBlocked();
        scene->Unzoom(0.0f);
        scene->SetZoomingBlocked(true);
    }
    if (std::shared_ptr<CZoomingRectangle> rectangle = m_ZoomRectangle.lock())
        scene->SetZoomingRectangle(rectangle, kZoomRectangleTime);
}

void CCutsceneInvoker::MoveUnderCutsceneParent(const std::shared_ptr<CHUD>& hud) {
    std::shared_ptr<CHierarchyObject> parent = hud ? hud->m_CutsceneParent.lock() : nullptr;
    if (!parent) return;
    m_OriginalParent = HierarchyObjectAs<CHierarchyObject>(GetParent());
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (hierarchy && parent->GetHierarchyRaw() == hierarchy) hierarchy->MoveObject(GetObjectSelf(), parent, false);
    SetPositionAbsolute(vec2{0.0f, 0.0f});
}

void CCutsceneInvoker::SendOpeningAchievements() {
    auto project = HierarchyObjectAs<CProject>(GetProject());
    if (!project || m_AchievementsOpen || project->GetGameContentKind() == CHierarchyRoot::kNoContentKind) return;
    HierarchyObjectPtr self = GetObjectSelf();
    NotifyAchievementEvent(self, EAchievementEvent::Enter, EAchievementCategory::Cutscene, self, -1.0f);
    NotifyAchievementEvent(self, EAchievementEvent::Start, EAchievementCategory::Cutscene, self, -1.0f);
    m_AchievementsOpen = true;
}

void CCutsceneInvoker::PlayCutscene() {
    const bool restart = m_Playing;
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (restart) {
        // The running step must not step the new run when it ends.
        ReleaseCurrentScenario();
        if (std::shared_ptr<CCutsceneElement> element = GetCurrentElement(); element && element->IsPlaying())
            element->Stop();
    }
    HoldSceneZoom(scene, !restart);
    m_Playing = true;
    m_Skipped = false;
    m_Started = false;
    m_CurrentStep = 0;
    m_StepsCount = std::min<uint32_t>(m_StepsCount, static_cast<uint32_t>(m_Scenarios.size()));
    std::shared_ptr<CWidget> self = rtti_pointer_cast<CWidget>(GetSelf());
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) {
        hints->UpdateGlimmeringBlocker(false, self);
        if (m_ShowBlackbars) hints->StopHintEffects();
    }
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    // A restart is already under the cut-scene parent: the parent to go back
    // to is the one from before the first start.
    if (!restart) MoveUnderCutsceneParent(hud);
    m_StartTime = GetTickTime();
    if (std::shared_ptr<IEventReporter> reporter = ReporterOf(GetCore())) reporter->ReportStartCutscene(GetPath());
    SetNoInput(false);
    Show();
    bool hudStarts = false;
    if (m_ShowBlackbars && hud) {
        if (m_DelayedStart)
            hudStarts = hud->ShowBlackbars(std::static_pointer_cast<CHierarchyObject>(self), "DoStart");
        else
            hud->ShowBlackbars();
    }
    UpdateSkipButton(true);
    SetCutsceneInputFilter(true);
    if (!hudStarts) DoStart();
    m_AlreadyPlayed = true;
    // Finished inside its own start (no step to play): the finish has put
    // everything back, so nothing more may announce a play.
    if (!m_Playing) return;
    if (std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance())
        gamepad->RegisterClassInstance(self);
    FireTrigger("OnCutscenePlay");
    FireActions("OnCutscenePlay");
    // A restart keeps the activity of the first start: the host hears of
    // one play, ended once.
    if (!restart)
        if (IHost* host = HostOf(GetCore())) m_HostToken = host->BeginActivity(("Cutscene: " + GetName()).c_str());
    if (m_StepForwardOnClick && hud)
        if (std::shared_ptr<CWidget> button = hud->m_CutsceneButtonRef.lock()) button->Show();
    SendOpeningAchievements();
}

void CCutsceneInvoker::DoStart() {
    if (m_Skipped || m_Started) return;
    m_Started = true;
    if (IsStepValid(0))
        PlayCurrentScenario();
    else
        StepForward();
}

// --- Stepping ---

void CCutsceneInvoker::PlayCurrentScenario() {
    FireActions("OnScenarioPlay");
    if (std::shared_ptr<CCutsceneElement> element = GetCurrentElement()) {
        element->Play();
        element->ConnectEndTo(rtti_pointer_cast<CHierarchyObject>(GetSelf()), "ScenarioFinished");
    }
}

void CCutsceneInvoker::ReleaseCurrentScenario() {
    if (std::shared_ptr<CCutsceneElement> element = GetCurrentElement())
        element->DisconnectEndFrom(rtti_pointer_cast<CHierarchyObject>(GetSelf()), "ScenarioFinished");
}

void CCutsceneInvoker::ScenarioFinished(const SEventCallInfo& /*info*/) {
    if (m_StepForwardOnScenarioEnd) StepForward();
    FireActions("OnScenarioEnd");
    UnbindZoomRectangle();
}

void CCutsceneInvoker::StepForward() {
    // A loop rather than the recursion of "try the next one": a long run of
    // passed-over steps costs no stack.
    for (;;) {
        ReleaseCurrentScenario();
        if (std::shared_ptr<CCutsceneElement> element = GetCurrentElement(); element && element->IsPlaying()) {
            element->Stop();
            StopCommentVoice();
        }
        ++m_CurrentStep;
        if (m_CurrentStep >= m_StepsCount) {
            SetCommentVoicesAllowed(true);
            FinishCutscene();
            return;
        }
        if (IsStepValid(m_CurrentStep)) {
            FireActions("OnStepForward");
            PlayCurrentScenario();
            return;
        }
    }
}

// --- Skipping and finishing ---

void CCutsceneInvoker::SkipCutscene() {
    // Idle: there is nothing to skip, and no report or achievement is due.
    if (!m_Playing) return;
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (std::shared_ptr<IEventReporter> reporter = ReporterOf(GetCore());
        reporter && !(hierarchy && hierarchy->IsFastForwarding()))
        reporter->ReportSkipCutscene(GetPath(), static_cast<int32_t>(GetTickTime() - m_StartTime));
    if (m_AchievementsOpen) {
        HierarchyObjectPtr self = GetObjectSelf();
        NotifyAchievementResult(self, EAchievementEvent::Finish, EAchievementEventAttribute::Skip,
                                EAchievementCategory::Cutscene, self, -1.0f);
        NotifyAchievementEvent(self, EAchievementEvent::Leave, EAchievementCategory::Cutscene, self, -1.0f);
        m_AchievementsOpen = false;
    }
    if (!m_Started) DoStart();
    SetCommentVoicesAllowed(false);
    while (IsPlaying()) StepForward();
    m_Skipped = true;
    SetCommentVoicesAllowed(true);
    UnbindZoomRectangle();
    FireActions("OnSkip");
}

void CCutsceneInvoker::EndHostActivity() {
    if (!m_HostToken) return;
    if (IHost* host = HostOf(GetCore())) host->EndActivity(m_HostToken);
    m_HostToken.reset();
}

void CCutsceneInvoker::FinishCutscene() {
    m_Playing = false;
    m_CurrentStep = 0;
    if (std::shared_ptr<CHUD> hud = GetActiveHUD()) {
        if (m_HideBlackbars == kHideBlackbarsAtEnd)
            hud->HideBlackbars();
        else if (m_HideBlackbars == kHideBlackbarsOnEnterLocation)
            hud->SetHideBlackbarsOnEnterLocation();
    }
    UpdateSkipButton(false);
    DoStop();
    if (m_AchievementsOpen) {
        HierarchyObjectPtr self = GetObjectSelf();
        NotifyAchievementEvent(self, EAchievementEvent::Finish, EAchievementCategory::Cutscene, self, -1.0f);
        NotifyAchievementEvent(self, EAchievementEvent::Leave, EAchievementCategory::Cutscene, self, -1.0f);
        m_AchievementsOpen = false;
    }
    EndHostActivity();
    if (std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance())
        gamepad->UnregisterClassInstance(rtti_pointer_cast<CHierarchyObject>(GetSelf()));
}

void CCutsceneInvoker::DoStop() {
    if (std::shared_ptr<CHierarchyObject> original = m_OriginalParent.lock()) {
        if (original != HierarchyObjectAs<CHierarchyObject>(GetParent()))
            if (CHierarchy* hierarchy = GetHierarchyRaw()) hierarchy->MoveObject(GetObjectSelf(), original, false);
        m_OriginalParent.reset();
    }
    SetNoInput(true);
    Hide();
    if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance())
        hints->UpdateGlimmeringBlocker(true, rtti_pointer_cast<CHierarchyObject>(GetSelf()));
    SetCutsceneInputFilter(false);
    if (!m_SkipAutoSave)
        if (auto project = HierarchyObjectAs<CProject>(GetProject())) project->RequestAutoSave();
    UnbindZoomRectangle();
    if (m_PerformUnzoom)
        if (std::shared_ptr<CBaseScene2D> scene = FindParentScene()) scene->SetZoomingBlocked(m_ZoomingWasBlocked);
    if (std::shared_ptr<CHUD> hud = GetActiveHUD())
        if (std::shared_ptr<CWidget> button = hud->m_CutsceneButtonRef.lock()) button->Hide();
    FireTrigger("OnFinished");
    FireActions("OnFinished");
}

}  // namespace zk

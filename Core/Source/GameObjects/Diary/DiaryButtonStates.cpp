// CDiaryButton: the update that brings its looks to their targets one
// scenario at a time, the bookkeeping after a scenario, fast-forward and
// business.

#include "Core/Source/GameObjects/Diary/Diary.h"
#include "Core/Source/GameObjects/Diary/DiaryButton.h"
#include "Core/Source/Objects/Scenario.h"

namespace zk {

void CDiaryButton::Update(float timeStep) {
    CButton::Update(timeStep);
    m_UpdateAccumulator += timeStep;
    if (m_UpdateAccumulator < kStateStep) return;
    m_UpdateAccumulator = 0.0;
    OnScenarioFinished();
    StepStates();
}

bool CDiaryButton::PlayStateScenario(const reference_ptr<CScenario>& scenario) {
    std::shared_ptr<CScenario> live = scenario.lock();
    if (!live) return false;
    std::shared_ptr<CScenario> playing = m_PlayingScenario.lock();
    if (!playing || !playing->IsPlaying()) {
        m_PlayingScenario = scenario;
        live->Play();
    }
    return true;
}

bool CDiaryButton::SwitchLooksOff() {
    if (m_NewContent) {
        if (PlayStateScenario(m_NewContentDisableScenario)) return false;
        m_NewContent = false;
    }
    if (m_HighlightState) {
        if (PlayStateScenario(m_HighlightDisableScenario)) return false;
        m_HighlightState = false;
    }
    return true;
}

void CDiaryButton::StepStates() {
    if (std::shared_ptr<CScenario> playing = m_PlayingScenario.lock(); playing && playing->IsPlaying()) return;

    // The open diary comes first; while it stays open nothing else changes.
    if (m_CurrentDiaryOpen) {
        if (m_TargetDiaryOpen) return;
        if (PlayStateScenario(m_CloseDiaryScenario)) return;
        if (GetDiary()) m_CurrentDiaryOpen = false;
        return;
    }
    if (m_TargetDiaryOpen) {
        if (!SwitchLooksOff()) return;
        if (PlayStateScenario(m_OpenDiaryScenario)) return;
        m_CurrentDiaryOpen = true;
        return;
    }

    // A pending announcement of new content plays beside the state
    // scenarios, once the looks are off.
    if (!m_PendingNewContentScenarios.empty()) {
        if (!SwitchLooksOff()) return;
        if (std::shared_ptr<CScenario> announcement = m_PendingNewContentScenarios.front().lock()) {
            announcement->Play();
            m_PendingScenarioStarted = true;
        }
        m_PendingNewContentScenarios.erase(m_PendingNewContentScenarios.begin());
        return;
    }

    if (m_HighlightState != m_HighlightStateTarget) {
        if (m_NewContent) {
            if (PlayStateScenario(m_NewContentDisableScenario)) return;
            m_NewContent = false;
        }
        if (m_HighlightStateTarget) {
            if (!PlayStateScenario(m_HighlightEnableScenario)) m_HighlightState = true;
        } else if (!PlayStateScenario(m_HighlightDisableScenario)) {
            m_HighlightState = false;
        }
        return;
    }

    if (m_NewContent != m_NewContentTarget && !m_HighlightState) {
        if (m_NewContentTarget) {
            if (!PlayStateScenario(m_NewContentEnableScenario)) m_NewContent = true;
        } else if (!PlayStateScenario(m_NewContentDisableScenario)) {
            m_NewContent = false;
        }
    }
}

void CDiaryButton::OnScenarioFinished() {
    std::shared_ptr<CScenario> playing = m_PlayingScenario.lock();
    if (m_PlayingScenario.IsEmpty() || (playing && playing->IsPlaying())) return;
    // The scenario that stopped stands for the state it reached.
    if (m_PlayingScenario == m_OpenDiaryScenario)
        m_CurrentDiaryOpen = true;
    else if (m_PlayingScenario == m_CloseDiaryScenario)
        m_CurrentDiaryOpen = false;
    else if (m_PlayingScenario == m_HighlightDisableScenario)
        m_HighlightState = false;
    else if (m_PlayingScenario == m_HighlightEnableScenario)
        m_HighlightState = true;
    else if (m_PlayingScenario == m_NewContentEnableScenario)
        m_NewContent = true;
    else if (m_PlayingScenario == m_NewContentDisableScenario)
        m_NewContent = false;
    m_PlayingScenario = reference_ptr<CScenario>();
    SyncNewContentTarget();
}

void CDiaryButton::SyncNewContentTarget() {
    std::shared_ptr<CDiary> diary = GetDiary();
    if (diary && diary->HasUnreadContent() != m_NewContentTarget) m_NewContentTarget = diary->HasUnreadContent();
}

void CDiaryButton::FastForward() {
    CButton::FastForward();
    if (IsStateScenarioPlaying() || (!m_CurrentDiaryOpen && !m_HighlightState)) return;
    // The close or highlight-off step starts at once.
    m_HighlightStateTarget = false;
    m_TargetDiaryOpen = false;
    OnScenarioFinished();
    StepStates();
}

bool CDiaryButton::IsBusy(float& remainingTime) {
    if (!IsStateScenarioPlaying() && (m_CurrentDiaryOpen || m_HighlightState)) return true;
    return CButton::IsBusy(remainingTime);
}

bool CDiaryButton::IsStateScenarioPlaying() const {
    std::shared_ptr<CScenario> playing = m_PlayingScenario.lock();
    return playing && playing->IsPlaying();
}

}  // namespace zk

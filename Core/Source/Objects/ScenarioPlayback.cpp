// The scenario's play state: starting, pausing, redirecting, the end of a
// run in the frame update, fast-forward, seeking and the busy query.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

const char* const kPlayEvent = "OnPlay";
const char* const kPlayBackwardEvent = "OnPlayBackward";
const char* const kEndEvent = "OnEnd";
const char* const kLoopEvent = "OnLoop";

}  // namespace

void CScenario::StartRun(float time, bool forward) {
    m_CurrentTime = time;
    SetPlayingFlag(true);
    m_Paused = false;
    // Indexed: a track's start may change what the scenario holds.
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->Start(m_CurrentTime, forward);
    FireActions(forward ? kPlayEvent : kPlayBackwardEvent);
}

void CScenario::Play() {
    if (IsPlaying()) {
        ZK_LOG_WARNING(0, "Scenario is already playing: %s", GetPath().c_str());
        return;
    }
    ComputeDuration();
    const bool forward = IsForward();
    // The forced time is not the start of a backward run here; PlayBackward
    // starts there.
    StartRun(forward ? 0.0f : m_Duration, forward);
}

void CScenario::PlayBackward() {
    if (IsPlaying()) {
        ZK_LOG_WARNING(0, "Scenario is already playing: %s", GetPath().c_str());
        return;
    }
    SetForward(false);
    ComputeDuration();
    StartRun(GetEndTime(), false);
}

void CScenario::PlayForward() {
    if (IsPlaying()) {
        ZK_LOG_WARNING(0, "Scenario is already playing: %s", GetPath().c_str());
        return;
    }
    SetForward(true);
    Play();
}

void CScenario::Replay() {
    if (!IsPlaying()) {
        ZK_LOG_WARNING(0, "Try to replay scenario which isn't playing: %s", GetPath().c_str());
        return;
    }
    SetPlayingFlag(false);
    Play();
}

void CScenario::Stop() {
    SetPlayingFlag(false);
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->Pause(true);
}

void CScenario::Pause() { Pause(true); }

void CScenario::Unpause() { Pause(false); }

void CScenario::Pause(bool pause) {
    if (!IsPlaying()) {
        ZK_LOG_WARNING(0, "Can't pause scenario, because it isn't playing");
        return;
    }
    if (m_Paused == pause) {
        ZK_LOG_WARNING(0, pause ? "Scenario is already paused" : "Scenario isn't paused");
        return;
    }
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->Pause(pause);
    m_Paused = pause;
}

void CScenario::ChangeDirection() {
    const bool forward = !IsForward();
    SetForward(forward);
    const bool restart = IsPlaying() && !m_Paused;
    for (size_t i = 0; i < m_Tracks.size(); ++i) {
        if (restart)
            m_Tracks[i]->Start(m_CurrentTime, forward);
        else
            m_Tracks[i]->SetDirection(forward);
    }
}

void CScenario::SetDirection(bool forward) {
    if (forward != IsForward()) ChangeDirection();
}

float CScenario::ComputeDuration() {
    float longest = 0.0f;
    for (size_t i = 0; i < m_Tracks.size(); ++i) longest = std::max(longest, m_Tracks[i]->GetDuration());
    m_Duration = longest;
    return m_Duration;
}

void CScenario::FireEndEvents(bool looped) {
    const char* event = looped ? kLoopEvent : kEndEvent;
    FireTrigger(event);
    FireActions(event);
}

void CScenario::DeleteSelf() {
    if (std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy()) hierarchy->DestroyObject(*GetGuid());
}

void CScenario::Update(float timeStep) {
    // The tracks advance first, then the scenario looks at its own time.
    CHierarchyObject::Update(timeStep);
    if (!IsPlaying() || m_Paused) return;
    const bool forward = IsForward();
    m_CurrentTime += forward ? timeStep : -timeStep;
    // The forward end is strict: a run of 2 s in steps of 1 s ends at 3 s.
    const bool ended = forward ? m_CurrentTime > GetEndTime() : m_CurrentTime <= 0.0f;
    if (ended) FinishRun();
}

void CScenario::FinishRun() {
    // Handlers and the auto delete may drop the last owner; the scenario
    // stays alive until this call is over.
    std::shared_ptr<CRttiClass> self = GetSelf();
    const bool looped = IsLooped();
    Stop();
    if (IsAutoDelete()) {
        FireEndEvents(false);
        DeleteSelf();
        return;
    }
    if (IsLooped()) Play();
    // The overshoot of the current time stays until the next run.
    FireEndEvents(looped);
}

void CScenario::FastForward() {
    float remaining = 0.0f;
    if (!IsBusy(remaining)) return;
    std::shared_ptr<CRttiClass> self = GetSelf();
    const bool forward = IsForward();
    float end = 0.0f;
    int32_t mode = kToGivenTime;
    if (IsForcedTime()) {
        end = m_ForcedScenarioTime;
    } else {
        end = ComputeDuration();
        mode = forward ? kToLastKey : kToFirstKey;
    }
    m_CurrentTime = forward ? end : 0.0f;
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->FastForwardTo(m_CurrentTime, mode);
    SetPlayingFlag(false);
    if (IsLooped()) {
        // A looping scenario is not restarted by a fast-forward.
        FireEndEvents(true);
        return;
    }
    FireEndEvents(false);
    if (IsAutoDelete()) DeleteSelf();
}

void CScenario::Rewind() { FastForward(); }

bool CScenario::IsBusy(float& remainingTime) {
    if (IsLooped()) return false;
    if (m_FastForwardOnlyBusy) {
        std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
        if (!hierarchy || hierarchy->GetFastForwardMode() == 0) return false;
    }
    if (!IsPlaying()) return false;
    const float end = IsForcedTime() ? m_ForcedScenarioTime : ComputeDuration();
    remainingTime = IsForward() ? end - m_CurrentTime : m_CurrentTime;
    return true;
}

void CScenario::SetTime(float time) {
    time = std::max(time, 0.0f);
    const float end = IsForcedTime() ? m_ForcedScenarioTime : ComputeDuration();
    const bool forward = IsForward();
    if ((forward && time < end) || (!forward && time > 0.0f)) {
        m_CurrentTime = time;
        for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->SetTime(time);
        return;
    }
    std::shared_ptr<CRttiClass> self = GetSelf();
    m_CurrentTime = forward ? end : 0.0f;
    for (size_t i = 0; i < m_Tracks.size(); ++i) m_Tracks[i]->SnapToEdge(m_CurrentTime);
    SetPlayingFlag(false);
    FireEndEvents(IsLooped());
}

void CScenario::FakePlay() {
    FireActions(IsForward() ? kPlayEvent : kPlayBackwardEvent);
    FireActions(IsLooped() ? kLoopEvent : kEndEvent);
}

}  // namespace zk

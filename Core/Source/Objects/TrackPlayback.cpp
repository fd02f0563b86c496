// The track's playing: the start of a run, the frame update that walks the
// key segments in either direction, pausing, seeking and the jumps to an end
// that the scenario asks for.

#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Track.h"

namespace zk {

void CTrack::StartActions() {
    // Indexed: a started action may change the track's children.
    for (size_t i = 0; i < m_Actions.size(); ++i) m_Actions[i]->Start();
}

void CTrack::RunActionsFor(float time) {
    for (size_t i = 0; i < m_Actions.size(); ++i) {
        m_Actions[i]->Start();
        if (i < m_Actions.size()) m_Actions[i]->Update(time);
    }
}

void CTrack::Start(float time, bool forward) {
    if (GetKeyCount() < 2) {
        // Actions run from their own beginning, whatever the time.
        StartActions();
        return;
    }
    m_Forward = forward;
    m_CurrentKey = -1;
    m_LocalTime = time;
    ApplyTime(time);
    m_Playing = true;
}

void CTrack::ApplyTime(float time) {
    if (!m_Actions.empty() || GetKeyCount() < 1) return;
    if (FindKeyIndex(time) < 0) return;
    Evaluate(time);
}

void CTrack::Update(float timeStep) {
    // The actions are children that run in the hierarchy's update.
    if (!m_Actions.empty()) CHierarchyObject::Update(timeStep);
    if (!m_Playing) return;
    if (m_Forward)
        UpdateForward(timeStep);
    else
        UpdateBackward(timeStep);
}

void CTrack::UpdateForward(float timeStep) {
    m_LocalTime += timeStep;
    const int32_t count = GetKeyCount();
    if (m_CurrentKey == -1) {
        float first = 0.0f;
        if (!ReadKeyTime(0, first)) return;
        // Nothing applies before the first key.
        if (m_LocalTime < first) return;
        m_CurrentKey = FindKeyIndex(m_LocalTime);
    }
    float next = 0.0f;
    while (m_CurrentKey + 1 < count) {
        if (!ReadKeyTime(m_CurrentKey + 1, next)) return;
        if (next > m_LocalTime) break;
        ++m_CurrentKey;
    }
    if (m_CurrentKey + 1 == count) {
        m_Playing = false;
        ApplyKey(count - 1, 0.0f);
        return;
    }
    Evaluate(m_LocalTime);
}

void CTrack::UpdateBackward(float timeStep) {
    m_LocalTime -= timeStep;
    const int32_t count = GetKeyCount();
    if (m_CurrentKey == -1) {
        float last = 0.0f;
        if (!ReadKeyTime(count - 1, last)) return;
        if (m_LocalTime > last) return;
        m_CurrentKey = FindKeyIndex(m_LocalTime);
    }
    float here = 0.0f;
    while (m_CurrentKey >= 0) {
        if (!ReadKeyTime(m_CurrentKey, here)) return;
        if (here < m_LocalTime) break;
        --m_CurrentKey;
    }
    if (m_CurrentKey < 0) {
        m_Playing = false;
        ApplyKey(0, 0.0f);
        return;
    }
    Evaluate(m_LocalTime);
}

void CTrack::Pause(bool pause) {
    // Resuming a finished track plays its end key again on the next update.
    if (GetKeyCount() > 0) {
        m_Playing = !pause;
        return;
    }
    for (size_t i = 0; i < m_Actions.size(); ++i) m_Actions[i]->Pause(pause);
}

void CTrack::SetTime(float time) {
    // Keys are not applied here: a playing track goes on from its segment.
    m_LocalTime = time;
    for (size_t i = 0; i < m_Actions.size(); ++i) m_Actions[i]->SetPlayingTime(time);
}

void CTrack::SnapToEdge(float time) {
    const int32_t count = GetKeyCount();
    if (count >= 2) {
        m_Playing = false;
        ApplyKey(time == 0.0f ? 0 : count - 1, 0.0f);
        return;
    }
    if (!m_Actions.empty() && time != 0.0f) RunActionsFor(time);
}

void CTrack::FastForwardTo(float time, int32_t mode) {
    const int32_t count = GetKeyCount();
    if (count >= 2) {
        m_Playing = false;
        if (mode == 1)
            ApplyKey(count - 1, 0.0f);
        else if (mode == 2)
            Evaluate(time);
        else if (mode == 0)
            ApplyKey(0, 0.0f);
        return;
    }
    if (!m_Actions.empty() && mode != 0) RunActionsFor(time);
}

void CTrack::ResetActions() {
    for (size_t i = 0; i < m_Actions.size(); ++i) m_Actions[i]->ResetInitState();
}

}  // namespace zk

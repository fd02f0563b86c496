#include "Core/Source/Audio/SoundAction.h"

#include "Core/Source/Audio/SoundContainer.h"

#include <algorithm>

namespace zk {

bool CSoundActionPlay::Update(float frameTime) {
    if (!m_Started) {
        m_Container->ExecutePlay();
        m_Started = true;
    }
    m_Running = m_Container->UpdateChildren(frameTime);
    return m_Running;
}

bool CSoundActionWait::Update(float frameTime) {
    m_Remaining -= frameTime;
    return m_Remaining > 0.0f;
}

bool CSoundModifierTimed::Update(float frameTime) {
    m_Remaining -= frameTime;
    const float progress = m_Total > 0.0f ? std::min((m_Total - m_Remaining) / m_Total, 1.0f) : 1.0f;
    // The last step lands exactly on the target.
    Apply(progress >= 1.0f ? m_Target : m_Start + (m_Target - m_Start) * progress);
    return m_Remaining > 0.0f;
}

void CSoundModifierFade::Apply(float value) { m_Container->SetVolume(value); }

void CSoundModifierMovePan::Apply(float value) { m_Container->SetPan(value); }

}  // namespace zk
